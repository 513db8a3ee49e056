#pragma once

#include <string>
#include <string_view>

namespace velto {

// The name of a shader property or keyword, as a small number that holds for the whole process.
// Making one from a name is a hash lookup: keep it in a static where that matters.
class PropertyId {
 public:
  PropertyId() = default;
  PropertyId(std::string_view name);
  PropertyId(const std::string& name) : PropertyId(std::string_view(name)) {}
  PropertyId(const char* name) : PropertyId(std::string_view(name)) {}

  // Raises an Error for a number that no name has.
  static PropertyId FromNumber(int number);

  static PropertyId MainTexture();  // "_MainTex"
  static PropertyId MainColor();    // "_Color"

  int GetNumber() const { return number_; }
  const std::string& GetName() const;

  // For a texture: the vector, named with "_ST", that holds its scale (xy) and offset (zw).
  PropertyId GetTiling() const;

  bool operator==(const PropertyId&) const = default;

 private:
  int number_ = 0;
};

}  // namespace velto
