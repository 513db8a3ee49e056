#pragma once

#include <cstddef>
#include <cstdint>

namespace velto {

class ClassInfo;
template <class T>
class Class;

// The base of everything that scripts and the engine share by reference: records, assets, scene
// objects and components. Make one with Make<T>(), own it with Ref<T>, watch it with Handle<T>.
//
// Nothing shared is freed while a frame runs: what loses its last reference waits for
// CollectUnreferenced(). So a plain pointer, `this` included, outlives any call into Lua, but must
// not be kept beyond the frame. Main thread only.
class Shared {
 public:
  static void Describe(Class<Shared>& c);

  Shared();
  // A copy is a new object: it shares neither references nor handles with the original.
  Shared(const Shared&) : Shared() {}
  Shared& operator=(const Shared&) { return *this; }
  virtual ~Shared();

  const ClassInfo& GetClass() const { return class_ ? *class_ : GetRootClass(); }

  // False once destroyed. Records cannot be destroyed, only engine objects.
  bool IsAlive() const { return alive_; }

  // What a script keeps alive by holding this object; null when the scene decides its lifetime.
  virtual Shared* GetKeeper() { return this; }

  std::uint32_t GetReferenceCount() const { return references_; }

 protected:
  void Retain() { ++references_; }
  void Release() {
    if (--references_ == 0) Abandon();
  }

  // Makes every Ref and Handle to this object read as empty.
  void MarkDestroyed();

  // The last call before the destructor, while the object is still whole.
  virtual void OnUnreferenced() {}

 private:
  friend class AnyHandle;
  friend class AnyRef;
  friend class ClassInfo;
  friend void CollectUnreferenced();

  static const ClassInfo& GetRootClass();
  void Abandon();
  void ReleaseSlot();

  const ClassInfo* class_ = nullptr;
  std::uint32_t references_ = 0;
  std::uint32_t slot_ = 0;
  bool alive_ = true;
  bool abandoned_ = false;
};

// Frees what has lost its last reference. The frame loop calls it between frames; no other caller
// may have a plain pointer to anything shared on its stack.
void CollectUnreferenced();

// How many shared objects are in memory, for finding leaks.
std::size_t CountSharedObjects();

// Raises the error for using an empty Ref or Handle.
[[noreturn]] void FailEmptyReference();

}  // namespace velto
