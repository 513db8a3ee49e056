#pragma once

#include <functional>

#include "support/LuaTest.h"
#include "velto/graphics/Graphics.h"
#include "velto/scene/Component.h"
#include "velto/ui/Graphic.h"

// A black screen of 200 by 100 pixels, with a camera, an overlay canvas and an event system.
class UITest : public LuaTest {
 protected:
  void Configure(velto::EngineOptions& options) override {
    options.width = 200;
    options.height = 100;
  }

  void SetUp() override {
    LuaTest::SetUp();
    Run(R"(
      UI, V2, V3, Color = Velto.UI, Velto.Vector2, Velto.Vector3, Velto.Color
      RED, GREEN, BLUE, WHITE = Color(1, 0, 0, 1), Color(0, 1, 0, 1), Color(0, 0, 1, 1), Color(1, 1, 1, 1)

      camera = Velto.SceneObject("Camera"):AddComponent(Velto.Camera)
      camera.backgroundColor = Color(0, 0, 0, 1)
      events = Velto.SceneObject("Events"):AddComponent(UI.EventSystem)
      canvas = Velto.SceneObject("Canvas"):AddComponent(UI.GraphicRaycaster):GetComponent(Velto.Canvas)

      -- A component on a new object, placed from the lower left corner of its parent.
      function add(class, parent, x, y, width, height, name)
        local object = Velto.SceneObject(name or "Item", parent.transform)
        local rect = object:AddComponent(Velto.RectTransform)
        rect:AttachToEdge(Velto.RectEdge.Left, x, width)
        rect:AttachToEdge(Velto.RectEdge.Bottom, y, height)
        return object:AddComponent(class)
      end

      function box(parent, color, ...)
        local image = add(UI.Image, parent, ...)
        image.color = color
        return image
      end

      function attach(component, class) return component.sceneObject:AddComponent(class) end
    )");
  }

  // Draws a frame, and gives a letter for the colour at each point: '.' is black, and '?' is none
  // of the pure colours.
  std::string ColorsAt(std::initializer_list<std::pair<int, int>> points) {
    Frames();
    const velto::Ref<velto::Texture2D> screen = velto::Graphics::CaptureScreen();
    std::string letters;
    for (const auto& [x, y] : points) letters += LetterOf(screen->GetPixel(x, y));
    return letters;
  }

  void Tap(int x, int y) { Play({velto::Format("touch down 0 {0} {1}", x, y), "touch up 0"}); }

  const velto::ui::VertexBuffer& GeometryOf(std::string_view graphic) {
    return Eval<velto::Handle<velto::ui::Graphic>>(graphic)->GetGeometry();
  }

 private:
  static char LetterOf(velto::Color color) {
    int bits = 0;
    for (const float channel : {color.b, color.g, color.r}) {
      if (channel > 0.1f && channel < 0.9f) return '?';
      bits = bits * 2 + (channel > 0.5f);
    }
    return ".RGYBMCW"[bits];
  }
};

// Runs `shown` each time its object is switched on, as a clone of a template with it is.
class ShowHook : public velto::ScriptBehaviour {
 public:
  static void Describe(velto::Class<ShowHook>& c) { c.Base<velto::ScriptBehaviour>(); }
  void OnEnabled() override {
    if (shown) shown();
  }
  static inline std::function<void()> shown;
};
