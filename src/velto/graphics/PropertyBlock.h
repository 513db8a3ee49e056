#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "velto/core/Color.h"
#include "velto/core/Matrix4x4.h"
#include "velto/core/Ref.h"
#include "velto/graphics/PropertyId.h"
#include "velto/graphics/Texture.h"

namespace velto {

inline Vector4 ToVector(const Color& color) { return {color.r, color.g, color.b, color.a}; }
inline Color ToColor(const Vector4& vector) { return {vector.x, vector.y, vector.z, vector.w}; }

// The value of one shader property. Colours are kept in `vector` too, and numbers in its x.
struct PropertyValue {
  enum class Kind : std::uint8_t { None, Float, Vector, Color, Texture, Array };

  Kind kind = Kind::None;
  Vector4 vector{0};
  Ref<Texture> texture;
  std::vector<float> array;  // matrices, and arrays of anything

  // The identity when it holds no matrix.
  Matrix4x4 GetMatrix() const;
};

// A few property values by name: a material's own, or those that one renderer or draw lays over its
// material's. Setting a value that is already there allocates nothing.
class PropertyBlock {
 public:
  struct Entry {
    PropertyId id;
    PropertyValue value;
  };

  void SetFloat(PropertyId id, float value);
  void SetVector(PropertyId id, Vector4 value);
  void SetColor(PropertyId id, Color value);
  void SetTexture(PropertyId id, Texture* texture);
  void SetMatrix(PropertyId id, const Matrix4x4& value);
  void SetArray(PropertyId id, std::span<const float> values);

  const PropertyValue* Find(PropertyId id) const {
    for (const Entry& entry : entries_) {
      if (entry.id == id) return &entry.value;
    }
    return nullptr;
  }

  const std::vector<Entry>& GetEntries() const { return entries_; }
  bool IsEmpty() const { return entries_.empty(); }
  void Clear() { entries_.clear(); }

 private:
  PropertyValue& Put(PropertyId id, PropertyValue::Kind kind);

  std::vector<Entry> entries_;
};

}  // namespace velto
