/*
 * Exposes the quality profiles to the class system and supplies their defaults, copies and
 * lookups. A RenderLevelInfoObject makes its own RenderLevelInfoEnvironment on construction, and
 * that holds the actual settings as plain integers. Scripts therefore depend on the numbers given
 * in the field docs and on the counts published as static fields, so a changed enum has to be
 * followed in both.
 */
#include "render/quality/RenderLevelInfoObject.h"

#include <algorithm>

using namespace velto;

namespace {

using Info = RenderLevelInfoObject;

constexpr int kPlatformCount = 2;
constexpr int kEnvironmentCount = 2;
constexpr int kMsaaCount = 4;
constexpr int kAnisotropicCount = 3;
// Off is counted too: Off, Low, Med and High make four, yet the highest value is 2 because Off is
// -1.
constexpr int kParticleQualityCount = 4;
constexpr int kPostFxQualityCount = 3;
constexpr int kPostFxCount = 5;
constexpr int kReflectionQualityCount = 3;
// The values are 0, 1 and 4, so this count is no upper bound for them.
constexpr int kBlendWeightsCount = 3;
constexpr int kGlobalQualityCount = 3;
constexpr int kBestLod = 1300;

}  // namespace

void RenderLevelInfoEnvironment::Describe(Class<RenderLevelInfoEnvironment>& c) {
  using Self = RenderLevelInfoEnvironment;
  // SetPostFX and SetEnumPostFX are two script names for one method, so a change to it reaches the
  // callers of both.
  c.Name("RenderLevelInfoObject.EnvironmentInfo")
      .Doc("A quality profile. Its qualities are the integers that RenderLevelInfoObject lists.")
      .Constructor<>()
      .Field("msaa", &Self::msaa)
      .Doc("x1 1, x2 2, x4 4, x8 8; carried for the scripts.")
      .Field("lod", &Self::lod)
      .Doc("The global maximum shader LOD.")
      .Field("hiddenLayers", &Self::hiddenLayers)
      .Field("particleQuality", &Self::particleQuality)
      .Doc("Off -1, Low 0, Med 1, High 2.")
      .Field("reflectionQuality", &Self::reflectionQuality)
      .Doc("Off -1, Low 0, High 1.")
      .Field("reflectedIgnoreLayers", &Self::reflectedIgnoreLayers)
      .Field("postFXQuality", &Self::postFXQuality)
      .Doc("Off -1, Low 0, High 1.")
      .Field("postFX", &Self::postFX)
      .Doc("RadialBlur 1, Bloom 2, Warp 4, Depth 8, MotionBlur 16, in the order wanted.")
      .Field("blendWeights", &Self::blendWeights)
      .Doc("OneBone 0, TwoBones 1, FourBones 4; carried for the scripts.")
      .Field("globalQualityLevel", &Self::globalQualityLevel)
      .Doc("Low 0, Med 1, High 2; applied only by RenderLevelManager.DataLoaded.")
      .Method("SetDefaults", &Self::SetDefaults)
      .Method("SetPostFX(effects)", &Self::SetPostFX)
      .Method("SetEnumPostFX(effects)", &Self::SetPostFX);
}

// Sets the best level of each quality it touches. globalQualityLevel isn't among them and keeps
// the value it had.
void RenderLevelInfoEnvironment::SetDefaults() {
  msaa = Info::eMSAA::x4;
  lod = kBestLod;
  hiddenLayers = 0;
  particleQuality = Info::ePARTICLE_QUALITY::High;
  reflectionQuality = Info::eREFLECTION_QUALITY::High;
  reflectedIgnoreLayers = 0;
  postFXQuality = Info::ePOSTFX_QUALITY::High;
  // The list is ordered, with Bloom wanted first; Depth and MotionBlur are left out and must be
  // asked for.
  postFX = {Info::ePOSTFX::Bloom, Info::ePOSTFX::RadialBlur, Info::ePOSTFX::Warp};
  blendWeights = Info::eBLEND_WEIGHTS::FourBones;
}

// Copies field by field into a new object, so later edits to the copy's settings or its effect
// list don't reach this profile. A field added to the class has to be added here by hand.
Ref<RenderLevelInfoEnvironment> RenderLevelInfoEnvironment::Clone() const {
  Ref<RenderLevelInfoEnvironment> copy = Make<RenderLevelInfoEnvironment>();
  copy->msaa = msaa;
  copy->lod = lod;
  copy->hiddenLayers = hiddenLayers;
  copy->particleQuality = particleQuality;
  copy->reflectionQuality = reflectionQuality;
  copy->reflectedIgnoreLayers = reflectedIgnoreLayers;
  copy->postFXQuality = postFXQuality;
  copy->postFX = postFX;
  copy->blendWeights = blendWeights;
  return copy;
}

// Compares whole entries and not bits: a list of 1 and 2 has RadialBlur and Bloom, but asking for
// the combined value 3 gives false.
bool RenderLevelInfoEnvironment::HasPostFX(int effect) const {
  return std::ranges::find(postFX, effect) != postFX.end();
}

void RenderLevelInfoObject::Describe(Class<RenderLevelInfoObject>& c) {
  using Self = RenderLevelInfoObject;
  // The array is static because the class description is given pointers into it, which must
  // outlive this call. The indices below follow its order, so a count inserted in the middle
  // shifts every later name.
  static constexpr int counts[] = {kPlatformCount,     kEnvironmentCount,       kMsaaCount,
                                   kAnisotropicCount,  kParticleQualityCount,   kPostFxQualityCount,
                                   kPostFxCount,       kReflectionQualityCount, kBlendWeightsCount,
                                   kGlobalQualityCount};
  c.Base<DataAsset>()
      .Doc("A device's quality profile, or what one scene allows of it.")
      .Constructor<>()
      .Field("ProfileName", &Self::ProfileName)
      .Field("ProfileId", &Self::ProfileId)
      .Field("GlobalEnvirInfo", &Self::GlobalEnvirInfo)
      .Field("scenesToIndex", &Self::scenesToIndex, Script)
      .Method("EnvironmentForScene(scene)", &Self::EnvironmentForScene)
      .StaticField("ePLATFORM_COUNT", &counts[0])
      .StaticField("eENVIRONMENT_COUNT", &counts[1])
      .StaticField("eMSAA_COUNT", &counts[2])
      .StaticField("eANISOTROPIC_COUNT", &counts[3])
      .StaticField("ePARTICLE_QUALITY_COUNT", &counts[4])
      .StaticField("ePOSTFX_QUALITY_COUNT", &counts[5])
      .StaticField("ePOSTFX_COUNT", &counts[6])
      .StaticField("eREFLECTION_QUALITY_COUNT", &counts[7])
      .StaticField("eBLEND_WEIGHTS_COUNT", &counts[8])
      .StaticField("eGLOBAL_QUALITY_COUNT", &counts[9]);
}

// The settings exist from construction on, so a new profile can be filled in without making them
// first.
RenderLevelInfoObject::RenderLevelInfoObject() : GlobalEnvirInfo(Make<EnvironmentInfo>()) {}

// A scene that isn't listed gets 0, which a caller can't tell from a scene mapped to 0. The lookup
// uses find, so asking for an unknown scene adds no entry.
int RenderLevelInfoObject::EnvironmentForScene(const std::string& scene) const {
  const auto found = scenesToIndex.find(scene);
  return found == scenesToIndex.end() ? 0 : found->second;
}
