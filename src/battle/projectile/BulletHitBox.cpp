/*
 * Describes the hit and warning box configurations as stored fields of the component.
 */
#include "battle/projectile/BulletHitBox.h"

using namespace velto;

void BulletHitBox::Describe(Class<BulletHitBox>& c) {
  c.Base<ScriptBehaviour>()
      .Field("HitBoxConfig", &BulletHitBox::HitBoxConfig, Stored)
      .Field("WarningBoxConfig", &BulletHitBox::WarningBoxConfig, Stored);
}
