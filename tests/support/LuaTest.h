#pragma once

#include <gmock/gmock.h>

#include <map>
#include <memory>
#include <mutex>
#include <source_location>
#include <string>
#include <string_view>
#include <vector>

#include "support/TestFiles.h"
#include "velto/Engine.h"
#include "velto/core/Log.h"
#include "velto/lua/Machine.h"

// A fixture for tests that stand where scripts do: a headless engine with a fixed step, an empty
// data folder, and a Lua machine that knows every class. An error in the log fails the test unless
// TakeErrors has claimed it. A fixture that overrides SetUp or TearDown calls these too.
//
// Its scripts have three more globals, which raise an error when they are not satisfied:
//   expectEqual(actual, expected)             tables are compared by content
//   expectNear(actual, expected[, tolerance]) numbers, vectors, colours, arrays; 1e-4 by default
//   expectError(text, function, ...)          the call must fail with an error containing the text
class LuaTest : public testing::Test {
 protected:
  using Where = std::source_location;

  void SetUp() override;
  void TearDown() override;

  // Called before the engine is made.
  virtual void Configure(velto::EngineOptions& /*options*/) {}

  // Runs Lua code and gives what it returns. A Lua error fails the test.
  velto::lua::Results Run(std::string_view code, Where where = Where::current());

  // The value of a Lua expression, which must be a T.
  template <class T>
  T Eval(std::string_view expression, Where where = Where::current()) {
    const velto::lua::Value value = Run("return " + std::string(expression), where)[0];
    const std::optional<T> result = value.As<T>();
    if (!result) FailAt(where, std::string(expression) + " is " + value.ToString());
    return result.value_or(T());
  }

  // The message of the Lua error that the code raises. Raising none fails the test.
  std::string ErrorOf(std::string_view code, Where where = Where::current());

  template <class T>
  void SetGlobal(std::string_view name, const T& value) {
    GetMachine().GetGlobals().Set(name, value);
  }

  // Serves `require` and Machine::RunChunk.
  void AddModule(const std::string& name, std::string source) { modules_[name] = source; }

  void Frames(int count = 1);
  // Injects each line of input (see Input::Inject) in a frame of its own; "" is a frame without.
  void Play(const std::vector<std::string_view>& lines);
  // Runs frames until the Lua expression holds; fails the test after a minute of real time.
  void FramesUntil(std::string_view condition, Where where = Where::current());

  // These give what has come since they were last called.
  std::vector<std::string> TakePrints();
  std::vector<std::string> TakeLog();     // of every level
  std::vector<std::string> TakeErrors();  // errors and exceptions

  // Disposes of the machine and makes a new one.
  void RestartMachine();

  velto::lua::Machine& GetMachine() { return *machine_; }
  velto::Engine& GetEngine() { return *engine_; }
  const std::string& GetDataFolder() const { return dataFolder_.GetPath(); }

 private:
  static void FailAt(Where where, const std::string& message);
  velto::lua::Results Try(std::string_view code);

  TemporaryFolder dataFolder_;
  std::map<std::string, std::string, std::less<>> modules_;
  std::vector<std::string> prints_;
  std::mutex logMutex_;
  std::vector<std::string> log_;
  std::vector<std::string> errors_;
  std::unique_ptr<velto::LogListener> listener_;
  std::unique_ptr<velto::Engine> engine_;
  std::unique_ptr<velto::lua::Machine> machine_;
  velto::lua::Function try_;
};
