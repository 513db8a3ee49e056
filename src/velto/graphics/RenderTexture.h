#pragma once

#include <optional>

#include "velto/core/Color.h"
#include "velto/graphics/Texture.h"

namespace velto {

// Default is ARGB32. A Depth texture has no colour: sampling it gives the depth, 0 to 1, in red.
enum class RenderTextureFormat { ARGB32, Depth, ARGBHalf, RGB565 = 4, Default = 7, R8 = 16 };
VELTO_ENUM(RenderTextureFormat, ARGB32, Depth, ARGBHalf, RGB565, Default, R8);

// A texture that cameras and full-screen passes draw into. It starts as transparent black.
class RenderTexture final : public Texture {
 public:
  static void Describe(Class<RenderTexture>& c);

  // Any `depthBits` above 0 gives it a depth and stencil buffer.
  explicit RenderTexture(int width = 256, int height = 256, int depthBits = 0,
                         RenderTextureFormat format = RenderTextureFormat::Default);

  // One from a pool, holding whatever its last user left. It goes back when it is released, or when
  // nobody holds it any more.
  static Ref<RenderTexture> GetTemporary(int width, int height, int depthBits = 0,
                                         RenderTextureFormat format = RenderTextureFormat::Default);
  static void ReleaseTemporary(RenderTexture* texture);

  // What Texture2D::ReadPixels reads and Graphics::Clear clears; null is the screen.
  static RenderTexture* GetActive();
  static void SetActive(RenderTexture* texture);

  int GetDepthBits() const { return depthBits_; }
  RenderTextureFormat GetFormat() const { return format_; }

  // These lose what was drawn.
  void Resize(int width, int height);
  void SetDepthBits(int depthBits);
  void SetFormat(RenderTextureFormat format);

  // Its memory is taken at its first use, or here.
  void Create();
  bool IsCreated() const { return static_cast<bool>(object_); }
  // Gives its memory back until its next use.
  void Release();

  // For the renderer: directs drawing here, with the depth buffer of `depth` if that is given.
  void BindAsTarget(RenderTexture* depth = nullptr);
  unsigned GetFramebuffer() const { return framebuffer_.Get(); }
  // For the renderer: whether all of it holds exactly what clearing these buffers to `background`
  // gives, with nothing drawn since, so that clearing it again would change no pixel.
  bool HoldsClear(unsigned buffers, Color background) const;
  void NoteClear(unsigned buffers, Color background);
  bool HasPixels() const override { return IsCreated(); }

  // Once a frame: takes back the temporaries that nobody holds, and frees those long unused.
  static void TrimPool();
  static void ResetPool();

 private:
  void Upload(bool isNew) override;
  bool CanFilter() const override { return format_ != RenderTextureFormat::Depth; }
  void OnDestroyed() override { Release(); }
  void AttachDepthOf(const RenderTexture& owner);

  GpuObject framebuffer_;
  GpuObject depthBuffer_;
  int depthBits_ = 0;
  RenderTextureFormat format_;
  bool borrowsDepth_ = false;
  // The depth object attached to the framebuffer: attaching it again would have the driver check
  // the whole framebuffer over at the next draw.
  std::uint64_t attachedDepth_ = 0;
  // What the last whole clear left, until anything binds it as a target again.
  struct Cleared {
    unsigned buffers;
    Color background;
  };
  std::optional<Cleared> cleared_;
};

}  // namespace velto
