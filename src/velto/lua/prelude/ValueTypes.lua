-- Vectors, quaternions and colours: plain tables, so that LuaJIT compiles their arithmetic.
-- Gives a record for each type, with its class table, metatable, getters and constants.
local setmetatable, rawget, type = setmetatable, rawget, type
local sqrt, min, max, abs = math.sqrt, math.min, math.max, math.abs
local sin, cos, acos, atan2, rad, deg = math.sin, math.cos, math.acos, math.atan2, math.rad, math.deg
local tiny = 1e-5

local function clamp(x, low, high) return max(low, min(x, high)) end

-- What all five share. `<a|b>` stands for `a` once for each field `$`, with `b` between them. Each
-- type gets its own compiled copy, so that its traces see one shape of table.
local shared = [[
  local class, meta, getters, sqrt, clamp, tiny, setmetatable, rawget, type = ...
  local function new(<$|, >) return setmetatable({<$ = $|, >}, meta) end
  local function dot(p, q) return <p.$ * q.$| + > end
  local function lerp(p, q, t) return new(<p.$ + (q.$ - p.$) * t|, >) end
  function meta.__add(p, q) return new(<p.$ + q.$|, >) end
  function meta.__sub(p, q) return new(<p.$ - q.$|, >) end
  function meta.__unm(p) return new(<-p.$|, >) end
  function meta.__div(p, s) return new(<p.$ / s|, >) end
  function meta.__mul(p, q)
    if type(q) == "number" then return new(<p.$ * q|, >) end
    if type(p) == "number" then return new(<q.$ * p|, >) end
    return new(<p.$ * q.$|, >)
  end
  function meta.__eq(p, q) return tiny * tiny > dot(p - q, p - q) end
  function meta.__tostring(p) return ("(<%.7g|, >)"):format(<p.$|, >) end
  function meta.__index(p, key)
    local getter = getters[key]
    if getter then return getter(p) end
    return rawget(class, key)
  end
  function getters.sqrMagnitude(p) return dot(p, p) end
  function getters.magnitude(p) return sqrt(dot(p, p)) end
  function getters.normalized(p)
    local length = sqrt(dot(p, p))
    return length > tiny and p / length or new(<0|, >)
  end
  class.Dot, class.LerpUnclamped, class.ToString = dot, lerp, meta.__tostring
  function class.Lerp(p, q, t) return lerp(p, q, clamp(t, 0, 1)) end
  function class.Clone(p) return new(<p.$|, >) end
  function class.Set(p, <$|, >) <p.$|, > = <$|, > end
  return new]]

local function valueType(name, fields, lastDefault)
  local class, getters, constants = {__fullname = "Velto." .. name}, {}, {}
  local meta = {__typename = class.__fullname}
  local source = shared:gsub("<([^|]*)|([^>]*)>", function(each, separator)
    local parts = {}
    for field in fields:gmatch(".") do parts[#parts + 1] = each:gsub("%$", field) end
    return table.concat(parts, separator)
  end)
  local new = assert(load(source, "=velto/" .. name))(
    class, meta, getters, sqrt, clamp, tiny, setmetatable, rawget, type)
  local function construct(_, x, y, z, w)
    x, y, z, w = x or 0, y or 0, z or 0, w or lastDefault
    if type(x) ~= "number" or type(y) ~= "number" or type(z) ~= "number" or type(w) ~= "number" then
      error(class.__fullname .. ".new: New object failed.", 2)
    end
    return new(x, y, z, w)
  end
  setmetatable(class, {
    __call = construct,
    __index = function(_, key)
      local parts = constants[key]
      return parts and construct(nil, parts[1], parts[2], parts[3], parts[4])
    end,
  })
  return {name = name, fields = fields, class = class, meta = meta, getters = getters, constants = constants, new = new}
end

local function vectorType(name, fields)
  local vector = valueType(name, fields, 0)
  local class, dot, new = vector.class, vector.class.Dot, vector.new
  local function combine(f, p, q) return new(f(p.x, q.x), f(p.y, q.y), p.z and f(p.z, q.z), p.w and f(p.w, q.w)) end
  vector.constants.zero, vector.constants.one = {}, {1, 1, 1, 1}
  function class.Distance(p, q) return (p - q).magnitude end
  function class.Normalize(p) return p.normalized end
  function class.Scale(p, q) return p * q end
  function class.Min(p, q) return combine(min, p, q) end
  function class.Max(p, q) return combine(max, p, q) end
  function class.Reflect(p, normal) return p - normal * (2 * dot(p, normal)) end
  function class.Project(p, axis) return axis.normalized * dot(p, axis.normalized) end
  function class.ClampMagnitude(p, limit) return p.magnitude > limit and p.normalized * limit or p * 1 end
  function class.MoveTowards(p, target, step)
    local way = target - p
    return way.magnitude <= step and target * 1 or p + way.normalized * step
  end
  function class.Angle(p, q)
    local lengths = p.magnitude * q.magnitude
    return lengths > tiny * tiny and deg(acos(clamp(dot(p, q) / lengths, -1, 1))) or 0
  end
  return vector
end

local vector2, vector3, vector4 = vectorType("Vector2", "xy"), vectorType("Vector3", "xyz"), vectorType("Vector4", "xyzw")
local Vector2, Vector3 = vector2.class, vector3.class
for name, axis in pairs{right = {1, 0}, left = {-1, 0}, up = {0, 1}, down = {0, -1}} do
  vector2.constants[name], vector3.constants[name] = axis, axis
end
vector3.constants.forward, vector3.constants.back = {0, 0, 1}, {0, 0, -1}

function Vector2.SignedAngle(p, q) return deg(atan2(p.x * q.y - p.y * q.x, p:Dot(q))) end
function Vector3.Cross(p, q) return Vector3(p.y * q.z - p.z * q.y, p.z * q.x - p.x * q.z, p.x * q.y - p.y * q.x) end
function Vector3.ProjectOnPlane(p, normal) return p - p:Project(normal) end
function Vector3.SignedAngle(p, q, axis) return axis:Dot(p:Cross(q)) < 0 and -p:Angle(q) or p:Angle(q) end

local quaternion = valueType("Quaternion", "xyzw", 1)
local Quaternion, blend = quaternion.class, quaternion.class.LerpUnclamped
quaternion.constants.identity = {}

function quaternion.meta.__mul(p, q)
  local u, v, w = Vector3(p.x, p.y, p.z), Vector3(q.x, q.y, q.z), q.w
  if not w then return v + u:Cross(u:Cross(v) + v * p.w) * 2 end
  local axis = v * p.w + u * w + u:Cross(v)
  return Quaternion(axis.x, axis.y, axis.z, p.w * w - u:Dot(v))
end
function quaternion.getters.normalized(q) return q.magnitude > tiny and q / q.magnitude or Quaternion() end
function quaternion.getters.eulerAngles(q)
  local right, up, forward = q * Vector3.right, q * Vector3.up, q * Vector3.forward
  local level = sqrt(forward.x ^ 2 + forward.z ^ 2)
  local x, y, z = atan2(-forward.y, level), atan2(forward.x, forward.z), atan2(right.y, up.y)
  if level < tiny then y, z = atan2(-right.z, right.x), 0 end -- Looking straight up or down.
  local function wrapped(angle) return abs(angle) < 1e-7 and 0 or deg(angle) % 360 end
  return Vector3(wrapped(x), wrapped(y), wrapped(z))
end
function Quaternion.Inverse(q) return Quaternion(-q.x, -q.y, -q.z, q.w) end
function Quaternion.Angle(p, q) return deg(2 * acos(min(abs(p:Dot(q)), 1))) end
function Quaternion.LerpUnclamped(p, q, t) return blend(p, p:Dot(q) < 0 and -q or q, t).normalized end
function Quaternion.Lerp(p, q, t) return p:LerpUnclamped(q, clamp(t, 0, 1)) end
function Quaternion.Slerp(p, q, t)
  local angle = rad(p:Angle(q)) / 2
  if angle < tiny then return p:Lerp(q, t) end
  t = clamp(t, 0, 1)
  local from, to = sin((1 - t) * angle), sin(t * angle)
  return p:Lerp(q, to / (from + to))
end
function Quaternion.RotateTowards(p, q, degrees) return p:Slerp(q, degrees / max(p:Angle(q), tiny)) end
function Quaternion.AngleAxis(degrees, axis)
  local half = rad(degrees) / 2
  axis = axis.normalized * sin(half)
  return Quaternion(axis.x, axis.y, axis.z, cos(half)).normalized
end
function Quaternion.Euler(x, y, z)
  local turn = Quaternion.AngleAxis
  return turn(y, Vector3.up) * turn(x, Vector3.right) * turn(z, Vector3.forward)
end
function Quaternion.FromToRotation(from, to)
  local axis = from.normalized:Cross(to.normalized)
  if axis.magnitude <= tiny then axis = from:Cross(abs(from.normalized.y) < 0.9 and Vector3.up or Vector3.right) end
  return Quaternion.AngleAxis(from:Angle(to), axis)
end
function Quaternion.LookRotation(forward, up)
  forward, up = forward.normalized, (up or Vector3.up).normalized
  local turn = Quaternion.FromToRotation(Vector3.forward, forward)
  local upright = up:ProjectOnPlane(forward)
  if upright.magnitude <= tiny then return turn end
  return Quaternion.AngleAxis((turn * Vector3.up):SignedAngle(upright, forward), forward) * turn
end
function Vector3.Slerp(p, q, t)
  t = clamp(t, 0, 1)
  if min(p.magnitude, q.magnitude) <= tiny then return p:Lerp(q, t) end
  local turn = Quaternion.identity:Slerp(Quaternion.FromToRotation(p, q), t)
  return turn * p.normalized * (p.magnitude + (q.magnitude - p.magnitude) * t)
end

local color = valueType("Color", "rgba", 1)
for name, rgba in pairs{
  white = {1, 1, 1}, black = {}, gray = {0.5, 0.5, 0.5}, clear = {0, 0, 0, 0}, red = {1}, green = {0, 1},
  blue = {0, 0, 1}, yellow = {1, 1}, cyan = {0, 1, 1}, magenta = {1, 0, 1},
} do color.constants[name] = rgba end
function color.getters.grayscale(c) return 0.299 * c.r + 0.587 * c.g + 0.114 * c.b end

-- Every function checks its arguments, so that misuse is an error at the script's own line. A letter
-- stands for a parameter: `t` the type itself, `n` a number, `v` a Vector3, `o` a Vector3 or nil.
local parametersOf = {
  Clone = "t", ToString = "t", Normalize = "t", Inverse = "t", ClampMagnitude = "tn",
  Dot = "tt", Cross = "tt", Distance = "tt", Angle = "tt", Scale = "tt", Min = "tt", Max = "tt",
  Reflect = "tt", Project = "tt", ProjectOnPlane = "tt",
  Lerp = "ttn", LerpUnclamped = "ttn", Slerp = "ttn", MoveTowards = "ttn", RotateTowards = "ttn",
  AngleAxis = "nv", FromToRotation = "vv", LookRotation = "vo", Euler = "nnn",
}

local function refuse(member, position, wanted, value)
  error(("%s: argument %d: %s expected, got %s"):format(member, position, wanted, type(value)), 3)
end

-- Each function gets its own compiled checks, which a trace then drops or hoists.
local function addChecks(record, name, letters)
  local hasField = "type($) == 'table' and type($.%s) == 'number'"
  local tests = {t = hasField:format(record.fields:sub(-1)), n = "type($) == 'number'", v = hasField:format("z")}
  tests.o = "$ == nil or " .. tests.v
  local wanted = {t = record.class.__fullname, n = "number", v = "Velto.Vector3", o = "Velto.Vector3"}
  local source = "local call, member, refuse, type = ... return function(p1, p2, p3, p4, p5)\n"
  for position, letter in letters:gmatch("()(.)") do
    local line = ("if not (%s) then refuse(member, %d, %q, $) end\n"):format(tests[letter], position, wanted[letter])
    source = source .. line:gsub("%$", "p" .. position)
  end
  local compiled = assert(load(source .. "return call(p1, p2, p3, p4, p5) end", "=velto/" .. record.name))
  record.class[name] = compiled(record.class[name], record.class.__fullname .. "." .. name, refuse, type)
end

for _, record in ipairs{vector2, vector3, vector4, quaternion, color} do
  parametersOf.Set = "t" .. ("n"):rep(#record.fields)
  parametersOf.SignedAngle = record == vector3 and "ttt" or "tt"
  for name, member in pairs(record.class) do
    if type(member) == "function" then addChecks(record, name, parametersOf[name]) end
  end
end

local eulerOfNumbers = Quaternion.Euler
function Quaternion.Euler(x, y, z)
  if type(x) == "table" then return eulerOfNumbers(x.x, x.y, x.z) end
  return eulerOfNumbers(x, y, z)
end

return vector2, vector3, vector4, quaternion, color
