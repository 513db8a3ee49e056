#pragma once

#include "velto/assets/Asset.h"
#include "velto/graphics/GpuObject.h"

namespace velto {

enum class FilterMode { Point, Bilinear, Trilinear };
VELTO_ENUM(FilterMode, Point, Bilinear, Trilinear);

enum class TextureWrapMode { Repeat, Clamp, Mirror };
VELTO_ENUM(TextureWrapMode, Repeat, Clamp, Mirror);

// A picture that shaders can sample. Its origin is the bottom left corner.
class Texture : public Asset {
 public:
  static void Describe(Class<Texture>& c);

  static constexpr int kMaxSize = 8192;

  int GetWidth() const { return width_; }
  int GetHeight() const { return height_; }

  FilterMode GetFilterMode() const { return filterMode_; }
  void SetFilterMode(FilterMode mode);
  TextureWrapMode GetWrapMode() const { return wrapMode_; }
  void SetWrapMode(TextureWrapMode mode);

  // For the renderer: binds it to the active texture unit, with all changes sent.
  void Bind();
  // False for a render texture that has not been drawn into.
  virtual bool HasPixels() const { return true; }
  // Sampled by direction, by shaders that declare it as a cube.
  virtual bool IsCube() const { return false; }

 protected:
  // Raises an Error unless both sides are from 1 to kMaxSize.
  void SetSize(int width, int height);

  // Fills the bound texture object, which is new when `isNew`.
  virtual void Upload(bool isNew) = 0;
  virtual bool HasMipmaps() const { return false; }
  virtual bool CanFilter() const { return true; }

  void OnDestroyed() override;

  GpuObject object_;

 private:
  void SendSampling();

  int width_ = 1;
  int height_ = 1;
  FilterMode filterMode_ = FilterMode::Bilinear;
  TextureWrapMode wrapMode_ = TextureWrapMode::Repeat;
  bool samplingSent_ = false;
};

}  // namespace velto
