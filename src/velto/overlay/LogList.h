// The log as the in-game viewer lists it: every entry, from any thread, with repeats collapsed.
#pragma once

#include <array>
#include <functional>
#include <mutex>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "velto/core/Log.h"
#include "velto/core/Ref.h"

namespace velto {

class Texture;

// Captures entries for as long as it lives. Any thread may log; what it logs waits in a locked
// queue until the main thread calls Take, which collapses repeats into one line with a count and
// keeps the latest distinct lines.
class LogList {
 public:
  struct Line {
    std::string text;
    std::string stack;
    LogLevel level;
    int count;
  };

  static constexpr size_t kMostLines = 10'000;

  LogList();

  // Moves the queued entries into the list.
  void Take();
  const std::vector<Line>& GetLines() const { return lines_; }
  // Entries captured, repeats included.
  size_t GetTotal() const { return total_; }
  // Every line has a number, which stays with it as older lines go: the first kept line's is this,
  // and the others' follow.
  size_t GetFirstNumber() const { return dropped_; }
  void Clear();

 private:
  void Add(std::string_view text, std::string_view stack, LogLevel level);
  void Reindex();

  // An entry's text and stack lie one after the other in the queue's characters.
  struct Queued {
    size_t textSize;
    size_t stackSize;
    LogLevel level;
  };
  struct Queue {
    std::vector<Queued> entries;
    std::string characters;
  };

  std::mutex mutex_;
  Queue queue_;
  Queue taken_;  // swapped with the queue, so that both keep their room
  std::vector<Line> lines_;
  std::unordered_multimap<size_t, size_t> index_;  // by the hash of level, text and stack
  size_t total_ = 0;
  size_t dropped_ = 0;    // lines let go since the start
  LogListener listener_;  // last, so that it stops before the rest goes
};

// The viewer's panel over a LogList: a toolbar, the lines filtered by kind and text, the stack of
// the selected line, the device's information, and graphs of memory and of the frame rate. Its view
// settings live in a file, which it reads at once and rewrites whenever one changes.
class LogPanel {
 public:
  // With a picture, which its owner may change at any time, the button shows that instead of its
  // caption, as tall as the other buttons.
  struct Button {
    std::string caption;
    std::string tooltip;
    std::function<void()> pressed;
    const Ref<Texture>* picture = nullptr;
  };

  struct Settings {
    bool showInfo = true, showWarnings = true, showErrors = true;
    bool collapse = true;
    bool showDevice = false;
    std::string filter;
    bool operator==(const Settings&) const = default;
  };

  // An empty path keeps the settings in memory only.
  LogPanel(LogList& list, std::string settingsPath);
  ~LogPanel() { Hide(); }
  LogPanel(const LogPanel&) = delete;
  LogPanel& operator=(const LogPanel&) = delete;

  void Show();
  void Hide();
  bool IsShown() const { return panel_ != 0; }

  // Appended to the toolbar, after its information button, in the order added.
  void AddButton(Button button) { buttons_.push_back(std::move(button)); }

  // Adds a frame to the graphs; called every frame, shown or not.
  void Sample(float frameSeconds);

  const Settings& GetSettings() const { return settings_; }

 private:
  static constexpr int kSamples = 120;
  static constexpr size_t kNoLine = SIZE_MAX;

  void Draw();
  void DrawToolbar();
  void DrawGraphs();
  bool Passes(const LogList::Line& line) const;
  void Load();
  void Save() const;

  Settings settings_;
  std::string settingsPath_;
  std::array<float, kSamples> frameMs_{}, memoryMb_{};
  int sampled_ = 0;

  LogList& list_;
  std::vector<Button> buttons_;
  int panel_ = 0;
  size_t selected_ = kNoLine;  // a line's number
};

}  // namespace velto
