/*
 * Two file-wide references hold the built-in materials; each getter creates its own on first use,
 * and Forget drops both, after which a getter would create its material anew.
 */
#include "velto/ui/UIMaterials.h"

#include "velto/graphics/Material.h"

namespace velto::ui {
namespace {

Ref<Material> plain;
Ref<Material> maskShape;

Material& GetOrCreate(Ref<Material>& material, std::string_view shaderName) {
  if (!material) material = Material::Create(shaderName);
  return *material;
}

}  // namespace

Material& UIMaterials::GetPlain() { return GetOrCreate(plain, "Velto/UI/Plain"); }

Material& UIMaterials::GetMaskShape() { return GetOrCreate(maskShape, "Velto/UI/MaskShape"); }

void UIMaterials::Forget() {
  plain = nullptr;
  maskShape = nullptr;
}

}  // namespace velto::ui
