/*
 * Checks how C++ classes described to the binder behave when Lua scripts use them. The fixture
 * registers the sample classes below before each test, and most tests then run a script that makes
 * its own assertions, while C++ compares the text of errors with ErrorOf or TakeErrors. Many
 * scripts repeat an access 200 times, so that the same checks hold before and after the loop is
 * compiled. The tests of self-destruction, registration progress and restarts build machines of
 * their own, because they end or fill a machine while the fixture's stays whole.
 */
#include <thread>

#include "scripting/startup/BindAll.h"
#include "support/LuaTest.h"
#include "velto/scene/SceneObject.h"

using namespace velto;
using testing::AllOf, testing::Contains, testing::ElementsAre, testing::HasSubstr, testing::Not,
    testing::StartsWith;

namespace {

struct Gadget : Shared {
  static void Describe(Class<Gadget>& c) {
    // The Kind overloads return different words, so a script can tell which one was chosen. The
    // pair comes first, yet a lone number must still reach "number". The Vector2 overload precedes
    // the Vector3 one, although a Vector3 is accepted where a lone Vector2 is wanted, so
    // Vector3.one must not simply stop at the first overload that could take it.
    c.Name("Kit.Gadget")
        .Constructor<>()
        .Field("secret", &Gadget::secret, Script | WriteOnly)
        .Field("action", &Gadget::action, Script)
        .Field("parts", &Gadget::parts, Script)
        .Field("counts", &Gadget::counts, Script)
        .Field("actions", &Gadget::actions, Script)
        .Field("names", &Gadget::names, Script)
        .Field("labels", &Gadget::labels, Script)
        .Field("offset", &Gadget::offset, Script)
        .Property("turn", &Gadget::GetTurn, &Gadget::SetTurn)
        .Property("tint", &Gadget::GetTint, &Gadget::SetTint)
        .Field("scale", &Gadget::scale, Script)
        .Property("weight", &Gadget::GetWeight, &Gadget::SetWeight)
        .Field("weighings", &Gadget::weighings, Script)
        .Field("taken", &Gadget::taken, Script)
        .Method("Take", &Gadget::Take, Plain)
        .Method("Tell", &Gadget::Tell, Plain)
        .Method("Fire", [](Gadget& self) { self.action(); })
        .Method("Holds", [](Gadget& self, Callback<void()> other) { return self.action == other; })
        .Method("Kind", [](Gadget&, float, Gadget*) { return std::string("pair"); })
        .Method("Kind", [](Gadget&, std::string) { return std::string("text"); })
        .Method("Kind", [](Gadget&, float) { return std::string("number"); })
        .Method("Kind", [](Gadget&, Vector2) { return std::string("flat"); })
        .Method("Kind", [](Gadget&, Vector3) { return std::string("solid"); });
  }
  int secret = 0;
  // May be empty: SetTint and Tell test it before they call it.
  Callback<void()> action;
  // An item turns empty when its scene object is destroyed, and a script then reads it as false.
  std::vector<Handle<SceneObject>> parts;
  std::vector<std::optional<int>> counts;
  std::vector<Callback<void()>> actions;
  // Strings have no empty state, so a list with false or a hole in it is refused as a whole,
  // unlike the three lists above.
  std::vector<std::string> names;
  std::map<int, std::string> labels;
  // A bare field, so no setter stands between the script's value and the store, and its errors
  // speak of no argument.
  Vector2 offset{0};

  // A setter that refuses, one that tells a script, and one that asks one.
  Quaternion GetTurn() const { return turn; }
  // The check comes before the store, so a refused value leaves the old turn in place.
  // Quaternion(0, 0, 0, 0) has the squared length 0 and is refused, while Quaternion(0, 2, 0, 1)
  // has 5 and passes.
  void SetTurn(Quaternion value) {
    Require(Dot(value, value) > 0, "a turn needs a length");
    turn = value;
  }
  Color GetTint() const { return tint; }
  // Stores first and calls afterwards, so a script that reads tint inside the callback already
  // sees the new value.
  void SetTint(Color value) {
    tint = value;
    if (action) action();
  }
  float GetWeight() const { return weight; }
  // The result depends on a script's answer: with a scale that returns 3, setting 5 stores 15.
  void SetWeight(float value) {
    ++weighings;
    weight = value * scale();
  }
  Quaternion turn;
  Color tint;
  Callback<float()> scale;
  float weight = 0;
  // Counts calls of SetWeight, so a script can compare it with the number of its assignments.
  int weighings = 0;

  // Plain reads at a cursor: one fails before its work once nothing is left, one tells a script.
  int Take() {
    // The check precedes the count, so a refused call changes nothing: after 300 calls taken stays
    // at 300 however often Take is tried.
    Require(taken < 300, "nothing left");
    return ++taken;
  }
  // Counts before it calls the script, and returns halves: 0.5 for the first call, 1 for the
  // second.
  double Tell() {
    ++told;
    if (action) action();
    return told / 2.0;
  }
  int taken = 0;
  int told = 0;
};

// Adds no members, so whatever a script finds on a Gizmo beyond its constructor comes through its
// parent's metatable.
struct Gizmo : Gadget {
  static void Describe(Class<Gizmo>& c) { c.Base<Gadget>().Name("Kit.Gizmo").Constructor<>(); }
};

// A component whose numbers take the general way, since neither is described as plain.
struct Dial : Behaviour {
  // There is no constructor here, so scripts get an instance through AddComponent. The limit has a
  // getter alone, which makes it read only.
  static void Describe(Class<Dial>& c) {
    c.Base<Behaviour>()
        .Name("Kit.Dial")
        .Property("turn", &Dial::GetTurn, &Dial::SetTurn)
        .Property("limit", &Dial::GetLimit);
  }
  float GetTurn() const { return turn; }
  void SetTurn(float value) { turn = value; }
  float GetLimit() const { return 10; }
  float turn = 0;
};

// Inherits both properties, so that the tests can see errors name Kit.Dial, the class that
// declares them, and not the class of the instance.
struct FineDial : Dial {
  static void Describe(Class<FineDial>& c) { c.Base<Dial>().Name("Kit.FineDial"); }
};

class BinderTest : public LuaTest {
 protected:
  // The base set-up goes first, and only then is its machine asked for.
  void SetUp() override {
    LuaTest::SetUp();
    GetMachine().Register<Gadget, Gizmo, Dial, FineDial>();
  }
};

// Kind("1") must give "text": a string that looks like a number is not turned into one. Holds
// converts the same Lua function a second time, so it shows that two callbacks made from one
// function compare equal.
TEST_F(BinderTest, InstancesReachTheirBasesOverloadsAndCallbacks) {
  Run(R"(
    local gizmo, action = Kit.Gizmo(), function() end
    expectEqual({Kit.Gizmo.__fullname, getmetatable(gizmo).__typename}, {"Kit.Gizmo", "Kit.Gizmo"})
    assert(getmetatable(gizmo).__parent == getmetatable(Kit.Gadget()))
    expectEqual({gizmo:Kind(1), gizmo:Kind("1"), gizmo:Kind(Vector3.one), gizmo:Kind(Vector2.one)},
                {"number", "text", "solid", "flat"})
    expectError("property secret is write only", function() return gizmo.secret end)
    gizmo.action = action
    assert(gizmo:Holds(action) and not gizmo:Holds(print)))");
}

// A nil inside a Lua table would leave its length open, so an empty item is given as false and the
// list keeps its three places. That also lets a script read a list with a destroyed object in it,
// change another item and assign the list again.
TEST_F(BinderTest, AnEmptyItemOfAListIsFalseBothWays) {
  Run(R"(
    local gadget, other, action = Kit.Gadget(), Velto.SceneObject("other"), function() end
    gadget.parts = {false, other, false}
    gadget.counts = {false, 3, false}
    gadget.actions = {action, false, false}
    for _, list in ipairs{gadget.parts, gadget.counts, gadget.actions} do
      expectEqual({#list, list[1] or list[2], list[3]}, {3, list[1] or list[2], false})
    end
    assert(gadget.parts[2] == other and gadget.counts[2] == 3 and gadget.actions[1] == action)

    local kept = Velto.SceneObject("kept")
    Velto.Object.DestroyImmediate(other)
    local parts = gadget.parts
    expectEqual({#parts, parts[2]}, {3, false})
    parts[3] = kept
    gadget.parts = parts
    assert(#gadget.parts == 3 and gadget.parts[3] == kept)
    expectError("expected", function() gadget.names = {"a", false} end))");
}

// The expected length is #parts and not a fixed number, since Lua leaves the length of a table
// with holes open. A far key such as 2 ^ 30 has to be an error, not a list of that size. The key
// 1.5 must not be cut to 1, where it would meet "one".
TEST_F(BinderTest, AHoleOrAFractionalKeyDropsNoItemSilently) {
  Run(R"(
    local gadget, other = Kit.Gadget(), Velto.SceneObject("other")
    local sparse = {other} sparse[4] = other
    for _, parts in ipairs{{other, nil, other}, sparse} do
      gadget.parts = parts
      expectEqual({#gadget.parts, gadget.parts[2], gadget.parts[#parts]}, {#parts, false, other})
    end
    gadget.counts = {1, nil, 3}
    expectEqual(gadget.counts, {1, false, 3})
    expectError("string[] expected", function() gadget.names = {"a", nil, "c"} end)
    expectError("string[] expected", function() gadget.names = {"a", [2 ^ 30] = "c"} end)
    expectError("expected", function() gadget.parts = {other, [2 ^ 20] = other} end)
    expectError("expected", function() gadget.labels = {[1] = "one", [1.5] = "half"} end)
    gadget.labels = {[-2] = "minus", [7] = "seven"}
    expectEqual(gadget.labels, {[-2] = "minus", [7] = "seven"}))");
}

// The object and its transform are globals because the second chunk reads them after the object is
// destroyed. A metatable holds a property as a pair, the getter at 1 and the setter at 2, which
// lets the script call the getter with a foreign self.
TEST_F(BinderTest, AnObjectIsOneValueAndItsErrorsNameTheCallingLine) {
  Run(R"(object = Velto.SceneObject("one")
         transform = object.transform
         assert(rawequal(transform.sceneObject, object))
         for i = 1, 200 do  -- Often enough to be compiled.
           transform.position = Vector3(i, 2, 3)
           assert(transform.position == Vector3(i, 2, 3))
         end
         expectError("expect self", getmetatable(transform).position[1], io.stdout)
         Velto.Object.DestroyImmediate(object))");
  EXPECT_THAT(ErrorOf("\n\nlocal position = transform.position"),
              AllOf(HasSubstr("test:3: Velto.Transform.position"), HasSubstr("destroyed")));
}

// The counter tinted goes up once for each SetTint, so 200 rounds must give exactly 200. The first
// loop leaves offset.x at 200, which is why weight becomes 200 * i in the second. A Vector3 is
// taken as an offset without its z, but a missing w, a false alpha, a NaN or the string "2" is
// refused. Only the zero quaternion gets as far as its setter. After all the refusals the old
// values must still be there.
TEST_F(BinderTest, ValueTypePropertiesOfAnyClassTakeOnlyWhatTheGeneralWayTakes) {
  Run(R"(
    local gadget, tinted = Kit.Gadget(), 0
    gadget.action = function() tinted = tinted + 1 assert(gadget.tint.g == tinted) end
    for i = 1, 200 do  -- Often enough to be compiled.
      gadget.offset, gadget.turn, gadget.tint = Vector2(i, 1), Quaternion(0, i, 0, 1), Color(0, i, 0)
      assert(gadget.offset == Vector2(i, 1) and gadget.turn.y == i and gadget.tint == Color(0, i, 0))
    end
    assert(tinted == 200)
    gadget.scale = function() return gadget.offset.x end
    for i = 1, 200 do
      gadget.weight = i
      assert(gadget.weight == 200 * i)
    end
    gadget.offset = Vector3(1, 2, 3)
    assert(gadget.offset == Vector2(1, 2))

    for _, case in ipairs{
      {"turn", Quaternion(0, 0, 0, 0), "Kit.Gadget.turn: a turn needs a length"},
      {"turn", {x = 0, y = 0, z = 0}, "turn: argument 1: Velto.Quaternion expected"},
      {"tint", {r = 1, g = 0, b = 0, a = false}, "tint: argument 1: Velto.Color expected"},
      {"offset", Vector2(0 / 0, 1), "Kit.Gadget.offset: Velto.Vector2 expected, got table"},
      {"offset", {x = 1, y = "2"}, "Kit.Gadget.offset: Velto.Vector2 expected, got table"},
    } do
      for _ = 1, 100 do expectError(case[3], function() gadget[case[1]] = case[2] end) end
    end
    assert(gadget.offset == Vector2(1, 2) and gadget.turn.y == 200)
    expectError("expect self", getmetatable(gadget).tint[2], Velto.SceneObject("not a gadget"), Color.red))");
}

// Run twice, a read at a cursor would skip a value.
TEST_F(BinderTest, APlainMethodRunsOnceAndFailsAsTheGeneralWayDoes) {
  // The first loop takes 1 to 200. Each Tell then makes the callback take one more, so round i
  // hears 200 + i and the last one hears 300. The next Take has nothing left, and taken must still
  // be 300 after it fails.
  Run(R"(
    local gizmo, heard = Kit.Gizmo(), {}
    for i = 1, 200 do  -- Often enough to be compiled.
      assert(gizmo:Take() == i)
    end
    gizmo.action = function() heard[#heard + 1] = gizmo:Take() end
    for i = 1, 100 do
      local told = gizmo:Tell()
      assert(told == i / 2 and #heard == i and heard[i] == 200 + i, i)
    end
    expectError("Kit.Gadget.Take: nothing left", gizmo.Take, gizmo)
    expectError("expect self", gizmo.Take, io.stdout)
    expectError("expect self, but get null", gizmo.Tell)
    expectEqual({gizmo.taken, #heard}, {300, 100}))");
  // The loop stands on the chunk's second line, and its 301st call is the one that fails.
  EXPECT_THAT(ErrorOf("local gadget = Kit.Gadget()\nfor i = 1, 301 do gadget:Take() end"),
              HasSubstr("test:2: Kit.Gadget.Take: nothing left"));
}

// The setter counts before it asks: run twice, it would count twice.
TEST_F(BinderTest, ASetterThatAsksAScriptRunsOnceAndGetsTheAnswer) {
  // The callback answers 3, so round 5 must leave weight at 15 and weighings at 5.
  Run(R"(
    local gadget = Kit.Gadget()
    gadget.offset = Vector2(3, 0)
    gadget.scale = function() return gadget.offset.x end
    for i = 1, 200 do  -- Often enough to be compiled.
      gadget.weight = i
      assert(gadget.weighings == i and gadget.weight == 3 * i, gadget.weighings)
    end)");
  // A callback that fails is logged while its caller goes on, so an empty log is needed to show
  // that each answer really came from the script.
  EXPECT_THAT(TakeErrors(), testing::IsEmpty());
}

// 1e39 is finite as a Lua number but lies above the largest float, about 3.4e38, so narrowing it
// would store an infinity.
TEST_F(BinderTest, ANumberPastTheLargestFloatIsRefusedByEveryAccessor) {
  Run(R"(
    local gadget = Kit.Gadget()
    for i = 1, 200 do  -- Often enough to be compiled.
      assert(not pcall(function() gadget.tint = Color(1e39, 0, 0, 1) end), i)
      assert(not pcall(function() gadget.offset = Vector2(0, -1e39) end), i)
    end
    assert(gadget.tint.r ~= math.huge and gadget.offset.y ~= -math.huge))");
  // What the refusals logged is taken out without being compared.
  TakeErrors();
}

TEST_F(BinderTest, AFailingCallbackLogsOneTracebackAndItsCallerGoesOn) {
  // Collects the stack text of error lines alone, for as long as the listener lives.
  std::vector<std::string> stacks;
  const LogListener listener([&](std::string_view, std::string_view stack, LogLevel level) {
    if (level == LogLevel::Error) stacks.emplace_back(stack);
  });
  // Run only gets through if Fire returns normally, although its callback has raised an error.
  Run("local gadget = Kit.Gadget() gadget.action = function() error('broken') end gadget:Fire()");
  // The traceback is the line's stack text, not a part of its text.
  EXPECT_THAT(TakeErrors(),
              ElementsAre(AllOf(HasSubstr("test:1: broken"), Not(HasSubstr("traceback")))));
  EXPECT_THAT(stacks, ElementsAre(StartsWith("stack traceback:")));
}

// Every level catches the failure of its first Fire and goes on to the second, so without a
// further stop the calls would double with each level of depth. The number of logged errors is
// left open. Setting the action to nil at the end breaks the cycle between the gadget and the
// closure that holds it.
TEST_F(BinderTest, ACallbackThatSetsItselfOffTwiceEnds) {
  Run(R"(local gadget = Kit.Gadget()
         gadget.action = function() gadget:Fire() gadget:Fire() end
         gadget:Fire()
         gadget.action = nil)");
  EXPECT_THAT(TakeErrors(), Contains(HasSubstr("stack overflow")));
}

// The function is fetched on the test's own thread and only called on the other. Call reports the
// refusal in its result, while GetGlobals throws, and both leave a line in the log in that order.
TEST_F(BinderTest, OtherThreadsAreRefused) {
  const lua::Function function{Run("return function() called = true end")[0]};
  std::thread([&] {
    EXPECT_FALSE(function.Call().succeeded);
    EXPECT_THROW(GetMachine().GetGlobals(), Error);
  }).join();
  EXPECT_THAT(TakeErrors(),
              ElementsAre("Can't call lua function in bg thread", "Can't access lua in bg thread"));
  Run("assert(not called)");
}

// The callback clears the very function being called and then its machine, so Call has to return
// through both without using either again.
TEST_F(BinderTest, AScriptMayDestroyItsOwnMachine) {
  auto machine = std::make_unique<lua::Machine>();
  lua::Function function{machine->RunText("return function(it) it:Fire() end", "last")[0]};
  const Ref<Gadget> gadget = Make<Gadget>();
  gadget->action = [&] {
    function = {};
    machine.reset();
  };
  EXPECT_TRUE(function.Call(gadget).succeeded);
  EXPECT_FALSE(machine);
}

TEST_F(BinderTest, RegistrationReportsEachStepOfFivePercentOnce) {
  // The steps are 0 and 2, then 5, 10 and so on up to 100, each expected once and in order.
  std::vector<int> reported, expected{0, 2};
  for (int percent = 5; percent <= 100; percent += 5) expected.push_back(percent);
  lua::Machine machine;
  int frames = 0;
  bool isDone = false;
  machine.StartRegistration(
      GetAllClasses(), [&](int percent) { reported.push_back(percent); }, [&] { isDone = true; });
  // The limit of 100 frames ends the loop if registration never finishes. The exact 19 below makes
  // a change in how the work is spread over frames show up.
  for (; !isDone && frames < 100; ++frames) Frames();
  EXPECT_EQ(reported, expected);
  EXPECT_EQ(frames, 19);
}

// The address sanitizer finds what leaks.
TEST_F(BinderTest, AThousandRestartsLeaveLiveCallbacksStale) {
  // Outlives every machine, and its action still points to a function of the last one when that is
  // gone. Each round also ties own and survivor together through their callbacks, so a machine has
  // to let go of both when it ends.
  const Ref<Gadget> survivor = Make<Gadget>();
  for (int i = 0; i < 1000; ++i) {
    lua::Machine machine;
    machine.Register<Gadget>();
    machine.GetGlobals().Set("survivor", survivor);
    ASSERT_TRUE(machine
                    .RunText(R"(local own = Kit.Gadget()
                                   own.action = function() survivor:Fire() end
                                   survivor.action = function() own.secret = 1 end
                                   own:Fire())",
                             "restart")
                    .succeeded);
    if (i % 100 == 0) Frames();
  }
  // Calling the stale callback must log one error and return, not throw or reach into the dead
  // machine.
  survivor->action();
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("has been destroyed")));
}

// Once the loop is compiled as well: the accessors are reached there without a Lua function
// between.
TEST_F(BinderTest, ANumberPropertyOfTheGeneralWayKeepsEveryCheck) {
  // The table has one case for each kind of refused value, NaN included, and after 500 refusals
  // turn must still be 200. The getter and setter are then taken from the parent's metatable and
  // called with a number, a scene object and a gadget as self. The variable dial is global for the
  // chunks that follow.
  Run(R"(
    local object = Velto.SceneObject("dials")
    dial = object:AddComponent(Kit.FineDial)
    for i = 1, 200 do  -- Often enough to be compiled.
      dial.turn = i
      assert(dial.turn == i and dial.limit == 10)
    end
    for _, case in ipairs{{"a", "string"}, {0 / 0, "the number NaN"}, {true, "boolean"},
                          {Vector3.one, "table"}, {nil, "nil"}} do
      local text = "Kit.Dial.turn: argument 1: number expected, got " .. case[2]
      for _ = 1, 100 do expectError(text, function() dial.turn = case[1] end) end
    end
    assert(dial.turn == 200)
    expectError("property limit is read only", function() dial.limit = 1 end)
    expectError("Can not find turns", function() return dial.turns end)
    expectError("can not find turns", function() dial.turns = 1 end)
    local turn = getmetatable(dial).__parent.turn
    for _, self in ipairs{1, object, Kit.Gadget()} do
      expectError("Kit.Dial.turn: expect self (Kit.Dial), but get", turn[1], self)
      expectError("Kit.Dial.turn: expect self (Kit.Dial), but get", turn[2], self, 2)
    end)");
  EXPECT_THAT(ErrorOf("\n\ndial.turn = 'a'"), StartsWith("test:3: Kit.Dial.turn: argument 1"));
  // Destroys the component alone, and repeats the accesses so that the check for a destroyed self
  // holds in a compiled loop too.
  Run(R"(
    Velto.Object.DestroyImmediate(dial)
    for _ = 1, 100 do
      expectError("destroyed", function() return dial.turn end)
      expectError("destroyed", function() dial.turn = 1 end)
    end)");
  EXPECT_THAT(ErrorOf("\nlocal turn = dial.turn"),
              StartsWith("test:2: Kit.Dial.turn: expect self"));
}

}  // namespace
