/*
 * Gives a scene object a box that attacks and projectiles can hit. The component joins the
 * manager's roster when it is created and leaves it when destroyed. The manager asks for its box
 * and id anew at each gathering, so a move or a new id counts from the next one on.
 */
#include "battle/collision/FlexibleHurtBox.h"

#include "battle/collision/BoxesManager.h"
#include "velto/scene/SceneObject.h"

using namespace velto;

void FlexibleHurtBox::Describe(Class<FlexibleHurtBox>& c) {
  c.Base<ScriptBehaviour>()
      .Doc("Lets attacks and projectiles hit any scene object.")
      .Field("HurtBoxConfig", &FlexibleHurtBox::HurtBoxConfig)
      .Property("Trans", &FlexibleHurtBox::GetTransform)
      .Method("GetFlexibleHurtBox", &FlexibleHurtBox::GetFlexibleHurtBox)
      .Method("RegisterInBoxes", &FlexibleHurtBox::RegisterInBoxes)
      .Method("UnRegisterFromBoxes", &FlexibleHurtBox::UnRegisterFromBoxes)
      .Method("SetActiveTypeInLua(type)", &FlexibleHurtBox::SetActiveTypeInLua)
      .Method("SetActiveIdInLua(id)", &FlexibleHurtBox::SetActiveIdInLua)
      .Doc("The id that an attack on this box is reported with.")
      .Method("GetActiveId", &FlexibleHurtBox::GetActiveId);
}

std::optional<RectBox> FlexibleHurtBox::GetFlexibleHurtBox() const {
  if (!HurtBoxConfig) return std::nullopt;
  // The facing is fixed at +1, so turning the object does not mirror its box.
  return HurtBoxConfig->PlaceAt(GetTransform().GetPosition(), 1);
}

void FlexibleHurtBox::RegisterInBoxes() { BoxesManager::Instance().RegisterFlexibleHurtBox(*this); }

void FlexibleHurtBox::UnRegisterFromBoxes() {
  BoxesManager::Instance().UnRegisterFlexibleHurtBox(*this);
}
