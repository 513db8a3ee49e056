/*
 * Enters the material animation classes in the class list handed in, through one chained call. It
 * keeps no state of its own.
 */
#include "render/animators/MaterialAnimatorClasses.h"

#include "render/animators/CharacterMaterialModifierObject.h"
#include "render/animators/CharacterShadeTest.h"
#include "render/animators/ColorChangeComponent.h"
#include "render/animators/LightMoveAndFlash.h"
#include "render/animators/MaterialCurveComponent.h"
#include "render/animators/MaterialTextureModifierObject.h"
#include "render/animators/MaterialsAnimationModifier.h"
#include "render/animators/MotifyPoly.h"
#include "render/animators/ShaderAnimation.h"
#include "render/animators/SpriteAnimation.h"
#include "render/animators/UVAniRawComponent.h"
#include "render/animators/UVAnimation.h"
#include "render/animators/WireFrameShaderAnimation.h"
#include "render/effects/GradientComponent.h"

void AddMaterialAnimatorClasses(velto::ClassList& list) {
  // CharacterMaterialModifierObject stands ahead of CharacterMaterialModifier, and
  // ColorChangeComponent ahead of ColorChange, so these bases are entered before the classes
  // derived from them. ColorInfo likewise precedes the component that has a list of it. Keep to
  // that order when adding a class.
  list.Script<CharacterMaterialModifierObject, MaterialModifierObject, MaterialModifier>()
      .Script<MaterialsAnimationModifier>()
      .Stored<CharacterMaterialModifier, MaterialCurveComponent, MaterialCurve>()
      .Stored<MaterialTextureModifierObject, MaterialTextureModifier>()
      .Script<ShaderAnimation, UVAnimation, UVAniRawComponent, UVAniRaw>()
      .Script<GradientComponent, Gradient>()
      .Stored<ColorChangeComponent::ColorInfo, ColorChangeComponent, ColorChange>()
      .Stored<SpriteAnimation, MotifyPoly, WireFrameShaderAnimation, LightMoveAndFlash>()
      .Stored<CharacterShadeTest>();
}
