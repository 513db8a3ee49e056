/*
 * Times three pieces of text handling in the platform layer, each beside a plainer piece of work
 * on the same input: an error report beside splitting and joining its lines, a flat JSON split
 * beside cutting at commas, and a relation result beside a generic parse and dump. The inputs are
 * function-local statics built on first use, so the two sides of a pair read the same bytes. The
 * constants at the end pair the functions up, with the platform code first and the plain code
 * second.
 */
#include <nlohmann/json.hpp>

#include "Bench.h"
#include "platform/oskit/MessageCenter.h"
#include "platform/oskit/ResultRecords.h"
#include "platform/telemetry/GrittoAgent.h"

using namespace Oskit;

namespace {

// The modulus of the file number in a traceback entry; the loop in ErrorLine() stops on
// kErrorLineSize.
constexpr int kTracebackLines = 2000;
constexpr std::size_t kErrorLineSize = 100 * 1024;
constexpr std::size_t kCallbackSize = 1 << 20;
constexpr int kPersons = 500;

// A script error of 100 KB: its message and a traceback of 2,000 lines.
const std::pair<std::string, std::string>& ErrorLine() {
  // The lambda runs once, on the first call. Callers that take the reference before their timed
  // loop keep the building out of the time.
  static const auto line = [] {
    std::string stack = "stack traceback:";
    // The size is tested before an entry is added, so the text ends with a whole entry and passes
    // the limit by less than one entry.
    for (int i = 0; stack.size() < kErrorLineSize; ++i) {
      stack += "\n\t[string \"scripts/battle/fighter" + std::to_string(i % kTracebackLines) +
               ".lua\"]:" + std::to_string(i) + ": in function 'OnHit'";
    }
    return std::pair<std::string, std::string>(
        "scripts/battle/fighter.lua:12: attempt to index a nil value", stack);
  }();
  return line;
}

void Report(benchmark::State& state) {
  const auto& [message, stack] = ErrorLine();
  for (auto _ : state) {
    GrittoAgent::Report report =
        GrittoAgent::ReadLogLine(LogSeverity::LogError, "", message, stack);
    // Moving the trace out is fine here because the report is made anew in each iteration.
    benchmark::DoNotOptimize(GrittoAgent::FinishStack(std::move(report.stackTrace)));
  }
}

void SplitAndJoinLines(benchmark::State& state) {
  const std::string& stack = ErrorLine().second;
  for (auto _ : state) {
    std::vector<std::string> lines;
    // The test is <= so that an empty piece after a final newline is kept: "a\n" gives "a" with
    // begin at 0, then "" with begin at 2, and ends with begin at 3.
    for (std::size_t begin = 0; begin <= stack.size();) {
      std::size_t end = stack.find('\n', begin);
      if (end == std::string::npos) end = stack.size();
      lines.emplace_back(stack, begin, end - begin);
      begin = end + 1;
    }
    std::string joined;
    for (const std::string& line : lines) joined.append(line).append("\n");
    benchmark::DoNotOptimize(joined);
  }
}

// Builds a flat object of string members. The opening text lacks its brace, each member brings its
// own leading comma, and the brace is added on return. No name or value holds a comma, so cutting
// at commas gives one piece per member.
const std::string& CallbackText() {
  static const std::string text = [] {
    std::string json = R"({"OskitMethod":"OnRelationNotify")";
    for (int i = 0; json.size() < kCallbackSize; ++i) {
      json += ",\"member" + std::to_string(i) + "\":\"value" + std::to_string(i) + "\"";
    }
    return json + "}";
  }();
  return text;
}

void FlatSplit(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(MessageCenter::simpleParseJson(CallbackText()));
}

void SplitAtCommas(benchmark::State& state) {
  const std::string& text = CallbackText();
  for (auto _ : state) {
    std::vector<std::string> pieces;
    // The loop ends from inside, after the piece that has no comma behind it. A text without
    // commas therefore still gives one piece.
    for (std::size_t begin = 0;;) {
      const std::size_t comma = text.find(',', begin);
      pieces.emplace_back(text, begin,
                          comma == std::string::npos ? std::string::npos : comma - begin);
      if (comma == std::string::npos) break;
      begin = comma + 1;
    }
    benchmark::DoNotOptimize(pieces);
  }
}

const std::string& RelationText() {
  static const std::string text = [] {
    // An ordered_json writes its keys in the order they were added, where the plain json type
    // would sort them.
    nlohmann::ordered_json persons = nlohmann::ordered_json::array();
    for (int i = 0; i < kPersons; ++i) {
      // A list whose elements are all pairs that begin with a string becomes an object, so each
      // push adds one person.
      persons.push_back({{"nickName", "Player" + std::to_string(i)},
                         {"openId", "A1B2C3D4E5F6" + std::to_string(i)},
                         {"gender", "1"},
                         {"pictureSmall", "http://127.0.0.1/head/" + std::to_string(i) + "/40"},
                         {"pictureMiddle", "http://127.0.0.1/head/" + std::to_string(i) + "/100"},
                         {"pictureLarge", "http://127.0.0.1/head/" + std::to_string(i) + "/640"},
                         {"province", "Guangdong"},
                         {"city", "Shenzhen"},
                         {"gpsCity", "Shenzhen"},
                         {"distance", i * 10},
                         {"isFriend", true},
                         {"timestamp", 1767000000000LL + i},
                         {"lang", "zh_CN"},
                         {"country", "CN"}});
    }
    return nlohmann::ordered_json{{"OskitMethod", "OnRelationNotify"},
                                  {"flag", 0},
                                  {"desc", ""},
                                  {"platform", 2},
                                  {"persons", persons},
                                  {"type", 1}}
        .dump();
  }();
  return text;
}

// Goes from text to a RelationRet and back to text, so that it ends with the same kind of result
// as ParseAndWrite, which goes through a generic tree instead.
void DrainRelation(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(ToJson(RelationRet::ParseJson(RelationText())));
}

void ParseAndWrite(benchmark::State& state) {
  for (auto _ : state) {
    benchmark::DoNotOptimize(nlohmann::ordered_json::parse(RelationText()).dump());
  }
}

const bench::Comparison kReport("platform/crash report of a 100 KB script error", Report,
                                SplitAndJoinLines, 10);
const bench::Comparison kSplit("platform/flat split of a 1 MB callback", FlatSplit, SplitAtCommas,
                               3);
const bench::Comparison kDrain("platform/relation result of 500 persons to its text", DrainRelation,
                               ParseAndWrite, 4);

}  // namespace
