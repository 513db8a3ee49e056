/*
 * Finds the nearest ancestor tagged as a layer and sorts the object in the sorting layer of that
 * name. The first frame does this, and a later change of parent repeats it. The Lua script of the
 * window just below the layer may choose the order; otherwise the field `order` is used. `isUI`
 * decides whether the result goes to a sub-canvas or to the renderers.
 */
#include "ui/layers/UIDepthComponent.h"

#include <cmath>

#include "scripting/bridge/LuaComponent.h"
#include "velto/graphics/Renderer.h"
#include "velto/scene/SceneObject.h"
#include "velto/ui/Canvas.h"
#include "velto/ui/GraphicRaycaster.h"

using namespace velto;

namespace {

// The tag of the objects under the UI canvas whose names are sorting layers.
constexpr const char* kLayerTag = "UILayer";

}  // namespace

void UIDepthComponent::Describe(Class<UIDepthComponent>& c) {
  using T = UIDepthComponent;
  c.Base<ScriptBehaviour>()
      .Doc("Sorts its object in the layer of the window layer that holds it.")
      .Field("order", &T::order)
      .Field("isUI", &T::isUI)
      .Field("isTop", &T::isTop)
      .Field("started", &T::started, Stored)
      .Method("RefreshDepthSet", &T::RefreshDepthSet)
      .Method("SetDepthAbsolute(layerName, depth)", &T::SetDepthAbsolute);
}

void UIDepthComponent::OnFirstFrame() {
  RefreshDepthSet();
  started = true;
}

void UIDepthComponent::OnParentChanged() {
  if (started) RefreshDepthSet();
}

void UIDepthComponent::RefreshDepthSet() {
  // `window` trails one step behind `layer`, so at a match it is the layer's direct child,
  // possibly this object itself. With this object under Panel, under Shop, under a tagged Top, the
  // walk ends at Shop and Top. Without a tagged ancestor nothing changes.
  for (Transform* window = &GetTransform(); Transform* layer = window->GetParent();
       window = layer) {
    if (layer->GetSceneObject().GetTag() != kLayerTag) continue;
    // Held in a string of its own, since the script call below may rename or destroy the layer.
    const std::string layerName = layer->GetSceneObject().GetName();
    if (window->GetSceneObject().GetComponent<LuaComponent>()) {
      const int depth = AskOrder(window->GetSceneObject());
      // The script may have destroyed this component, and an answer of 0 or less leaves the
      // sorting as it was.
      if (IsAlive() && depth > 0) SetDepthAbsolute(layerName, depth);
    } else {
      SetDepthAbsolute(layerName, order);
    }
    return;
  }
}

// A number goes to the nearest integer, halves to even; anything else leaves `order`.
int UIDepthComponent::AskOrder(SceneObject& window) {
  LuaComponent* script = window.GetComponent<LuaComponent>();
  const lua::Results results = script->CallLuaFunction("get_suit_depth", Handle(this));
  const lua::Value& answer = results[0];
  const std::optional<double> number = answer.IsNumber() ? answer.As<double>() : std::nullopt;
  // NaN has no nearest integer and so falls back to `order`; 2.5 gives 2 and 3.5 gives 4.
  return number && !std::isnan(*number) ? RoundToInt(*number) : order;
}

void UIDepthComponent::SetDepthAbsolute(const std::string& layerName, int depth) {
  SceneObject& object = GetSceneObject();
  if (isUI) {
    Canvas& canvas = object.GetOrAddComponent<Canvas>();
    object.GetOrAddComponent<ui::GraphicRaycaster>();
    canvas.SetOverrideSorting(true);
    canvas.SetSortingLayerName(layerName);
    canvas.SetSortingOrder(depth);
    return;
  }
  for (Renderer* renderer : object.GetComponentsInChildren<Renderer>(true)) {
    renderer->SetSortingLayerName(layerName);
    renderer->SetSortingOrder(depth);
  }
}

void UISoftClip::Describe(Class<UISoftClip>& c) {
  using T = UISoftClip;
  c.Base<ScriptBehaviour>()
      .Doc("Soft-clip settings for the scripts.")
      .Field("top", &T::top)
      .Field("bottom", &T::bottom)
      .Field("left", &T::left)
      .Field("right", &T::right)
      .Field("softX", &T::softX)
      .Field("softY", &T::softY)
      .Field("softscale", &T::softscale)
      .Field("shader", &T::shader, Stored)
      .Field("shader_font", &T::shader_font, Stored)
      .Field("mat", &T::mat, Stored)
      .Field("mat_font", &T::mat_font, Stored)
      .Method("Refresh", &T::Refresh);
}
