/*
 * Ties sound names to a button or toggle on the same object, or to the enabling of the component.
 * Each route ends in SwitchPlaySound, which picks the name.
 */
#include "audio/UISound.h"

#include "audio/XAudioManager.h"
#include "velto/ui/Button.h"
#include "velto/ui/Toggle.h"

using namespace velto;

void UISound::Describe(Class<UISound>& c) {
  c.Base<ScriptBehaviour>()
      .Field("soundDefine", &UISound::soundDefine, Stored)
      .Field("soundDefine2", &UISound::soundDefine2, Stored)
      .Field("autoPlay", &UISound::autoPlay, Stored);
}

void UISound::PlaySound() { SwitchPlaySound(true); }

void UISound::SwitchPlaySound(bool isOn) {
  const std::string& define = isOn ? soundDefine : soundDefine2;
  // A toggle with only the first name set stays silent when it turns off, without a logged error.
  if (!define.empty()) XAudioManager::Play(define);
}

void UISound::OnEnabled() {
  if (autoPlay) PlaySound();
}

void UISound::OnFirstFrame() {
  if (autoPlay) return;
  // The control may outlive this component, so the listeners hold a handle and test it at each
  // call.
  const Handle<UISound> self = this;
  if (auto* button = GetComponent<ui::Button>()) {
    button->GetClickEvent().AddListener([self] {
      if (self) self->PlaySound();
    });
  } else if (auto* toggle = GetComponent<ui::Toggle>()) {
    toggle->GetChangeEvent().AddListener([self](bool isOn) {
      if (self) self->SwitchPlaySound(isOn);
    });
  }
}
