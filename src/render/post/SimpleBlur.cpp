/*
 * Serves blur requests through flags that the frame callbacks read. Blur and
 * ProcessGainCameraTexture choose the target and call RefreshStates, which arms _isDealCam for a
 * camera request; OnImage spends that flag on a single picture. OnLateFrame blurs the source
 * texture instead, but only while no camera request is waiting. Both paths write the same
 * _blurTex, which is made at first need, keeps its first size and format, and is released in
 * OnDestroyed.
 */
#include "render/post/SimpleBlur.h"

#include <algorithm>
#include <cmath>

#include "render/post/ImageEffectSupport.h"
#include "velto/device/Screen.h"
#include "velto/device/SystemInfo.h"
#include "velto/graphics/Graphics.h"
#include "velto/graphics/Shader.h"
#include "velto/scene/Time.h"

using namespace velto;

namespace {

// The limit itself is excluded: at a global maximum LOD of exactly 400 RefreshStates reports no
// support.
constexpr int kLeastBlurLod = 400;
constexpr int kMiddleDivisor = 4;
constexpr int kDownSamplePass = 0;
constexpr int kFirstBlurPass = 1;
constexpr int kSecondBlurPass = 2;
const PropertyId kParameter("_Parameter");

Ref<RenderTexture> MakeResult(int width, int height, RenderTextureFormat format) {
  Ref<RenderTexture> texture = Make<RenderTexture>(width, height, 0, format);
  texture->SetFilterMode(FilterMode::Bilinear);
  texture->SetName("SimpleBlurTexture");
  return texture;
}

}  // namespace

void SimpleBlur::Describe(Class<SimpleBlur>& c) {
  using Self = SimpleBlur;
  c.Base<ScriptBehaviour>()
      .Doc("Blurs its camera's picture once per request, or a texture every frame, for UI.")
      .Field("BlurTarget", &Self::BlurTarget)
      .Field("BlurSize", &Self::BlurSize)
      .Field("SourceTexture", &Self::SourceTexture)
      .Field("SourceRawImage", &Self::SourceRawImage)
      .Field("_downSample", &Self::_downSample, Stored)
      .Field("_shaderName", &Self::_shaderName, Stored)
      .Method("Blur(target, size, duration)", &Self::Blur)
      .Method("ProcessGainCameraTexture", &Self::ProcessGainCameraTexture)
      .Method("RefreshStates", &Self::RefreshStates)
      .Method("GetBlurs(callback)", &Self::GetBlurs);
}

void SimpleBlur::Blur(eBlurTarget target, float size, std::optional<float> given) {
  const float duration = given.value_or(0);
  BlurTarget = target;
  BlurSize = size;
  if (duration > Time::GetDeltaTime()) {
    _isTweenEnable = true;
    _duration = _durationLerp = duration;
    _blurSizeFinal = size;
  }
  RefreshStates();
}

void SimpleBlur::ProcessGainCameraTexture() {
  BlurTarget = eBlurTarget::Camera;
  _isTweenEnable = false;
  _isJustProgressTexture = true;
  RefreshStates();
}

// An unsupported device leaves early, so _isTextureExit keeps its former value. A SourceTexture
// that is already set wins over the raw image's own texture.
void SimpleBlur::RefreshStates() {
  _isDealCam = BlurTarget == eBlurTarget::Camera;
  _isSupport = image_effects::IsSupported() && Shader::GetGlobalMaximumLod() > kLeastBlurLod;
  if (!_isSupport) return;
  if (SourceTexture) {
    _isTextureExit = true;
  } else if (ui::RawImage* image = SourceRawImage.Get()) {
    _isTextureExit = true;
    SourceTexture = image->GetTexture();
  }
}

void SimpleBlur::GetBlurs(Callback<void(RenderTexture*)> callback) {
  Require(callback, "GetBlurs needs a callback");
  // The lambda captures nothing and takes its values as parameters, because a coroutine keeps its
  // parameters in its own frame while captures would end with the lambda. The handle is tested
  // after the wait: if the component has gone by then, the callback isn't called.
  StartTask([](Handle<SimpleBlur> self, Callback<void(RenderTexture*)> then) -> Task {
    co_await EndOfFrame{};
    if (self) then(self->_blurTex.Get());
  }(this, callback));
}

void SimpleBlur::OnFirstFrame() {
  RefreshStates();
  _blurMaterial = image_effects::MakeMaterial(_shaderName);
}

void SimpleBlur::OnImage(RenderTexture& source, RenderTexture* destination) {
  if (_isDealCam && _isSupport) {
    // The request is spent here, so later pictures pass straight through until RefreshStates arms
    // it again. Without support the flag stays set and the request keeps waiting.
    _isDealCam = false;
    if (_isJustProgressTexture) {
      if (!_blurTex)
        _blurTex = MakeResult(Screen::GetWidth(), Screen::GetHeight(), RenderTextureFormat::ARGB32);
      Graphics::Blit(&source, _blurTex.Get());
    } else {
      BlurInto(source);
    }
  }
  Graphics::Blit(&source, destination);
}

void SimpleBlur::OnLateFrame() {
  if (!_isDealCam && _isTextureExit) {
    ui::RawImage* image = SourceRawImage.Get();
    // The original is remembered before the image is handed the result below, so later frames blur
    // the original again and not their own output.
    if (_isSupport && !SourceTexture && image) SourceTexture = image->GetTexture();
    if (Texture* source = SourceTexture.Get()) {
      BlurInto(*source);
      if ((image = SourceRawImage.Get())) image->SetTexture(_blurTex.Get());
    }
  }
  if (_isTweenEnable) {
    _durationLerp -= Time::GetDeltaTime();
    // With a final size of 8 and a duration of 2, half a second leaves _durationLerp at 1.5 and
    // BlurSize at 8 * 0.25 = 2. The clamp stops the last step, where _durationLerp falls below 0,
    // from overshooting. The texture blur above has already run, so it uses the new size one frame
    // later.
    BlurSize = _blurSizeFinal * std::clamp(1 - _durationLerp / _duration, 0.0f, 1.0f);
    if (_durationLerp <= 0) _isTweenEnable = false;
  }
}

void SimpleBlur::OnDestroyed() {
  if (_blurMaterial) Destroy(_blurMaterial.Get());
  // The image lets go of the result before the texture is released.
  if (ui::RawImage* image = SourceRawImage.Get()) image->SetTexture(nullptr);
  if (_blurTex) _blurTex->Release();
}

RenderTextureFormat SimpleBlur::ResultFormat() const {
  return SystemInfo::SupportsRenderTextureFormat(static_cast<int>(RenderTextureFormat::ARGBHalf))
             ? RenderTextureFormat::ARGBHalf
             : RenderTextureFormat::ARGB32;
}

void SimpleBlur::BlurInto(Texture& given) {
  // Each step of _downSample halves the spread: a BlurSize of 3 gives 1.5 at the default of 1.
  const float spread = BlurSize / std::exp2(static_cast<float>(_downSample));
  const int width = given.GetWidth();
  const int height = given.GetHeight();
  if (!_blurTex) _blurTex = MakeResult(width, height, ResultFormat());
  // A script may have made the result its own source: blur a copy of it.
  Ref<RenderTexture> copy;
  Texture* source = &given;
  if (source == _blurTex.Get()) {
    copy = RenderTexture::GetTemporary(width, height, 0, ResultFormat());
    Graphics::Blit(source, copy.Get());
    source = copy.Get();
  }
  source->SetFilterMode(FilterMode::Bilinear);
  Material* material = _blurMaterial.Get();
  if (material) material->SetVector(kParameter, {spread, -spread, 0, 0});
  image_effects::Draw(source, _blurTex.Get(), material, kDownSamplePass);
  // A source of 1920 x 1080 gets a middle texture of 480 x 270; the lower bound of 1 keeps sources
  // narrower than 4 pixels valid. The two blur passes go out to it and back, so neither reads the
  // texture it writes and the picture ends in _blurTex.
  const Ref<RenderTexture> middle = RenderTexture::GetTemporary(
      std::max(width / kMiddleDivisor, 1), std::max(height / kMiddleDivisor, 1), 0, ResultFormat());
  middle->SetFilterMode(FilterMode::Bilinear);
  image_effects::Draw(_blurTex.Get(), middle.Get(), material, kFirstBlurPass);
  image_effects::Draw(middle.Get(), _blurTex.Get(), material, kSecondBlurPass);
  RenderTexture::ReleaseTemporary(middle.Get());
  if (copy) RenderTexture::ReleaseTemporary(copy.Get());
}
