/*
 * Samples one curve against accumulated frame time and writes the result to named properties of
 * the renderer's materials. InitDefaultMaterialValue takes the material list and writes the
 * curve's value at 0, either when called directly or from the first frame if the list is still
 * unset. From then on each frame advances the clock and writes again, to a float or to one
 * component of a vector depending on the name.
 */
#include "render/animators/MaterialCurveComponent.h"

#include "velto/scene/SceneObject.h"
#include "velto/scene/Time.h"

using namespace velto;

namespace {

constexpr std::string_view kVectorMark = "v4";
constexpr std::size_t kSuffixLength = 2;  // a separator and a letter

// Letters other than these six, 'w' and 'a' among them, select the last component.
int ComponentOf(char letter) {
  if (letter == 'x' || letter == 'r') return 0;
  if (letter == 'y' || letter == 'g') return 1;
  if (letter == 'z' || letter == 'b') return 2;
  return 3;
}

// Reads the whole vector first so that the other three components survive. "v4_Color.a" has 10
// characters and the cut is 4, so the property is the 6 characters from index 2, "_Color", and 'a'
// picks component 3. A name of 4 characters or fewer leaves no property and is ignored.
void SetVectorComponent(Material& material, std::string_view name, float value) {
  const std::size_t cut = kVectorMark.size() + kSuffixLength;
  if (name.size() <= cut) return;
  const PropertyId property = name.substr(kVectorMark.size(), name.size() - cut);
  Vector4 vector = material.GetVector(property);
  vector[ComponentOf(name.back())] = value;
  material.SetVector(property, vector);
}

}  // namespace

void MaterialCurveComponent::Describe(Class<MaterialCurveComponent>& c) {
  using Self = MaterialCurveComponent;
  c.Base<ScriptBehaviour>()
      .Field("param_s", &Self::param_s)
      .Field("curve_s", &Self::curve_s)
      .Field("IsMulti", &Self::IsMulti)
      .Field("_multipler", &Self::_multipler, Stored);
}

void MaterialCurveComponent::InitDefaultMaterialValue() {
  renderer = GetComponent<Renderer>();
  // Leaves mat_s unset, which keeps OnEveryFrame idle until a later call gets past this point.
  if (!renderer || param_s.empty()) return;
  mat_s = renderer->GetMaterials();
  const float value = curve_s.Evaluate(0) * GetMultipler();
  for (const Ref<Material>& material : *mat_s) {
    if (!material) continue;
    for (const std::string& name : param_s) material->SetFloat(name, value);
  }
}

void MaterialCurveComponent::OnFirstFrame() {
  if (!mat_s) InitDefaultMaterialValue();
}

void MaterialCurveComponent::OnEveryFrame() {
  if (!mat_s) return;
  elapse += Time::GetDeltaTime();
  const float value = curve_s.Evaluate(elapse);
  bool wroteFloat = false;
  for (const Ref<Material>& material : *mat_s) {
    if (!material) continue;
    for (const std::string& name : param_s) {
      if (name.find(kVectorMark) != std::string::npos) {
        SetVectorComponent(*material, name, value);
      } else {
        material->SetFloat(name, value * GetMultipler());
        wroteFloat = true;
      }
    }
  }
  if (wroteFloat && renderer && renderer->GetSharedMaterials() != *mat_s) {
    renderer->SetMaterials(*mat_s);
  }
}
