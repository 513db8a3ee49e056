#include "debug/LogViewer.h"

#include <utility>

#include "scripting/core/ScriptHost.h"
#include "velto/core/Files.h"
#include "velto/device/Input.h"
#include "velto/lua/Machine.h"
#include "velto/overlay/LogList.h"
#include "velto/scene/Application.h"
#include "velto/scene/SceneObject.h"
#include "velto/scene/Time.h"

using namespace velto;

namespace {

// Beside the game's other stored data; nowhere without a data folder.
std::string SettingsPath() {
  const std::string& folder = Application::GetPersistentDataPath();
  return folder.empty() ? std::string() : JoinPath(folder, "LogViewer.json");
}

}  // namespace

void LogViewer::Describe(Class<LogViewer>& c) {
  c.Doc("The in-game log viewer: three fingers held for a second, or the back-quote key, open it.")
      .Base<ScriptBehaviour>()
      .Field("gmImage", &LogViewer::gmImage, Stored);
}

LogViewer::LogViewer()
    : list_(std::make_unique<LogList>()),
      panel_(std::make_unique<LogPanel>(*list_, SettingsPath())) {
  // The GM entry shows gmImage; without one it reads "GM".
  panel_->AddButton({"GM", "GM info and tool", [this] { pressed_ = Pressed::Gm; }, &gmImage});
  panel_->AddButton({"Close", "", [this] { pressed_ = Pressed::Close; }});
}

LogViewer::~LogViewer() = default;

void LogViewer::Show() { panel_->Show(); }

bool LogViewer::IsShown() const { return panel_->IsShown(); }

void LogViewer::Hide() {
  if (!panel_->IsShown()) return;
  panel_->Hide();
  GetSceneObject().SendMessage("OnLogViewerHidden");
}

void LogViewer::OnDestroyed() { panel_->Hide(); }

void LogViewer::OnEveryFrame() {
  list_->Take();
  panel_->Sample(Time::GetUnscaledDeltaTime());
  // Presses are handled here rather than inside the drawing, which a script must not destroy.
  switch (std::exchange(pressed_, Pressed::None)) {
    case Pressed::Close:
      return Hide();
    case Pressed::Gm:
      return PressGm();
    case Pressed::None:
      break;
  }
  if (IsShown()) return;
  if (Input::GetKeyDown(KeyCode::BackQuote)) return Show();
  if (Input::GetTouchCount() < 3) {
    fingersSince_ = -1;
  } else if (fingersSince_ < 0) {
    fingersSince_ = Time::GetUnscaledTime();
  } else if (Time::GetUnscaledTime() - fingersSince_ >= 1) {
    fingersSince_ = -1;
    Show();
  }
}

void LogViewer::PressGm() {
  const Handle<LogViewer> self(this);
  if (lua::Machine* machine = ScriptHost::GetMainMachine()) {
    if (const lua::Function tool = machine->GetFunction("gm_show_tool")) tool.Call();
  }
  // The tool may have destroyed the viewer, or its scene object.
  if (LogViewer* viewer = self.Get()) viewer->Hide();
}
