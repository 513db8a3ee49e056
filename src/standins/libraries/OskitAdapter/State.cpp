#include <cstdio>
#include <filesystem>
#include <fstream>

#include "Adapter.h"

namespace adapter {

namespace {

// Deeper than any state of ours: writing it back would take a stack frame per level.
constexpr int kMaxDepth = 64;

Json ParseState(const std::string& text) {
  struct TooDeep {};
  try {
    return Json::parse(
        text,
        [](int depth, Json::parse_event_t, Json&) {
          if (depth > kMaxDepth) throw TooDeep();
          return true;
        },
        false);
  } catch (const TooDeep&) {
    return Json::value_t::discarded;
  }
}

}  // namespace

// A file that is no state of ours is kept aside rather than written over.
State::State(std::string path) : path_(std::move(path)) {
  const std::optional<std::string> text = ReadFile(path_);
  if (!text) {
    state_ = Json::object();
    return;
  }
  state_ = ParseState(*text);
  if (!state_.is_object()) PutAside();
}

// To a temporary name first, so that a reader never sees half a file.
void State::Save() const {
  std::error_code ignored;
  std::filesystem::create_directories(std::filesystem::path(path_).parent_path(), ignored);
  const std::string temporary = path_ + ".new";
  {
    std::ofstream file(temporary, std::ios::binary | std::ios::trunc);
    file << state_.dump(1, '\t', false, Json::error_handler_t::replace);
    if (!file.flush()) return;
  }
  std::filesystem::rename(temporary, path_, ignored);
}

void State::PutAside() {
  std::error_code ignored;
  std::filesystem::rename(path_, path_ + ".damaged", ignored);
  state_ = Json::object();
}

}  // namespace adapter
