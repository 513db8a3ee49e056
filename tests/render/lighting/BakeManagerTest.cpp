/*
 * Builds a level from JSON resources whose BakeManager assigns lightmaps, then checks the
 * materials and meshes its renderers end up with. Each filter names a renderer, a lightmap and a
 * material. Valid ones get a lightmapped material shared through a combined key, while the others
 * must leave their renderer as it was.
 */
#include "render/lighting/BakeManager.h"
#include "support/LuaTest.h"
#include "velto/graphics/Texture2D.h"
#include "velto/scene/Scene.h"

namespace {

using namespace velto;

using BakeManagerTest = LuaTest;

std::string Picture() {
  // The string is built from the byte range, so its length survives the zero bytes that a PNG
  // contains.
  const Bytes png = Texture2D(1, 1).EncodeToPng();
  return {png.begin(), png.end()};
}

// P and Q share the third lightmap and the second material, R has none and S names a lightmap
// that the level lacks; T names one past 16 bits, whose key is P's. Their triangle has no second
// set of coordinates.
TEST_F(BakeManagerTest, MeshesOfOneLightmapAndMaterialShareACopyAndGetTheirRegion) {
  // Format turns doubled braces into single ones, and only {0} is replaced. Each renderer starts
  // out with m/x, so one that was left alone can be told by its material.
  const auto renderer = [](const char* name) {
    return Format(R"({{"name": "{0}", "components": [{{"class": "MeshRenderer",
        "sharedMesh": "tri", "sharedMaterials": ["m/x"]}}]}})",
                  name);
  };
  AddResources({{"lm/a.png", Picture()},
                {"lm/b.png", Picture()},
                {"lm/c.png", Picture()},
                {"m/x.material", R"({"class": "Material", "shader": "shaders/Velto/Unlit"})"},
                {"m/y.material", R"({"class": "Material", "shader": "shaders/Velto/Lit"})"},
                {"tri.asset", R"({"class": "Mesh", "vertices": [[0,0,0],[1,0,0],[0,1,0]],
          "uv": [[0,0],[1,0],[0,1]], "triangles": [0, 1, 2]})"},
                {"level.template", R"({"components": [{"class": "BakeManager", "isEnable": true,
          "lightMaps": ["lm/a", "lm/b", "lm/c"], "materials": ["m/x", "m/y"], "allFilters": [
            {"mr": "./P", "so": [2, 2, 0.5, 0.25], "lmIndex": 2, "matIndex": 1},
            {"mf": "./Q", "lmIndex": 2, "matIndex": 1},
            {"mr": "./R", "lmIndex": -1, "matIndex": 0},
            {"mr": "./S", "lmIndex": 5, "matIndex": 0},
            {"mr": "./T", "lmIndex": 65538, "matIndex": 0}]}],
          "children": [)" + renderer("P") +
                                       "," + renderer("Q") + "," + renderer("R") + "," +
                                       renderer("S") + "," + renderer("T") + "]}"}});
  // P's region scales by 2 and shifts by (0.5, 0.25). Without a second set the first is used: (1,
  // 0) becomes (2.5, 0.25) and (0, 1) becomes (0.5, 2.25). The result goes into a copy of the
  // mesh, as tri is shared with R, S and T and must keep its empty uv2.
  Run(R"(
    level = Velto.Object.Instantiate(Velto.Resources.Load("level"))
    local function of(name) return level.transform:Find(name):GetComponent(Velto.MeshRenderer) end
    local p, q, r, s, t = of "P", of "Q", of "R", of "S", of "T"
    local copy, x, tri = p.sharedMaterial, Velto.Resources.Load("m/x"), Velto.Resources.Load("tri")
    expectEqual({copy.shader.name, copy:GetTexture("_LightMap").name, q.sharedMaterial == copy},
                {"QV/Scene/LightMapDiffuse", "c", true})
    expectNear(copy:GetColor("_LightMapColor"), Color(0.5, 0.5, 0.5, 1))
    expectNear(p.sharedMesh.uv2, {Vector2(0.5, 0.25), Vector2(2.5, 0.25), Vector2(0.5, 2.25)})
    expectEqual({#tri.uv2, p.sharedMesh ~= tri, r.sharedMaterial == x, r.sharedMesh == tri},
                {0, true, true, true})
    expectEqual({s.sharedMaterial == x, s.sharedMesh == tri, t.sharedMaterial == x,
                 t.sharedMesh == tri}, {true, true, true, true}))");
  // R is missing here because an index of -1 means no lightmap and is no error. S fails since 5 is
  // past the last of three lightmaps, index 2.
  EXPECT_THAT(
      TakeErrors(),
      testing::ElementsAre(
          testing::HasSubstr("allFilters[3] names lightmap 5 and material 0, which it lacks"),
          testing::HasSubstr("allFilters[4] names lightmap 65538 and material 0")));
  const auto& filters = Scene::FindAll<BakeManager>().at(0)->allFilters;
  // The key is the material index times 65536 plus the lightmap index, here 65538. T's 0 * 65536 +
  // 65538 is the same number, so its index has to be checked before the key is used, or T would
  // get P's material.
  EXPECT_EQ(filters[0].ID, 1 * 65536 + 2);
  EXPECT_EQ(filters[2].ID, -1);
}

}  // namespace
