/*
 * Log lines and uncaught exceptions are fed to GrittoAgent, and what it sends to the crash service
 * is read back from a journal of calls. A report consists of a name, a reason and a stack text,
 * which the agent cuts out of the logged line. The fixture sets the agent up before each test and
 * hands out only the reports added since it last looked. The last test calls the stack formatting
 * directly, without an engine.
 */
#include <atomic>
#include <thread>

#include "platform/telemetry/GrittoAgent.h"
#include "standins/GameAgent.h"
#include "support/LuaTest.h"
#include "support/StandinJournal.h"
#include "velto/core/Version.h"

using namespace testing;
using namespace velto;

namespace {

using Json = nlohmann::ordered_json;

class CrashReportTest : public LuaTest {
 protected:
  void SetUp() override {
    LuaTest::SetUp();
    // The settings are made before the handler is enabled, and the service's start-up calls are in
    // the journal once SetUp ends.
    GrittoAgent::ConfigCrashReporter(2, 4);
    GrittoAgent::ConfigDebugMode(false);
    GrittoAgent::ConfigAutoReportLogLevel(LogSeverity::LogError);
    GrittoAgent::EnableExceptionHandler();
  }

  // The reports sent since the last call: name, reason and stack text.
  std::vector<std::vector<std::string>> TakeReports() {
    const std::vector<JournalLine> calls = ReadCalls("gritto", "postException");
    std::vector<std::vector<std::string>> reports;
    for (std::size_t i = reportsSeen_; i < calls.size(); ++i) {
      // The first and last arguments are the same for every report, so they are checked here and
      // left out of the result.
      EXPECT_EQ(calls[i][0], 4);
      EXPECT_EQ(calls[i][4], false);
      reports.push_back({calls[i][1], calls[i][2], calls[i][3]});
    }
    // The journal is read from its beginning each time; this index skips the reports already
    // returned.
    reportsSeen_ = calls.size();
    // The error lines that caused the reports are taken as well, so they don't pile up for a later
    // check.
    TakeErrors();
    return reports;
  }

  std::size_t reportsSeen_ = 0;
};

TEST_F(CrashReportTest, StartingUpTellsTheServiceInOrder) {
  EXPECT_TRUE(GrittoAgent::IsInitialized());
  const std::vector<JournalLine> lines = ReadJournal("gritto");
  ASSERT_THAT(lines, SizeIs(4));
  EXPECT_EQ(lines[0], Json::parse(R"({"call":"setGameType","args":[2]})"));
  EXPECT_EQ(lines[1],
            Json::parse(R"({"call":"setSdkPackageName","args":["com.corvane.gritto.oskit"]})"));
  EXPECT_EQ(lines[2], Json::parse(R"({"call":"setLogEnable","args":[false]})"));
  EXPECT_EQ(lines[3]["args"], Json::array({"VeltoVersion", std::string(kVersion)}));
  // Enabling a second time must not repeat the start-up calls, so the count stays at four.
  GrittoAgent::EnableExceptionHandler();
  EXPECT_THAT(ReadJournal("gritto"), SizeIs(4));
}

TEST_F(CrashReportTest, ErrorsAndExceptionsBecomeReportsWithTheirNamesAndReasons) {
  struct Case {
    LogLevel level;
    std::string text;
    std::vector<std::vector<std::string>> reports;
  };
  // Levels below error and the agent's own marked lines make no report. A name loses its
  // namespace: "Foo.LuaScriptException" gives "LuaScriptException". The reason ends at "stack
  // traceback:" or the first " at ", and keeps its colon, as in "x.lua:3 ". The stack is split
  // into lines and its colons become dots, so "[string x]:3" gives "[string x].3". A line without
  // a stack gets "Empty".
  const std::vector<Case> cases = {
      {LogLevel::Warning, "careful", {}},
      {LogLevel::Info, "hello", {}},
      {LogLevel::Error, "[GrittoAgent] <Log> mine", {}},
      {LogLevel::Error, "Something failed", {{"VeltoLogError", "Something failed", "Empty"}}},
      {LogLevel::Exception,
       "NullReferenceException: Object reference not set",
       {{"NullReferenceException", "Object reference not set", "Empty"}}},
      {LogLevel::Exception, "no kind here", {{"VeltoLogException", "no kind here", "Empty"}}},
      {LogLevel::Error,
       "Unhandled Exception: Foo.LuaScriptException: bad arg x.lua:3 stack traceback: [C]: in ? "
       "[string x]:3",
       {{"LuaScriptException", "bad arg x.lua:3 ", "[C]. in ?\n[string x].3\n"}}},
      {LogLevel::Error,
       "Unhandled Exception: System.Exception: broke at A.B () at C.D ()",
       {{"Exception", "broke", "A.B ()\nC.D ()\n"}}},
  };
  for (const Case& each : cases) {
    Log::Write(each.level, each.text);
    // No frame runs in between: the report has to be sent by the time Write returns.
    EXPECT_EQ(TakeReports(), each.reports) << each.text;
  }
}

TEST_F(CrashReportTest, AScriptErrorCarriesItsRewrittenTraceback) {
  Run(R"(Velto.Debug.LogWarning('only a warning')
         local function broken() error('boom') end
         Velto.Timer.After(0, function() broken() end))");
  Frames(2);
  const auto reports = TakeReports();
  ASSERT_THAT(reports, SizeIs(1));
  EXPECT_EQ(reports[0][0], "VeltoLogError");
  EXPECT_THAT(reports[0][1], AllOf(HasSubstr("boom"), Not(HasSubstr("traceback"))));
  // The colons of the traceback are turned into dots, the one after "stack traceback" included.
  EXPECT_THAT(reports[0][2], AllOf(StartsWith("stack traceback.\n"), HasSubstr("in function"),
                                   Not(HasSubstr(":"))));
  // LogError raises no error, yet its report carries the script's traceback too.
  Run("Velto.Debug.LogError('from a script')");
  EXPECT_THAT(TakeReports(), ElementsAre(ElementsAre("VeltoLogError", "from a script",
                                                     HasSubstr("stack traceback"))));
}

TEST_F(CrashReportTest, LinesOfOtherThreadsMakeNoReport) {
  // The thread is joined first, so the line has surely been written when the reports are looked
  // at.
  std::thread([] { Log::Error("far away"); }).join();
  EXPECT_THAT(TakeReports(), IsEmpty());
}

TEST_F(CrashReportTest, OnlyAnUncaughtExceptionOfTheBaseTypeIsReported) {
  // std::runtime_error derives from std::exception and is passed over, and so is an empty
  // exception pointer.
  GrittoAgent::OnUncaughtException(std::make_exception_ptr(std::runtime_error("derived")));
  GrittoAgent::OnUncaughtException({});
  EXPECT_THAT(TakeReports(), IsEmpty());
  GrittoAgent::OnUncaughtException(std::make_exception_ptr(std::exception()));
  EXPECT_THAT(TakeReports(),
              ElementsAre(ElementsAre("std::exception", "std::exception\n***", "Empty")));
}

// The failing thread reaches the service's class while the main thread goes on using Java: here
// it meets classes of names beside the service's own.
TEST_F(CrashReportTest, AnExceptionOnAnotherThreadIsReportedWhileTheMainThreadUsesJava) {
  std::atomic<bool> reported = false;
  std::thread failing([&] {
    GrittoAgent::OnUncaughtException(std::make_exception_ptr(std::exception()));
    reported = true;
  });
  // Runs at least 50 rounds, and longer until the other thread has reported, so that the two
  // really overlap.
  for (int i = 0; !reported || i < 50; ++i) {
    // Up to 30 characters of the service's class name plus a counter: the names are close to it,
    // but each is new.
    const std::string name = Format("{0}{1}", GameAgent::kName.substr(0, 30), i);
    JavaClass::Define(name, {{"ping", [](const JavaArguments&) -> JavaValue { return 1; }}});
    EXPECT_EQ(JavaClass(name).CallFor<int>("ping"), 1);
    JavaClass(name).SetStatic("count", i);
    JavaClass(name).New();
    // Limited to the first 50 rounds, since the loop may run far longer and each line becomes a
    // report.
    if (i < 50) Log::Error("the main thread goes on");
  }
  failing.join();
  // The main thread's own lines are reported in between, so only the presence of this report is
  // checked.
  EXPECT_THAT(TakeReports(), Contains(ElementsAre("std::exception", "std::exception\n***", _)));
}

TEST_F(CrashReportTest, HugeLinesBecomeReportsInOneSweep) {
  std::string frames = "Unhandled Exception: A.Huge: x";
  // A million frames of ten characters each, about 10 MB. Work that grew with the square of the
  // length would never finish here.
  for (int i = 0; i < 1'000'000; ++i) frames += " at F:G ()";
  Log::Error(frames);
  const auto reports = TakeReports();
  ASSERT_THAT(reports, SizeIs(1));
  EXPECT_EQ(reports[0][1], "x");
  EXPECT_EQ(std::count(reports[0][2].begin(), reports[0][2].end(), '\n'), 1'000'000);
  Log::Error(std::string(10 << 20, 'y'));
  EXPECT_THAT(TakeReports(), SizeIs(1));
}

TEST(CrashStackTest, LinesAreTrimmedFilteredAndPointFromTheAssetFolder) {
  // The first path has no slash before "Assets", so it isn't cut and its ":12" becomes ".12". The
  // second is cut to "/Assets/..." and keeps ":12". In the third, empty lines, the generic
  // collections, the agent's own frames, "..ctor ()" and "ShimEnumerator" drop out, leaving a and
  // b.
  const std::vector<std::pair<std::string, std::string>> cases = {
      {"Foo:Bar (Object) (at Assets/Scripts/Foo.cs:12)",
       "Foo.Bar (Object) (at Assets/Scripts/Foo.cs.12)\n"},
      {"  Foo:Bar (Object) (at /Users/x/Assets/Scripts/Foo.cs:12)",
       "Foo.Bar (Object) (at /Assets/Scripts/Foo.cs:12)\n"},
      {"a:1\n\nSystem.Collections.Generic.List:Add\nGrittoAgent:Post\nX..ctor "
       "()\nShimEnumerator\nb",
       "a.1\nb\n"},
  };
  for (const auto& [stack, rewritten] : cases) {
    EXPECT_EQ(GrittoAgent::RewriteStack(stack), rewritten);
  }
  // Backslashes become slashes and the path starts at the asset folder, in either case of its
  // first letter. A frame whose file is "unknown" gets no place. The blank before "(at" belongs to
  // the empty parameter list, so it is absent after "damage, Vector3 at)".
  const std::vector<GrittoAgent::Frame> frames = {
      {"Game.Fighter",
       "Hit",
       {{"Int32", "damage"}, {"Vector3", "at"}},
       "C:\\work\\Assets\\F.cs",
       7},
      {"Game.Loop", "Tick", {}, "unknown", 0},
      {"Game.Boot", "Main", {}, "boot/assets/B.cs", 3},
  };
  EXPECT_EQ(GrittoAgent::FormatFrames(frames),
            "Game.Fighter.Hit (Int32 damage, Vector3 at)(at /Assets/F.cs:7)\n"
            "Game.Loop.Tick () \nGame.Boot.Main () (at /assets/B.cs:3)\n");
}

}  // namespace
