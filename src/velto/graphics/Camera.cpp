/*
 * Turns a camera's settings, transform and target into matrices, pixel rectangles and conversions
 * between world, viewport and screen points. Screen conversions go through the viewport ones,
 * which combine the view and projection matrices. Aspect and matrices are worked out at each call
 * unless one has been set, so they follow changes to the transform and target. Drawing itself is
 * handed to CameraPass, and a shared list holds the enabled cameras.
 */
#include "velto/graphics/Camera.h"

#include <algorithm>

#include "velto/graphics/CameraPass.h"
#include "velto/graphics/Surface.h"
#include "velto/scene/SceneObject.h"

namespace velto {
namespace {

// Together the limits keep the tangent of half the angle above 0 and finite; at 180 degrees the
// view would have no bounds.
constexpr float kMinFieldOfView = 1e-5f;
constexpr float kMaxFieldOfView = 179;

// Holds no ownership: OnEnabled adds a camera and OnDisabled takes it out. One that is enabled
// again goes to the end, behind cameras that stayed on.
std::vector<Camera*> cameras;

// The points that a viewport point shows, in view space: from `origin` at z = 0, one unit of z on
// for each `direction`.
Ray Unproject(const Matrix4x4& projection, Vector2 viewportPoint) {
  const Vector2 clip = viewportPoint * 2.0f - 1.0f;
  // Matrices are indexed by column first, so a row is gathered from all four columns.
  const auto row = [&](int i) {
    return Vector4(projection[0][i], projection[1][i], projection[2][i], projection[3][i]);
  };
  // The line in which two planes meet. The depth row plays no part, so far planes cost no
  // precision.
  const Vector4 a = row(0) - row(3) * clip.x, b = row(1) - row(3) * clip.y;
  // At a given z the two planes leave two linear equations in x and y, which `solve` answers by
  // Cramer's rule. With a determinant of 0, or one that is not a normal number, there is no usable
  // line, and the result is a default Ray.
  const float determinant = a.x * b.y - a.y * b.x;
  if (!std::isnormal(determinant)) return {};
  const auto solve = [&](float p, float q) {
    return Vector2(a.y * q - p * b.y, p * b.x - a.x * q) / determinant;
  };
  // The constant terms give the point at z = 0, the z terms how far x and y move per unit of z. A
  // centred perspective starts at the eye and fans out; an orthographic view starts beside it and
  // runs straight on.
  return {{solve(a.w, b.w), 0}, {solve(a.z, b.z), 1}};
}

void DescribeConversions(Class<Camera>& c) {
  c.Method("WorldToScreenPoint(point)", &Camera::WorldToScreenPoint)
      .Method("WorldToViewportPoint(point)", &Camera::WorldToViewportPoint)
      .Method("ScreenToWorldPoint(point)", &Camera::ScreenToWorldPoint)
      .Method("ViewportToWorldPoint(point)", &Camera::ViewportToWorldPoint)
      .Method("ScreenToViewportPoint(point)", &Camera::ScreenToViewportPoint)
      .Method("ViewportToScreenPoint(point)", &Camera::ViewportToScreenPoint)
      .Method("ScreenPointToRay(point)", &Camera::ScreenPointToRay)
      .Method("ScreenPointToRay(point)",
              [](const Camera& camera, Vector3 point) {
                // A ray covers every depth, so the z of a three-dimensional point is dropped.
                return camera.ScreenPointToRay(Vector2(point));
              })
      .Method("ViewportPointToRay(point)", &Camera::ViewportPointToRay)
      .Method("ViewportPointToRay(point)", [](const Camera& camera, Vector3 point) {
        return camera.ViewportPointToRay(Vector2(point));
      });
}

void DescribeLens(Class<Camera>& c) {
  // The aspect and the matrices below go without this access: their getters work out a value while
  // none is set.
  constexpr Access kKept = Stored | Script;
  c.Property("fieldOfView", &Camera::GetFieldOfView, &Camera::SetFieldOfView, kKept)
      .Property("orthographic", &Camera::IsOrthographic, &Camera::SetOrthographic, kKept)
      .Property("orthographicSize", &Camera::GetOrthographicSize, &Camera::SetOrthographicSize,
                kKept)
      .Property("nearClipPlane", &Camera::GetNearClipPlane, &Camera::SetNearClipPlane, kKept)
      .Property("farClipPlane", &Camera::GetFarClipPlane, &Camera::SetFarClipPlane, kKept)
      .Property("aspect", &Camera::GetAspect, &Camera::SetAspect)
      .Property("projectionMatrix", &Camera::GetProjectionMatrix, &Camera::SetProjectionMatrix)
      .Property("worldToCameraMatrix", &Camera::GetWorldToCameraMatrix,
                &Camera::SetWorldToCameraMatrix)
      .Property("cameraToWorldMatrix", &Camera::GetCameraToWorldMatrix)
      .Method("ResetAspect", &Camera::ResetAspect)
      .Method("ResetProjectionMatrix", &Camera::ResetProjectionMatrix)
      .Method("ResetWorldToCameraMatrix", &Camera::ResetWorldToCameraMatrix)
      .Method("CalculateObliqueMatrix(clipPlane)", &Camera::CalculateObliqueMatrix);
}

}  // namespace

void Camera::Describe(Class<Camera>& c) {
  constexpr Access kKept = Stored | Script;
  c.Base<Behaviour>()
      .StaticProperty("main", &GetMain)
      .StaticProperty("current", &GetCurrent)
      .StaticProperty("allCameras", &GetAll)
      .Property("depth", &Camera::GetDepth, &Camera::SetDepth, kKept)
      .Property("clearFlags", &Camera::GetClearFlags, &Camera::SetClearFlags, kKept)
      .Property("backgroundColor", &Camera::GetBackgroundColor, &Camera::SetBackgroundColor, kKept)
      .Property("cullingMask", &Camera::GetCullingMask, &Camera::SetCullingMask, kKept)
      .Property("rect", &Camera::GetRect, &Camera::SetRect, kKept)
      .Property("targetTexture", &Camera::GetTargetTexture, &Camera::SetTargetTexture, kKept)
      .Property("pixelRect", &Camera::GetPixelRect, &Camera::SetPixelRect)
      .Property("pixelWidth", &Camera::GetPixelWidth)
      .Property("pixelHeight", &Camera::GetPixelHeight)
      .Method("SetTargetBuffers(color, depth)", &Camera::SetTargetBuffers)
      .Method("Render", &Camera::Render)
      .Method("RenderWithShader(shader, tag)", &Camera::RenderWithShader)
      .Method("SetReplacementShader(shader, tag)", &Camera::SetReplacementShader)
      .Method("ResetReplacementShader", &Camera::ResetReplacementShader)
      .Method("CopyFrom(other)", &Camera::CopyFrom);
  DescribeLens(c);
  DescribeConversions(c);
}

Camera* Camera::GetMain() {
  for (Camera* camera : cameras) {
    if (camera->GetSceneObject().GetTag() == "MainCamera") return camera;
  }
  return nullptr;
}

Camera* Camera::GetCurrent() { return CameraPass::GetCurrentCamera(); }

// This is the live list, not a copy, so enabling or disabling a camera while walking through it
// invalidates the iterators.
const std::vector<Camera*>& Camera::GetAll() { return cameras; }

void Camera::SetFieldOfView(float degrees) {
  settings_.fieldOfView = std::clamp(degrees, kMinFieldOfView, kMaxFieldOfView);
}

float Camera::GetAspect() const {
  if (settings_.aspect) return *settings_.aspect;
  const Rect pixels = GetPixelRect();
  // 800 by 400 pixels give 2. An empty rectangle gives 1, which avoids a division by 0.
  return pixels.IsEmpty() ? 1 : pixels.width / pixels.height;
}

void Camera::SetAspect(float aspect) {
  // NaN fails the comparison and infinity fails isfinite.
  Require(aspect > 0 && std::isfinite(aspect), "An aspect must be above 0, not {0}", aspect);
  settings_.aspect = aspect;
}

Rect Camera::GetPixelRect() const {
  const Vector2 size = GetTargetSize();
  // For the right half of an 800 by 600 target, x runs from 400 to 800 and y from 0 to 600.
  // ToPixels then makes the edges whole.
  const Rect wanted = Rect::FromMinMax(GetRect().GetMin() * size, GetRect().GetMax() * size);
  const PixelRect pixels = ToPixels(wanted, static_cast<int>(size.x), static_cast<int>(size.y));
  const Vector2 corner(pixels.x, pixels.y);
  return Rect::FromMinMax(corner, corner + Vector2(pixels.width, pixels.height));
}

void Camera::SetPixelRect(Rect pixels) {
  SetRect(Rect::FromMinMax(pixels.GetMin() / GetTargetSize(), pixels.GetMax() / GetTargetSize()));
}

void Camera::SetTargetBuffers(RenderTexture* color, RenderTexture* depth) {
  // SetTargetTexture passes a null depth buffer, which meets this condition and drops a depth
  // target set earlier.
  Require(!depth || (color && color->GetWidth() == depth->GetWidth() &&
                     color->GetHeight() == depth->GetHeight()),
          "A depth buffer needs a colour buffer of its size");
  settings_.target = color;
  settings_.depthTarget = depth;
}

Matrix4x4 Camera::GetWorldToCameraMatrix() const {
  if (settings_.view) return *settings_.view;
  const Quaternion undo = Inverse(GetTransform().GetRotation());
  // The inverse of the camera's pose: a point is moved by the negated position and turned back. A
  // camera at z = -10 without rotation sees the world's origin at z = 10. The scale is fixed at
  // one, so a scaled transform does not stretch the view.
  return Trs(undo * -GetTransform().GetPosition(), undo, kOne);
}

Matrix4x4 Camera::GetProjectionMatrix() const {
  const Settings& lens = settings_;
  if (lens.projection) return *lens.projection;
  if (!lens.orthographic)
    return Perspective(lens.fieldOfView, GetAspect(), lens.nearPlane, lens.farPlane);
  // Size 5 at aspect 2 sees 10 to each side and 5 up and down.
  const Vector2 half = Vector2(GetAspect(), 1) * lens.orthographicSize;
  return Ortho(-half.x, half.x, -half.y, half.y, lens.nearPlane, lens.farPlane);
}

Matrix4x4 Camera::CalculateObliqueMatrix(Vector4 clipPlane) const {
  Matrix4x4 projection = GetProjectionMatrix();
  // The corner of the far plane on the side to which the clip plane faces, brought back to view
  // space.
  const Vector4 farCorner =
      Inverse(projection) * Vector4(Sign(clipPlane.x), Sign(clipPlane.y), 1, 1);
  // Scaled so that the far corner's product with the plane is 2. Once w is taken off below, that
  // corner has depth 1, and points on the plane have -w, the near limit.
  const Vector4 scaled = clipPlane * (2 / Dot(clipPlane, farCorner));
  // A product of 0 makes the scale infinite; the ordinary projection is then returned.
  if (!IsFinite(scaled)) return projection;
  // Only the depth row is replaced, so the picture keeps its x and y.
  for (int column = 0; column < 4; ++column)
    projection[column][2] = scaled[column] - projection[column][3];
  return projection;
}

Vector3 Camera::WorldToScreenPoint(Vector3 point) const {
  return ViewportToScreenPoint(WorldToViewportPoint(point));
}

Vector3 Camera::WorldToViewportPoint(Vector3 point) const {
  const Vector3 inView = MultiplyPoint3x4(GetWorldToCameraMatrix(), point);
  // Maps -1 to 1 onto 0 to 1, so the centre is 0.5. The z comes from view space instead of the
  // projected depth, because ViewportToWorldPoint expects a distance.
  return {Vector2(MultiplyPoint(GetProjectionMatrix(), inView)) * 0.5f + 0.5f, inView.z};
}

Vector3 Camera::ScreenToWorldPoint(Vector3 point) const {
  return ViewportToWorldPoint(ScreenToViewportPoint(point));
}

Vector3 Camera::ViewportToWorldPoint(Vector3 point) const {
  const Ray sight = Unproject(GetProjectionMatrix(), Vector2(point));
  // The sight line gains one unit of z per step, so stepping by point.z lands at exactly that
  // distance.
  return MultiplyPoint3x4(GetCameraToWorldMatrix(), sight.GetPoint(point.z));
}

Vector3 Camera::ScreenToViewportPoint(Vector3 point) const {
  const Rect pixels = GetPixelRect();
  // Nothing can be divided by an empty rectangle, so every point maps to its bottom left corner
  // and keeps its z.
  if (pixels.IsEmpty()) return {0, 0, point.z};
  return {(Vector2(point) - pixels.GetMin()) / pixels.GetSize(), point.z};
}

Vector3 Camera::ViewportToScreenPoint(Vector3 point) const {
  const Rect pixels = GetPixelRect();
  return {pixels.GetMin() + Vector2(point) * pixels.GetSize(), point.z};
}

Ray Camera::ScreenPointToRay(Vector2 point) const {
  return ViewportPointToRay(Vector2(ScreenToViewportPoint({point, 0})));
}

Ray Camera::ViewportPointToRay(Vector2 point) const {
  const Ray sight = Unproject(GetProjectionMatrix(), point);
  const Matrix4x4 toWorld = GetCameraToWorldMatrix();
  // In view space the direction has a z of 1 and is longer than 1 away from the centre, hence the
  // normalizing. It is transformed as a vector, so the camera's position does not enter it.
  return {MultiplyPoint3x4(toWorld, sight.GetPoint(settings_.nearPlane)),
          Normalized(MultiplyVector(toWorld, sight.direction))};
}

void Camera::Render() { CameraPass(*this, replacement_, replacementTag_).Run(); }

void Camera::RenderWithShader(Shader* shader, const std::string& tag) {
  // The shader serves this one pass; a replacement that was set stays for later calls of Render.
  CameraPass(*this, shader, tag).Run();
}

void Camera::SetReplacementShader(Shader* shader, std::string tag) {
  replacement_ = shader;
  replacementTag_ = std::move(tag);
}

void Camera::CopyFrom(const Camera& other) {
  // Takes along the targets and any aspect or matrix that was set. The replacement shader and its
  // tag are not settings and stay as they are.
  settings_ = other.settings_;
  GetSceneObject().SetLayer(other.GetSceneObject().GetLayer());
  GetTransform().SetPosition(other.GetTransform().GetPosition());
  GetTransform().SetRotation(other.GetTransform().GetRotation());
}

void Camera::OnEnabled() { cameras.push_back(this); }

void Camera::OnDisabled() { std::erase(cameras, this); }

Vector2 Camera::GetTargetSize() const {
  // Measures the whole target, not the camera's part of it, since GetPixelRect applies the
  // rectangle to this size.
  const PixelRect whole = Surface::Whole(GetTargetTexture()).area;
  return {whole.width, whole.height};
}

}  // namespace velto
