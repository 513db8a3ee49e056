#pragma once

#include <memory>
#include <string>
#include <vector>

#include "character/customise/CharacterCache.h"
#include "character/display/UIModelParams.h"
#include "velto/core/Callback.h"
#include "velto/scene/Component.h"
#include "velto/ui/RectTransform.h"

namespace velto {
class Camera;
class Light;
}  // namespace velto
class UIGestureControl;
class UIGestureEvent;

// What the two UI model viewers share: a model loaded by path, or a customised character, shown
// under the viewer's own camera and lights; the last few kept, parked far away, so that showing
// one again costs no load; presets per direction; turning by drag and animations by tap. Any
// callback may load, clear or destroy anything, the viewer included, so the viewer holds its
// entries by shared ownership and its models by handle, and looks again after each call.
class ModelViewer : public velto::ScriptBehaviour {
 public:
  using ModelCallback = velto::Callback<void(velto::SceneObject*)>;
  using ClickCallback = velto::Callback<void(std::string)>;
  using Entry = std::shared_ptr<ModelCacheMap>;

  // A customised request that came while a load was in flight.
  struct LoadData {
    std::string url, configPath, configName;
    ModelCallback callBack, postLoaded;
    std::string loadingFx;
  };

  void LoadModel(std::string url, ModelCallback callback, ModelCallback postLoaded,
                 std::string loadingSfx);
  void LoadModel(std::string url, std::string configPath, std::string subConfigName,
                 ModelCallback callback, ModelCallback postLoaded, std::string loadingSfx);
  virtual void ClearModel() = 0;
  void SetGestureClickedEvent(ClickCallback callback) { callbackClick = std::move(callback); }

  int GetDirection() const { return static_cast<int>(direction); }
  void SetDirection(int value);

  void OnFirstFrame() override;
  void OnEveryFrame() override;
  void OnDestroyed() override { EndLoadingEffect(); }

  velto::Handle<velto::RectTransform> gestureRect;
  std::vector<std::string> randAnimations;
  std::vector<velto::Handle<velto::RectTransform>> gestureIgnores;
  int cacheCount = 3;  // below 1 counts as 1
  velto::Vector3 cachePosition{10000, 10000, 10000};
  UIModelDirection direction = UIModelDirection::Forward;
  int depth = 24;
  std::string animationName;
  velto::Vector3 cameraOffset{0};

  velto::Handle<velto::Camera> camera;
  velto::Handle<velto::Transform> container;
  velto::Handle<velto::Light> light1, light2;
  std::vector<Entry> modelMap;  // least recently shown first
  std::string localModelUrl;    // the current path
  std::string readyClearUrl;    // to be parked when it arrives
  velto::Handle<UIGestureControl> gesture;
  velto::Vector2 lastGesturePos{0};  // (0, 0): no point yet
  int _loadingSfxId = 0;
  bool _isLoading = false;
  std::string _loadingUrl;
  std::vector<LoadData> _loadDatas;
  ClickCallback callbackClick;

 protected:
  // Where the two viewers differ.
  struct Manner {
    // Whether a shown model's repeat also runs postLoaded and the start animation.
    bool repeatsRunEverything = true;
    // Whether a repeat of the current customised path hands a still-loading model (none) to the
    // re-skin rather than going on to load.
    bool reskinsWhileLoading = false;
  };

  explicit ModelViewer(Manner manner) : manner_(manner) {}

  // The camera, the container and the two point lights.
  void FindParts();
  // The drag handler for every gesture and, with animations to play, the tap handler.
  void AddGesture(velto::RectTransform& area);

  virtual void Park(velto::SceneObject& model);
  virtual void PutInView(velto::SceneObject& model);
  // A model that arrived when it was no longer the current one.
  virtual void ParkOnArrival(velto::SceneObject& model);
  // The UI object that gestures must start on, if any.
  virtual velto::SceneObject* GetGestureTarget() const = 0;
  virtual bool AcceptsDrag(const UIGestureEvent& /*event*/) const { return true; }
  // The leading entries of randAnimations that taps choose from.
  virtual int GetTapCount() const = 0;
  // Where the loading effect shows: its parent's rectangle, whose centre it takes.
  virtual velto::RectTransform* GetLoadingEffectArea() const = 0;

  bool StartsOnTarget(const UIGestureEvent& event) const;
  // One of `count` entries of randAnimations from `first`; the first when there are none.
  void PlayChosen(int first, int count);
  Entry FindEntry(std::string_view url) const;
  velto::SceneObject* GetCurrentModel() const;
  void ParkCurrent();

 private:
  enum class Answer { Done, GoOn };
  // Whether a request's path is the one shown or being loaded, or one only kept in the cache.
  enum class Known { Current, Cached };

  Answer ServeKnownPath(Known known, const std::string& url, const std::string& configPath,
                        const std::string& subConfigName, const ModelCallback& callback,
                        const ModelCallback& postLoaded);
  void Reskin(velto::SceneObject* model, const std::string& configPath,
              const std::string& subConfigName, ModelCallback callback, ModelCallback postLoaded);
  void Rebuild(const Entry& entry);
  void ShowCached(const Entry& entry);
  void ShowModel(velto::SceneObject& model, const Entry& entry);
  void BeginLoad(const std::string& url, const std::string& subConfigName,
                 const std::string& loadingSfx);
  // What the load brought, or none; the viewer may be gone by then.
  static void Arrive(velto::Handle<ModelViewer> self, const std::string& url,
                     velto::Handle<velto::SceneObject> model, const std::string& subConfigName,
                     const ModelCallback& callback, const ModelCallback& postLoaded);
  void Place(const std::string& url, velto::SceneObject& model, const std::string& subConfigName);
  void FinishLoad(const std::string& url, bool arrived);
  Entry Insert(const std::string& url, velto::SceneObject* model, const std::string& subConfigName);
  void MoveToEnd(const Entry& entry);
  void RemoveEntry(const Entry& entry);
  void ForgetLostModel(const std::string& url);
  void ApplyPreset(const Entry& entry);
  void SetStartAnimation(velto::SceneObject& model, const std::string& state);

  void StartLoadingEffect(const std::string& path);
  void EndLoadingEffect();

  void OnDrag(UIGestureEvent& event);
  void OnTap(UIGestureEvent& event);
  void Play(int index);
  void FitIgnoreColliders();
  void ServeQueue();

  Manner manner_;
};

// The members that both viewers give scripts, described once.
template <class T>
void DescribeModelViewer(velto::Class<T>& c);
