// What the boot screen and the dialog have in common. Both are templates that a game may replace,
// so a part that is missing is logged and otherwise done without.
#pragma once

#include <string_view>

#include "velto/scene/SceneObject.h"
#include "velto/ui/Text.h"

namespace boot_windows {

inline constexpr std::string_view kCanvasPath = "UI/Canvas";

// A copy of the template on the persistent canvas.
inline velto::SceneObject& Open(const velto::SceneObject& original, std::string name) {
  velto::SceneObject* canvas = velto::SceneObject::Find(kCanvasPath);
  velto::SceneObject& window = Instantiate(original, canvas ? &canvas->GetTransform() : nullptr);
  window.SetName(std::move(name));
  return window;
}

template <class T>
T* FindPart(const velto::Component& window, std::string_view path) {
  const velto::Transform* child = window.GetTransform().Find(path);
  T* part = child ? child->GetComponent<T>() : nullptr;
  if (!part) {
    velto::Log::Error("{0} has no {1} at \"{2}\"", window.GetName(), velto::ClassOf<T>().name,
                      path);
  }
  return part;
}

inline void Write(const velto::Handle<velto::ui::Text>& label, std::string text) {
  if (label) label->SetText(std::move(text));
}

}  // namespace boot_windows
