#include "velto/overlay/LogList.h"

#include <imgui.h>

#include <algorithm>
#include <utility>

#include "velto/overlay/Overlay.h"

namespace velto {
namespace {

std::string KeyOf(std::string_view text, std::string_view stack, LogLevel level) {
  std::string key(1, static_cast<char>('0' + static_cast<int>(level)));
  key.append(text).append(1, '\0').append(stack);
  return key;
}

}  // namespace

LogList::LogList()
    : listener_([this](std::string_view text, std::string_view stack, LogLevel level) {
        const std::lock_guard lock(mutex_);
        queue_.push_back({std::string(text), std::string(stack), level});
      }) {}

void LogList::Take() {
  std::vector<Queued> taken;
  {
    const std::lock_guard lock(mutex_);
    taken.swap(queue_);
  }
  for (Queued& entry : taken) Add(std::move(entry.text), std::move(entry.stack), entry.level);
}

void LogList::Add(std::string text, std::string stack, LogLevel level) {
  ++total_;
  std::string key = KeyOf(text, stack, level);
  if (const auto found = index_.find(key); found != index_.end()) {
    ++lines_[found->second].count;
    return;
  }
  index_.emplace(std::move(key), lines_.size());
  lines_.push_back({std::move(text), std::move(stack), level, 1});
  // Drops the oldest tenth at once, so that a flood of new lines reindexes rarely.
  if (lines_.size() > kMostLines) {
    lines_.erase(lines_.begin(),
                 lines_.begin() + static_cast<long>(lines_.size() - kMostLines + kMostLines / 10));
    Reindex();
  }
}

void LogList::Reindex() {
  index_.clear();
  for (size_t at = 0; at < lines_.size(); ++at) {
    index_.emplace(KeyOf(lines_[at].text, lines_[at].stack, lines_[at].level), at);
  }
}

void LogList::Clear() {
  lines_.clear();
  index_.clear();
  total_ = 0;
}

void LogPanel::Show() {
  if (!panel_) panel_ = Overlay::AddPanel([this] { Draw(); });
}

void LogPanel::Hide() {
  if (panel_) Overlay::RemovePanel(std::exchange(panel_, 0));
}

bool LogPanel::Passes(const LogList::Line& line) const {
  const bool kind = line.level == LogLevel::Info      ? showInfo
                    : line.level == LogLevel::Warning ? showWarnings
                                                      : showErrors;
  return kind && (filter.empty() || line.text.find(filter) != std::string::npos);
}

void LogPanel::Draw() {
  list_.Take();
  const ImVec2 size = ImGui::GetIO().DisplaySize;
  ImGui::SetNextWindowPos({0, 0});
  ImGui::SetNextWindowSize(size);
  ImGui::Begin("Log", nullptr, ImGuiWindowFlags_NoTitleBar | ImGuiWindowFlags_NoResize);

  int counts[3] = {};
  for (const LogList::Line& line : list_.GetLines()) {
    counts[std::min(static_cast<int>(line.level), 2)] += line.count;
  }
  if (ImGui::Button("Clear")) list_.Clear();
  ImGui::SameLine();
  ImGui::Checkbox("Collapse", &collapse);
  ImGui::SameLine();
  ImGui::Checkbox(("Info " + std::to_string(counts[0])).c_str(), &showInfo);
  ImGui::SameLine();
  ImGui::Checkbox(("Warnings " + std::to_string(counts[1])).c_str(), &showWarnings);
  ImGui::SameLine();
  ImGui::Checkbox(("Errors " + std::to_string(counts[2])).c_str(), &showErrors);
  for (const Button& button : buttons_) {
    ImGui::SameLine();
    if (ImGui::Button(button.caption.c_str()) && button.pressed) button.pressed();
    if (!button.tooltip.empty() && ImGui::IsItemHovered())
      ImGui::SetTooltip("%s", button.tooltip.c_str());
  }
  char text[256] = {};
  filter.copy(text, sizeof text - 1);
  if (ImGui::InputText("Filter", text, sizeof text)) filter = text;

  const auto& lines = list_.GetLines();
  ImGui::BeginChild("Lines", {0, size.y * 0.6f}, true);
  static const ImVec4 kColours[] = {{1, 1, 1, 1}, {1, 0.85f, 0.2f, 1}, {1, 0.35f, 0.3f, 1}};
  // Only the visible rows are built, so a full list costs what a short one does.
  std::vector<int> shown;
  for (int at = 0; at < static_cast<int>(lines.size()); ++at) {
    if (Passes(lines[at])) shown.push_back(at);
  }
  ImGuiListClipper clipper;
  clipper.Begin(static_cast<int>(shown.size()));
  while (clipper.Step()) {
    for (int row = clipper.DisplayStart; row < clipper.DisplayEnd; ++row) {
      const LogList::Line& line = lines[shown[row]];
      ImGui::PushStyleColor(ImGuiCol_Text, kColours[std::min(static_cast<int>(line.level), 2)]);
      std::string label = line.text.substr(0, line.text.find('\n'));
      if (collapse && line.count > 1) label = "(" + std::to_string(line.count) + ") " + label;
      label += "##" + std::to_string(shown[row]);
      if (ImGui::Selectable(label.c_str(), selected_ == shown[row])) selected_ = shown[row];
      ImGui::PopStyleColor();
    }
  }
  ImGui::EndChild();
  if (selected_ >= 0 && selected_ < static_cast<int>(lines.size())) {
    const LogList::Line& line = lines[selected_];
    ImGui::TextWrapped("%s\n%s", line.text.c_str(), line.stack.c_str());
  }
  ImGui::End();
}

}  // namespace velto
