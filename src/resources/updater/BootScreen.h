#pragma once

#include <string>
#include <string_view>

#include "velto/scene/Component.h"

namespace velto {
class RectTransform;
namespace ui {
class Image;
class Text;
}  // namespace ui
}  // namespace velto

// The view that fills the screen during the launch. It stays until the scripts destroy it.
class BootScreen : public velto::ScriptBehaviour {
 public:
  static inline velto::Handle<BootScreen> instance;

  void SetTitle(std::string title);
  void SetVersion(std::string text);
  // The build's identifier and the running version.
  void ShowRunningVersion();
  void SetTip(std::string text);
  void SetDesc();
  // Glides the bar to a fraction from 0 to 1.
  void OnProgress(float progress, std::string_view info);

  void OnCreated() override;

 private:
  void FitBackground();
  velto::Task Glide(float progress);

  velto::Handle<velto::ui::Text> content;
  velto::Handle<velto::ui::Text> progressValue;
  velto::Handle<velto::ui::Image> progressBar;
  velto::Handle<velto::RectTransform> headEffect;
  float maskLegth = 0;
  velto::Handle<velto::ui::Text> desc;
  velto::Handle<velto::ui::Text> tip;
  velto::Handle<velto::ui::Text> version;
};
