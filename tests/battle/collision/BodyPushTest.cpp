/*
 * Checks how overlapping fighters and walls correct each other's steps along x. A test lines up
 * bodies with Add(), each with a start and a wanted position, and Solve() runs the solver, returns
 * the settled positions in the order of adding and clears the line-up for the next case. The
 * reports stay readable until the next Solve().
 */
#include <gmock/gmock.h>

#include <array>
#include <deque>

#include "battle/collision/BodyPush.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Report = BodyPush::Report;

// Fighters one unit wide. Positions are in thousandths.
class BodyPushTest : public testing::Test {
 protected:
  // The reference points into a vector, so it must be used before the next Add().
  BodyState& Add(int from, int to) {
    BodyPush::Body& body =
        bodies.emplace_back(BodyPush::Body{&tracks.emplace_back(), {BoxLayout{0, 0, 50, 200}}});
    // The first call places the body and the second asks for the step to be solved.
    body.track->SetNextPos({static_cast<float>(from) / 1000, 0, 0}, true, body.state);
    body.track->SetNextPos({static_cast<float>(to) / 1000, 0, 0}, false, body.state);
    return body.state;
  }

  std::vector<int> Solve(std::vector<RectBox> walls = {}) {
    reports.clear();
    BodyPush().Solve(bodies, walls, reports);
    std::vector<int> positions;
    for (BodyTrack& track : tracks) positions.push_back(ToThousandths(track.Settle().x));
    tracks.clear();
    bodies.clear();
    return positions;
  }

  // Bodies keep pointers to their tracks, and a deque doesn't move its elements as it grows at the
  // end.
  std::deque<BodyTrack> tracks;
  std::vector<BodyPush::Body> bodies;
  std::vector<Report> reports;
};

TEST(RectBoxTest, TouchingIsOverlappingAndNothingOverflows) {
  const RectBox box{0, 0, 10, 10};
  EXPECT_EQ(RectBox::Overlap(box, {10, 0, 5, 5}), (RectBox{10, 0, 0, 5}));
  EXPECT_FALSE(box.Touches({11, 0, 5, 5}));
  EXPECT_FALSE(box.Touches({5, 5, -1, 1}));
  // Facing -1 mirrors the offset: the centre is 100 - 30 = 70, and 20 to each side gives 50 to 90.
  EXPECT_EQ((BoxLayout{30, 10, 20, 40}.PlaceAt(100, 50, -1)), (RectBox{50, 60, 40, 40}));
  const RectBox huge = BoxLayout{INT32_MAX, 0, INT32_MAX, INT32_MAX}.PlaceAt(INT32_MAX, 0, 1, 10);
  EXPECT_EQ(huge.Overlap(huge), INT32_MAX);
  EXPECT_EQ(ToThousandths(0.0065f), 7);
  EXPECT_EQ((RectBox{150, -20, 300, 45}.ToString()), "[RectBox] 1.5  -0.2  3  0.45");
}

TEST_F(BodyPushTest, APairSharesAnOverlapUnlessOneIsBound) {
  Add(0, 100), Add(1100, 1000);  // They overlap by 100, and each gives way by 51.
  EXPECT_THAT(Solve(), ElementsAre(49, 1051));
  EXPECT_THAT(reports, ElementsAre(Report{0, 100}, Report{1, 100}));

  // The bound one stays, so the other gives way by the full 100 + 1.
  Add(0, 100), Add(1000, 1000).isBound = true;
  EXPECT_THAT(Solve(), ElementsAre(-1, 1000));

  // They end far apart, so nothing is pushed, but the step of 800 is cut to 500.
  Add(0, 800), Add(5000, 4750);
  EXPECT_THAT(Solve(), ElementsAre(500, 4750));
  EXPECT_THAT(reports, ElementsAre(Report{0, -1}, Report{1, -1}));
}

TEST_F(BodyPushTest, OnlyThoseWithoutABodyAreReportedWhenThereIsNoPair) {
  // With no pair to solve, the step of 100 isn't taken and the first stays at 0.
  Add(0, 100), Add(500, 500).hasBodyFlag = false;
  EXPECT_THAT(Solve(), ElementsAre(0, 500));
  EXPECT_THAT(reports, ElementsAre(Report{1, -1}));
  Add(0, 100).hasBodyFlag = false;
  Solve();
  EXPECT_THAT(reports, IsEmpty());
}

TEST_F(BodyPushTest, AChainIsPushedAsOneUntilItsFrontIsInAWall) {
  const auto lineUp = [&] { Add(2000, 2000), Add(0, 50), Add(1000, 1000), Add(3000, 3000); };
  lineUp();
  EXPECT_THAT(Solve(), ElementsAre(2050, 50, 1050, 3050));
  EXPECT_THAT(reports, ElementsAre(Report{0}, Report{1}, Report{2}, Report{3}));
  lineUp();
  // The front fighter's edge is at 3500 and the wall at 3520, so the whole chain gets 20 of the
  // 50.
  EXPECT_THAT(Solve({{3520, 0, 1000, 3000}}), ElementsAre(2020, 20, 1020, 3020));
}

TEST_F(BodyPushTest, TheDirectionsInAGroupDecideWhoPushes) {
  Add(0, 10), Add(1000, 1000), Add(2000, 1990);  // Head on.
  EXPECT_THAT(Solve(), ElementsAre(0, 1000, 2000));
  // The middle one moves by -7 and carries the first along, while the third goes its own way.
  Add(0, -3), Add(1000, 993), Add(2000, 2005);
  EXPECT_THAT(Solve(), ElementsAre(-7, 993, 2005));
  Add(0, 0), Add(993, 993), Add(9000, 9400);  // An overlap of 7 splits into 3 each.
  EXPECT_THAT(Solve(), ElementsAre(-3, 996, 9300));
}

TEST_F(BodyPushTest, OneThatTwoTouchAtDifferentHeightsIsPushedByBoth) {
  Add(0, 5);
  for (const auto& [from, to, bottom] : {std::array{0, 7, 300}, std::array{1000, 1000, 150}}) {
    BodyState& state = Add(from, to);
    state.layout->offsetY = bottom;
    // Add() has already placed the box, so a changed offset needs this to take effect.
    tracks.back().AdjustMoveBox(state);
  }
  // The third spans 1.5 to 3.5 and touches the one below and the one above, which don't touch each
  // other. It moves by 5 + 7 = 12.
  EXPECT_THAT(Solve(), ElementsAre(5, 7, 1012));
}

TEST_F(BodyPushTest, OfTwoInOneWallTheFirstIsNudgedTowardsTheMiddle) {
  Add(4000, 4000), Add(4100, 4100), Add(0, 0);
  // Both reach into the wall at 4400, yet just the first moves, by 10.
  EXPECT_THAT(Solve({{4400, 0, 1000, 3000}}), ElementsAre(3990, 4100, 0));
}

}  // namespace
