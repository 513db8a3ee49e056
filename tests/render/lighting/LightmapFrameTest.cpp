/*
 * Plays a small baked level in the real player and checks its screenshot and what its script
 * prints. MakeLevel writes the scene, pictures, materials and script as files, with the batching
 * flag and the shader level of detail filled in, and Play runs them for a number of frames. The
 * script waits a few frames after loading before it counts draws, so a run has to last long enough
 * for that line to be printed.
 */
#include <gmock/gmock.h>

#include "support/PlayerRun.h"
#include "velto/core/Format.h"
#include "velto/graphics/Texture2D.h"

namespace {

using velto::Color32;

// A PNG of one row, whose pixels are these colours from left to right.
std::string RowPicture(const std::vector<Color32>& colors) {
  // The width is the number of colours, so two colours split the texture into a left and a right
  // half. The encoded bytes go back as a string because the player's files are given as strings.
  velto::Texture2D picture(static_cast<int>(colors.size()), 1);
  picture.SetPixels(colors);
  const velto::Bytes png = picture.EncodeToPng();
  return {png.begin(), png.end()};
}

// One unit wide and centred on its origin, with u running from 0 at the left to 1 at the right.
// The middle of a quad therefore has u = 0.5, which "so" turns into 0.25 for A and 0.75 for B,
// well inside the red and the blue half.
constexpr const char* kQuad = R"({"class": "Mesh", "vertices": [[-0.5,-0.5,0],[-0.5,0.5,0],
    [0.5,0.5,0],[0.5,-0.5,0]], "uv": [[0,0],[0,1],[1,1],[1,0]], "triangles": [0,1,2, 0,2,3]})";

// Three white quads, A, B and C from left to right, baked with two lightmaps: A and B share the
// first, red on its left half and blue on its right, and C has the second, green. "Lamp", above
// them, is named by the custom lightmap's configuration.
constexpr const char* kLevel = R"({
  "lightmaps": [{"lightmapColor": "lm/halves"}],
  "objects": [
    {"name": "Camera", "tag": "MainCamera", "position": [0, 0, -4],
     "components": [{"class": "Camera", "clearFlags": "SolidColor", "backgroundColor": "black"}]},
    {"name": "Level", "components": [{"class": "BakeManager", "isEnable": true,
       "isStaticBatching": {BATCHING}, "lightMaps": ["lm/halves", "lm/green"],
       "materials": ["mats/white"], "allFilters": [
         {"mr": "./A", "so": [0.5, 1, 0, 0], "lmIndex": 0, "matIndex": 0},
         {"mr": "./B", "so": [0.5, 1, 0.5, 0], "lmIndex": 0, "matIndex": 0},
         {"mr": "./C", "lmIndex": 1, "matIndex": 0}]}],
     "children": [
       {"name": "A", "position": [-1.5, 0, 0], "components": [{"class": "MeshRenderer",
         "sharedMesh": "shapes/quad", "sharedMaterials": ["mats/white"]}]},
       {"name": "B", "position": [0, 0, 0], "components": [{"class": "MeshRenderer",
         "sharedMesh": "shapes/quad", "sharedMaterials": ["mats/white"]}]},
       {"name": "C", "position": [1.5, 0, 0], "components": [{"class": "MeshRenderer",
         "sharedMesh": "shapes/quad", "sharedMaterials": ["mats/white"]}]}]},
    {"name": "Lamps", "position": [0, 5, 0],
     "components": [{"class": "LightMapManager", "LightMapConfig": "lm/config"}],
     "children": [{"name": "Lamp", "components": [{"class": "MeshRenderer",
       "sharedMesh": "shapes/quad", "sharedMaterials": ["mats/white"]}]}]}
  ]})";

// Prints the lightmaps before the level, which has one; then the draws of one frame once the level
// stands, what the lamp was given and the level's lightmap.
constexpr const char* kMain = R"(
  function main()
    local boot = Velto.SceneObject.Find("BootScreen")
    if boot then boot:SetActive(false) end
    Velto.Shader.globalMaximumLOD = tonumber(LOD)
    print(#Velto.LightmapSettings.lightmaps)
    Velto.SceneManager.LoadScene("level")
    Velto.StartTask(function()
      for _ = 1, 3 do coroutine.yield() end
      local before = Velto.Graphics.drawCallCount
      coroutine.yield()
      local lamp = Velto.SceneObject.Find("Lamp"):GetComponent(Velto.MeshRenderer).sharedMaterial
      local custom = lamp:GetTexture("_LightMapCustom")
      print(Velto.Graphics.drawCallCount - before, custom and custom.name or "none",
            tostring(lamp:GetTextureOffset("_LightMapCustom")),
            Velto.LightmapSettings.lightmaps[1].lightmapColor.name)
    end)
    return true
  end)";

struct Level {
  bool batching = false;
  // Above the 400 at which the custom lightmap starts to be bound.
  int lod = 600;
};

PlayerRun MakeLevel(Level level) {
  std::string scene = kLevel;
  // The 10 is the length of "{BATCHING}" with its braces and must change with it.
  scene.replace(scene.find("{BATCHING}"), 10, level.batching ? "true" : "false");
  // The script is prefixed with a line that sets the global LOD, which main reads. The last two
  // numbers of lightMapUVOffSet, 0.125 and 0.75, are the texture offset that the script prints for
  // the lamp. Point filtering keeps the red and blue texels from blending.
  return PlayerRun({
      {"scripts/main.lua", "LOD = " + std::to_string(level.lod) + kMain},
      {"assets/level.scene", scene},
      {"assets/shapes/quad.asset", kQuad},
      {"assets/mats/white.material", R"({"class": "Material", "shader": "shaders/Velto/Unlit"})"},
      {"assets/lm/halves.png", RowPicture({{255, 0, 0, 255}, {0, 0, 255, 255}})},
      {"assets/lm/halves.png.settings", R"({"filterMode": "Point"})"},
      {"assets/lm/green.png", RowPicture({{0, 255, 0, 255}})},
      {"assets/lm/config.asset", R"({"class": "LightMapConfig", "lightMapValue": [
         {"instanceID": "Lamp", "lightMapUVOffSet": [0.25, 0.5, 0.125, 0.75]}]})"},
  });
}

// The colour at the middle of a quad: A, B or C.
Color32 QuadColor(const Screenshot& screen, int quad) {
  // Seen from 4 units away, 1.5 units are close to 3/16 of the width. On a screen 320 wide this
  // gives 100, 160 and 220 for A, B and C. The division comes last, so the integer arithmetic
  // loses no more than a fraction of a pixel.
  const int across = screen.width / 2 + (quad - 1) * screen.width * 3 / 16;
  return screen.At(across, screen.height / 2);
}

TEST(LightmapFrameTest, BakedMeshesShowTheirLightmapsAndBatchingSavesDraws) {
  PlayerRun plain = MakeLevel({});
  // The script yields four times before it prints its second line, so six frames leave room for
  // it.
  const ProcessResult unbatched = plain.Play({"--frames", "6"});
  ASSERT_EQ(unbatched.status, 0) << unbatched.log;
  const Screenshot screen = plain.GetScreenshot();
  EXPECT_EQ(QuadColor(screen, 0), Color32(255, 0, 0, 255)) << "A lies in the red half";
  EXPECT_EQ(QuadColor(screen, 1), Color32(0, 0, 255, 255)) << "B in the blue half";
  EXPECT_EQ(QuadColor(screen, 2), Color32(0, 255, 0, 255)) << "C has the second lightmap";
  // No lightmaps before the level, then three draws, one for each quad in view. The lamp adds
  // none: it hangs at height 5, while the view reaches about 2.3 units up at that distance.
  EXPECT_THAT(unbatched.output, testing::StartsWith("0\n3\thalves\t(0.125, 0.75)\thalves\n"));

  PlayerRun batched = MakeLevel({.batching = true});
  const ProcessResult joined = batched.Play({"--frames", "6"});
  ASSERT_EQ(joined.status, 0) << joined.log;
  // A and B become one draw and C, with the other lightmap, stays another.
  EXPECT_THAT(joined.output, testing::StartsWith("0\n2\t"))
      << "A and B share a material, so a draw";
  // Batching must not change the picture, so each quad is compared with the unbatched run.
  for (int quad = 0; quad < 3; ++quad) {
    EXPECT_EQ(QuadColor(batched.GetScreenshot(), quad), QuadColor(screen, quad)) << quad;
  }
}

TEST(LightmapFrameTest, BelowLevelOfDetail400TheCustomLightmapIsNotBound) {
  // The two values on either side of the limit. Each needs a level of its own, since the number is
  // written into the script.
  for (const int lod : {399, 400}) {
    PlayerRun game = MakeLevel({.lod = lod});
    const ProcessResult result = game.Play({"--frames", "6"});
    ASSERT_EQ(result.status, 0) << result.log;
    // The tab after the name matters: the level's own lightmap, also "halves", is printed last and
    // ends in a newline, so it can't satisfy the match for the custom one.
    EXPECT_THAT(result.output, testing::HasSubstr(lod < 400 ? "\tnone\t" : "\thalves\t")) << lod;
  }
}

}  // namespace
