#pragma once

#include <memory>

#include "velto/core/Ref.h"
#include "velto/graphics/Texture.h"
#include "velto/scene/Component.h"

namespace velto {
class LogList;
class LogPanel;
}  // namespace velto

// The in-game log viewer that a scene can carry. It captures the log from its creation, whether
// shown or not, and opens on three fingers held for a second or on the back-quote key. Its toolbar
// closes it and hands over to the scripts' GM tool.
class LogViewer : public velto::ScriptBehaviour {
 public:
  static void Describe(velto::Class<LogViewer>& c);

  LogViewer();
  ~LogViewer() override;

  void Show();
  // What the close button does: stops drawing and tells the scene object's components.
  void Hide();
  bool IsShown() const;

  // The GM button's picture; without one it reads "GM".
  velto::Ref<velto::Texture> gmImage;

  velto::LogList& GetList() { return *list_; }

 protected:
  void OnEveryFrame() override;
  void OnDestroyed() override;

 private:
  void PressGm();

  std::unique_ptr<velto::LogList> list_;
  std::unique_ptr<velto::LogPanel> panel_;
  float fingersSince_ = -1;
  enum class Pressed { None, Close, Gm } pressed_ = Pressed::None;
};
