#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "Adapter.h"

namespace adapter {

State::State(std::string path) : path_(std::move(path)) {
  std::ifstream file(path_, std::ios::binary);
  std::stringstream text;
  text << file.rdbuf();
  state_ = Json::parse(text.str(), nullptr, false);
  if (!state_.is_object()) state_ = Json::object();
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
