#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "velto/assets/AsyncOperation.h"

namespace velto {

// Replaces the scene with a ".scene" file of a loaded bundle or, failing that, of the built-in
// resources. A scene is named by its path or by its file's name alone, in any case.
//
// A load takes effect at the start of the next frame. A missing or malformed scene is logged, and
// the old one stays.
class SceneManager {
 public:
  static void Describe(Class<SceneManager>& c);

  static void LoadScene(std::string name);
  // The operation's HasSucceeded says whether the scene was replaced.
  static Ref<AsyncOperation> LoadSceneAsync(std::string name);

  static bool HasScene(std::string_view name);
  static const std::string& GetActiveSceneName();

  // A key that a scene's file may have beside its objects: what it holds becomes `value` when the
  // scene replaces the old one, and a scene without it gives T(). Adding a key again replaces it.
  template <class T>
  static void AddSetting(std::string key, T& value) {
    AddSetting({std::move(key), &TypeOf<T>(), [] { return std::make_shared<T>(); },
                [&value](void* read) { value = std::move(*static_cast<T*>(read)); }});
  }

  struct Setting {
    std::string key;
    const TypeInfo* type = nullptr;
    std::function<std::shared_ptr<void>()> makeDefault;
    std::function<void(void*)> take;
  };
  static void AddSetting(Setting setting);
};

}  // namespace velto
