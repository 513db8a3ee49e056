/*
 * Describes the curve table to the class system, so that scripts reach the entries, the table and
 * the shared Instance by name. Nothing here sets Instance or looks a key up; getCurves hands over
 * the whole list.
 */
#include "battle/data/CurvesDatabaseObject.h"

#include "velto/core/Class.h"

using namespace velto;

Ref<CurvesDatabaseObject> CurvesDatabaseObject::Instance;

void AnimationCurveData::Describe(Class<AnimationCurveData>& c) {
  using Self = AnimationCurveData;
  c.Constructor<>()
      .Field("key", &Self::key)
      .Field("desc", &Self::desc)
      .Field("curve", &Self::curve);
}

void CurvesDatabaseObject::Describe(Class<CurvesDatabaseObject>& c) {
  using Self = CurvesDatabaseObject;
  c.Base<DataAsset>()
      .Constructor<>()
      .StaticField("Instance", &Instance)
      .Field("curves", &Self::curves)
      .Method("getCurves", [](Self& self) { return self.curves; });
}

void CurvesDatabase::Describe(Class<CurvesDatabase>& c) {
  c.Base<CurvesDatabaseObject>().Constructor<>();
}
