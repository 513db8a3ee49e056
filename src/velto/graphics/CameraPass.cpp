/*
 * Draws the scene once for one camera: it culls the renderers, tells those in view, sorts what
 * they and the draw sources submit, and paints that into the target, either directly or by way of
 * image effects. The working lists live in a static array with one slot per nesting depth, so a
 * pass begun inside a hook leaves the outer pass's lists alone. Passes must end in the reverse
 * order of their start, since each puts back the pass and the active texture that it found. Hooks
 * may change or destroy things, so much is checked again after them.
 */
#include "velto/graphics/CameraPass.h"

#include "velto/graphics/DrawSource.h"
#include "velto/graphics/Graphics.h"
#include "velto/graphics/Painter.h"
#include "velto/graphics/Renderer.h"
#include "velto/graphics/ShadowMap.h"
#include "velto/scene/LayerMask.h"
#include "velto/scene/SceneObject.h"

namespace velto {
namespace {

constexpr int kMaxNesting = 8;
constexpr int kImageDepthBits = 24;

CameraPass* innermost = nullptr;
int nesting = 0;

// The image has the size of the target's area, not of its whole texture. A target without a colour
// texture gets the default format.
Ref<RenderTexture> BorrowImageFor(const Surface& target) {
  return RenderTexture::GetTemporary(
      target.area.width, target.area.height, kImageDepthBits,
      target.color ? target.color->GetFormat() : RenderTextureFormat::Default);
}

}  // namespace

CameraPass::CameraPass(Camera& camera, Ref<Shader> replacement, std::string tag)
    : camera_(camera),
      replacement_(std::move(replacement)),
      tag_(std::move(tag)),
      outer_(innermost),
      lists_(GetFreeLists()),
      activeBefore_(RenderTexture::GetActive()) {
  // This check and the one in GetFreeLists come before any shared state changes, because a
  // constructor that raises runs no destructor to undo it.
  Require(!camera.drawing_, "The camera \"{0}\" is drawing already", camera.GetName());
  camera.drawing_ = true;
  innermost = this;
  ++nesting;
}

CameraPass::~CameraPass() {
  --nesting;
  innermost = outer_;
  camera_.drawing_ = false;
  RenderTexture::SetActive(activeBefore_.Get());
}

Camera* CameraPass::GetCurrentCamera() {
  return innermost && innermost->camera_.IsAlive() ? &innermost->camera_ : nullptr;
}

void CameraPass::Run() {
  camera_.GetSceneObject().Notify(Hook::BeforeCulling, [](Component& c) { c.OnBeforeCulling(); });
  if (!camera_.IsAlive() || camera_.GetPixelRect().IsEmpty()) return;
  Cull();
  TellSeen();
  // OnWillDraw may have destroyed the camera or emptied its rectangle since the first check.
  if (!camera_.IsAlive() || camera_.GetPixelRect().IsEmpty()) return;

  const Surface target = GetTarget();
  FindImageEffects(target);
  if (lists_.imageEffects.empty()) {
    DrawTo(target, true);
  } else {
    DrawThroughImageEffects(target);
  }
}

CameraPass::Lists& CameraPass::GetFreeLists() {
  static Lists lists[kMaxNesting];
  // Runs before the constructor raises the count: the outermost pass gets slot 0, one nested in it
  // slot 1, and a ninth raises an Error.
  Require(nesting < kMaxNesting, "At most {0} cameras may draw inside each other's hooks",
          kMaxNesting);
  return lists[nesting];
}

Surface CameraPass::GetTarget() const {
  const PixelRect whole = Surface::Whole(camera_.GetTargetTexture()).area;
  return {camera_.GetTargetTexture(), camera_.settings_.depthTarget.Get(),
          ToPixels(camera_.GetPixelRect(), whole.width, whole.height)};
}

void CameraPass::Cull() {
  const Frustum frustum(camera_.GetProjectionMatrix() * camera_.GetWorldToCameraMatrix());
  const int mask = camera_.GetCullingMask();
  lists_.seen.clear();
  for (Renderer* renderer : Renderer::GetAll()) {
    if (!renderer || !LayerMask::Contains(mask, renderer->GetSceneObject().GetLayer())) continue;
    const Bounds bounds = renderer->GetBounds();
    // The centre is kept for sorting, so a renderer that a later hook moves still sorts by where
    // it stood here.
    if (frustum.Touches(bounds)) lists_.seen.push_back({renderer, bounds.center});
  }
}

void CameraPass::TellSeen() {
  for (const auto& [renderer, center] : lists_.seen) {
    if (renderer->IsActiveAndEnabled()) renderer->NoteSeen();
    if (!renderer->IsActiveAndEnabled()) continue;
    renderer->GetSceneObject().Notify(Hook::WillDraw, [](Component& c) { c.OnWillDraw(); });
  }
}

void CameraPass::Gather() {
  const Matrix4x4 eye = camera_.GetCameraToWorldMatrix();
  DrawList& draws = lists_.draws;
  // Column 3 of the matrix is the camera's position, and column 2 the direction along which
  // distances are measured.
  draws.Begin(Vector3(eye[3]), Vector3(eye[2]), replacement_.Get(), tag_);
  for (const auto& [renderer, center] : lists_.seen) {
    if (!renderer->IsActiveAndEnabled()) continue;
    draws.SetLayer(renderer->GetSceneObject().GetLayer());
    renderer->Submit(camera_, {renderer->GetSortingLayerId(), renderer->GetSortingOrder(), center},
                     draws);
  }
  // Otherwise the sources would inherit the layer of the last renderer, and with it the lights.
  draws.SetLayer(0);
  for (DrawSource* source : DrawSource::GetAll()) source->Submit(camera_, draws);
  draws.Sort();
}

void CameraPass::DrawTo(const Surface& surface, bool isPicture) {
  Gather();
  {
    // The block keeps the shadow map alive through the painting and ends it before the hook runs.
    const Light* caster = TakesShadows(surface) ? ShadowMap::FindCaster() : nullptr;
    const ShadowMap shadows(camera_, caster, GetShadowReceivers(caster), lists_.shadowCasters);
    surface.Clear(camera_.GetClearFlags() != CameraClearFlags::Nothing,
                  ClearsColor() ? std::optional(camera_.GetBackgroundColor()) : std::nullopt);
    Painter::PaintAll(lists_.draws, surface, GetView());
  }
  if (isPicture) DrawOverPicture(surface, nullptr);
  // The hook finds the image just drawn as the active one; with image effects to come, that is the
  // scene's image and not the target.
  RenderTexture::SetActive(surface.color);
  camera_.GetSceneObject().Notify(Hook::AfterDrawing, [](Component& c) { c.OnAfterDrawing(); });
}

View CameraPass::GetView() const {
  return {camera_.GetWorldToCameraMatrix(),
          camera_.GetProjectionMatrix(),
          {camera_.GetNearClipPlane(), camera_.GetFarClipPlane()},
          Graphics::IsCullingInverted()};
}

// Gathered only now, since the hooks and image effects before may have changed anything. The
// scene's depths come from `scene`, or are in the picture already where that is null.
void CameraPass::DrawOverPicture(const Surface& picture, RenderTexture* scene) {
  const Matrix4x4 eye = camera_.GetCameraToWorldMatrix();
  DrawList& over = lists_.overPicture;
  over.Begin(Vector3(eye[3]), Vector3(eye[2]), replacement_.Get(), tag_);
  for (DrawSource* source : DrawSource::GetAll()) source->SubmitOverPicture(camera_, over);
  // Leaving here spares the depth copy when no source adds anything.
  if (over.IsEmpty()) return;
  over.Sort();
  if (scene) Surface::Whole(scene).CopyDepthTo(picture);
  Painter::PaintAll(over, picture, GetView());
}

// Not a view that draws with a replacement shader or into a depth map.
bool CameraPass::TakesShadows(const Surface& surface) const {
  const bool isDepth = surface.color && surface.color->GetFormat() == RenderTextureFormat::Depth;
  return !replacement_ && !isDepth;
}

const std::vector<Renderer*>& CameraPass::GetShadowReceivers(const Light* caster) {
  // The shared list is returned by reference, so the next call overwrites it.
  lists_.lit.clear();
  if (!caster) return lists_.lit;
  for (const auto& [renderer, center] : lists_.seen) {
    if (renderer->IsActiveAndEnabled()) lists_.lit.push_back(renderer);
  }
  return lists_.lit;
}

void CameraPass::FindImageEffects(const Surface& target) {
  lists_.imageEffects.clear();
  // With no effects listed, Run draws a depth map straight into its target.
  if (target.color && target.color->GetFormat() == RenderTextureFormat::Depth) return;
  camera_.GetSceneObject().Notify(Hook::Image,
                                  [&](Component& c) { lists_.imageEffects.push_back(&c); });
}

// The scene's own image is kept to the end for its depths.
void CameraPass::DrawThroughImageEffects(const Surface& target) {
  const Ref<RenderTexture> scene = BorrowImageFor(target);
  const Surface sceneSurface = Surface::Whole(scene.Get());
  // Without a colour clear the camera draws over what is there, so the borrowed image has to start
  // from the target's colours.
  if (!ClearsColor()) target.CopyTo(sceneSurface);
  // DrawTo clears nothing for this flag, and a borrowed image may hold depths from another use.
  if (camera_.GetClearFlags() == CameraClearFlags::Nothing) sceneSurface.Clear(true, std::nullopt);
  DrawTo(sceneSurface, false);
  const auto release = [&](const Ref<RenderTexture>& image) {
    if (image != scene) RenderTexture::ReleaseTemporary(image.Get());
  };

  Ref<RenderTexture> image = scene;

  const auto isTargetAlive = [&] { return !target.color || target.color->IsAlive(); };
  bool delivered = false;
  for (Component* effect : lists_.imageEffects) {
    // An effect may have destroyed the image or the target, or switched off a later effect.
    if (!image || !isTargetAlive() || !effect->IsActiveAndEnabled()) continue;
    // The last effect saves a copy by drawing straight into the target.
    const bool direct = effect == lists_.imageEffects.back() && target.IsWhole();
    // An effect is handed a texture without an area, so a target that covers only part of one goes
    // through a borrowed image and the copy below.
    Ref<RenderTexture> result = direct ? target.color : BorrowImageFor(target);
    const bool worked = Guarded([&] { effect->OnImage(*image, result.Get()); });
    // Stays false when the last effect fails or is skipped; the copy after the loop then fills the
    // target.
    delivered = direct && worked;
    if (direct) break;
    // With effects A and B and a whole target, A reads the scene and writes a borrowed image. The
    // swap makes that the input for B and leaves the scene in result, which release spares. After
    // a failure there is no swap, so the next effect gets the same input.
    if (worked) std::swap(image, result);
    release(result);
  }
  if (!delivered && image && isTargetAlive()) Surface::Whole(image.Get()).CopyTo(target);
  release(image);
  if (camera_.IsAlive() && scene && isTargetAlive()) DrawOverPicture(target, scene.Get());
  RenderTexture::ReleaseTemporary(scene.Get());
}

// Relies on the order of the enum: flags before Depth clear colour and depth, Depth clears depth
// alone, and Nothing keeps both.
bool CameraPass::ClearsColor() const { return camera_.GetClearFlags() < CameraClearFlags::Depth; }

}  // namespace velto
