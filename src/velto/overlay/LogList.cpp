/*
 * Gathers log entries from all threads into a list of distinct lines, and draws that list as a
 * panel with filters and graphs. The listener only appends to a locked queue; Draw calls Take on
 * the drawing thread, which merges the queue into the lines without holding the lock. Lines are
 * found again through an index of hashes to positions, which must be rebuilt whenever positions
 * shift. The panel remembers its selection by line number instead, so that it survives the
 * dropping of older lines.
 */
#include "velto/overlay/LogList.h"

#include <imgui.h>

#include <algorithm>
#include <fstream>
#include <nlohmann/json.hpp>
#include <utility>

#include "velto/core/Files.h"
#include "velto/device/SystemInfo.h"
#include "velto/overlay/Overlay.h"

namespace velto {
namespace {

size_t HashOf(std::string_view text, std::string_view stack, LogLevel level) {
  const std::hash<std::string_view> hash;
  // The factor keeps a text equal to its stack from cancelling out. Two entries may still share a
  // hash, so Add compares them in full.
  return hash(text) ^ (hash(stack) * 31) ^ static_cast<size_t>(level);
}

// The process's resident memory in megabytes, or 0 where the system does not tell.
float ResidentMegabytes() {
  std::ifstream statm("/proc/self/statm");
  long pages = 0, resident = 0;
  // The second number counts resident pages, taken as 4096 bytes each: 25,600 pages give 100.
  if (!(statm >> pages >> resident)) return 0;
  return static_cast<float>(resident) * 4096.0f / (1024.0f * 1024.0f);
}

}  // namespace

LogList::LogList()
    : listener_([this](std::string_view text, std::string_view stack, LogLevel level) {
        // Runs on the thread that logs. The sizes and the characters go in under one lock, as Take
        // cuts the characters up by the order of the entries.
        const std::lock_guard lock(mutex_);
        queue_.entries.push_back({text.size(), stack.size(), level});
        queue_.characters.append(text).append(stack);
      }) {}

void LogList::Take() {
  {
    const std::lock_guard lock(mutex_);
    // taken_ was left empty by the last call, so the swap empties the queue. The lock is held for
    // this alone, and threads that log do not wait for the merging.
    std::swap(taken_, queue_);
  }
  const std::string_view characters = taken_.characters;
  size_t at = 0;
  for (const Queued& entry : taken_.entries) {
    // With a text of 5 characters and a stack of 3, the text is at 0, the stack at 5 and the next
    // entry at 8.
    Add(characters.substr(at, entry.textSize),
        characters.substr(at + entry.textSize, entry.stackSize), entry.level);
    at += entry.textSize + entry.stackSize;
  }
  // Clearing keeps the capacity, which the next swap hands back to the queue.
  taken_.entries.clear();
  taken_.characters.clear();
}

void LogList::Add(std::string_view text, std::string_view stack, LogLevel level) {
  ++total_;
  const size_t hash = HashOf(text, stack, level);
  for (auto [at, end] = index_.equal_range(hash); at != end; ++at) {
    Line& line = lines_[at->second];
    if (line.level == level && line.text == text && line.stack == stack) {
      // A repeat raises the count where the line stands and does not move it to the end. Once the
      // line has been dropped, the same entry starts again as a new line with a count of 1.
      ++line.count;
      return;
    }
  }
  index_.emplace(hash, lines_.size());
  lines_.push_back({std::string(text), std::string(stack), level, 1});
  // Drops the oldest tenth at once, so that a flood of new lines reindexes rarely.
  if (lines_.size() > kMostLines) {
    // At 10,001 lines this is 1,001, which leaves 9,000 and room for 1,000 more before the next
    // drop.
    const size_t dropped = lines_.size() - kMostLines + kMostLines / 10;
    lines_.erase(lines_.begin(), lines_.begin() + static_cast<long>(dropped));
    // Moves the first line's number on by as many as went, so the lines that stay keep theirs.
    dropped_ += dropped;
    Reindex();
  }
}

void LogList::Reindex() {
  index_.clear();
  for (size_t at = 0; at < lines_.size(); ++at) {
    index_.emplace(HashOf(lines_[at].text, lines_[at].stack, lines_[at].level), at);
  }
}

void LogList::Clear() {
  // The cleared lines use up their numbers, so a number held from before never points at a later
  // line. Entries still in the queue are untouched and appear with the next Take.
  dropped_ += lines_.size();
  lines_.clear();
  index_.clear();
  total_ = 0;
}

LogPanel::LogPanel(LogList& list, std::string settingsPath)
    : settingsPath_(std::move(settingsPath)), list_(list) {
  Load();
}

void LogPanel::Load() {
  if (settingsPath_.empty() || !FileExists(settingsPath_)) return;
  const std::optional<std::string> text = ReadTextFile(settingsPath_);
  // With exceptions turned off, a text that does not parse gives a discarded value, which is not
  // an object and so ends in the warning below.
  const nlohmann::json json = nlohmann::json::parse(text.value_or(""), nullptr, false);
  if (!json.is_object()) {
    Log::Warning("The log viewer's settings in {0} are unreadable; it starts with its defaults",
                 settingsPath_);
    return;
  }
  // A key that is absent or of the wrong type leaves its setting at the default, so one bad value
  // does not cost the others.
  const auto read = [&json](const char* key, auto& value) {
    using T = std::decay_t<decltype(value)>;
    const auto found = json.find(key);
    if (found == json.end()) return;
    if constexpr (std::is_same_v<T, bool>) {
      if (found->is_boolean()) value = found->template get<bool>();
    } else {
      if (found->is_string()) value = found->template get<std::string>();
    }
  };
  read("showInfo", settings_.showInfo);
  read("showWarnings", settings_.showWarnings);
  read("showErrors", settings_.showErrors);
  read("collapse", settings_.collapse);
  read("showDevice", settings_.showDevice);
  read("filter", settings_.filter);
}

void LogPanel::Save() const {
  if (settingsPath_.empty()) return;
  // The keys must stay the same as those that Load reads.
  const nlohmann::json json = {
      {"showInfo", settings_.showInfo},     {"showWarnings", settings_.showWarnings},
      {"showErrors", settings_.showErrors}, {"collapse", settings_.collapse},
      {"showDevice", settings_.showDevice}, {"filter", settings_.filter}};
  Guarded([&] { WriteFileAtomically(settingsPath_, json.dump(2)); });
}

void LogPanel::Sample(float frameSeconds) {
  // The arrays are rings: sample 121 overwrites slot 0. DrawGraphs works out the oldest and newest
  // slots from the same counter.
  const int at = sampled_++ % kSamples;
  frameMs_[at] = frameSeconds * 1000;
  // Reading the memory costs a file, so it is read twice a second at thirty frames.
  memoryMb_[at] = at % 15 == 0 || sampled_ == 1 ? ResidentMegabytes()
                                                : memoryMb_[(at + kSamples - 1) % kSamples];
}

void LogPanel::Show() {
  // An id of 0 means that the panel is not shown, so a second call adds nothing.
  if (!panel_) panel_ = Overlay::AddPanel([this] { Draw(); });
}

void LogPanel::Hide() {
  // The overlay's function holds a pointer to this panel, so the destructor calls this too. The id
  // is reset, which makes a second call harmless.
  if (panel_) Overlay::RemovePanel(std::exchange(panel_, 0));
}

bool LogPanel::Passes(const LogList::Line& line) const {
  // Any level besides Info and Warning counts as an error. The filter is case-sensitive and looks
  // at the text, not at the stack.
  const bool kind = line.level == LogLevel::Info      ? settings_.showInfo
                    : line.level == LogLevel::Warning ? settings_.showWarnings
                                                      : settings_.showErrors;
  return kind &&
         (settings_.filter.empty() || line.text.find(settings_.filter) != std::string::npos);
}

void LogPanel::Draw() {
  list_.Take();
  const ImVec2 size = ImGui::GetIO().DisplaySize;
  ImGui::SetNextWindowPos({0, 0});
  ImGui::SetNextWindowSize(size);
  ImGui::Begin("Log", nullptr, ImGuiWindowFlags_NoTitleBar | ImGuiWindowFlags_NoResize);

  // Kept to compare with at the end, so the file is written only in frames where the toolbar
  // changed a setting.
  const Settings before = settings_;
  DrawToolbar();
  if (settings_.showDevice) {
    ImGui::Text("%s, %s, %d processors of %s, %d MB", SystemInfo::GetDeviceModel().c_str(),
                SystemInfo::GetOperatingSystem().c_str(), SystemInfo::GetProcessorCount(),
                SystemInfo::GetProcessorType().c_str(), SystemInfo::GetSystemMemorySize());
    ImGui::Text("%s, %s, %s", SystemInfo::GetGraphicsDeviceName().c_str(),
                SystemInfo::GetGraphicsDeviceVendor().c_str(),
                SystemInfo::GetGraphicsDeviceVersion().c_str());
  }
  DrawGraphs();
  const auto& lines = list_.GetLines();
  ImGui::BeginChild("Lines", {0, size.y * 0.5f}, true);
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
      // Only the first line of the text is shown, because the clipper works out positions from
      // rows of equal height.
      std::string label = line.text.substr(0, line.text.find('\n'));
      if (settings_.collapse && line.count > 1)
        label = "(" + std::to_string(line.count) + ") " + label;
      // The text goes beside an empty label, since the toolkit would read marks in it.
      ImGui::PushID(shown[row]);
      const float start = ImGui::GetCursorPosX();
      // The position in the list shifts when old lines go, but this number does not. With 1,001
      // dropped, position 4 is number 1,005.
      const size_t number = list_.GetFirstNumber() + shown[row];
      if (ImGui::Selectable("", selected_ == number, ImGuiSelectableFlags_AllowItemOverlap))
        selected_ = number;
      ImGui::SameLine(start);
      ImGui::TextUnformatted(label.data(), label.data() + label.size());
      ImGui::PopID();
      ImGui::PopStyleColor();
    }
  }
  ImGui::EndChild();
  // A selected line that the list let go is shown no more.
  if (selected_ != kNoLine && selected_ - list_.GetFirstNumber() < lines.size()) {
    const LogList::Line& line = lines[selected_ - list_.GetFirstNumber()];
    ImGui::TextWrapped("%s\n%s", line.text.c_str(), line.stack.c_str());
  }
  ImGui::End();
  if (!(settings_ == before)) Save();
}

namespace {

bool DrawButton(const LogPanel::Button& button) {
  // The caption also stands in while the picture is empty, so its owner may fill it in later.
  if (!button.picture || !*button.picture) return ImGui::Button(button.caption.c_str());
  // The button's address sets its id apart from those of the other picture buttons.
  ImGui::PushID(&button);
  const float side = ImGui::GetFontSize();
  const bool pressed = ImGui::ImageButton(Overlay::PictureId(*button.picture), {side, side});
  ImGui::PopID();
  return pressed;
}

}  // namespace

void LogPanel::DrawToolbar() {
  int counts[3] = {};
  // Counts repeats too, and before Clear is handled, so in the frame of that press the labels
  // still show the old numbers.
  for (const LogList::Line& line : list_.GetLines()) {
    counts[std::min(static_cast<int>(line.level), 2)] += line.count;
  }
  if (ImGui::Button("Clear")) list_.Clear();
  ImGui::SameLine();
  ImGui::Checkbox("Collapse", &settings_.collapse);
  ImGui::SameLine();
  ImGui::Checkbox(("Info " + std::to_string(counts[0])).c_str(), &settings_.showInfo);
  ImGui::SameLine();
  ImGui::Checkbox(("Warnings " + std::to_string(counts[1])).c_str(), &settings_.showWarnings);
  ImGui::SameLine();
  ImGui::Checkbox(("Errors " + std::to_string(counts[2])).c_str(), &settings_.showErrors);
  ImGui::SameLine();
  if (ImGui::Button("Device")) settings_.showDevice = !settings_.showDevice;
  for (const Button& button : buttons_) {
    ImGui::SameLine();
    if (DrawButton(button) && button.pressed) button.pressed();
    if (!button.tooltip.empty() && ImGui::IsItemHovered()) {
      ImGui::SetTooltip("%s", button.tooltip.c_str());
    }
  }
  // The toolkit edits a fixed buffer. copy adds no terminator, so the last byte is left at zero. A
  // longer filter is cut to 255 characters here, but the setting keeps its full length until the
  // field is edited.
  char text[256] = {};
  settings_.filter.copy(text, sizeof text - 1);
  if (ImGui::InputText("Filter", text, sizeof text)) settings_.filter = text;
}

void LogPanel::DrawGraphs() {
  const int count = std::min(sampled_, kSamples);
  // Until the ring is full the oldest sample is in slot 0; afterwards it is the one to be
  // overwritten next. After 130 samples the graph starts at slot 10, and the newest is in slot 9.
  const int offset = sampled_ > kSamples ? sampled_ % kSamples : 0;
  const float width = ImGui::GetContentRegionAvail().x / 2 - 8;
  const float lastMs = count ? frameMs_[(sampled_ - 1) % kSamples] : 0;
  const float lastMb = count ? memoryMb_[(sampled_ - 1) % kSamples] : 0;
  const std::string fps =
      std::to_string(lastMs > 0 ? static_cast<int>(1000 / lastMs + 0.5f) : 0) + " fps";
  const std::string memory = std::to_string(static_cast<int>(lastMb)) + " MB";
  // The fixed top of 100 ms keeps the scale steady from frame to frame, while FLT_MAX below lets
  // the toolkit fit the memory graph to its values.
  ImGui::PlotLines("##frames", frameMs_.data(), count, offset, fps.c_str(), 0, 100, {width, 60});
  ImGui::SameLine();
  ImGui::PlotLines("##memory", memoryMb_.data(), count, offset, memory.c_str(), 0, FLT_MAX,
                   {width, 60});
}

}  // namespace velto
