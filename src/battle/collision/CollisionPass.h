#pragma once

#include <span>
#include <vector>

#include "battle/collision/HugBoxConfigObject.h"

// Finds out who warns, hits, grabs and touches whom. It works on plain values and calls nothing;
// the object only keeps its lists from step to step, so that it need not allocate.
//
// Fill in the boxes, in the order of registration, and Run. A box that is missing is a default
// RectBox, which overlaps nothing. The findings name things by their index.
class CollisionPass {
 public:
  struct Fighter {
    int id = 0;
    RectBox attack;
    RectBox warning;
    HugRectBox grab;
    std::span<const RectBox> hurt;
  };
  struct Projectile {
    int id = 0;
    RectBox hit;
    RectBox warning;
  };
  struct HurtBox {
    int id = 0;
    RectBox box;
  };

  struct Hit {
    int attacker = 0;
    int receiverId = 0;
    RectBox overlap;
  };
  struct Grab {
    int grabber = 0;
    int grabbed = 0;
    int width = 0;
  };
  enum class Kind { Fighter, HurtBox, Projectile };
  struct Touch {
    Kind kind = Kind::Fighter;
    int index = 0;
  };

  // In trial mode attacks also hit projectiles.
  void Run(bool isTrial);
  // Finds only this fighter's hits, on fighters and hurt boxes.
  void RunAttack(int attacker);

  std::vector<Fighter> fighters;
  std::vector<Projectile> projectiles;
  std::vector<HurtBox> hurtBoxes;

  // Each list is in the order of finding.
  std::vector<Hit> hits;
  std::vector<int> warned;
  std::vector<int> mutualGrabbers;
  std::vector<int> beatenGrabbers;
  std::vector<Grab> grabs;                  // of the other grabbers
  std::vector<int> touchers;                // the projectiles that touched anything
  std::vector<std::vector<Touch>> touches;  // by projectile

 private:
  void TestWarning(const RectBox& warning, int fighter);
  void TestAttack(int attacker, int receiver);
  void TestAttackOnHurtBoxes(int attacker);
  bool TestAttackOnProjectiles(int attacker);
  void TestMutualGrab(int one, int other);
  void TestGrab(int grabber, int target);
  void TestProjectiles(int fighter);
  void TestSurroundings(int projectile);
  void AddTouch(int projectile, Touch touch);

  std::vector<bool> surroundingsTested_;
};
