#pragma once

#include <string>
#include <vector>

#include "velto/assets/StoredReader.h"

namespace velto {

// Reads one template or one scene. All its objects and components are made before any field is
// read, so that a field may refer to any of them.
class TemplateReader {
 public:
  explicit TemplateReader(StoredReader& reader) : reader_(reader) {}

  // The root has no name unless it states one.
  Ref<SceneObject> ReadTemplate(const Json& json);
  // A list of objects, each as a template.
  std::vector<Ref<SceneObject>> ReadRoots(const Json& json);

 private:
  // A component whose fields are still to be read.
  struct Unread {
    const Json* json;
    std::string field;
    SceneObject* owner;
    Component* component;  // null for the transform, which may yet be replaced
  };

  Ref<SceneObject> MakeObject(const Json& json, SceneObject* parent);
  Ref<SceneObject> CopyBase(const Json& path);
  void Amend(const Json& json, SceneObject& object);
  void ReadOwnKeys(const Json& json, SceneObject& object);
  void AddComponents(const Json& json, SceneObject& object);
  void ApplyOverrides(const Json& json, SceneObject& object);
  void ReadComponentFields(std::span<const Ref<SceneObject>> sceneRoots);
  void Count(std::size_t components);

  StoredReader& reader_;
  std::vector<Unread> unread_;
};

}  // namespace velto
