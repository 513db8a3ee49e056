#pragma once

#include <gmock/gmock.h>

#include <functional>
#include <memory>

#include "support/LogCapture.h"
#include "support/TestFiles.h"
#include "velto/Engine.h"
#include "velto/core/ClassList.h"
#include "velto/graphics/Camera.h"
#include "velto/graphics/Graphics.h"
#include "velto/graphics/GraphicsClasses.h"
#include "velto/graphics/MeshRenderer.h"
#include "velto/graphics/Primitives.h"
#include "velto/scene/SceneObject.h"

namespace velto {

inline void PrintTo(const Color& color, std::ostream* out) { *out << color.ToHtml(); }

MATCHER_P(Looks, wanted, "looks " + Color(wanted).ToHtml()) {
  const Color off = arg - wanted;
  return std::abs(off.r) + std::abs(off.g) + std::abs(off.b) < 0.04f;
}

MATCHER_P(IsAt, wanted, "") {
  *result_listener << Format("{0}, not {1}", arg, wanted);
  return Distance(arg, wanted) < 1e-3f;
}

// Lets a test put lambdas into a component's drawing hooks.
struct Hooks final : ScriptBehaviour {
  void OnShown() override { on("shown"); }
  void OnHidden() override { on("hidden"); }
  void OnWillDraw() override { on("will draw"); }
  void OnBeforeCulling() override { on("before culling"); }
  void OnAfterDrawing() override { on("after drawing"); }

  std::function<void(const std::string&)> on;
};

// An engine with a 64 x 64 screen, and a camera that sees from -4 to 4 on both axes against black.
// An error in the log that the test does not take fails it.
class Stage : public testing::Test {
 protected:
  static constexpr int kSize = 64;

  Stage() {
    ClassList classes;
    AddGraphicsClasses(classes);
    classes.Register();
    Restart();
  }
  ~Stage() override { EXPECT_THAT(log_.TakeErrors(), testing::IsEmpty()); }

  void Restart(std::string screenshotFile = "") {
    EngineOptions options = MakeTestOptions();
    options.screenshotFile = std::move(screenshotFile);
    Restart(std::move(options));
  }
  // Whatever the options say, the screen is kSize square.
  void Restart(EngineOptions options) {
    engine_.reset();
    options.width = options.height = kSize;
    engine_ = std::make_unique<Engine>(std::move(options));
    camera_ = &AddCamera();
  }

  static Camera& AddCamera() {
    auto& camera = SceneObject::Create("Camera").AddComponent<Camera>();
    camera.GetTransform().SetPosition({0, 0, -10});
    camera.SetOrthographic(true);
    camera.SetOrthographicSize(4);
    camera.SetBackgroundColor(Color::Black());
    return camera;
  }

  static Ref<Material> Flat(Color color, std::string_view shader = kUnlitShader) {
    const Ref<Material> material = Material::Create(shader);
    material->SetColor(color);
    return material;
  }

  static Ref<Material> FromCode(std::string_view shader) {
    return Make<Material>(Shader::Parse(shader, "test.shader"));
  }

  // Two units wide.
  static MeshRenderer& AddQuad(Vector3 position, const Ref<Material>& material) {
    auto& renderer = *CreatePrimitive(PrimitiveType::Quad).GetComponent<MeshRenderer>();
    renderer.GetTransform().SetPosition(position);
    renderer.GetTransform().SetLocalScale(Vector3(2));
    renderer.SetSharedMaterial(material.Get());
    return renderer;
  }

  // Runs a frame, and gives the screen's colour over a point of the world.
  Color Shoot(float x = 0, float y = 0) {
    engine_->Step();
    return At(x, y);
  }

  static Color At(float x, float y) {
    return Graphics::CaptureScreen()->GetPixel(static_cast<int>((x + 4) * kSize / 8),
                                               static_cast<int>((y + 4) * kSize / 8));
  }

  static Color CenterOf(RenderTexture& texture) {
    const Ref<Texture2D> pixel = Make<Texture2D>();
    RenderTexture::SetActive(&texture);
    pixel->ReadPixels({texture.GetWidth() / 2.0f, texture.GetHeight() / 2.0f, 1, 1}, 0, 0);
    RenderTexture::SetActive(nullptr);
    return pixel->GetPixel(0, 0);
  }

  LogCapture log_;
  std::unique_ptr<Engine> engine_;
  Handle<Camera> camera_;
};

}  // namespace velto
