/*
 * Turns a wall authored in world units into one integer box and keeps it registered with
 * BoxesManager. GetBox builds the box once, the first frame registers it, and destruction takes it
 * out again.
 */
#include "battle/collision/ObstructRect.h"

#include <iterator>

#include "battle/collision/BoxesManager.h"
#include "velto/graphics/SceneView.h"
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
  // Width is half the wall, so the factor is doubled before rounding: 0.5 gives 0.5 * 100 * 20 =
  // 1000 thousandths.
  const int width = RoundToInt(Width * kHundredthsPerUnit * float{2 * kThousandthsPerHundredth});
  _extraBox = Make<ExtraRectBox>();
  _extraBox->owner = this;
  _extraBox->Copy(
      {ToThousandths(position.x - Width), ToThousandths(position.y), width, ToThousandths(Height)});
  return *_extraBox;
}

void ObstructRect::OnFirstFrame() {
  // Called for its effect: it fills _extraBox, which the next line dereferences.
  GetBox();
  BoxesManager::Instance().RegisterExtraBox(*_extraBox);
}

void ObstructRect::OnDestroyed() {
  // An object destroyed before its first frame may have no box yet.
  if (_extraBox) BoxesManager::Instance().UnRegisterExtraBox(*_extraBox);
}

void ObstructRectWrapper::OnDrawSceneView() {
  const Vector3 p = GetTransform().GetPosition();
  const Vector3 corners[] = {{p.x - Width, p.y, p.z},
                             {p.x + Width, p.y, p.z},
                             {p.x + Width, p.y + Height, p.z},
                             {p.x - Width, p.y + Height, p.z}};
  SceneView::SetColor(Color(0, 1, 0, 1));
  for (std::size_t i = 0; i < std::size(corners); ++i) {
    SceneView::DrawLine(corners[i], corners[(i + 1) % std::size(corners)]);
  }
}
