/*
 * Small helpers for drawing image effects: they find shaders and wrap them in materials, blit with
 * or without a material, and set up cameras that follow another one. A missing shader travels
 * through them as null: FindShader logs it, MakeMaterial passes it on, and Draw turns it into a
 * plain copy.
 */
#include "render/post/ImageEffectSupport.h"

#include <set>
#include <string>

#include "velto/core/Log.h"
#include "velto/device/SystemInfo.h"
#include "velto/graphics/Graphics.h"
#include "velto/scene/LayerMask.h"
#include "velto/scene/SceneObject.h"
#include "velto/scene/Transform.h"

using namespace velto;

namespace image_effects {

bool IsSupported() {
  return SystemInfo::SupportsImageEffects() && SystemInfo::SupportsRenderTextures();
}

Ref<Shader> FindShader(std::string_view name) {
  static std::set<std::string, std::less<>> reported;
  Ref<Shader> shader = Shader::Find(name);
  // A failed name enters the set once, so a shader sought every frame logs a single line, though
  // the search itself runs again.
  if (!shader && reported.emplace(name).second) Log::Error("{0}", name);
  return shader;
}

Ref<Material> MakeMaterial(std::string_view shaderName) {
  const Ref<Shader> shader = FindShader(shaderName);
  return shader ? Make<Material>(shader) : nullptr;
}

void Draw(Texture* source, RenderTexture* destination, Material* material, int pass) {
  if (material) {
    Graphics::Blit(source, destination, material, pass);
  } else {
    Graphics::Blit(source, destination);
  }
}

void BlurBothWays(Material& blur, int pass, Texture& source, RenderTexture& via,
                  RenderTexture& target) {
  static const PropertyId step("_ScreenStep");
  // Both blits use the same pass, so the step must be set before each; `via` has to be a different
  // texture from the target, which is drawn from it.
  blur.SetVector(step, {0, 1, 0, 0});
  Graphics::Blit(&source, &via, &blur, pass);
  blur.SetVector(step, {1, 0, 0, 0});
  Graphics::Blit(&via, &target, &blur, pass);
}

void CopyLens(Camera& to, const Camera& from) {
  to.SetFieldOfView(from.GetFieldOfView());
  to.SetAspect(from.GetAspect());
  to.SetNearClipPlane(from.GetNearClipPlane());
  to.SetFarClipPlane(from.GetFarClipPlane());
  to.SetOrthographic(from.IsOrthographic());
  to.SetOrthographicSize(from.GetOrthographicSize());
}

void CopyPlacement(Camera& to, const Camera& from) {
  to.GetTransform().SetPosition(from.GetTransform().GetPosition());
  to.GetTransform().SetRotation(from.GetTransform().GetRotation());
}

Camera& MakeCamera(std::string name, Transform* parent) {
  SceneObject& holder = SceneObject::Create(std::move(name), parent);
  return holder.AddComponent<Camera>();
}

int AllLayersBut(std::initializer_list<std::string_view> names) {
  int mask = LayerMask::kEverything;
  for (const std::string_view name : names) {
    const int layer = LayerMask::NameToLayer(name);
    // An unknown name gives a negative layer, which cannot be shifted by. Layer 8, for example,
    // clears bit 8.
    if (layer >= 0) mask &= ~(1 << layer);
  }
  return mask;
}

}  // namespace image_effects
