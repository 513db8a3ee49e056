#pragma once

#include <array>

#include "battle/controls/CircularBuffer.h"
#include "battle/controls/UltimateAttackButton.h"
#include "battle/controls/UltimateBlockButton.h"

namespace velto {
struct Touch;
}

// Reports a quick movement of a finger to its own object's script as "swipe", once per touch, and
// keeps the attack and block buttons from taking it for a press.
class SwipeDetection : public velto::ScriptBehaviour {
 public:
  static void Describe(velto::Class<SwipeDetection>& c);

  // From 0, which doubles the distance that makes a swipe, to 1, which halves it.
  static void SetSwipeSpeed(float speed);

  void OnCreated() override;
  void OnFirstFrame() override;
  void OnPhysicsStep() override;
  void OnDisabled() override { _fingerPositions = {}; }

 private:
  static constexpr int kMaxNumTouches = 3;
  static constexpr int kNumCachedPressPositions = 5;

  struct PressPosition {
    velto::Vector2 _position;
    float _time = 0;
  };

  struct FingerPositions {
    velto::Vector2 GetStartPosition() const;

    CircularBuffer<PressPosition, kNumCachedPressPositions> _queue;
    bool _swiped = false;
  };

  void Track(const velto::Touch& touch);
  bool DetectSwipe(velto::Vector2 start, velto::Vector2 current);
  void FindMissingButtons();
  void OnSwipe(int swipeDirectionNum);

  std::array<FingerPositions, kMaxNumTouches> _fingerPositions;
  velto::Handle<UltimateAttackButton> theAttackButton;
  velto::Handle<UltimateBlockButton> theBlockButton;
  TouchPlane plane;
};
