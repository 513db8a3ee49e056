// An engine, and classes with a stored field of every kind.
#pragma once

#include <gmock/gmock.h>

#include "support/LogCapture.h"
#include "support/TestFiles.h"
#include "velto/Engine.h"
#include "velto/assets/Resources.h"
#include "velto/assets/TextAsset.h"
#include "velto/core/ClassList.h"
#include "velto/core/Rect.h"
#include "velto/scene/SceneObject.h"

namespace velto {

// The gap before 5 tells a stored value from a position in the list: Airborne is third but not 2.
enum class Stance { Standing, Crouching, Airborne = 5 };
VELTO_ENUM(Stance, Standing, Crouching, Airborne);

// A move can hold another through next, so stored objects can nest to any depth; null ends the
// chain.
struct Move : Shared {
  static void Describe(Class<Move>& c) {
    c.Field("damage", &Move::damage).Field("stun", &Move::stun).Field("next", &Move::next);
  }
  int damage = 1;
  int stun = 2;
  Ref<Move> next;
};

struct Moveset : DataAsset {
  static void Describe(Class<Moveset>& c) {
    c.Base<DataAsset>()
        .Field("lives", &Moveset::lives)
        .Field("speed", &Moveset::speed)
        .Field("mask", &Moveset::mask)
        .Field("stances", &Moveset::stances)
        .Field("facing", &Moveset::facing)
        .Field("tint", &Moveset::tint)
        .Field("box", &Moveset::box)
        .Field("jump", &Moveset::jump)
        .Field("moves", &Moveset::moves)
        .Field("notes", &Moveset::notes)
        .Field("parent", &Moveset::parent);
  }
  // Keeps what lives was at the moment of enabling. A test can thus tell whether the stored fields
  // were filled in before the call or still had their defaults. The copy is not described, so it
  // is not a stored field.
  void OnEnabled() override { livesWhenEnabled = lives; }

  std::uint8_t lives = 3;
  float speed = 1.5f;
  int mask = 0;
  std::vector<Stance> stances;
  Quaternion facing;
  Color tint;
  Rect box;
  AnimationCurve jump;
  std::map<int, Ref<Move>> moves;
  Ref<TextAsset> notes;
  Ref<Moveset> parent;
  int livesWhenEnabled = 0;
};

// Has both kinds of link: a Ref keeps its target alive, while a Handle does not and turns null
// once the target is gone.
struct Turret : ScriptBehaviour {
  static void Describe(Class<Turret>& c) {
    c.Base<ScriptBehaviour>()
        .Field("range", &Turret::range)
        .Field("move", &Turret::move)
        .Field("muzzle", &Turret::muzzle)
        .Field("twin", &Turret::twin)
        .Field("bullet", &Turret::bullet)
        .Field("moveset", &Turret::moveset);
  }
  int range = 10;
  Ref<Move> move;
  Handle<Transform> muzzle;
  Handle<Turret> twin;
  Ref<SceneObject> bullet;
  Ref<Moveset> moveset;
};

class AssetFixture : public testing::Test {
 protected:
  // The body runs after the members are built, so the engine exists by then. Files can name these
  // classes only once they are registered.
  AssetFixture() { ClassList().Stored<Transform, TextAsset, Move, Moveset, Turret>().Register(); }
  // An error that a test did not take fails it, so tests that provoke errors must take them.
  ~AssetFixture() override { EXPECT_THAT(log.TakeErrors(), testing::IsEmpty()); }

  // Declared before the engine, so it is built first and destroyed last.
  LogCapture log;
  Engine engine{MakeTestOptions()};
};

}  // namespace velto
