/*
 * Keeps shader values in a flat list with one entry per id, found by linear search. The setters
 * all go through Put, which finds or adds the entry and fixes its kind, and then fill the one
 * field that this kind uses. A matrix is stored as an array of 16 floats, which GetMatrix turns
 * back into a matrix.
 */
#include "velto/graphics/PropertyBlock.h"

#include <algorithm>

namespace velto {
namespace {

using ValueKind = PropertyValue::Kind;

constexpr std::size_t kMatrixSize = 16;

}  // namespace

Matrix4x4 PropertyValue::GetMatrix() const {
  Matrix4x4 matrix;
  if (kind != Kind::Array || array.size() < kMatrixSize) return matrix;
  // Element 6, for example, goes to matrix[1][2].
  for (std::size_t i = 0; i < kMatrixSize; ++i) matrix[i / 4][i % 4] = array[i];
  return matrix;
}

void PropertyBlock::SetFloat(PropertyId id, float value) {
  Put(id, ValueKind::Float).vector.x = value;
}

void PropertyBlock::SetVector(PropertyId id, Vector4 value) {
  Put(id, ValueKind::Vector).vector = value;
}

void PropertyBlock::SetColor(PropertyId id, Color value) {
  Put(id, ValueKind::Color).vector = ToVector(value);
}

void PropertyBlock::SetTexture(PropertyId id, Texture* texture) {
  Put(id, ValueKind::Texture).texture = texture;
}

void PropertyBlock::SetMatrix(PropertyId id, const Matrix4x4& value) {
  SetArray(id, {reinterpret_cast<const float*>(&value), kMatrixSize});
}

void PropertyBlock::SetArray(PropertyId id, std::span<const float> values) {
  Put(id, ValueKind::Array).array.assign(values.begin(), values.end());
}

// The reference holds only until the next insertion, which may move the entries.
PropertyValue& PropertyBlock::Put(PropertyId id, ValueKind kind) {
  auto entry = std::ranges::find(entries_, id, &Entry::id);
  if (entry == entries_.end()) entry = entries_.insert(entry, {id});
  // A change of kind resets the whole value, dropping any old texture or array; the same kind
  // keeps the array's storage for reuse.
  if (entry->value.kind != kind) entry->value = {kind};
  return entry->value;
}

}  // namespace velto
