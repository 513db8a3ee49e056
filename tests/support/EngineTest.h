#pragma once

#include <gmock/gmock.h>

#include "scripting/startup/BindVelto.h"
#include "support/LogCapture.h"
#include "support/TestFiles.h"
#include "velto/Engine.h"

// A fixture for tests that need a headless engine and stored forms, but no scripts. An error in the
// log fails the test unless TakeErrors has claimed it.
class EngineTest : public testing::Test {
 protected:
  EngineTest() { BindVelto::GetBindList().Register(); }
  ~EngineTest() override { EXPECT_THAT(TakeErrors(), testing::IsEmpty()); }

  void Frames(int count = 1) {
    for (int i = 0; i < count; ++i) engine_.Step();
  }
  std::vector<std::string> TakeErrors() { return log_.TakeErrors(); }

 private:
  LogCapture log_;
  velto::Engine engine_{MakeTestOptions()};
};
