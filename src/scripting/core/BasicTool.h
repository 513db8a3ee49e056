#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "velto/core/Callback.h"
#include "velto/core/Handle.h"
#include "velto/core/Vector.h"
#include "velto/scene/Task.h"

enum class XEase;

namespace velto {
class AnimationCurve;
class Material;
class BoxCollider;
class SceneObject;
class Texture2D;
}  // namespace velto

namespace velto::ui {
class Image;
class RawImage;
}  // namespace velto::ui

// The scripts' one class-wide facade. Its members belong to several subsystems, so it is declared
// here, where each of them may include it, and each owner defines its own members and their part
// of the description in its own folder. Start-up joins the parts into the one Lua class.
class BasicTool {
 public:
  // The whole description, in the order below (src/scripting/startup/BasicTool.cpp).
  static void Describe(velto::Class<BasicTool>& c);

  // Application: versions, display formats, clock, audio, quitting, the boot bar
  // (src/scripting/startup/BasicTool.cpp).
  static std::string GetVersion();
  static int GetVersionCode();
  static std::string GetVersionIdentifier();
  // An empty text changes nothing.
  static void SetVersionRequestForce(std::string force);
  // From a million on, both count in 万 (ten thousands) and then in 亿 (hundred millions).
  static std::string MoneyFormat(float number);
  static std::string NumberFormat(float number);
  // The millisecond within the current second.
  static int GetSystemTime();
  static std::string GetSystemTimeString();
  static void OpenAudio(bool open);
  static bool GetAudio();
  // The one handler of the Escape key, which is a phone's back key.
  static void RegisterEscapeHandler(velto::Callback<void()> handler);
  static void HandleEscape();
  // Does nothing off Android and iPhone.
  static void KillApplication();
  // Moves the boot screen's bar, if there is one.
  static void BootProgress(float fraction, std::string_view info);
  static void SetCrashFilter(std::string_view filter);
  // On the shared task runner.
  static velto::Ref<velto::RunningTask> StartCoroutine(velto::Task task);

  // Battle camera, shakes and the attack range of a clip (src/battle/camera/BasicToolCamera.cpp).
  // True while there is no battle camera.
  static bool GetIsPVP();
  // These three do nothing without one. `thePriority` multiplies the preset's yaw.
  static void AddCameraModifierForCharge(bool isPvp, int theModNum, std::string_view theName,
                                         int thePriority, float loopDuration);
  static void RemoveCameraModifier(std::string_view name);
  static void SetAnimationFollow(float fMinHeight, float fMaxHeight);

  // Battle touch controls and gamepad (src/battle/controls/BasicToolControls.cpp).
  // What takes a touch before the attack and block buttons.
  static std::vector<velto::Handle<velto::BoxCollider>> priorityColliders;

  // Character materials and dissolve (src/render/BasicToolMaterials.cpp).
  // Raises an error without a main camera.
  static velto::Vector3 GetNearClipPlanePos(velto::Vector3 vFarPos, float maxZ);
  static void ReplaceMaterials(velto::SceneObject& tar, velto::Material* mat,
                               std::vector<std::string> param_s,
                               const velto::AnimationCurve& curve_s, bool isMulti, float multipler);
  static void AddMaterials(velto::SceneObject& obj, velto::Material* mat);
  static void SwitchObjWithEffect(velto::SceneObject& go, float duration, float endValue,
                                  velto::Callback<void()> callback);
  static std::vector<std::string> ArrayToList(std::vector<std::string> array);
  static void SetPalaneShadow(velto::SceneObject& go, velto::Vector3 lightDir, float shadowHight,
                              float shadowFallOff);
  static void CommonDissolveSimple(std::vector<velto::Ref<velto::Material>> dissovleMats,
                                   velto::SceneObject* go, float duration, bool isIn, XEase ease,
                                   velto::Callback<void()> callback);
  static void LotteryDissolveSimple(std::vector<velto::Ref<velto::Material>> dissovleMats,
                                    velto::SceneObject* go, float duration, bool isIn,
                                    velto::Callback<void()> callback);
  static void MainDissolveSimple(std::vector<velto::Ref<velto::Material>> dissovleMats,
                                 velto::SceneObject* go, float duration, bool isIn,
                                 velto::Callback<void()> callback);

  // UI images: greys, turns and refreshes (src/ui/image/BasicToolImages.cpp).
  // True gives the image a new material of the grey shader; false clears its material.
  static void SetHeadGrey(velto::ui::Image& image, bool isGrey);
  static void SetImageGrey(velto::ui::Image& image, bool isGrey);
  static void SetRawImageGrey(velto::ui::RawImage& image, bool isGrey);
  // A copy of the image's material with its grey intensity at 1 or 0.
  static void SetImageSoftGrey(velto::ui::Image& image, bool isGrey);
  static void UpdateTiltScroll(velto::SceneObject& object);
  static void UpdateMatrixStar(velto::SceneObject& object, float Attack, float Defense, float Skill,
                               float Speed, float Auxiliary, velto::Callback<void()> callback);
  static void UpdateMatrix(velto::SceneObject& object, float attr1, float attr2, float attr3,
                           float attr4, float attr5, float attr6, velto::Callback<void()> callback);
  // A new texture a quarter turned for exactly 90 or -90; the same texture for any other angle.
  static velto::Ref<velto::Texture2D> RotateTexture(velto::Texture2D& texture, float angle);

  // Head pictures (src/ui/image/BasicToolHeads.cpp). Each map names what an image waits for: a
  // local picture's path, a download's address or a cached file's address. An image has one
  // entry at most, and a finished load shows its picture only while the entry still names it.
  // No two live objects share a slot; an entry of a destroyed image is replaced by the next
  // image in its slot.
  struct ImageOrder {
    bool operator()(const velto::AnyHandle& a, const velto::AnyHandle& b) const {
      return a.GetSlot() < b.GetSlot();
    }
  };
  using PendingLoads = std::map<velto::Handle<velto::ui::Image>, std::string, ImageOrder>;
  static PendingLoads localHeadLoading;
  static PendingLoads socialHeadLoading;
  static PendingLoads cacheHeadLoading;
  // Local head n of the game's own pictures.
  static void SetPlayerHeadLocal(int n, velto::ui::Image& image, velto::Callback<void()> callback);
  static void DoSetPlayerHeadLocal(std::string path, velto::ui::Image& image,
                                   velto::Callback<void()> callback);
  // Downloads through the cache folders; every request calls back once, shown or not.
  static velto::Ref<velto::RunningTask> SetPlayerHeadSocial(std::string url,
                                                            velto::ui::Image& image,
                                                            velto::Callback<void()> callback);
  static velto::Ref<velto::RunningTask> SetFaceImage(std::string url, velto::ui::Image& image,
                                                     velto::Callback<void()> callback);
  // Writes the texture as PNG, first deleting the folder's oldest picture when it holds `size`.
  static void CacheTexture(velto::Texture2D& texture, std::string file, std::string folder,
                           int size);

 private:
  static void DescribeHeads(velto::Class<BasicTool>& c);
  static void DescribeApplication(velto::Class<BasicTool>& c);
  static void DescribeCamera(velto::Class<BasicTool>& c);
  static void DescribeControls(velto::Class<BasicTool>& c);
  static void DescribeImages(velto::Class<BasicTool>& c);
  static void DescribeMaterials(velto::Class<BasicTool>& c);
};
