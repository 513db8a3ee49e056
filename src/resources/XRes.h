#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "resources/updater/Updater.h"
#include "velto/assets/AsyncOperation.h"
#include "velto/core/Callback.h"

// The one way to load assets and scenes by path, wherever the manifest says that they are. A path
// has no extension and may be in any case; one that the manifest does not list is a built-in
// resource. A failed load logs one error and gives nothing.
//
// Asynchronous loads are tasks of the shared runner, which a task may wait for. Each needs a
// callback and calls it once: in a later frame or, for an empty path, inside the call. By then the
// caller may be gone, so capture a Handle and never `this`.
class XRes {
 public:
  using Asset = velto::Ref<velto::Object>;
  using Running = velto::Ref<velto::RunningTask>;

  static void Describe(velto::Class<XRes>& c);

  // Not for assets in packs or in the read-only data folder.
  static Asset Load(std::string_view path, const velto::ClassInfo& type);
  template <class T>
  static velto::Ref<T> Load(std::string_view path) {
    return velto::Cast<T>(Load(path, velto::ClassOf<T>()));
  }

  static Running LoadAsync(std::string path, const velto::ClassInfo& type,
                           velto::Callback<void(Asset)> callback);
  // The callback gets `param` back.
  static Running LoadAsync(std::string path, const velto::ClassInfo& type,
                           velto::Callback<void(Asset, int)> callback, int param);
  // Calls callback(Ref<T>); an asset of another class counts as missing.
  template <class T, class F>
  static Running LoadAsync(std::string path, F callback) {
    return LoadAsync(
        std::move(path), velto::ClassOf<T>(),
        [callback = std::move(callback)](Asset asset) mutable { callback(velto::Cast<T>(asset)); });
  }

  // The results are in the order of the paths, with an empty one for each failure.
  static Running LoadMultiAsync(std::vector<std::string> paths,
                                velto::Callback<void(std::vector<Asset>)> callback);

  // Not for scenes in packs.
  static void LoadScene(std::string name);
  // The callback is told whether the scene was replaced.
  static Running LoadSceneAsync(std::string name, velto::Callback<void(bool)> callback);

  // Loads are not counted, so these give false: an asset goes when nothing refers to it.
  static bool Unload(std::string_view path);
  static bool Unload(velto::Object& asset);

  // Both give the sweep of unreferenced assets that is under way, and start one if none is.
  static velto::Ref<velto::AsyncOperation> UnloadUnusedAssets();
  static velto::Ref<velto::AsyncOperation> FlushAllAndUnload();

  // Loads the manifest, drops every bundle, and makes sure that the shipped packs are extracted.
  static velto::Task Initialize(Updater::ProgressCallback progressCallback = {});

  // Releases the bundles that nothing uses. The root object calls it in every frame.
  static void Update();

  static Running StartCoroutine(velto::Task task);
};
