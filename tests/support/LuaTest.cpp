/*
 * Runs Lua snippets against a headless engine and turns their failures into test failures at the
 * caller's line. Code goes through a Lua function that catches errors, so Run, ErrorOf and
 * FramesUntil all rest on Try. Log entries, errors and prints pile up in the fixture until a Take
 * call empties them. The log lists have a mutex, since other threads may log; the prints have
 * none. SetUp must come before any of this, because it makes the engine and the machine.
 */
#include "support/LuaTest.h"

#include <chrono>
#include <thread>

#include "scripting/startup/BindAll.h"
#include "velto/device/Input.h"

using namespace velto;

namespace {

// The chunk defines the global checks and returns the function that RestartMachine keeps in try_.
// Numbers are first compared with ==, so equal infinities match although their difference is not a
// number. With the default tolerance, 1 and 1.00005 match and 1 and 1.001 do not. Tables need the
// same keys on both sides. Level 3 in error skips check and its caller, so the message names the
// script's own line.
constexpr const char* kExpectations = R"(
  local load = load
  local function matches(a, b, tolerance)
    if type(a) == "number" and type(b) == "number" then return a == b or math.abs(a - b) <= tolerance end
    if type(a) ~= "table" or type(b) ~= "table" then return a == b end
    for key in pairs(a) do if rawget(b, key) == nil then return false end end
    for key, value in pairs(b) do if not matches(rawget(a, key), value, tolerance) then return false end end
    return true
  end
  local function show(value)
    if type(value) ~= "table" or getmetatable(value) then return tostring(value) end
    local parts = {}
    for _, item in pairs(value) do parts[#parts + 1] = show(item) end
    return "{" .. table.concat(parts, ", ") .. "}"
  end
  local function check(actual, expected, tolerance)
    if not matches(actual, expected, tolerance) then error(show(actual) .. " is not " .. show(expected), 3) end
  end
  function expectEqual(actual, expected) check(actual, expected, 0) end
  function expectNear(actual, expected, tolerance) check(actual, expected, tolerance or 1e-4) end
  function expectError(text, ...)
    local succeeded, message = pcall(...)
    if succeeded or not tostring(message):find(text, 1, true) then
      error("expected an error with '" .. text .. "', got " .. (succeeded and "none" or tostring(message)), 2)
    end
  end
  return function(code) return xpcall(function() return assert(load(code, "=test"))() end, debug.traceback) end)";

}  // namespace

void LuaTest::SetUp() {
  // Listening starts before the engine is made, so errors logged while it starts count too.
  listener_ = std::make_unique<LogListener>(
      [this](std::string_view text, std::string_view, LogLevel level) {
        const std::lock_guard lock(logMutex_);
        log_.emplace_back(text);
        if (level >= LogLevel::Error) errors_.emplace_back(text);
      });
  EngineOptions options = MakeTestOptions();
  options.fixedStep = true;
  options.dataFolder = dataFolder_.GetPath();
  // Configure comes after the defaults, so a fixture can override each of them.
  Configure(options);
  GetAllClasses();
  engine_ = std::make_unique<Engine>(options);
  lua::Machine::SetPrinter([this](std::string_view line) { prints_.emplace_back(line); });
  // Modules are looked up when they are asked for, so AddModule also works after SetUp.
  lua::Machine::SetChunkLoader([this](std::string_view name) -> std::optional<Bytes> {
    const auto found = modules_.find(name);
    if (found == modules_.end()) return std::nullopt;
    return Bytes(found->second.begin(), found->second.end());
  });
  RestartMachine();
}

// The machine goes before the engine. The two callbacks hold this fixture, so they are cleared
// before it dies, and the errors are checked last to include those logged during the shutdown.
void LuaTest::TearDown() {
  machine_.reset();
  engine_.reset();
  lua::Machine::SetPrinter({});
  lua::Machine::SetChunkLoader({});
  EXPECT_THAT(TakeErrors(), testing::IsEmpty());
}

// Lua globals are lost with the old machine, while modules, prints and log entries stay. try_ must
// be fetched again because it belongs to one machine.
void LuaTest::RestartMachine() {
  machine_.reset();
  machine_ = std::make_unique<lua::Machine>();
  machine_->Register(GetAllClasses());
  try_ = lua::Function{machine_->RunText(kExpectations, "expectations")[0]};
}

void LuaTest::FailAt(Where where, const std::string& message) {
  ADD_FAILURE_AT(where.file_name(), static_cast<int>(where.line())) << message;
}

// The first value from xpcall tells whether the code succeeded and is taken off: "return 1, 2"
// comes back as true, 1, 2 and leaves 1, 2. After a failure the message with its traceback is
// left.
lua::Results LuaTest::Try(std::string_view code) {
  lua::Results results = try_.Call(code);
  results.succeeded = results[0].IsTrue();
  if (!results.empty()) results.values.erase(results.values.begin());
  return results;
}

lua::Results LuaTest::Run(std::string_view code, Where where) {
  const lua::Results results = Try(code);
  if (!results.succeeded) FailAt(where, results[0].ToString());
  return results.succeeded ? results : lua::Results();
}

std::string LuaTest::ErrorOf(std::string_view code, Where where) {
  const lua::Results results = Try(code);
  if (results.succeeded) FailAt(where, "no error was raised");
  return results[0].ToString();
}

void LuaTest::Frames(int count) {
  while (count-- > 0) engine_->Step();
}

void LuaTest::Play(const std::vector<std::string_view>& lines) {
  for (const std::string_view line : lines) {
    velto::Input::Inject(line);
    Frames();
  }
}

// The condition is tested before the first frame, so one that already holds runs none. A failure
// recorded earlier in the test also ends the loop.
void LuaTest::FramesUntil(std::string_view condition, Where where) {
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::minutes(1);
  while (!Run("return " + std::string(condition), where)[0].IsTruthy() && !HasFailure()) {
    if (std::chrono::steady_clock::now() > deadline) return FailAt(where, "it never came true");
    Frames();
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
}

std::vector<std::string> LuaTest::TakePrints() { return std::exchange(prints_, {}); }

// An error is in both lists, so taking the log does not claim it from TakeErrors.
std::vector<std::string> LuaTest::TakeLog() {
  const std::lock_guard lock(logMutex_);
  return std::exchange(log_, {});
}

std::vector<std::string> LuaTest::TakeErrors() {
  const std::lock_guard lock(logMutex_);
  return std::exchange(errors_, {});
}
