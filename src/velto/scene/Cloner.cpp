// Instantiate and the other ways of copying objects by their stored fields.

#include <unordered_map>

#include "velto/scene/Scene.h"
#include "velto/scene/SceneObject.h"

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

}  // namespace

// Copies objects, and remembers which copy stands for which original.
class Cloner {
 public:
  // The copy is a template.
  static Ref<SceneObject> CloneTree(const SceneObject& original) {
    Require(!original.destroying_, "\"{0}\" is destroyed and cannot be cloned", original.name_);
    Cloner cloner;
    const Ref<SceneObject> copy = cloner.CopyStructure(original);
    for (const auto& [from, to] : cloner.components_) cloner.CopyFields(*from, *to);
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
    const Ref<SceneObject> copy =
        SceneObject::Allocate(original.name_, original.transform_->GetClass());
    copy->tag_ = original.tag_;
    copy->layer_ = original.layer_;
    copy->activeSelf_ = original.activeSelf_;
    copies_.emplace(&original, copy.Get());
    for (const Component* component : original.components_) {
      const bool isTransform = component == original.transform_;
      Component* twin = isTransform ? copy->transform_ : &copy->Attach(component->GetClass());
      copies_.emplace(component, twin);
      components_.emplace_back(component, twin);
    }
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
    if (const auto known = copies_.find(original); known != copies_.end()) return known->second;
    if (Cast<Object>(original) || !original->GetClass().CanCreate()) return original;
    const NestingGuard guard;
    const Ref<Shared> record = original->GetClass().Create();
    copies_.emplace(original, record.Get());
    CopyFields(*original, *record);
    return record.Get();
  }

  std::unordered_map<const Shared*, Shared*> copies_;
  std::vector<std::pair<const Component*, Component*>> components_;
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
