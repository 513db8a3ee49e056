#pragma once

#include "velto/graphics/Material.h"
#include "velto/scene/Component.h"

// Raises the "_AllPower" of its mesh's first material from 0 to 2 in two thirds of a second.
class MotifyPoly : public velto::ScriptBehaviour {
 public:
  static void Describe(velto::Class<MotifyPoly>& c);

  void OnFirstFrame() override;
  void OnEveryFrame() override;

  velto::Ref<velto::Material> mat;
  float elpase = 0;
};
