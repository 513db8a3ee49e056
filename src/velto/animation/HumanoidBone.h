/*
 * Numbers the parts of a humanoid skeleton and gives the enum its names from one macro list, which
 * is expanded once for the enumerators and once for VELTO_ENUM, so the two cannot drift apart. The
 * macro is dropped again at the end, so that it does not leak into files that include this one.
 */
#pragma once

#include "velto/core/Enum.h"

namespace velto {

// clang-format off
#define VELTO_HUMANOID_BONES                                                                       \
  Hips, LeftUpperLeg, RightUpperLeg, LeftLowerLeg, RightLowerLeg, LeftFoot, RightFoot,             \
  Spine, Chest, Neck, Head,                                                                        \
  LeftShoulder, RightShoulder, LeftUpperArm, RightUpperArm, LeftLowerArm, RightLowerArm,           \
  LeftHand, RightHand, LeftToes, RightToes, LeftEye, RightEye, Jaw,                                \
  LeftThumb1, LeftThumb2, LeftThumb3, LeftIndex1, LeftIndex2, LeftIndex3,                          \
  LeftMiddle1, LeftMiddle2, LeftMiddle3, LeftRing1, LeftRing2, LeftRing3,                          \
  LeftLittle1, LeftLittle2, LeftLittle3,                                                           \
  RightThumb1, RightThumb2, RightThumb3, RightIndex1, RightIndex2, RightIndex3,                    \
  RightMiddle1, RightMiddle2, RightMiddle3, RightRing1, RightRing2, RightRing3,                    \
  RightLittle1, RightLittle2, RightLittle3,                                                        \
  UpperChest, LastBone
// clang-format on

// The parts of a human skeleton. Assets store their numbers. LastBone stands for no bone.
enum class HumanoidBone { VELTO_HUMANOID_BONES };
VELTO_ENUM(HumanoidBone, VELTO_HUMANOID_BONES);

#undef VELTO_HUMANOID_BONES

// Hips is 0 and UpperChest is 54, so adding or removing a bone before LastBone stops the build.
// Swapping two names goes unnoticed here, though it changes their stored numbers.
static_assert(static_cast<int>(HumanoidBone::LastBone) == 55);

}  // namespace velto
