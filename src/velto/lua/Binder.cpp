#include "velto/lua/Binder.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "velto/lua/Stack.h"

namespace velto::lua {
namespace {

constexpr std::size_t kMaxParameters = 16;

const Member& MemberOf(lua_State* L) {
  return *static_cast<const Member*>(lua_touserdata(L, lua_upvalueindex(1)));
}

// The values of one call's parameters, on the C++ stack.
class Frame {
 public:
  Frame() {}
  Frame(const Frame&) = delete;
  ~Frame() {
    while (count_ > 0) variables_[--count_].~Variable();
  }

  void* Add(const TypeInfo& type) {
    Require(count_ < kMaxParameters, "too many parameters");
    values[count_] = (new (&variables_[count_]) Variable(type))->Get();
    return values[count_++];
  }

  void* values[kMaxParameters];

 private:
  union {
    Variable variables_[kMaxParameters];
  };
  std::size_t count_ = 0;
};

[[noreturn]] void FailSelf(lua_State* L, const ClassInfo& owner) {
  Require(!lua_isnoneornil(L, 1), "expect self, but get null");
  const Box* box = BoxAt(L, 1);
  Require(!box || box->GetSelf(), "expect self, but get null: the object has been destroyed");
  Fail("expect self ({0}), but get {1}", owner.name,
       box ? box->objectClass->name : luaL_typename(L, 1));
}

inline void* ReadSelf(lua_State* L, const ClassInfo& owner) {
  const Box* box = BoxAt(L, 1);
  void* self = box && box->objectClass->IsA(owner) ? box->GetSelf() : nullptr;
  if (!self) FailSelf(L, owner);
  return self;
}

bool ReadArgument(State& state, lua_State* L, int index, const Parameter& parameter, void* value,
                  Fit fit) {
  if (parameter.isRequired && lua_isnoneornil(L, index)) return false;
  return Read(state, L, index, *parameter.type, value, fit);
}

// Gives the first parameter that does not fit, with `index` at its argument; null when all do.
const Parameter* ReadArguments(State& state, lua_State* L, int& index, const Signature& signature,
                               Frame& frame, Fit fit) {
  for (const Parameter& parameter : signature.parameters) {
    void* value = frame.Add(*parameter.type);
    if (parameter.isOut) continue;
    if (!ReadArgument(state, L, index, parameter, value, fit)) return &parameter;
    ++index;
  }
  return nullptr;
}

int CallAndPush(State& state, lua_State* L, const FunctionInfo& function, void* self,
                void** values) {
  const Signature& signature = *function.signature;
  const int top = lua_gettop(L);
  if (signature.result) {
    const Variable result(*signature.result);
    function.Call(self, values, result.Get());
    Push(state, L, *signature.result, result.Get());
  } else {
    function.Call(self, values, nullptr);
  }
  for (const Parameter& parameter : signature.parameters) {
    if (parameter.isOut) Push(state, L, *parameter.type, *values);
    ++values;
  }
  return lua_gettop(L) - top;
}

// Strictly only optional parameters may be left out; otherwise any at the end that take nil.
bool TakesCount(const Signature& signature, int count, bool strictly) {
  int most = 0;
  int least = 0;
  for (const Parameter& parameter : signature.parameters) {
    if (parameter.isOut) continue;
    if (parameter.type->scriptType == ScriptType::Rest) return count >= least;
    ++most;
    if (strictly ? parameter.type->kind != Kind::Optional : !TakesNil(parameter)) least = most;
  }
  return count >= least && count <= most;
}

// The count of arguments decides first. Among equals the first overload that fits exactly is
// called, or else the first that fits loosely.
int CallOverload(const Member& member, lua_State* L, void* self, int first, const char* noMatch) {
  const int count = lua_gettop(L) - first + 1;
  constexpr std::pair<bool, Fit> kRounds[] = {
      {true, Fit::Exact}, {true, Fit::Loose}, {false, Fit::Exact}, {false, Fit::Loose}};
  for (const auto& [strictly, fit] : kRounds) {
    for (const MethodInfo* method : member.overloads) {
      if (!TakesCount(*method->function.signature, count, strictly)) continue;
      Frame frame;
      int index = first;
      if (ReadArguments(*member.state, L, index, *method->function.signature, frame, fit)) continue;
      return CallAndPush(*member.state, L, method->function, self, frame.values);
    }
  }
  throw Error(noMatch);
}

int CallOnly(State& state, lua_State* L, const FunctionInfo& function, void* self, int first) {
  Frame frame;
  int index = first;
  if (const Parameter* misfit =
          ReadArguments(state, L, index, *function.signature, frame, Fit::Loose)) {
    Fail("argument {0}: {1}", index - first + 1, DescribeMisfit(L, index, *misfit->type));
  }
  return CallAndPush(state, L, function, self, frame.values);
}

int CallMethod(const Member& member, lua_State* L) {
  const MethodInfo& method = *member.overloads.front();
  void* self = method.isStatic ? nullptr : ReadSelf(L, *member.owner);
  const int first = self ? 2 : 1;
  if (member.overloads.size() == 1) return CallOnly(*member.state, L, method.function, self, first);
  return CallOverload(member, L, self, first, "No matched override function to call");
}

int Construct(const Member& member, lua_State* L) {
  Require(!member.overloads.empty(), "Can't new this object");
  return CallOverload(member, L, nullptr, 2, "New object failed.");
}

// Lua passes a unary operator its operand twice.
int CallOperator(const Member& member, lua_State* L) {
  if (member.name == "__unm") lua_settop(L, 1);
  return CallMethod(member, L);
}

int Get(const Member& member, lua_State* L) {
  const PropertyInfo& property = *member.property;
  void* self = property.isStatic ? nullptr : ReadSelf(L, *member.owner);
  if (!property.locate) return CallAndPush(*member.state, L, property.getter, self, nullptr);
  Push(*member.state, L, *property.type, property.GetAddress(self));
  return 1;
}

int Set(const Member& member, lua_State* L) {
  const PropertyInfo& property = *member.property;
  void* self = property.isStatic ? nullptr : ReadSelf(L, *member.owner);
  if (!property.locate) return CallOnly(*member.state, L, property.setter, self, 2), 0;
  const Variable value(*property.type);
  const Box* box = property.type->kind == Kind::Object ? BoxAt(L, 2) : nullptr;
  if ((box && !box->GetSelf()) ||
      !Read(*member.state, L, 2, *property.type, value.Get(), Fit::Loose)) {
    throw Error(DescribeMisfit(L, 2, *property.type));
  }
  property.Set(self, value.Get());
  return 0;
}

// The commonest shapes of member need no frame of variables. This is for a method that takes and
// gives nothing but numbers; errors are left to the general way.
template <int kCount>
int CallWithNumbers(const Member& member, lua_State* L) {
  const FunctionInfo& function = member.overloads.front()->function;
  const Signature& signature = *function.signature;
  void* self = ReadSelf(L, *member.owner);
  alignas(double) std::byte numbers[kCount + 1][sizeof(double)];
  void* values[kCount + 1];
  for (int i = 0; i < kCount; ++i) {
    values[i] = numbers[i];
    if (!ReadNumber(L, i + 2, *signature.parameters[i].type, values[i]))
      return CallMethod(member, L);
  }
  if (!signature.result) return function.Call(self, values, nullptr), 0;
  function.Call(self, values, numbers[kCount]);
  PushNumber(L, *signature.result, numbers[kCount]);
  return 1;
}

// A float, vector, quaternion or colour is up to four floats in a row.
using Parts = std::array<float, 4>;

int CountParts(Kind kind) {
  return kind == Kind::Float ? 1 : kind == Kind::Vector2 ? 2 : kind == Kind::Vector3 ? 3 : 4;
}

int GetParts(const Member& member, lua_State* L) {
  alignas(16) Parts parts{};
  member.property->Get(ReadSelf(L, *member.owner), parts.data());
  const int count = CountParts(member.property->type->kind);
  for (int i = 0; i < count; ++i) lua_pushnumber(L, parts[static_cast<std::size_t>(i)]);
  return count;
}

// What a plain call gives the script.
enum PlainResult : int {
  kTakeTheGeneralWay,
  kDone,
  kDoneWithCallbacks,  // which the script then runs through RunDeferred
};

// Runs a getter, a setter or a plain method for a script without a C function's frame: LuaJIT calls
// these as plain C functions, without leaving its trace. Such a call must neither throw nor reach
// Lua, so the machine is sealed meanwhile: a callback that gives nothing waits until the script has
// the call's result, any other use of Lua is refused. Whatever goes wrong sends the script the
// general way, which runs the accessor or method again and raises the error.
template <class Access>
PlainResult AccessPlainly(const Member* member, const Box* box, Access access) noexcept {
  const bool isSelf = box && box->mark == Box::kMark && box->objectClass->IsA(*member->owner);
  void* self = isSelf ? box->GetSelf() : nullptr;
  State& state = *member->state;
  if (!self || state.sealed || state.overflowed || state.disposed) return kTakeTheGeneralWay;
  state.sealed = true;
  state.refusedWhileSealed = false;
  bool succeeded = true;
  try {
    access(self);
  } catch (...) {
    succeeded = false;
  }
  state.sealed = false;
  if (!succeeded || state.refusedWhileSealed) {
    state.deferred.clear();
    return kTakeTheGeneralWay;
  }
  return state.deferred.empty() ? kDone : kDoneWithCallbacks;
}

int RunDeferred(const Member& member, lua_State*) {
  for (const auto& call : std::exchange(member.state->deferred, {})) call();
  return 0;
}

// Gives the value straight into the script's buffer of four floats, which reads it at once. A
// getter has no callbacks to wait for.
bool PeekParts(const Member* member, const Box* box, float* parts) noexcept {
  const PlainResult result =
      AccessPlainly(member, box, [&](void* self) { member->property->Get(self, parts); });
  if (result == kDoneWithCallbacks) member->state->deferred.clear();
  return result == kDone;
}

// Only finite numbers get through, as on the general way.
int PokeParts(const Member* member, const Box* box, float x, float y, float z, float w) noexcept {
  alignas(16) const Parts value{x, y, z, w};
  if (!std::all_of(value.begin(), value.end(), [](float part) { return std::isfinite(part); }))
    return kTakeTheGeneralWay;
  return AccessPlainly(member, box, [&](void* self) { member->property->Set(self, value.data()); });
}

// A plain method that takes nothing and gives a number, such as a read at a cursor: it has done its
// work once it gives kDoneWithCallbacks, so the script runs those callbacks and takes the number.
// Only a call that fails before its work sends the script the general way.
int CallPlainly(const Member* member, const Box* box, double* number) noexcept {
  const FunctionInfo& function = member->overloads.front()->function;
  alignas(double) std::byte value[sizeof(double)];
  const PlainResult result =
      AccessPlainly(member, box, [&](void* self) { function.Call(self, nullptr, value); });
  if (result == kTakeTheGeneralWay) return result;
  *number = ToNumber(*function.signature->result, value);
  return result;
}

// Refuses what is not a number, NaN, and a number past the largest float, which would become
// infinity.
bool ReadFiniteFloat(lua_State* L, int index, float& value) {
  constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
  const double number = lua_type(L, index) == LUA_TNUMBER ? lua_tonumber(L, index) : kNaN;
  if (!(std::fabs(number) <= std::numeric_limits<float>::max())) return false;
  value = static_cast<float>(number);
  return true;
}

// The general way's quick form for an accessor that may reach a script: it takes the parts as
// numbers and gives false, without calling the setter, unless they are finite; the general setter
// then raises the error.
int SetParts(const Member& member, lua_State* L) {
  alignas(16) Parts value{};
  const int count = CountParts(member.property->type->kind);
  for (int i = 0; i < count; ++i) {
    if (!ReadFiniteFloat(L, i + 2, value[static_cast<std::size_t>(i)]))
      return lua_pushboolean(L, false), 1;
  }
  member.property->Set(ReadSelf(L, *member.owner), value.data());
  lua_pushboolean(L, true);
  return 1;
}

// The general way's getter of a float property.
int GetNumber(const Member& member, lua_State* L) {
  float value = 0;
  member.property->Get(ReadSelf(L, *member.owner), &value);
  lua_pushnumber(L, value);
  return 1;
}

// The general way's setter of a float property, with the checks of the prelude's quick form: what
// is not a number, or is NaN, goes to the general setter, which raises the error. A number past the
// largest float goes there too and becomes infinity, as any float argument does.
int SetNumber(const Member& member, lua_State* L) {
  float value = 0;
  if (!ReadFiniteFloat(L, 2, value)) return Set(member, L);
  member.property->Set(ReadSelf(L, *member.owner), &value);
  return 0;
}

template <int (*kBody)(const Member&, lua_State*)>
int Entry(lua_State* L) {
  const Member& member = MemberOf(L);
  return Enter(
      *member.state, L, [&] { return kBody(member, L); },
      [&](const char* what) {
        return Format("{0}.{1}: {2}", member.owner->name, member.name, what);
      });
}

// Leaves an empty box, since a weak table may still show it to a script.
int Collect(lua_State* L) {
  if (Box* box = BoxAt(L, 1)) *box = {.objectClass = box->objectClass};
  return 0;
}

void PushEntry(State& state, lua_State* L, lua_CFunction entry, Member member) {
  member.state = &state;
  lua_pushlightuserdata(L, &state.members.emplace_back(std::move(member)));
  lua_pushcclosure(L, entry, 1);
}

void SetEntry(State& state, lua_State* L, int table, lua_CFunction entry, Member member) {
  PushText(L, member.name);
  PushEntry(state, L, entry, std::move(member));
  lua_rawset(L, table);
}

bool IsMadeOfFloats(Kind kind) {
  return kind == Kind::Float || (kind >= Kind::Vector2 && kind <= Kind::Color);
}

// The accessors of a float, vector, quaternion or colour property, which the prelude completes;
// those of a float that takes the general way are C functions alone, since a Lua function around
// them would cost a compiled loop a return to the interpreter. Only the accessors of a field or of
// a property described as plain are called without a C function's frame, since a call there can
// neither reach Lua nor be taken back: a setter that asked a script for a result would have done
// its work before learning that it must not. The pointers that the prelude takes live as long as
// the machine.
void SetValueAccessor(State& state, lua_State* L, int table, const Member& member, bool isGetter) {
  const PropertyInfo& property = *member.property;
  const Kind kind = property.type->kind;
  const bool isPlain = property.locate || property.access & Plain;
  if (kind == Kind::Float && !isPlain) {
    return SetEntry(state, L, table, isGetter ? Entry<GetNumber> : Entry<SetNumber>, member);
  }
  PushText(L, member.name);
  state.PushHelper(L, isGetter ? "packValue" : "unpackValue");
  lua_pushinteger(L, kind == Kind::Float ? 0 : int(kind) - int(Kind::Vector2) + 1);
  PushEntry(state, L, isGetter ? Entry<GetParts> : Entry<Set>, member);
  if (!isPlain) {
    if (isGetter) return lua_call(L, 2, 1), lua_rawset(L, table);
    for (int i = 0; i < 3; ++i) lua_pushnil(L);
    PushEntry(state, L, Entry<SetParts>, member);
    lua_call(L, 6, 1);
    return lua_rawset(L, table);
  }
  lua_pushlightuserdata(
      L, isGetter ? reinterpret_cast<void*>(&PeekParts) : reinterpret_cast<void*>(&PokeParts));
  Member& plain = state.members.emplace_back(member);
  plain.state = &state;
  lua_pushlightuserdata(L, &plain);
  if (isGetter) return lua_call(L, 4, 1), lua_rawset(L, table);
  PushEntry(state, L, Entry<RunDeferred>, member);
  lua_call(L, 5, 1);
  lua_rawset(L, table);
}

// The class's own overloads of a name come before those of its bases.
std::vector<const MethodInfo*> FindOverloads(const ClassInfo& owner, const MethodInfo& like) {
  std::vector<const MethodInfo*> overloads;
  for (const ClassInfo* info = &owner; info; info = info->base) {
    for (const MethodInfo& method : info->methods) {
      if (method.isScript && method.name == like.name && method.isStatic == like.isStatic) {
        overloads.push_back(&method);
      }
    }
  }
  return overloads;
}

// A plain method that takes nothing and gives a number is called without a C function's frame;
// its C function is the general way.
void SetPlainMethod(State& state, lua_State* L, int table, lua_CFunction caller, Member member) {
  PushText(L, member.name);
  state.PushHelper(L, "callPlainly");
  PushEntry(state, L, caller, member);
  lua_pushlightuserdata(L, reinterpret_cast<void*>(&CallPlainly));
  Member& plain = state.members.emplace_back(member);
  plain.state = &state;
  lua_pushlightuserdata(L, &plain);
  PushEntry(state, L, Entry<RunDeferred>, std::move(member));
  lua_call(L, 4, 1);
  lua_rawset(L, table);
}

bool IsPlainlyCalled(const MethodInfo& method, std::size_t overloadCount) {
  const Signature& signature = *method.function.signature;
  return method.isPlain && overloadCount == 1 && !method.isStatic &&
         !method.name.starts_with("__") && signature.parameters.empty() && signature.result &&
         IsNumber(signature.result->kind);
}

bool HasOnlyNumbers(const Signature& signature) {
  for (const Parameter& parameter : signature.parameters) {
    if (parameter.isOut || !IsNumber(parameter.type->kind)) return false;
  }
  return !signature.result || IsNumber(signature.result->kind);
}

lua_CFunction ChooseCaller(const MethodInfo& method, std::size_t overloadCount) {
  if (method.name.starts_with("__")) return Entry<CallOperator>;
  const Signature& signature = *method.function.signature;
  constexpr lua_CFunction kByCount[] = {Entry<CallWithNumbers<0>>, Entry<CallWithNumbers<1>>,
                                        Entry<CallWithNumbers<2>>, Entry<CallWithNumbers<3>>};
  const std::size_t count = signature.parameters.size();
  const bool isSimple = overloadCount == 1 && !method.isStatic && count < std::size(kByCount);
  return isSimple && HasOnlyNumbers(signature) ? kByCount[count] : Entry<CallMethod>;
}

// Pushes the tables of the class's own methods, getters and setters. Operators count as methods of
// the instances.
void PushMembers(State& state, lua_State* L, const ClassInfo& owner, bool statics) {
  const int methods = lua_gettop(L) + 1;
  for (int i = 0; i < 3; ++i) lua_newtable(L);
  for (const MethodInfo& method : owner.methods) {
    const bool isOperator = method.name.starts_with("__");
    if (!method.isScript || statics != (method.isStatic && !isOperator)) continue;
    std::vector<const MethodInfo*> overloads = FindOverloads(owner, method);
    if (overloads.front() != &method) continue;
    const lua_CFunction caller = ChooseCaller(method, overloads.size());
    Member member{.owner = &owner, .name = method.name, .overloads = std::move(overloads)};
    if (IsPlainlyCalled(method, member.overloads.size())) {
      SetPlainMethod(state, L, methods, caller, std::move(member));
    } else {
      SetEntry(state, L, methods, caller, std::move(member));
    }
  }
  for (const PropertyInfo& property : owner.properties) {
    if (!(property.access & Script) || property.isStatic != statics) continue;
    const Member member{.owner = &owner, .name = property.name, .property = &property};
    const bool isValue = IsMadeOfFloats(property.type->kind) && !statics;
    if (property.CanGet() && !(property.access & WriteOnly)) {
      isValue ? SetValueAccessor(state, L, methods + 1, member, true)
              : SetEntry(state, L, methods + 1, Entry<Get>, member);
    }
    if (property.CanSet() && !(property.access & ReadOnly)) {
      isValue ? SetValueAccessor(state, L, methods + 2, member, false)
              : SetEntry(state, L, methods + 2, Entry<Set>, member);
    }
  }
}

// Calls one of the prelude's builders, and keeps the table that it gives.
void BuildAndKeep(lua_State* L, int helper, int& reference) {
  lua_call(L, lua_gettop(L) - helper, 1);
  lua_pushvalue(L, -1);
  reference = luaL_ref(L, LUA_REGISTRYINDEX);
}

}  // namespace

void PushMetatable(State& state, lua_State* L, const ClassInfo& objectClass) {
  if (const auto known = state.metatables.find(&objectClass); known != state.metatables.end()) {
    return lua_rawgeti(L, LUA_REGISTRYINDEX, known->second);
  }
  MakeRoom(L);
  state.PushHelper(L, "buildMetatable");
  const int helper = lua_gettop(L);
  PushText(L, objectClass.name);
  objectClass.base ? PushMetatable(state, L, *objectClass.base) : lua_pushnil(L);
  MakeRoom(L);
  PushMembers(state, L, objectClass, false);
  lua_pushcfunction(L, Collect);
  BuildAndKeep(L, helper, state.metatables[&objectClass]);
}

void PushClassTable(State& state, lua_State* L, const ClassInfo& objectClass) {
  if (const auto known = state.classTables.find(&objectClass); known != state.classTables.end()) {
    return lua_rawgeti(L, LUA_REGISTRYINDEX, known->second);
  }
  MakeRoom(L);
  state.PushHelper(L, "buildClass");
  const int helper = lua_gettop(L);
  PushText(L, objectClass.name);
  objectClass.base ? PushClassTable(state, L, *objectClass.base) : lua_pushnil(L);
  MakeRoom(L);
  PushMembers(state, L, objectClass, true);
  Member constructor{.owner = &objectClass, .name = "new"};
  for (const MethodInfo& overload : objectClass.constructors)
    constructor.overloads.push_back(&overload);
  PushEntry(state, L, Entry<Construct>, std::move(constructor));
  BuildAndKeep(L, helper, state.classTables[&objectClass]);

  state.PushKept(L, State::kClasses);
  lua_pushvalue(L, -2);
  lua_pushlightuserdata(L, const_cast<ClassInfo*>(&objectClass));
  lua_rawset(L, -3);
  lua_pop(L, 1);
}

void PushEnumTable(lua_State* L, const EnumInfo& enumeration) {
  lua_newtable(L);
  for (const EnumInfo::Value& value : enumeration.GetValues()) {
    lua_pushnumber(L, static_cast<double>(value.number));
    lua_setfield(L, -2, value.name.c_str());
  }
}

}  // namespace velto::lua
