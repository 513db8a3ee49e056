#pragma once

#include <vector>

#include "velto/graphics/Camera.h"

// Moves a window's background pictures onto the background canvas, shows and hides them with the
// window, and destroys them with it.
class UiSort : public velto::ScriptBehaviour {
 public:
  static void Describe(velto::Class<UiSort>& c);

  bool IsEnabled() const { return enable; }
  void SetEnable(bool on) { enable = on; }

  void OnCreated() override;
  void OnEnabled() override;
  void OnFirstFrame() override;
  void OnDisabled() override;
  void OnDestroyed() override;

  velto::Handle<velto::Transform> UiRoot;
  velto::Handle<velto::Transform> BGCanvas;
  velto::Handle<velto::Camera> BGCamera;
  // Shown and hidden with the window; found among its raw images unless listed below.
  std::vector<velto::Handle<velto::Transform>> BgList;
  // Moved and destroyed with the window, but left shown.
  std::vector<velto::Handle<velto::Transform>> BgList_ws;
  // Left where they are.
  std::vector<velto::Handle<velto::Transform>> BgList_ws_no_move;
  // When false the pictures are not moved.
  bool enable = true;

 private:
  void GatherPictures();
  static void ShowAll(const std::vector<velto::Handle<velto::Transform>>& pictures, bool shown);

  bool isReady_ = false;
};

// Undoes the canvas's scaling of its own scale and position once, so that it keeps its authored
// size where the canvas is scaled up.
class KeepOriginSize : public velto::ScriptBehaviour {
 public:
  static void Describe(velto::Class<KeepOriginSize>& c);

  void OnFirstFrame() override;

  float scaleLimit = 1;
  std::string CanvasPathInHierarchy = "UI/Canvas";
};

// Publishes the corners of its rectangle to every shader, as "_CornerMinX", "_CornerMinY",
// "_CornerMaxX" and "_CornerMaxY".
class UICutMask : public velto::ScriptBehaviour {
 public:
  static void Describe(velto::Class<UICutMask>& c);

  void OnEveryFrame() override;
};
