// The example duel with post-processing, played by the real player at 1280 x 720.
#include <gmock/gmock.h>

#include <algorithm>

#include "support/PlayerRun.h"
#include "velto/core/Files.h"

namespace {

using namespace velto;

// Runs after the duel's own main. With PROFILE set, the device profile is at its best but for the
// reflection, and the stage's own asset limits it. A heat-distortion sheet rides in front of the
// camera. The run ends two frames after the first punch lands, or with CALM before any blow.
constexpr const char* kShow = R"(
local DuelMain = main
function main()
  DuelMain()
  Velto.StartTask(function()
    local duel = require "duel"
    while not (duel.fighters and duel.IsUnderWay()) do coroutine.yield() end
    if PROFILE then
      local profile = RenderLevelInfoObject.EnvironmentInfo()
      profile:SetDefaults()
      profile.reflectionQuality = -1
      RenderLevelManager.Instance:DataLoaded(profile)
      RenderLevelManager.Instance:SceneLoaded("Terrace")
    end
    local heat = Velto.Object.Instantiate(Velto.Resources.Load("show/heat"))
    heat.transform:SetParent(Velto.Camera.main.transform, false)
    local function Health() return duel.fighters[1].health + duel.fighters[2].health end
    local function Punching() return duel.fighters[1].move == "Punch" or duel.fighters[2].move == "Punch" end
    if CALM then
      for _ = 1, 30 do coroutine.yield() end
    else
      repeat
        local before = Health()
        coroutine.yield()
      until Health() < before and Punching()
      for _ = 1, 2 do coroutine.yield() end
    end
    Velto.Application.Quit()
  end)
  return true
end)";

// Normals that all point up, on a sheet in front of the camera, over the upper middle of the
// screen.
constexpr const char* kHeat = R"({"position": [0, 0.6, 3], "scale": [1.2, 0.5, 1], "components": [
  {"class": "MeshRenderer", "sharedMesh": "show/quad", "sharedMaterials": ["show/normals"]},
  {"class": "HeatDistort"}]})";
constexpr const char* kQuad = R"({"class": "Mesh", "vertices": [[-0.5,-0.5,0],[-0.5,0.5,0],
  [0.5,0.5,0],[0.5,-0.5,0]], "triangles": [0,1,2, 0,2,3]})";
constexpr const char* kNormals =
    R"({"class": "Material", "shader": "shaders/Velto/Unlit", "colors": {"_Color": [0.5, 1, 0, 1]}})";

struct Run {
  bool profile = false;
  int scenePost = 1;  // what the stage's asset allows
  bool calm = false;
};

Screenshot Play(Run run) {
  PlayerRun game;
  game.CopyFolder(RepositoryPath("examples/duel"));
  const std::string main = ReadTextFile(RepositoryPath("examples/duel/scripts/main.lua")).value();
  std::string punch =
      ReadTextFile(RepositoryPath("examples/duel/assets/fighters/moves/punch.asset")).value();
  const std::string attack = R"("class": "HeroAttackCheckPoint",)";
  punch.replace(punch.find(attack), attack.size(),
                attack + R"( "blur": true, "blurDist": 0.3, "blurStrength": 3.5, "blurFrame": 3,)");
  // The stage's lighting, by day and by a cast's moonlight, asks for bloom and distortion too.
  const auto withPost = [](const std::string& name) {
    std::string lighting = ReadTextFile(RepositoryPath("examples/duel/assets/" + name)).value();
    lighting.insert(lighting.rfind('}'),
                    R"(, "PostFXBloomThreshold": 0.6, "PostFXBloomIntensity": 1,
      "PostFXDistortIntensity": [1, 1])");
    return FileSet::value_type("assets/" + name, lighting);
  };
  const auto lua = [](bool flag) { return flag ? "true" : "false"; };
  const std::string flags = Format("PROFILE, CALM = {0}, {1}\n", lua(run.profile), lua(run.calm));
  game.Write({{"scripts/main.lua", flags + main + kShow},
              withPost("stage/day.asset"),
              withPost("stage/night.asset"),
              {"assets/fighters/moves/punch.asset", punch},
              {"assets/show/heat.template", kHeat},
              {"assets/show/quad.asset", kQuad},
              {"assets/show/normals.material", kNormals},
              {"assets/data/LevelInfosData/RenderLevelInfo_terrace.asset",
               Format(R"({{"class": "RenderLevelInfo", "GlobalEnvirInfo": {{"reflectionQuality": -1,
                          "postFXQuality": {0}, "postFX": [1, 2, 4]}}}})",
                      run.scenePost)}});
  const ProcessResult result = game.Play({"--frames=3000", "--size=1280x720"});
  EXPECT_EQ(result.status, 0) << result.log;
  return game.GetScreenshot();
}

float Brightness(Color32 c) { return static_cast<float>(c.r + c.g + c.b) / (3 * 255.0f); }

float MeanBrightness(const Screenshot& picture) {
  float sum = 0;
  for (const Color32 c : picture.pixels) sum += Brightness(c);
  return sum / static_cast<float>(picture.pixels.size());
}

// How many pixels of a rectangle, given from the bottom left, differ clearly between two pictures:
// a shift or a smear moves edges, where a glow only lightens.
int Moved(const Screenshot& a, const Screenshot& b, int left, int bottom, int right, int top) {
  constexpr float kClearly = 0.12f;
  int moved = 0;
  for (int y = bottom; y < top; ++y) {
    for (int x = left; x < right; ++x) {
      moved += std::abs(Brightness(a.At(x, y)) - Brightness(b.At(x, y))) > kClearly;
    }
  }
  return moved;
}

TEST(DuelPostTest, AtHighTheStageGlowsRipplesAndBurstsAndAnAssetThatSaysOffGivesThePlainPicture) {
  // Time runs from the start, and a loaded machine may load the fight a few frames later: the
  // lanterns may flicker differently, but nothing else differs.
  const Screenshot plain = Play({});
  EXPECT_LT(Moved(Play({.profile = true, .scenePost = -1}), plain, 0, 0, 1280, 720),
            1280 * 720 / 100);

  // Before any blow: a halo lightens the picture, and the stage behind the sheet is shifted.
  const Screenshot calmPlain = Play({.calm = true});
  const Screenshot calm = Play({.profile = true, .calm = true});
  EXPECT_GT(MeanBrightness(calm), MeanBrightness(calmPlain) + 0.005f);
  const int behindTheSheet = Moved(calm, calmPlain, 440, 520, 840, 620);
  const int belowIt = Moved(calm, calmPlain, 440, 150, 840, 250);
  EXPECT_GT(behindTheSheet, 2000);
  EXPECT_GT(behindTheSheet, 10 * belowIt);

  // On the first punch that lands, a radial burst smears the stage far from the sheet too.
  EXPECT_GT(Moved(Play({.profile = true}), plain, 440, 150, 840, 250), 10 * belowIt + 1000);
}

}  // namespace
