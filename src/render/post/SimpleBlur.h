#pragma once

#include <optional>
#include <string>

#include "velto/core/Callback.h"
#include "velto/core/Handle.h"
#include "velto/graphics/Material.h"
#include "velto/graphics/RenderTexture.h"
#include "velto/scene/Component.h"
#include "velto/ui/RawImage.h"

enum class SimpleBlurTarget { Camera, Texture };
VELTO_ENUM(SimpleBlurTarget, Camera, Texture);

// The blurred backgrounds of UI windows: on a camera it blurs one of the camera's pictures per
// request, or a texture in every late frame, into one result texture that a raw image can show.
// The camera itself always shows its sharp picture.
class SimpleBlur : public velto::ScriptBehaviour {
 public:
  static void Describe(velto::Class<SimpleBlur>& c);

  using eBlurTarget = SimpleBlurTarget;

  // A longer duration than the last frame's grows the size from 0 over it.
  void Blur(eBlurTarget target, float size, std::optional<float> duration = {});
  // The next camera picture is copied, unblurred, into the result; for the rest of its life.
  void ProcessGainCameraTexture();
  void RefreshStates();
  // Calls back at the end of this frame with the result, or none.
  void GetBlurs(velto::Callback<void(velto::RenderTexture*)> callback);

  velto::RenderTexture* GetResult() const { return _blurTex.Get(); }
  velto::Material* GetMaterial() const { return _blurMaterial.Get(); }

  void OnFirstFrame() override;
  void OnImage(velto::RenderTexture& source, velto::RenderTexture* destination) override;
  void OnLateFrame() override;
  void OnDestroyed() override;

  eBlurTarget BlurTarget = eBlurTarget::Camera;
  float BlurSize = 0;
  int _downSample = 1;
  velto::Ref<velto::Texture> SourceTexture;
  velto::Handle<velto::ui::RawImage> SourceRawImage;
  std::string _shaderName = "Hidden/FastBlur";

 private:
  void BlurInto(velto::Texture& source);
  velto::RenderTextureFormat ResultFormat() const;

  velto::Ref<velto::Material> _blurMaterial;
  bool _isDealCam = true;
  bool _isSupport = false;
  bool _isTextureExit = false;
  float _duration = 0;
  bool _isTweenEnable = false;
  float _blurSizeFinal = 0;
  float _durationLerp = 0;
  velto::Ref<velto::RenderTexture> _blurTex;
  bool _isJustProgressTexture = false;
};
