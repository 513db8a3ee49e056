-- Runs first in every machine: trims the standard library, defines the value types, and gives the
-- binding layer the functions that it builds classes with.
local write, hasExtensions, loadModule, stackProbe = ...
local error, pairs, rawget, rawset, select = error, pairs, rawget, rawset, select
local setmetatable, tostring, type, concat = setmetatable, tostring, type, table.concat
local pcall = pcall
local globals, loadText, sqrt = _G, load, math.sqrt

-- Native code, bytecode and most of the debug library could crash the process.
debug = {traceback = debug.traceback, getinfo = debug.getinfo}
-- Compiling a 64-bit literal loads the ffi module, but only the first time.
loadText("return 1LL")
local hiddenFfi = package.loaded.ffi -- LuaJIT crashes if it is collected.
package.loaded.ffi = nil
package.loaded.debug, package.preload, package.loadlib = debug, {}, nil
package.loaders = {function(name) return package.preload[name] end, loadModule}
newproxy, dofile, loadfile, os.exit, jit, package.loaded.jit = nil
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
local wrap = coroutine.wrap
function coroutine.wrap(routine) return guarded(wrap(routine)) end
load = guarded(function(chunk, name, _, environment) return loadText(chunk, name, "t", environment or globals) end)
loadstring = load

-- A script's own finalizer would run in the middle of any allocation, so scripts reach no metatable
-- of a userdata.
local fileMeta, fileMethods = getmetatable(io.stdout), {}
for name, method in pairs(fileMeta) do
  if not name:find("^__") then fileMethods[name] = method end
end
fileMeta.__index, fileMeta.__metatable = fileMethods, {__index = fileMethods}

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

-- `findAdded` gives what a script has added to the class.
local function accessors(methods, getters, setters, findAdded)
  local function index(self, name)
    local method = methods[name]
    if method then return method end
    local getter = getters[name]
    if getter then return (getter(self)) end
    local added = not setters[name] and findAdded and findAdded(name)
    if added then return added end
    name = tostring(name)
    error(setters[name] and "property " .. name .. " is write only" or "Can not find " .. name, 2)
  end
  local function newindex(self, name, value)
    local setter = setters[name]
    if setter then return (setter(self, value)) end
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
    if key:find("^__") then meta[key] = method end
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

-- The value types are plain tables, so that LuaJIT compiles their arithmetic.
local function valueType(name, fields, lastDefault)
  local class, meta, getters = {}, {__typename = name}, {}
  local a, b, c, d = unpack(fields)
  local function new(x, y, z, w)
    local value = {[a] = x or 0, [b] = y or 0}
    if c then value[c] = z or 0 end
    if d then value[d] = w or lastDefault end
    return setmetatable(value, meta)
  end
  local function blend(p, s, q, t)
    return new(p[a] * s + q[a] * t, p[b] * s + q[b] * t, c and p[c] * s + q[c] * t, d and p[d] * s + q[d] * t)
  end
  function class.Dot(p, q) return p[a] * q[a] + p[b] * q[b] + (c and p[c] * q[c] or 0) + (d and p[d] * q[d] or 0) end
  function class.Distance(p, q) return (p - q).magnitude end
  function class.Lerp(p, q, t)
    t = math.max(0, math.min(t, 1))
    return blend(p, 1 - t, q, t)
  end
  function getters.sqrMagnitude(p) return class.Dot(p, p) end
  function getters.magnitude(p) return sqrt(class.Dot(p, p)) end
  function getters.normalized(p) return p.magnitude > 1e-5 and p / p.magnitude or new() end
  function meta.__index(p, key) return getters[key] and getters[key](p) or rawget(class, key) end
  function meta.__add(p, q) return blend(p, 1, q, 1) end
  function meta.__sub(p, q) return blend(p, 1, q, -1) end
  function meta.__unm(p) return blend(p, -1, p, 0) end
  function meta.__div(p, s) return new(p[a] / s, p[b] / s, c and p[c] / s, d and p[d] / s) end
  function meta.__mul(p, s)
    if type(p) == "number" then p, s = s, p end
    return blend(p, s, p, 0)
  end
  function meta.__eq(p, q) return class.Distance(p, q) < 1e-5 end
  function meta.__tostring(p)
    local parts = {}
    for i = 1, #fields do parts[i] = ("%.7g"):format(p[fields[i]]) end
    return "(" .. concat(parts, ", ") .. ")"
  end
  local constants = {}
  prelude.publish(name, setmetatable(class, {
    __call = function(_, ...) return new(...) end,
    __index = function(_, key) return constants[key] and new(unpack(constants[key])) end,
  }))
  constants.zero, constants.one = {0, 0, 0, 0}, {1, 1, 1, 1}
  return meta, constants
end

local vector2, named2 = valueType("Velto.Vector2", {"x", "y"})
local vector3, named3 = valueType("Velto.Vector3", {"x", "y", "z"})
local vector4 = valueType("Velto.Vector4", {"x", "y", "z", "w"}, 0)
local quaternion, rotations = valueType("Velto.Quaternion", {"x", "y", "z", "w"}, 1)
local color, colors = valueType("Velto.Color", {"r", "g", "b", "a"}, 1)
local Vector3, Quaternion = Velto.Vector3, Velto.Quaternion
for name, axis in pairs{right = {1, 0}, left = {-1, 0}, up = {0, 1}, down = {0, -1}} do
  named2[name], named3[name] = axis, axis
end
named3.forward, named3.back, rotations.identity = {0, 0, 1}, {0, 0, -1}, {}
for name, rgba in pairs{
  white = {1, 1, 1}, black = {}, gray = {0.5, 0.5, 0.5}, clear = {0, 0, 0, 0}, red = {1}, green = {0, 1},
  blue = {0, 0, 1}, yellow = {1, 1}, cyan = {0, 1, 1}, magenta = {1, 0, 1},
} do colors[name] = rgba end

function Vector3.Cross(p, q) return Vector3(p.y * q.z - p.z * q.y, p.z * q.x - p.x * q.z, p.x * q.y - p.y * q.x) end
function quaternion.__mul(p, q)
  local u, v, w = Vector3(p.x, p.y, p.z), Vector3(q.x, q.y, q.z), q.w
  if not w then return v + u:Cross(u:Cross(v) + v * p.w) * 2 end
  local axis = v * p.w + u * w + u:Cross(v)
  return Quaternion(axis.x, axis.y, axis.z, p.w * w - u:Dot(v))
end
function Quaternion.Lerp(p, q, t)
  t = math.max(0, math.min(t, 1))
  local s = p:Dot(q) < 0 and -t or t
  return (p / (1 / (1 - t)) + q / (1 / s)).normalized
end
function Quaternion.Inverse(q) return Quaternion(-q.x, -q.y, -q.z, q.w) end
function Quaternion.AngleAxis(degrees, axis)
  local half = math.rad(degrees) / 2
  axis = axis.normalized * math.sin(half)
  return Quaternion(axis.x, axis.y, axis.z, math.cos(half))
end
function Quaternion.Euler(x, y, z)
  if type(x) == "table" then x, y, z = x.x, x.y, x.z end
  local turn = Quaternion.AngleAxis
  return turn(y, Vector3.up) * turn(x, Vector3.right) * turn(z, Vector3.forward)
end

local create, resume, status, traceback = coroutine.create, coroutine.resume, coroutine.status, debug.traceback
function prelude.makeStep(routine, ...)
  local arguments, count = {...}, select("#", ...)
  local thread = create(routine)
  return function()
    local succeeded, awaited = resume(thread, unpack(arguments, 1, count))
    count = 0
    if not succeeded then error(traceback(thread, tostring(awaited)), 0) end
    return status(thread) == "suspended", awaited
  end
end

function Velto.StartTask(...) return Velto.ScriptTask.Start(...) end

for _, name in ipairs{"Vector2", "Vector3", "Vector4", "Quaternion", "Color"} do
  globals[name] = Velto[name]
end

return prelude, setmetatable({}, {__mode = "v"}), {}, vector2, vector3, vector4, quaternion, color
