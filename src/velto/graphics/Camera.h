#pragma once

#include <optional>
#include <string>
#include <vector>

#include "velto/core/Matrix4x4.h"
#include "velto/core/Ray.h"
#include "velto/core/Rect.h"
#include "velto/graphics/RenderTexture.h"
#include "velto/graphics/Shader.h"
#include "velto/scene/Component.h"

namespace velto {

// There is no sky: Skybox clears to the background colour too.
enum class CameraClearFlags { Skybox = 1, SolidColor, Depth, Nothing };
VELTO_ENUM(CameraClearFlags, Skybox, SolidColor, Depth, Nothing);

// Draws the scene, looking along its +z, to the screen or a texture. Enabled cameras draw every
// frame, the lowest depth first. The scale of its transform does not count.
class Camera final : public Behaviour {
 public:
  static void Describe(Class<Camera>& c);

  // The oldest enabled camera whose scene object is tagged "MainCamera".
  static Camera* GetMain();
  // The one that is drawing now.
  static Camera* GetCurrent();
  // The enabled ones, oldest first.
  static const std::vector<Camera*>& GetAll();

  float GetDepth() const { return settings_.depth; }
  void SetDepth(float depth) { settings_.depth = depth; }
  CameraClearFlags GetClearFlags() const { return settings_.clearFlags; }
  void SetClearFlags(CameraClearFlags flags) { settings_.clearFlags = flags; }
  Color GetBackgroundColor() const { return settings_.background; }
  void SetBackgroundColor(Color color) { settings_.background = color; }
  int GetCullingMask() const { return settings_.cullingMask; }
  void SetCullingMask(int mask) { settings_.cullingMask = mask; }

  // Vertical, in degrees.
  float GetFieldOfView() const { return settings_.fieldOfView; }
  void SetFieldOfView(float degrees);
  bool IsOrthographic() const { return settings_.orthographic; }
  void SetOrthographic(bool orthographic) { settings_.orthographic = orthographic; }
  // Half the height that it sees.
  float GetOrthographicSize() const { return settings_.orthographicSize; }
  void SetOrthographicSize(float size) { settings_.orthographicSize = size; }
  float GetNearClipPlane() const { return settings_.nearPlane; }
  void SetNearClipPlane(float distance) { settings_.nearPlane = distance; }
  float GetFarClipPlane() const { return settings_.farPlane; }
  void SetFarClipPlane(float distance) { settings_.farPlane = distance; }
  // That of its pixels, unless set.
  float GetAspect() const;
  void SetAspect(float aspect);
  void ResetAspect() { settings_.aspect.reset(); }

  // The part of its target that it draws to, from 0 to 1, and the same in whole pixels.
  Rect GetRect() const { return settings_.rect; }
  void SetRect(Rect rect) { settings_.rect = rect; }
  Rect GetPixelRect() const;
  void SetPixelRect(Rect pixels);
  int GetPixelWidth() const { return static_cast<int>(GetPixelRect().width); }
  int GetPixelHeight() const { return static_cast<int>(GetPixelRect().height); }

  // Null is the screen.
  RenderTexture* GetTargetTexture() const { return settings_.target.Get(); }
  void SetTargetTexture(RenderTexture* texture) { SetTargetBuffers(texture, nullptr); }
  // The colours of one texture with the depth buffer of another, which has the same size.
  void SetTargetBuffers(RenderTexture* color, RenderTexture* depth);

  // Once set, each stays until it is reset. View space looks along +z too.
  Matrix4x4 GetWorldToCameraMatrix() const;
  void SetWorldToCameraMatrix(const Matrix4x4& matrix) { settings_.view = matrix; }
  void ResetWorldToCameraMatrix() { settings_.view.reset(); }
  Matrix4x4 GetProjectionMatrix() const;
  void SetProjectionMatrix(const Matrix4x4& matrix) { settings_.projection = matrix; }
  void ResetProjectionMatrix() { settings_.projection.reset(); }
  Matrix4x4 GetCameraToWorldMatrix() const { return Inverse(GetWorldToCameraMatrix()); }
  // Its projection with the near plane moved to a plane given in view space.
  Matrix4x4 CalculateObliqueMatrix(Vector4 clipPlane) const;

  // Screen points are pixels from the bottom left of the target, viewport points run from 0 to 1
  // across the camera's rectangle, and the z of both is the distance in front of the camera.
  Vector3 WorldToScreenPoint(Vector3 point) const;
  Vector3 WorldToViewportPoint(Vector3 point) const;
  Vector3 ScreenToWorldPoint(Vector3 point) const;
  Vector3 ViewportToWorldPoint(Vector3 point) const;
  Vector3 ScreenToViewportPoint(Vector3 point) const;
  Vector3 ViewportToScreenPoint(Vector3 point) const;
  // The rays start on the near plane.
  Ray ScreenPointToRay(Vector2 point) const;
  Ray ViewportPointToRay(Vector2 point) const;

  // Draws now, enabled or not, with its hooks. A camera that is drawing already refuses.
  void Render();
  // With a tag, only what has a value for it that one of the shader's levels has, with that level.
  void RenderWithShader(Shader* shader, const std::string& tag);
  void SetReplacementShader(Shader* shader, std::string tag);
  void ResetReplacementShader() { SetReplacementShader(nullptr, ""); }

  // Takes the other's settings, layer and world pose.
  void CopyFrom(const Camera& other);

  void OnEnabled() override;
  void OnDisabled() override;

 private:
  friend class CameraPass;

  struct Settings {
    float depth = 0;
    CameraClearFlags clearFlags = CameraClearFlags::SolidColor;
    Color background{0.19f, 0.22f, 0.28f, 1};
    int cullingMask = -1;
    float fieldOfView = 60;
    bool orthographic = false;
    float orthographicSize = 5;
    float nearPlane = 0.3f;
    float farPlane = 1000;
    Rect rect{0, 0, 1, 1};
    std::optional<float> aspect;
    std::optional<Matrix4x4> view;
    std::optional<Matrix4x4> projection;
    Ref<RenderTexture> target;
    Ref<RenderTexture> depthTarget;
  };

  Vector2 GetTargetSize() const;

  Settings settings_;
  Ref<Shader> replacement_;
  std::string replacementTag_;
  bool drawing_ = false;
};

// Scripts switch it on and off beside cameras; the engine has no lens flares for it to show.
class FlareLayer final : public Behaviour {};

}  // namespace velto
