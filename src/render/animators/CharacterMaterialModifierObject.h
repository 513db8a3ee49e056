/*
 * Declares a data asset holding typed name and value pairs, and the call that applies them to a
 * renderer.
 */
#pragma once

#include <string>
#include <vector>

#include "velto/graphics/Renderer.h"

// Fixed floats and colours that scripts put on a renderer's opaque materials.
class CharacterMaterialModifierObject : public velto::DataAsset {
 public:
  static void Describe(velto::Class<CharacterMaterialModifierObject>& c);

  enum class ePropertyType { Float, Color };

  struct MaterialElement {
    static void Describe(velto::Class<MaterialElement>& c);

    std::string PropertyName;
    // Selects which of the two values below is applied; the other is ignored.
    ePropertyType PropertyType = ePropertyType::Float;
    float PropertyFloat = 0;
    velto::Color PropertyColor{0, 0, 0, 0};
  };

  void ApplyMaterialProperty(velto::Handle<velto::Renderer> renderer) const;

  int test = 0;  // stored, but never read
  std::vector<MaterialElement> Elements;
};

VELTO_ENUM(CharacterMaterialModifierObject::ePropertyType, Float, Color);

// Adds nothing to its base; it gives the same asset a second class name.
class CharacterMaterialModifier final : public CharacterMaterialModifierObject {};
