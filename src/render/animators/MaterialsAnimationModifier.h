#pragma once

#include <utility>
#include <vector>

#include "render/animators/MaterialModifierObject.h"
#include "velto/graphics/Material.h"
#include "velto/scene/Component.h"

// Plays one material modifier at a time on a list of materials, and then puts their values back.
class MaterialsAnimationModifier : public velto::ScriptBehaviour {
 public:
  static void Describe(velto::Class<MaterialsAnimationModifier>& c);

  using Materials = std::vector<velto::Ref<velto::Material>>;

  // The earlier values are those of the first material that has every property, and all the
  // materials get them back. Without such a material nothing starts.
  void InitModifierData(Materials materials, MaterialModifierObject* modifier);
  void Cancle();

  void OnEveryFrame() override;

 private:
  template <class T>
  using Saved = std::vector<std::pair<velto::PropertyId, T>>;

  // False when no material has every property.
  bool SaveValues();

  float _sinceTime = 0;
  Materials _mats;
  velto::Ref<MaterialModifierObject> _modifierData;
  bool _isInfinity = false;
  bool _canBegin = false;
  Saved<float> _cacheFloats;
  Saved<velto::Color> _cacheColors;
  Saved<velto::Vector4> _cacheVectors;
};
