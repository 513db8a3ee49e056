/*
 * Registers the asset's list of texture replacements and the fields of its entries, each pairing a
 * property name with a texture.
 */
#include "render/animators/MaterialTextureModifierObject.h"

using namespace velto;

void MaterialTextureModifierObject::TextureProperty::Describe(Class<TextureProperty>& c) {
  c.Field("Name", &TextureProperty::Name).Field("ReplaceTexture", &TextureProperty::ReplaceTexture);
}

void MaterialTextureModifierObject::Describe(Class<MaterialTextureModifierObject>& c) {
  c.Base<DataAsset>().Field("TextureMods", &MaterialTextureModifierObject::TextureMods);
}
