#pragma once

#include <cstdint>
#include <vector>

#include "velto/graphics/Material.h"
#include "velto/graphics/MeshRenderer.h"
#include "velto/scene/Component.h"

// A mesh that BakeManager lights from one of its lightmaps. There are no mesh filters here: `mf`
// and `mr` both name the renderer.
struct MeshFilterBakedInfo {
  static void Describe(velto::Class<MeshFilterBakedInfo>& c);

  // The renderer draws with `mat`, and its own mesh gets the lightmap's region of the texture
  // coordinates (the second set, or the first where there is none) as its second set.
  void SetUV2(velto::Material* mat);

  velto::Handle<velto::MeshRenderer> mf;
  velto::Handle<velto::MeshRenderer> mr;
  velto::Vector4 so{1, 1, 0, 0};  // x, y scale and z, w offset of the coordinates
  std::int32_t lmIndex = -1;      // none when negative
  std::int32_t matIndex = 0;
  std::int32_t ID = 0;  // lmIndex | matIndex << 16
};

// Binds the level's baked lightmaps once, when it is made: each listed mesh gets a copy of its
// material on the lightmapped diffuse shader, shared by the meshes of the same lightmap and
// material, and its coordinates in that lightmap. The copies are its own until it goes.
class BakeManager : public velto::ScriptBehaviour {
 public:
  static void Describe(velto::Class<BakeManager>& c);

  static constexpr const char* kShaderName = "QV/Scene/LightMapDiffuse";

  void SetMaterialInfo(velto::Material& material, velto::Texture* texture) const;

  void OnCreated() override;
  void OnDestroyed() override;

  bool isStaticBatching = false;
  velto::Color colorAdujst{0.5f, 0.5f, 0.5f, 1};
  std::vector<velto::Ref<velto::Texture>> lightMaps;
  std::vector<velto::Ref<velto::Material>> materials;
  std::vector<MeshFilterBakedInfo> allFilters;
  bool isEnable = false;

 private:
  void MakeCopies();
  bool LeadsSomewhere(const MeshFilterBakedInfo& info) const;
  velto::Material* FindCopy(std::int32_t key) const;

  std::vector<std::int32_t> keys_;
  std::vector<velto::Ref<velto::Material>> copies_;
};
