/*
 * Opens a dialog from a built-in template, fills in its texts and connects its two buttons to the
 * caller's actions. The static methods find the dialog again by its object's name, so no pointer
 * has to be kept. A click runs the listeners and leaves the dialog open, until CloseMe or
 * CloseBreakingWidnow destroys it.
 */
#include "resources/updater/PreBreakingWindow.h"

#include "resources/updater/BootWindows.h"
#include "velto/assets/Resources.h"
#include "velto/device/Input.h"
#include "velto/ui/Button.h"

using namespace boot_windows;
using namespace velto;

namespace {

// Names both the template and the opened object, so the lookups below depend on the two being the
// same.
constexpr const char* kName = "PreBreakingWindow";

}  // namespace

PreBreakingWindow* PreBreakingWindow::ShowBreakingWindow() {
  const Ref<SceneObject> original = Resources::Load<SceneObject>(kName);
  return original ? &Open(*original, kName).AddComponent<PreBreakingWindow>() : nullptr;
}

void PreBreakingWindow::CloseBreakingWidnow() { Destroy(SceneObject::Find(kName)); }

PreBreakingWindow* PreBreakingWindow::FindShown() {
  const SceneObject* window = Live(SceneObject::Find(kName));
  return window ? window->GetComponent<PreBreakingWindow>() : nullptr;
}

// The paths must match the template, down to the spelling of Cancle. The button handles are tested
// before each use, as either may be null.
void PreBreakingWindow::OnCreated() {
  _title = FindPart<ui::Text>(*this, "Background/Title/Title");
  _content = FindPart<ui::Text>(*this, "Mask/Content");
  _confirm = FindPart<ui::Button>(*this, "ButtonContainer/Confirm");
  _confirmText = FindPart<ui::Text>(*this, "ButtonContainer/Confirm/Text");
  _cancle = FindPart<ui::Button>(*this, "ButtonContainer/Cancle");
  _cancleText = FindPart<ui::Text>(*this, "ButtonContainer/Cancle/Text");
}

void PreBreakingWindow::ShowBreackingInfo(std::string title, std::string content,
                                          std::string buttonText, Action confirmCallback) {
  ShowBreackingInfo(std::move(title), std::move(content), std::move(buttonText), "",
                    confirmCallback, nullptr);
  // Nothing here turns the button on again, so a dialog filled this way keeps its single button.
  if (_cancle) _cancle->GetSceneObject().SetActive(false);
}

void PreBreakingWindow::ShowBreackingInfo(std::string title, std::string content,
                                          std::string confirmText, std::string cancleText,
                                          Action confirmCallback, Action cancleCallBack) {
  Write(_title, std::move(title));
  Write(_content, std::move(content));
  Write(_confirmText, std::move(confirmText));
  Write(_cancleText, std::move(cancleText));
  RefreshWindowOnClick(confirmCallback, cancleCallBack);
  Input::NoteMoment("dialog");
}

void PreBreakingWindow::RefreshWindowOnClick(Action confirmCallback, Action cancleCallBack) {
  // A null action adds no listener, which is how the one-button form leaves the other button
  // without one.
  if (_confirm && confirmCallback) _confirm->GetClickEvent().AddListener(confirmCallback);
  if (_cancle && cancleCallBack) _cancle->GetClickEvent().AddListener(cancleCallBack);
}

void PreBreakingWindow::ClearWindowOnClick() {
  if (_confirm) _confirm->GetClickEvent().RemoveAllListeners();
  if (_cancle) _cancle->GetClickEvent().RemoveAllListeners();
}

void PreBreakingWindow::CloseMe() { Destroy(&GetSceneObject()); }

std::string PreBreakingWindow::GetMessage() const {
  // A missing part counts as empty text.
  return Format("{0}: {1}", _title ? _title->GetText() : "", _content ? _content->GetText() : "");
}
