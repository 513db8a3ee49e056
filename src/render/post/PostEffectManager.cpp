/*
 * Draws a camera's picture through one combined shader for bloom, warp and radial blur, with
 * motion blur laid on in a further pass. Initial picks the effects and makes their textures and
 * materials. PostRender first steers the camera into the colour and depth buffers and, from its
 * next call on, composes from them. Compose asks which effects have work this frame and picks the
 * material to match. StartBlur and OnPhysicsStep move the radial blur's strength, which Compose
 * reads. After ReleaseAll nothing is composed until Initial has run again.
 */
#include "render/post/PostEffectManager.h"

#include <algorithm>

#include "render/post/HeatDistortEffect.h"
#include "render/post/ImageEffectSupport.h"
#include "render/quality/RenderLevelInfoObject.h"
#include "velto/core/Log.h"
#include "velto/device/Screen.h"
#include "velto/graphics/Camera.h"
#include "velto/graphics/Graphics.h"
#include "velto/graphics/Material.h"
#include "velto/graphics/Shader.h"
#include "velto/graphics/Texture2D.h"
#include "velto/scene/LayerMask.h"
#include "velto/scene/SceneObject.h"

using namespace velto;

namespace {

using Effect = RenderLevelInfoObject::ePOSTFX;
using Quality = RenderLevelInfoObject::ePOSTFX_QUALITY;

constexpr float kFirstStrength = 0.1f;
constexpr float kNoBloomThreshold = 0.99f;
constexpr int kDistortSizes[] = {512, 1024};  // by quality: Low, High
constexpr int kBufferDepthBits = 24;
constexpr int kMotionBlurDepthBits = 8;
constexpr int kHighBloomPass = 1;
constexpr int kLowBloomPass = 0;
constexpr int kAccumulatePass = 0;
constexpr int kMotionComposePass = 1;
constexpr int kMotionBlurDepthBelowMain = 2;
constexpr std::string_view kUberShaderPrefix = "QV/ImageEffect/";
constexpr std::string_view kBloomBlurShader = "QV/ImageEffect/DownSampleAndBlurOnce";
constexpr std::string_view kMotionBlurShader = "QV/ImageEffect/MotionBlur";

const PropertyId kBloomThreshold("_BloomThreshhold");
const PropertyId kBloomIntensity("_BloomIntensity");
const PropertyId kBloom("_Bloom");
const PropertyId kBumpTexture("_BumpTex");
const PropertyId kDistortIntensity("_DistortIntensity");
const PropertyId kBumpAmount("_BumpAmt");
const PropertyId kSampleDistance("_SampleDist");
const PropertyId kSampleStrength("_SampleStrength");
const PropertyId kScreenPosition("_ScrPos");
const PropertyId kAccumulationWeight("_AccumOrig");
const PropertyId kAccumulation("accumTexture");
const PropertyId kMotionBlurred("_MotionBluredTex");

Handle<PostEffectManager> instance;

// The uber shader of a set of effects: "QV/ImageEffect/" and "bloom", "distort" and "blur" in
// this order whatever the list's; empty for none of them.
std::string UberShaderName(int effects) {
  // Bloom with radial blur, for example, gives "QV/ImageEffect/bloomblur". The fixed order means
  // that a set of bits has one name, so shader assets must be named in that order too.
  if (effects == 0) return {};
  std::string name(kUberShaderPrefix);
  if (effects & PostEffectManager::kBloomBit) name += "bloom";
  if (effects & PostEffectManager::kWarpBit) name += "distort";
  if (effects & PostEffectManager::kRadialBit) name += "blur";
  return name;
}

Ref<RenderTexture> MakeTexture(int width, int height, int depthBits, RenderTextureFormat format,
                               const char* name) {
  Ref<RenderTexture> texture = Make<RenderTexture>(width, height, depthBits, format);
  texture->SetName(name);
  return texture;
}

// Texel for pixel, the nearest texel is the filtered one, and software drivers take it far faster.
void SetFilterFor(RenderTexture& source, const RenderTexture* target, bool isResampled) {
  // A null target stands for the screen, so its size is the one compared.
  const int width = target ? target->GetWidth() : Screen::GetWidth();
  const int height = target ? target->GetHeight() : Screen::GetHeight();
  // Warp and radial blur read between texels, so with them equal sizes are not enough for point
  // filtering.
  const bool isTexelForPixel =
      !isResampled && source.GetWidth() == width && source.GetHeight() == height;
  source.SetFilterMode(isTexelForPixel ? FilterMode::Point : FilterMode::Bilinear);
}

// Nulling the reference lets a second call do nothing and lets later checks see that the texture
// is gone.
void Free(Ref<RenderTexture>& texture) {
  if (texture) Destroy(texture.Get());
  texture = nullptr;
}

void Free(Ref<Material>& material) {
  if (material) Destroy(material.Get());
  material = nullptr;
}

}  // namespace

void PostEffectManager::Describe(Class<PostEffectManager>& c) { c.Base<ScriptBehaviour>(); }

PostEffectManager& PostEffectManager::Instance() {
  // The handle is empty before the first use and again once the object is destroyed; the holder
  // outlives scene loads, so the settings do too.
  if (!instance) {
    SceneObject& holder = SceneObject::Create("PostEffectManager");
    holder.KeepAcrossLoads();
    instance = &holder.AddComponent<PostEffectManager>();
  }
  return *instance;
}

bool PostEffectManager::Has(int effect) const {
  return std::ranges::find(_postEffects, effect) != _postEffects.end();
}

bool PostEffectManager::IsHigh() const { return _postQuality == Quality::High; }

void PostEffectManager::Initial(int quality, const std::vector<int>& effects) {
  if (!image_effects::IsSupported()) return;
  if (quality <= Quality::Off || effects.empty()) return ReleaseBuffers();
  // An existing pair of buffers is kept when only the effects change. If a new pair cannot be
  // made, nothing below has run yet and the earlier quality and effects still stand.
  if ((!_colorBufferTexture || !_depthBufferTexture) && !MakeBuffers()) return;
  _postQuality = std::min<int>(quality, Quality::High);
  _postEffects = effects;

  // The bits serve twice: they spell the shader's name and they index `_uberVariants`.
  const int uberEffects = (Has(Effect::Bloom) ? kBloomBit : 0) |
                          (Has(Effect::Warp) ? kWarpBit : 0) |
                          (Has(Effect::RadialBlur) ? kRadialBit : 0);
  _postEffectShaderName = UberShaderName(uberEffects);
  if (Has(Effect::MotionBlur)) SetUpMotionBlur();
  // Without bloom, warp and radial blur the compose is a plain copy.
  _uberMaterial =
      _postEffectShaderName.empty() ? nullptr : image_effects::MakeMaterial(_postEffectShaderName);
  // Variants of the previous set of effects are dropped. The full set's material goes into the
  // slot of its own bits, so ChooseUber finds it there when every effect is working.
  _uberVariants = {};
  _uberVariants[uberEffects] = _uberMaterial;
  _bloomBlurMaterial = image_effects::MakeMaterial(kBloomBlurShader);
  if (Has(Effect::Bloom)) {
    const int size = IsHigh() ? kWorkSize : kLowBloomSize;
    Free(_bloomOut);
    _bloomOut = MakeTexture(size, size, 0, RenderTextureFormat::Default, "BloomTexture");
  }
  if (Has(Effect::Warp)) SetUpDistortion();
  // A zero distance and zero step count keep the radial blur at rest until StartBlur sets them.
  if (Has(Effect::RadialBlur)) {
    _destSampleStrength = 0;
    _fixedFrameCount = 0;
    _blurFrame = 0;
    SampleDist = 0;
  }
  _isReleased = false;
}

void PostEffectManager::ReleaseBuffers() {
  Free(_colorBufferTexture);
  Free(_depthBufferTexture);
}

bool PostEffectManager::MakeBuffers() {
  ReleaseBuffers();
  const int width = Screen::GetWidth();
  const int height = Screen::GetHeight();
  if (width > 0 && height > 0) {
    _colorBufferTexture =
        MakeTexture(width, height, 0, RenderTextureFormat::ARGB32, "ColorBufferTexture");
    _depthBufferTexture = MakeTexture(width, height, kBufferDepthBits, RenderTextureFormat::Depth,
                                      "DepthBufferTexture");
    _colorBufferTexture->Create();
    _depthBufferTexture->Create();
  }
  // A screen without width or height leaves both textures null; testing the colour buffer first
  // keeps the depth buffer from being dereferenced then. A pair with only one half created is
  // released below, so the buffers exist together or not at all.
  if (_colorBufferTexture && _colorBufferTexture->IsCreated() && _depthBufferTexture->IsCreated()) {
    return true;
  }
  Log::Error("Color Buffer create ERROR!!");
  ReleaseBuffers();
  return false;
}

void PostEffectManager::SetUpMotionBlur() {
  if (!_motionBlurCamera) {
    Camera& camera = image_effects::MakeCamera("MotionBlurCam");
    // `_layerMask` holds a layer's number, not a mask: 8 becomes the mask 256. A number out of
    // range gives an empty mask, so the camera draws no objects.
    const bool isLayer = _layerMask >= 0 && _layerMask < LayerMask::kLayerCount;
    camera.SetCullingMask(isLayer ? 1 << _layerMask : 0);
    camera.SetClearFlags(CameraClearFlags::SolidColor);
    camera.SetBackgroundColor({0, 0, 0, 0});
    // With its object inactive the camera draws only when RenderMotionBlur calls Render, after
    // giving it the main camera's placement and lens.
    camera.GetSceneObject().SetActive(false);
    const int size = kWorkSize / (IsHigh() ? 1 : 2);
    Free(_motionBlurTexture);
    Free(_accumTexture);
    _motionBlurTexture =
        MakeTexture(size, size, kMotionBlurDepthBits, RenderTextureFormat::ARGB32, "MotionBlurTex");
    _accumTexture =
        MakeTexture(size, size, kMotionBlurDepthBits, RenderTextureFormat::ARGB32, "AccumTex");
    camera.SetTargetTexture(_motionBlurTexture.Get());
    _motionBlurCamera = &camera;
  }
  _motionBlurMaterial = image_effects::MakeMaterial(kMotionBlurShader);
}

void PostEffectManager::SetUpDistortion() {
  if (!_distortCamera) _distortCamera = &image_effects::MakeCamera("DistortCamera");
  const int size = kDistortSizes[IsHigh() ? 1 : 0];
  Camera& camera = *_distortCamera;
  // The camera lets go of the old texture before that is destroyed. Each Initial comes through
  // here, because the size follows the quality: 512 for low, 1024 for high.
  camera.SetTargetTexture(nullptr);
  Free(_distortTexture);
  _distortTexture = MakeTexture(size, size, 0, RenderTextureFormat::Default, "DistortTexture");
  camera.SetTargetTexture(_distortTexture.Get());
  camera.SetClearFlags(CameraClearFlags::SolidColor);
  camera.SetBackgroundColor({0, 0, 0, 0});
  const int layer = LayerMask::NameToLayer("Distort");
  camera.SetCullingMask(layer >= 0 ? 1 << layer : 0);
  // StopRedirecting switches this camera off, so a new Initial has to switch it on again.
  camera.SetEnabled(true);
}

void PostEffectManager::ReleaseAll() {
  Free(_bloomOut);
  // This has to come before the distortion texture is freed, since the camera would otherwise
  // still hold it as its target; the motion blur camera is detached below for the same reason. The
  // colour and depth buffers are not freed here, and the next Initial takes them up again.
  StopRedirecting();
  Free(_distortTexture);
  Free(_bloomBlurMaterial);
  _postEffects.clear();
  if (_motionBlurCamera) _motionBlurCamera->SetTargetTexture(nullptr);
  Free(_motionBlurTexture);
  Free(_accumTexture);
  Free(_motionBlurMaterial);
  _isReleased = true;
}

// Nothing composes the buffers until the next Initial, so the cameras draw where they did before.
void PostEffectManager::StopRedirecting() {
  if (_distortCamera) {
    _distortCamera->SetTargetTexture(nullptr);
    // Without its target it would draw its layer onto the screen.
    _distortCamera->SetEnabled(false);
  }
  // The target is cleared only while it is still the colour buffer; one that other code has set in
  // the meantime stays.
  if (Camera* camera = _currentCamera.Get();
      camera && camera->GetTargetTexture() == _colorBufferTexture.Get()) {
    camera->SetTargetTexture(nullptr);
  }
}

// A script may destroy the manager's object; the next use makes another.
void PostEffectManager::OnDestroyed() { StopRedirecting(); }

void PostEffectManager::PostRender(Camera& camera, RenderTexture* source,
                                   RenderTexture* destination) {
  if (!image_effects::IsSupported() || _isReleased || _postEffects.empty()) return;
  RenderTexture* image = source;
  // A caller with a source picture has it composed at once. Without one the picture must come from
  // the colour buffer, which holds this camera's frame only if the camera was already drawing into
  // it.
  if (!image) {
    const bool isRedirected =
        &camera == _currentCamera.Get() && camera.GetTargetTexture() == _colorBufferTexture.Get();
    if (!isRedirected) {
      // This frame went to the screen; the buffers hold a picture from the next frame on.
      _currentCamera = &camera;
      if (_colorBufferTexture) {
        camera.SetTargetBuffers(_colorBufferTexture.Get(), _depthBufferTexture.Get());
      }
      return;
    }
    image = _colorBufferTexture.Get();
  }
  if (!image) return;
  if (Has(Effect::MotionBlur)) {
    if (_isStartMotionBlur) {
      RenderMotionBlur(camera);
    } else {
      // While motion blur is stopped the accumulation stays marked as stale, so the next start
      // begins from a fresh picture instead of the trail of the last run.
      _initializeAccumTexture = true;
    }
  }
  Compose(*image, destination);
}

void PostEffectManager::RenderMotionBlur(Camera& main) {
  Camera* camera = _motionBlurCamera.Get();
  if (!camera || !_motionBlurTexture || !_accumTexture) return;
  camera->SetDepth(main.GetDepth() - kMotionBlurDepthBelowMain);
  image_effects::CopyPlacement(*camera, main);
  image_effects::CopyLens(*camera, main);
  camera->Render();
  if (!_motionBlurTexture || !_accumTexture) return;
  // The first frame after a start has no history, so the accumulation begins as a copy of the
  // picture just drawn.
  if (_initializeAccumTexture) {
    Graphics::Blit(_motionBlurTexture.Get(), _accumTexture.Get());
    _initializeAccumTexture = false;
  }
  const Ref<RenderTexture> temporary =
      RenderTexture::GetTemporary(_accumTexture->GetWidth(), _accumTexture->GetHeight(),
                                  kMotionBlurDepthBits, RenderTextureFormat::ARGB32);
  Graphics::Blit(_accumTexture.Get(), temporary.Get());
  Graphics::Blit(temporary.Get(), _accumTexture.Get());
  RenderTexture::ReleaseTemporary(temporary.Get());
  if (_motionBlurMaterial) {
    _motionBlurMaterial->SetFloat(kAccumulationWeight, _accumIntensity);
    _motionBlurMaterial->SetTexture(kAccumulation, _accumTexture.Get());
    Graphics::Blit(_motionBlurTexture.Get(), _accumTexture.Get(), _motionBlurMaterial.Get(),
                   kAccumulatePass);
  }
  Shader::SetGlobalTexture(kMotionBlurred, _accumTexture.Get());
}

void PostEffectManager::Compose(RenderTexture& source, RenderTexture* destination) {
  const Camera* main = Camera::GetMain();
  Material* uber = nullptr;
  bool isResampled = false;
  if (_uberMaterial) {
    int working = 0;
    // ReadyBloom and ReadyDistortion do more than answer: the first draws this frame's bloom
    // texture and the second moves the distortion camera. They must therefore run before the
    // material gets its values. Bloom and radial blur working while warp rests give the two bits
    // kBloomBit and kRadialBit.
    if (Has(Effect::Bloom) && ReadyBloom(source)) working |= kBloomBit;
    if (Has(Effect::Warp) && ReadyDistortion(main)) working |= kWarpBit;
    if (Has(Effect::RadialBlur) && SampleDist != 0 && SampleStrength > 0) working |= kRadialBit;
    uber = ChooseUber(working);
    if (uber) SetUberProperties(*uber, working, main);
    isResampled = (working & (kWarpBit | kRadialBit)) != 0;
  }
  // The combined effects go into a half-float temporary first, because the motion blur pass needs
  // their result as its source; only that pass writes to the destination.
  if (Has(Effect::MotionBlur) && _isStartMotionBlur && _motionBlurMaterial) {
    const Ref<RenderTexture> temporary =
        RenderTexture::GetTemporary(kWorkSize, kWorkSize, 0, RenderTextureFormat::ARGBHalf);
    temporary->SetFilterMode(FilterMode::Bilinear);
    SetFilterFor(source, temporary.Get(), isResampled);
    image_effects::Draw(&source, temporary.Get(), uber);
    Graphics::Blit(temporary.Get(), destination, _motionBlurMaterial.Get(), kMotionComposePass);
    RenderTexture::ReleaseTemporary(temporary.Get());
  } else {
    // The filter is chosen after ReadyBloom, which leaves the source bilinear for its own blur;
    // set any earlier, point filtering would be lost.
    SetFilterFor(source, destination, isResampled);
    image_effects::Draw(&source, destination, uber);
  }
}

// An effect with nothing to do this frame leaves the picture as it is, so the compose draws through
// the uber shader of the others alone: software drivers run every sample of a shader, taken or not.
// Without that shader the full one serves.
Material* PostEffectManager::ChooseUber(int working) {
  // Null makes Draw a plain copy, so slot 0 of the variants is never read.
  if (working == 0) return nullptr;
  Ref<Material>& variant = _uberVariants[working];
  if (!variant) {
    // Shader::Find is used directly because a missing variant is no error here: the full material
    // takes over, and SetUberProperties gives its resting effects neutral values.
    if (Ref<Shader> shader = Shader::Find(UberShaderName(working)))
      variant = Make<Material>(shader);
  }
  return variant ? variant.Get() : _uberMaterial.Get();
}

// Every frame gives the chosen material all of the frame's values, so that none is left from a
// frame that chose it for other effects: an effect at rest gets the values under which it changes
// nothing.
void PostEffectManager::SetUberProperties(Material& uber, int working, const Camera* main) {
  // The tests go by the configured effects, not the working ones, since the full material may be
  // standing in and needs values for the resting effects too.
  if (Has(Effect::Bloom)) {
    if (working & kBloomBit) {
      uber.SetFloat(kBloomIntensity, BloomIntensity);
      uber.SetTexture(kBloom, _bloomOut.Get());
    } else {
      // Black adds no light, and it replaces a bloom texture left from an earlier frame.
      uber.SetTexture(kBloom, &Texture2D::GetBlack());
    }
  }
  if (Has(Effect::Warp)) {
    const Camera* camera = _distortCamera.Get();
    uber.SetTexture(kBumpTexture, camera ? camera->GetTargetTexture() : nullptr);
    uber.SetVector(kDistortIntensity, {_distortIntensity.x, _distortIntensity.y, 0, 0});
    uber.SetFloat(kBumpAmount, _distortBumpAmt);
  }
  if (Has(Effect::RadialBlur)) {
    uber.SetFloat(kSampleDistance, SampleDist);
    uber.SetFloat(kSampleStrength, SampleStrength);
    if (working & kRadialBit) {
      // The blur's centre is a world position, so it is projected anew each frame and stays on its
      // spot while the camera moves. Without a main camera it falls to the viewport's origin.
      const Vector3 centre = main ? main->WorldToViewportPoint(wp) : Vector3(0);
      uber.SetVector(kScreenPosition, {centre.x, centre.y, 0, 0});
    }
  }
}

bool PostEffectManager::ReadyBloom(RenderTexture& source) {
  // Both conditions are needed for off: a threshold of 1 with white skips the blur, while the same
  // threshold with a tinted colour still runs it, as some channels then have a lower limit.
  const bool isOff = BloomThreshold > kNoBloomThreshold && BloomThresholdColor == Color::White();
  if (isOff || !_bloomOut || !_bloomBlurMaterial) return false;
  BlurForBloom(source, *_bloomOut);
  return true;
}

void PostEffectManager::BlurForBloom(RenderTexture& source, RenderTexture& target) {
  const int pass = IsHigh() ? kHighBloomPass : kLowBloomPass;
  const int size = kWorkSize / (IsHigh() ? 1 : 2);
  // The threshold works per channel: a colour of (1, 0.5, 0.5) at 0.8 gives limits of 0.8, 0.4 and
  // 0.4.
  _bloomBlurMaterial->SetVector(kBloomThreshold, ToVector(BloomThresholdColor) * BloomThreshold);
  source.SetFilterMode(FilterMode::Bilinear);
  const Ref<RenderTexture> temporary = RenderTexture::GetTemporary(size, size);
  temporary->SetFilterMode(FilterMode::Bilinear);
  image_effects::BlurBothWays(*_bloomBlurMaterial, pass, source, *temporary, target);
  RenderTexture::ReleaseTemporary(temporary.Get());
}

bool PostEffectManager::ReadyDistortion(const Camera* main) {
  Camera* camera = _distortCamera.Get();
  // Without a main camera the distortion camera keeps its last placement and lens.
  if (camera && main) {
    image_effects::CopyPlacement(*camera, *main);
    image_effects::CopyLens(*camera, *main);
  }
  // With no live heat effect the amount is zeroed, not just ignored, so the full material also
  // gets 0 if it stands in for a variant.
  if (HeatDistortEffect::ret <= 0) _distortBumpAmt = 0;
  return _distortBumpAmt != 0;
}

void PostEffectManager::StartBlur(Vector3 position, float distance, float strength, int steps) {
  _isRadialEnable = true;
  wp = position;
  SampleDist = distance;
  // The blur shows at this strength from the next compose, before any physics step has run. A call
  // during a running blur starts over from here.
  SampleStrength = _startSampleStrength = kFirstStrength;
  _destSampleStrength = strength;
  _fixedFrameCount = 0;
  _blurFrame = steps;
}

// Raises the strength in equal steps, then lowers it to zero. StartBlur with strength 0.5 and 10
// steps starts at 0.1 and adds 0.04 on counts 0 to 10, reaching 0.54. The next step turns round:
// the start becomes 0.54, the goal 0, and each later step takes off 0.054.
void PostEffectManager::OnPhysicsStep() {
  // Besides skipping a finished blur, this keeps the division below from meeting a step count of
  // zero.
  if (_blurFrame < 1 || !_isRadialEnable) return;
  if (_fixedFrameCount > _blurFrame) {
    _startSampleStrength = SampleStrength;
    _destSampleStrength = 0;
    // The increment at the end still runs, so the way down begins at count 1 and takes ten steps
    // in that example.
    _fixedFrameCount = 0;
  } else {
    SampleStrength += (_destSampleStrength - _startSampleStrength) / static_cast<float>(_blurFrame);
    // Once the strength is no longer above zero the steps stop, and Compose leaves the radial bit
    // out by the same test.
    _isRadialEnable = SampleStrength > 0;
  }
  ++_fixedFrameCount;
}
