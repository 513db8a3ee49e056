/*
 * Declares the writer, whose private methods call each other recursively and share the current
 * tree root and nesting depth as members.
 */
#pragma once

#include <nlohmann/json.hpp>

#include "velto/assets/StoredForm.h"
#include "velto/scene/SceneObject.h"

namespace velto {

// Turns described values into the JSON that StoredReader reads.
class StoredWriter {
 public:
  using Json = nlohmann::ordered_json;

  Json Write(StoredTarget source);

 private:
  Json WriteValue(const TypeInfo& type, const void* value);
  Json WriteContainer(const TypeInfo& type, const void* container);
  Json WriteFields(const ClassInfo& info, void* self, Json json);
  Json WriteInPlace(Shared& object);
  Json WriteTree(SceneObject& object);
  Json WriteReference(Shared* object);
  Json WriteSceneReference(SceneObject& object, Component* component);

  // Where scene paths start; null while no tree is being written.
  SceneObject* root_ = nullptr;
  // Open WriteFields calls, checked against the nesting limit.
  int depth_ = 0;
};

}  // namespace velto
