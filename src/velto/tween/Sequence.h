#pragma once

#include <vector>

#include "velto/tween/Tween.h"

namespace velto {

// A tween that holds other tweens and calls on a time line. It does not ease unless told to.
class Sequence final : public Tween {
 public:
  static void Describe(Class<Sequence>& c);

  explicit Sequence(Shared* target = nullptr);

  // These refuse a tween that is dead, is in a sequence already or holds this one. The tween's
  // delay moves it later; an endless one plays once.
  void Insert(double time, Tween& tween);
  void Append(Tween& tween) { Insert(GetLoopDuration(), tween); }
  void Join(Tween& tween) { Insert(lastStart_, tween); }
  void Prepend(Tween& tween);

  void InsertCall(double time, Callback<void()> call);
  void AppendCall(Callback<void()> call) { InsertCall(GetLoopDuration(), std::move(call)); }
  void PrependCall(Callback<void()> call);
  void AppendInterval(float seconds);
  void PrependInterval(float seconds);

 private:
  struct Item {
    double start = 0;
    double end = 0;
    Ref<Tween> tween;
    Callback<void()> call;
  };

  void CheckOpen() const;
  // Gives how long the tween takes here, its delay included.
  double Adopt(Tween& tween);
  void Add(Item item);
  void Shift(double seconds);

  void Show(double time, Voice voice) override;
  void Wrap(bool forward) override;
  void Rebase(bool forward) override;
  void OnKilled(Voice voice) override;
  void TravelForward(double time, Voice voice);
  void TravelBack(double time, Voice voice);
  void SortItems();

  // By their ends, which is the order in which going forward finishes with them.
  std::vector<Item> items_;
  // Indices into those, the latest start first: the same for going back.
  std::vector<std::size_t> wayBack_;
  double cursor_ = kBeforeStart;
  double lastStart_ = 0;
  int height_ = 1;
};

}  // namespace velto
