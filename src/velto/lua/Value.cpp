/*
 * Moves values between C++ and the Lua stack, and runs table and function operations on them.
 * FromStack copies plain values and anchors the rest in the registry; Push does the reverse, and
 * ConvertTo pushes a value to read it back as a C++ type. Work on a machine happens inside a
 * State::Use, which restores the stack at its end. Table operations go through CallHelper to the
 * prelude, whereas functions are pushed and called directly.
 */
#include "velto/lua/Value.h"

#include "velto/lua/Function.h"
#include "velto/lua/Machine.h"
#include "velto/lua/Stack.h"
#include "velto/lua/Table.h"

namespace velto::lua {
namespace {

Value::Type TypeAt(lua_State* L, int index) {
  using enum Value::Type;
  switch (lua_type(L, index)) {
    case LUA_TNONE:
    case LUA_TNIL:
      return Nil;
    case LUA_TBOOLEAN:
      return Boolean;
    case LUA_TNUMBER:
      return Number;
    case LUA_TSTRING:
      return String;
    case LUA_TTABLE:
      return Value::Type::Table;
    case LUA_TFUNCTION:
      return Value::Type::Function;
    case LUA_TTHREAD:
      return Coroutine;
    default:
      // Userdata counts as an Object only if BoxAt finds a Box in it.
      return BoxAt(L, index) ? Object : Other;
  }
}

// The machine in which to work on a value. One that belongs to none can use any.
std::shared_ptr<State> StateFor(const Value& value) {
  // A value's own machine is chosen even when disposed of, so that CheckAccess in the callers can
  // refuse it instead of the work moving to another machine.
  if (std::shared_ptr<State> own = ValueAccess::GetState(value)) return own;
  if (State::running && !State::running->disposed) return State::running->shared_from_this();
  // Made on first need and never deleted, so its destructor does not run among those of other
  // statics at exit.
  static const Machine& spare = *new Machine(Machine::Extensions::None);
  return ValueAccess::GetState(spare.GetGlobals());
}

Results CallTableHelper(const char* name, const Table& table,
                        std::initializer_list<Argument> more = {}) {
  // Without this, nil would go on to StateFor, which finds a machine for it. A stale table is not
  // nil and passes; CheckAccess raises the Error for it.
  Require(!table.IsNil(), "a table expected, got nil");
  return CallHelper(name, table, more);
}

}  // namespace

Results CallHelper(const char* name, const Value& value, std::initializer_list<Argument> more) {
  // Declared before `use`, and so released after it: the destructor of Use may close a machine
  // that was disposed of during the call, and still needs the State then.
  const std::shared_ptr<State> state = StateFor(value);
  state->CheckAccess();
  std::vector<Argument> arguments{ArgumentOf(value)};
  arguments.insert(arguments.end(), more);
  const State::Use use(*state);
  state->PushHelper(use.L, name);
  return use.CallWith(arguments);
}

Value::Payload::~Payload() {
  // The last Value to let go may be on any thread, so the reference is queued by Drop instead of
  // being released in Lua here.
  if (state) state->Drop(reference);
}

Value ValueAccess::FromStack(State& state, lua_State* L, int index) {
  Value value;
  value.type_ = TypeAt(L, index);
  if (value.IsBoolean()) value.number_ = lua_toboolean(L, index);
  if (value.IsNumber()) value.number_ = lua_tonumber(L, index);
  // Relies on the order of Type: Nil, Boolean and Number come first and need no payload.
  if (value.type_ <= Value::Type::Number) return value;

  const auto payload = std::make_shared<Value::Payload>();
  value.payload_ = payload;
  if (value.IsString()) {
    payload->text = TextAt(L, index);
    return value;
  }
  if (const Box* box = BoxAt(L, index)) payload->object = box->object;
  // Two references to one table have different numbers, so equality needs the address. The
  // registry reference keeps the value alive, so the address cannot be reused meanwhile.
  payload->identity = lua_topointer(L, index);
  MakeRoom(L);
  // luaL_ref pops what it stores, so it gets a duplicate and the caller's stack stays as it was.
  lua_pushvalue(L, index);
  payload->reference = luaL_ref(L, LUA_REGISTRYINDEX);
  // Set last: if MakeRoom raises an Error, the payload is destroyed without a state and drops no
  // reference.
  payload->state = state.shared_from_this();
  return value;
}

void ValueAccess::Push(State& state, lua_State* L, const Value& value) {
  const Value::Payload* payload = value.payload_.get();
  if (value.IsBoolean()) return lua_pushboolean(L, value.IsTrue());
  if (value.IsNumber()) return lua_pushnumber(L, value.number_);
  if (value.IsString()) return PushText(L, payload->text);
  if (!payload) return lua_pushnil(L);
  // A reference number means something only in its own registry. Values from elsewhere go on to
  // their C++ copy or their object handle, by which an engine object can pass from one machine to
  // another.
  if (payload->state.get() == &state) return lua_rawgeti(L, LUA_REGISTRYINDEX, payload->reference);
  if (payload->copy) return lua::Push(state, L, *payload->type, payload->copy->Get());
  PushObject(state, L, payload->object.GetShared());
}

Value Value::FromArgument(Argument argument) {
  const TypeInfo& type = *argument.type;
  if (type.kind == Kind::Script) {
    if (type.scriptType == ScriptType::Rest)
      return (*static_cast<const Arguments*>(argument.value))[0];
    return *static_cast<const Value*>(argument.value);
  }
  // These are pushed and read back, so that Lua settles what they become; an Optional turns into
  // nil or into what it holds.
  if (type.kind <= Kind::StringView || type.kind == Kind::Enum || type.kind == Kind::Optional) {
    const std::shared_ptr<State> state = StateFor({});
    const State::Use use(*state);
    Push(*state, use.L, type, argument.value);
    return ValueAccess::FromStack(*state, use.L, use.first);
  }
  Value value;
  const auto payload = std::make_shared<Payload>();
  // A null object becomes nil, not an Object without content.
  if (type.getObject && !type.getObject(argument.value)) return value;
  if (type.kind == Kind::Object) {
    payload->object = AnyHandle(type.getObject(argument.value));
    payload->keeper = payload->object.GetShared()->GetKeeper();
  } else {
    payload->type = &type;
    // Copies the content, so the caller's value may go at once. The TypeInfo is kept by pointer
    // and must outlive the payload.
    payload->copy = std::make_unique<Variable>(type);
    type.assign(payload->copy->Get(), argument.value);
  }
  const bool isObject =
      type.kind == Kind::Object || type.kind == Kind::Struct || type.kind == Kind::Bytes;
  value.type_ = isObject                      ? Type::Object
                : type.kind == Kind::Callback ? Type::Function
                                              : Type::Table;
  value.payload_ = payload;
  return value;
}

bool Value::ConvertTo(const void* from, const TypeInfo& to, void* result) {
  const Value& value = *static_cast<const Value*>(from);
  if (to.kind == Kind::StringView) {
    // The view must point at the payload's text, since Use clears the stack before the caller sees
    // the result. It is valid as long as the payload lives, and a number gives no view.
    return value.IsString() && Convert(ArgumentOf(value.payload_->text), to, result);
  }
  // A live object is converted without Lua, so this works even after its machine is gone.
  if (Shared* object = value.GetObject(); object && to.kind == Kind::Object) {
    return Convert(ArgumentOf(object), to, result);
  }
  if (value.IsStale()) return false;
  const std::shared_ptr<State> state = StateFor(value);
  state->CheckAccess();
  const State::Use use(*state);
  ValueAccess::Push(*state, use.L, value);
  return Read(*state, use.L, use.first, to, result, Fit::Loose);
}

bool Value::IsNull() const {
  // The slot tells a handle whose object has died from one that never had an object, such as that
  // of a copied struct, which is not null.
  return IsNil() || (IsObject() && payload_->object.GetSlot() != 0 && !payload_->object);
}

bool Value::IsStale() const { return payload_ && payload_->state && payload_->state->disposed; }

Shared* Value::GetObject() const { return payload_ ? payload_->object.GetShared() : nullptr; }

std::string Value::ToString() const {
  if (IsString()) return payload_->text;
  if (IsStale()) return "(a value of a destroyed Lua machine)";
  const Value text = CallHelper("tostring", *this, {})[0];
  return text.IsString() ? text.payload_->text : "";
}

bool Value::operator==(const Value& other) const {
  if (type_ != other.type_) return false;
  // Nil, booleans and numbers have no payload and compare by number alone; NaN therefore differs
  // from itself, as in Lua.
  if (!payload_) return number_ == other.number_;
  if (IsString()) return payload_->text == other.payload_->text;
  if (payload_->object.GetSlot() != 0) return payload_->object.IsSameAs(other.payload_->object);
  // Lists copied from C++ have no state, so two made by separate calls of From differ even with
  // equal items, while copies of one Value are equal.
  return payload_ == other.payload_ ||
         (payload_->state && payload_->state == other.payload_->state &&
          payload_->identity == other.payload_->identity);
}

Value Table::GetField(Argument key) const { return CallTableHelper("get", *this, {key})[0]; }

void Table::SetField(Argument key, Argument value) const {
  CallTableHelper("set", *this, {key, value});
}

int Table::GetLength() const { return CallTableHelper("length", *this)[0].As<int>().value_or(0); }

std::vector<Value> Table::GetItems() const {
  std::vector<Value> items;
  // The length is read once, before the first item. A hole within it is added as a nil Value, so
  // positions are kept.
  for (int i = 1, length = GetLength(); i <= length; ++i) items.push_back(Get(i));
  return items;
}

std::vector<std::pair<Value, Value>> Table::GetPairs() const {
  std::vector<std::pair<Value, Value>> pairs;
  // The nil key starts the walk, and each key found asks for the one after it; a table with one
  // pair takes two calls, the second of which gives nil and ends it.
  for (Value key;;) {
    const Results pair = CallTableHelper("next", *this, {ArgumentOf(key)});
    if ((key = pair[0]).IsNil()) return pairs;
    pairs.emplace_back(key, pair[1]);
  }
}

Results Function::CallWith(std::span<const Argument> arguments) const {
  Require(IsFunction(), "Call invalid function.");
  // A state that is in use keeps itself alive.
  State* state = ValueAccess::GetPayload(*this)->state.get();
  // A Function made from a C++ callback belongs to no machine, so it runs in the current or the
  // spare one, where Push below turns it into a Lua value.
  if (!state) state = StateFor(*this).get();
  if (!CanCall(*state)) return {};
  const State::Use use(*state);
  if (const Payload* payload = ValueAccess::GetPayload(*this); payload->state.get() == state) {
    lua_rawgeti(use.L, LUA_REGISTRYINDEX, payload->reference);
  } else {
    ValueAccess::Push(*state, use.L, *this);
  }
  return use.CallWith(arguments);
}

void Function::CallOn(const Value& self) const {
  const Payload* function = ValueAccess::GetPayload(*this);
  const Payload* argument = ValueAccess::GetPayload(self);
  State* state = function ? function->state.get() : nullptr;
  // The short path pushes two references without conversion, so both must belong to one machine,
  // and thread, disposal and seal are checked here. In other cases Call does the work with its own
  // checks.
  const bool isPlain = state && argument && argument->state.get() == state &&
                       state->IsOwnThread() && !state->disposed && !state->sealed;
  if (!isPlain) return static_cast<void>(Call(self));

  const State::Use use(*state);
  lua_rawgeti(use.L, LUA_REGISTRYINDEX, function->reference);
  lua_rawgeti(use.L, LUA_REGISTRYINDEX, argument->reference);
  use.Call(1, 0);
}

}  // namespace velto::lua
