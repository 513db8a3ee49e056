#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "velto/device/InputChange.h"

namespace velto {

// Input written down by frame number (see docs/device.md). It comes in sections, each counting its
// frames from a moment of the run: "main", "boot", or one that is noted by name.
class InputReplay {
 public:
  InputReplay() = default;
  // Raises an Error that names the first malformed line.
  explicit InputReplay(std::string_view text);

  // Starts the first section of this name that has not started yet.
  void NoteMoment(std::string_view name);

  // Adds what is due in this frame, or in this step of a movie.
  void TakeDue(std::vector<InputChange>& changes);

  // Only started sections count: the others may never get their turn.
  bool HasAnyLeft() const;
  // The same without the sections that count frames of the game, which stands still in a movie.
  bool HasAnyLeftForModal() const;
  bool HasPressure() const { return hasPressure_; }
  bool StartsWithPad() const { return firstPadUse_ == PadUse::Played; }

 private:
  enum class PadUse { None, Plugged, Played };

  struct Entry {
    int frame;
    InputChange change;
  };

  struct Section {
    // Negative before its moment.
    int GetFrame() const;

    std::string moment;
    std::vector<Entry> entries;
    std::size_t next = 0;
    int framesSinceNoted = -1;
  };

  void ReadLine(std::string_view line);
  void NoteDevices(const InputChange& change);

  std::vector<Section> sections_;
  bool hasPressure_ = false;
  PadUse firstPadUse_ = PadUse::None;
};

}  // namespace velto
