#pragma once

#include <string>

#include "velto/graphics/Material.h"
#include "velto/graphics/Shader.h"
#include "velto/scene/Component.h"

// Puts its object into the sorting layer of the window layer that holds it, as a sub-canvas or as a
// group of renderers, with the order that the window's script chooses through "get_suit_depth".
class UIDepthComponent : public velto::ScriptBehaviour {
 public:
  static void Describe(velto::Class<UIDepthComponent>& c);

  void RefreshDepthSet();
  void SetDepthAbsolute(const std::string& layerName, int depth);

  void OnFirstFrame() override;
  void OnParentChanged() override;

  // Used when the window's script gives none.
  int order = 0;
  bool isUI = true;
  // For the scripts; the component does not read it.
  bool isTop = false;
  bool started = false;

 private:
  // The window script's order, or `order` when it gives no number.
  int AskOrder(velto::SceneObject& window);
};
class UIDepth : public UIDepthComponent {};

// Soft-clip settings for the scripts; nothing reads them here.
class UISoftClip : public velto::ScriptBehaviour {
 public:
  static void Describe(velto::Class<UISoftClip>& c);

  void Refresh() {}

  bool top = false;
  bool bottom = false;
  bool left = false;
  bool right = false;
  int softX = 30;
  int softY = 30;
  float softscale = 1;
  velto::Ref<velto::Shader> shader;
  velto::Ref<velto::Shader> shader_font;
  velto::Ref<velto::Material> mat;
  velto::Ref<velto::Material> mat_font;
};
