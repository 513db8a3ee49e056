/*
 * Carries one fighter through a battle step in whole thousandths of a unit. SetNextPos turns the
 * wanted position into a move and places the box at its start. BodyPush then shifts the integer
 * position through SetLastDeltaPos or LastMove, and AdjustMoveBox brings the box after it. Settle
 * turns the resulting x back into a world position.
 */
#include "battle/collision/BodyTrack.h"

#include <cmath>

using namespace velto;

namespace {

constexpr float kLongestSweep = 50;
constexpr float kThousandthsPerUnit = 1000;
// Each of two free fighters gives way by a little over half; against a bound one, by all of it.
constexpr float kSharedPush = 0.51f;
constexpr float kWholePush = 1.01f;
// In thousandths: an overlap of 4 is left alone, one of 5 is pushed apart.
constexpr int kLargestIgnoredForce = 4;

}  // namespace

void BodyTrack::SetNextPos(Vector3 position, bool isForceMove, const BodyState& state) {
  // Only x is compared: from 10 to 70 is a jump, so the box starts at 70 with no move to make.
  const bool jumps = isForceMove || std::abs(position.x - _nextPos.x) > kLongestSweep;
  _lastPos = jumps ? position : _nextPos;
  _nextPos = position;
  if (!_moveBox) _moveBox.emplace();
  _moveBox->MoveX = ToThousandths(position.x - _lastPos.x);
  _moveBox->MoveY = ToThousandths(position.y - _lastPos.y);
  if (const std::optional<RectBox> box = PlaceAt(_lastPos, state)) _moveBox->Copy(*box);
}

BodyMoveRectBox& BodyTrack::GetMoveBox(const BodyState& state) {
  if (!_moveBox) _moveBox.emplace().Copy(PlaceAt(_lastPos, state).value_or(RectBox()));
  return *_moveBox;
}

std::optional<RectBox> BodyTrack::PlaceAt(Vector3 position, const BodyState& state) {
  if (!state.layout || !state.hasBodyFlag) return std::nullopt;
  _lastPosX = state.isPVP ? ToThousandths(position.x) : 0;
  _lastPosY = state.isPVP ? ToThousandths(position.y) : 0;
  return state.layout->PlaceAt(_lastPosX, _lastPosY, state.facing, kThousandthsPerHundredth);
}

void BodyTrack::Resize(const BoxLayout& layout) {
  if (!_moveBox) return;
  // Placed at the origin just to get the size; the box keeps its own place until AdjustMoveBox.
  const RectBox sized = layout.PlaceAt(0, 0, 1, kThousandthsPerHundredth);
  _moveBox->Width = sized.Width;
  _moveBox->Height = sized.Height;
}

void BodyTrack::SetLastDeltaPos(int dx, int dy) {
  // Added in 64 bits, so that the sum cannot overflow before Saturate gets it.
  _lastPosX = Saturate(std::int64_t{_lastPosX} + dx);
  _lastPosY = Saturate(std::int64_t{_lastPosY} + dy);
}

void BodyTrack::AdjustMoveBox(const BodyState& state) {
  if (!state.layout) return;
  BodyMoveRectBox& box = GetMoveBox(state);
  BoxLayout layout = *state.layout;
  layout.halfWidth = std::max(layout.halfWidth, 0);
  const RectBox placed =
      layout.PlaceAt(_lastPosX, _lastPosY, state.facing, kThousandthsPerHundredth);
  // Only the place is written, so what is left of MoveX and MoveY survives.
  box.MinX = placed.MinX;
  box.MinY = placed.MinY;
}

int BodyTrack::GetPushDirection(const BodyState& state, const BodyTrack& opponent,
                                bool isOpponentBound) const {
  // _lastPos stays as it is during the passes of PushPair, so the direction cannot flip while
  // _lastPosX moves.
  const float x = _lastPos.x;
  if (!state.isBound) {
    if (x != opponent._lastPos.x) return x < opponent._lastPos.x ? -1 : 1;
    return state.localScaleX > 0 ? -1 : 1;
  }
  // Of two in one corner, the one that faces the arena's middle steps out.
  if (isOpponentBound && x > 0 && state.localScaleX < 0) return -1;
  return isOpponentBound && x < 0 && state.localScaleX > 0 ? 1 : 0;
}

void BodyTrack::LastMove(int force, const BodyState& state, const BodyTrack& opponent,
                         bool isOpponentBound) {
  if (!state.isPVP || force <= kLargestIgnoredForce) return;
  const int push = force * GetPushDirection(state, opponent, isOpponentBound);
  // Two free fighters that overlap by 50 move 25 each, as 25.5 is truncated; against a bound one,
  // the free one moves 50.
  const float share = isOpponentBound ? kWholePush : kSharedPush;
  SetLastDeltaPos(TruncateToInt(share * static_cast<float>(push)), 0);
}

Vector3 BodyTrack::Settle() {
  // The next SetNextPos measures its move from this x, unless it jumps; y and z stay as they were
  // given.
  _nextPos.x = static_cast<float>(_lastPosX) / kThousandthsPerUnit;
  return _nextPos;
}
