#pragma once

#include <functional>
#include <nlohmann/json.hpp>
#include <span>
#include <string>
#include <string_view>

#include "velto/assets/AssetSource.h"
#include "velto/assets/StoredForm.h"
#include "velto/scene/SceneObject.h"

namespace velto {

using Json = nlohmann::json;

// Reads one JSON document into described values, and knows at every moment which field it is at.
class StoredReader {
 public:
  // Where paths such as "./Bulb" and "/Body" start.
  struct Anchor {
    SceneObject* owner = nullptr;
    std::span<const Ref<SceneObject>> sceneRoots;  // empty in a template
  };

  // Names a step into the document for as long as it lives, and bounds the nesting.
  class Step {
   public:
    Step(StoredReader& reader, std::string_view key);
    Step(StoredReader& reader, std::size_t index);
    Step(const Step&) = delete;
    ~Step();

   private:
    StoredReader& reader_;
    std::size_t lengthBefore_;
    int exceptionsBefore_ = std::uncaught_exceptions();
  };

  // Without a source, references lead to the built-in resources.
  explicit StoredReader(AssetFile file) : file_(std::move(file)) {}

  // Parses the text for `read`, and puts the field's name in front of any Error that it raises.
  void ReadDocument(std::string_view text, const std::function<void(const Json&)>& read);

  void PassOverUnknownFields() { passOverUnknown_ = true; }

  void Read(const Json& json, StoredTarget target);
  template <class T>
  T Read(const Json& json) {
    T value = T();
    ReadValue(json, TypeOf<T>(), &value);
    return value;
  }
  // Leaves the value alone when the object lacks the key.
  template <class T>
  bool ReadKey(const Json& object, const char* key, T& value) {
    if (!object.contains(key)) return false;
    const Step step(*this, key);
    ReadValue(object[key], TypeOf<T>(), &value);
    return true;
  }

  // The class that the object's "class" names, which must be a `base`.
  const ClassInfo& ReadClass(const Json& object, const ClassInfo& base);
  // A new record or asset of this class.
  Ref<Shared> ReadNew(const Json& object, const ClassInfo& objectClass);
  int ReadLayer(const Json& json);

  Ref<Object> Load(std::string_view path, const ClassInfo& wanted) const;

  const std::string& GetField() const { return field_; }
  void SetField(std::string field) { field_ = std::move(field); }
  Anchor SwapAnchor(Anchor anchor) { return std::exchange(anchor_, anchor); }
  // Gives how many components the document has made so far.
  std::size_t AddToComponentCount(std::size_t more) { return componentCount_ += more; }

 private:
  void ReadValue(const Json& json, const TypeInfo& type, void* value);
  void ReadInteger(const Json& json, const TypeInfo& type, void* value);
  void ReadList(const Json& json, const TypeInfo& type, void* list);
  void ReadMap(const Json& json, const TypeInfo& type, void* map);
  void ReadStruct(const Json& json, const ClassInfo& info, void* self);
  void ReadFields(const Json& json, const ClassInfo& info, void* self);
  void ReadProperty(const Json& json, const PropertyInfo& property, void* self);
  Ref<Shared> ReadReference(const Json& json, const TypeInfo& type, Shared* present);
  Ref<Shared> ReadInPlace(const Json& json, const ClassInfo& wanted, Shared* present);
  Shared* FindInside(std::string_view path, const ClassInfo& wanted) const;
  SceneObject* FindObject(std::string_view path) const;

  AssetFile file_;
  std::string field_;
  Anchor anchor_;
  std::size_t componentCount_ = 0;
  bool passOverUnknown_ = false;
};

}  // namespace velto
