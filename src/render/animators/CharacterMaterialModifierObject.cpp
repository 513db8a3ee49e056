/*
 * Writes a list of named floats and colours into the opaque materials of a renderer. The list is
 * filled through the described fields, and ApplyMaterialProperty goes through it once for each
 * material.
 */
#include "render/animators/CharacterMaterialModifierObject.h"

#include "velto/graphics/RenderState.h"

using namespace velto;

void CharacterMaterialModifierObject::MaterialElement::Describe(Class<MaterialElement>& c) {
  c.Field("PropertyName", &MaterialElement::PropertyName)
      .Field("PropertyType", &MaterialElement::PropertyType)
      .Field("PropertyFloat", &MaterialElement::PropertyFloat)
      .Field("PropertyColor", &MaterialElement::PropertyColor);
}

void CharacterMaterialModifierObject::Describe(Class<CharacterMaterialModifierObject>& c) {
  using Self = CharacterMaterialModifierObject;
  c.Base<DataAsset>()
      .Field("test", &Self::test)
      .Field("Elements", &Self::Elements)
      .Method("ApplyMaterialProperty(renderer)", &Self::ApplyMaterialProperty);
}

void CharacterMaterialModifierObject::ApplyMaterialProperty(Handle<Renderer> renderer) const {
  if (!renderer) return;
  for (const Ref<Material>& material : renderer->GetMaterials()) {
    const Shader* shader = material ? material->GetShader() : nullptr;
    // Null materials, those without a shader and those from the alpha-test queue upwards are
    // passed over.
    if (!shader || shader->GetRenderQueue() >= RenderQueue::kAlphaTest) continue;
    // Elements are applied in list order, so of two with the same name and type the later one
    // wins.
    for (const MaterialElement& element : Elements) {
      const PropertyId name = element.PropertyName;
      // One list can serve different shaders, as names a material lacks are skipped.
      if (!material->HasProperty(name)) continue;
      if (element.PropertyType == ePropertyType::Color) {
        material->SetColor(name, element.PropertyColor);
      } else {
        material->SetFloat(name, element.PropertyFloat);
      }
    }
  }
}
