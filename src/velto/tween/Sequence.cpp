/*
 * Plays tweens and calls along a shared timeline. `items_` is kept in order of end time for
 * travelling forward, and `wayBack_` holds indices in order of start, latest first, for travelling
 * back. Show compares the wanted time with `cursor_` and walks one way or the other, moving each
 * tween it meets and making each call it passes. Changing the items raises `serial_`, so a walk
 * interrupted by its own callback stops instead of using outdated places.
 */
#include "velto/tween/Sequence.h"

#include <algorithm>
#include <numeric>

#include "velto/core/Log.h"

namespace velto {
namespace {

// A time this near to an item counts as having reached it.
constexpr double kNear = 1e-5;
constexpr double kLatestTime = 1e9;
constexpr int kMaxNesting = 32;

// At the latest time, doubles are still about 1e-7 apart, much finer than `kNear`.
double Sane(double seconds) { return Clamp(seconds, 0.0, kLatestTime); }

}  // namespace

void Sequence::Describe(Class<Sequence>& c) { c.Base<Tween>(); }

Sequence::Sequence(Shared* target) : Tween(target, 0) { SetEase(kLinearEase); }

void Sequence::CheckOpen() const {
  // The outer sequence took this one's length when it was added and would not notice it growing.
  // It also rules out circles, since a sequence that is being added to has no parent.
  Require(!parent_, "a sequence that is inside another one cannot be added to");
}

double Sequence::Adopt(Tween& tween) {
  CheckOpen();
  Require(tween.IsActive(), "a dead tween cannot be added to a sequence");
  Require(!tween.parent_, "the tween is in a sequence already");
  Require(&tween != this, "a sequence cannot hold itself");
  if (const Sequence* inner = Cast<Sequence>(&tween)) {
    Require(inner->height_ < kMaxNesting, "sequences nest at most {0} deep", kMaxNesting);
    // No outer sequence needs updating, because this one has none while it is open.
    height_ = std::max(height_, inner->height_ + 1);
  }
  // An endless tween has no end to place on the timeline, so it plays once.
  if (tween.GetLoops() == kEndless) tween.SetLoops(1, tween.loopType_);
  tween.parent_ = this;
  tween.Reroute();
  tween.state_.playing = true;
  // Only its distance says how long a speed-based tween takes.
  if (tween.settings_.isSpeedBased) tween.Initialize();
  // Its getter may have killed this sequence, which took with it only the tweens it held already.
  if (!IsActive()) tween.Die(Voice::Own);
  return double{tween.GetDelay()} + tween.GetFullDuration();
}

void Sequence::Insert(double time, Tween& tween) {
  if (!IsActive()) return;
  const double length = Adopt(tween);
  lastStart_ = Sane(time);
  // Inserted at 2 with a delay of 0.5 and a second to run, a tween gets the item 2.5 to 3.5, while
  // `lastStart_` stays 2.
  Add({lastStart_ + double{tween.GetDelay()}, lastStart_ + length, &tween});
}

void Sequence::Prepend(Tween& tween) {
  if (!IsActive()) return;
  const double length = Adopt(tween);
  // Makes room first, so that the new item is not shifted along with the others.
  Shift(length);
  lastStart_ = 0;
  Add({tween.GetDelay(), length, &tween});
}

void Sequence::InsertCall(double time, Callback<void()> call) {
  if (!IsActive()) return;
  CheckOpen();
  lastStart_ = Sane(time);
  Add({lastStart_, lastStart_, nullptr, std::move(call)});
}

// It goes before the calls that are at the start already.
void Sequence::PrependCall(Callback<void()> call) {
  if (!IsActive()) return;
  CheckOpen();
  lastStart_ = 0;
  // Add would put it behind the items that end at the same time.
  items_.insert(items_.begin(), {.call = std::move(call)});
  ++serial_;
}

void Sequence::AppendInterval(float seconds) {
  CheckOpen();
  lastStart_ = duration_;
  // An interval is just extra length without an item, so a walk under way need not stop.
  duration_ += Sane(seconds);
}

void Sequence::PrependInterval(float seconds) {
  CheckOpen();
  Shift(Sane(seconds));
  lastStart_ = 0;
}

void Sequence::Shift(double seconds) {
  for (Item& item : items_) {
    // All items move alike, so both orders stay valid.
    item.start += seconds;
    item.end += seconds;
  }
  duration_ += seconds;
  ++serial_;
}

void Sequence::Add(Item item) {
  duration_ = std::max(duration_, item.end);
  // Items with the same end stay in the order they were added, which is the order in which their
  // calls are made.
  const auto later =
      std::upper_bound(items_.begin(), items_.end(), item.end,
                       [](double end, const Item& other) { return end < other.end; });
  items_.insert(later, std::move(item));
  ++serial_;
}

void Sequence::SortItems() {
  // Comparing sizes is enough: items are added one at a time, a shift keeps their order, and a
  // kill empties both lists.
  if (wayBack_.size() == items_.size()) return;
  wayBack_.resize(items_.size());
  // Numbers the items from the last to the first. The stable sort keeps that for equal starts, so
  // they are undone in the opposite order to the way forward.
  std::iota(wayBack_.rbegin(), wayBack_.rend(), 0);
  std::stable_sort(wayBack_.begin(), wayBack_.end(),
                   [&](std::size_t a, std::size_t b) { return items_[a].start > items_[b].start; });
}

void Sequence::Show(double time, Voice voice) {
  // The ends and times outside them pass without easing, so a wrap can still ask for a time before
  // the start.
  if (time > 0 && time < duration_ && GetEase().curve != Ease::Curve::Linear) {
    time = duration_ * double{Clamp01(GetEase()(ToProgress(time)))};
  }
  // Inner tweens and calls stay silent unless the voice covers them too.
  const Voice inner = voice == Voice::OwnAndInner ? voice : Voice::Silent;
  time >= cursor_ ? TravelForward(time, inner) : TravelBack(time, inner);
}

// After an interruption, the cursor stands at the last call made, so no call is made twice.
void Sequence::TravelForward(double time, Voice voice) {
  const std::uint32_t serial = serial_;
  const double from = cursor_;
  for (std::size_t i = 0; i < items_.size() && serial == serial_; ++i) {
    const Item& item = items_[i];
    // Skips what has not begun and what had ended by the old cursor. From 0 to 3, a call at 1 is
    // made and a tween from 2 to 5 is moved to its first second.
    if (item.start > time + kNear || item.end <= from + kNear) continue;
    // Set before the item acts, so an interruption leaves it there. As items come by end time, it
    // does not run backwards.
    cursor_ = std::min(item.end, time);
    if (item.tween) {
      item.tween->MoveTo(std::max(time - item.start, 0.0), voice);
    } else if (voice != Voice::Silent) {
      Guarded([&] { item.call(); });
    }
  }
  if (serial == serial_) cursor_ = time;
}

void Sequence::TravelBack(double time, Voice voice) {
  SortItems();
  const std::uint32_t serial = serial_;
  const double from = cursor_;
  for (std::size_t i = 0; i < wayBack_.size() && serial == serial_; ++i) {
    const Item& item = items_[wayBack_[i]];
    if (item.start > from + kNear || item.end < time - kNear) continue;
    cursor_ = std::max(item.start, time);
    if (item.tween) {
      // A tween whose start has been passed is put before its start, not merely at 0.
      item.tween->MoveTo(time < item.start ? kBeforeStart : time - item.start, voice);
    } else if (voice != Voice::Silent && item.start < from - kNear) {
      Guarded([&] { item.call(); });
    }
  }
  if (serial == serial_) cursor_ = time;
}

void Sequence::Wrap(bool forward) {
  if (loopType_ == LoopType::Incremental) Rebase(forward);
  // Puts the cursor at the opposite end, so the next lap meets all its items again, without making
  // calls on the way.
  Show(forward ? kBeforeStart : duration_, Voice::Silent);
}

void Sequence::Rebase(bool forward) {
  SortItems();
  const std::uint32_t serial = serial_;
  for (std::size_t i = 0; i < wayBack_.size() && serial == serial_; ++i) {
    // Goes in playing order, because each tween sets out from the value the one before leaves. If
    // x went 0 to 3 and then 3 to 5, the next lap has 5 to 8 and then 8 to 10.
    Tween* tween = items_[wayBack_[forward ? wayBack_.size() - 1 - i : i]].tween.Get();
    // A tween that has not been initialized has no captured values to move.
    if (tween && tween->state_.initialized && !tween->DieWithTarget()) tween->Rebase(forward);
  }
}

void Sequence::OnKilled(Voice voice) {
  wayBack_.clear();
  // Empties the list before the tweens die, so a callback finds no items here and a walk under way
  // ends on the size check.
  for (const Item& item : std::exchange(items_, {})) {
    if (item.tween) item.tween->Die(voice);
  }
}

}  // namespace velto
