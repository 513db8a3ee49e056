/*
 * Interpolates a channel's value, held as a Vector4 whatever its form, between a start read at
 * capture and an end. The plain tween writes the interpolated value outright. The blending one
 * treats it as a track of its own and adds to the channel just the step since last time, which is
 * why it overrides what writes the value and what says how far it has come.
 */
#include "velto/tween/LinearTween.h"

namespace velto {

namespace {

template <class V>
std::optional<Vector4> Read(const lua::Value& value) {
  const std::optional<V> read = value.As<V>();
  return read ? std::optional<Vector4>(Channel::Value(*read)) : std::nullopt;
}

std::optional<Vector4> ReadForm(const lua::Value& value, Channel::Form form) {
  if (form == Channel::Form::Number) return Read<float>(value);
  if (form == Channel::Form::Vector2) return Read<Vector2>(value);
  return form == Channel::Form::Vector3 ? Read<Vector3>(value) : Read<Color>(value);
}

}  // namespace

void LinearTween::Describe(Class<LinearTween>& c) { c.Base<ValueTween>(); }

LinearTween::LinearTween(Channel channel, Channel::Value end, float duration)
    : LinearTween(std::move(channel), end, duration, Mode::To) {}

LinearTween::LinearTween(Channel channel, Channel::Value end, float duration, Mode mode)
    : ValueTween(channel.GetTarget(), duration),
      mode_(mode),
      channel_(std::move(channel)),
      given_(end) {}

void LinearTween::Capture(bool isRelative) {
  start_ = channel_.Read();
  end_ = isRelative || mode_ == Mode::BlendBy ? start_ + given_ : given_;
}

void LinearTween::Show(double time, Voice) { channel_.Write(At(ToFraction(time))); }

// Every step of every tween of this kind comes here.
void LinearTween::ShowInside(double time) { channel_.WriteSeenAlive(At(ToFractionInside(time))); }

void LinearTween::Apply(float fraction) { channel_.Write(At(fraction)); }

bool LinearTween::Reverse() {
  std::swap(start_, end_);
  return true;
}

bool LinearTween::SetEnd(const lua::Value& end) {
  const std::optional<Vector4> value = ReadForm(end, channel_.GetForm());
  if (!value) return false;
  // Kept apart from `end_`, so that a later capture works out the end from the new value too.
  given_ = *value;
  end_ = IsRelative() || mode_ == Mode::BlendBy ? start_ + given_ : given_;
  return true;
}

void LinearTween::Rebase(bool forward) {
  const Vector4 shift = (forward ? 1.0f : -1.0f) * (end_ - start_);
  // For a blending tween this is its own track, not the channel, which also holds what others
  // added. Going forward, a tween from 2 to 5 that stands at 5 becomes 5 to 8, and the 8 is shown
  // at once.
  const Vector4 now = GetReached();
  (forward ? start_ : end_) = now;
  (forward ? end_ : start_) = now + shift;
  Apply(forward ? 1 : 0);
}

BlendTween::BlendTween(Channel channel, Channel::Value end, float duration, bool isChange)
    : LinearTween(std::move(channel), end, duration, isChange ? Mode::BlendBy : Mode::BlendTo) {}

void BlendTween::Capture(bool isRelative) {
  LinearTween::Capture(isRelative);
  // Starting the track at the start value makes the first step add only the distance from there.
  applied_ = GetStart();
}

void BlendTween::Blend(Vector4 value) {
  // Only its own change is snapped, not what the others have added.
  const Channel& channel = GetChannel();
  // What snapping leaves out stays in the gap between `applied_` and the track, so a later step
  // can make up for it. Without snapping, a track going from 1 to 3 adds 2 to the channel.
  const Vector4 change = channel.Snap(value - applied_);
  applied_ += change;
  channel.Snapped(false).Write(channel.Read() + change);
}

}  // namespace velto
