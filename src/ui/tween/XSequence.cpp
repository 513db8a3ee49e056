/*
 * Lets scripts build a sequence out of tweens, callbacks and pauses. The constructor starts an
 * empty Sequence and keeps it in the XTween base; each method then goes through Add, which calls
 * one member of Sequence and returns the handle for chaining.
 */
#include "ui/tween/XSequence.h"

#include "velto/tween/Sequence.h"
#include "velto/tween/Tweens.h"

using namespace velto;

namespace {

using Call = Callback<void()>;

// A script may have put any tween into the handle; only a live sequence is added to.
template <auto kMember, class... A>
XSequence* Add(XSequence& self, A&&... arguments) {
  // If the handle holds no live sequence, the call does nothing and the chain goes on.
  if (auto* sequence = Cast<Sequence>(self.GetLiveTween())) (sequence->*kMember)(arguments...);
  return &self;
}

// Runs before Add is entered, so an empty argument raises an error even when the sequence itself
// is dead. It asks only that there is a tween, not that it is live.
Tween& TweenOf(XTween& handle) {
  Require(handle.tween, "Tween is null");
  return *handle.tween;
}

}  // namespace

void XSequence::Describe(Class<XSequence>& c) {
  c.Base<XTween>()
      .Constructor<>()
      .Method("Append(t)",
              [](XSequence& self, XTween& t) { return Add<&Sequence::Append>(self, TweenOf(t)); })
      .Method("Join(t)",
              [](XSequence& self, XTween& t) { return Add<&Sequence::Join>(self, TweenOf(t)); })
      .Method("Prepend(t)",
              [](XSequence& self, XTween& t) { return Add<&Sequence::Prepend>(self, TweenOf(t)); })
      .Method("Insert(atPosition, t)",
              [](XSequence& self, float at, XTween& t) {
                return Add<&Sequence::Insert>(self, at, TweenOf(t));
              })
      .Method("AppendCallback(_callback)",
              [](XSequence& self, Call call) { return Add<&Sequence::AppendCall>(self, call); })
      .Method("InsertCallback(atPosition, _callback)",
              [](XSequence& self, float at, Call call) {
                return Add<&Sequence::InsertCall>(self, at, call);
              })
      .Method("PrependCallback(_callback)",
              [](XSequence& self, Call call) { return Add<&Sequence::PrependCall>(self, call); })
      .Method("AppendInterval(interval)",
              [](XSequence& self, float seconds) {
                return Add<&Sequence::AppendInterval>(self, seconds);
              })
      .Method("PrependInterval(interval)", [](XSequence& self, float seconds) {
        return Add<&Sequence::PrependInterval>(self, seconds);
      });
}

// Start gives a reference; its address satisfies the base constructor, which refuses null.
XSequence::XSequence() : XTween(&Tweens::Start<Sequence>()) {}
