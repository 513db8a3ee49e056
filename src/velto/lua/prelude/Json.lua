-- The `json` module: encode(value), decode(text), and `null`, which stands for JSON's null.
local concat, format, char, floor = table.concat, string.format, string.char, math.floor
local maxDepth = 200
local json = {null = setmetatable({}, {__tostring = function() return "null" end})}

local unescapes = {b = "\b", f = "\f", n = "\n", r = "\r", t = "\t", ['"'] = '"', ["\\"] = "\\", ["/"] = "/"}
local escapes = {}
for code = 0, 31 do escapes[char(code)] = format("\\u%04x", code) end
for letter, character in pairs(unescapes) do escapes[character] = "\\" .. letter end

local function quote(text) return '"' .. text:gsub('[%c"\\]', escapes) .. '"' end

local function encodeNumber(number)
  if number - number ~= 0 then error("json: cannot encode " .. tostring(number), 0) end
  local short = format("%.15g", number)
  return tonumber(short) == number and short or format("%.17g", number)
end

local function isArray(value)
  local count = 0
  for _ in pairs(value) do count = count + 1 end
  for i = 1, count do
    if rawget(value, i) == nil then return false end
  end
  return count > 0
end

local function encode(value, depth)
  local kind = type(value)
  if kind == "nil" or rawequal(value, json.null) then return "null" end
  if kind == "boolean" then return tostring(value) end
  if kind == "number" then return encodeNumber(value) end
  if kind == "string" then return quote(value) end
  if kind ~= "table" then error("json: cannot encode a " .. kind, 0) end
  if depth > maxDepth then error("json: nested too deep", 0) end
  local parts = {}
  if isArray(value) then
    for i, item in ipairs(value) do parts[i] = encode(item, depth + 1) end
    return "[" .. concat(parts, ",") .. "]"
  end
  for key, item in pairs(value) do
    if type(key) == "number" then key = encodeNumber(key) end
    if type(key) ~= "string" then error("json: a key cannot be a " .. type(key), 0) end
    parts[#parts + 1] = quote(key) .. ":" .. encode(item, depth + 1)
  end
  table.sort(parts) -- Equal tables give equal texts.
  return "{" .. concat(parts, ",") .. "}"
end

function json.encode(value) return encode(value, 1) end

local function fail(what, at) error(format("json: %s at character %d", what, at), 0) end
local function skip(text, at) return text:find("[^ \t\r\n]", at) or #text + 1 end

local function utf8(code)
  local function tail(shift) return 0x80 + floor(code / 2 ^ shift) % 64 end
  if code < 0x80 then return char(code) end
  if code < 0x800 then return char(0xC0 + floor(code / 2 ^ 6), tail(0)) end
  if code < 0x10000 then return char(0xE0 + floor(code / 2 ^ 12), tail(6), tail(0)) end
  return char(0xF0 + floor(code / 2 ^ 18), tail(12), tail(6), tail(0))
end

-- Each reader gives what it read and the position after it.
local function readEscape(text, at)
  local plain = unescapes[text:sub(at + 1, at + 1)]
  if plain then return plain, at + 2 end
  local high, low = text:match("^\\u([dD][89abAB]%x%x)\\u([dD][c-fC-F]%x%x)", at)
  if high then return utf8(0x10000 + tonumber(high, 16) % 1024 * 1024 + tonumber(low, 16) % 1024), at + 12 end
  local code = tonumber(text:match("^\\u(%x%x%x%x)", at) or fail("bad escape", at), 16)
  return utf8(code >= 0xD800 and code <= 0xDFFF and 0xFFFD or code), at + 6
end

local function readString(text, at)
  if text:sub(at, at) ~= '"' then fail("string expected", at) end
  local parts, from = {}, at + 1
  while true do
    local stop = text:find('["\\]', from) or fail("unfinished string", at)
    parts[#parts + 1] = text:sub(from, stop - 1)
    if text:sub(stop, stop) == '"' then return concat(parts), stop + 1 end
    parts[#parts + 1], from = readEscape(text, stop)
  end
end

local literals, closers = {["true"] = true, ["false"] = false, null = json.null}, {["["] = "]", ["{"] = "}"}
local readValue

local function readContainer(text, at, closer, depth)
  if depth > maxDepth then fail("nested too deep", at) end
  local container, first = {}, skip(text, at + 1)
  if text:sub(first, first) == closer then return container, first + 1 end
  repeat
    local key = #container + 1
    if closer == "}" then
      key, at = readString(text, skip(text, at + 1))
      at = skip(text, at)
      if text:sub(at, at) ~= ":" then fail("':' expected", at) end
    end
    container[key], at = readValue(text, at + 1, depth + 1)
    at = skip(text, at)
  until text:sub(at, at) ~= ","
  if text:sub(at, at) ~= closer then fail("'" .. closer .. "' expected", at) end
  return container, at + 1
end

function readValue(text, at, depth)
  at = skip(text, at)
  local first = text:sub(at, at)
  if first == '"' then return readString(text, at) end
  if closers[first] then return readContainer(text, at, closers[first], depth) end
  local word = text:match("^[%w.+-]*", at)
  if literals[word] ~= nil then return literals[word], at + #word end
  return word:find("^-?%d[%d.eE+-]*$") and tonumber(word) or fail("value expected", at), at + #word
end

function json.decode(text)
  if type(text) ~= "string" then error("json: string expected, got " .. type(text), 2) end
  local value, at = readValue(text, 1, 1)
  if skip(text, at) <= #text then fail("end expected", at) end
  return value
end

return json
