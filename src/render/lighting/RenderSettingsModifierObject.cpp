/*
 * Plays a change of one setting as a task that hands values to a callback, so nothing here touches
 * the setting itself. The Play overloads share Run, which picks the matching ValueAt by the type
 * of the start value. Each value is worked out from the original start and not from the last one
 * written, so frames do not build on each other.
 */
#include "render/lighting/RenderSettingsModifierObject.h"

#include "velto/core/Class.h"
#include "velto/scene/Time.h"

using namespace velto;

void RenderSettingsModifierObject::Describe(Class<RenderSettingsModifierObject>& c) {
  using Self = RenderSettingsModifierObject;
  c.Base<DataAsset>()
      .Field("IsControlPartly", &Self::IsControlPartly, Stored)
      .Field("NoPartlyColorCuve", &Self::NoPartlyColorCuve, Stored)
      .Field("RCuve", &Self::RCuve, Stored)
      .Field("GCuve", &Self::GCuve, Stored)
      .Field("BCuve", &Self::BCuve, Stored)
      .Field("IsLerp", &Self::IsLerp, Stored)
      .Field("Vec", &Self::Vec, Stored)
      .Field("IsInfinity", &Self::IsInfinity, Stored);
}

template <class Value>
Task RenderSettingsModifierObject::Run(float duration, Value start, Callback<void(Value)> write) {
  const Ref<RenderSettingsModifierObject> self = this;  // for as long as it plays
  for (float left = duration; left > 0;) {
    // With a duration of 2 and 0.5 seconds left, progress is 1.5 / 2 = 0.75.
    write(ValueAt(start, (duration - left) / duration));
    left -= Time::GetDeltaTime();
    co_await EndOfFrame{};
  }
  if (!IsInfinity) write(start);
}

Task RenderSettingsModifierObject::Play(float duration, Color start, Callback<void(Color)> write) {
  return Run(duration, start, std::move(write));
}

Task RenderSettingsModifierObject::Play(float duration, float start, Callback<void(float)> write) {
  return Run(duration, start, std::move(write));
}

Task RenderSettingsModifierObject::Play(float duration, Vector3 start,
                                        Callback<void(Vector3)> write) {
  return Run(duration, start, std::move(write));
}

Color RenderSettingsModifierObject::ValueAt(Color start, float progress) const {
  if (!IsControlPartly) return start * NoPartlyColorCuve.Evaluate(progress);
  // The curves give the channels outright; only alpha is kept from the start.
  return {RCuve.Evaluate(progress), GCuve.Evaluate(progress), BCuve.Evaluate(progress), start.a};
}

float RenderSettingsModifierObject::ValueAt(float start, float progress) const {
  return start * NoPartlyColorCuve.Evaluate(progress);
}

Vector3 RenderSettingsModifierObject::ValueAt(Vector3 start, float progress) const {
  // Components mix as plain numbers: from 350 to 10, progress 0.5 gives 180, not 0.
  return IsLerp ? start + (Vec - start) * progress : Vec;
}
