/*
 * Tests each fighter in turn against the other fighters, the projectiles and the hurt boxes.
 * Findings are indices into the input lists, except that a hit carries its receiver's id. Run
 * clears every finding first; RunAttack clears and refills only the hits and leaves the other
 * lists as they were. An overlap of width 0 still counts, and a negative width means none.
 */
#include "battle/collision/CollisionPass.h"

#include <algorithm>

namespace {

bool Contains(const std::vector<int>& list, int value) {
  return std::find(list.begin(), list.end(), value) != list.end();
}

void AddOnce(std::vector<int>& list, int value) {
  if (!Contains(list, value)) list.push_back(value);
}

// The overlap's width with the first of the boxes that it touches; -1 when there is none.
int FirstOverlap(const RectBox& box, std::span<const RectBox> boxes) {
  for (const RectBox& other : boxes) {
    if (const int width = box.Overlap(other); width >= 0) return width;
  }
  return RectBox::kNoExtent;
}

}  // namespace

void CollisionPass::Run(bool isTrial) {
  hits.clear();
  grabs.clear();
  for (auto* list : {&warned, &mutualGrabbers, &beatenGrabbers, &touchers}) list->clear();
  // The list only grows, so the inner lists keep their memory. After five projectiles, a pass with
  // three leaves the last two lists empty.
  if (touches.size() < projectiles.size()) touches.resize(projectiles.size());
  for (std::vector<Touch>& list : touches) list.clear();
  surroundingsTested_.assign(projectiles.size(), false);

  for (int i = 0; i < std::ssize(fighters); ++i) {
    // Both orders of a pair come up, (0, 1) and later (1, 0), so findings that concern both
    // fighters are added with AddOnce.
    for (int j = 0; j < std::ssize(fighters); ++j) {
      if (j == i) continue;
      TestWarning(fighters[i].warning, j);
      TestAttack(i, j);
      TestMutualGrab(i, j);
      TestGrab(i, j);
    }
    // In trial mode, a fighter whose attack hits a projectile skips the projectile tests of its
    // own turn; other fighters' turns still make them.
    if (!isTrial || !TestAttackOnProjectiles(i)) TestProjectiles(i);
    TestAttackOnHurtBoxes(i);
  }
  // This has to wait for the end, since a later pair can still make an earlier grabber mutual or
  // beaten.
  std::erase_if(grabs, [&](const Grab& grab) {
    return Contains(mutualGrabbers, grab.grabber) || Contains(beatenGrabbers, grab.grabber);
  });
}

void CollisionPass::RunAttack(int attacker) {
  hits.clear();
  for (int j = 0; j < std::ssize(fighters); ++j) {
    if (j != attacker) TestAttack(attacker, j);
  }
  TestAttackOnHurtBoxes(attacker);
}

void CollisionPass::TestWarning(const RectBox& warning, int fighter) {
  if (FirstOverlap(warning, fighters[fighter].hurt) >= 0) AddOnce(warned, fighter);
}

// The tallest overlap counts, and of equals the first.
void CollisionPass::TestAttack(int attacker, int receiver) {
  RectBox tallest;
  for (const RectBox& hurt : fighters[receiver].hurt) {
    const RectBox overlap = RectBox::Overlap(fighters[attacker].attack, hurt);
    // Overlaps of height 5, 9 and 9 leave the second, so a pair of fighters gives at most one hit.
    if (overlap.Height > tallest.Height) tallest = overlap;
  }
  if (tallest.Width >= 0) hits.push_back({attacker, fighters[receiver].id, tallest});
}

void CollisionPass::TestAttackOnHurtBoxes(int attacker) {
  for (const HurtBox& hurt : hurtBoxes) {
    const RectBox overlap = RectBox::Overlap(fighters[attacker].attack, hurt.box);
    if (overlap.Width >= 0) hits.push_back({attacker, hurt.id, overlap});
  }
}

bool CollisionPass::TestAttackOnProjectiles(int attacker) {
  for (const Projectile& projectile : projectiles) {
    const RectBox overlap = RectBox::Overlap(fighters[attacker].attack, projectile.hit);
    if (overlap.Width < 0) continue;
    hits.push_back({attacker, projectile.id, overlap});
    // One projectile at most is hit in a turn, the first in the list.
    return true;
  }
  return false;
}

void CollisionPass::TestMutualGrab(int one, int other) {
  if (!fighters[one].grab.Touches(fighters[other].grab)) return;
  const bool isOneNormal = fighters[one].grab.HugType == eHugType::Normal;
  const bool isOtherNormal = fighters[other].grab.HugType == eHugType::Normal;
  // A normal grab loses to one of another type. Two normal grabs, or two that are not, are mutual.
  if (isOneNormal != isOtherNormal) return AddOnce(beatenGrabbers, isOneNormal ? one : other);
  AddOnce(mutualGrabbers, one);
  AddOnce(mutualGrabbers, other);
}

// A grabber takes the fighter that it overlaps least, and of equals the first.
void CollisionPass::TestGrab(int grabber, int target) {
  const int width = FirstOverlap(fighters[grabber].grab, fighters[target].hurt);
  if (width < 0) return;
  // One grabber's targets are all tested before the next grabber's, so looking at the last entry
  // is enough. Widths 30, 12 and 12 leave the second target.
  if (grabs.empty() || grabs.back().grabber != grabber) {
    grabs.push_back({grabber, target, width});
  } else if (width < grabs.back().width) {
    grabs.back() = {grabber, target, width};
  }
}

void CollisionPass::TestProjectiles(int fighter) {
  for (int p = 0; p < std::ssize(projectiles); ++p) {
    TestWarning(projectiles[p].warning, fighter);
    if (FirstOverlap(projectiles[p].hit, fighters[fighter].hurt) >= 0) {
      AddTouch(p, {Kind::Fighter, fighter});
    } else if (!surroundingsTested_[p]) {
      // The answer is the same for every further fighter that the projectile misses.
      surroundingsTested_[p] = true;
      TestSurroundings(p);
    }
  }
}

// The first hurt box or, failing that, every other projectile.
void CollisionPass::TestSurroundings(int projectile) {
  const RectBox hit = projectiles[projectile].hit;
  for (int i = 0; i < std::ssize(hurtBoxes); ++i) {
    if (hit.Touches(hurtBoxes[i].box)) return AddTouch(projectile, {Kind::HurtBox, i});
  }
  for (int i = 0; i < std::ssize(projectiles); ++i) {
    if (i != projectile && hit.Touches(projectiles[i].hit))
      AddTouch(projectile, {Kind::Projectile, i});
  }
}

void CollisionPass::AddTouch(int projectile, Touch touch) {
  // Listed at its first touch only, so each projectile is in touchers once.
  if (touches[projectile].empty()) touchers.push_back(projectile);
  touches[projectile].push_back(touch);
}
