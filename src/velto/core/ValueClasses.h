#pragma once

// The descriptions of the plain math values, whose own headers know nothing of descriptions.

#include "velto/core/AnimationCurve.h"
#include "velto/core/Enum.h"
#include "velto/core/Matrix4x4.h"
#include "velto/core/Shared.h"

namespace velto {

struct BoundingSphere;
struct Bounds;
struct Ray;
struct Rect;

VELTO_ENUM(WrapMode, Default, Once, Loop, PingPong, ClampForever);

void Describe(Class<AnimationCurve>& c);
void Describe(Class<BoundingSphere>& c);
void Describe(Class<Bounds>& c);
void Describe(Class<Keyframe>& c);
void Describe(Class<Matrix4x4>& c);
void Describe(Class<Ray>& c);
void Describe(Class<Rect>& c);

}  // namespace velto
