// Calls every member of every registered class with junk. Any call may fail, with an error that
// names the member; none may crash, hang or upset a sanitizer. New classes join by being
// registered.
#include <cstdlib>
#include <filesystem>

#include "scripting/startup/BindAll.h"
#include "support/LuaTest.h"
#include "velto/lua/TypeName.h"
#include "velto/scene/SceneObject.h"
#include "velto/scene/Transform.h"

using namespace velto;

namespace {

// The classes are dealt out over this many test instances, which can be run apart from one
// another.
constexpr int kShares = 8;

// Each argument in turn is junk while the others are plausible, so that calls get past the first
// check. What a call gives serves later ones as a sample of its type.
constexpr const char* kWalker = R"(
  local make, destroyed = ...
  local samples = {
    boolean = true, integer = 1, number = 0.5, string = "junk", table = {}, any = 1,
    ["Velto.ByteArray|string"] = "junk", ["Velto.Class"] = Velto.Transform,
    ["Velto.Vector2"] = Vector2.one, ["Velto.Vector3"] = Vector3.one, ["Velto.Color"] = Color.red,
    ["Velto.Vector4"] = Vector4.one, ["Velto.Quaternion"] = Quaternion.identity,
  }
  -- For what only a call can give. A class with no sample has only its static members walked.
  local makers = {
    ["Velto.Shader"] = function() return Velto.Shader.Find("Velto/Unlit") end,
    ["Velto.Task"] = function() return Velto.StartTask(coroutine.yield) end,
    ["Velto.AnimationState"] = function()
      local animation = make("Velto.Animation")
      animation:AddClip(make("Velto.AnimationClip"), "junk")
      return animation:GetState("junk")
    end,
  }
  local function sample(name)
    if name:find("^fun") then return function() end end
    name = name:gsub("%?$", "")
    if name:find("%[%]$") then return {sample(name:sub(1, -3))} end
    if makers[name] then return assert(makers[name](), name) end
    local known = samples[name]
    if known == nil or type(known) == "userdata" then return make(name) or known end
    return known
  end
  local huge = {x = 3e38, y = -3e38, z = 3e38, w = 3e38, r = 3e38, g = -3e38, b = 3e38, a = 3e38}
  local junk = {nil, false, "\255{9}%s", 0, -1, 0 / 0, 1 / 0, -1 / 0, 2 ^ 31 - 1, -2 ^ 31, 1e30,
                {}, {destroyed}, {0 / 0}, huge, Vector4.zero, print, io.stdout, destroyed,
                Velto.AnimationCurve()}
  local junkCount = 20
  return function(className, form, name, isStatic, result, types)
    local class = _G
    for part in className:gmatch("[^.]+") do class = class and rawget(class, part) end
    local isOperator = name:find("^__")
    local self = class
    if isOperator or not isStatic then self = sample(className) end
    if not self then return end
    local complaint
    local function try(call, result, ...)
      local succeeded, value = pcall(call, ...)
      if succeeded and type(value) == "userdata" then samples[result] = samples[result] or value end
      if not succeeded and not value:find(form == "new" and className or name, 1, true) then
        complaint = "does not name the member: " .. value
      end
      return succeeded
    end
    local call = ({
      new = function(_, ...) return class(...) end,
      get = function(object) return object[name] end,
      set = function(object, value) object[name] = value end,
      call = function(object, ...)
        if isStatic then return (isOperator and getmetatable(self) or class)[name](...) end
        return self[name](object, ...)
      end,
    })[form]
    local arguments = {}
    for i, typeName in ipairs(types) do arguments[i] = sample(typeName) end
    try(call, result, self, unpack(arguments, 1, #types))
    for j = 1, junkCount do
      -- Each value that a property accepts stays on an object of its own, for the frames to meet.
      if form == "set" and not isStatic then self = sample(className) end
      if form == "call" and not isStatic and try(call, result, junk[j], unpack(arguments, 1, #types)) then
        if type(junk[j]) ~= "userdata" then complaint = "takes as self " .. tostring(junk[j]) end
      end
      for i = 1, #types do
        local plausible = arguments[i]
        arguments[i] = junk[j]
        local succeeded = try(call, result, self, unpack(arguments, 1, #types))
        if succeeded and rawequal(junk[j], io.stdout) and types[i] ~= "any" then
          complaint = "takes a file as " .. types[i]
        end
        arguments[i] = plausible
      end
      -- Sizes multiply and ranges add up, so every argument that can take it is junk at once too.
      local all = {}
      for i = 1, #types do
        if type(arguments[i]) == type(junk[j]) then all[i] = junk[j] else all[i] = arguments[i] end
      end
      if #types > 1 then try(call, result, self, unpack(all, 1, #types)) end
    end
    return complaint
  end)";

// Handles and not pointers, because a walked member may destroy an object before Walk comes to
// clear up.
std::vector<Handle<SceneObject>> madeObjects;

// Notes each new object in madeObjects, so that Walk can destroy it once the class is done.
SceneObject& MakeObject() { return *madeObjects.emplace_back(&SceneObject::Create("junk")); }

// Makes a fresh instance of a class, or of one derived from it; nil when only a call can give one.
lua::Value MakeSample(std::string_view name) {
  // A name that belongs to no class gives an empty value. The walker then falls back on the sample
  // it already knows, if there is one.
  const ClassInfo* wanted = FindClass(name);
  if (!wanted) return {};
  if (wanted->structType) {
    const Variable value(*wanted->structType);
    return lua::Value::FromArgument({wanted->structType, value.Get()});
  }
  // The question is asked of SceneObject, so this serves a request for SceneObject itself and for
  // each of its bases.
  if (ClassOf<SceneObject>().IsA(*wanted)) return lua::Value::From(&MakeObject());
  // Takes the first class in the list that fits and can be created, so a base that can't be
  // created itself is stood for by a derived one.
  for (const ClassList::Entry& entry : GetAllClasses().GetEntries()) {
    const ClassInfo* found = entry.objectClass;
    if (!found || !found->IsA(*wanted) || !found->CanCreate()) continue;
    if (!found->IsA(ClassOf<Component>())) return lua::Value::From(found->Create());
    // A component needs an owner, so it is added to a scene object of its own.
    return lua::Value::From(&MakeObject().AddComponent(*found));
  }
  // Reached when no creatable class fits. A transform comes with its scene object, so one is made
  // for it.
  if (wanted != &ClassOf<Transform>()) return {};
  return lua::Value::From(&MakeObject().GetTransform());
}

// Gives scripts a way to call MakeSample, which the walker receives as its make argument.
struct Samples {
  static void Describe(Class<Samples>& c) { c.Name("Samples").StaticMethod("Make", &MakeSample); }
};

// The parameter is the number of the share of classes that an instance walks.
class EveryMemberTest : public LuaTest, public testing::WithParamInterface<int> {
 protected:
  // Junk makes particles by the thousand that fill the screen, and they are drawn in software.
  void Configure(EngineOptions& options) override { options.width = options.height = 16; }

  // Walks one class from a restarted machine, so that samples kept by the script do not carry over
  // from the class before. Constructors go first, then properties, then methods, since a value
  // that one call returns becomes the sample for later ones.
  void Walk(const ClassInfo& info) {
    RestartMachine();
    // Destroyed below while the script still holds it, so that the walker has a dead object to
    // pass as junk.
    SceneObject& doomed = SceneObject::Create("doomed");
    SetGlobal("doomed", &doomed);
    GetMachine().Register<Samples>();
    Run("Velto.Object.DestroyImmediate(doomed)");
    // The walker's text starts by reading its arguments from "...", so it is wrapped in a function
    // and called at once with the maker and the dead object. The function it returns keeps its
    // samples between calls and is the one that Try uses.
    walker_ = lua::Function{
        Run(std::string("return (function(...) ") + kWalker + " end)(Samples.Make, doomed)")[0]};
    for (const MethodInfo& method : info.constructors) Try(info, "new", method);
    for (const PropertyInfo& property : info.properties) {
      if (property.access & Script) Try(info, property);
    }
    for (const MethodInfo& method : info.methods) {
      if (method.isScript) Try(info, "call", method);
    }
    // Properties may have accepted junk that does harm only when the engine updates or draws the
    // objects, so frames run before they are destroyed.
    Frames(2);
    // The exchange empties the shared list before the loop, so the next class starts with none and
    // nothing done by Destroy can alter the list being walked.
    for (const Handle<SceneObject>& object : std::exchange(madeObjects, {})) {
      Destroy(object.Get());
    }
    Frames();
  }

 private:
  // Reduces a method to the names of the types a script has to pass. Out parameters are left out,
  // since they are not passed in.
  void Try(const ClassInfo& info, const char* form, const MethodInfo& method) {
    const Signature& signature = *method.function.signature;
    std::vector<std::string> types;
    for (const Parameter& parameter : signature.parameters) {
      if (!parameter.isOut) types.push_back(lua::NameType(*parameter.type));
    }
    // A constructor is called on the class, so it counts as static and the walker needs no
    // instance for it.
    const bool isStatic = method.isStatic || std::string_view(form) == "new";
    const std::string result = signature.result ? lua::NameType(*signature.result) : "";
    Try(info, form, method.name, isStatic, result, types);
  }

  // Reading comes before writing, and the type is given as the result of the read, so a value that
  // was read can serve as a sample of that type.
  void Try(const ClassInfo& info, const PropertyInfo& property) {
    const std::string type = lua::NameType(*property.type);
    Try(info, "get", property.name, property.isStatic, type, {});
    Try(info, "set", property.name, property.isStatic, type, {type});
  }

  void Try(const ClassInfo& info, const char* form, std::string_view name, bool isStatic,
           const std::string& result, const std::vector<std::string>& types) {
    // The walker returns nil when all went well and otherwise the last complaint it noted. The
    // call itself fails only if an error gets past the walker's own pcall, and that counts as a
    // failure too.
    const lua::Results complaint = walker_.Call(info.name, form, name, isStatic, result, types);
    EXPECT_TRUE(complaint.succeeded && complaint[0].IsNil())
        << info.name << "." << name << ": " << complaint[0].ToString();
  }

  lua::Function walker_;
};

TEST_P(EveryMemberTest, SurvivesJunk) {
  // Junk host names are not to reach a name server.
  setenv("RES_OPTIONS", "attempts:0", 1);
  // Some members write files where they are told to.
  const std::filesystem::path previous = std::filesystem::current_path();
  // The working folder belongs to the whole process, so the previous one is put back after the
  // walk.
  std::filesystem::current_path(GetDataFolder());
  int position = 0;
  for (const ClassList::Entry& entry : GetAllClasses().GetEntries()) {
    // Only entries with a class advance the position, because the first test cuts the second
    // short. Share 3 walks the classes at 3, 11, 19 and so on.
    if (!entry.objectClass || position++ % kShares != GetParam()) continue;
    // Printed and flushed before the walk, so that after a crash the last line tells which class
    // was being walked.
    std::printf("%s\n", entry.objectClass->name.c_str());
    std::fflush(stdout);
    Walk(*entry.objectClass);
  }
  std::filesystem::current_path(previous);
  // Junk may well make the engine log errors, so they are taken out and not compared.
  TakeErrors();
}

// Range leaves out its end, so the shares run from 0 to 7, which are the remainders that the walk
// compares with.
INSTANTIATE_TEST_SUITE_P(, EveryMemberTest, testing::Range(0, kShares));

}  // namespace
