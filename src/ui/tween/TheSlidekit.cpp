/*
 * Starts tweens on images, texts, canvas groups, audio sources and transforms, for scripts. Most
 * helpers pick a Channel, the property to be driven, and pass it to Slide, which starts a
 * LinearTween and then sets its delay and completion callback; the shake starts a LegsTween
 * instead. The started tween goes back to the caller, so further settings can still be made on it.
 * The helpers are local to this file, and scripts reach them through the table in
 * TheSlidekit::Describe.
 */
#include "ui/tween/TheSlidekit.h"

#include "ui/tween/TweenEnums.h"
#include "velto/audio/AudioSource.h"
#include "velto/tween/LegsTween.h"
#include "velto/tween/LinearTween.h"
#include "velto/tween/Tweens.h"
#include "velto/ui/CanvasGroup.h"
#include "velto/ui/Image.h"
#include "velto/ui/RectTransform.h"
#include "velto/ui/Text.h"

using namespace velto;

namespace {

using Call = Callback<void()>;

// An empty onComplete adds no listener, so callers may leave it out or pass {}. The channel and
// the callback are both moved on, so neither may be read again after its move.
Tween& Slide(Channel channel, Channel::Value to, float duration, float delay = 0,
             Call onComplete = {}) {
  Tween& tween = Tweens::Start<LinearTween>(std::move(channel), to, duration);
  tween.SetDelay(delay);
  if (onComplete) tween.On(Tween::Event::Complete, std::move(onComplete));
  return tween;
}

Tween& ImageDOFade(ui::Image& image, float to, float duration, float delay, Call onComplete) {
  // The dereference relies on FadeOf having a channel to give for this kind of object, as it does
  // in the other fades.
  return Slide(*Channel::FadeOf(&image), to, duration, delay, onComplete);
}

Tween& TextDoFade(ui::Text& text, float to, float duration, float delay) {
  return Slide(*Channel::FadeOf(&text), to, duration, delay);
}

Tween& CanvasDOFade(CanvasGroup& group, float to, float duration, float delay) {
  return Slide(*Channel::FadeOf(&group), to, duration, delay);
}

Tween& CanvasGroupDOFade(CanvasGroup& group, float to, float duration) {
  return CanvasDOFade(group, to, duration, 0);
}

Tween& ValueDoFade(AudioSource& audio, float to, float duration, XEase ease) {
  Tween& tween = Slide(*Channel::FadeOf(&audio), to, duration);
  // Slide has no parameter for the ease, so it is set on the tween that comes back.
  tween.SetEase(ToEase(ease));
  return tween;
}

Tween& ImageDoFillAmount(ui::Image& image, float to, float duration, float delay, bool autoKill) {
  Tween& tween = Slide(Channel::FillAmount(image), to, duration, delay);
  tween.SetAutoKill(autoKill);
  return tween;
}

Tween& RectTransformDOSizeDelta(RectTransform& rect, Vector2 to, float duration, bool snapping) {
  // Snapping belongs to the channel, not to the tween, so it must be chosen before the channel is
  // handed over to Slide.
  return Slide(Channel::SizeDelta(rect).Snapped(snapping), to, duration);
}

Tween& RectTransformDoAnchorPos(RectTransform& rect, Vector2 to, float duration, float delay,
                                bool snapping, Call onComplete) {
  return Slide(Channel::AnchoredPosition(rect).Snapped(snapping), to, duration, delay, onComplete);
}

Tween& TransformDOAnchorPos(RectTransform& rect, Vector2 to, float duration, bool snapping,
                            float delay) {
  // The two functions take delay and snapping in opposite orders. A float and a bool convert to
  // each other silently, so swapped arguments would still compile: a delay of 0.5 would turn into
  // snapping, and snapping into a delay of 1.
  return RectTransformDoAnchorPos(rect, to, duration, delay, snapping, {});
}

Tween& RectTransformDOShakeAnchorPos(RectTransform& rect, float duration, float strength,
                                     int vibrato, float randomness, bool snapping) {
  // Goes round Slide because the motion is a LegsTween, so there is no delay or callback here. The
  // same strength applies to x and y, and z stays 0 as an anchored position is flat.
  return Tweens::Start<LegsTween>(
      Channel::AnchoredPosition(rect).Snapped(snapping),
      LegsTween::Shake({strength, strength, 0}, duration, vibrato, randomness));
}

Tween& TransformDOScale(Transform& transform, Vector3 to, float duration) {
  return Slide(Channel::Scale(transform), to, duration);
}

Tween& RectTransformDoScale(Transform& transform, Vector3 to, float duration, float delay,
                            Call onStart, Call onComplete) {
  Tween& tween = Slide(Channel::Scale(transform), to, duration, delay, onComplete);
  // Added once Slide has returned, so it relies on the start event being raised later than
  // Tweens::Start.
  tween.On(Tween::Event::Start, onStart);
  return tween;
}

int KillTween(const lua::Value& target, bool complete) {
  // The cast only tests the kind of the target; the script's value itself goes to Tweens::Kill.
  // Any other kind of object kills nothing and gives 0.
  return Cast<CanvasGroup>(target.GetObject()) ? Tweens::Kill(target, complete) : 0;
}

void OnComplete(ValueTween& tween, Call call) { tween.On(Tween::Event::Complete, call); }

}  // namespace

void TheSlidekit::Describe(Class<TheSlidekit>& c) {
  // Each string names the parameters in the order of the C++ function beside it, so a change to
  // one needs the same change in the other.
  c.Constructor<>()
      .StaticMethod("ImageDOFade(image, to, duration, delay, complete)", &ImageDOFade)
      .StaticMethod("TextDoFade(text, to, duration, delay)", &TextDoFade)
      .StaticMethod("CanvasDOFade(group, to, duration, delay)", &CanvasDOFade)
      .StaticMethod("CanvasGroupDOFade(group, to, duration)", &CanvasGroupDOFade)
      .StaticMethod("ValueDoFade(audio, targetValue, time, type)", &ValueDoFade)
      .StaticMethod("ImageDoFillAmount(image, to, duration, delay, autoKill)", &ImageDoFillAmount)
      .StaticMethod("RectTransformDOSizeDelta(rect, to, duration, snapping)",
                    &RectTransformDOSizeDelta)
      .StaticMethod("RectTransformDoAnchorPos(rect, to, duration, delay, snapping, func)",
                    &RectTransformDoAnchorPos)
      .StaticMethod("TransformDOAnchorPos(rect, to, duration, snapping, delay)",
                    &TransformDOAnchorPos)
      .StaticMethod(
          "RectTransformDOShakeAnchorPos(rect, duration, strength, vibrato, randomness, snapping)",
          &RectTransformDOShakeAnchorPos)
      .StaticMethod("TransformDOScale(transform, to, duration)", &TransformDOScale)
      .StaticMethod("RectTransformDoScale(transform, to, duration, delay, onstart, oncomplete)",
                    &RectTransformDoScale)
      .StaticMethod("KillTween(target, includeDelay)", &KillTween)
      .Doc("Only for a canvas group. Despite its name, `includeDelay` means: complete them first.")
      .StaticMethod("OnComplete(t, func)", &OnComplete);
}
