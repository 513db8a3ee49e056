/*
 * Converts values between C++ memory and Lua stack slots, choosing the way by the kind in a
 * TypeInfo. Push and Read are the way in, and they call themselves again for the items of lists,
 * maps and optionals. Objects and structs travel as a Box in userdata: an object's box is found
 * again through the kObjects table, while each push of a struct makes a new copy. A Read that
 * fails may leave its target partly filled, so the target is of use only after success.
 */
#include "velto/lua/Stack.h"

#include <cmath>

#include "velto/core/ClassList.h"
#include "velto/core/Log.h"
#include "velto/lua/Binder.h"
#include "velto/lua/ByteArray.h"
#include "velto/lua/String.h"
#include "velto/lua/TypeName.h"

namespace velto::lua {
namespace {

// A struct that a script holds. Being shared, it outlives any call that works on it.
struct StructCopy : Shared {
  explicit StructCopy(const TypeInfo& type) : value(type) {}
  Variable value;
};

// A Lua function as a callback of any signature.
class ScriptCallable final : public Callable {
 public:
  // The payload is taken from the member, since the parameter of the same name has been moved from
  // by then. This needs `function` to stay declared before payload_.
  explicit ScriptCallable(Value function)
      : function(std::move(function)), payload_(*ValueAccess::GetPayload(this->function)) {}
  // Takes out the entry that ReadCallback looks functions up by.
  ~ScriptCallable() override { payload_.state->callables.erase(payload_.identity); }

  bool Accepts(const Signature&) const override { return true; }
  bool IsGone() const override { return payload_.state->disposed; }

  void Invoke(const Signature& signature, void** arguments, void* result) override {
    State& state = *payload_.state;
    // Only a call without a result can wait. One that must give a result goes on to CanCall, which
    // refuses it while the machine is sealed and so leaves the result as it was.
    if (state.sealed && !result) return Defer(state, signature, arguments);
    if (!CanCall(state)) return;
    const State::Use use(state);
    lua_State* L = use.L;
    lua_rawgeti(L, LUA_REGISTRYINDEX, payload_.reference);
    for (const Parameter& parameter : signature.parameters)
      Push(state, L, *parameter.type, *arguments++);
    // The arguments are counted after pushing, not taken from the signature, because a single
    // Arguments parameter pushes as many values as it holds, or none. The script may also have
    // disposed the machine during the call, and then there is nothing left to read.
    if (!use.Call(use.CountArguments(), result ? 1 : 0) || !result || state.disposed) return;
    // Reads into a value of its own first, so that a result of the wrong type leaves the caller's
    // memory untouched.
    const Variable read(*signature.result);
    if (Read(state, L, use.first, *signature.result, read.Get(), Fit::Exact)) {
      signature.result->assign(result, read.Get());
    }
  }

  const Value function;

 private:
  // A call that gives nothing waits, with copies of its arguments, until the machine is unsealed.
  void Defer(State& state, const Signature& signature, void** arguments) {
    // The pointers in `arguments` belong to a call that will be over by the time the deferred one
    // runs, hence the copies.
    auto copies = std::make_shared<std::vector<std::unique_ptr<Variable>>>();
    for (const Parameter& parameter : signature.parameters) {
      const TypeInfo& type = *parameter.type;
      type.assign(copies->emplace_back(std::make_unique<Variable>(type))->Get(), *arguments++);
    }
    // The callable and the copies are kept alive by the closure, but the signature is held by
    // reference and has to outlive the wait.
    state.deferred.push_back([self = Ref<ScriptCallable>(this), &signature, copies] {
      std::vector<void*> values;
      for (const auto& copy : *copies) values.push_back(copy->Get());
      self->Invoke(signature, values.data(), nullptr);
    });
  }

  const Value::Payload& payload_;
};

// Reads the memory as a T without a check, so the caller must have matched T to the type's kind.
// It also drops const, as Read writes through it and Push does not.
template <class T>
T& As(const void* value) {
  return *static_cast<T*>(const_cast<void*>(value));
}

// A value type's numbers, by name and in memory.
struct Numbers {
  State::Kept metatable;
  const char* names;
  int count;
};

// The metatable is found by distance from Vector2, so the State::Kept entries must follow the
// order of the kinds. Names are taken from the front: a Vector3 has count 3 and uses x, y and z of
// "xyzw". The assertion holds because the numbers are copied as one run of floats, in the order of
// their names.
Numbers NumbersOf(Kind kind) {
  static_assert(offsetof(Quaternion, x) == 0 && offsetof(Quaternion, w) == 3 * sizeof(float));
  const int count = kind == Kind::Vector2 ? 2 : kind == Kind::Vector3 ? 3 : 4;
  return {State::Kept(State::kVector2 + int(kind) - int(Kind::Vector2)),
          kind == Kind::Color ? "rgba" : "xyzw", count};
}

void PushNumbers(State& state, lua_State* L, Kind kind, const void* value) {
  const Numbers numbers = NumbersOf(kind);
  float parts[4];
  std::memcpy(parts, value, numbers.count * sizeof(float));
  lua_createtable(L, 0, numbers.count);
  for (int i = 0; i < numbers.count; ++i) {
    lua_pushlstring(L, numbers.names + i, 1);
    lua_pushnumber(L, parts[i]);
    lua_rawset(L, -3);
  }
  state.PushKept(L, numbers.metatable);
  lua_setmetatable(L, -2);
}

// A vector has x and y at least; loosely, what it lacks is 0 and what it has too many is dropped.
bool ReadNumbers(lua_State* L, int index, Kind kind, void* value, Fit fit) {
  if (!lua_istable(L, index)) return false;
  const Numbers numbers = NumbersOf(kind);
  const bool mayLack = fit == Fit::Loose && kind <= Kind::Vector4;
  float parts[4] = {};
  // An exact fit looks one name further than the type has. For a Vector2 it also asks for z, and a
  // table that has one is refused; types of four numbers have no further name to ask for.
  for (int i = 0; i < (fit == Fit::Exact ? std::min(numbers.count + 1, 4) : numbers.count); ++i) {
    lua_pushlstring(L, numbers.names + i, 1);
    lua_rawget(L, index);
    const int found = lua_type(L, -1);
    parts[i] = static_cast<float>(lua_tonumber(L, -1));
    lua_pop(L, 1);
    // Nil fits as the extra name of an exact fit, or from the third number on in a loose one:
    // {x=1, y=2} read loosely as a Vector3 gives 1, 2, 0. Kinds after Vector4 must be complete in
    // either fit.
    const bool fits = found == LUA_TNIL ? i == numbers.count || (mayLack && i >= 2)
                                        : found == LUA_TNUMBER && i < numbers.count;
    // The test is made on the float, so a number such as 1e39, finite as a double but too large
    // for a float, is refused too.
    if (!fits || !std::isfinite(parts[i])) return false;
  }
  std::memcpy(value, parts, numbers.count * sizeof(float));
  return true;
}

// The box is built in memory that Lua owns, so the reference is good only while the userdata can
// still be reached. Callers fill it in while it lies on the stack.
Box& PushBox(State& state, lua_State* L, const ClassInfo& objectClass) {
  Box& box = *new (lua_newuserdata(L, sizeof(Box))) Box{.objectClass = &objectClass};
  PushMetatable(state, L, objectClass);
  lua_setmetatable(L, -2);
  return box;
}

// The script gets a copy, so what it changes does not reach the original value. structValue points
// into that copy, which the box's keeper holds alive.
void PushStruct(State& state, lua_State* L, const TypeInfo& type, const void* value) {
  const Ref<StructCopy> copy = Make<StructCopy>(type);
  type.assign(copy->value.Get(), value);
  Box& box = PushBox(state, L, type.objectClass());
  box.structValue = copy->value.Get();
  box.keeper = copy;
}

// Nil and NaN name no entry of a table.
bool IsTableKey(lua_State* L, int index) {
  return !lua_isnil(L, index) &&
         !(lua_type(L, index) == LUA_TNUMBER && std::isnan(lua_tonumber(L, index)));
}

// An empty item of a list is false, so that # and ipairs count it. A map's entry whose key Lua
// cannot hold, such as a destroyed object, is left out.
void PushContainer(State& state, lua_State* L, const TypeInfo& type, const void* value) {
  MakeRoom(L);
  // Only a list's size is given beforehand, as its items go to the array part.
  lua_createtable(L, type.key ? 0 : static_cast<int>(type.count(value)), 0);
  int position = 0;
  type.ForEach(value, [&](const void* key, void* item) {
    key ? Push(state, L, *type.key, key) : lua_pushinteger(L, ++position);
    // Storing under nil or NaN would raise a Lua error, so the key is popped and the entry skipped
    // before its item is pushed.
    if (!IsTableKey(L, -1)) return lua_pop(L, 1);
    Push(state, L, *type.item, item);
    // This is for lists only. A nil item of a map is stored as nil, which leaves no entry at all.
    if (!key && lua_isnil(L, -1)) lua_pushboolean(L, false), lua_replace(L, -2);
    lua_rawset(L, -3);
  });
}

// Rest pushes any number of values, each with room asked for, while the other script types push
// exactly one.
void PushScript(State& state, lua_State* L, const TypeInfo& type, const void* value) {
  if (type.scriptType != ScriptType::Rest) return ValueAccess::Push(state, L, As<Value>(value));
  for (const Value& each : As<Arguments>(value)) {
    MakeRoom(L);
    ValueAccess::Push(state, L, each);
  }
}

// Replaces a boxed String with its plain text in the same slot, so the caller's index then names a
// Lua string. Anything else is left as it is.
void UnwrapString(lua_State* L, int index) {
  const Box* box = BoxAt(L, index);
  const String* text = box ? Cast<String>(box->object.GetShared()) : nullptr;
  if (!text) return;
  PushText(L, text->ToString());
  lua_replace(L, index);
}

// A number or a String is turned into a text where it lies, so that a view of it stays good.
bool ReadText(lua_State* L, int index, Kind kind, void* value, Fit fit) {
  if (fit == Fit::Loose) UnwrapString(L, index);
  const int found = lua_type(L, index);
  const bool isNumber = found == LUA_TNUMBER && !std::isnan(lua_tonumber(L, index));
  if (found != LUA_TSTRING && !(isNumber && fit == Fit::Loose)) return false;
  // lua_tolstring turns a number into a string in its very slot. A std::string has its own
  // characters, so a copy of the slot is converted and the argument keeps its type; a view needs
  // the converted string to stay in the slot.
  if (kind == Kind::String) {
    lua_pushvalue(L, index);
    As<std::string>(value) = TextAt(L, -1);
    lua_pop(L, 1);
  } else {
    As<std::string_view>(value) = TextAt(L, index);
  }
  return true;
}

// Takes a Lua string byte for byte, zeros included, or the contents of a ByteArray. Nil is neither
// and is refused.
bool ReadBytes(lua_State* L, int index, Bytes& bytes) {
  if (lua_type(L, index) == LUA_TSTRING) {
    const std::string_view text = TextAt(L, index);
    bytes.assign(text.begin(), text.end());
    return true;
  }
  const Box* box = BoxAt(L, index);
  const ByteArray* array = box ? Cast<ByteArray>(box->object.GetShared()) : nullptr;
  if (array) bytes = array->bytes;
  return array;
}

// Nil succeeds and leaves the default value, even where the parameter is required; TakesNil is
// what tells those apart. A struct's box is refused, as it has no object.
bool ReadObject(lua_State* L, int index, const TypeInfo& type, void* value) {
  if (lua_isnoneornil(L, index)) return true;
  const Box* box = BoxAt(L, index);
  if (!box || box->structValue || !box->objectClass->IsA(type.objectClass())) return false;
  type.setObject(value, box->object.GetShared());
  // A box whose object has been destroyed fits only a handle, which may be empty.
  return box->object || type.ownership == Ownership::Handle;
}

// The whole value is copied by the type's own assign, so the class must be the very same one; a
// related class does not do, unlike in ReadObject.
bool ReadStruct(lua_State* L, int index, const TypeInfo& type, void* value) {
  const Box* box = BoxAt(L, index);
  if (!box || !box->structValue || box->objectClass != &type.objectClass()) return false;
  type.assign(value, box->structValue);
  return true;
}

// A class is given by its name or by its class table, which kClasses maps to the ClassInfo. An
// unknown name or table finds null and is refused, while nil succeeds and leaves the default.
bool ReadClass(State& state, lua_State* L, int index, const ClassInfo*& found) {
  if (lua_isnoneornil(L, index)) return true;
  if (lua_type(L, index) == LUA_TSTRING) return (found = FindClass(TextAt(L, index)));
  state.PushKept(L, State::kClasses);
  lua_pushvalue(L, index);
  lua_rawget(L, -2);
  found = static_cast<const ClassInfo*>(lua_touserdata(L, -1));
  lua_pop(L, 2);
  return found;
}

bool ReadCallback(State& state, lua_State* L, int index, const TypeInfo& type, void* value) {
  if (lua_isnoneornil(L, index)) return true;
  Callable* callable = nullptr;
  if (lua_isfunction(L, index)) {
    // Functions are known by their address, so one that is passed again gives the same callable
    // for as long as its handle holds one.
    Handle<Callable>& known = state.callables[lua_topointer(L, index)];
    if (!known) known = Make<ScriptCallable>(ValueAccess::FromStack(state, L, index)).Get();
    callable = known.Get();
  } else if (const Box* box = BoxAt(L, index)) {
    callable = Cast<Callable>(box->object.GetShared());
  }
  // A ScriptCallable accepts any signature, so this test matters for callables that come from C++
  // in a box.
  if (!callable || !callable->Accepts(*type.signature)) return false;
  type.setObject(value, callable);
  return true;
}

// Whether an item of this type may be empty, as nil or false in a list.
bool MayBeEmpty(const TypeInfo& item) {
  return item.kind == Kind::Object || item.kind == Kind::Class || item.kind == Kind::Optional ||
         item.kind == Kind::Callback;
}

// NaN is not whole, but infinity is. ReadNumber's range turns infinity away as a map key, and
// FindListLength finds such a table sparse.
bool IsWholeNumber(lua_State* L, int index) {
  if (lua_type(L, index) != LUA_TNUMBER) return false;
  const double number = lua_tonumber(L, index);
  return number == std::floor(number);
}

// The largest whole key, since `#` may stop at any hole and would drop the items after it. -1 for
// a table with other keys only, and for one so sparse that its holes would outnumber its items.
double FindListLength(lua_State* L, int index) {
  // With keys 1, 2 and 4 the length is 4 and 4 > 2 * 3 is false, so it is a list with one hole.
  // With keys 1 and 100, if # stops at 1, then 100 > 2 * 2 and the table is refused. An empty
  // table gives 0, and named fields beside whole keys are ignored.
  const double border = static_cast<double>(lua_objlen(L, index));
  double length = border;
  double wholeKeys = 0;
  bool hasKeys = false;
  for (lua_pushnil(L); lua_next(L, index); lua_pop(L, 1)) {
    hasKeys = true;
    if (!IsWholeNumber(L, -2) || lua_tonumber(L, -2) < 1) continue;
    ++wholeKeys;
    length = std::max(length, lua_tonumber(L, -2));
  }
  const bool isSparse = length > border && length > 2 * wholeKeys;
  return (hasKeys && length == 0) || isSparse ? -1 : length;
}

// A value type, or any other table with only named fields, is no empty list. A hole is an empty
// item, which only items that may be empty take.
bool ReadList(State& state, lua_State* L, int index, const TypeInfo& type, void* list, Fit fit) {
  // At most 16,777,216 items, which also keeps the cast to int in range.
  constexpr double kLongestList = 1 << 24;
  if (!lua_istable(L, index)) return false;
  const double found = FindListLength(L, index);
  if (found < 0 || found > kLongestList) return false;
  const int length = static_cast<int>(found);
  const bool mayBeEmpty = MayBeEmpty(*type.item);
  for (int i = 1; i <= length; ++i) {
    lua_rawgeti(L, index, i);
    // The item is appended in its default state and then filled in place, so a refused list keeps
    // what was added so far.
    void* item = type.add(list, nullptr);
    // False is what PushContainer writes for an empty item, so such a list comes back as it was. A
    // hole arrives as nil, which Read itself judges.
    const bool isEmpty = mayBeEmpty && lua_isboolean(L, -1) && !lua_toboolean(L, -1);
    // The item is popped before the list is used, so a view stays good only if the table itself
    // holds the string. A loose fit would make a new string from a number, held by the stack
    // alone, so views need an exact fit.
    const bool fits = isEmpty || Read(state, L, lua_gettop(L), *type.item, item,
                                      type.item->kind == Kind::StringView ? Fit::Exact : fit);
    lua_pop(L, 1);
    if (!fits) return false;
  }
  return true;
}

bool ReadMap(State& state, lua_State* L, int index, const TypeInfo& type, void* map, Fit fit) {
  if (!lua_istable(L, index)) return false;
  for (lua_pushnil(L); lua_next(L, index); lua_pop(L, 1)) {
    const int item = lua_gettop(L);
    const Variable key(*type.key);
    // A fraction would be cut to a whole key, which another entry may hold already.
    const bool isCut = (type.key->kind == Kind::Integer || type.key->kind == Kind::Enum) &&
                       !IsWholeNumber(L, item - 1);
    // Keys need an exact fit. A loose one could replace the key in its slot, by the text of a
    // number or of a String, and lua_next needs the original key there to go on.
    if (isCut || !Read(state, L, item - 1, *type.key, key.Get(), Fit::Exact) ||
        !Read(state, L, item, *type.item, type.add(map, key.Get()), fit)) {
      // The key and the item are still on the stack when the loop is left early.
      return lua_pop(L, 2), false;
    }
  }
  return true;
}

bool ReadScript(State& state, lua_State* L, int index, ScriptType type, void* value) {
  // Takes all values from the index to the top, so it has to be the last parameter. With no values
  // left it succeeds and stays empty.
  if (type == ScriptType::Rest) {
    for (int i = index, top = lua_gettop(L); i <= top; ++i) {
      As<Arguments>(value).values.push_back(ValueAccess::FromStack(state, L, i));
    }
    return true;
  }
  const int wanted = type == ScriptType::Table ? LUA_TTABLE : LUA_TFUNCTION;
  // Nil passes as a table or a function. The test is on the raw type, so a table with __call is no
  // function here.
  if (type != ScriptType::Any && !lua_isnoneornil(L, index) && lua_type(L, index) != wanted)
    return false;
  As<Value>(value) = ValueAccess::FromStack(state, L, index);
  return true;
}

}  // namespace

// CanCall comes here once a sealed machine is ruled out, so on the machine's own thread the one
// reason left is that it has been disposed.
void LogRefusedCall(const State& state) {
  Log::Write(LogLevel::Error, state.IsOwnThread()
                                  ? "Can't call a function of a Lua machine that has been destroyed"
                                  : "Can't call lua function in bg thread");
}

// One object keeps one userdata while kObjects has it, so scripts can compare objects and use them
// as keys. Slots are used again, so the box found there may belong to an earlier object; IsSameAs
// tells, and a new box then takes its place. A null object is pushed as nil.
void PushObject(State& state, lua_State* L, Shared* object) {
  const AnyHandle handle(object);
  if (!handle) return lua_pushnil(L);
  const int slot = static_cast<int>(handle.GetSlot());
  state.PushKept(L, State::kObjects);
  lua_rawgeti(L, -1, slot);
  Box* box = BoxAt(L, -1);
  if (!box || !box->object.IsSameAs(handle)) {
    lua_pop(L, 1);
    box = &PushBox(state, L, object->GetClass());
    box->object = handle;
    lua_pushvalue(L, -1);
    lua_rawseti(L, -3, slot);
  }
  // Set on each push, for a box that was found as well as for a new one.
  box->keeper = object->GetKeeper();
  lua_remove(L, -2);
}

void Push(State& state, lua_State* L, const TypeInfo& type, const void* value) {
  switch (type.kind) {
    case Kind::Bool:
      return lua_pushboolean(L, As<bool>(value));
    case Kind::Integer:
    case Kind::Enum:
    case Kind::Float:
    case Kind::Double:
      return PushNumber(L, type, value);
    case Kind::String:
      return PushText(L, As<std::string>(value));
    case Kind::StringView:
      return PushText(L, As<std::string_view>(value));
    case Kind::Bytes:
      // Each push makes a new ByteArray, so the same bytes pushed twice are two different objects
      // to a script.
      return PushObject(state, L, Make<ByteArray>(As<Bytes>(value)).Get());
    case Kind::Struct:
      return PushStruct(state, L, type, value);
    case Kind::Object:
      return PushObject(state, L, type.getObject(value));
    case Kind::List:
    case Kind::Map:
      return PushContainer(state, L, type, value);
    case Kind::Script:
      return PushScript(state, L, type, value);
    case Kind::Class:
      if (!As<const ClassInfo*>(value)) return lua_pushnil(L);
      return PushClassTable(state, L, *As<const ClassInfo*>(value));
    case Kind::Optional:
      if (type.count(value) == 0) return lua_pushnil(L);
      return type.ForEach(value,
                          [&](const void*, void* item) { Push(state, L, *type.item, item); });
    case Kind::Callback:
      // A function that came from Lua goes back as itself and not as an object around it.
      if (const auto* script = Cast<ScriptCallable>(type.getObject(value))) {
        return ValueAccess::Push(state, L, script->function);
      }
      return PushObject(state, L, type.getObject(value));
    default:
      // Any kind without a case of its own ends up here and is copied as floats, so a new kind
      // needs its own case, in Read as well.
      return PushNumbers(state, L, type.kind, value);
  }
}

// The index must count from the bottom of the stack: the readers push keys and items before they
// use it again, which would shift a negative one.
bool Read(State& state, lua_State* L, int index, const TypeInfo& type, void* value, Fit fit) {
  // Goes by the order of Kind. Lists, maps and optionals call Read again for their items, so each
  // level asks for its own room.
  if (type.kind >= Kind::List) MakeRoom(L);
  switch (type.kind) {
    case Kind::Bool:
      // The value is written either way, but only a real boolean counts as read; nil or 1 is
      // refused.
      As<bool>(value) = lua_toboolean(L, index);
      return lua_isboolean(L, index);
    case Kind::Integer:
    case Kind::Enum:
    case Kind::Float:
    case Kind::Double:
      return ReadNumber(L, index, type, value);
    case Kind::String:
    case Kind::StringView:
      return ReadText(L, index, type.kind, value, fit);
    case Kind::Bytes:
      return ReadBytes(L, index, As<Bytes>(value));
    case Kind::Struct:
      return ReadStruct(L, index, type, value);
    case Kind::Object:
      return ReadObject(L, index, type, value);
    case Kind::Class:
      return ReadClass(state, L, index, As<const ClassInfo*>(value));
    case Kind::List:
      return ReadList(state, L, index, type, value, fit);
    case Kind::Map:
      return ReadMap(state, L, index, type, value, fit);
    case Kind::Callback:
      return ReadCallback(state, L, index, type, value);
    case Kind::Script:
      return ReadScript(state, L, index, type.scriptType, value);
    case Kind::Optional:
      return lua_isnoneornil(L, index) ||
             Read(state, L, index, *type.item, type.add(value, nullptr), fit);
    default:
      return ReadNumbers(L, index, type.kind, value, fit);
  }
}

// Object and class parameters take nil unless they are required. For the rest the order of Kind
// decides, so where a new kind is placed in it matters.
bool TakesNil(const Parameter& parameter) {
  const Kind kind = parameter.type->kind;
  return kind == Kind::Object || kind == Kind::Class ? !parameter.isRequired
                                                     : kind >= Kind::Optional;
}

// A missing argument is described as nil. A number is given by its value, since the type may be
// right and only the value unfit, as 300 is for an 8-bit integer.
std::string DescribeMisfit(lua_State* L, int index, const TypeInfo& type) {
  std::string found = lua_isnone(L, index) ? "nil" : luaL_typename(L, index);
  if (const Box* box = BoxAt(L, index)) {
    found = (box->GetSelf() ? "" : "a destroyed ") + box->objectClass->name;
  } else if (lua_type(L, index) == LUA_TNUMBER) {
    found = Format("the number {0}", lua_tonumber(L, index));
  }
  return Format("{0} expected, got {1}", NameType(type), found);
}

}  // namespace velto::lua
