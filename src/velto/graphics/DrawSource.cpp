/*
 * Keeps one list of the sources that draw; starting twice enters a source once, and stopping one
 * that is not listed does nothing.
 */
#include "velto/graphics/DrawSource.h"

#include <algorithm>

namespace velto {
namespace {

std::vector<DrawSource*>& GetSources() {
  // Never destroyed, so sources that die during exit can still leave it.
  static auto& sources = *new std::vector<DrawSource*>;
  return sources;
}

}  // namespace

const std::vector<DrawSource*>& DrawSource::GetAll() { return GetSources(); }

void DrawSource::StartDrawing() {
  if (std::ranges::count(GetSources(), this) == 0) GetSources().push_back(this);
}

void DrawSource::StopDrawing() { std::erase(GetSources(), this); }

}  // namespace velto
