/*
 * Places shadow objects under a hero made from a template and checks their position, scale and
 * tint after the frames that update them.
 */
#include "support/LuaTest.h"

namespace {

using SolidShadowTest = LuaTest;

TEST_F(SolidShadowTest, LiesUnderTheBodyAndShrinksWithHeight) {
  AddResources(
      {{"blob.material", R"({"class": "Material", "shader": "shaders/Velto/Sprite"})"},
       {"stray.template", R"({"components": [{"class": "SolidShadow", "localPositionY": true}]})"},
       {"hero.template", R"({
    "components": [{"class": "HeroComponentBase",
                    "nogPoint": {"head": "./head", "leftFoot": "./left", "rightFoot": "./right"}}],
    "children": [
      {"name": "head", "position": [1, 2, 0]},
      {"name": "left", "position": [-1, 0, 2]},
      {"name": "right", "position": [0, 0, 0]},
      {"name": "shadow", "components": [{"class": "SolidShadow"}]},
      {"name": "pinned", "components": [{"class": "MeshRenderer", "sharedMaterials": ["blob"]},
                                        {"class": "SolidShadow", "localPositionY": true, "alpha": 0.25}]}]})"}});
  // The stray has no hero above it, so its scale stays 1.
  Run(R"(
    local function make(path) return Velto.Object.Instantiate(Velto.Resources.Load(path)).transform end
    hero, stray = make "hero", make "stray"
    shadow = hero:Find("shadow")
    hero.position = Vector3(4, 2.52, 0))");
  Frames(2);
  // In x and z the shadow lies halfway between the head and the middle of the feet: x is 4 + (1 -
  // 0.5) / 2 = 4.25. Its scale is 1 - (height - 0.02) / 5, so 2.52 gives 0.5.
  Run(R"(
    expectNear({shadow.position, shadow.localScale}, {Vector3(4.25, 0.02, 0.5), Vector3(0.5, 0.5, 0.5)})
    expectNear({hero:Find("pinned").localPosition.y, stray.localScale.x}, {0.02, 1})
    expectEqual(Velto.Resources.Load("blob"):GetColor("_TintColor"), Color(0.5, 0.5, 0.5, 0.25))
    hero.position = Vector3(4, 10.02, 0))");
  Frames();
  // The scale isn't held at zero: height 10.02 gives 1 - 2 = -1. With a foot gone the shadow stops
  // following, so it keeps -1 even at height 0.
  Run(R"(
    expectNear(shadow.localScale.x, -1)
    Velto.Object.DestroyImmediate(hero:Find("left").sceneObject)
    hero.position = Vector3.zero)");
  Frames();
  Run("expectNear(shadow.localScale.x, -1)");
}

}  // namespace
