#pragma once

#include <optional>
#include <string>
#include <vector>

#include "velto/core/AnimationCurve.h"
#include "velto/graphics/Renderer.h"

// Drives properties of its renderer's materials from one curve. A name is a float property, or
// one component of a vector property, as in "v4_Color.a".
class MaterialCurveComponent : public velto::ScriptBehaviour {
 public:
  static void Describe(velto::Class<MaterialCurveComponent>& c);

  // Reaches only the float properties.
  float GetMultipler() const { return IsMulti ? _multipler : 1; }
  void SetMultipler(float multipler) { _multipler = multipler; }

  void InitDefaultMaterialValue();

  void OnFirstFrame() override;
  void OnEveryFrame() override;

  std::vector<std::string> param_s;
  velto::AnimationCurve curve_s;
  bool IsMulti = false;

 private:
  float _multipler = 0;
  std::optional<std::vector<velto::Ref<velto::Material>>> mat_s;
  float elapse = 0;  // never starts again
  velto::Handle<velto::Renderer> renderer;
};

class MaterialCurve final : public MaterialCurveComponent {};
