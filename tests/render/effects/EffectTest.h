#pragma once

#include "render/effects/XEffectManager.h"
#include "support/LuaTest.h"

// Scripts with an empty effect pool and a few templates. A frame is a tenth of a second.
//
//   spawn(path, time[, parent])   the effect of a path that is loaded, or nil
//   listen(effect)                prints its events
class EffectTest : public LuaTest {
 protected:
  void SetUp() override {
    LuaTest::SetUp();
    AddResources({{"fx/plain.template", R"({"components": [{"class": "XEffect"}]})"},
                  {"fx/spark.template", kSpark},
                  {"fx/bare.template", "{}"}});
    Run(R"(
      Velto.Application.targetFrameRate = 10
      Manager, pool = XEffectManager, XEffectManager.Instance
      container = Velto.SceneObject("Effects").transform
      pool.objectContainer = container
      function spawn(path, time, parent)
        local got, answered
        Manager.GenerateAsync(parent, path, time, function(effect) got, answered = effect, true end)
        assert(answered, path .. " is not loaded")
        return got
      end
      function listen(effect)
        effect.eventCallBack = function(_, event) print(({"FINISHED", "STOPED", "TRIGGER_NEXT"})[event + 1]) end
        return effect
      end)");
  }

  void TearDown() override {
    XEffectManager::Instance().ClearCache();
    LuaTest::TearDown();
  }

  // The paths are a list in Lua.
  void Preload(const std::string& paths) {
    Run("loaded = nil; pool:PreloadEffectPrefabs({" + paths + "}, function(ok) loaded = ok end)");
    FramesUntil("loaded");
  }

  static constexpr const char* kSpark = R"({
    "position": [0, 1, 0], "rotation": [0, 30, 0], "scale": [2, 2, 2],
    "components": [
      {"class": "XEffect"},
      {"class": "ParticleSystem", "loop": false, "duration": 0.1, "emissionRate": 0,
       "bursts": [[0, 5]], "startLifetime": 0.75, "startSize": 0.5, "startSpeed": 3},
      {"class": "Animation", "clip": {"name": "rise", "wrapMode": "Loop",
       "tracks": [{"path": "Coin", "times": [0, 10], "values": [0, 0, 0, 0, 10, 0]}]}}],
    "children": [{"name": "Coin"}]})";
};
