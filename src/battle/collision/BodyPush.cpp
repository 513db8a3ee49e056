#include "battle/collision/BodyPush.h"

#include <algorithm>

namespace {

using Body = BodyPush::Body;

// A pair makes at most 500 of its way in a battle step, a chain 300. The rest is lost.
constexpr int _twoBodyMoveRuler = 100;
constexpr int kPairPasses = 5;
constexpr int _bodyMoveRuler = 10;
constexpr int kChainPasses = 30;
constexpr int kWallNudge = 10;
constexpr int kLargestSplit = 10;

BodyMoveRectBox& BoxOf(Body& body) { return body.track->GetMoveBox(body.state); }

int Limit(int move, int ruler) { return velto::Clamp(move, -ruler, ruler); }

void Move(Body& body, int dx, int dy) {
  body.track->SetLastDeltaPos(dx, dy);
  body.track->AdjustMoveBox(body.state);
}

bool HasBody(const Body& body) { return body.state.hasBodyFlag; }

bool IsChain(std::span<const Body> bodies) {
  return std::count_if(bodies.begin(), bodies.end(), HasBody) > 2;
}

void StepAlongX(Body& body) {
  const int step = Limit(BoxOf(body).MoveX, _twoBodyMoveRuler);
  if (step == 0) return;
  BoxOf(body).MoveX -= step;
  Move(body, step, 0);
}

// Gives the widest overlap.
int PushPair(Body& i, Body& j) {
  for (Body* body : {&i, &j}) body->track->SetLastDeltaPos(0, BoxOf(*body).MoveY);
  int force = BodyPush::kNoContact;
  for (int pass = 0; pass < kPairPasses; ++pass) {
    StepAlongX(i);
    StepAlongX(j);
    const int overlap = BoxOf(i).Overlap(BoxOf(j));
    force = std::max(force, overlap);
    i.track->LastMove(overlap, i.state, *j.track, j.state.isBound);
    j.track->LastMove(overlap, j.state, *i.track, i.state.isBound);
    for (Body* body : {&i, &j}) body->track->AdjustMoveBox(body->state);
  }
  return force;
}

}  // namespace

// A body without a partner is neither moved nor reported, and a fighter alone is in no pair at all.
void BodyPush::SolvePairOnly(std::span<Body> bodies, std::vector<Report>& reports) {
  if (bodies.size() < 2 || IsChain(bodies)) return;
  const auto first = std::find_if(bodies.begin(), bodies.end(), HasBody);
  const auto second =
      first == bodies.end() ? first : std::find_if(first + 1, bodies.end(), HasBody);
  if (second != bodies.end()) {
    const int force = PushPair(*first, *second);
    for (auto body : {first, second})
      reports.push_back({static_cast<int>(body - bodies.begin()), force});
  }
  for (int i = 0; i < std::ssize(bodies); ++i) {
    if (!HasBody(bodies[i])) reports.push_back({i});
  }
}

void BodyPush::Solve(std::span<Body> bodies, std::span<const RectBox> walls,
                     std::vector<Report>& reports) {
  if (!IsChain(bodies)) return SolvePairOnly(bodies, reports);
  walls_ = walls;
  sorted_.clear();
  for (Body& body : bodies) {
    if (!HasBody(body)) continue;
    const auto right = std::upper_bound(sorted_.begin(), sorted_.end(), BoxOf(body).MinX,
                                        [](int x, Body* other) { return x < BoxOf(*other).MinX; });
    sorted_.insert(right, &body);
  }
  SolveChain();
  for (int i = 0; i < std::ssize(bodies); ++i) reports.push_back({i});
}

void BodyPush::SolveChain() {
  for (int pass = 0; pass < kChainPasses; ++pass) {
    groupCount_ = 0;
    for (std::size_t i = 0; i < sorted_.size(); ++i) {
      for (std::size_t j = i + 1; j < sorted_.size(); ++j) SeparatePair(*sorted_[i], *sorted_[j]);
    }
    for (std::size_t group = 0; group < groupCount_; ++group) MoveGroup(groups_[group]);
    if (!MoveSingly()) return;
  }
}

void BodyPush::SeparatePair(Body& i, Body& j) {
  BodyMoveRectBox& a = BoxOf(i);
  BodyMoveRectBox& b = BoxOf(j);
  const int overlap = a.Overlap(b);
  if (overlap < 0) return;
  if (const RectBox* wall = FindWall(i); wall && wall == FindWall(j)) {
    // The lower one steps towards the middle; where that is, i's box says for both.
    Move(b.MinY < a.MinY ? j : i, a.MinX < 0 ? kWallNudge : -kWallNudge, 0);
  } else {
    const std::int64_t apart = std::min(overlap / 2, kLargestSplit) * (a.MinX < b.MinX ? 1 : -1);
    a.MoveX = Saturate(a.MoveX - apart);
    b.MoveX = Saturate(b.MoveX + apart);
  }
  AddToGroup(i, j);
}

// Only the first body's group is looked for, so the second may come to be in two.
void BodyPush::AddToGroup(Body& source, Body& other) {
  if (Group* group = FindGroup(source)) {
    if (std::find(group->begin(), group->end(), &other) == group->end()) group->push_back(&other);
    return;
  }
  if (groupCount_ == groups_.size()) groups_.emplace_back();
  groups_[groupCount_++].assign({&source, &other});
}

BodyPush::Group* BodyPush::FindGroup(const Body& body) {
  for (Group& group : std::span(groups_).first(groupCount_)) {
    if (std::find(group.begin(), group.end(), &body) != group.end()) return &group;
  }
  return nullptr;
}

// The last of a run of left movers pushes, and the first of a run of right movers that reaches the
// end. A right mover that meets a left mover head on cancels with it.
void BodyPush::MoveGroup(const Group& group) {
  movers_.clear();
  for (int i = 0; i < std::ssize(group); ++i) {
    const BodyMoveRectBox& box = BoxOf(*group[i]);
    if (box.MoveX != 0) movers_.push_back(i);
    group[i]->track->SetLastDeltaPos(0, Limit(box.MoveY, _bodyMoveRuler));
  }
  const auto goesRight = [&](std::size_t k) { return BoxOf(*group[movers_[k]]).MoveX > 0; };
  std::size_t runStart = 0;
  for (std::size_t k = 0; k < movers_.size(); ++k) {
    const bool isLast = k + 1 == movers_.size();
    if (!goesRight(k)) {
      if (isLast || goesRight(k + 1)) PushFrom(group, movers_[k]);
      runStart = k + 1;
    } else if (isLast) {
      PushFrom(group, movers_[runStart]);
    } else if (!goesRight(k + 1)) {
      runStart = ++k + 1;
    }
  }
}

void BodyPush::PushFrom(const Group& group, int start) {
  Body& pusher = *group[start];
  const int step = Limit(BoxOf(pusher).MoveX, _bodyMoveRuler);
  const int direction = step > 0 ? 1 : -1;
  if (IsBlocked(pusher, step > 0 ? *group.back() : *group.front())) return;
  for (int i = start; i >= 0 && i < std::ssize(group); i += direction) Move(*group[i], step, 0);
}

// Uses up a step of every move, made or not, and gives whether there was any.
bool BodyPush::MoveSingly() {
  bool hadAnyMove = false;
  for (Body* body : sorted_) {
    BodyMoveRectBox& box = BoxOf(*body);
    const int dx = Limit(box.MoveX, _bodyMoveRuler);
    const int dy = Limit(box.MoveY, _bodyMoveRuler);
    if (dx == 0 && dy == 0) continue;
    if (!FindGroup(*body) && !IsBlocked(*body, *body)) Move(*body, dx, dy);
    box.MoveX -= dx;
    box.MoveY -= dy;
    hadAnyMove = true;
  }
  return hadAnyMove;
}

const RectBox* BodyPush::FindWall(Body& body) const {
  const RectBox& box = BoxOf(body);
  const auto wall =
      std::find_if(walls_.begin(), walls_.end(), [&](const RectBox& w) { return w.Touches(box); });
  return wall == walls_.end() ? nullptr : &*wall;
}

bool BodyPush::IsBlocked(Body& mover, Body& front) const {
  const RectBox* wall = FindWall(front);
  if (!wall) return false;
  const BodyMoveRectBox& box = BoxOf(mover);
  const bool leaves =
      box.MoveX > 0 ? box.MinX > wall->MinX : box.MoveX < 0 && box.MinX < wall->MinX;
  return !leaves;
}
