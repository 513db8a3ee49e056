/*
 * Runs scripts against the library that Lua code gets beside the bound classes: value types, JSON,
 * bits, language types, timers and tasks.
 */
#include "support/LuaTest.h"

namespace {

using ScriptLibraryTest = LuaTest;

TEST_F(ScriptLibraryTest, ValueTypesAgreeWithTheEngine) {
  // The Slerp goes a third of the way from 0 to 90 degrees, which is 30.
  Run(R"(
    local transform = Velto.SceneObject("turned").transform
    transform.rotation, transform.position = Quaternion.Euler(10, 20, 30), Vector3(1, 2, 3)
    expectEqual(transform.position, {x = 1, y = 2, z = 3})
    expectNear(transform.rotation * Vector3.forward, transform.forward)
    expectNear(transform.rotation.eulerAngles, Vector3(10, 20, 30), 1e-3)
    expectNear(Quaternion.LookRotation(transform.forward, transform.up), transform.rotation)
    expectNear(Quaternion.identity:Slerp(Quaternion.Euler(0, 90, 0), 1 / 3), Quaternion.Euler(0, 30, 0))
    expectError("position", function() transform.position = Vector3(0 / 0, 0, 0) end))");
}

TEST_F(ScriptLibraryTest, JsonBitsAndLanguageTypesWork) {
  // The index 2 shows that IndexOf counts characters: é takes two bytes in UTF-8, so a count of
  // bytes would give 3.
  Run(R"(
    local text = '{"a":[1,2.5,"é\\n"],"b":true}'
    expectEqual(json.encode(json.decode(text)), text)
    expectError("json", json.decode, "[1,")
    expectEqual(bit.band(6, 3), 2)
    local names = DictIntStr()
    names:Add(7, "seven")
    expectEqual({names:TryGetValue(7)}, {true, "seven"})
    names:Add(8, String("eight"))
    assert(String("eight"):Equals(String(names:getItem(8))))
    expectEqual(String("aé,b"):IndexOf(","), 2))");
}

TEST_F(ScriptLibraryTest, TimersRepeatAndTasksEndWithTheirOwner) {
  // The timer's third call returns 3 < 3, which is false, and ends it. The task takes one step at
  // once, and then its owner is destroyed.
  Run(R"(
    ticks, steps = 0, 0
    Velto.Timer.Every(0, function() ticks = ticks + 1 return ticks < 3 end)
    local object = Velto.SceneObject("owner")
    Velto.StartTask(object.transform, function() while true do steps = steps + 1 coroutine.yield() end end)
    Velto.Object.DestroyImmediate(object))");
  Frames(10);
  Run("expectEqual({ticks, steps}, {3, 1})");
}

}  // namespace
