#pragma once

#include "velto/scene/Component.h"

namespace velto::lua {

// The machines' foothold in the scene, kept across scene loads. It hosts their registration and the
// tasks that scripts start without an owner, and advances their timers. A machine that is disposed
// of leaves it by itself.
class Proxy final : public ScriptBehaviour {
 public:
  static void Describe(Class<Proxy>& c);

  static constexpr const char* kObjectName = "LuaProxy";

  // Null when there is none yet.
  static Proxy* Find();
  static Proxy& GetOrCreate();

  void OnEveryFrame() override;
};

}  // namespace velto::lua
