#pragma once

#include <string>
#include <vector>

#include "velto/graphics/Camera.h"
#include "velto/graphics/DrawList.h"
#include "velto/graphics/Surface.h"

namespace velto {

class Light;
class Renderer;
struct View;

// One drawing of the scene by one camera, from its first hook to its last. A hook may start the
// pass of another camera, and may destroy anything.
class CameraPass {
 public:
  // Raises an Error for a camera that is drawing already.
  CameraPass(Camera& camera, Ref<Shader> replacement, std::string tag);
  CameraPass(const CameraPass&) = delete;
  ~CameraPass();

  void Run();

  static Camera* GetCurrentCamera();

 private:
  struct Sighting {
    Renderer* renderer;
    Vector3 center;
  };

  // Kept from frame to frame for their memory.
  struct Lists {
    std::vector<Sighting> seen;
    DrawList draws;
    std::vector<Component*> imageEffects;
    std::vector<Renderer*> lit;
    DrawList shadowCasters;
    DrawList overPicture;
  };

  static Lists& GetFreeLists();

  Surface GetTarget() const;
  void Cull();
  void TellSeen();
  void Gather();
  // `isPicture` where no image effect comes after.
  void DrawTo(const Surface& surface, bool isPicture);
  View GetView() const;
  void DrawOverPicture(const Surface& picture, RenderTexture* scene);
  bool TakesShadows(const Surface& surface) const;
  // None without a light that casts them.
  const std::vector<Renderer*>& GetShadowReceivers(const Light* caster);
  void FindImageEffects(const Surface& target);
  void DrawThroughImageEffects(const Surface& target);
  bool ClearsColor() const;

  Camera& camera_;
  Ref<Shader> replacement_;
  std::string tag_;
  CameraPass* outer_;
  Lists& lists_;
  Handle<RenderTexture> activeBefore_;
};

}  // namespace velto
