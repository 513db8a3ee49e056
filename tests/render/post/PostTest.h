#pragma once

#include "render/quality/RenderLevelManager.h"
#include "support/LuaTest.h"
#include "velto/core/Text.h"
#include "velto/device/SystemInfo.h"
#include "velto/graphics/Camera.h"
#include "velto/graphics/Graphics.h"
#include "velto/graphics/Texture2D.h"
#include "velto/scene/LayerMask.h"

// A small screen with a main camera looking at a white square on dark grey, and `apply(post,
// effects, reflection, lod)` in Lua, which forces a profile on the scene.
class PostTest : public LuaTest {
 protected:
  static constexpr int kWidth = 320;
  static constexpr int kHeight = 180;

  void Configure(velto::EngineOptions& options) override {
    options.width = kWidth;
    options.height = kHeight;
  }

  void SetUp() override {
    LuaTest::SetUp();
    RenderLevelManager::ResetForTests();
    Run(R"(camera = Velto.SceneObject('Main'):AddComponent(Velto.Camera)
           camera.sceneObject.tag = 'MainCamera'
           camera.transform.position = Vector3(0, 0, -10)
           camera.orthographic, camera.orthographicSize = true, 4
           camera.backgroundColor = Color(0.2, 0.2, 0.2, 1)
           square = Velto.Primitives.Create(Velto.PrimitiveType.Quad)
           square:GetComponent(Velto.MeshRenderer).material = Velto.Material(Velto.Shader.Find('Velto/Unlit'))
           manager = RenderLevelManager.Instance
           function apply(post, effects, reflection, lod)
             local p = RenderLevelInfoObject.EnvironmentInfo()
             p:SetDefaults()
             p.postFXQuality, p.reflectionQuality, p.lod = post, reflection or -1, lod or 1300
             p:SetPostFX(effects or {2, 1, 4})
             manager:ForceApplyEnviromentSettings(p)
           end)");
  }

  void TearDown() override {
    velto::SystemInfo::SetOverrides({});
    LuaTest::TearDown();
  }

  // The screen's colour at a pixel of the last frame.
  static velto::Color Pixel(int x, int y) {
    return velto::Graphics::CaptureScreen()->GetPixel(x, y);
  }
  static velto::Color Center() { return Pixel(kWidth / 2, kHeight / 2); }
  static float Brightness(velto::Color c) { return c.r + c.g + c.b; }
};
