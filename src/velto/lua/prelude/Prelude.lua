-- Runs first in every machine: trims the standard library, defines the value types, and gives the
-- binding layer the functions that it builds classes with.
local write, hasExtensions, loadModule, stackProbe, defineValueTypes, defineJson, tracebackOfTask = ...
local error, pairs, rawget, rawset, select = error, pairs, rawget, rawset, select
local setmetatable, tostring, type, concat = setmetatable, tostring, type, table.concat
local pcall, unpack, find = pcall, unpack, string.find
local globals, loadText = _G, load

-- Native code, bytecode and most of the debug library could crash the process.
debug = {traceback = debug.traceback, getinfo = debug.getinfo}
-- Compiling a 64-bit literal loads the ffi module, but only the first time.
loadText("return 1LL")
local hiddenFfi = package.loaded.ffi -- LuaJIT crashes if it is collected.
package.loaded.ffi = nil
package.loaded.debug, package.preload, package.loadlib = debug, {}, nil
package.loaders = {function(name) return package.preload[name] end, loadModule}
newproxy, dofile, loadfile, os.exit, jit, package.loaded.jit = nil
os.execute, os.setlocale, io.popen, package.loaded["jit.opt"] = nil
if not hasExtensions then bit, package.loaded.bit = nil end

-- LuaJIT does not watch the C stack, so whatever calls back into Lua from C asks first. Through the
-- ffi the question compiles into a trace.
local hasStackRoom = hiddenFfi.cast("bool (*)(void)", stackProbe)
local function guarded(call)
  return function(...)
    if not hasStackRoom() then error("stack overflow: calls are nested too deep", 2) end
    return call(...)
  end
end
for library, names in pairs{
  [globals] = {"require", "module", "collectgarbage"}, [string] = {"gsub", "format"}, [table] = {"sort"},
  [coroutine] = {"resume"}, [os] = {"time"},
} do
  for _, name in ipairs(names) do library[name] = guarded(library[name]) end
end
-- The library's own wrap lengthens an error's text at each level, which takes minutes after an overflow.
local create, resume = coroutine.create, coroutine.resume
local function resultsOrError(succeeded, ...)
  if not succeeded then error((...), 0) end
  return ...
end
function coroutine.wrap(routine)
  local thread = create(routine)
  return function(...) return resultsOrError(resume(thread, ...)) end
end
load = guarded(function(chunk, name, _, environment) return loadText(chunk, name, "t", environment or globals) end)
loadstring = load

-- A script's own finalizer would run in the middle of any allocation, so scripts reach no metatable
-- of a userdata.
local fileMeta, fileMethods = getmetatable(io.stdout), {}
for name, method in pairs(fileMeta) do
  if not name:find("^__") then fileMethods[name] = method end
end
fileMeta.__index, fileMeta.__metatable = fileMethods, {__index = fileMethods}

if hasExtensions then
  json = defineJson()
  package.loaded.json = json
end

function print(...)
  local parts = {...}
  for i = 1, select("#", ...) do parts[i] = tostring(parts[i]) end
  write(concat(parts, "\t"))
end

local prelude = {tostring = tostring, next = next, hiddenFfi = hiddenFfi}
function prelude.get(t, key) return t[key] end
function prelude.set(t, key, value) t[key] = value end
function prelude.length(t) return #t end

function prelude.publish(name, value)
  local holder = globals
  for part in name:gmatch("([^.]+)%.") do
    if not rawget(holder, part) then rawset(holder, part, {}) end
    holder = rawget(holder, part)
  end
  local last = name:match("[^.]+$")
  local nested = rawget(holder, last)
  for key, inner in pairs(type(nested) == "table" and nested or {}) do rawset(value, key, inner) end
  rawset(holder, last, value)
end

-- Each class holds its bases' members too, so a lookup costs the same at any depth.
local membersOf = {}
local function inherit(owner, base, members)
  for kind, inherited in pairs(membersOf[base or false] or {}) do
    for name, member in pairs(inherited) do members[kind][name] = members[kind][name] or member end
  end
  membersOf[owner] = members
end

-- `findAdded` gives what a script has added to the class. An accessor is called last: a compiled
-- loop then reaches one that is a C function without a return through the metamethod's frame.
local function accessors(methods, getters, setters, findAdded)
  local function index(self, name)
    local method = methods[name]
    if method then return method end
    local getter = getters[name]
    if getter then return getter(self) end
    local added = not setters[name] and findAdded and findAdded(name)
    if added then return added end
    name = tostring(name)
    error(setters[name] and "property " .. name .. " is write only" or "Can not find " .. name, 2)
  end
  local function newindex(self, name, value)
    local setter = setters[name]
    if setter then return setter(self, value) end
    name = tostring(name)
    error(getters[name] and "property " .. name .. " is read only" or "can not find " .. name, 2)
  end
  return index, newindex
end

-- What getmetatable gives a script is a view: the true metatable, with the finalizer, stays hidden.
function prelude.buildMetatable(name, parent, methods, getters, setters, collect)
  local view = {__typename = name, __parent = parent and parent.__metatable}
  local meta = {__gc = collect, __metatable = view}
  for key, getter in pairs(getters) do view[key] = {getter, setters[key]} end
  for key, setter in pairs(setters) do view[key] = {getters[key], setter} end
  for key, method in pairs(methods) do view[key] = method end
  inherit(meta, parent, {methods, getters, setters})
  for key, method in pairs(methods) do
    if find(key, "^__") then meta[key] = method end
  end
  local function findAdded(key) return rawget(view, key) or parent and parent.findAdded(key) end
  meta.findAdded = findAdded
  meta.__index, meta.__newindex = accessors(methods, getters, setters, findAdded)
  function meta.__tostring(self)
    local isAlive, text = pcall(methods.ToString, self)
    return isAlive and text or name
  end
  view.__index, view.__newindex, view.__tostring = meta.__index, meta.__newindex, meta.__tostring
  return meta
end

function prelude.buildClass(name, base, methods, getters, setters, construct)
  local class = {__fullname = name}
  inherit(class, base, {methods, getters, setters})
  for key, method in pairs(methods) do class[key] = method end
  local index, newindex = accessors(methods, getters, setters)
  return setmetatable(class, {__index = index, __newindex = newindex, __call = construct})
end

local vector2, vector3, vector4, quaternion, color = defineValueTypes()
for _, valueType in ipairs{vector2, vector3, vector4, quaternion, color} do
  prelude.publish("Velto." .. valueType.name, valueType.class)
  globals[valueType.name] = valueType.class
end

-- Making and reading a value type's table costs far less here, in a trace, than through the C API.
-- So the accessors of a float, vector, quaternion or colour property pass plain numbers, through the
-- ffi while they can; `getter` and `setter` are the general way, which also raises the errors.
local valueTypes = {vector2, vector3, vector4, quaternion, color}
local peekType = hiddenFfi.typeof("bool (*)(void*, void*, float*)")
local pokeType = hiddenFfi.typeof("int (*)(void*, void*, float, float, float, float)")
local parts = hiddenFfi.new("float[4] __attribute__((aligned(16)))")
local function unpackParts1() return parts[0] end
local function unpackParts2() return parts[0], parts[1] end
local function unpackParts3() return parts[0], parts[1], parts[2] end
local function unpackParts4() return parts[0], parts[1], parts[2], parts[3] end
local function itself(number) return number end
-- Kind 0 is a number, 1 to 5 are the value types. Without `peek`, the getter gives plain numbers.
function prelude.packValue(kind, getter, peek, member)
  local new, count = itself, 1
  if kind > 0 then new, count = valueTypes[kind].new, #valueTypes[kind].fields end
  if not peek then return function(self) return new(getter(self)) end end
  local unpackParts = count == 1 and unpackParts1 or count == 2 and unpackParts2
    or count == 3 and unpackParts3 or unpackParts4
  peek, member = hiddenFfi.cast(peekType, peek), hiddenFfi.cast("void*", member)
  return function(self)
    if type(self) == "userdata" and peek(member, self, parts) then return new(unpackParts()) end
    return new(getter(self))
  end
end
-- A vector may lack its last numbers, which are then 0; a quaternion or colour may not.
-- A plain write gives 0 to take the general way, 1 when done, 2 when callbacks wait for `runDeferred`.
-- Without `poke`, `setParts` takes the numbers through the C API and says whether it took them.
function prelude.unpackValue(kind, setter, poke, member, runDeferred, setParts)
  local write = setParts
  if poke then
    poke, member = hiddenFfi.cast(pokeType, poke), hiddenFfi.cast("void*", member)
    write = function(self, x, y, z, w)
      local done = poke(member, self, x, y, z, w)
      if done == 2 then runDeferred() end
      return done ~= 0
    end
  end
  if kind == 0 then
    return function(self, value)
      if type(value) == "number" and type(self) == "userdata" and write(self, value, 0, 0, 0) then return end
      setter(self, value)
    end
  end
  local a, b, c, d = valueTypes[kind].fields:match("(.)(.)(.?)(.?)")
  local lacking = kind <= 3 and 0 or nil
  c, d = c ~= "" and c or nil, d ~= "" and d or nil
  return function(self, value)
    if type(value) == "table" and type(self) == "userdata" then
      local x, y, z, w = rawget(value, a), rawget(value, b), c and rawget(value, c), d and rawget(value, d)
      if z == nil then z = lacking end
      if w == nil then w = lacking end
      if type(x) == "number" and type(y) == "number" and type(z) == "number" and type(w) == "number"
        and write(self, x, y, z, w) then
        return
      end
    end
    setter(self, value)
  end
end

-- A plain method that takes nothing and gives a number. Its call gives 0 to take the general way,
-- 1 when done, 2 when callbacks wait for `runDeferred`; the number is in `result` then.
local callType = hiddenFfi.typeof("int (*)(void*, void*, double*)")
local result = hiddenFfi.new("double[1]")
function prelude.callPlainly(general, call, member, runDeferred)
  call, member = hiddenFfi.cast(callType, call), hiddenFfi.cast("void*", member)
  return function(self, ...)
    if type(self) == "userdata" then
      local done = call(member, self, result)
      if done == 1 then return result[0] end
      if done == 2 then
        local number = result[0]
        runDeferred()
        return number
      end
    end
    return general(self, ...)
  end
end

local status = coroutine.status
function prelude.makeStep(routine, ...)
  local arguments, count = {...}, select("#", ...)
  local thread = create(routine)
  return function()
    local succeeded, awaited = resume(thread, unpack(arguments, 1, count))
    count = 0
    if not succeeded then error(tracebackOfTask(thread, awaited), 0) end
    return status(thread) == "suspended", awaited
  end
end

function Velto.StartTask(...) return Velto.ScriptTask.Start(...) end

return prelude, setmetatable({}, {__mode = "v"}), {}, vector2.meta, vector3.meta, vector4.meta, quaternion.meta, color.meta
