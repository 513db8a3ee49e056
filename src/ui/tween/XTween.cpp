/*
 * Gives scripts one handle for any tween of the engine. Most methods go through Forward, which
 * looks up the live tween at each call, so a handle that is empty or whose tween has died does
 * nothing or gives 0 or false. Settings and listeners go through Chain, which adds the handle as
 * the result. The four Describe helpers fill one class description between them, called in turn by
 * XTween::Describe.
 */
#include "ui/tween/XTween.h"

#include "velto/tween/PathTween.h"

using namespace velto;

namespace {

using Flag = std::optional<bool>;

// Calls a member of the live tween. Without one, the result is 0 or false.
template <auto kMember, class... A>
auto Forward(XTween& self, A... arguments) {
  using Result = std::invoke_result_t<decltype(kMember), Tween&, A...>;
  // Looked up at each call and not kept, since the tween may die between two calls of the script.
  Tween* tween = self.GetLiveTween();
  // Result() also works where the member returns void, so one template serves both commands and
  // queries.
  return tween ? (tween->*kMember)(arguments...) : Result();
}

// The same for a setting, which gives the handle so that calls chain.
template <auto kMember, class... A>
XTween& Chain(XTween& self, A... arguments) {
  Forward<kMember>(self, arguments...);
  return self;
}

template <Tween::Event kEvent>
XTween& Listen(XTween& self, Callback<void()> callback) {
  // The event is fixed at compile time, so each event has a function of its own to register and
  // the script passes only the callback.
  return Chain<&Tween::On>(self, kEvent, callback);
}

XTween& SetAS(XTween& self, XTween& other) {
  // Tests only that both handles hold a tween, not that either is live. If one is empty, nothing
  // is copied.
  if (self.tween && other.tween) self.tween->CopySettings(*other.tween);
  return self;
}

XTween& From(XTween& self, Flag isRelative) {
  // Any tween that is not a ValueTween, such as a sequence, is left as it is without an error.
  if (auto* tween = Cast<ValueTween>(self.GetLiveTween())) tween->From(isRelative.value_or(false));
  return self;
}

XTween& ChangeEndValue(XTween& self, const lua::Value& end, std::optional<float> duration,
                       Flag snap) {
  // Reads the field directly instead of asking for the live tween, and raises an error where most
  // methods here stay quiet.
  auto* tween = Cast<ValueTween>(self.tween.Get());
  Require(tween, "null reference: only a tween of a single value has an end value");
  // A missing duration is passed as 0, so the tween cannot tell it from a 0 that the script gave.
  tween->ChangeEndValue(end, duration.value_or(0), snap.value_or(false));
  return self;
}

double Duration(XTween& self, Flag includeLoops) {
  // Loops count unless the script says otherwise. Elapsed has the same default, so the two can be
  // divided by each other.
  return includeLoops.value_or(true) ? Forward<&Tween::GetFullDuration>(self)
                                     : Forward<&Tween::GetLoopDuration>(self);
}

double Elapsed(XTween& self, Flag includeLoops) {
  return includeLoops.value_or(true) ? Forward<&Tween::GetFullPosition>(self)
                                     : Forward<&Tween::GetLoopPosition>(self);
}

float Share(XTween& self, double elapsed, double duration) {
  // Elapsed 3 of 4 gives 0.75. A duration of 0 would divide by zero, so the result is then 1 for a
  // complete tween and 0 for any other. Without a live tween the duration is 0 as well, which ends
  // in 0.
  return duration > 0 ? static_cast<float>(elapsed / duration) : Forward<&Tween::IsComplete>(self);
}

void DescribeSettings(Class<XTween>& c) {
  // Where a Chain is registered by its address there is no call to deduce from, so its argument
  // type is written out after the member.
  c.Method("SetAS(_tween)", &SetAS)
      .Method("SetAutoKill(autoKillOnCompletion)", &Chain<&Tween::SetAutoKill, bool>)
      .Method("SetEase(easeType)",
              [](XTween& self, XEase ease) { return &Chain<&Tween::SetEase>(self, ToEase(ease)); })
      .Method("SetId(id)", &Chain<&Tween::SetId, lua::Value>)
      .Method("SetLoops(loops, loopType)",
              [](XTween& self, int loops, std::optional<XLoopType> type) {
                // A missing loop type means Restart. The cast goes by number, so XLoopType must
                // keep the order of Tween::LoopType.
                return &Chain<&Tween::SetLoops>(self, loops,
                                                Tween::LoopType(type.value_or(XLoopType::Restart)));
              })
      .Doc("-1 loops for ever.")
      .Method("SetRecyclable(recyclable)", [](XTween& self, bool) { return &self; })
      .Doc("Allows reuse of the dead tween, which never happens: a handle is always safe to keep.")
      .Method("SetRelative(isRelative)", &Chain<&Tween::SetRelative, bool>)
      .Method("SetUpdate(updateType, isIndependentUpdate)",
              [](XTween& self, XUpdateType type, Flag isIndependent) {
                return &Chain<&Tween::SetPhase>(self, Tween::Phase(type),
                                                isIndependent.value_or(false));
              })
      .Method("SetDelay(_delay)", &Chain<&Tween::SetDelay, float>)
      .Method("SetSpeedBased(isSpeedBased)", &Chain<&Tween::SetSpeedBased, bool>)
      .Method("From(isRelative)", &From)
      .Method("ChangeEndValue(newEndValue, newDuration, snapStartValue)", &ChangeEndValue);
}

void DescribeCallbacks(Class<XTween>& c) {
  using Event = Tween::Event;
  c.Method("OnComplete(_callback)", &Listen<Event::Complete>)
      .Method("OnKill(_callback)", &Listen<Event::Kill>)
      .Method("OnPlay(_callback)", &Listen<Event::Play>)
      .Method("OnPause(_callback)", &Listen<Event::Pause>)
      .Method("OnRewind(_callback)", &Listen<Event::Rewind>)
      .Method("OnStart(_callback)", &Listen<Event::Start>)
      .Method("OnStepComplete(_callback)", &Listen<Event::StepComplete>)
      .Method("OnUpdate(_callback)", &Listen<Event::Update>)
      .Method("OnWaypointChange(_callback)", &Chain<&Tween::OnWaypoint, Callback<void(int)>>)
      .Doc("Waypoint 0 is where the path begins.");
}

void DescribeControls(Class<XTween>& c) {
  // The engine's Complete takes an argument that scripts do not get to choose; it is fixed to
  // false.
  c.Method("Complete", [](XTween& self) { Forward<&Tween::Complete>(self, false); })
      .Method("Flip", &Forward<&Tween::Flip>)
      .Method("Goto(to, andPlay)",
              [](XTween& self, float to, Flag andPlay) {
                // Without the flag andPlay is false, while Restart and Rewind below take a missing
                // includeDelay as true.
                Forward<&Tween::Goto>(self, to, andPlay.value_or(false));
              })
      .Method("Kill(complete)",
              [](XTween& self, Flag complete) { self.Kill(complete.value_or(true)); })
      .Doc("Completes the tween first, unless told not to.")
      .Method("Pause", &Forward<&Tween::Pause>)
      .Method("Play", &Forward<&Tween::Play>)
      .Method("PlayBackwards", &Forward<&Tween::PlayBackwards>)
      .Method("PlayForward", &Forward<&Tween::PlayForward>)
      .Method(
          "Restart(includeDelay)",
          [](XTween& self, Flag delay) { Forward<&Tween::Restart>(self, delay.value_or(true)); })
      .Method("Rewind(includeDelay)",
              [](XTween& self, Flag delay) { Forward<&Tween::Rewind>(self, delay.value_or(true)); })
      .Method("SmoothRewind", &Forward<&Tween::SmoothRewind>)
      .Method("TogglePause",
              [](XTween& self) {
                // Without a live tween IsPlaying gives false, so Play is chosen, and that does
                // nothing either.
                Forward<&Tween::IsPlaying>(self) ? Forward<&Tween::Pause>(self)
                                                 : Forward<&Tween::Play>(self);
              })
      .Method("ForceInit", &Forward<&Tween::Initialize>)
      .Method("GotoWaypoint(waypointIndex, andPlay)", [](XTween& self, int index, Flag andPlay) {
        // Only a live PathTween has waypoints; for any other tween the call is ignored.
        if (auto* path = Cast<PathTween>(self.GetLiveTween()))
          path->GotoWaypoint(index, andPlay.value_or(false));
      });
}

void DescribeQueries(Class<XTween>& c) {
  c.Method("fullPosition", &Forward<&Tween::GetFullPosition>)
      .Method("CompletedLoops", &Forward<&Tween::GetCompletedLoops>)
      .Method("Delay", &Forward<&Tween::GetDelay>)
      .Method("Duration(includeLoops)", &Duration)
      .Method("Elapsed(includeLoops)", &Elapsed)
      .Method("ElapsedDirectionalPercentage",
              [](XTween& self) {
                // Measured against a single loop, so the duration is asked for without loops.
                return Share(self, Forward<&Tween::GetShownPosition>(self), Duration(self, false));
              })
      .Method("ElapsedPercentage(includeLoops)",
              [](XTween& self, Flag loops) {
                // The same flag goes to both calls, so that a position over all loops is never
                // divided by the length of one.
                return Share(self, Elapsed(self, loops), Duration(self, loops));
              })
      .Method("IsActive", &Forward<&Tween::IsActive>)
      .Method("IsBackwards", &Forward<&Tween::IsBackwards>)
      .Method("IsComplete", &Forward<&Tween::IsComplete>)
      .Method("IsInitialized", &Forward<&Tween::IsInitialized>)
      .Method("IsPlaying", &Forward<&Tween::IsPlaying>)
      .Method("Loops", &Forward<&Tween::GetLoops>);
}

}  // namespace

void XTween::Describe(Class<XTween>& c) {
  // The field is open to scripts, so the tween behind a handle can change at any time. Code here
  // must not assume that the one given to the constructor is still there.
  c.Constructor<>().Constructor<Tween*>("tween").Field("tween", &XTween::tween, Script);
  DescribeSettings(c);
  DescribeCallbacks(c);
  DescribeControls(c);
  DescribeQueries(c);
}

// Only this constructor refuses null. The one without arguments makes an empty handle, which a
// script can fill through the field.
XTween::XTween(Tween* wrapped) : tween(wrapped) { Require(wrapped, "Tween is null"); }

// Does nothing if the tween is already dead, so killing twice does no harm.
void XTween::Kill(bool complete) { Forward<&Tween::Kill>(*this, complete); }
