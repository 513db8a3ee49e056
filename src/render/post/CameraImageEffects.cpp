/*
 * Runs several independent picture effects, each drawing the source to the destination through a
 * material whose parameters it keeps up to date. Materials are found or made when the component is
 * created or reaches its first frame, and the drawing follows in OnImage. An effect that lacks
 * what it needs still has to fill the destination, so it falls back to a plain copy. One component
 * here draws nothing itself and only starts a blur in PostEffectManager.
 */
#include "render/post/CameraImageEffects.h"

#include "render/post/HeatDistortEffect.h"
#include "render/post/ImageEffectSupport.h"
#include "render/post/PostEffectManager.h"
#include "velto/device/Screen.h"
#include "velto/graphics/Graphics.h"
#include "velto/graphics/Shader.h"
#include "velto/scene/SceneObject.h"
#include "velto/scene/Time.h"

using namespace velto;

namespace {

const PropertyId kFlarePower("flarePower");
const PropertyId kLightPower("lightPower");
const PropertyId kSampleDistance("_SampleDist");
const PropertyId kSampleStrength("_SampleStrength");
const PropertyId kScreenPosition("_ScrPos");
const PropertyId kBumpTexture("_BumpTex");
constexpr std::string_view kRadialBlurShader = "QV/ImageEffect/RadialBlur";
constexpr std::string_view kDistortShader = "QV/Effect/DistortPost";
constexpr std::string_view kFlipShader = "QV/ImageEffect/Flip";

// A material of the art's shader, or of the named one when the art gave none.
Ref<Material> MaterialOf(const Ref<Shader>& given, std::string_view fallback) {
  return given ? Make<Material>(given) : image_effects::MakeMaterial(fallback);
}

}  // namespace

void BloomImageEffect::Describe(Class<BloomImageEffect>& c) {
  using Self = BloomImageEffect;
  c.Base<ScriptBehaviour>()
      .Doc("A flash over its camera's picture.")
      .Field("isPlaying", &Self::isPlaying, Stored)
      .Field("isIn", &Self::isIn, Stored)
      .Field("flare", &Self::flare, Stored)
      .Field("_light", &Self::_light, Stored)
      .Field("isForceOn", &Self::isForceOn, Stored)
      .Field("mat", &Self::mat)
      .Method("PlayForceOn", &Self::PlayForceOn)
      .Method("Play(isIn)", &Self::Play);
}

void BloomImageEffect::OnCreated() {
  // The art's material may name a shader that is loaded afresh here.
  if (mat && mat->GetShader()) {
    if (Ref<Shader> shader = Shader::Find(mat->GetShader()->GetName()))
      mat->SetShader(shader.Get());
  }
}

// Holds both powers at 1: OnEveryFrame returns early while isForceOn is set, so the values stay
// until Play clears the flag.
void BloomImageEffect::PlayForceOn() {
  isPlaying = true;
  SetEnabled(true);
  isForceOn = true;
  WritePowers(1, 1);
}

void BloomImageEffect::Play(bool in) {
  isForceOn = false;
  SetEnabled(true);
  // Only the fields are set here; the material gets its first values, already moved on by one
  // frame, from the next OnEveryFrame.
  flare = _light = in ? 1.0f : 0.0f;
  isPlaying = true;
  isIn = in;
}

void BloomImageEffect::OnEveryFrame() {
  if (!isPlaying || isForceOn) return;
  const float seconds = Time::GetDeltaTime();
  if (isIn) {
    _light -= kLightFall * seconds;
    flare -= kFlareFall * seconds;
    WritePowers(flare, _light);
    // The flare alone decides the end. Falling from 1 by 0.5 a second, it is gone after 2 seconds,
    // when the light still stands at 1 - 2 * 0.25 = 0.5.
    if (flare <= 0) {
      SetEnabled(false);
      isPlaying = false;
    }
  } else {
    // Rises without end until the next Play.
    _light += kLightRise * seconds;
    flare += kFlareRise * seconds;
    WritePowers(flare, _light);
  }
}

void BloomImageEffect::WritePowers(float flarePower, float lightPower) {
  // Without a material the powers still advance in the fields, so the flash ends on time.
  if (!mat) return;
  mat->SetFloat(kFlarePower, flarePower);
  mat->SetFloat(kLightPower, lightPower);
}

// Does not look at isPlaying: a picture that arrives between flashes is drawn with the powers last
// written.
void BloomImageEffect::OnImage(RenderTexture& source, RenderTexture* destination) {
  image_effects::Draw(&source, destination, mat.Get());
}

void RadialBlur::Describe(Class<RadialBlur>& c) {
  using Self = RadialBlur;
  c.Base<ScriptBehaviour>()
      .Field("RadialBlurShader", &Self::RadialBlurShader, Stored)
      .Field("SampleDist", &Self::SampleDist, Stored)
      .Field("SampleStrength", &Self::SampleStrength, Stored)
      .Field("wp", &Self::wp, Stored);
}

void RadialBlur::OnFirstFrame() {
  if (!RadialBlurShader) RadialBlurShader = image_effects::FindShader(kRadialBlurShader);
  // Leaves before a material is made, and OnImage takes the missing material as the sign to copy
  // the picture unchanged.
  if (!image_effects::IsSupported() || !RadialBlurShader || !RadialBlurShader->IsSupported()) {
    SetEnabled(false);
    return;
  }
  material_ = Make<Material>(RadialBlurShader);
  camera_ = GetComponent<Camera>();
}

void RadialBlur::OnDestroyed() {
  // The material was made by this component, so it is destroyed with it. The shader may be the
  // art's and is left alone.
  if (material_) Destroy(material_.Get());
}

void RadialBlur::OnImage(RenderTexture& source, RenderTexture* destination) {
  Camera* camera = camera_.Get();
  // Disabling sets SampleDist to 0, so after the component is enabled again pictures pass through
  // unchanged until a new distance is set.
  if (SampleDist == 0 || SampleStrength == 0 || !material_ || !camera) {
    return Graphics::Blit(&source, destination);
  }
  const Vector3 pixel = camera->WorldToScreenPoint(wp);
  material_->SetFloat(kSampleDistance, SampleDist);
  material_->SetFloat(kSampleStrength, SampleStrength);
  // The shader gets the centre as fractions of the screen: pixel 480 on a width of 1920 gives
  // 0.25. It is worked out for each picture, so the blur stays on the world point while the camera
  // moves.
  material_->SetVector(kScreenPosition, {pixel.x / static_cast<float>(Screen::GetWidth()),
                                         pixel.y / static_cast<float>(Screen::GetHeight()), 0, 0});
  Graphics::Blit(&source, destination, material_.Get());
}

void DistortPostEffect::Describe(Class<DistortPostEffect>& c) { c.Base<ScriptBehaviour>(); }

void DistortPostEffect::OnFirstFrame() { material_ = image_effects::MakeMaterial(kDistortShader); }

void DistortPostEffect::OnImage(RenderTexture& source, RenderTexture* destination) {
  Camera* distortion = HeatDistortEffect::distortCamera.Get();
  if (!distortion || HeatDistortEffect::ret <= 0 || !material_) {
    return Graphics::Blit(&source, destination);
  }
  // Read again for each picture, so a replaced target texture is picked up.
  material_->SetTexture(kBumpTexture, distortion->GetTargetTexture());
  Graphics::Blit(&source, destination, material_.Get());
}

void StartStoryBlur::Describe(Class<StartStoryBlur>& c) {
  using Self = StartStoryBlur;
  c.Base<ScriptBehaviour>()
      .Field("Dist", &Self::Dist, Stored)
      .Field("Strength", &Self::Strength, Stored)
      .Field("Times", &Self::Times, Stored);
}

void StartStoryBlur::OnEnabled() {
  // Hands the values over once; changing the fields afterwards does not alter a blur already
  // started.
  PostEffectManager::Instance().StartBlur(kCentre, Dist, Strength, Times);
}

void EffectBlend::Describe(Class<EffectBlend>& c) { c.Base<ScriptBehaviour>(); }

void EffectBlend::OnImage(RenderTexture& source, RenderTexture* destination) {
  image_effects::Draw(&source, destination, blendMaterial.Get());
}

void flip::Describe(Class<flip>& c) {
  c.Base<ScriptBehaviour>().Field("FlipShader", &flip::FlipShader, Stored);
}

void flip::OnFirstFrame() { material_ = MaterialOf(FlipShader, kFlipShader); }

void flip::OnImage(RenderTexture& source, RenderTexture* destination) {
  image_effects::Draw(&source, destination, material_.Get());
}
