/*
 * Gives scripts a set of static methods, most of which start a tween and hand it back wrapped in
 * an XTween. The tweens on objects share a few templates: a source turns the script's object into
 * a channel, which is the value to animate, or into nothing when the object is of the wrong kind,
 * and the template starts a tween on that channel. The Describe functions bind each script name to
 * one instance of a template, so the names, the argument order and the chosen source have to agree
 * there.
 */
#include "ui/tween/GameTween.h"

#include "ui/tween/XSequence.h"
#include "velto/graphics/Camera.h"
#include "velto/lua/Function.h"
#include "velto/tween/JumpTween.h"
#include "velto/tween/LegsTween.h"
#include "velto/tween/LinearTween.h"
#include "velto/tween/PathTween.h"
#include "velto/tween/RotationTween.h"
#include "velto/tween/Sequence.h"
#include "velto/tween/TextTween.h"
#include "velto/tween/Tweens.h"
#include "velto/ui/Image.h"
#include "velto/ui/RectTransform.h"
#include "velto/ui/Slider.h"

using namespace velto;

namespace {

using Target = const lua::Value&;
using Flag = std::optional<bool>;
using Result = Ref<XTween>;

// Place of the alpha among a colour's four numbers, counted from 0.
constexpr int kAlpha = 3;
constexpr std::string_view kUppercase = "ABCDEFGHIJKLMNOPQRSTUVWXYZ";
constexpr std::string_view kLowercase = "abcdefghijklmnopqrstuvwxyz";
constexpr std::string_view kNumerals = "0123456789";

// The caller names the tween type and the rest is deduced. Arguments are forwarded, so a path or a
// string that was moved in is not copied on its way through here.
template <class T, class... A>
Result Start(A&&... arguments) {
  return Make<XTween>(&Tweens::Start<T>(std::forward<A>(arguments)...));
}

// A source finds one channel on an object, when that is of the right kind.
using Source = std::optional<Channel> (*)(Shared* object);

// Builds a source from a function that makes a channel for one type. Both are template arguments,
// so the result is a plain function that can itself be passed as a template argument below.
template <class T, Channel (*kChannel)(T&)>
std::optional<Channel> From(Shared* object) {
  T* target = Cast<T>(object);
  return target ? std::optional(kChannel(*target)) : std::nullopt;
}

// Fixes the space, because From needs a maker that takes the target and nothing else.
template <Space kSpace>
Channel PositionIn(Transform& transform) {
  return Channel::Position(transform, kSpace);
}

// Narrows another source to one of its numbers: 0, 1 and 2 serve the methods that end in X, Y and
// Z. When the inner source finds nothing, this finds nothing either.
template <Source kSource, int kAxis>
std::optional<Channel> Axis(Shared* object) {
  const std::optional<Channel> channel = kSource(object);
  return channel ? std::optional(channel->Only(kAxis)) : std::nullopt;
}

// Narrows the colour source to texts for DOBlendableColor. DOColor uses Channel::ColorOf directly,
// on whatever object it is given.
std::optional<Channel> TextColor(Shared* object) {
  return Channel::ColorOf(Cast<ui::Text>(object));
}

constexpr Source kPosition = From<Transform, PositionIn<Space::World>>;
constexpr Source kLocalPosition = From<Transform, PositionIn<Space::Self>>;
constexpr Source kLocalAngles = From<Transform, Channel::LocalEulerAngles>;
constexpr Source kScale = From<Transform, Channel::Scale>;
constexpr Source kAnchor = From<RectTransform, Channel::AnchoredPosition>;

// Whether a tween blends, and then whether towards an end value or by a change.
enum class Blend { None, To, By };

// The shared path of the tweens that go to one value. V has to suit the source: a float for a
// single axis, a Vector2 or Vector3 for a position, a Color for a colour.
template <Source kSource, class V, Blend kBlend = Blend::None>
Result Snapping(Target obj, V to, float duration, Flag snapping) {
  const std::optional<Channel> channel = kSource(obj.GetObject());
  if (!channel) return nullptr;
  // A snapping argument that the script leaves out counts as false.
  Channel snapped = channel->Snapped(snapping.value_or(false));
  // The choice is made at compile time, so each instance starts one kind of tween. The last
  // argument of BlendTween is true for By alone, where `to` is a change and not an end value.
  if constexpr (kBlend == Blend::None) {
    return Start<LinearTween>(std::move(snapped), to, duration);
  } else {
    return Start<BlendTween>(std::move(snapped), to, duration, kBlend == Blend::By);
  }
}

// For script methods that have no snapping argument. Bound directly, Snapping would show them a
// fourth parameter that their signature does not list.
template <Source kSource, class V, Blend kBlend = Blend::None>
Result Smooth(Target obj, V to, float duration) {
  return Snapping<kSource, V, kBlend>(obj, to, duration, false);
}

template <Source kSource, class V>
Result Jump(Target obj, V end, float power, int jumps, float duration, Flag snapping) {
  const std::optional<Channel> channel = kSource(obj.GetObject());
  if (!channel) return nullptr;
  // The jump is put in a sequence and the script gets that sequence, so whatever it does with the
  // handle acts on the sequence and not on the jump inside.
  Sequence& sequence = Tweens::Start<Sequence>(channel->GetTarget());
  // Channel::Value brings the end to four numbers and Vector3 takes it from there, which lets the
  // two-number anchor and the three-number positions share this code.
  sequence.Append(Tweens::Start<JumpTween>(channel->Snapped(snapping.value_or(false)),
                                           Vector3(Channel::Value(end)), power, jumps, duration));
  return Make<XTween>(&sequence);
}

template <Source kSource, class V>
Result Punch(Target obj, V punch, float duration, int vibrato, float elasticity, Flag snapping) {
  const std::optional<Channel> channel = kSource(obj.GetObject());
  if (!channel) return nullptr;
  // Unlike the tweens to one value, a punch is worked out beforehand as a plan of legs, which
  // LegsTween then plays on the channel.
  return Start<LegsTween>(channel->Snapped(snapping.value_or(false)),
                          LegsTween::Punch(Channel::Value(punch), duration, vibrato, elasticity));
}

// Fixes a Vector3 punch without snapping, for the rotation and scale methods, whose script
// signatures end at the elasticity.
template <Source kSource>
Result SmoothPunch(Target obj, Vector3 punch, float duration, int vibrato, float elasticity) {
  return Punch<kSource>(obj, punch, duration, vibrato, elasticity, false);
}

// The strength is a vector, or one number for all axes.
template <Source kSource, class V>
Result Shake(Target obj, float duration, V strength, int vibrato, float randomness, Flag snapping) {
  const std::optional<Channel> channel = kSource(obj.GetObject());
  if (!channel) return nullptr;
  // One number spreads to all axes, so 3 becomes (3, 3, 3). A channel of two numbers, such as the
  // anchor, then clears z and shakes by (3, 3, 0), so no part of the strength goes to an axis it
  // does not have.
  Vector3 reach(strength);
  if (channel->GetForm() == Channel::Form::Vector2) reach.z = 0;
  return Start<LegsTween>(channel->Snapped(snapping.value_or(false)),
                          LegsTween::Shake(reach, duration, vibrato, randomness));
}

template <Source kSource, class V>
Result SmoothShake(Target obj, float duration, V strength, int vibrato, float randomness) {
  // V is deduced from the strength, so the vector and the number versions both come through here.
  return Shake<kSource>(obj, duration, strength, vibrato, randomness, false);
}

// Rotations take the transform itself instead of a channel, because the tween also needs the space
// and the mode. With kBlends the angles are a change to add, as the By methods use it; without it
// they are the angles to reach.
template <Space kSpace, bool kBlends>
Result Rotate(Target obj, Vector3 angles, float duration, std::optional<XRotateMode> mode) {
  Transform* transform = Cast<Transform>(obj.GetObject());
  if (!transform) return nullptr;
  // A mode that the script leaves out counts as Fast.
  return Start<RotationTween>(*transform, kSpace, angles, duration,
                              RotationTween::Mode(mode.value_or(XRotateMode::Fast)), kBlends);
}

Result LookAt(Target obj, Vector3 towards, float duration, XAxisConstraint constraint, Vector3 up) {
  Transform* transform = Cast<Transform>(obj.GetObject());
  if (!transform) return nullptr;
  RotationTween::Aim aim{towards, up};
  // Each single-axis constraint maps to the same numbers as the axis channels, 0 to 2. Any other
  // constraint leaves onlyAxis as Aim sets it up.
  if (constraint == XAxisConstraint::X) aim.onlyAxis = 0;
  if (constraint == XAxisConstraint::Y) aim.onlyAxis = 1;
  if (constraint == XAxisConstraint::Z) aim.onlyAxis = 2;
  return Start<RotationTween>(*transform, aim, duration);
}

template <Space kSpace>
Result Path(Target obj, std::vector<Vector3> waypoints, float duration, XPathType type,
            XPathMode mode, int resolution, std::optional<Color> /*gizmoColor*/) {
  Transform* transform = Cast<Transform>(obj.GetObject());
  if (!transform) return nullptr;
  // A linear path is expressed as a resolution of 1: with a resolution of 10, the Linear type
  // passes 1 and any other type passes 10.
  PathTween::Path path{std::move(waypoints), type == XPathType::Linear ? 1 : resolution,
                       PathTween::Facing(mode)};
  return Start<PathTween>(*transform, kSpace, std::move(path), duration);
}

std::string ScrambleCharacters(XScrambleMode mode, std::string custom) {
  using enum XScrambleMode;
  // Custom characters count only in Custom mode. Custom mode without any falls through and gets
  // the same characters as All.
  if (mode == Custom && !custom.empty()) return custom;
  // Gives a set when the mode is its own or one that takes every set. Numerals therefore yields
  // just the ten digits, All yields 62 characters, and a mode that matches nothing yields an empty
  // string.
  const auto part = [&](XScrambleMode own, std::string_view characters) {
    return std::string(mode == own || mode == All || mode == Custom ? characters : "");
  };
  return part(Uppercase, kUppercase) + part(Lowercase, kLowercase) + part(Numerals, kNumerals);
}

Result Type(Target obj, std::string to, float duration, bool readsTags, XScrambleMode mode,
            std::optional<std::string> custom) {
  ui::Text* text = Cast<ui::Text>(obj.GetObject());
  if (!text) return nullptr;
  // Custom characters that the script leaves out are passed on as an empty string, which
  // ScrambleCharacters treats as none given.
  return Start<TextTween>(*text, std::move(to), duration, readsTags,
                          ScrambleCharacters(mode, custom.value_or("")));
}

// A vector or colour that a script holds.
template <class V>
Channel Scripted(const lua::Function& getter, const lua::Function& setter) {
  constexpr bool kIsColor = std::is_same_v<V, Color>;
  // Checked when the tween is made, so a script that forgets one of the two gets the error at its
  // own call and not on a later frame.
  Require(getter && setter, "both a getter and a setter are needed");
  // The functions are captured by value, because the channel goes on using them after this call
  // has returned.
  const auto read = [getter]() -> Vector4 {
    const lua::Results results = getter.Call();
    // A getter that fails drops the tween by way of this exception. One that runs but gives the
    // wrong kind of value breaks the Require below, which names the kind expected.
    if (!results.succeeded) throw Tween::Abandon();
    const std::optional<V> value = results[0].As<V>();
    Require(value, "a tween's getter must give a {0}", kIsColor ? "colour" : "vector");
    return Channel::Value(*value);
  };
  // Values travel as four numbers and are turned back into V here, so the script's setter receives
  // the same kind that its getter gives.
  const auto write = [setter](Vector4 value) { setter.Call(Channel::Value(value).As<V>()); };
  return Channel::Custom(kIsColor ? Channel::Form::Color : Channel::Form::Vector3, read, write);
}

Result To(Callback<void(float)> callback, float start, float end, float duration) {
  // No object holds this number, so both functions share it through the pointer, which keeps it
  // alive as long as either of them exists. The first read gives `start`.
  const auto current = std::make_shared<float>(start);
  const auto read = [current]() -> Vector4 { return Channel::Value(*current); };
  // The value is stored before the callback runs, so the next read gives the number last handed to
  // the script.
  const auto write = [current, callback](Vector4 value) { callback(*current = value.x); };
  return Start<LinearTween>(Channel::Custom(Channel::Form::Number, read, write), end, duration);
}

Result ToArray(lua::Function getter, lua::Function setter, const std::vector<Vector3>& points,
               const std::vector<float>& durations) {
  // Points and durations are paired by index, so lists of different lengths are refused before any
  // leg is built.
  Require(points.size() == durations.size(), "each point needs one duration");
  LegsTween::Route route;
  for (std::size_t i = 0; i < points.size(); ++i) {
    // A negative duration is raised to 0: durations of 0.5 and -1 give legs of 0.5 and 0.
    route.legs.push_back({points[i], std::max(durations[i], 0.0f)});
  }
  return Start<LegsTween>(Scripted<Vector3>(getter, setter), std::move(route));
}

void DescribeUntargeted(Class<GameTween>& c) {
  using lua::Function;
  c.StaticMethod("Sequence", [] { return Make<XSequence>(); })
      .StaticMethod(
          "Kill(targetOrId, complete)",
          [](Target key, Flag complete) { return Tweens::Kill(key, complete.value_or(false)); })
      .Doc("Gives how many it killed. Unlike XTween:Kill, it does not complete them by default.")
      .StaticMethod("DOComplete(comp, withCallbacks)",
                    [](Handle<Component> target, Flag withCallbacks) {
                      // A nil component completes nothing and gives 0, so the target is not
                      // dereferenced.
                      return target ? Tweens::Complete(*target, withCallbacks.value_or(false)) : 0;
                    })
      .StaticMethod("To(callback, startValue, endValue, duration)", &To)
      .StaticMethod("ToArray(getter, setter, to, duration)", &ToArray)
      .StaticMethod("ToAlpha(getter, setter, to, duration)",
                    [](Function get, Function set, float to, float duration) {
                      // The getter and setter deal in whole colours, while the tween drives the
                      // alpha alone and `to` is the alpha to reach.
                      return Start<LinearTween>(Scripted<Color>(get, set).Only(kAlpha), to,
                                                duration);
                    })
      .StaticMethod("Punch(getter, setter, direction, duration, vibrato, elasticity)",
                    [](Function get, Function set, Vector3 direction, float duration, int vibrato,
                       float elasticity) {
                      return Start<LegsTween>(
                          Scripted<Vector3>(get, set),
                          LegsTween::Punch(direction, duration, vibrato, elasticity));
                    })
      .StaticMethod("Shake(getter, setter, duration, strength, vibrato, randomness, ignoreZAxis)",
                    [](Function get, Function set, float duration, float strength, int vibrato,
                       float randomness, bool ignoreZ) {
                      // A strength of 2 becomes (2, 2, 0) when z is ignored and (2, 2, 2)
                      // otherwise.
                      const Vector3 reach(strength, strength, ignoreZ ? 0 : strength);
                      return Start<LegsTween>(
                          Scripted<Vector3>(get, set),
                          LegsTween::Shake(reach, duration, vibrato, randomness));
                    });
}

// DOMove, DOJump and DOPath work in world space and their Local forms in the parent's.
// DOPunchPosition and DOShakePosition use the local position although their names do not say so.
// The quoted signatures must keep the parameter order of the functions bound to them.
void DescribePositions(Class<GameTween>& c) {
  c.StaticMethod("DOMove(obj, to, duration, snapping)", &Snapping<kPosition, Vector3>)
      .StaticMethod("DOMoveX(obj, to, duration, snapping)", &Snapping<Axis<kPosition, 0>, float>)
      .StaticMethod("DOMoveY(obj, to, duration, snapping)", &Snapping<Axis<kPosition, 1>, float>)
      .StaticMethod("DOMoveZ(obj, to, duration, snapping)", &Snapping<Axis<kPosition, 2>, float>)
      .StaticMethod("DOLocalMove(obj, to, duration, snapping)", &Snapping<kLocalPosition, Vector3>)
      .StaticMethod("DOLocalMoveX(obj, to, duration, snapping)",
                    &Snapping<Axis<kLocalPosition, 0>, float>)
      .StaticMethod("DOLocalMoveY(obj, to, duration, snapping)",
                    &Snapping<Axis<kLocalPosition, 1>, float>)
      .StaticMethod("DOLocalMoveZ(obj, to, duration, snapping)",
                    &Snapping<Axis<kLocalPosition, 2>, float>)
      .StaticMethod("DOBlendableMoveBy(obj, by, duration, snapping)",
                    &Snapping<kPosition, Vector3, Blend::By>)
      .StaticMethod("DOBlendableLocalMoveBy(obj, by, duration, snapping)",
                    &Snapping<kLocalPosition, Vector3, Blend::By>)
      .StaticMethod("DOJump(obj, endValue, jumpPower, numJumps, duration, snapping)",
                    &Jump<kPosition, Vector3>)
      .StaticMethod("DOLocalJump(obj, endValue, jumpPower, numJumps, duration, snapping)",
                    &Jump<kLocalPosition, Vector3>)
      .StaticMethod("DOPath(obj, waypoints, duration, pathType, pathMode, resolution, gizmoColor)",
                    &Path<Space::World>)
      .StaticMethod(
          "DOLocalPath(obj, waypoints, duration, pathType, pathMode, resolution, gizmoColor)",
          &Path<Space::Self>)
      .StaticMethod("DOPunchPosition(obj, punch, duration, vibrato, elasticity, snapping)",
                    &Punch<kLocalPosition, Vector3>)
      .StaticMethod("DOShakePosition(obj, duration, strength, vibrato, randomness)",
                    &SmoothShake<kLocalPosition, Vector3>);
}

// Punches and shakes go through the local Euler angles as an ordinary channel, while the other
// methods use RotationTween. DOShakeRotation is bound twice under one name, for a strength given
// as a vector and as a number.
void DescribeRotations(Class<GameTween>& c) {
  c.StaticMethod("DORotate(obj, to, duration, mode)", &Rotate<Space::World, false>)
      .StaticMethod("DOLocalRotate(obj, to, duration, mode)", &Rotate<Space::Self, false>)
      .StaticMethod("DOBlendableRotateBy(obj, by, duration, mode)", &Rotate<Space::World, true>)
      .StaticMethod("DOBlendableLocalRotateBy(obj, by, duration, mode)", &Rotate<Space::Self, true>)
      .StaticMethod("DOLookAt(obj, towards, duration, axisConstraint, up)", &LookAt)
      .StaticMethod("DOPunchRotation(obj, punch, duration, vibrato, elasticity)",
                    &SmoothPunch<kLocalAngles>)
      .StaticMethod("DOShakeRotation(obj, duration, strength, vibrato, randomness)",
                    &SmoothShake<kLocalAngles, Vector3>)
      .StaticMethod("DOShakeRotation(obj, duration, strength, vibrato, randomness)",
                    &SmoothShake<kLocalAngles, float>);
}

// DOScaleV takes a vector and DOScale one number, under separate names, whereas DOShakeScale keeps
// one name for both forms of its strength.
void DescribeScales(Class<GameTween>& c) {
  c.StaticMethod("DOScaleV(obj, to, duration)", &Smooth<kScale, Vector3>)
      .StaticMethod("DOScale(obj, to, duration)",
                    [](Target obj, float to, float duration) {
                      // The number is spread over the axes, so 2 scales to (2, 2, 2) and evens out
                      // a scale that was not uniform.
                      return Smooth<kScale>(obj, Vector3(to), duration);
                    })
      .StaticMethod("DOScaleX(obj, to, duration)", &Smooth<Axis<kScale, 0>, float>)
      .StaticMethod("DOScaleY(obj, to, duration)", &Smooth<Axis<kScale, 1>, float>)
      .StaticMethod("DOScaleZ(obj, to, duration)", &Smooth<Axis<kScale, 2>, float>)
      .StaticMethod("DOBlendableScaleBy(obj, by, duration)", &Smooth<kScale, Vector3, Blend::By>)
      .StaticMethod("DOPunchScale(obj, punch, duration, vibrato, elasticity)", &SmoothPunch<kScale>)
      .StaticMethod("DOShakeScale(obj, duration, strength, vibrato, randomness)",
                    &SmoothShake<kScale, Vector3>)
      .StaticMethod("DOShakeScale(obj, duration, strength, vibrato, randomness)",
                    &SmoothShake<kScale, float>);
}

// ColorOf and FadeOf already have the form of a source and are used as they are; From ties the
// others to one component type. DOBlendableColor blends with To, so its argument is the colour to
// reach, unlike the By methods, which take a change.
void DescribeLooks(Class<GameTween>& c) {
  c.StaticMethod("DOFieldOfView(obj, to, duration)",
                 &Smooth<From<Camera, Channel::FieldOfView>, float>)
      .StaticMethod("DOColor(obj, to, duration)", &Smooth<Channel::ColorOf, Color>)
      .StaticMethod("DOFade(obj, to, duration)", &Smooth<Channel::FadeOf, float>)
      .StaticMethod("DOBlendableColor(obj, to, duration)", &Smooth<TextColor, Color, Blend::To>)
      .StaticMethod("DOText(obj, to, duration, richTextEnabled, scrambleMode, scrambleChars)",
                    &Type)
      .StaticMethod("DOFillAmount(obj, to, duration)",
                    &Smooth<From<ui::Image, Channel::FillAmount>, float>)
      .StaticMethod("DOValue(obj, endValue, duration, snapping)",
                    &Snapping<From<ui::Slider, Channel::SliderValue>, float>);
}

// The anchor methods use two-number vectors, apart from DOAnchorPos3D, which has a channel of its
// own. DOShakeAnchorPos accepts a Vector3 strength, whose z Shake clears if the channel has two
// numbers.
void DescribeRects(Class<GameTween>& c) {
  c.StaticMethod("DOAnchorPos(obj, to, duration, snapping)", &Snapping<kAnchor, Vector2>)
      .StaticMethod("DOAnchorPosX(obj, to, duration, snapping)", &Snapping<Axis<kAnchor, 0>, float>)
      .StaticMethod("DOAnchorPosY(obj, to, duration, snapping)", &Snapping<Axis<kAnchor, 1>, float>)
      .StaticMethod("DOAnchorPos3D(obj, to, duration, snapping)",
                    &Snapping<From<RectTransform, Channel::AnchoredPosition3D>, Vector3>)
      .StaticMethod("DOSizeDelta(obj, to, duration, snapping)",
                    &Snapping<From<RectTransform, Channel::SizeDelta>, Vector2>)
      .StaticMethod("DOJumpAnchorPos(obj, endValue, jumpPower, numJumps, duration, snapping)",
                    &Jump<kAnchor, Vector2>)
      .StaticMethod("DOPunchAnchorPos(obj, punch, duration, vibrato, elasticity, snapping)",
                    &Punch<kAnchor, Vector2>)
      .StaticMethod("DOShakeAnchorPos(obj, duration, strength, vibrato, randomness, snapping)",
                    &Shake<kAnchor, Vector3>)
      .StaticMethod("DOShakeAnchorPos(obj, duration, strength, vibrato, randomness, snapping)",
                    &Shake<kAnchor, float>);
}

}  // namespace

void GameTween::Describe(Class<GameTween>& c) {
  c.Doc("Makes tweens. A target that is nil or of the wrong kind gives nil.");
  DescribeUntargeted(c);
  DescribePositions(c);
  DescribeRotations(c);
  DescribeScales(c);
  DescribeLooks(c);
  DescribeRects(c);
}

// The same tween as the script method of this name, for C++ callers that hold a Transform and not
// a script value. A null target gives null, so the result has to be checked before use.
Ref<XTween> GameTween::DOScaleV(Transform* target, Vector3 to, float duration) {
  return target ? Start<LinearTween>(Channel::Scale(*target), to, duration) : nullptr;
}
