// Instantiate and the other ways of copying objects by their stored fields.

#include <bit>

#include "velto/scene/Scene.h"
#include "velto/scene/SceneObject.h"
#include "velto/scene/Spares.h"

namespace velto {
namespace {

// Creation hooks that instantiate, and records inside records, nest at most this deep.
constexpr int kMaxNesting = 64;

class NestingGuard {
 public:
  NestingGuard() {
    Require(depth_ < kMaxNesting, "cloning is nested more than {0} deep", kMaxNesting);
    ++depth_;
  }
  ~NestingGuard() { --depth_; }

 private:
  static inline int depth_ = 0;
};

bool MayHoldObjects(const TypeInfo& type) {
  return type.item ? MayHoldObjects(*type.item)
                   : type.kind == Kind::Object || type.kind == Kind::Struct;
}

// Which copy stands for which original. Open addressing over slots that are kept from one clone to
// the next: a clone empties the table by moving to a new generation, not by writing every slot.
class CopyTable {
 public:
  Shared* Find(const Shared* original) const {
    if (slots_.empty()) return nullptr;
    for (std::size_t i = Home(original);; i = (i + 1) & (slots_.size() - 1)) {
      const Slot& slot = slots_[i];
      if (slot.generation != generation_) return nullptr;
      if (slot.original == original) return slot.copy;
    }
  }

  // Keeps the first copy of an original that is added twice.
  void Add(const Shared* original, Shared* copy) {
    if (kMaxLoad * (count_ + 1) > slots_.size()) Grow();
    Place(original, copy);
  }

  void Clear() {
    count_ = 0;
    if (++generation_ != 0) return;
    std::fill(slots_.begin(), slots_.end(), Slot{});
    generation_ = 1;
  }

  std::size_t GetCapacity() const { return slots_.size(); }

 private:
  static constexpr std::size_t kFirstCapacity = 256;  // a power of two
  static constexpr std::size_t kMaxLoad = 2;          // slots per entry, at least

  struct Slot {
    const Shared* original = nullptr;
    Shared* copy = nullptr;
    std::uint32_t generation = 0;
  };

  std::size_t Home(const Shared* original) const {
    constexpr std::uint64_t kSpread = 0x9E3779B97F4A7C15;  // 2^64 over the golden ratio
    const int bits = std::countr_zero(slots_.size());
    return static_cast<std::size_t>((reinterpret_cast<std::uintptr_t>(original) * kSpread) >>
                                    (64 - bits));
  }

  void Place(const Shared* original, Shared* copy) {
    for (std::size_t i = Home(original);; i = (i + 1) & (slots_.size() - 1)) {
      Slot& slot = slots_[i];
      if (slot.generation == generation_) {
        if (slot.original == original) return;
        continue;
      }
      slot = {original, copy, generation_};
      ++count_;
      return;
    }
  }

  void Grow() {
    const std::vector<Slot> previous =
        std::exchange(slots_, std::vector<Slot>(std::max(kFirstCapacity, 2 * slots_.size())));
    const std::uint32_t previousGeneration = std::exchange(generation_, 1);
    count_ = 0;
    for (const Slot& slot : previous) {
      if (slot.generation == previousGeneration) Place(slot.original, slot.copy);
    }
  }

  std::vector<Slot> slots_;
  std::size_t count_ = 0;
  std::uint32_t generation_ = 1;
};

// What a clone works in. It is kept for the next clone, so that cloning allocates nothing of its
// own once it has run.
struct CloneScratch {
  // A table that has grown beyond this, for a huge tree, is freed instead of kept.
  static constexpr std::size_t kMaxKeptSlots = std::size_t{1} << 14;

  CopyTable copies;
  std::vector<std::pair<const Component*, Component*>> components;
};

void GiveBack(CloneScratch scratch) {
  if (scratch.copies.GetCapacity() > CloneScratch::kMaxKeptSlots) return;
  scratch.copies.Clear();
  scratch.components.clear();
  Spares<CloneScratch>::Keep(std::move(scratch));
}

}  // namespace

// Copies objects, and remembers which copy stands for which original.
class Cloner {
 public:
  Cloner() : scratch_(Spares<CloneScratch>::Take()) {}
  Cloner(const Cloner&) = delete;
  ~Cloner() { GiveBack(std::move(scratch_)); }

  // The copy is a template.
  static Ref<SceneObject> CloneTree(const SceneObject& original) {
    Require(!original.destroying_, "\"{0}\" is destroyed and cannot be cloned", original.name_);
    Cloner cloner;
    const Ref<SceneObject> copy = cloner.CopyStructure(original);
    for (const auto& [from, to] : cloner.scratch_.components) cloner.CopyFields(*from, *to);
    return copy;
  }

  void CopyFields(const Shared& from, Shared& to) {
    Shared* source = const_cast<Shared*>(&from);
    for (const PropertyInfo* property : from.GetClass().GetStoredProperties()) {
      if (void* field = property->GetAddress(&to)) {
        property->Get(source, field);
        Remap(*property->type, field);
      } else {
        CopyThroughSetter(*property, source, &to);
      }
    }
  }

 private:
  Ref<SceneObject> CopyStructure(const SceneObject& original) {
    const Ref<SceneObject> copy = SceneObject::Allocate(
        original.name_, original.transform_->GetClass(), original.components_.size());
    copy->tag_ = original.tag_;
    copy->layer_ = original.layer_;
    copy->activeSelf_ = original.activeSelf_;
    scratch_.copies.Add(&original, copy.Get());
    for (const Component* component : original.components_) {
      const bool isTransform = component == original.transform_;
      Component* twin = isTransform ? copy->transform_ : &copy->Attach(component->GetClass());
      scratch_.copies.Add(component, twin);
      scratch_.components.emplace_back(component, twin);
    }
    copy->children_.reserve(original.children_.size());
    for (const SceneObject* child : original.children_) CopyStructure(*child)->Link(copy.Get());
    return copy;
  }

  void CopyThroughSetter(const PropertyInfo& property, void* from, void* to) {
    const Variable value(*property.type);
    property.Get(from, value.Get());
    Remap(*property.type, value.Get());
    property.Set(to, value.Get());
  }

  // Turns a copied value's references to originals into references to their copies.
  void Remap(const TypeInfo& type, void* value) {
    if (!MayHoldObjects(type)) return;
    if (type.kind == Kind::Object) return type.setObject(value, CopyOf(type.getObject(value)));
    if (type.item)
      return type.ForEach(value, [&](const void*, void* item) { Remap(*type.item, item); });
    for (const PropertyInfo* property : type.objectClass().GetStoredProperties()) {
      if (void* field = property->GetAddress(value)) {
        Remap(*property->type, field);
      } else if (MayHoldObjects(*property->type)) {
        CopyThroughSetter(*property, value, value);
      }
    }
  }

  Shared* CopyOf(Shared* original) {
    if (!original) return nullptr;
    if (Shared* known = scratch_.copies.Find(original)) return known;
    if (Cast<Object>(original) || !original->GetClass().CanCreate()) return original;
    const NestingGuard guard;
    const Ref<Shared> record = original->GetClass().Create();
    scratch_.copies.Add(original, record.Get());
    CopyFields(*original, *record);
    return record.Get();
  }

  CloneScratch scratch_;
};

namespace {

template <class F>
SceneObject& InstantiatePlaced(const SceneObject& original, Transform* parent, F place) {
  const NestingGuard guard;
  const Ref<SceneObject> clone = Cloner::CloneTree(original);
  SceneObject& copy = *clone;
  copy.SetName(original.GetName() + "(Clone)");
  place(copy.GetTransform());
  Scene::Admit(copy, parent);
  return copy;
}

}  // namespace

SceneObject& Instantiate(const SceneObject& original, Transform* parent) {
  return InstantiatePlaced(original, parent, [](Transform&) {});
}

SceneObject& Instantiate(const SceneObject& original, Vector3 position, Quaternion rotation,
                         Transform* parent) {
  return InstantiatePlaced(original, parent, [&](Transform& copy) {
    copy.SetLocalPosition(parent ? parent->InverseTransformPoint(position) : position);
    copy.SetLocalRotation(parent ? Inverse(parent->GetRotation()) * rotation : rotation);
  });
}

Ref<SceneObject> CloneAsTemplate(const SceneObject& original) {
  return Cloner::CloneTree(original);
}

void CopyStoredFields(const Shared& from, Shared& to) {
  Require(to.GetClass().IsA(from.GetClass()), "a {0} cannot be copied into a {1}",
          from.GetClass().name, to.GetClass().name);
  Cloner().CopyFields(from, to);
}

}  // namespace velto
