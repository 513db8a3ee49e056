#pragma once

#include <string>

#include "velto/core/Callback.h"
#include "velto/scene/Component.h"

namespace velto::ui {
class Button;
class Text;
}  // namespace velto::ui

// The modal dialog of the launch. Its buttons only call their actions: whoever opened it closes it.
// Actions add up, so clear them before filling a dialog again.
class PreBreakingWindow : public velto::ScriptBehaviour {
 public:
  using Action = velto::Callback<void()>;

  // Null when the built-in template is missing.
  static PreBreakingWindow* ShowBreakingWindow();
  static void CloseBreakingWidnow();
  // The dialog that is on the screen, or null.
  static PreBreakingWindow* FindShown();

  // With one button, and with two.
  void ShowBreackingInfo(std::string title, std::string content, std::string buttonText,
                         Action confirmCallback);
  void ShowBreackingInfo(std::string title, std::string content, std::string confirmText,
                         std::string cancleText, Action confirmCallback, Action cancleCallBack);

  void RefreshWindowOnClick(Action confirmCallback, Action cancleCallBack);
  void ClearWindowOnClick();
  void CloseMe();

  // Its title and content, as one line.
  std::string GetMessage() const;

  void OnCreated() override;

 private:
  velto::Handle<velto::ui::Text> _title;
  velto::Handle<velto::ui::Text> _content;
  velto::Handle<velto::ui::Button> _confirm;
  velto::Handle<velto::ui::Text> _confirmText;
  velto::Handle<velto::ui::Button> _cancle;
  velto::Handle<velto::ui::Text> _cancleText;
};
