/*
 * Works out once, on the first frame, where its rectangle lies on the canvas and hands the bounds
 * to the materials of the particle systems below it. Later moves or changes of screen size are not
 * followed. If the canvas, camera or own rectangle is missing, nothing is written.
 */
#include "render/effects/EffectMask.h"

#include "velto/device/Screen.h"
#include "velto/graphics/Camera.h"
#include "velto/graphics/Renderer.h"
#include "velto/particles/ParticleSystem.h"
#include "velto/scene/SceneObject.h"
#include "velto/ui/RectTransformUtility.h"

using namespace velto;

namespace {

constexpr float kDesignAspect = 1334.0f / 750.0f;
constexpr float kPixelsPerUnit = 100;

template <class T>
T* FindComponent(std::string_view path) {
  const SceneObject* object = SceneObject::Find(path);
  return object ? object->GetComponent<T>() : nullptr;
}

float GetAspectFactor() {
  const float aspect = Screen::GetSize().x / Screen::GetSize().y;
  // Only screens narrower than the design are corrected: 4:3 gives about 1.334, while wider ones
  // give 1.
  return aspect < kDesignAspect ? kDesignAspect / aspect : 1;
}

}  // namespace

void EffectMask::Describe(Class<EffectMask>& c) { c.Base<RectMask>(); }

void EffectMask::OnFirstFrame() {
  const auto* canvas = FindComponent<RectTransform>("UI/Canvas");
  const auto* camera = FindComponent<Camera>("UI/UICamera");
  const auto* own = GetComponent<RectTransform>();
  if (!canvas || !camera || !own) return;
  const std::optional<Vector2> point =
      RectTransformUtility::ScreenPointToLocalPoint(*canvas, Vector2(own->GetPosition()), camera);
  if (!point) return;

  const Rect& rect = own->GetRect();
  const float factor = GetAspectFactor();
  // The rectangle's corner is relative to its own transform, so the canvas point is added.
  const Vector2 corner = Vector2(rect.x, rect.y) + *point;
  // A corner at -200 becomes -2 at factor 1, and about -1.5 on a 4:3 screen.
  const Vector2 min = corner / kPixelsPerUnit / factor;
  const Vector2 max = (corner + Vector2(rect.width, rect.height)) / kPixelsPerUnit / factor;
  for (const auto* system : GetSceneObject().GetComponentsInChildren<ParticleSystem>()) {
    const auto* renderer = system->GetComponent<Renderer>();
    Material* material = renderer ? renderer->GetSharedMaterial() : nullptr;
    if (!material) continue;
    material->SetFloat("_MinX", min.x);
    material->SetFloat("_MinY", min.y);
    material->SetFloat("_MaxX", max.x);
    material->SetFloat("_MaxY", max.y);
  }
}
