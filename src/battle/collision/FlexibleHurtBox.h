#pragma once

#include <optional>

#include "battle/collision/BoxConfigObject.h"
#include "velto/scene/Component.h"

// Lets attacks and projectiles hit any scene object. It registers itself when it is created.
class FlexibleHurtBox : public velto::ScriptBehaviour {
 public:
  static void Describe(velto::Class<FlexibleHurtBox>& c);

  enum class eActiveType { None, Interactive };

  // In hundredths, at the object's present position; none without a HurtBoxConfig.
  std::optional<RectBox> GetFlexibleHurtBox() const;

  void RegisterInBoxes();
  void UnRegisterFromBoxes();
  void SetActiveTypeInLua(eActiveType type) { _activeType = type; }
  // The id that an attack on this box is reported with.
  void SetActiveIdInLua(int id) { _activeId = id; }
  int GetActiveId() const { return _activeId; }

  void OnCreated() override { RegisterInBoxes(); }
  void OnDestroyed() override { UnRegisterFromBoxes(); }

  velto::Ref<BoxConfigObject> HurtBoxConfig;

 private:
  eActiveType _activeType = eActiveType::None;
  int _activeId = 0;
};
VELTO_ENUM(FlexibleHurtBox::eActiveType, None, Interactive);

class FlexibleHurtBoxWrapper final : public FlexibleHurtBox {};
