/*
 * Feeds the numeric core the inputs where it breaks most easily: halves, infinities, NaN,
 * zero-length vectors, poles, empty ranges and unsorted curve keys. The tests share no state, so
 * each builds its own values and can run alone. Exact comparison marks results that must come out
 * without rounding error, while IsNear and EXPECT_NEAR leave room where sines, roots or many small
 * steps add some. Several tests chain functions, such as Euler angles to a quaternion and back, so
 * a failure there can come from either half.
 */
#include <gmock/gmock.h>

#include <algorithm>
#include <bit>
#include <climits>
#include <set>
#include <tuple>

#include "velto/core/AnimationCurve.h"
#include "velto/core/Bounds.h"
#include "velto/core/Color.h"
#include "velto/core/Format.h"
#include "velto/core/Math.h"
#include "velto/core/Random.h"
#include "velto/core/Rect.h"

namespace velto {
namespace {

// Compares by distance, not number by number. A NaN in the actual value makes the distance NaN,
// and since NaN is not less than 1e-3 the match fails as it should.
MATCHER_P(IsNear, expected, Format("is near {0}", expected)) {
  *result_listener << Format("{0}", arg);
  return Distance(arg, expected) < 1e-3f;
}

TEST(Math, ConvertsToIntWithHalvesToEvenAndSaturation) {
  // 2.5 lies halfway between 2 and 3 and goes to the even 2, as 1.5 does. 3e9 is above INT_MAX,
  // where a plain cast would be undefined, so the limit is expected.
  const std::pair<float, int> cases[] = {{0.5f, 0},           {1.5f, 2}, {2.5f, 2},
                                         {-2.5f, -2},         {NAN, 0},  {3e9f, INT_MAX},
                                         {-INFINITY, INT_MIN}};
  for (const auto& [value, expected] : cases) EXPECT_EQ(RoundToInt(value), expected) << value;
  // A double holds every int and its neighbouring halves exactly. In float, INT_MAX - 0.5 would
  // already round up to 2^31 and the cases at the limits would test nothing.
  constexpr double kMin = INT_MIN;
  constexpr double kMax = INT_MAX;
  const std::tuple<double, int, int> floorsAndCeilings[] = {{-0.1, -1, 0},
                                                            {0.1, 0, 1},
                                                            {-2, -2, -2},
                                                            {NAN, 0, 0},
                                                            {kMin + 0.5, INT_MIN, INT_MIN + 1},
                                                            {kMax - 0.5, INT_MAX - 1, INT_MAX},
                                                            {kMin - 0.5, INT_MIN, INT_MIN},
                                                            {kMax + 0.5, INT_MAX, INT_MAX},
                                                            {-INFINITY, INT_MIN, INT_MIN},
                                                            {INFINITY, INT_MAX, INT_MAX}};
  for (const auto& [value, floor, ceiling] : floorsAndCeilings) {
    EXPECT_EQ(FloorToInt(value), floor) << value;
    EXPECT_EQ(CeilToInt(value), ceiling) << value;
  }
  EXPECT_EQ(FloorToInt(-0.1f), -1);
  // Truncation drops the fraction towards zero, where the floor of -1.9 would be -2.
  EXPECT_EQ(TruncateToInt(-1.9f), -1);
}

TEST(Math, WrapsAndClampsAwkwardRanges) {
  // The bounds are the wrong way round here. 0 is below the first bound and gives 5, and 7 is not
  // below 5 but is above 1 and gives 1, so the lower bound has to be tested first.
  EXPECT_EQ(Clamp(0, 5, 1), 5);
  EXPECT_EQ(Clamp(7, 5, 1), 1);
  // The result takes the sign of the length: -1 + 3 = 2, where the % operator would leave -1. A
  // length of zero gives 0.
  EXPECT_EQ(Repeat(-1, 3), 2);
  EXPECT_EQ(Repeat(1, 0), 0);
  // 4 runs up to 3 and then one back down, to 2.
  EXPECT_EQ(PingPong(4, 3), 2);
  EXPECT_EQ(DeltaAngle(350, 10), 20);
  // The short way from 10 to 350 is -20, so halfway is 10 - 10 = 0 and not 180.
  EXPECT_EQ(LerpAngle(10, 350, 0.5f), 0);
  EXPECT_EQ(InverseLerp(2, 2, 5), 0);
}

TEST(Math, SmoothDampArrivesWithinItsSpeedAndNeverOvershoots) {
  float position = 0, velocity = 0;
  for (int step = 0; step < 400; ++step) {
    // The velocity goes in by reference and carries over to the next call. A top speed of 4 allows
    // 0.08 per step of 0.02, and 400 steps make 8 seconds, well over the 2.5 that 10 units need at
    // that speed.
    const float next = SmoothDamp(position, 10, velocity, 0.3f, 4, 0.02f);
    ASSERT_LE(next - position, 4 * 0.02f + 1e-4f);
    position = next;
  }
  EXPECT_NEAR(position, 10, 1e-3f);
  // At this speed one step would land far beyond 10. The result has to stop on the target and drop
  // the velocity, or the next step would leave it again.
  velocity = 1000;
  EXPECT_EQ(SmoothDamp(9.0f, 10, velocity, 0.3f, INFINITY, 0.02f), 10);
  EXPECT_EQ(velocity, 0);
}

TEST(Vector, DegenerateInputGivesZeroInsteadOfNaN) {
  const Vector3 zero;
  EXPECT_EQ(Normalized(zero), Vector3(0));
  EXPECT_EQ(Project(kOne, zero), zero);
  EXPECT_EQ(MoveTowards(zero, zero, -1), zero);
  EXPECT_EQ(ClampMagnitude(zero, 0), zero);
  EXPECT_EQ(Angle(zero, -kOne), 0);
  // Rounding can push the cosine of opposite vectors slightly below -1, where an arc cosine gives
  // NaN.
  EXPECT_NEAR(Angle(kOne, -kOne), 180, 1e-3f);
}

// Each number of each size of vector counts, and the sign of a zero does not.
TEST(Vector, IsFiniteOnlyWhenEveryNumberIs) {
  for (const float odd : {INFINITY, -INFINITY, NAN}) {
    for (int i = 0; i < 4; ++i) {
      // 3e38 is finite but its square is not, so a check that goes by the length of the vector
      // would fail here.
      Vector4 four(-0.0f, 3e38f, -1e-45f, 1);
      four[i] = odd;
      EXPECT_FALSE(IsFinite(four)) << i;
      // The shorter vectors keep only the leading numbers, so an odd one at index 3 leaves a
      // Vector3 finite, and one at index 2 or 3 leaves a Vector2 finite.
      EXPECT_EQ(IsFinite(Vector3(four)), i >= 3) << i;
      EXPECT_EQ(IsFinite(Vector2(four)), i >= 2) << i;
    }
  }
  const Vector4 finite(-0.0f, 3e38f, -1e-45f, -3e38f);
  EXPECT_TRUE(IsFinite(finite) && IsFinite(Vector3(finite)) && IsFinite(Vector2(finite)));
}

TEST(Quaternion, EulerAnglesApplyZThenXThenYAndReadBack) {
  EXPECT_THAT(FromEuler({0, 90, 0}) * kForward, IsNear(kRight));
  // Z takes right to up, X takes up to forward and Y takes forward back to right. Another order of
  // the three turns ends elsewhere.
  EXPECT_THAT(FromEuler({90, 90, 90}) * kRight, IsNear(kRight));
  EXPECT_THAT(FromEuler({90, 0, 90}) * kRight, IsNear(kForward));
  // Angles read back from 0 up to 360, so -10 becomes 350. With X at 90 or -90 the Y and Z turns
  // share one axis; Z then reads 0 and Y holds both, 50 - 20 = 30 at 90 and 50 + 20 = 70 at -90.
  const std::pair<Vector3, Vector3> cases[] = {
      {{10, 20, 30}, {10, 20, 30}}, {{-10, -90, 0}, {350, 270, 0}}, {{0, 360, 0}, {0, 0, 0}},
      {{90, 50, 20}, {90, 30, 0}},  {{-90, 50, 20}, {270, 70, 0}},  {{0, 180, 0}, {0, 180, 0}}};
  for (const auto& [given, read] : cases) EXPECT_THAT(ToEuler(FromEuler(given)), IsNear(read));

  // Rounded once, from exact sines: what every machine must get.
  EXPECT_EQ(FromEuler({0, 60, 0}), Quaternion(0.8660254f, 0, 0.5f, 0));
  // The twenty whole turns add 3600 to the half angle and drop out, leaving 120 degrees: cosine
  // -0.5, sine 0.8660254. The negative first number is kept, not flipped.
  EXPECT_EQ(FromEuler({0, 0, 7200 + 240}), Quaternion(-0.5f, 0, 0, 0.8660254f));
}

TEST(Quaternion, AimsAtEveryDirectionIncludingOppositeAndVertical) {
  // Up and down leave LookRotation without its usual upward reference. {-1, 1e-3, 0} is almost
  // opposite to right, where the cross product nearly vanishes, and kOne is not of unit length.
  const Vector3 directions[] = {kUp,    -kUp,           kForward, -kForward,
                                kRight, {-1, 1e-3f, 0}, kOne,     -kOne};
  for (const Vector3& to : directions) {
    EXPECT_THAT(LookRotation(to) * kForward, IsNear(Normalized(to)));
    for (const Vector3& from : directions) {
      EXPECT_THAT(FromToRotation(from, to) * Normalized(from), IsNear(Normalized(to)));
    }
  }
  EXPECT_THAT(LookRotation(-kForward) * kUp, IsNear(kUp));
  // Many axes turn right into left; the one expected here keeps up pointing up.
  EXPECT_THAT(FromToRotation(kRight, -kRight) * kUp, IsNear(kUp));
  EXPECT_EQ(LookRotation(Vector3()), Quaternion(1, 0, 0, 0));
  EXPECT_EQ(Normalized(Quaternion(0, 0, 0, 0)), Quaternion(1, 0, 0, 0));
}

TEST(Quaternion, InterpolatesTheShortWayRound) {
  // From 10 to 310 the short way is 60 degrees back through 0. A quarter of it ends at -5, read as
  // 355, and half at -20, read as 340.
  const Quaternion from = AngleAxis(10, kUp), to = AngleAxis(310, kUp);
  EXPECT_NEAR(Angle(from, to), 60, 1e-3f);
  EXPECT_NEAR(ToEuler(Slerp(from, to, 0.25f)).y, 355, 1e-3f);
  EXPECT_NEAR(ToEuler(Lerp(from, to, 0.5f)).y, 340, 1e-3f);
  EXPECT_NEAR(ToEuler(RotateTowards(from, to, 5)).y, 5, 1e-3f);
  // The limit of 90 exceeds the 60 that are left, so the target itself comes back, without
  // rounding.
  EXPECT_EQ(RotateTowards(from, to, 90), to);
}

TEST(Matrix4x4, TransformsInvertsAndProjects) {
  // Scale comes first, then rotation, then translation: forward becomes (0, 0, -2), turns to (-2,
  // 0, 0) and moves to (-1, 2, 3).
  const Matrix4x4 m = Trs({1, 2, 3}, AngleAxis(90, kUp), {1, 1, -2});
  EXPECT_THAT(MultiplyPoint3x4(m, kForward), IsNear(Vector3(-1, 2, 3)));
  EXPECT_THAT(MultiplyPoint(Inverse(m), {-1, 2, 3}), IsNear(kForward));
  // A scale of zero flattens Y and cannot be undone, which is reported as the zero matrix.
  EXPECT_EQ(Inverse(Trs(kOne, {}, {1, 0, 1})), Matrix4x4(0));
  // With 90 degrees of height and an aspect of 2, the near plane at 1 reaches 1 up and 2 to the
  // side, so this point is its corner. Depth runs from -1 at the near plane to 1 at the far one,
  // with the view along positive Z.
  EXPECT_THAT(MultiplyPoint(Perspective(90, 2, 1, 10), {2, 1, 1}), IsNear(Vector3(1, 1, -1)));
  EXPECT_THAT(MultiplyPoint(Perspective(90, 2, 1, 10), {0, 0, 10}), IsNear(kForward));
  EXPECT_THAT(MultiplyPoint(Ortho(0, 4, 0, 2, 1, 10), {4, 0, 10}), IsNear(Vector3(1, -1, 1)));
}

TEST(Geometry, RaysMeetBoxesAndPlanes) {
  // The second value is half the size: the box spans 4 to 6 in Z and -1 to 1 in X. The ray at X =
  // 1 runs along a side face and still counts as a hit.
  const Bounds box{{0, 0, 5}, kOne};
  EXPECT_EQ(box.IntersectRay({{1, 0, 0}, kForward}), 4);
  EXPECT_EQ(box.IntersectRay({{0, 0, 9}, -kForward}), 3);
  // A ray that starts inside hits at distance 0.
  EXPECT_EQ(box.IntersectRay({{0, 0, 5}, kUp}), 0);
  EXPECT_FALSE(box.IntersectRay({{2, 0, 0}, kForward}));
  EXPECT_FALSE(box.IntersectRay({{0, 0, 0}, -kForward}));
  EXPECT_FALSE(box.IntersectRay({{NAN, 0, 0}, kForward}));
  const Plane floor = Plane::FromNormalAndPoint(kUp * 3.0f, kOne);
  EXPECT_EQ(floor.IntersectRay({{0, 4, 0}, -kUp}), 3);
  EXPECT_FALSE(floor.IntersectRay({{0, 4, 0}, kRight}));
}

TEST(Geometry, BoxesGrowTransformAndIntersect) {
  // A new box is the point at the origin, which stays inside as it grows to (2, 4, 6). The
  // mirrored Z, -6 to 0, turns into X, and X turns into -2 to 0 in Z, so the corners must be
  // sorted again after the transform.
  Bounds box;
  box.Encapsulate(Vector3(2, 4, 6));
  const Bounds moved = box.Transformed(Trs(kUp, AngleAxis(90, kUp), {1, 1, -1}));
  EXPECT_THAT(moved.GetMin(), IsNear(Vector3(-6, 1, -2)));
  EXPECT_THAT(moved.GetMax(), IsNear(Vector3(0, 5, 0)));
  // This box starts at X = 2, exactly where the other ends, and touching counts.
  EXPECT_TRUE(box.Intersects({{3, 0, 0}, kOne}));
  EXPECT_FALSE(box.Intersects({{4, 0, 0}, kOne}));
  const Rect rect{0, 0, 4, 4};
  EXPECT_EQ(rect.Intersection({3, -1, 5, 2}), (Rect{3, 0, 1, 1}));
  EXPECT_TRUE(rect.Intersection({9, 9, 1, 1}).IsEmpty());
}

TEST(Color, ReadsAndWritesHtml) {
  const std::pair<const char*, const char*> cases[] = {{"#f80", "#FF8800FF"},
                                                       {"#f808", "#FF880088"},
                                                       {"#0A1b2C3d", "#0A1B2C3D"},
                                                       {"Orange", "#FFA500FF"}};
  for (const auto& [text, written] : cases)
    EXPECT_EQ(Color::FromHtml(text).value().ToHtml(), written);
  // "#-1-1-1" has the right length, but a number parser that accepts signs would read it as three
  // pairs. "redd" begins with a colour name and must not match by prefix.
  for (const char* text : {"", "#", "#12345", "#ggg", "#-1-1-1", "fff", "redd"}) {
    EXPECT_FALSE(Color::FromHtml(text)) << text;
  }
  EXPECT_EQ(Color(NAN, -1, 7, 0.5f).ToHtml(), "#0000FF80");
}

TEST(AnimationCurve, FollowsTangentsAndWraps) {
  // A quarter of the way along, 3t² - 2t³ gives 0.1875 - 0.03125.
  EXPECT_FLOAT_EQ(AnimationCurve::EaseInOut(0, 0, 2, 1).Evaluate(0.5f), 0.15625f);
  AnimationCurve curve = AnimationCurve::Linear(1, 10, 3, 30);
  EXPECT_FLOAT_EQ(curve.Evaluate(1.5f), 15);
  EXPECT_EQ(curve.Evaluate(-5), 10);
  EXPECT_EQ(curve.Evaluate(5), 30);
  curve.preWrapMode = WrapMode::PingPong;
  curve.postWrapMode = WrapMode::Loop;
  // 0.5 lies half a unit before the first key and is mirrored to 1.5, while 3.5 lies half a unit
  // past the last and loops to 1.5.
  EXPECT_FLOAT_EQ(curve.Evaluate(0.5f), 15);
  EXPECT_FLOAT_EQ(curve.Evaluate(3.5f), 15);
  // The time of the last key still belongs to it and does not loop to the first.
  EXPECT_EQ(curve.Evaluate(3), 30);
  // AddKey returns the index of the new key, or -1 when its time is taken. The new key must also
  // get the slope of its neighbours, 10: a flat tangent would make the value at 1.5 come out as
  // 16.25.
  EXPECT_EQ(curve.AddKey(2, 20), 1);
  EXPECT_EQ(curve.AddKey(2, 99), -1);
  EXPECT_FLOAT_EQ(curve.Evaluate(1.5f), 15);
}

TEST(AnimationCurve, SurvivesUnrulyKeysAndTimes) {
  EXPECT_EQ(AnimationCurve().Evaluate(1), 0);
  // The keys are out of order, one has no usable time and two share time 1, where the later one
  // wins. The infinite tangent makes a step, so the value stays 1 right up to the next key.
  const AnimationCurve curve{
      {{2, 9}, {0, 1, 0, INFINITY}, {NAN, 77}, {1, 4}, {1, 5}}, WrapMode::Loop, WrapMode::Loop};
  EXPECT_EQ(curve.Evaluate(0.99f), 1);
  EXPECT_EQ(curve.Evaluate(1), 5);
  EXPECT_EQ(curve.Evaluate(1.5f), 7);
  EXPECT_EQ(curve.Evaluate(NAN), 1);
  EXPECT_EQ(curve.Evaluate(INFINITY), 9);
  // A single key spans no time to wrap over, so its value is used directly.
  EXPECT_EQ((AnimationCurve{{{1, 3}}, WrapMode::Loop, WrapMode::PingPong}.Evaluate(8)), 3);
}

// Keys in order take a shorter way to their segment; the same keys out of order take the scan. Both
// must give the same bits everywhere: on keys, between them, outside them and at odd times.
TEST(AnimationCurve, KeysInOrderGiveWhatTheScanGives) {
  // Times are unique within each set, because reversing two keys at one time would change which of
  // them wins.
  const std::vector<Keyframe> keySets[] = {
      {{0, 0, 1, 1}, {1, 1, 1, 1}},
      {{-2, 3, 0.5f, -4}, {0.3f, -1, 2, INFINITY}, {7, 5, 1, 0}},
      {{0, 1}, {0.25f, 2, 3, 3}, {0.5f, -2, -1, 5}, {2, 4, 0.1f, 0.2f}},
      {{-INFINITY, 9}, {0, 1, 1, 1}, {1, 2, 1, 1}},
      {{0, 1, 1, 1}, {1, 2, 1, 1}, {INFINITY, 9}},
  };
  const float times[] = {-3,   -2, -0.5f, 0, 1e-7f, 0.25f, 0.3f,     0.7f,     1,
                         1.5f, 2,  6.9f,  7, 9,     NAN,   INFINITY, -INFINITY};
  for (const std::vector<Keyframe>& keys : keySets) {
    for (const WrapMode mode : {WrapMode::ClampForever, WrapMode::Loop, WrapMode::PingPong}) {
      const AnimationCurve ordered{keys, mode, mode};
      AnimationCurve reversed = ordered;
      std::ranges::reverse(reversed.keys);
      for (const float time : times) {
        // Comparing bits lets a NaN match itself and tells 0 from -0, neither of which == does.
        EXPECT_EQ(std::bit_cast<std::uint32_t>(ordered.Evaluate(time)),
                  std::bit_cast<std::uint32_t>(reversed.Evaluate(time)))
            << keys.size() << " keys at " << time;
      }
    }
  }
}

TEST(Random, GivesThePublishedSequenceAndStaysInRange) {
  Random random(42);
  for (const std::uint32_t expected : {0xa15c02b7U, 0x7b47f409U, 0xba1d3330U}) {
    EXPECT_EQ(random.Next(), expected);
  }
  std::set<int> up, down;
  for (int i = 0; i < 200; ++i) {
    // The first bound can be drawn and the second cannot, in either direction, so (2, -1) gives 2,
    // 1 and 0. The fixed seed makes every run draw the same numbers.
    up.insert(random.Range(-1, 2));
    down.insert(random.Range(2, -1));
    // The span of this range does not fit in an int, so it has to be computed unsigned.
    ASSERT_LT(random.Range(INT_MIN, INT_MAX), INT_MAX);
    ASSERT_NEAR(random.Range(2.0f, 4.0f), 3, 1);
    ASSERT_LE(Magnitude(random.InsideUnitSphere()), 1);
  }
  EXPECT_THAT(up, testing::ElementsAre(-1, 0, 1));
  EXPECT_THAT(down, testing::ElementsAre(0, 1, 2));
  EXPECT_EQ(random.Range(7, 7), 7);
}

}  // namespace
}  // namespace velto
