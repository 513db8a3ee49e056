#pragma once

#include <span>
#include <vector>

#include "battle/collision/BodyTrack.h"

// Moves fighters towards their next positions in small steps, without letting them through each
// other or, when there are more than two, through walls. It works on plain values and calls
// nothing; the object only keeps its lists from step to step, so that it need not allocate.
class BodyPush {
 public:
  struct Body {
    BodyTrack* track = nullptr;
    BodyState state;
  };

  static constexpr int kNoContact = -1;

  // A fighter that is to be told its position. The force is the widest overlap that it met.
  struct Report {
    int body = 0;  // an index into those given
    int force = kNoContact;

    bool operator==(const Report&) const = default;
  };

  // The bodies are in the order of registration. Both append the reports, in the order of delivery.
  void Solve(std::span<Body> bodies, std::span<const RectBox> walls, std::vector<Report>& reports);
  // For the second track, which does nothing at all with more than two bodies.
  static void SolvePairOnly(std::span<Body> bodies, std::vector<Report>& reports);

 private:
  // Bodies that touch, directly or through others, from left to right.
  using Group = std::vector<Body*>;

  void SolveChain();
  void SeparatePair(Body& i, Body& j);
  void AddToGroup(Body& source, Body& other);
  Group* FindGroup(const Body& body);
  void MoveGroup(const Group& group);
  void PushFrom(const Group& group, int start);
  bool MoveSingly();
  const RectBox* FindWall(Body& body) const;
  // Whether a wall that `front` is in stops what `mover` wants to do.
  bool IsBlocked(Body& mover, Body& front) const;

  std::span<const RectBox> walls_;
  std::vector<Body*> sorted_;
  std::vector<Group> groups_;  // only the first groupCount_ are in use
  std::size_t groupCount_ = 0;
  std::vector<int> movers_;
};
