#pragma once

#include <optional>

#include "battle/collision/RectBox.h"
#include "velto/core/Vector.h"

// What the body push needs to know of a fighter at one moment, as plain values.
struct BodyState {
  std::optional<BoxLayout> layout;  // none without a body-box asset or a centre anchor
  int facing = 1;                   // by the centre anchor's world scale
  float localScaleX = 1;            // of the centre anchor, which decides a push between equals
  bool hasBodyFlag = true;
  bool isBound = false;  // it stands against a bound of the arena
  bool isPVP = true;
};

// One logic position of a fighter, and the box in thousandths that the body push moves for it. A
// fighter has two: the body track and the second track. Outside PVP every box stands at the origin.
class BodyTrack {
 public:
  // Sets where this step ends. It starts where the last one ended, unless forced or far away.
  void SetNextPos(velto::Vector3 position, bool isForceMove, const BodyState& state);
  velto::Vector3 GetNextPos() const { return _nextPos; }
  velto::Vector3 GetLastPos() const { return _lastPos; }

  // Of width -1 until there is a body.
  BodyMoveRectBox& GetMoveBox(const BodyState& state);
  // The body box at the step's end. Asking also puts the integer position there.
  std::optional<RectBox> GetNextBodyBoxRect(const BodyState& state) {
    return PlaceAt(_nextPos, state);
  }
  // Gives a move box that exists a new size at once.
  void Resize(const BoxLayout& layout);

  // Moves the integer position; the box follows only in AdjustMoveBox.
  void SetLastDeltaPos(int dx, int dy);
  void AdjustMoveBox(const BodyState& state);
  // Gives way to an opponent that overlaps by `force`.
  void LastMove(int force, const BodyState& state, const BodyTrack& opponent, bool isOpponentBound);

  // Takes the solved x as this step's end, and gives that position.
  velto::Vector3 Settle();

 private:
  static constexpr int kNowhere = 1000;

  std::optional<RectBox> PlaceAt(velto::Vector3 position, const BodyState& state);
  int GetPushDirection(const BodyState& state, const BodyTrack& opponent,
                       bool isOpponentBound) const;

  velto::Vector3 _nextPos{kNowhere, 0, 0};
  velto::Vector3 _lastPos{kNowhere, 0, 0};
  int _lastPosX = kNowhere;
  int _lastPosY = 0;
  std::optional<BodyMoveRectBox> _moveBox;
};
