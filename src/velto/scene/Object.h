#pragma once

#include <concepts>
#include <string>

#include "velto/core/Class.h"
#include "velto/core/Handle.h"

namespace velto {

// A shared thing with a name that can be cloned and destroyed: a scene object, a component or an
// asset.
class Object : public Shared {
 public:
  static void Describe(Class<Object>& c);

  Object();
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;

  virtual const std::string& GetName() const = 0;
  virtual void SetName(std::string name) = 0;

  // Counts up from 1 in the order of creation.
  int GetInstanceId() const { return instanceId_; }

  // Whether it will be destroyed at the end of this frame, or has been.
  virtual bool IsDoomed() const { return doomed_; }

  // A copy with the same stored fields; for a component, the one in a copy of its scene object.
  virtual Ref<Object> Clone() const = 0;

 protected:
  // Raises an Error when the object cannot be destroyed on its own.
  virtual void CheckDestroyable() const {}
  virtual void OnDoomed() {}
  // Ends the object's life, and calls MarkDestroyed. Runs once.
  virtual void TearDown() = 0;

  void OnUnreferenced() override;

 private:
  friend void Destroy(Object* object);
  friend void DestroyImmediate(Object* object);

  int instanceId_;
  bool doomed_ = false;
  bool tornDown_ = false;
};

// The object while it is there and not doomed to go at the end of this frame; otherwise null. A
// component is doomed with its scene object.
template <std::derived_from<Object> T>
T* Live(T* object) {
  return object && !object->IsDoomed() ? object : nullptr;
}
template <std::derived_from<Object> T>
T* Live(const Handle<T>& held) {
  return Live(held.Get());
}

// Destroys the object at the end of the frame. Null, doomed and destroyed objects are ignored.
void Destroy(Object* object);

// The same, once so many seconds of game time have passed.
void DestroyAfter(Object* object, float seconds);

void DestroyImmediate(Object* object);

// Keeps the destructions that are due in so many seconds as far off when the game time goes back.
void RewindTimedDestructions(double seconds);

// The frame loop's step that destroys what is due.
void DestroyDoomedObjects();

}  // namespace velto
