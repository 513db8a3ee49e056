/*
 * Runs small window effects from engine callbacks: enabling starts a delay or a sweep, frame and
 * physics steps move sprites, texture offsets and rotations, and tasks spread activation over
 * time. Each Describe registers the fields and methods that templates and scripts use. Activating
 * an object can run scripts that change or destroy the very component at work, so the loops walk
 * copies made of handles and test IsAlive before touching members again. Material effects write to
 * the material that the graphic returns, not to a private copy.
 */
#include "ui/effects/UIEffects.h"

#include <cstdint>

#include "velto/animation/Animation.h"
#include "velto/animation/AnimationState.h"
#include "velto/animation/Animator.h"
#include "velto/core/Log.h"
#include "velto/device/Screen.h"
#include "velto/graphics/Graphics.h"
#include "velto/graphics/Renderer.h"
#include "velto/graphics/Shader.h"
#include "velto/scene/SceneObject.h"
#include "velto/scene/Time.h"
#include "velto/ui/RawImage.h"

using namespace velto;

namespace {

constexpr const char* kBlendShader = "QV/Hero/ToUIBlend";
constexpr int kBlendDepthBits = 24;

// The effects work on plain images and raw images only, not on classes made from them.
ui::Graphic* PlainPicture(const Component& component) {
  auto* graphic = component.GetComponent<ui::Graphic>();
  if (!graphic) return nullptr;
  const ClassInfo& kind = graphic->GetClass();
  // Comparing class descriptors by address makes the match exact; the lookup above also finds
  // classes derived from Graphic.
  return &kind == &ClassOf<ui::Image>() || &kind == &ClassOf<ui::RawImage>() ? graphic : nullptr;
}

// Handles, since activating or hiding one child may run scripts that move or destroy the others.
std::vector<Handle<SceneObject>> ChildrenOf(const Transform& transform) {
  // Direct children only, in sibling order; deeper objects follow their parents.
  std::vector<Handle<SceneObject>> children;
  for (int i = 0; i < transform.GetChildCount(); ++i) {
    children.emplace_back(&transform.GetChild(i).GetSceneObject());
  }
  return children;
}

}  // namespace

void Delay::Describe(Class<Delay>& c) {
  c.Base<ScriptBehaviour>()
      .Field("delayTime", &Delay::delayTime)
      .Method("DelayFunc", &Delay::DelayFunc);
}

// One call is pending at a time, counted from the latest enabling.
void Delay::OnEnabled() {
  // Counted before the children are touched, so a DelayFunc that is still looping sees the change
  // and stops.
  ++enablings_;
  for (const Handle<SceneObject>& child : ChildrenOf(GetTransform())) {
    if (child) child->SetActive(false);
  }
  // Hiding a child may have destroyed this component, after which its members must not be used.
  if (!IsAlive()) return;
  SetOwnParts(false);
  // Without this, enabling again after 0.6 s of a 1 s delay would show everything 0.4 s later
  // instead of a full second later.
  if (pending_) pending_->Stop();
  pending_ = StartTask(ShowLater());
}

// Leads to the same DelayFunc that scripts can call directly, so showing early and showing on time
// take one path.
Task Delay::ShowLater() {
  co_await Seconds{delayTime};
  DelayFunc();
}

void Delay::SetOwnParts(bool on) {
  SceneObject& object = GetSceneObject();
  // A legacy Animation is only switched off here. DelayFunc switches it on itself, right before it
  // plays the states, while the animator and the renderers follow the flag both ways.
  if (auto* animation = object.GetComponent<Animation>(); animation && !on)
    animation->SetEnabled(false);
  if (auto* animator = object.GetComponent<Animator>()) animator->SetEnabled(on);
  for (Renderer* renderer : object.GetComponents<Renderer>()) renderer->SetEnabled(on);
}

// A script that a child's activation runs may enable this again, which hides the children anew
// until the fresh delay is over: the rest of this showing is then left to that. One that removes
// this leaves the other children to come back all the same.
void Delay::DelayFunc() {
  // If this reads 3 and a child's script enables the component again, the counter becomes 4 and
  // the loop below leaves the remaining children hidden for the new delay.
  const unsigned enabling = enablings_;
  for (const Handle<SceneObject>& child : ChildrenOf(GetTransform())) {
    if (child) child->SetActive(true);
    if (enablings_ != enabling) return;
  }
  if (!IsAlive()) return;
  for (Animation* animation : GetSceneObject().GetComponentsInChildren<Animation>()) {
    // A handle rather than the bare pointer, because playing a clip may destroy the component; the
    // test at the end of the inner loop relies on it.
    const Handle<Animation> player(animation);
    player->SetEnabled(true);
    for (const Ref<AnimationState>& state : player->GetStates()) {
      // Back to the start first, so that a clip stopped halfway before hiding does not go on from
      // there.
      state->SetTime(0);
      if (AnimationClip* clip = state->GetClip()) player->Play(clip->GetName());
      if (!player) break;
    }
  }
  if (IsAlive()) SetOwnParts(true);
}

void DelayActive::Describe(Class<DelayActive>& c) {
  c.Base<ScriptBehaviour>()
      .Field("delayActive", &DelayActive::delayActive, Stored)
      .Field("isDone", &DelayActive::isDone)
      .Method("GenDelayActive", &DelayActive::GenDelayActive)
      .Doc("For templates: takes the direct children in order and deactivates them.");
}

void DelayActive::GenDelayActive() {
  delayActive = ChildrenOf(GetTransform());
  // Walks a copy, since a script that runs on deactivation may change delayActive.
  for (const Handle<SceneObject>& child : std::vector(delayActive)) {
    if (child) child->SetActive(false);
  }
}

// With three entries they come on in frames 0, 1 and 2, counted from the task's start, and isDone
// is set in frame 3. An empty list sets isDone without waiting, and a destroyed entry still takes
// up its frame.
Task DelayActive::ActivateInTurn() {
  // The copy fixes the order for the whole run; later changes to delayActive do not affect it.
  const std::vector<Handle<SceneObject>> entries = delayActive;
  for (std::size_t i = 0; i < entries.size(); ++i) {
    if (i > 0) co_await NextFrame{};
    if (entries[i]) entries[i]->SetActive(true);
  }
  if (!entries.empty()) co_await NextFrame{};
  isDone = true;
}

void UIImageAnima::Describe(Class<UIImageAnima>& c) {
  using T = UIImageAnima;
  c.Base<ScriptBehaviour>()
      .Field("mCurFrame", &T::mCurFrame)
      .Field("mDelta", &T::mDelta)
      .Field("FPS", &T::FPS)
      .Field("SpriteFrames", &T::SpriteFrames)
      .Field("IsPlaying", &T::IsPlaying)
      .Field("Foward", &T::Foward)
      .Field("AutoPlay", &T::AutoPlay)
      .Field("Loop", &T::Loop)
      .Property("FrameCount", &T::GetFrameCount)
      .Method("Play", &T::Play)
      .Method("PlayReverse", &T::PlayReverse)
      .Method("Pause", &T::Pause)
      .Method("Resume", &T::Resume)
      .Method("Stop", &T::Stop)
      .Method("Rewind", &T::Rewind)
      .Method("SetSprite(index)", &T::SetSprite);
}

void UIImageAnima::OnCreated() { ImageSource = GetComponent<ui::Image>(); }

// Without AutoPlay it keeps its direction, which Resume goes on in.
void UIImageAnima::OnFirstFrame() {
  // Without AutoPlay, an IsPlaying that a template or an early Play has set is cleared here, so
  // playing has to be asked for after the first frame.
  if (AutoPlay) {
    Play();
  } else {
    Pause();
  }
}

void UIImageAnima::Run(bool playing, bool forwards) {
  IsPlaying = playing;
  Foward = forwards;
}

// Keeps the direction, unlike Rewind, which goes on playing forwards from frame 0.
void UIImageAnima::Stop() {
  mCurFrame = 0;
  Show(0);
  IsPlaying = false;
}

void UIImageAnima::Rewind() {
  mCurFrame = 0;
  Show(0);
  Run(true, true);
}

// Changes the picture only. mCurFrame stays, so a running animation goes on from its own frame at
// the next step.
void UIImageAnima::SetSprite(int index) {
  if (index < 0 || index >= GetFrameCount()) {
    Log::Error("[UIImageAnima] '{0}' has no frame {1}.", GetName(), index);
    return;
  }
  Show(index);
}

void UIImageAnima::Show(int index) {
  // A missing image or a bad index is passed over silently, which lets Stop and Rewind ask for
  // frame 0 of an empty list.
  if (!ImageSource || index < 0 || index >= GetFrameCount()) return;
  ImageSource->SetSprite(SpriteFrames[index].Get());
  // Sprites may differ in size, so the image is resized with each one.
  ImageSource->SetNativeSize();
}

void UIImageAnima::OnEveryFrame() {
  if (!IsPlaying || SpriteFrames.empty()) return;
  mDelta += Time::GetDeltaTime();
  // FPS 5 gives a step once more than 0.2 s have gathered. With frames of 0.06 s that is the
  // fourth, at 0.24 s; the extra 0.04 s is dropped, so a long frame delays sprites but does not
  // skip them.
  if (mDelta > 1 / FPS) {
    mDelta = 0;
    Step();
  }
}

// Without a loop it stops one past the end it ran into, so that the other way goes on from the
// frame that shows. A template's frame number may lie anywhere, so the step is counted wider.
void UIImageAnima::Step() {
  const int count = GetFrameCount();
  const std::int64_t next = std::int64_t{mCurFrame} + (Foward ? 1 : -1);
  if (next >= count) {
    IsPlaying = Loop;
    // With four sprites and no loop, playing forwards from frame 3 parks at 4 while sprite 3 stays
    // visible. PlayReverse then steps to 3, and another Play just stops again.
    mCurFrame = Loop ? 0 : count;
    if (!Loop) return;
  } else if (next < 0) {
    IsPlaying = Loop;
    // The mirror case: from frame 0 backwards, a loop of four goes on at 3, and without a loop the
    // number parks at -1, from where Play steps to 0.
    mCurFrame = Loop ? count - 1 : -1;
    if (!Loop) return;
  } else {
    mCurFrame = static_cast<int>(next);
  }
  Show(mCurFrame);
}

void UIAniOnce::Describe(Class<UIAniOnce>& c) {
  using T = UIAniOnce;
  c.Base<ScriptBehaviour>()
      .Field("Loop", &T::Loop)
      .Field("Property", &T::Property)
      .Field("USpeed", &T::USpeed)
      .Field("UOff", &T::UOff)
      .Field("VSpeed", &T::VSpeed)
      .Field("VOff", &T::VOff)
      .Field("alpha_curve", &T::alpha_curve);
}

// The sweep and the curve both count from here, so each enabling replays them from the start.
void UIAniOnce::OnEnabled() { startTime = Time::GetTime(); }

void UIAniOnce::OnFirstFrame() {
  raw_image = GetComponent<ui::Graphic>();
  // raw_image may be some other kind of graphic; this flag is what keeps OnPhysicsStep away from
  // its material.
  isRawImage = PlainPicture(*this) != nullptr;
}

// The material is the graphic's own, which every graphic that uses it shares.
void UIAniOnce::OnPhysicsStep() {
  Material* material = isRawImage && raw_image ? raw_image->GetMaterial() : nullptr;
  if (!material) return;
  const float t = Time::GetTime() - startTime;
  // With USpeed 0.5 and no loop the offset reaches 1 after 2 s and stays there; with a loop it is
  // 1.5 after 3 s. Negative speeds stop at -1.
  const Vector2 sweep =
      Loop ? Vector2(t * USpeed, t * VSpeed)
           : Vector2(Clamp(t * USpeed, -1.0f, 1.0f), Clamp(t * VSpeed, -1.0f, 1.0f));
  // UOff and VOff are added after the clamp, so a sweep that starts at -0.2 ends at 0.8.
  material->SetTextureOffset(PropertyKey(), sweep + Vector2(UOff, VOff));
  static const PropertyId power("_Power");
  // The curve gets the unclamped time and can go on changing after the sweep has come to rest.
  material->SetFloat(power, alpha_curve.Evaluate(t));
}

PropertyId UIAniOnce::PropertyKey() {
  // Property is a plain public field that can change without notice, so the name behind the stored
  // id is kept and compared.
  if (!key_ || keyName_ != Property) {
    key_ = PropertyId(Property);
    keyName_ = Property;
  }
  return *key_;
}

void UiAniRawMask::Describe(Class<UiAniRawMask>& c) {
  using T = UiAniRawMask;
  c.Base<ScriptBehaviour>()
      .Field("u_speed", &T::u_speed)
      .Field("v_speed", &T::v_speed)
      .Field("IsStop", &T::IsStop)
      .Field("_uvOffsets", &T::_uvOffsets);
}

void UiAniRawMask::OnFirstFrame() {
  raw_image = GetComponent<ui::Graphic>();
  ui::Graphic* picture = PlainPicture(*this);
  // Taken once. If the graphic is given another material later, the scrolling stays with this one.
  tempMat = picture ? picture->GetMaterial() : nullptr;
}

void UiAniRawMask::OnPhysicsStep() {
  // IsStop freezes the offset but it is still written below. The sum is not wrapped: the default
  // u_speed of 0.005 brings it to 0.3 after a minute.
  if (!IsStop) _uvOffsets += Time::GetPhysicsStep() * Vector2(u_speed, v_speed);
  static const PropertyId mask("_MaskTex");
  if (tempMat) tempMat->SetTextureOffset(mask, _uvOffsets);
}

void MainLineMaskFlash::Describe(Class<MainLineMaskFlash>& c) {
  c.Base<ScriptBehaviour>().Field("UVs", &MainLineMaskFlash::UVs).Doc("Left, bottom, right, top.");
}

void MainLineMaskFlash::OnEnabled() {
  auto* image = GetComponent<ui::Image>();
  if (!image) return;
  Material* material = image->GetMaterial();
  const Vector2 size = image->GetRectTransform().GetRect().GetSize();
  // Without a sprite, UVs keeps its earlier value, at first the full range from 0 to 1, and the
  // material still gets it.
  if (const Sprite* sprite = image->GetSprite()) UVs = sprite->GetInnerUv();
  if (!material) return;
  static const PropertyId uvs("_UVScaleOffset"), ratio("_Ratio");
  material->SetVector(uvs, UVs);
  // A picture 200 wide and 100 high gives 2. The size is read on enabling only, so a later resize
  // shows after the next one.
  if (size.x > 0) material->SetFloat(ratio, size.x / size.y);
}

void UiBlend::Describe(Class<UiBlend>& c) { c.Base<ScriptBehaviour>(); }

void UiBlend::OnCreated() {
  SceneObject* player = SceneObject::Find("PlayerCamera");
  blendCamera = player ? player->GetComponent<Camera>() : nullptr;
  if (!blendCamera) Log::Error("[UiBlend] Can't find the camera of \"PlayerCamera\".");
  const Ref<Shader> shader = Shader::Find(kBlendShader);
  if (shader) {
    blendMat = Make<Material>(shader);
  } else {
    Log::Error("[UiBlend] Can't find the shader \"{0}\".", kBlendShader);
  }
  renderTex = Make<RenderTexture>(Screen::GetWidth(), Screen::GetHeight(), kBlendDepthBits,
                                  RenderTextureFormat::ARGB32);
  // From here on the camera draws into the texture, which has the screen's size at the moment of
  // creation.
  if (blendCamera) blendCamera->SetTargetTexture(renderTex.Get());
}

void UiBlend::OnImage(RenderTexture& source, RenderTexture* destination) {
  // Without the shader the picture is still copied, since the destination would otherwise receive
  // nothing from this step.
  if (!blendMat) {
    Graphics::Blit(&source, destination);
    return;
  }
  static const PropertyId blend("_BlendTex");
  // Asks the camera rather than using renderTex, so a target that another script sets later is the
  // one blended.
  blendMat->SetTexture(blend, blendCamera ? blendCamera->GetTargetTexture() : nullptr);
  Graphics::Blit(&source, destination, blendMat.Get());
}

void Rotate::Describe(Class<Rotate>& c) {
  using T = Rotate;
  c.Base<ScriptBehaviour>()
      .Field("Target", &T::Target)
      .Field("enabled", &T::enabled)
      .Doc("Its own switch; it turns only while this and the component are on.")
      .Field("RotationFactor", &T::RotationFactor)
      .Field("x", &T::x)
      .Field("y", &T::y)
      .Field("z", &T::z)
      .Field("local", &T::local);
}

void Rotate::OnLateFrame() {
  if (!Target || !enabled) return;
  Transform& self = GetTransform();
  // Read once before the turns, so that all of them share one centre even when they carry Target
  // along.
  const Vector3 pivot = local ? Target->GetLocalPosition() : Target->GetPosition();
  // The default factor of 5 with a frame of 0.02 s turns 0.1 degrees per flagged axis.
  const float degrees = RotationFactor * Time::GetDeltaTime();
  // An axis of its own is taken after the turns before it.
  if (y) self.RotateAround(pivot, local ? self.GetUp() : kUp, degrees);
  if (x) self.RotateAround(pivot, local ? self.GetRight() : kRight, degrees);
  if (z) self.RotateAround(pivot, local ? self.GetForward() : kForward, degrees);
}
