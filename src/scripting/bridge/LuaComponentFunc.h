/*
 * Numbers the slots that index the function array of a LuaComponent. Scripts bind by these numbers
 * and DescribeClipEvents picks slots by name, so reordering or inserting an entry would send
 * existing bindings to other callbacks.
 */
#pragma once

#include "velto/core/Enum.h"

// The callback slots of a LuaComponent. Scripts rely on the numbers.
enum class LuaComponentFunc {
  OnCreated,  // never called
  OnFirstFrame,
  OnEveryFrame,
  OnLateFrame,
  OnPhysicsStep,
  OnDestroyed,
  OnShown,
  OnHidden,
  OnRootMotion,
  // The order of a Pve slot and its partner varies from pair to pair, so one number cannot be
  // derived from the other.
  OnAnimationEventPve,
  OnAnimationEvent,
  // Receives the filled attack object instead of the event, as do OnAnimationAttackPve and
  // OnAnimationAttackStart.
  OnAnimationAttack,
  OnAnimationAttackPve,
  OnAnimationForwardStartPve,
  OnAnimationForwardStart,
  OnAnimationForwardEndPve,
  OnAnimationForwardEnd,
  OnAnimationBackwardStart,
  OnAnimationBackwardStartPve,
  OnAnimationBackwardEnd,
  OnAnimationBackwardEndPve,
  OnAddCameraModifier,
  OnRemoveCameraModifier,
  OnPlayCameraShake,
  OnPressDown,  // never called
  OnPressUp,    // never called
  OnAnimationAttackStart,
  OnAnimationAttackEnd,
  OnAnimationVariableModifier,
  DealFrameAnimationEvent,  // never called: binding it makes the component queue its clip events
  OnFocusChanged,
  OnPauseChanged,
  OnAnimationHug,
  OnAnimationHugEnd,
  OnAnimationAttackWarning,
  OnAnimationAttackWarningEnd,
  OnAnimationBodyBox,
  OnOverlapBegin,
  OnOverlapKeep,
  OnOverlapLeave,
  OnAnimatorStateEnter,
  OnAnimatorStateExit,
  // Not a slot but their number, 42, which sizes the array. A new slot goes directly before it, so
  // that the older numbers stay.
  Max,
};
// Repeats the list above and has to follow it; NameOf takes the slot names in log messages from
// here.
VELTO_ENUM(LuaComponentFunc, OnCreated, OnFirstFrame, OnEveryFrame, OnLateFrame, OnPhysicsStep,
           OnDestroyed, OnShown, OnHidden, OnRootMotion, OnAnimationEventPve, OnAnimationEvent,
           OnAnimationAttack, OnAnimationAttackPve, OnAnimationForwardStartPve,
           OnAnimationForwardStart, OnAnimationForwardEndPve, OnAnimationForwardEnd,
           OnAnimationBackwardStart, OnAnimationBackwardStartPve, OnAnimationBackwardEnd,
           OnAnimationBackwardEndPve, OnAddCameraModifier, OnRemoveCameraModifier,
           OnPlayCameraShake, OnPressDown, OnPressUp, OnAnimationAttackStart, OnAnimationAttackEnd,
           OnAnimationVariableModifier, DealFrameAnimationEvent, OnFocusChanged, OnPauseChanged,
           OnAnimationHug, OnAnimationHugEnd, OnAnimationAttackWarning, OnAnimationAttackWarningEnd,
           OnAnimationBodyBox, OnOverlapBegin, OnOverlapKeep, OnOverlapLeave, OnAnimatorStateEnter,
           OnAnimatorStateExit, Max);
