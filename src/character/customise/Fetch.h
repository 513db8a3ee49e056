#pragma once

#include <memory>
#include <string>
#include <vector>

#include "resources/XRes.h"

// Loads that a task waits for. What arrives is kept apart from the task, which may be stopped
// before its load ends.
template <class T>
struct Fetched {
  velto::Ref<velto::RunningTask> load;
  std::shared_ptr<velto::Ref<T>> asset;
};

template <class T>
Fetched<T> Fetch(std::string path) {
  auto asset = std::make_shared<velto::Ref<T>>();
  auto load = XRes::LoadAsync<T>(std::move(path),
                                 [asset](velto::Ref<T> arrived) { *asset = std::move(arrived); });
  return {std::move(load), std::move(asset)};
}

// In path order; anything that is not a T is an empty slot.
template <class T>
struct FetchedAll {
  velto::Ref<velto::RunningTask> load;
  std::shared_ptr<std::vector<velto::Ref<T>>> assets;
};

template <class T>
FetchedAll<T> FetchAll(std::vector<std::string> paths) {
  auto assets = std::make_shared<std::vector<velto::Ref<T>>>();
  auto load = XRes::LoadMultiAsync(std::move(paths), [assets](std::vector<XRes::Asset> arrived) {
    for (const XRes::Asset& asset : arrived) assets->push_back(velto::Cast<T>(asset));
  });
  return {std::move(load), std::move(assets)};
}
