// The choices that describe an interactive object. The scripts give them their meaning.
#pragma once

#include "velto/core/Enum.h"

// Standby is the zero value, so a value-initialized state is Standby; Warning is the one state
// below it.
enum class InteractiveState {
  Warning = -1,
  Standby = 0,
  Running = 1,
  Pause = 2,
  Dead = 3,
  Destory = 4
};
VELTO_ENUM(InteractiveState, Warning, Standby, Running, Pause, Dead, Destory);

// Values follow the order, from None at 0 to BoxCollision at 10, so a member inserted in the
// middle would renumber those after it.
enum class InteractiveTriggerType {
  None,
  Auto,
  Crash,
  Touch,
  AttackFly,
  Dead,
  Crushing,
  FellGround,
  HitWall,
  Collision,
  BoxCollision
};
// The names are listed a second time for the macro, so a member added to the enum has to be added
// here as well.
VELTO_ENUM(InteractiveTriggerType, None, Auto, Crash, Touch, AttackFly, Dead, Crushing, FellGround,
           HitWall, Collision, BoxCollision);

enum class InteractiveAttackType {
  None,
  Range,
  Bullet,
  SpawnMonster,
  SpawnInteractive,
  SpawnExtraMonster,
  Collision,
  PickItem,
  FrostStrom,
  CollisionOnce
};
VELTO_ENUM(InteractiveAttackType, None, Range, Bullet, SpawnMonster, SpawnInteractive,
           SpawnExtraMonster, Collision, PickItem, FrostStrom, CollisionOnce);

// These are plain numbers and not bit flags: Self | Target would be 1 | 2 = 3, which is Friend.
// All is a value of its own and not the union of the others.
enum class InteractiveBattleTargetType {
  None = 0,
  Self = 1,
  Target = 2,
  Friend = 3,
  Hero = 4,
  ProtectHero = 5,
  SameSide = 6,
  Enemy = 7,
  Boss = 8,
  Monster = 9,
  Elite = 10,
  Helper = 12,
  All = 16
};
VELTO_ENUM(InteractiveBattleTargetType, None, Self, Target, Friend, Hero, ProtectHero, SameSide,
           Enemy, Boss, Monster, Elite, Helper, All);

enum class InteractiveBattleCampType { Neutral, Player, Enemy };
VELTO_ENUM(InteractiveBattleCampType, Neutral, Player, Enemy);

enum class InteractiveMoveType { None, Fixed, Targeted, TargetedOnce };
VELTO_ENUM(InteractiveMoveType, None, Fixed, Targeted, TargetedOnce);

// Counting starts at 1, so a zero names no member.
enum class InteractiveMoveTrigger { All = 1, Range = 2 };
VELTO_ENUM(InteractiveMoveTrigger, All, Range);

enum class InteractiveAppearType { Time = 1, ByOther = 2 };
VELTO_ENUM(InteractiveAppearType, Time, ByOther);

enum class InteractiveTimeStep { GameStart, FightStart };
VELTO_ENUM(InteractiveTimeStep, GameStart, FightStart);

enum class AttackRangeType { Upper, Middle, Lower };
VELTO_ENUM(AttackRangeType, Upper, Middle, Lower);
