#include "render/animators/MaterialAnimatorClasses.h"

#include "render/animators/CharacterMaterialModifierObject.h"
#include "render/animators/MaterialCurveComponent.h"
#include "render/animators/MaterialTextureModifierObject.h"
#include "render/animators/MaterialsAnimationModifier.h"

void AddMaterialAnimatorClasses(velto::ClassList& list) {
  list.Script<CharacterMaterialModifierObject, MaterialModifierObject, MaterialModifier>()
      .Script<MaterialsAnimationModifier>()
      .Stored<CharacterMaterialModifier, MaterialCurveComponent, MaterialCurve>()
      .Stored<MaterialTextureModifierObject, MaterialTextureModifier>();
}
