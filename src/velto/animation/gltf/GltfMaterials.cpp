/*
 * Turns the file's materials into engine materials on first request and keeps them by index, so
 * that sub-meshes can share them. A material pulls in its base colour texture, which is kept the
 * same way. Each new one is also handed over as a sub-asset.
 */
#include "velto/animation/gltf/GltfMaterials.h"

namespace velto {
namespace {

// The alpha mode is looked at first, so the unlit extension only counts for opaque materials.
std::string_view ChooseShader(const tinygltf::Material& material) {
  if (material.alphaMode == "BLEND") return kLitTransparentShader;
  if (material.alphaMode == "MASK") return kLitCutoutShader;
  return material.extensions.contains("KHR_materials_unlit") ? kUnlitShader : kLitShader;
}

// Wrapping follows wrapS alone; values not named here leave the texture's own setting.
void ApplySampler(const tinygltf::Sampler& sampler, Texture& texture) {
  if (sampler.magFilter == TINYGLTF_TEXTURE_FILTER_NEAREST)
    texture.SetFilterMode(FilterMode::Point);
  if (sampler.wrapS == TINYGLTF_TEXTURE_WRAP_CLAMP_TO_EDGE) {
    texture.SetWrapMode(TextureWrapMode::Clamp);
  } else if (sampler.wrapS == TINYGLTF_TEXTURE_WRAP_MIRRORED_REPEAT) {
    texture.SetWrapMode(TextureWrapMode::Mirror);
  }
}

}  // namespace

Ref<Material> GltfMaterials::Get(int index) {
  if (index == -1) return &Material::GetDefault();
  // The lookup adds a null entry, which marks a material that is not made yet.
  Ref<Material>& material = materials_[index];
  if (material) return material;
  const tinygltf::Material& source = GltfFile::At(file_.GetModel().materials, index, "material");
  material = Read(source);
  context_.AddSubAsset(materialNames_.Take(source.name, "Material", index), material);
  return material;
}

Ref<Material> GltfMaterials::Read(const tinygltf::Material& source) {
  const Ref<Material> material = Material::Create(ChooseShader(source));
  const tinygltf::PbrMetallicRoughness& surface = source.pbrMetallicRoughness;
  if (const std::vector<double>& c = surface.baseColorFactor; c.size() == 4) {
    material->SetColor(FromGltf(ToColor(Vector4(c[0], c[1], c[2], c[3]))));
  }
  if (surface.baseColorTexture.index != -1) {
    material->SetMainTexture(GetTexture(surface.baseColorTexture.index));
  }
  if (source.alphaMode == "MASK")
    material->SetFloat("_Cutoff", static_cast<float>(source.alphaCutoff));
  if (source.doubleSided) material->EditState().cull = CullMode::Off;
  return material;
}

Texture2D* GltfMaterials::GetTexture(int index) {
  const tinygltf::Model& model = file_.GetModel();
  const tinygltf::Texture& source = GltfFile::At(model.textures, index, "texture");
  // Kept by texture and not by image, because two textures can show one image with different
  // samplers.
  Ref<Texture2D>& texture = textures_[index];
  // A texture without an image gives null.
  if (texture || source.source == -1) return texture.Get();

  texture = Texture2D::Decode(file_.GetImageBytes(source.source));
  // The decoded size is only known now.
  file_.Charge(texture->GetBytes().size());
  texture->SetMipmaps(true);
  if (source.sampler != -1) {
    ApplySampler(GltfFile::At(model.samplers, source.sampler, "sampler"), *texture);
  }
  const std::string& name = model.images[source.source].name;
  context_.AddSubAsset(textureNames_.Take(name, "Texture", index), texture);
  return texture.Get();
}

}  // namespace velto
