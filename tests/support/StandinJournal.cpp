#include "support/StandinJournal.h"

#include <fstream>

#include "velto/scene/Application.h"

std::vector<JournalLine> ReadJournal(std::string_view name, std::string dataFolder) {
  if (dataFolder.empty()) dataFolder = velto::Application::GetPersistentDataPath();
  // A journal that does not exist gives no lines, since the first getline fails.
  std::ifstream file(dataFolder + "/standins/" + std::string(name) + ".jsonl");
  std::vector<JournalLine> lines;
  for (std::string line; std::getline(file, line);) {
    // A line without its end is still being written by a running stand-in.
    if (file.eof()) break;
    lines.push_back(JournalLine::parse(line));
  }
  return lines;
}

std::vector<JournalLine> ReadCalls(std::string_view name, std::string_view call,
                                   std::string dataFolder) {
  std::vector<JournalLine> calls;
  for (const JournalLine& line : ReadJournal(name, std::move(dataFolder))) {
    // A line without a "call" counts as one with an empty name, so it does not throw.
    if (line.value("call", "") == call) calls.push_back(line["args"]);
  }
  return calls;
}
