/*
 * Adds the projectile types to the caller's class list: records and projectiles through Script,
 * box components and the marker through Stored.
 */
#include "battle/projectile/ProjectileClasses.h"

#include "battle/projectile/BulletHitBox.h"
#include "battle/projectile/FlyPropComponent.h"

void AddProjectileClasses(velto::ClassList& list) {
  list.Script<BulletProperty, AttackSfxProperty, BulletComponent, FlyPropComponent, Bullet,
              FlyProp>()
      .Stored<BulletHitBox, BulletHitBoxWrapper, CombineMissileEffect>();
}
