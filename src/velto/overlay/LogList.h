// The log as the in-game viewer lists it: every entry, from any thread, with repeats collapsed.
#pragma once

#include <functional>
#include <mutex>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "velto/core/Log.h"

namespace velto {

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
  void Clear();

 private:
  void Add(std::string text, std::string stack, LogLevel level);
  void Reindex();

  struct Queued {
    std::string text;
    std::string stack;
    LogLevel level;
  };

  std::mutex mutex_;
  std::vector<Queued> queue_;
  std::vector<Line> lines_;
  std::unordered_map<std::string, size_t> index_;  // by level, text and stack
  size_t total_ = 0;
  LogListener listener_;  // last, so that it stops before the rest goes
};

// The viewer's panel over a LogList: a toolbar, the lines filtered by kind and text, and the stack
// of the selected line.
class LogPanel {
 public:
  struct Button {
    std::string caption;
    std::string tooltip;
    std::function<void()> pressed;
  };

  explicit LogPanel(LogList& list) : list_(list) {}
  ~LogPanel() { Hide(); }
  LogPanel(const LogPanel&) = delete;
  LogPanel& operator=(const LogPanel&) = delete;

  void Show();
  void Hide();
  bool IsShown() const { return panel_ != 0; }

  // Appended to the toolbar after the viewer's own buttons. A press runs after the frame's drawing.
  void AddButton(Button button) { buttons_.push_back(std::move(button)); }

  bool showInfo = true, showWarnings = true, showErrors = true;
  bool collapse = true;
  std::string filter;

 private:
  void Draw();
  bool Passes(const LogList::Line& line) const;

  LogList& list_;
  std::vector<Button> buttons_;
  int panel_ = 0;
  int selected_ = -1;
};

}  // namespace velto
