/*
 * Plays a modifier by saving the materials' current values, writing the constant entries once and
 * then writing the curve entries scaled by the curve on each frame. InitModifierData first cancels
 * what is playing, and _canBegin opens the frame update only after the save has succeeded. When
 * the exit time has passed, or the modifier is gone, Cancle writes the saved values back and
 * clears the state for the next start.
 */
#include "render/animators/MaterialsAnimationModifier.h"

#include <algorithm>
#include <optional>

#include "velto/scene/Time.h"

using namespace velto;

namespace {

using Modifier = MaterialModifierObject;

void Write(Material& material, const Modifier::MatSingle& entry, float factor) {
  material.SetFloat(entry.PropertyName, factor * entry.ParamFloat);
}

void Write(Material& material, const Modifier::MatColor& entry, float factor) {
  material.SetColor(entry.PropertyName, entry.ParamColor * factor);
}

void Write(Material& material, const Modifier::MatVec& entry, float factor) {
  material.SetVector(entry.PropertyName, entry.ParamVec * factor);
}

// Calls visit(entry) for the entries of all the lists, in order.
template <class Visit, class... Lists>
void ForEachEntry(Visit visit, const Lists&... lists) {
  // Null entries are skipped here, so the visitors can take a reference.
  const auto walk = [&](const auto& list) {
    for (const auto& entry : list) {
      if (entry) visit(*entry);
    }
  };
  (walk(lists), ...);
}

// The overload of Write is chosen by the entry's type, so lists of floats, colours and vectors can
// be mixed in one call. Constant entries pass a factor of 1, curve entries the curve's value.
template <class... Lists>
void WriteAll(const MaterialsAnimationModifier::Materials& materials, float factor,
              const Lists&... lists) {
  for (const Ref<Material>& material : materials) {
    if (!material) continue;
    ForEachEntry([&](const auto& entry) { Write(*material, entry, factor); }, lists...);
  }
}

}  // namespace

void MaterialsAnimationModifier::Describe(Class<MaterialsAnimationModifier>& c) {
  using Self = MaterialsAnimationModifier;
  c.Base<ScriptBehaviour>()
      .Method("InitModifierData(materials, modifier)",
              [](Self& self, std::optional<Materials> materials, Modifier* modifier) {
                // An absent list ends the call here and leaves a running modifier alone.
                if (materials) self.InitModifierData(std::move(*materials), modifier);
              })
      .Method("Cancle", &Self::Cancle);
}

void MaterialsAnimationModifier::InitModifierData(Materials materials, Modifier* modifier) {
  // These refusals come before Cancle, so a modifier that is already playing goes on.
  if (!modifier || modifier->ExitTime == 0 || materials.empty()) return;
  // Must run before SaveValues, or the values saved would be those of the modifier still playing
  // and its change would become permanent.
  Cancle();
  _mats = std::move(materials);
  _modifierData = modifier;
  _isInfinity = modifier->ExitTime < 0;
  // On failure _canBegin stays false and the caches are empty, so neither a frame nor a later
  // Cancle writes anything.
  if (!SaveValues()) return;
  WriteAll(_mats, 1, modifier->ConstSingleList, modifier->ConstColorList, modifier->ConstVecList);
  _canBegin = true;
}

bool MaterialsAnimationModifier::SaveValues() {
  const Modifier& data = *_modifierData;
  std::vector<PropertyId> names;
  ForEachEntry([&](const Modifier::MatBase& entry) { names.emplace_back(entry.PropertyName); },
               data.ConstSingleList, data.CurveSingleList, data.ConstColorList, data.CurveColorList,
               data.ConstVecList, data.CurveVecList);
  // The names of all six lists are tested, so a property used only by the curve entries can rule a
  // material out too. With no names at all, the first material that is not null is taken.
  const auto source = std::ranges::find_if(_mats, [&](const Ref<Material>& material) {
    return material &&
           std::ranges::all_of(names, [&](PropertyId name) { return material->HasProperty(name); });
  });
  if (source == _mats.end()) return false;

  // Reads from the one source material through the getter passed in. A property in both a constant
  // and a curve list is saved twice, but with the same value, because nothing is written until the
  // save is over.
  const auto save = [&](auto& saved, auto read, const auto&... lists) {
    const auto saveEntry = [&](const Modifier::MatBase& entry) {
      const PropertyId name = entry.PropertyName;
      saved.emplace_back(name, (**source.*read)(name));
    };
    ForEachEntry(saveEntry, lists...);
  };
  save(_cacheFloats, &Material::GetFloat, data.ConstSingleList, data.CurveSingleList);
  save(_cacheColors, &Material::GetColor, data.ConstColorList, data.CurveColorList);
  save(_cacheVectors, &Material::GetVector, data.ConstVecList, data.CurveVecList);
  return true;
}

// Calling this before any start, or twice in a row, writes nothing, since the caches are then
// empty.
void MaterialsAnimationModifier::Cancle() {
  for (const Ref<Material>& material : _mats) {
    if (!material) continue;
    for (const auto& [name, value] : _cacheFloats) material->SetFloat(name, value);
    for (const auto& [name, value] : _cacheColors) material->SetColor(name, value);
    for (const auto& [name, value] : _cacheVectors) material->SetVector(name, value);
  }
  _cacheFloats.clear();
  _cacheColors.clear();
  _cacheVectors.clear();
  _sinceTime = 0;
  _canBegin = false;
}

void MaterialsAnimationModifier::OnEveryFrame() {
  if (!_canBegin) return;
  // The time is tested before it advances, so the last write can lie past the exit time. With
  // ExitTime 1 and frames of 0.4 s, the curve is read at 0.4, 0.8 and 1.2, and the fourth frame
  // cancels.
  if (!_modifierData || (!_isInfinity && _sinceTime > _modifierData->ExitTime)) {
    Cancle();
    return;
  }
  _sinceTime += Time::GetDeltaTime();
  const Modifier& data = *_modifierData;
  WriteAll(_mats, data.Curve.Evaluate(_sinceTime), data.CurveSingleList, data.CurveColorList,
           data.CurveVecList);
}
