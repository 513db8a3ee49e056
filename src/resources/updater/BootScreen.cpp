#include "resources/updater/BootScreen.h"

#include "resources/updater/BootWindows.h"
#include "scripting/core/GameConfig.h"
#include "scripting/core/GameVersion.h"
#include "scripting/core/Region.h"
#include "velto/core/Math.h"
#include "velto/device/Screen.h"
#include "velto/scene/Time.h"
#include "velto/ui/Canvas.h"
#include "velto/ui/Image.h"
#include "velto/ui/RectTransform.h"

using namespace boot_windows;
using namespace velto;

namespace {

constexpr float kGlideSeconds = 0.1f;

float EaseOut(float t) { return t * (2 - t); }

std::string Unescape(std::string_view text) {
  constexpr std::string_view kLetters = "nrt";
  constexpr std::string_view kMeanings = "\n\r\t";
  std::string plain;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const bool isEscape = text[i] == '\\' && i + 1 < text.size();
    const std::size_t letter = isEscape ? kLetters.find(text[++i]) : kLetters.npos;
    plain += letter == kLetters.npos ? text[i] : kMeanings[letter];
  }
  return plain;
}

}  // namespace

void BootScreen::OnCreated() {
  FitBackground();
  content = FindPart<ui::Text>(*this, "BottomInfo/Content");
  progressValue = FindPart<ui::Text>(*this, "BottomInfo/Progress");
  progressBar = FindPart<ui::Image>(*this, "BottomInfo/BarBg/Mask");
  headEffect = FindPart<RectTransform>(*this, "BottomInfo/BarBg/Mask/HeadEffect");
  desc = FindPart<ui::Text>(*this, "BottomInfo/Desc");
  tip = FindPart<ui::Text>(*this, "BottomInfo/Tip");
  version = FindPart<ui::Text>(*this, "VersionInfo/Text");
  if (progressBar) maskLegth = RectTransform::Of(*progressBar).GetRect().width;

  SetDesc();
  SetTip("");
  ShowRunningVersion();
  instance = this;
}

void BootScreen::FitBackground() {
  RectTransform* background = FindPart<RectTransform>(*this, "BK");
  const Canvas* canvas = Canvas::Find(GetSceneObject());
  if (!background || !canvas) return;
  const float pixels = canvas->GetScaleFactor() * background->GetRect().width;
  if (pixels <= 0) return;
  const float scale = static_cast<float>(Screen::GetWidth()) / pixels;
  background->SetLocalScale({scale, scale, 1});
}

void BootScreen::SetTitle(std::string title) { Write(content, std::move(title)); }

void BootScreen::SetVersion(std::string text) { Write(version, std::move(text)); }

void BootScreen::ShowRunningVersion() {
  SetVersion(Format("{0} {1}", GameVersion::identifier, GameConfig::version.GetVersion()));
}

void BootScreen::SetTip(std::string text) { Write(tip, std::move(text)); }

void BootScreen::SetDesc() { Write(desc, Unescape(Region::GetTextLocalization("logindesc"))); }

void BootScreen::OnProgress(float progress, std::string_view info) {
  Write(progressValue, Format("{0:P2}  {1}", progress, info));
  StopAllTasks();
  if (GetSceneObject().IsActiveInHierarchy()) StartTask(Glide(Clamp01(progress)));
}

Task BootScreen::Glide(float progress) {
  if (!progressBar) co_return;
  const float start = progressBar->GetFillAmount();
  for (float elapsed = 0; progressBar && elapsed < kGlideSeconds;) {
    elapsed += Time::GetUnscaledDeltaTime();
    const float shown = Lerp(start, progress, EaseOut(Clamp01(elapsed / kGlideSeconds)));
    progressBar->SetFillAmount(shown);
    if (headEffect) headEffect->SetAnchoredPosition({maskLegth * shown, 0});
    co_await NextFrame();
  }
}
