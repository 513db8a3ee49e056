/*
 * Shows one model at a time before a camera and keeps recent ones parked in a small cache. A
 * request is answered from the current entry, then from a cached one, and else goes through
 * BeginLoad to Arrive, Place and FinishLoad. Customised requests that meet a running load wait in
 * a queue that OnEveryFrame serves. modelMap runs from least to most recently used, and
 * localModelUrl names the path that should be in view. Script callbacks may destroy the viewer or
 * the model, so both are held by handle and tested again afterwards.
 */
#include "character/display/ModelViewer.h"

#include <algorithm>

#include "character/customise/CustomizeCharacter.h"
#include "character/display/UIModelComponent.h"
#include "character/display/UIModelPhotoComponent.h"
#include "render/effects/XEffectComponent.h"
#include "render/effects/XEffectManager.h"
#include "resources/XRes.h"
#include "ui/gesture/UIGestureControl.h"
#include "velto/animation/Animator.h"
#include "velto/core/Error.h"
#include "velto/core/Log.h"
#include "velto/core/Random.h"
#include "velto/graphics/Camera.h"
#include "velto/graphics/Light.h"
#include "velto/physics/BoxCollider.h"
#include "velto/scene/SceneObject.h"
#include "velto/scene/Time.h"
#include "velto/ui/CanvasGroup.h"
#include "velto/ui/EventSystem.h"
#include "velto/ui/RectTransform.h"

using namespace velto;

namespace {

constexpr float kSteadyTurnSpeed = 200;  // degrees a second while the finger rests on x
constexpr float kTurnSpeed = 400;
constexpr float kForwardYaw = 90;
constexpr float kRightWardYaw = 270;
constexpr std::uint64_t kTapSeed = 20;
constexpr const char* kBodyChild = "model";

// Taps choose their animation from a generator of their own, never the battle's.
Random& TapChoices() {
  // One generator serves all viewers, and its fixed seed makes the sequence of choices start the
  // same on each run.
  static Random random(kTapSeed);
  return random;
}

// A light that FindParts did not find is null here and is passed over.
void SetUpLight(Light* light, Vector3 position, Color color, float range, float intensity) {
  if (!light) return;
  light->GetTransform().SetLocalPosition(position);
  light->color = color;
  light->range = range;
  light->intensity = intensity;
}

// A repeat that runs everything, before its callback: the script's postLoaded again, then the
// shown model's start animation anew.
void RerunPostLoaded(SceneObject* object, const Handle<SceneObject>& shown,
                     const ModelViewer::ModelCallback& postLoaded) {
  postLoaded(object);
  // Tested after postLoaded, which may have destroyed the shown model.
  if (SceneObject* model = Live(shown)) {
    if (auto* start = model->GetComponent<ModelStartAnimation>()) start->Trigger();
  }
}

}  // namespace

// Scripts pass a plain number, so it is checked before the cast and direction holds one of the
// three values. The model in view does not turn until the next ApplyPreset.
void ModelViewer::SetDirection(int value) {
  Require(value >= 0 && value <= static_cast<int>(UIModelDirection::RightWard),
          "A direction is 0 (forward), 1 (leftward) or 2 (rightward), not {0}", value);
  direction = static_cast<UIModelDirection>(value);
}

// The parts are found by fixed child names, so renaming a child disconnects it. A missing camera
// or light is tolerated where it is used; without a container, Place cannot keep a model.
void ModelViewer::FindParts() {
  const Transform& own = GetTransform();
  if (Transform* found = own.Find("Camera"))
    camera = found->GetSceneObject().GetComponent<Camera>();
  container = own.Find("Model");
  if (Transform* found = own.Find("Model/Point light (1)"))
    light1 = found->GetSceneObject().GetComponent<Light>();
  if (Transform* found = own.Find("Model/Point light (2)"))
    light2 = found->GetSceneObject().GetComponent<Light>();
}

void ModelViewer::AddGesture(RectTransform& area) {
  UIGestureControl& control = area.GetSceneObject().AddComponent<UIGestureControl>();
  gesture = &control;
  // The gesture control sits on the area's object and may outlive the viewer, so the handlers hold
  // a handle and do nothing once it is empty.
  const Handle<ModelViewer> self = this;
  control.AddHandler(area, UIGestureType::All, [self](UIGestureEvent& event) {
    if (ModelViewer* viewer = self.Get()) viewer->OnDrag(event);
  });
  // Taps are wired up here or not at all: names added to an empty list after this call get no
  // click handler.
  if (randAnimations.empty()) return;
  control.AddHandler(area, UIGestureType::Click, [self](UIGestureEvent& event) {
    if (ModelViewer* viewer = self.Get()) viewer->OnTap(event);
  });
}

// Works on the control that AddGesture made, so that call has to come before the first frame;
// without it the ignored areas are not registered.
void ModelViewer::OnFirstFrame() {
  UIGestureControl* control = gesture.Get();
  if (!control) return;
  for (const Handle<RectTransform>& ignore : gestureIgnores) {
    if (RectTransform* rect = ignore.Get()) control->AddIgnore(rect);
  }
}

void ModelViewer::OnEveryFrame() {
  FitIgnoreColliders();
  ServeQueue();
}

void ModelViewer::FitIgnoreColliders() {
  for (const Handle<RectTransform>& ignore : gestureIgnores) {
    RectTransform* rect = ignore.Get();
    auto* box = rect ? rect->GetSceneObject().GetComponent<BoxCollider>() : nullptr;
    if (!box) continue;
    const Rect area = rect->GetRect();
    // The collider is written to just when the size differs, not on each frame.
    if (area.width == box->size.x && area.height == box->size.y) continue;
    const Vector2 pivot = rect->GetPivot();
    // Moves the box from the pivot to the middle of the rectangle: with a width of 200, pivot 0
    // gives a centre of 100 and pivot 0.5 gives 0.
    box->center = Vector3((0.5f - pivot.x) * area.width, (0.5f - pivot.y) * area.height, 0);
    box->size = Vector3(area.width, area.height, 1);
  }
}

// Only the last request is served; it is taken before the queue is emptied, so that a request made
// from its own callbacks waits its turn.
void ModelViewer::ServeQueue() {
  if (_isLoading || _loadDatas.empty()) return;
  LoadData last = std::move(_loadDatas.back());
  // The earlier requests are dropped here, and none of their callbacks run.
  _loadDatas.clear();
  LoadModel(std::move(last.url), std::move(last.configPath), std::move(last.configName),
            std::move(last.callBack), std::move(last.postLoaded), std::move(last.loadingFx));
}

void ModelViewer::LoadModel(std::string url, std::string configPath, std::string subConfigName,
                            ModelCallback callback, ModelCallback postLoaded,
                            std::string loadingSfx) {
  // Comes first, so that a model destroyed by a script is not taken for the current or a cached
  // one below.
  ForgetLostModel(url);
  if (url == localModelUrl && ServeKnownPath(Known::Current, url, configPath, subConfigName,
                                             callback, postLoaded) == Answer::Done)
    return;
  // From here on another model is to be shown, so the current one leaves the view before a cached
  // one enters it or a load begins.
  ParkCurrent();
  if (ServeKnownPath(Known::Cached, url, configPath, subConfigName, callback, postLoaded) ==
      Answer::Done)
    return;
  // One customised load at a time: the request waits with all its arguments and goes through this
  // method again when ServeQueue takes it.
  if (_isLoading) {
    _loadDatas.push_back({std::move(url), std::move(configPath), std::move(subConfigName),
                          std::move(callback), std::move(postLoaded), std::move(loadingSfx)});
    return;
  }
  BeginLoad(url, subConfigName, loadingSfx);
  // A cache answer comes inside this call, and its callbacks may destroy this viewer.
  CustomizeCharacter::LoadCharacterAsync(
      url, std::move(configPath), subConfigName,
      [self = Handle<ModelViewer>(this), url, subConfigName, callback, postLoaded](
          SceneObject* model) { Arrive(self, url, model, subConfigName, callback, postLoaded); });
}

// A customised request for the current path or a cached one. A variant that needs a rebuild drops
// the entry and goes on to a load; else a cached entry comes into view and its model is re-skinned.
ModelViewer::Answer ModelViewer::ServeKnownPath(Known known, const std::string& url,
                                                const std::string& configPath,
                                                const std::string& subConfigName,
                                                const ModelCallback& callback,
                                                const ModelCallback& postLoaded) {
  const Entry entry = FindEntry(url);
  if (!entry) return Answer::GoOn;  // for the current path, it was evicted meanwhile
  if (entry->IsNeedReload(subConfigName)) {
    Rebuild(entry);
    return Answer::GoOn;
  }
  if (known == Known::Cached) ShowCached(entry);
  SceneObject* model = Live(entry->model);
  // For the current path, this manner lets a model that is still loading through:
  // RefreshCutomization then gets null and answers the callback at once.
  const bool reskinsNone = known == Known::Current && manner_.reskinsWhileLoading;
  // An entry without a live model cannot be re-skinned, so the request goes on to the queue or to
  // a load.
  if (!model && !reskinsNone) return Answer::GoOn;
  Reskin(model, configPath, subConfigName, callback, postLoaded);
  return Answer::Done;
}

void ModelViewer::Reskin(SceneObject* model, const std::string& configPath,
                         const std::string& subConfigName, ModelCallback callback,
                         ModelCallback postLoaded) {
  const bool runsEverything = manner_.repeatsRunEverything;
  // The re-skin keeps the entry's variant name: only a rebuild changes it.
  CustomizeCharacter::RefreshCutomization(
      model, configPath, subConfigName,
      [runsEverything, callback, postLoaded,
       shown = Handle<SceneObject>(model)](SceneObject* object) {
        // In the plain manner a repeat runs callback alone, with whatever object comes back. In
        // the other, postLoaded runs first, and a null object ends it with neither.
        if (!runsEverything) return callback(object);
        if (!object) return;
        RerunPostLoaded(object, shown, postLoaded);
        callback(object);
      });
}

// Clearing the current path matters as much as removing the entry: the request that goes on finds
// nothing current or cached under this path and reaches a load.
void ModelViewer::Rebuild(const Entry& entry) {
  if (SceneObject* model = Live(entry->model)) Destroy(model);
  RemoveEntry(entry);
  localModelUrl.clear();
}

void ModelViewer::ShowCached(const Entry& entry) {
  // The path becomes current even when its model has not arrived; Place compares against it to
  // decide between view and parking.
  localModelUrl = entry->url;
  MoveToEnd(entry);
  SceneObject* model = Live(entry->model);
  if (!model) return;
  // readyClearUrl works once: the model it names is parked instead of shown, and the mark is used
  // up.
  if (readyClearUrl == entry->url) {
    Park(*model);
    readyClearUrl.clear();
    return;
  }
  ShowModel(*model, entry);
}

// The preset is applied again on each showing, because direction may have changed while the model
// was parked.
void ModelViewer::ShowModel(SceneObject& model, const Entry& entry) {
  PutInView(model);
  SetStartAnimation(model, animationName);
  ApplyPreset(entry);
}

// Unlike the customised form, this one does not queue: a new path starts its load even while
// another is running. Place parks a model that arrives when its path is no longer current.
void ModelViewer::LoadModel(std::string url, ModelCallback callback, ModelCallback postLoaded,
                            std::string loadingSfx) {
  ForgetLostModel(url);
  if (url == localModelUrl) {
    if (const Entry entry = FindEntry(url)) {
      // While its model is still on its way, a repeat has nothing to show.
      const Handle<SceneObject> model = Live(entry->model);
      if (!model) return;
      if (manner_.repeatsRunEverything) RerunPostLoaded(model.Get(), model, postLoaded);
      callback(model.Get());
      return;
    }
  }
  ParkCurrent();
  if (const Entry entry = FindEntry(url)) {
    localModelUrl = url;
    MoveToEnd(entry);
    const Handle<SceneObject> model = Live(entry->model);
    // A path still loading has become current again and moved to the end of the cache; its own
    // arrival will bring it into view.
    if (!model) return;
    if (url == readyClearUrl) {
      Park(*model);
      readyClearUrl.clear();
      return;
    }
    const Handle<ModelViewer> self = this;
    if (manner_.repeatsRunEverything) postLoaded(model.Get());
    // postLoaded is script code and may have destroyed the viewer or the model, so neither is
    // touched before this test.
    if (!self || !Live(model)) return;
    ShowModel(*model, entry);
    callback(model.Get());
    return;
  }
  BeginLoad(url, "", loadingSfx);
  XRes::LoadAsync(url, ClassOf<SceneObject>(),
                  [self = Handle<ModelViewer>(this), url, callback, postLoaded](XRes::Asset asset) {
                    // Stays empty if the asset is no scene object, and Arrive treats that as a
                    // load that failed.
                    Handle<SceneObject> model;
                    if (const auto* original = Cast<SceneObject>(asset.Get()))
                      Guarded([&] { model = &Instantiate(*original); });
                    Arrive(self, url, model, "", callback, postLoaded);
                  });
}

void ModelViewer::BeginLoad(const std::string& url, const std::string& subConfigName,
                            const std::string& loadingSfx) {
  // Set before the effect is requested, because the effect's callback ends the effect at once when
  // no load is running.
  _isLoading = true;
  _loadingUrl = url;
  StartLoadingEffect(loadingSfx);
  localModelUrl = url;
  // An entry with no model marks the path as on its way. Place fills it in on arrival, and
  // FinishLoad removes it if nothing came.
  Insert(url, nullptr, subConfigName);
}

// Static in effect: it works through handles because the viewer may be gone. The order is
// postLoaded, Place, callback, FinishLoad, with the viewer looked up again after each script
// callback.
void ModelViewer::Arrive(Handle<ModelViewer> self, const std::string& url,
                         Handle<SceneObject> model, const std::string& subConfigName,
                         const ModelCallback& callback, const ModelCallback& postLoaded) {
  if (!Live(model)) {
    if (ModelViewer* viewer = self.Get()) viewer->FinishLoad(url, false);
    return;
  }
  postLoaded(model.Get());
  if (!Live(model)) {  // the script took it
    if (ModelViewer* viewer = self.Get()) viewer->FinishLoad(url, false);
    return;
  }
  if (ModelViewer* viewer = self.Get()) {
    viewer->Place(url, *model, subConfigName);
  } else {
    Destroy(model.Get());  // the viewer went during the load, and its window with it
  }
  // The load is still in flight during the callback: what it asks for meanwhile waits in the queue.
  callback(model.Get());
  if (ModelViewer* viewer = self.Get()) viewer->FinishLoad(url, true);
}

void ModelViewer::Place(const std::string& url, SceneObject& model,
                        const std::string& subConfigName) {
  // Without a live container there is nowhere to put the model, so it is destroyed here instead of
  // being left loose in the scene.
  Transform* parent = Live(container);
  if (!parent) {
    // A viewer on its way out is not asked where its container went.
    if (!IsDoomed())
      Log::Error("The model viewer on {0} has no model container for {1}",
                 GetSceneObject().GetName(), url);
    Destroy(&model);
    return;
  }
  model.GetTransform().SetParent(parent, false);
  if (auto* animator = model.GetComponent<Animator>()) animator->SetEnabled(true);
  SetStartAnimation(model, animationName);
  Entry entry = FindEntry(url);
  // A path can be loaded twice over. The model that was there is destroyed, so an entry holds one
  // model at a time.
  if (entry) {
    if (SceneObject* previous = Live(entry->model); previous && previous != &model)
      Destroy(previous);
    entry->model = &model;
  } else {
    // The entry may have been evicted during the load, so the arrived model gets a new one.
    entry = Insert(url, &model, subConfigName);
  }
  // The user moved on to another path during the load. The model stays cached but out of view, and
  // a pending readyClearUrl mark for it is used up.
  if (url != localModelUrl) {
    ParkOnArrival(model);
    if (readyClearUrl == url) readyClearUrl.clear();
  } else if (readyClearUrl == url) {
    Park(model);
    readyClearUrl.clear();
  } else {
    PutInView(model);
  }
  ApplyPreset(entry);
}

// A load that yields nothing leaves no trace: no entry, no current path, no effect.
void ModelViewer::FinishLoad(const std::string& url, bool arrived) {
  // The effect belongs to the load begun last, so the end of another path's load leaves it
  // running.
  if (_loadingSfxId != 0 && url == _loadingUrl) EndLoadingEffect();
  _isLoading = false;
  if (arrived) return;
  // An entry with a live model stays, even when this load failed, since an earlier one may have
  // filled it.
  if (const Entry entry = FindEntry(url); entry && !Live(entry->model)) RemoveEntry(entry);
  if (localModelUrl == url) localModelUrl.clear();
}

// A known path gives back its entry unchanged: the model and variant name passed in are then not
// used.
ModelViewer::Entry ModelViewer::Insert(const std::string& url, SceneObject* model,
                                       const std::string& subConfigName) {
  Entry entry = FindEntry(url);
  if (!entry) {
    entry = std::make_shared<ModelCacheMap>(url, subConfigName, model);
    modelMap.push_back(entry);
  }
  // With a cacheCount of 3, a fourth entry pushes out the one at the front, and its model is
  // destroyed. The limit is at least 1 and a new entry stands at the back, so it is not the one to
  // go.
  if (std::ssize(modelMap) > std::max(cacheCount, 1)) {
    const Entry oldest = modelMap.front();
    modelMap.erase(modelMap.begin());
    if (SceneObject* evicted = Live(oldest->model)) Destroy(evicted);
  }
  return entry;
}

ModelViewer::Entry ModelViewer::FindEntry(std::string_view url) const {
  const auto found = std::ranges::find(modelMap, url, [](const Entry& e) { return e->url; });
  return found == modelMap.end() ? nullptr : *found;
}

// Pass a copy of the pointer, not a reference into modelMap: erasing shifts the elements, and the
// reference would no longer name the same entry. Callers pass a local.
void ModelViewer::MoveToEnd(const Entry& entry) {
  RemoveEntry(entry);
  modelMap.push_back(entry);
}

// Compares pointers, not paths, and does nothing if the entry has already left the cache.
void ModelViewer::RemoveEntry(const Entry& entry) { std::erase(modelMap, entry); }

// A model that a script destroyed is no longer cached: its path loads afresh. One still on its way
// has never had an object.
void ModelViewer::ForgetLostModel(const std::string& url) {
  const Entry entry = FindEntry(url);
  // Slot 0 belongs to an entry still waiting for its first model, which must survive so that Place
  // can fill it.
  if (!entry || entry->model.GetSlot() == 0 || Live(entry->model)) return;
  RemoveEntry(entry);
  if (localModelUrl == url) localModelUrl.clear();
}

// Null if no path is current, if its entry was evicted, if the model is still loading or if a
// script destroyed it.
SceneObject* ModelViewer::GetCurrentModel() const {
  if (localModelUrl.empty()) return nullptr;
  const Entry entry = FindEntry(localModelUrl);
  return entry ? Live(entry->model) : nullptr;
}

void ModelViewer::ParkCurrent() {
  if (SceneObject* model = GetCurrentModel()) Park(*model);
}

// Parking changes the position alone; the model stays under the container and in the cache.
void ModelViewer::Park(SceneObject& model) { model.GetTransform().SetLocalPosition(cachePosition); }

void ModelViewer::PutInView(SceneObject& model) {
  model.GetTransform().SetLocalPosition(Vector3(0));
}

void ModelViewer::ParkOnArrival(SceneObject& model) { Park(model); }

// Adds the component if the model has none. The state stays stored on it, which is why
// RerunPostLoaded can trigger it without a name.
void ModelViewer::SetStartAnimation(SceneObject& model, const std::string& state) {
  auto& start = model.GetOrAddComponent<ModelStartAnimation>();
  start.animationName = state;
  start.Trigger();
}

// Works in two stages. The body is turned whenever the model has a parameter component; camera,
// scale and lights need a preset for the direction and a camera as well.
void ModelViewer::ApplyPreset(const Entry& entry) {
  SceneObject* model = entry ? Live(entry->model) : nullptr;
  const auto* params = model ? model->GetComponent<UIModelParamsComponent>() : nullptr;
  if (!params) return;
  const UIModelParamsObject* preset = params->GetParams(direction);
  const bool mirrored = direction == UIModelDirection::RightWard;
  if (Transform* body = model->GetTransform().Find(kBodyChild)) {
    const Vector3 amend = preset ? preset->rotationAmend : Vector3(0);
    // With no amendment, rightward gives a yaw of 270 and an x scale of -1, a mirror image;
    // forward and leftward give 90 and 1.
    body->SetLocalEulerAngles(Vector3(0, mirrored ? kRightWardYaw : kForwardYaw, 0) + amend);
    body->SetLocalScale(Vector3(mirrored ? -1 : 1, 1, 1));
  }
  Camera* eye = camera.Get();
  if (!preset || !eye) return;
  // cameraOffset is this viewer's own shift, added to the preset's position, so one preset can
  // serve viewers framed differently.
  eye->GetTransform().SetLocalPosition(preset->cameraPosition + cameraOffset);
  model->GetTransform().SetLocalScale(Vector3(preset->modelScale));
  SetUpLight(light1.Get(), preset->light1Position, preset->light1Color, preset->light1Range,
             preset->light1Intensity);
  SetUpLight(light2.Get(), preset->light2Position, preset->light2Color, preset->light2Range,
             preset->light2Intensity);
}

// The effect arrives by callback, perhaps after the load it stands for has ended. A viewer without
// an effect area, or a request without a path, shows none.
void ModelViewer::StartLoadingEffect(const std::string& path) {
  RectTransform* area = GetLoadingEffectArea();
  if (!area || path.empty()) return;
  const Handle<ModelViewer> self = this;
  const Handle<RectTransform> heldArea = area;
  XEffectManager::GenerateAsync(
      &area->GetSceneObject(), path, 0, [self, heldArea](XEffectComponent* effect) {
        if (!effect) return;
        ModelViewer* viewer = self.Get();
        RectTransform* rect = heldArea.Get();
        // With no time of its own it would last for ever: whoever is not waiting ends it at once.
        const bool isGone = !Live(viewer) || !Live(rect);
        // isGone comes first, because the other two tests read the viewer. An id already set means
        // that another effect is on show, and one is enough.
        if (isGone || !viewer->_isLoading || viewer->_loadingSfxId != 0) {
          XEffectManager::Destroy(effect->gid);
          return;
        }
        const Rect area = rect->GetRect();
        // The middle of the rectangle in its own coordinates: an x of -100 and a width of 200 give
        // 0.
        effect->GetTransform().SetLocalPosition(
            Vector3(area.x + area.width / 2, area.y + area.height / 2, 0));
        viewer->_loadingSfxId = effect->gid;
      });
}

void ModelViewer::EndLoadingEffect() {
  if (_loadingSfxId == 0) return;
  // The id is back to 0 before Destroy runs, so a second call finds nothing to end.
  XEffectManager::Destroy(std::exchange(_loadingSfxId, 0));
}

// The gesture counts if the target is the first thing hit where it started. Anything lying over
// the target blocks it, while a drag that leaves the target goes on turning the model.
bool ModelViewer::StartsOnTarget(const UIGestureEvent& event) const {
  const SceneObject* target = GetGestureTarget();
  return target && ui::EventSystem::RaycastFirst(event.startPosition).sceneObject.Get() == target;
}

void ModelViewer::OnDrag(UIGestureEvent& event) {
  if (event.type != UIGestureType::Up && event.type != UIGestureType::Move) return;
  if (!StartsOnTarget(event) || !AcceptsDrag(event)) return;
  if (event.type == UIGestureType::Up) {
    // Zero stands for no previous point, so the first move of the next drag records its position
    // without turning the model.
    lastGesturePos = Vector2(0);
    return;
  }
  // Moves are ignored while the surrounding group is not interactable. A release is handled above,
  // so it resets the drag even then.
  const auto* group = GetSceneObject().GetComponentInParent<CanvasGroup>();
  if (group && !group->IsInteractable()) return;
  if (SceneObject* model = GetCurrentModel(); model && lastGesturePos != Vector2(0)) {
    // The way comes from the whole gesture, not from this step of it.
    float angle = (event.endPosition.x == lastGesturePos.x ? kSteadyTurnSpeed : kTurnSpeed) *
                  Time::GetDeltaTime();
    // A step of 0.02 seconds at 400 turns by 8 degrees. After a drag of 100 to the right, coming
    // back by 30 still turns the same way, as the end lies right of the start.
    if (event.endPosition.x - event.startPosition.x > 0) angle = -angle;
    model->GetTransform().Rotate(FromEuler(Vector3(0, angle, 0)), Space::Self);
  }
  lastGesturePos = event.endPosition;
}

void ModelViewer::OnTap(UIGestureEvent& event) {
  if (!StartsOnTarget(event)) return;
  PlayChosen(0, GetTapCount());
}

// The first index lets a caller choose from one stretch of randAnimations instead of the whole
// list.
void ModelViewer::PlayChosen(int first, int count) { Play(first + TapChoices().Range(0, count)); }

void ModelViewer::Play(int index) {
  SceneObject* model = GetCurrentModel();
  // An index past the end is ignored, as is a tap with no model in view. Negative indices are not
  // caught here, so callers must not pass them.
  if (index >= std::ssize(randAnimations) || !model) return;
  // A copy, so the name stays valid whatever the start animation or the click callback does to the
  // list.
  const std::string state = randAnimations[index];
  SetStartAnimation(*model, state);
  ApplyPreset(FindEntry(localModelUrl));
  // Comes last, since script code may change or destroy what the lines above use.
  callbackClick(state);
}

namespace {

// Both callbacks are a viewer's whole answer: a load without them is a mistake in the script.
void RequireCallbacks(const ModelViewer::ModelCallback& callback,
                      const ModelViewer::ModelCallback& postLoaded) {
  Require(callback && postLoaded, "A model load needs a callback and a postLoaded function");
}

}  // namespace

// Shared by both viewer classes, so a script finds the same fields and methods on each. The
// shorter LoadModel forms pass an empty effect path, which StartLoadingEffect takes as no effect.
template <class T>
void DescribeModelViewer(Class<T>& c) {
  using Callback = ModelViewer::ModelCallback;
  c.Field("gestureRect", &T::gestureRect)
      .Field("randAnimations", &T::randAnimations)
      .Field("gestureIgnores", &T::gestureIgnores)
      .Field("cacheCount", &T::cacheCount)
      .Doc("Below 1 it keeps one.")
      .Property("direction", &T::GetDirection, &T::SetDirection, Stored | Script)
      .Doc("0 forward, 1 leftward, 2 rightward (mirrored).")
      .Field("depth", &T::depth)
      .Field("animationName", &T::animationName)
      .Field("cameraOffset", &T::cameraOffset)
      .Field("cachePosition", &T::cachePosition, Stored)
      .Method("LoadModel(url, callback!, postLoaded!)",
              [](T& self, std::string url, Callback callback, Callback postLoaded) {
                // Checked before the viewer is touched, so a refused call changes neither the
                // cache nor the current path. The loading code calls both functions without
                // testing them.
                RequireCallbacks(callback, postLoaded);
                self.LoadModel(std::move(url), std::move(callback), std::move(postLoaded), "");
              })
      .Method("LoadModel(url, callback!, postLoaded!, loadingSfx)",
              [](T& self, std::string url, Callback callback, Callback postLoaded,
                 std::string loadingSfx) {
                RequireCallbacks(callback, postLoaded);
                self.LoadModel(std::move(url), std::move(callback), std::move(postLoaded),
                               std::move(loadingSfx));
              })
      .Doc("postLoaded gets a newly arrived model before the viewer places it, callback after.")
      .Method("LoadModel(url, configPath, subConfigName, callback!, postLoaded!)",
              [](T& self, std::string url, std::string configPath, std::string name,
                 Callback callback, Callback postLoaded) {
                RequireCallbacks(callback, postLoaded);
                self.LoadModel(std::move(url), std::move(configPath), std::move(name),
                               std::move(callback), std::move(postLoaded), "");
              })
      .Method("LoadModel(url, configPath, subConfigName, callback!, postLoaded!, loadingSfx)",
              [](T& self, std::string url, std::string configPath, std::string name,
                 Callback callback, Callback postLoaded, std::string loadingSfx) {
                RequireCallbacks(callback, postLoaded);
                self.LoadModel(std::move(url), std::move(configPath), std::move(name),
                               std::move(callback), std::move(postLoaded), std::move(loadingSfx));
              })
      .Doc(
          "A customised character; one already shown is re-skinned. Requests made while a load "
          "is in flight wait, and only the last of them is served.")
      .Method("ClearModel", &T::ClearModel)
      .Method("SetGestureClickedEvent(callback)", &T::SetGestureClickedEvent);
}

// The template's body is in a source file, so each class that uses it needs its line here; a
// further viewer class without one would not link.
template void DescribeModelViewer(Class<UIModelComponent>& c);
template void DescribeModelViewer(Class<UIModelPhotoComponent>& c);
