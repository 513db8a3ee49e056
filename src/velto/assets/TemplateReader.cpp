/*
 * Builds scene objects from JSON in two passes. MakeObject creates or copies an object, Amend
 * applies its keys and recurses into children and overrides, and AddComponents queues each
 * component entry in unread_. ReadComponentFields then reads the queue, once everything that a
 * field may refer to exists. The queue points into the JSON and at the new objects, so both must
 * stay alive until that pass ends. It is not emptied afterwards, so one TemplateReader serves one
 * document.
 */
#include "velto/assets/TemplateReader.h"

#include <algorithm>
#include <map>

namespace velto {
namespace {

using Step = StoredReader::Step;

constexpr std::string_view kKeys[] = {"name",     "extends",    "active",   "layer",
                                      "tag",      "position",   "rotation", "scale",
                                      "children", "components", "overrides"};

// A few small files that extend each other many times over would otherwise fill the memory.
constexpr std::size_t kMaxComponents = 200'000;

void RequireList(const Json& json) {
  Require(json.is_array(), "expected a list, found {0}", json.type_name());
}

// Counts from 0 and compares classes exactly, so a component of a derived class is passed over.
Component* FindNth(const SceneObject& object, const ClassInfo& exactClass, int n) {
  for (Component* component : object.GetComponents()) {
    if (&component->GetClass() == &exactClass && n-- == 0) return component;
  }
  return nullptr;
}

}  // namespace

Ref<SceneObject> TemplateReader::ReadTemplate(const Json& json) {
  const Ref<SceneObject> root = MakeObject(json, nullptr);
  // Keeps the root unnamed even when it was copied from a base.
  if (!json.contains("name")) root->SetName("");
  ReadComponentFields({});
  return root;
}

std::vector<Ref<SceneObject>> TemplateReader::ReadRoots(const Json& json) {
  RequireList(json);
  std::vector<Ref<SceneObject>> roots;
  for (const Json& root : json) {
    const Step step(reader_, roots.size());
    roots.push_back(MakeObject(root, nullptr));
  }
  ReadComponentFields(roots);
  return roots;
}

// Children take this way too, so a child can extend a template of its own. The parent is set
// before Amend, and without keeping the world pose, so that the pose in the JSON counts as local.
Ref<SceneObject> TemplateReader::MakeObject(const Json& json, SceneObject* parent) {
  const Ref<SceneObject> object =
      json.contains("extends") ? CopyBase(json["extends"]) : SceneObject::CreateTemplate("");
  Count(1);
  if (parent) object->GetTransform().SetParent(&parent->GetTransform(), /*keepWorldPose=*/false);
  Amend(json, *object);
  return object;
}

Ref<SceneObject> TemplateReader::CopyBase(const Json& path) {
  const Step step(reader_, "extends");
  const std::string name = reader_.Read<std::string>(path);
  const Ref<SceneObject> base = Cast<SceneObject>(reader_.Load(name, ClassOf<SceneObject>()));
  Require(base, "there is no template \"{0}\"", name);
  // The base's components are counted before the clone is made, so a copy that would exceed the
  // limit fails before it takes up memory.
  Count(base->GetComponentsInChildren<Component>(/*includeInactive=*/true).size());
  return CloneAsTemplate(*base);
}

// Applies the keys to an object that may already have content from a base; absent keys leave it as
// it is. All keys are checked before the first change.
void TemplateReader::Amend(const Json& json, SceneObject& object) {
  Require(json.is_object(), "expected an object, found {0}", json.type_name());
  for (const auto& entry : json.items()) {
    const Step step(reader_, entry.key());
    Require(std::find(std::begin(kKeys), std::end(kKeys), entry.key()) != std::end(kKeys),
            "a scene object has no such key");
  }
  // Components come first because one of them may replace the transform, which ReadOwnKeys then
  // fetches and poses. Overrides come before children, so their paths are looked up before this
  // entry's own children are added: an override of "Body" reaches the base's Body and not a new
  // child of that name.
  if (json.contains("components")) AddComponents(json["components"], object);
  ReadOwnKeys(json, object);
  if (json.contains("overrides")) ApplyOverrides(json["overrides"], object);
  if (!json.contains("children")) return;
  const Step children(reader_, "children");
  RequireList(json["children"]);
  for (std::size_t i = 0; i < json["children"].size(); ++i) {
    const Step child(reader_, i);
    MakeObject(json["children"][i], &object);
  }
}

void TemplateReader::ReadOwnKeys(const Json& json, SceneObject& object) {
  if (std::string name; reader_.ReadKey(json, "name", name)) object.SetName(std::move(name));
  if (std::string tag; reader_.ReadKey(json, "tag", tag)) object.SetTag(std::move(tag));
  if (bool active = true; reader_.ReadKey(json, "active", active)) object.SetActive(active);
  if (json.contains("layer")) {
    const Step step(reader_, "layer");
    object.SetLayer(reader_.ReadLayer(json["layer"]));
  }
  Transform& transform = object.GetTransform();
  if (Vector3 at; reader_.ReadKey(json, "position", at)) transform.SetLocalPosition(at);
  if (Quaternion turn; reader_.ReadKey(json, "rotation", turn)) transform.SetLocalRotation(turn);
  if (Vector3 scale; reader_.ReadKey(json, "scale", scale)) transform.SetLocalScale(scale);
}

// Matches entries to existing components by class and order, and adds what is missing. If the base
// has two Lights and the list names three, the first two entries amend those and the third adds a
// new one.
void TemplateReader::AddComponents(const Json& json, SceneObject& object) {
  const Step components(reader_, "components");
  RequireList(json);
  Count(json.size());
  std::map<const ClassInfo*, int> entriesSoFar;
  for (std::size_t i = 0; i < json.size(); ++i) {
    const Step step(reader_, i);
    const ClassInfo& named = reader_.ReadClass(json[i], ClassOf<Component>());
    Component* component = nullptr;
    if (!named.IsA(ClassOf<Transform>())) {
      component = FindNth(object, named, entriesSoFar[&named]++);
      if (!component) component = &object.AddComponent(named);
    } else if (!object.GetTransform().GetClass().IsA(named)) {
      object.AddComponent(named);
    }
    unread_.push_back({&json[i], reader_.GetField(), &object, component});
  }
}

// If "Body" renames its target to "Torso", a later lookup of "Body/Lamp" would fail; finding all
// targets beforehand avoids that. Both loops run over the same unchanged JSON in the same order,
// which is what pairs each entry with its target.
void TemplateReader::ApplyOverrides(const Json& json, SceneObject& object) {
  const Step overrides(reader_, "overrides");
  Require(json.is_object(), "expected an object, found {0}", json.type_name());
  // All are found first, since an override may rename what another one's path goes through.
  std::vector<SceneObject*> targets;
  for (const auto& entry : json.items()) {
    const Step step(reader_, entry.key());
    Transform* target = object.GetTransform().Find(entry.key());
    Require(target, "there is no such descendant");
    Require(!entry.value().contains("extends"), "an override cannot extend a template");
    targets.push_back(&target->GetSceneObject());
  }
  auto target = targets.begin();
  for (const auto& entry : json.items()) {
    const Step step(reader_, entry.key());
    Amend(entry.value(), **target++);
  }
}

// Puts back the field name and the anchor that each entry had in the document, so that errors name
// the right place and relative paths start at the component's owner. Both are restored afterwards,
// as the reader is shared with the caller.
void TemplateReader::ReadComponentFields(std::span<const Ref<SceneObject>> sceneRoots) {
  const std::string outerField = reader_.GetField();
  for (const Unread& unread : unread_) {
    reader_.SetField(unread.field);
    const StoredReader::Anchor outer = reader_.SwapAnchor({unread.owner, sceneRoots});
    Component& component = unread.component ? *unread.component : unread.owner->GetTransform();
    reader_.Read(*unread.json, TargetOf(component));
    reader_.SwapAnchor(outer);
  }
  reader_.SetField(outerField);
}

// The total lives in the reader, so it adds up over whatever uses the same one. Exactly 200000
// still passes.
void TemplateReader::Count(std::size_t components) {
  Require(reader_.AddToComponentCount(components) <= kMaxComponents,
          "the file has more than {0} components", kMaxComponents);
}

}  // namespace velto
