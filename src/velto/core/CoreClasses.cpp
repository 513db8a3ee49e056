/*
 * Binds math, random numbers and colour text to names that scripts can call. The local classes
 * hold no data: each has a Describe function that fills in a class description with static
 * members. AddCoreClasses is the way in from outside and lists them together with the geometry and
 * curve types.
 */
#include "velto/core/CoreClasses.h"

#include <cmath>
#include <limits>

#include "velto/core/Bounds.h"
#include "velto/core/ClassList.h"
#include "velto/core/Random.h"
#include "velto/core/Rect.h"

namespace velto {
namespace {

// The math functions, in single precision as the engine computes them.
class Mathf {
 public:
  // A Doc call describes the member added just before it, or the class when it comes first. A
  // member inserted between the two would take over the text.
  static void Describe(Class<Mathf>& c) {
    // The field is registered by its address, so the constant has to be static to outlive this
    // call.
    static constexpr float kInfinity = std::numeric_limits<float>::infinity();
    c.Doc("Math in single precision, as the engine computes it.")
        .StaticField("PI", &kPi)
        .StaticField("Deg2Rad", &kDegToRad)
        .StaticField("Rad2Deg", &kRadToDeg)
        .StaticField("Infinity", &kInfinity);
    DescribeElementary(c);
    DescribeBlending(c);
  }

 private:
  // The lambdas fix the arguments as floats, because the standard functions are overloaded and
  // have no single address to pass. Bad input follows floating-point rules instead of failing:
  // Sqrt(-1) is NaN and Log(0) is minus infinity. Round uses the current rounding mode, by default
  // to even, so 2.5 gives 2 and 3.5 gives 4.
  static void DescribeElementary(Class<Mathf>& c) {
    c.StaticMethod("Abs(x)", [](float x) { return std::abs(x); })
        .StaticMethod("Sign(x)", &Sign)
        .StaticMethod("Min(a, b)", [](float a, float b) { return std::min(a, b); })
        .StaticMethod("Max(a, b)", [](float a, float b) { return std::max(a, b); })
        .StaticMethod("Sqrt(x)", [](float x) { return std::sqrt(x); })
        .StaticMethod("Pow(x, power)", [](float x, float power) { return std::pow(x, power); })
        .StaticMethod("Exp(x)", [](float x) { return std::exp(x); })
        .StaticMethod("Log(x)", [](float x) { return std::log(x); })
        .StaticMethod("Sin(radians)", [](float x) { return std::sin(x); })
        .StaticMethod("Cos(radians)", [](float x) { return std::cos(x); })
        .StaticMethod("Tan(radians)", [](float x) { return std::tan(x); })
        .StaticMethod("Asin(x)", [](float x) { return std::asin(x); })
        .StaticMethod("Acos(x)", [](float x) { return std::acos(x); })
        .StaticMethod("Atan(x)", [](float x) { return std::atan(x); })
        .StaticMethod("Atan2(y, x)", [](float y, float x) { return std::atan2(y, x); })
        .StaticMethod("Floor(x)", [](float x) { return std::floor(x); })
        .StaticMethod("Ceil(x)", [](float x) { return std::ceil(x); })
        .StaticMethod("Round(x)", [](float x) { return std::nearbyint(x); })
        .Doc("Halves go to the even neighbour.")
        .StaticMethod("FloorToInt(x)", [](float x) { return FloorToInt(x); })
        .StaticMethod("CeilToInt(x)", [](float x) { return CeilToInt(x); })
        .StaticMethod("RoundToInt(x)", [](float x) { return RoundToInt(x); })
        .StaticMethod("Approximately(a, b)", &Approximately);
  }

  // Lerp and LerpUnclamped also have a Color form, so their lambdas pick the one for floats.
  // Functions with a single form are passed by address.
  static void DescribeBlending(Class<Mathf>& c) {
    c.StaticMethod("Clamp(x, low, high)", &Clamp<float>)
        .StaticMethod("Clamp01(x)", &Clamp01)
        .StaticMethod("Lerp(from, to, t)", [](float a, float b, float t) { return Lerp(a, b, t); })
        .StaticMethod("LerpUnclamped(from, to, t)",
                      [](float a, float b, float t) { return LerpUnclamped(a, b, t); })
        .StaticMethod("LerpAngle(from, to, t)", &LerpAngle)
        .StaticMethod("InverseLerp(from, to, x)", &InverseLerp)
        .StaticMethod("MoveTowards(current, target, maxDelta)",
                      [](float a, float b, float delta) { return MoveTowards(a, b, delta); })
        .StaticMethod("SmoothStep(from, to, t)", &SmoothStep)
        .StaticMethod("Repeat(time, length)", &Repeat)
        .StaticMethod("PingPong(time, length)", &PingPong)
        .StaticMethod("DeltaAngle(from, to)", &DeltaAngle)
        .StaticMethod("SmoothDamp(current, target, velocity, smoothTime, maxSpeed, deltaTime)",
                      [](float current, float target, float velocity, float smoothTime,
                         float maxSpeed, float deltaTime, float& newVelocity) {
                        // The C++ function reads and updates the velocity in place. Here it comes
                        // in by value and goes out through the last parameter, which the signature
                        // text leaves out because it is a result. A script has to keep that second
                        // result and pass it to the next call.
                        newVelocity = velocity;
                        return SmoothDamp(current, target, newVelocity, smoothTime, maxSpeed,
                                          deltaTime);
                      })
        .Doc("Gives the new value and the new velocity.");
  }
};

// The scripts' door to the game's generator.
class SharedRandom {
 public:
  // The name is set by hand because in C++ "Random" is already the generator itself.
  static void Describe(Class<SharedRandom>& c) {
    // Every lambda goes to the one shared generator, so scripts and C++ code that use it draw from
    // the same sequence. Reading `value` draws a number just as a call does. RangeInt has its own
    // name because C++ picks between the two Range forms by argument type: RangeInt(0, 3) gives 0,
    // 1 or 2.
    c.Name("Velto.Random")
        .Doc("The game's generator. One seed gives one sequence on every machine.")
        .StaticMethod("Seed(seed)", [](std::int64_t seed) { Random::Shared().Seed(seed); })
        .StaticMethod("Range(from, to)",
                      [](float from, float to) { return Random::Shared().Range(from, to); })
        .StaticMethod("RangeInt(first, limit)",
                      [](int first, int limit) { return Random::Shared().Range(first, limit); })
        .Doc("A whole number from `first` up to, but not including, `limit`.")
        .StaticProperty("value", [] { return Random::Shared().Value(); })
        .StaticProperty("insideUnitCircle", [] { return Random::Shared().InsideUnitCircle(); })
        .StaticProperty("insideUnitSphere", [] { return Random::Shared().InsideUnitSphere(); });
  }
};

// Colours as text.
class ColorUtility {
 public:
  static void Describe(Class<ColorUtility>& c) {
    // FromHtml returns an optional, and the empty one is what a script sees as nil.
    c.StaticMethod("FromHtml(text)", &Color::FromHtml)
        .Doc(
            "Reads \"#rgb\", \"#rrggbb\", either with alpha, or a name. Gives nil for anything "
            "else.")
        .StaticMethod("ToHtml(color)", [](Color color) { return color.ToHtml(); });
  }
};

}  // namespace

// Only extends the list. FindClass knows these classes once Register has run on a list that holds
// them.
void AddCoreClasses(ClassList& list) {
  list.Script<Mathf, SharedRandom, ColorUtility, Matrix4x4, Rect, Ray, Bounds, BoundingSphere>()
      .Script<WrapMode, Keyframe, AnimationCurve>();
}

}  // namespace velto
