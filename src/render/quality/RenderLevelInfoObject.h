#pragma once

#include <map>
#include <string>
#include <vector>

#include "velto/assets/Asset.h"

// A quality profile: how expensive the rendering may be on a device. Scripts and assets share one
// record; its qualities are plain integers, which scripts may write out of range.
class RenderLevelInfoEnvironment : public velto::Shared {
 public:
  static void Describe(velto::Class<RenderLevelInfoEnvironment>& c);

  // Fills it as a fresh device profile: everything at its best.
  void SetDefaults();
  void SetPostFX(const std::vector<int>& effects) { postFX = effects; }
  // An independent copy; the engine quality level is not carried over.
  velto::Ref<RenderLevelInfoEnvironment> Clone() const;
  bool HasPostFX(int effect) const;

  int msaa = 0;
  int lod = 0;
  int hiddenLayers = 0;
  int particleQuality = 0;
  int reflectionQuality = 0;
  int reflectedIgnoreLayers = 0;
  int postFXQuality = 0;
  std::vector<int> postFX;
  int blendWeights = 0;
  int globalQualityLevel = 0;
};

// The profile of a device, or the limits of one scene ("data/LevelInfosData/RenderLevelInfo_" and
// the scene's name in lower case).
class RenderLevelInfoObject : public velto::DataAsset {
 public:
  static void Describe(velto::Class<RenderLevelInfoObject>& c);

  using EnvironmentInfo = RenderLevelInfoEnvironment;

  // The values of the integer fields; "lower" is always the smaller number.
  struct ePLATFORM {
    static constexpr int iOS = 0, Android = 1;
  };
  struct eMSAA {
    static constexpr int x1 = 1, x2 = 2, x4 = 4, x8 = 8;
  };
  struct eANISOTROPIC {
    static constexpr int Disable = 0, Enable = 1, ForceEnable = 2;
  };
  struct ePARTICLE_QUALITY {
    static constexpr int Off = -1, Low = 0, Med = 1, High = 2;
  };
  struct ePOSTFX_QUALITY {
    static constexpr int Off = -1, Low = 0, High = 1;
  };
  struct ePOSTFX {
    static constexpr int RadialBlur = 1, Bloom = 2, Warp = 4, Depth = 8, MotionBlur = 16;
  };
  struct eREFLECTION_QUALITY {
    static constexpr int Off = -1, Low = 0, High = 1;
  };
  struct eBLEND_WEIGHTS {
    static constexpr int OneBone = 0, TwoBones = 1, FourBones = 4;
  };
  struct eGLOBAL_QUALITY {
    static constexpr int Low = 0, Med = 1, High = 2;
  };

  RenderLevelInfoObject();

  // 0 for a scene that it does not list.
  int EnvironmentForScene(const std::string& scene) const;

  std::string ProfileName = "unloaded";
  std::string ProfileId = "unloaded";
  velto::Ref<EnvironmentInfo> GlobalEnvirInfo;
  std::map<std::string, int> scenesToIndex;
};

class RenderLevelInfo final : public RenderLevelInfoObject {};
