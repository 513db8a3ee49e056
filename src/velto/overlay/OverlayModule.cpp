/*
 * Carries the ImGui toolkit through each frame in three steps that depend on their order:
 * ReadInput feeds it and opens the frame, AfterLateHooks runs the panels, and Draw closes the
 * frame and renders it. The flag building_ links them: ReadInput sets it once a frame is open, and
 * the other two return at once without it. The toolkit's context and font are made in the first
 * frame that has a panel, and stay until the destructor. Panels and pictures are shared through
 * OverlayPanels.
 */
#include "velto/overlay/OverlayModule.h"

#include <imgui.h>
#include <imgui_internal.h>

#include <algorithm>
#include <optional>

#include "velto/core/Files.h"
#include "velto/core/Log.h"
#include "velto/device/Input.h"
#include "velto/device/Screen.h"
#include "velto/device/Window.h"
#include "velto/overlay/OverlayPanels.h"
#include "velto/overlay/OverlayRenderer.h"
#include "velto/scene/Time.h"
#include "velto/ui/FontFace.h"

namespace velto {
namespace {

constexpr float kFontPixels = 16;
// The toolkit asserts that its time moves forward, so a frame of no length, as when two fall on
// the same tick, is passed on as a millisecond.
constexpr float kShortestFrame = 1.0f / 1000;

// The font's bytes stay for as long as the atlas reads them.
std::optional<Bytes> fontFile;

void AddDefaultFont(ImGuiIO& io) {
  fontFile = ReadFile(FontFace::FindDefaultFile());
  if (!fontFile || fontFile->empty()) {
    io.Fonts->AddFontDefault();
    return;
  }
  ImFontConfig config;
  // The bytes belong to fontFile; an atlas that owned them would free them too, with its own
  // allocator.
  config.FontDataOwnedByAtlas = false;
  io.Fonts->AddFontFromMemoryTTF(fontFile->data(), static_cast<int>(fontFile->size()), kFontPixels,
                                 &config, io.Fonts->GetGlyphRangesChineseSimplifiedCommon());
}

// KeyMap leads from the toolkit's keys to places in KeysDown. Those places are KeyCode values
// here, which is why FeedKeys can cast one back to ask for its state.
void MapKeys(ImGuiIO& io) {
  const std::pair<ImGuiKey_, KeyCode> keys[] = {{ImGuiKey_Tab, KeyCode::Tab},
                                                {ImGuiKey_LeftArrow, KeyCode::LeftArrow},
                                                {ImGuiKey_RightArrow, KeyCode::RightArrow},
                                                {ImGuiKey_UpArrow, KeyCode::UpArrow},
                                                {ImGuiKey_DownArrow, KeyCode::DownArrow},
                                                {ImGuiKey_PageUp, KeyCode::PageUp},
                                                {ImGuiKey_PageDown, KeyCode::PageDown},
                                                {ImGuiKey_Home, KeyCode::Home},
                                                {ImGuiKey_End, KeyCode::End},
                                                {ImGuiKey_Insert, KeyCode::Insert},
                                                {ImGuiKey_Delete, KeyCode::Delete},
                                                {ImGuiKey_Backspace, KeyCode::Backspace},
                                                {ImGuiKey_Space, KeyCode::Space},
                                                {ImGuiKey_Enter, KeyCode::Return},
                                                {ImGuiKey_Escape, KeyCode::Escape},
                                                {ImGuiKey_KeyPadEnter, KeyCode::KeypadEnter},
                                                {ImGuiKey_A, KeyCode::A},
                                                {ImGuiKey_C, KeyCode::C},
                                                {ImGuiKey_V, KeyCode::V},
                                                {ImGuiKey_X, KeyCode::X},
                                                {ImGuiKey_Y, KeyCode::Y},
                                                {ImGuiKey_Z, KeyCode::Z}};
  for (const auto& [key, code] : keys) io.KeyMap[key] = static_cast<int>(code);
}

// The pointer is the first touch, which the mouse is too; the toolkit's origin is the top left.
void FeedPointer(ImGuiIO& io) {
  const float height = Screen::GetSize().y;
  if (Input::GetTouchCount() > 0) {
    const Touch touch = Input::GetTouch(0);
    io.MousePos = ImVec2(touch.position.x, height - touch.position.y);
    // A touch in its last frame already counts as released, but still gives its position, so the
    // click lands where the finger left.
    io.MouseDown[0] = !touch.IsOver();
  } else {
    const Vector2 mouse = Input::GetMousePosition();
    io.MousePos =
        Input::IsMousePresent() ? ImVec2(mouse.x, height - mouse.y) : ImVec2(-FLT_MAX, -FLT_MAX);
    io.MouseDown[0] = false;
  }
  io.MouseDown[1] = Input::GetMouseButton(1);
  io.MouseWheel = Input::GetMouseScrollDelta().y;
}

void FeedKeys(ImGuiIO& io) {
  for (int index = 0; index < ImGuiKey_COUNT; ++index) {
    const int key = io.KeyMap[index];
    // A key that MapKeys left out keeps the toolkit's -1, which is no place in KeysDown.
    if (key >= 0) io.KeysDown[key] = Input::GetKey(static_cast<KeyCode>(key));
  }
  io.KeyCtrl = Input::GetKey(KeyCode::LeftControl) || Input::GetKey(KeyCode::RightControl);
  io.KeyShift = Input::GetKey(KeyCode::LeftShift) || Input::GetKey(KeyCode::RightShift);
  io.KeyAlt = Input::GetKey(KeyCode::LeftAlt) || Input::GetKey(KeyCode::RightAlt);
  const std::string& typed = Input::GetInputString();
  if (!typed.empty()) io.AddInputCharactersUTF8(typed.c_str());
}

void LogRecovery(void* /*data*/, const char* message, ...) {
  Log::Error("An overlay panel left its window open: {0}", message);
}

}  // namespace

OverlayModule::OverlayModule() = default;

// The order matters: the atlas reads the font's bytes until its context is destroyed, so fontFile
// goes after it. Clearing the shared state last drops the remaining panels and lets a later module
// start afresh.
OverlayModule::~OverlayModule() {
  if (!OverlayPanels::Get().isRunning) return;
  renderer_.reset();
  ImGui::DestroyContext();
  fontFile.reset();
  OverlayPanels::Get() = {};
}

bool OverlayModule::Start() {
  if (OverlayPanels::Get().isRunning) return true;
  ImGui::CreateContext();
  ImGuiIO& io = ImGui::GetIO();
  io.IniFilename = nullptr;  // what a panel keeps, it keeps itself
  io.LogFilename = nullptr;
  // Promises that the renderer honours a command's VtxOffset, which lets a list with 16-bit
  // indices hold more than 65536 vertices.
  io.BackendFlags |= ImGuiBackendFlags_RendererHasVtxOffset;
  MapKeys(io);
  AddDefaultFont(io);
  // NewFrame needs a built atlas, while its pixels reach the GPU only when Draw makes the
  // renderer.
  io.Fonts->Build();
  io.Fonts->SetTexID(reinterpret_cast<ImTextureID>(OverlayPanels::kFontId));
  OverlayPanels::Get().isRunning = true;
  return true;
}

void OverlayModule::ReadInput() {
  building_ = false;
  OverlayPanels& panels = OverlayPanels::Get();
  panels.pictures.clear();
  // What the toolkit wanted when its last window closed holds no longer.
  panels.isShown = !panels.entries.empty() && Start();
  if (!panels.isShown) return;
  ImGuiIO& io = ImGui::GetIO();
  io.DisplaySize = ImVec2(Screen::GetSize().x, Screen::GetSize().y);
  io.DeltaTime = std::max(Time::GetUnscaledDeltaTime(), kShortestFrame);
  FeedPointer(io);
  FeedKeys(io);
  ImGui::NewFrame();
  building_ = true;
}

// A panel may add or remove panels, itself included; one removed before its turn does not run.
void OverlayModule::AfterLateHooks() {
  if (!building_) return;
  // The loop runs over a copy, since a panel that changes the entries would invalidate iterators
  // into them. A panel added meanwhile waits for the next frame.
  running_.assign(OverlayPanels::Get().entries.begin(), OverlayPanels::Get().entries.end());
  for (const OverlayPanels::Entry& entry : running_) {
    if (!OverlayPanels::Get().Has(entry.id)) continue;
    Guarded([&] { (*entry.panel)(); });
    // Closes what this panel left open before the next one runs, whose widgets would otherwise
    // land in the wrong window.
    ImGui::ErrorCheckEndFrameRecover(&LogRecovery);
  }
  running_.clear();
}

void OverlayModule::Draw() {
  if (!building_) return;
  building_ = false;
  // Ends the frame that NewFrame opened, even if there turns out to be no context to draw with;
  // the next NewFrame must not find it still open.
  ImGui::Render();
  if (!Window::EnsureContext()) return;
  // Made this late because its constructor already calls GL, which needs the context.
  if (!renderer_) renderer_ = std::make_unique<OverlayRenderer>();
  renderer_->Render(*ImGui::GetDrawData(), OverlayPanels::Get().pictures);
  OverlayPanels::Get().pictures.clear();
}

}  // namespace velto
