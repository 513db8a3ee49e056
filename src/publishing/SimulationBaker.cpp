/*
 * Finds the animator simulation data that names a controller in the layout's stored files, loads
 * it through the engine and fills in the controller's states. Baker filters the files by their
 * text, then parses and searches them, and shares one Loader among them. The new texts are
 * gathered in memory by file; the sources are not written to.
 */
#include "publishing/SimulationBaker.h"

#include <nlohmann/json.hpp>
#include <optional>

#include "battle/data/AnimatorSimulationDataObject.h"
#include "scripting/startup/BindAll.h"
#include "velto/EngineModules.h"
#include "velto/animation/AnimatorController.h"
#include "velto/assets/StoredForm.h"
#include "velto/core/Files.h"
#include "velto/core/Log.h"
#include "velto/scene/Application.h"
#include "velto/scene/FrameLoop.h"

using namespace velto;

namespace {

using Json = nlohmann::ordered_json;

constexpr int kMaxDepth = 400;
constexpr const char* kDataClass = "AnimatorSimulationData";
constexpr const char* kDataField = "simulationData";  // what it holds need not name its class

// Enough of the engine to load assets: it needs no display and no sound device.
class Loader {
 public:
  explicit Loader(const std::vector<std::string>& folders) {
    GetAllClasses();
    Application::Reset({.resourceFolders = folders});
    AddContentModules(loop_);
  }

  // The game would go on without what is missing, and its battles would silently go wrong.
  Ref<AnimatorSimulationDataObject> Read(const Json& json) const {
    std::optional<std::string> mistake;
    Ref<AnimatorSimulationDataObject> data;
    {
      const LogListener listener([&](std::string_view text, std::string_view, LogLevel level) {
        if (level >= LogLevel::Error && !mistake) mistake = text;
      });
      ReadStoredForm(json.dump(), data);
    }
    // The listener hears every thread, and its end waits for a call that is running on another, so
    // only now is `mistake` safe to read.
    if (mistake) Fail("{0}", *mistake);
    return data;
  }

 private:
  FrameLoop loop_;
};

// A state without a clip is added too, with a null clip; a controller without a graph adds
// nothing.
void AddStates(const AnimatorControllerBase& controller, AnimatorSimulationDataObject& data) {
  if (!controller.GetGraph()) return;
  for (const AnimatorLayer& layer : controller.GetGraph()->layers) {
    for (const AnimatorState& state : layer.states) {
      const AnimationClip* clip = state.clip ? &controller.Substitute(*state.clip) : nullptr;
      data.AddClip(state.name, clip, state.shortNameHash, state.tagHash);
    }
  }
}

void Bake(Json& json, const Loader& loader) {
  const Ref<AnimatorSimulationDataObject> data = loader.Read(json);
  // Taken out of the data, so that it is written without a controller, yet kept alive here for
  // AddStates. Where it is null, the JSON stays as it was.
  const Ref<AnimatorControllerBase> controller = std::exchange(data->controller, nullptr);
  if (!controller) return;
  data->Clear();
  AddStates(*controller, *data);
  // Overwrites the keys that the object writes and keeps the rest.
  json.update(Json::parse(WriteStoredForm(*data)));
}

bool IsUnbaked(const Json& json, std::string_view field) {
  // This also turns away anything but an object, on which `value` below would throw.
  if (!json.contains("controller")) return false;
  const Json named = json.value("class", Json());
  return field == kDataField ||
         (named.is_string() && named.get_ref<const std::string&>().starts_with(kDataClass));
}

void FindUnbaked(Json& json, std::string_view field, int depth, std::vector<Json*>& found) {
  // The search does not enter what it finds, so no found value lies inside another, and baking one
  // cannot move the next.
  if (IsUnbaked(json, field)) return found.push_back(&json);
  if (!json.is_structured()) return;
  // An object or array at depth 400 is refused, which bounds the recursion.
  Require(depth < kMaxDepth, "it is nested too deeply");
  for (const auto& entry : json.items()) FindUnbaked(entry.value(), entry.key(), depth + 1, found);
}

class Baker {
 public:
  explicit Baker(const std::vector<std::string>& folders) : folders_(folders) {}

  void BakeFiles(const AssetLayout::Files& files) {
    for (const auto& [path, source] : files) {
      try {
        if (AssetLayout::IsStoredForm(path)) BakeFile(source.file);
      } catch (const Error& mistake) {
        Fail("Cannot bake {0}: {1}", source.spelling, mistake.what());
      }
    }
  }

  std::map<std::string, std::string> TakeBaked() { return std::move(baked_); }

 private:
  void BakeFile(const std::string& file) {
    const std::string text = ReadTextFile(file).value_or("");
    // A cheap test that saves most parsing; a file that cannot be found counts as empty and ends
    // here too.
    if (text.find(kDataClass) == text.npos && text.find(kDataField) == text.npos) return;
    // The game's loader will say what is wrong with a malformed file.
    Json document =
        Json::parse(text, nullptr, /*allow_exceptions=*/false, /*ignore_comments=*/true);
    std::vector<Json*> unbaked;
    // A malformed file parses to a discarded value, in which nothing is found, so it gets no entry
    // in the result.
    FindUnbaked(document, "", 0, unbaked);
    if (unbaked.empty()) return;
    // Started on the first need, so a game with nothing to bake starts no engine.
    if (!loader_) loader_.emplace(folders_);
    for (Json* json : unbaked) Bake(*json, *loader_);
    baked_[file] = document.dump();
  }

  const std::vector<std::string>& folders_;
  std::optional<Loader> loader_;
  std::map<std::string, std::string> baked_;
};

}  // namespace

std::map<std::string, std::string> BakeSimulationData(const AssetLayout& layout,
                                                      const std::vector<std::string>& folders) {
  Baker baker(folders);
  baker.BakeFiles(layout.builtIn);
  baker.BakeFiles(layout.looseFiles);
  for (const AssetLayout::Pack& pack : layout.packs) baker.BakeFiles(pack.files);
  return baker.TakeBaked();
}
