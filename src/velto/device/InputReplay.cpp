/*
 * Holds written input in sections and hands out what is due. The constructor reads the lines, puts
 * each event into the section opened last and sorts the sections by frame; TakeDue then moves the
 * sections' next indexes forward, so an event is given once. NoteMoment sets a named section
 * going, and that section's clock is TakeDue itself, which must therefore run once per frame or
 * step of a movie.
 */
#include "velto/device/InputReplay.h"

#include <algorithm>

#include "velto/core/Text.h"
#include "velto/device/InputLine.h"
#include "velto/scene/Application.h"
#include "velto/scene/Time.h"

namespace velto {
namespace {

constexpr std::string_view kMain = "main";
constexpr std::string_view kBoot = "boot";

}  // namespace

int InputReplay::Section::GetFrame() const {
  if (moment == kMain) return Application::GetFramesSinceScriptsStarted();
  return moment == kBoot ? Time::GetFrameCount() : framesSinceNoted;
}

InputReplay::InputReplay(std::string_view text) : sections_{{std::string(kMain)}} {
  int number = 0;
  for (const std::string& line : Split(WithoutByteOrderMark(text), '\n')) {
    ++number;
    try {
      ReadLine(Trim(line));
    } catch (const Error& error) {
      Fail("line {0}: {1}", number, error.what());
    }
  }
  // Must be stable: a down and an up of the same frame have to stay in their written order.
  for (Section& section : sections_) std::ranges::stable_sort(section.entries, {}, &Entry::frame);
}

void InputReplay::ReadLine(std::string_view line) {
  if (line.empty() || line.front() == '#') return;
  if (line.front() == '@') {
    // In "@dialog # note" the '#' is at 8, so 7 characters from 1 on are taken and trimmed to
    // "dialog". Without a '#' the count is huge and substr stops at the end.
    sections_.push_back({std::string(Trim(line.substr(1, line.find('#') - 1)))});
    return;
  }
  const std::string_view time = line.substr(0, line.find_first_of(" \t"));
  const std::optional<int> frame = ParseInt(time);
  Require(frame && *frame >= 0, "\"{0}\" is no frame number", time);
  const std::vector<InputChange> changes = ParseInputLine(line.substr(time.size()));
  Require(!changes.empty(), "frame {0} has no event", *frame);
  for (const InputChange& change : changes) {
    NoteDevices(change);
    sections_.back().entries.push_back({*frame, change});
  }
}

void InputReplay::NoteDevices(const InputChange& change) {
  using Change = InputChange::Kind;
  hasPressure_ |= change.IsTouch() && change.value > 0;
  if (firstPadUse_ != PadUse::None) return;
  if (change.kind == Change::PadPlug) {
    firstPadUse_ = change.value != 0 ? PadUse::Plugged : PadUse::Played;
  } else if (change.kind == Change::PadButton || change.kind == Change::PadAxis) {
    firstPadUse_ = PadUse::Played;
  }
}

void InputReplay::NoteMoment(std::string_view name) {
  const auto section = std::ranges::find_if(sections_, [&](const Section& candidate) {
    // A section starts only once, so two named "dialog" serve the first and the second dialog in
    // turn.
    return candidate.moment == name && candidate.framesSinceNoted < 0;
  });
  if (section != sections_.end()) section->framesSinceNoted = 0;
}

void InputReplay::TakeDue(std::vector<InputChange>& changes) {
  for (Section& section : sections_) {
    if (section.next == section.entries.size()) continue;
    // Counted before the comparison: a section just noted goes from 0 to 1 here, so its events for
    // frames 0 and 1 are both due at once.
    if (section.framesSinceNoted >= 0) ++section.framesSinceNoted;
    const int frame = section.GetFrame();
    while (section.next < section.entries.size() && section.entries[section.next].frame <= frame) {
      changes.push_back(section.entries[section.next++].change);
    }
  }
}

bool InputReplay::HasAnyLeftForModal() const {
  return std::ranges::any_of(sections_, [](const Section& section) {
    return section.next < section.entries.size() && section.framesSinceNoted >= 0;
  });
}

bool InputReplay::HasAnyLeft() const {
  return std::ranges::any_of(sections_, [](const Section& section) {
    return section.next < section.entries.size() && section.GetFrame() >= 0;
  });
}

}  // namespace velto
