/*
 * Describes the projectile records to the class system, so that they can be constructed and their
 * fields used by name. Flights read the shared record as they go, so a change to gravity,
 * traceSpeed or attackInterval counts from the next step that uses it. By contrast, minHeight,
 * fireVector3 and pveSpeedScale are taken up when the projectile is fired, and later changes wait
 * for the next Fire.
 */
#include "battle/projectile/BulletProperty.h"

using namespace velto;

void BulletProperty::Describe(Class<BulletProperty>& c) {
  c.Doc("How a projectile flies. The projectile shares the record with whoever fired it.")
      .Constructor<>()
      .Field("gravity", &BulletProperty::gravity)
      .Doc("In hundredths of a unit per second squared. Every Fire multiplies it by 0.01 in place.")
      .Field("time", &BulletProperty::time)
      .Doc("Seconds to the destination, and the life of a weightless, pierce or homing flight.")
      .Field("speed", &BulletProperty::speed)
      .Doc("In PVP the effect manager works out `time` from this.")
      .Field("traceSpeed", &BulletProperty::traceSpeed)
      .Doc("The homing speed. Without homing, a value other than 0 is the vertical speed.")
      .Field("follow", &BulletProperty::follow)
      .Doc("Homes on the first target.")
      .Field("minHeight", &BulletProperty::minHeight)
      .Doc("A falling projectile ends at or below this height; with the default, at once.")
      .Field("bulletType", &BulletProperty::bulletType)
      .Doc("0 normal, 1 pierce, 2 coin.")
      .Field("attackInterval", &BulletProperty::attackInterval)
      .Doc("The least time between two hits of a pierce flight.")
      .Field("bulletLevel", &BulletProperty::bulletLevel)
      .Field("pveSpeedScale", &BulletProperty::pveSpeedScale)
      .Field("fireVector3", &BulletProperty::fireVector3)
      .Doc("Other than zero, it makes a normal flight ballistic: x per second, y per step.");
}

// Naming the base record keeps the flight settings available here too, and lets this record be
// passed to Fire like a plain one.
void AttackSfxProperty::Describe(Class<AttackSfxProperty>& c) {
  c.Base<BulletProperty>()
      .Constructor<>()
      .Field("damageTotal", &AttackSfxProperty::damageTotal)
      .Field("damageInterval", &AttackSfxProperty::damageInterval)
      .Field("through", &AttackSfxProperty::through);
}
