/*
 * Gives objects their instance numbers, their script interface and their ways to be destroyed.
 * Destroy only marks an object and queues it, DestroyAfter files it under the time when it is due,
 * and DestroyDoomedObjects later moves due entries to the queue and empties that through
 * DestroyImmediate, which calls TearDown. Queue and timers hold handles, so an object that is
 * destroyed in the meantime reads as null and is ignored.
 */
#include "velto/scene/Object.h"

#include <algorithm>
#include <map>
#include <vector>

#include "velto/scene/Scene.h"
#include "velto/scene/Time.h"

namespace velto {
namespace {

// Destruction hooks may doom further objects. What is left after these rounds waits a frame.
constexpr int kMaxDestructionRounds = 16;

std::vector<Handle<Object>> doomedObjects;
std::multimap<double, Handle<Object>> timedDestructions;

const SceneObject& SceneObjectOf(const Object& object) {
  Object* original = const_cast<Object*>(&object);
  if (const Component* component = Cast<Component>(original)) return component->GetSceneObject();
  Require(Cast<SceneObject>(original), "{0} is an asset, and has no place in the scene",
          object.GetName());
  return static_cast<const SceneObject&>(object);
}

// Instantiating a component gives its own twin on the copy, also among several of its class.
template <class... Placement>
Object& InstantiateAny(const Object& original, const Placement&... placement) {
  const SceneObject& owner = SceneObjectOf(original);
  if (&owner == &original) return Instantiate(owner, placement...);
  const std::vector<Component*> alike = owner.GetComponents(original.GetClass());
  // The place among components of the same class carries over to the copy: the second of three has
  // index 1, so twins[1] is returned.
  const auto index = std::find(alike.begin(), alike.end(), &original) - alike.begin();
  const std::vector<Component*> twins =
      Instantiate(owner, placement...).GetComponents(original.GetClass());
  // Hooks that run while the copy is made can remove components from it, which leaves the second
  // list shorter.
  Require(index < std::ssize(twins), "the copy of {0} destroyed itself", original.GetName());
  return *twins[index];
}

}  // namespace

void Object::Describe(Class<Object>& c) {
  c.Property("name", &Object::GetName, &Object::SetName)
      .Property("isDoomed", &Object::IsDoomed)
      .Method("GetInstanceID", &Object::GetInstanceId)
      .Method(
          "ToString",
          [](Object& self) { return Format("{0} ({1})", self.GetName(), self.GetClass().name); })
      .StaticMethod("Exists(object)", [](Handle<Object> object) { return bool(object); })
      .Doc("False for nil and for an object that has been destroyed.")
      .StaticMethod("Destroy(object, delay)",
                    [](Handle<Object> object, std::optional<float> delay) {
                      DestroyAfter(object.Get(), delay.value_or(0));
                    })
      .Doc("Destroys the object at the end of the frame, or after so many seconds.")
      .StaticMethod("DestroyImmediate(object)",
                    [](Handle<Object> object) { DestroyImmediate(object.Get()); })
      .StaticMethod("Instantiate(original)", [](Object& original) { return original.Clone(); })
      .StaticMethod("Instantiate(original, parent)",
                    [](Object& original, Transform* parent) -> Object& {
                      return InstantiateAny(original, parent);
                    })
      .StaticMethod("Instantiate(original, position, rotation, parent)",
                    [](Object& original, Vector3 position, Quaternion rotation, Transform* parent)
                        -> Object& { return InstantiateAny(original, position, rotation, parent); })
      .StaticMethod(
          "KeepAcrossLoads(object)",
          [](Object& object) { const_cast<SceneObject&>(SceneObjectOf(object)).KeepAcrossLoads(); })
      .StaticMethod("FindAll(class, includeInactive)",
                    [](const ClassInfo& componentClass, std::optional<bool> includeInactive) {
                      return Scene::FindAll(componentClass, includeInactive.value_or(false));
                    })
      .Doc("Every component of the class in the scene.");
}

// Here because it shares its work with the scripts' forms of Instantiate.
Ref<Object> Component::Clone() const { return &InstantiateAny(*this); }

Object::Object() {
  static unsigned lastInstanceId = 0;
  // Counted as unsigned because overflow is defined there: it wraps.
  instanceId_ = static_cast<int>(++lastInstanceId);
}

void Object::OnUnreferenced() {
  // The flag is shared with DestroyImmediate, so TearDown runs once whichever of the two comes
  // first.
  if (!std::exchange(tornDown_, true) && IsAlive()) TearDown();
}

void Destroy(Object* object) {
  if (!object || !object->IsAlive() || object->doomed_) return;
  // Comes before any change, so an object that refuses with an error is neither marked nor queued.
  object->CheckDestroyable();
  object->doomed_ = true;
  doomedObjects.emplace_back(object);
  object->OnDoomed();
}

void DestroyAfter(Object* object, float seconds) {
  // Written as a negation so that NaN, like zero and negative delays, means the end of this frame.
  if (!(seconds > 0)) return Destroy(object);
  if (object) timedDestructions.emplace(Time::GetPreciseTime() + double{seconds}, object);
}

void RewindTimedDestructions(double seconds) {
  // The keys of a map cannot be changed in place, so a new map is built. When time goes back by
  // 40, an entry due at 100 becomes due at 60 and is as far off as before.
  std::multimap<double, Handle<Object>> rewound;
  for (auto& [due, object] : timedDestructions) rewound.emplace(due - seconds, std::move(object));
  timedDestructions = std::move(rewound);
}

void DestroyImmediate(Object* object) {
  // Tests tornDown_ and not doomed_, since objects from the queue arrive here already doomed. Both
  // flags are set before TearDown, so a hook that destroys the same object again returns here.
  if (!object || !object->IsAlive() || object->tornDown_) return;
  object->CheckDestroyable();
  object->doomed_ = object->tornDown_ = true;
  object->TearDown();
}

void DestroyDoomedObjects() {
  while (!timedDestructions.empty() && timedDestructions.begin()->first <= Time::GetPreciseTime()) {
    // The entry leaves the map before Destroy is tried, so one that raises an error is not met
    // again. Timers come before the queue, so what is due goes in this same call.
    Object* due = timedDestructions.extract(timedDestructions.begin()).mapped().Get();
    Guarded([&] { Destroy(due); });
  }
  for (int round = 0; round < kMaxDestructionRounds && !doomedObjects.empty(); ++round) {
    // The exchange leaves an empty queue for hooks to add to while the old one is walked; the next
    // round handles what they added.
    for (const Handle<Object>& object : std::exchange(doomedObjects, {})) {
      Guarded([&] { DestroyImmediate(object.Get()); });
    }
  }
}

}  // namespace velto
