/*
 * Checks that scripts which recurse without end, reach for native code or misuse objects end in
 * plain Lua errors, and that those errors read well in the log.
 */
#include "support/LuaTest.h"

namespace {

using ScriptSafetyTest = LuaTest;

TEST_F(ScriptSafetyTest, EndlessRecursionThroughNativeCodeIsALuaError) {
  // Each function calls itself through a native one, so Lua's own stack is not the only one that
  // grows.
  Run(R"(
    local function wrapping() coroutine.wrap(wrapping)() end
    local function replacing() ("a"):gsub("a", replacing) end
    local function sorting() table.sort({1, 2}, sorting) end
    for _, endless in ipairs{wrapping, replacing, sorting} do expectError("stack overflow", endless) end)");
}

TEST_F(ScriptSafetyTest, FinalizersAndNativeCodeAreOutOfReach) {
  Run(R"(
    for _, userdata in ipairs{ListInt(), io.stdout} do
      assert(getmetatable(userdata).__gc == nil)
      assert(not pcall(setmetatable, userdata, {}))
    end
    assert(not (os.exit or package.loadlib or debug.setmetatable or newproxy))
    assert(not pcall(require, "ffi")))");
}

TEST_F(ScriptSafetyTest, AnErrorThatCannotBeTextIsLoggedWithItsTraceback) {
  // One table raises an error from its __tostring and the other has none. Each is thrown from a
  // timer and from a task, which makes the four log lines below.
  Run(R"(
    for _, unprintable in ipairs{setmetatable({}, {__tostring = function() error("no text") end}), {}} do
      Velto.Timer.After(0, function() error(unprintable) end)
      Velto.StartTask(function() coroutine.yield() error(unprintable) end)
    end)");
  Frames(2);
  const std::string failure = "(an error that is a table)";
  EXPECT_THAT(TakeErrors(), testing::ElementsAre(failure, failure, failure, failure));
}

// A callback's error and a task's are told alike, whatever the error value is.
TEST_F(ScriptSafetyTest, AnErrorReadsTheSameFromACallbackAndFromATask) {
  // The loop starts at 0, where the table holds nothing, so nil is thrown as well. Level 0 keeps
  // the position out of the message, so "plain" is logged as just that.
  Run(R"(
    errors = {
      {}, false, 42, "plain", ListInt(), print,
      setmetatable({}, {__tostring = function() return "its own text" end}),
      setmetatable({}, {__tostring = function() return {} end}),
    }
    for i = 0, #errors do
      Velto.Timer.After(0, function() error(errors[i], 0) end)
      Velto.StartTask(function() coroutine.yield() error(errors[i], 0) end)
    end)");
  Frames(2);
  const std::vector<std::string> texts = {"(an error that is a nil)",
                                          "(an error that is a table)",
                                          "(an error that is a boolean)",
                                          "42",
                                          "plain",
                                          "ListInt",
                                          "(an error that is a function)",
                                          "its own text",
                                          "(an error that is a table)"};
  std::vector<std::string> twice;
  // Each text is expected twice in a row, so a value's two errors have to be logged next to each
  // other.
  for (const std::string& text : texts) twice.insert(twice.end(), {text, text});
  EXPECT_THAT(TakeErrors(), testing::ElementsAreArray(twice));
}

TEST_F(ScriptSafetyTest, MisuseIsAnErrorThatSaysWhatWasWrong) {
  // Indices start at 0, so in a list of two items 2 is the first one out of range.
  Run(R"(
    local list = ListInt{4, 5}
    expectError("expect self, but get null", list.Add, nil, 1)
    expectError("ListInt.getItem: index out of range", list.getItem, list, 2)
    expectError("No matched override function to call", list.AddRange, list, true)
    expectError("New object failed.", ListInt, 1, 2)
    expectError("Can't new this object", Velto.Transform)
    expectError("property Count is read only", function() list.Count = 1 end)
    expectError("Can not find size", function() return list.size end)
    expectError("can not find size", function() list.size = 1 end))");
}

TEST_F(ScriptSafetyTest, MisuseOfAValueTypeNamesTheMemberAndTheCallingLine) {
  // Calls every function of these classes without arguments and expects an error that names it. A
  // function that needs no arguments would therefore fail here.
  Run(R"(
    for _, class in ipairs{Vector2, Vector3, Vector4, Quaternion, Color} do
      expectError("New object failed.", class, "1")
      for name, member in pairs(class) do
        if type(member) == "function" then expectError(class.__fullname .. "." .. name, member) end
      end
    end)");
  // The object before the colon is argument 1, which makes the Vector2 argument 2.
  EXPECT_THAT(ErrorOf("\nlocal between = Vector3.one:Lerp(Vector2.one, 0.5)"),
              testing::HasSubstr("test:2: Velto.Vector3.Lerp: argument 2: Velto.Vector3 expected"));
}

}  // namespace
