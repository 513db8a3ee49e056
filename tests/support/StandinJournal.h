// What the stand-ins wrote to their journals in this run.
#pragma once

#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <vector>

using JournalLine = nlohmann::ordered_json;

// The lines of "standins/NAME.jsonl" in the data folder; the running engine's by default.
std::vector<JournalLine> ReadJournal(std::string_view name, std::string dataFolder = {});
// Only those of this call, as their arguments.
std::vector<JournalLine> ReadCalls(std::string_view name, std::string_view call,
                                   std::string dataFolder = {});
