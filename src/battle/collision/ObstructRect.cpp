#include "battle/collision/ObstructRect.h"

#include "battle/collision/BoxesManager.h"
#include "velto/scene/SceneObject.h"

using namespace velto;

void ObstructRect::Describe(Class<ObstructRect>& c) {
  c.Base<ScriptBehaviour>()
      .Field("Width", &ObstructRect::Width, Stored)
      .Field("Height", &ObstructRect::Height, Stored);
}

const RectBox& ObstructRect::GetBox() {
  if (_extraBox) return *_extraBox;
  const Vector3 position = GetTransform().GetPosition();
  const int width = RoundToInt(Width * kHundredthsPerUnit * float{2 * kThousandthsPerHundredth});
  _extraBox = Make<ExtraRectBox>();
  _extraBox->owner = this;
  _extraBox->Copy(
      {ToThousandths(position.x - Width), ToThousandths(position.y), width, ToThousandths(Height)});
  return *_extraBox;
}

void ObstructRect::OnFirstFrame() {
  GetBox();
  BoxesManager::Instance().RegisterExtraBox(*_extraBox);
}

void ObstructRect::OnDestroyed() {
  if (_extraBox) BoxesManager::Instance().UnRegisterExtraBox(*_extraBox);
}
