/*
 * Takes the local position as the rest position on the first frame, then writes rest plus sine
 * offset on later frames, so that no error adds up.
 */
#include "battle/presentation/ObjectTransform.h"

#include <cmath>

#include "velto/scene/SceneObject.h"
#include "velto/scene/Time.h"

using namespace velto;

void ObjectTransform::Describe(Class<ObjectTransform>& c) {
  using Self = ObjectTransform;
  c.Base<ScriptBehaviour>()
      .Field("X", &Self::X, Stored)
      .Field("Y", &Self::Y, Stored)
      .Field("Z", &Self::Z, Stored)
      .Field("Speed", &Self::Speed, Stored)
      .Field("Amplitude", &Self::Amplitude, Stored)
      .Field("trans", &Self::trans, Stored);
}

void ObjectTransform::OnFirstFrame() {
  if (!trans) trans = &GetTransform();
  preVector_ = trans->GetLocalPosition();
}

void ObjectTransform::OnEveryFrame() {
  if (!trans || !(X || Y || Z)) return;
  const auto now = static_cast<float>(Time::GetPlayedRealtime());
  // Z beats Y and Y beats X: with Y at its default of true, setting X alone changes nothing.
  const Vector3 axis = Z ? kForward : Y ? kUp : kRight;
  trans->SetLocalPosition(preVector_ + axis * (std::sin(now * Speed) * Amplitude));
}
