/*
 * Keeps a texture's size and sampling modes and brings its GPU object up to date when it is bound.
 * The setters make no GL calls; they only mark the sampling as unsent. Bind creates the object if
 * there is none, lets the subclass fill it through Upload, and then sends the sampling if needed.
 */
#include "velto/graphics/Texture.h"

#include <GLES3/gl3.h>

namespace velto {
namespace {

GLenum GetTarget(const Texture& texture) {
  return texture.IsCube() ? GL_TEXTURE_CUBE_MAP : GL_TEXTURE_2D;
}

}  // namespace

void Texture::Describe(Class<Texture>& c) {
  c.Base<Asset>()
      .Property("width", &Texture::GetWidth)
      .Property("height", &Texture::GetHeight)
      .Property("filterMode", &Texture::GetFilterMode, &Texture::SetFilterMode, Stored | Script)
      .Property("wrapMode", &Texture::GetWrapMode, &Texture::SetWrapMode, Stored | Script);
}

void Texture::SetFilterMode(FilterMode mode) {
  filterMode_ = mode;
  samplingSent_ = false;
}

void Texture::SetWrapMode(TextureWrapMode mode) {
  wrapMode_ = mode;
  samplingSent_ = false;
}

void Texture::Bind() {
  const bool isNew = !object_;
  if (isNew) object_.Create(GpuObject::Kind::Texture);
  glBindTexture(GetTarget(*this), object_.Get());
  Upload(isNew);
  // GL keeps these parameters in each texture object, so a new one needs them even if they were
  // sent to an earlier one.
  if (isNew || !samplingSent_) SendSampling();
}

void Texture::SetSize(int width, int height) {
  // Checked before either side is stored, so a refused size leaves the old one in place.
  Require(width >= 1 && height >= 1 && width <= kMaxSize && height <= kMaxSize,
          "A texture's sides must be from 1 to {0} pixels, not {1} x {2}", kMaxSize, width, height);
  width_ = width;
  height_ = height;
}

void Texture::OnDestroyed() { object_.Reset(); }

void Texture::SendSampling() {
  // Indexed by the value of TextureWrapMode, and the next table by FilterMode, so their order must
  // follow the enums.
  static constexpr GLint kWraps[] = {GL_REPEAT, GL_CLAMP_TO_EDGE, GL_MIRRORED_REPEAT};
  static constexpr GLint kMipmapFilters[] = {GL_NEAREST_MIPMAP_NEAREST, GL_LINEAR_MIPMAP_NEAREST,
                                             GL_LINEAR_MIPMAP_LINEAR};
  const GLint filter = filterMode_ == FilterMode::Point || !CanFilter() ? GL_NEAREST : GL_LINEAR;
  const GLenum target = GetTarget(*this);
  // The faces of a cube meet at their edges, which nothing repeats past.
  const GLint wrap = IsCube() ? GL_CLAMP_TO_EDGE : kWraps[static_cast<int>(wrapMode_)];
  glTexParameteri(target, GL_TEXTURE_MAG_FILTER, filter);
  // Mipmaps serve only minification; without them Trilinear filters just as Bilinear does.
  glTexParameteri(target, GL_TEXTURE_MIN_FILTER,
                  HasMipmaps() ? kMipmapFilters[static_cast<int>(filterMode_)] : filter);
  glTexParameteri(target, GL_TEXTURE_WRAP_S, wrap);
  glTexParameteri(target, GL_TEXTURE_WRAP_T, wrap);
  if (IsCube()) glTexParameteri(target, GL_TEXTURE_WRAP_R, wrap);
  samplingSent_ = true;
}

}  // namespace velto
