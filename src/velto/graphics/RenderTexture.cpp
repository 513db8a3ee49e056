/*
 * Makes textures that can be drawn into, and lends out temporary ones from a pool. Setting a size,
 * depth or format only records it and frees the GPU objects if it changed; Create, called directly
 * or by BindAsTarget, goes through Bind to Upload, which builds storage, framebuffer and depth
 * buffer together. AttachDepthOf then swaps the depth attachment when a target borrows the depth
 * of another. The pool depends on TrimPool being called once a frame, since that call both takes
 * back abandoned textures and counts the frames they lie idle.
 */
#include "velto/graphics/RenderTexture.h"

#include <GLES3/gl3.h>

#include <optional>
#include <utility>
#include <vector>

#include "velto/core/Log.h"
#include "velto/device/Window.h"

namespace velto {
namespace {

constexpr int kFramesKeptUnused = 30;
constexpr int kMaxDepthBits = 32;

struct Temporary {
  Ref<RenderTexture> texture;
  // A new entry starts as lent, because it is made for the caller who is asking.
  bool lent = true;
  int framesUnused = 0;
};

// Allocated once and never freed, so that static destruction at exit does not destroy textures and
// their GPU objects.
std::vector<Temporary>& GetPool() {
  static auto& pool = *new std::vector<Temporary>;
  return pool;
}

Handle<RenderTexture> activeTexture;

GLenum GetStorage(RenderTextureFormat format) {
  switch (format) {
    case RenderTextureFormat::Depth:
      return GL_DEPTH24_STENCIL8;
    case RenderTextureFormat::ARGBHalf:
      return GL_RGBA16F;
    case RenderTextureFormat::RGB565:
      return GL_RGB565;
    case RenderTextureFormat::R8:
      return GL_R8;
    default:
      return GL_RGBA8;
  }
}

// Applied before a format is stored or compared, so format_ never holds Default and a request for
// Default can reuse a pooled ARGB32 texture.
RenderTextureFormat Resolved(RenderTextureFormat format) {
  return format == RenderTextureFormat::Default ? RenderTextureFormat::ARGB32 : format;
}

}  // namespace

void RenderTexture::Describe(Class<RenderTexture>& c) {
  using OptionalFormat = std::optional<RenderTextureFormat>;
  // From a script, a missing depth counts as 0 and a missing format as Default.
  c.Base<Texture>()
      .Constructor("width, height, depth, format",
                   [](int width, int height, std::optional<int> depth, OptionalFormat format) {
                     return Make<RenderTexture>(width, height, depth.value_or(0),
                                                format.value_or(RenderTextureFormat::Default));
                   })
      .StaticProperty("active", &RenderTexture::GetActive, &RenderTexture::SetActive)
      .StaticMethod("GetTemporary(width, height, depth, format)",
                    [](int width, int height, std::optional<int> depth, OptionalFormat format) {
                      return GetTemporary(width, height, depth.value_or(0),
                                          format.value_or(RenderTextureFormat::Default));
                    })
      .StaticMethod("ReleaseTemporary(texture)", &RenderTexture::ReleaseTemporary)
      .Property(
          "width", &Texture::GetWidth,
          [](RenderTexture& texture, int width) { texture.Resize(width, texture.GetHeight()); },
          Stored | Script)
      .Property(
          "height", &Texture::GetHeight,
          [](RenderTexture& texture, int height) { texture.Resize(texture.GetWidth(), height); },
          Stored | Script)
      .Property("depth", &RenderTexture::GetDepthBits, &RenderTexture::SetDepthBits,
                Stored | Script)
      .Property("format", &RenderTexture::GetFormat, &RenderTexture::SetFormat, Stored | Script)
      .Method("Create", &RenderTexture::Create)
      .Method("IsCreated", &RenderTexture::IsCreated)
      .Method("Release", &RenderTexture::Release);
}

RenderTexture::RenderTexture(int width, int height, int depthBits, RenderTextureFormat format)
    : format_(Resolved(format)) {
  SetSize(width, height);
  SetDepthBits(depthBits);
  SetWrapMode(TextureWrapMode::Clamp);
}

Ref<RenderTexture> RenderTexture::GetTemporary(int width, int height, int depthBits,
                                               RenderTextureFormat format) {
  for (Temporary& temporary : GetPool()) {
    RenderTexture* texture = temporary.texture.Get();
    // Only an exact match will do: a request for 16 depth bits does not take a texture made with
    // 24, although both get the same kind of buffer.
    if (temporary.lent || !texture || texture->GetWidth() != width ||
        texture->GetHeight() != height || texture->depthBits_ != depthBits ||
        texture->format_ != Resolved(format)) {
      continue;
    }
    temporary.lent = true;
    temporary.framesUnused = 0;
    // The last borrower may have changed these. The pixels are not reset.
    texture->SetFilterMode(FilterMode::Bilinear);
    texture->SetWrapMode(TextureWrapMode::Clamp);
    return texture;
  }
  GetPool().push_back({Make<RenderTexture>(width, height, depthBits, format)});
  return GetPool().back().texture;
}

// The texture may be lent again at once, even if the caller still holds a reference, so the caller
// must be done with it. A texture that is not from the pool is left alone.
void RenderTexture::ReleaseTemporary(RenderTexture* texture) {
  for (Temporary& temporary : GetPool()) {
    if (temporary.texture == texture) temporary.lent = false;
  }
}

void RenderTexture::TrimPool() {
  for (Temporary& temporary : GetPool()) {
    // A count of 1 means that only the pool still holds it. An entry without a texture can never
    // match a request, so it is left to age out too.
    if (!temporary.texture || temporary.texture->GetReferenceCount() == 1) temporary.lent = false;
    if (!temporary.lent) ++temporary.framesUnused;
  }
  // With a limit of 30, an entry goes at the 31st trim in a row that finds it unused; lending it
  // out sets the count back to 0.
  std::erase_if(GetPool(), [](const Temporary& t) { return t.framesUnused > kFramesKeptUnused; });
}

// Textures still on loan live on through their borrowers' references, but no longer return to the
// pool.
void RenderTexture::ResetPool() { GetPool().clear(); }

RenderTexture* RenderTexture::GetActive() { return activeTexture.Get(); }

void RenderTexture::SetActive(RenderTexture* texture) { activeTexture = texture; }

void RenderTexture::Resize(int width, int height) {
  // Keeps the picture when nothing changes.
  if (width == GetWidth() && height == GetHeight()) return;
  SetSize(width, height);
  Release();
}

void RenderTexture::SetDepthBits(int depthBits) {
  Require(depthBits >= 0 && depthBits <= kMaxDepthBits, "A depth buffer cannot have {0} bits",
          depthBits);
  // The exchange stores the new value and yields the old one, so the objects are freed only on a
  // real change. They have to be rebuilt because storage made by glTexStorage2D cannot be altered.
  if (std::exchange(depthBits_, depthBits) != depthBits) Release();
}

void RenderTexture::SetFormat(RenderTextureFormat format) {
  if (std::exchange(format_, Resolved(format)) != Resolved(format)) Release();
}

void RenderTexture::Create() {
  if (!IsCreated() && Window::EnsureContext()) Bind();
}

// Size, depth bits and format stay, so the next Create can build the same texture again, though
// empty.
void RenderTexture::Release() {
  cleared_.reset();
  framebuffer_.Reset();
  depthBuffer_.Reset();
  object_.Reset();
}

void RenderTexture::BindAsTarget(RenderTexture* depth) {
  // Drawing is about to follow, so neither this texture nor the lender of the depth can still
  // claim to hold just a clear.
  cleared_.reset();
  if (depth) {
    depth->cleared_.reset();
    // Has to come before the framebuffer is bound below: creating a texture binds that texture's
    // own framebuffer, and its depth object must exist before it can be attached.
    depth->Create();
  }
  Create();
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_.Get());
  // With no `depth` given, this is needed only if the last call borrowed one, to put its own back.
  // Otherwise Upload has already attached the right one.
  if (depth || borrowsDepth_) AttachDepthOf(depth ? *depth : *this);
  borrowsDepth_ = depth != nullptr;
}

bool RenderTexture::HoldsClear(unsigned buffers, Color background) const {
  // Each buffer asked for must be among those cleared: after a clear of colour and depth, a
  // question about depth alone passes and one about stencil fails.
  if (!cleared_ || !IsCreated() || (buffers & ~cleared_->buffers) != 0) return false;
  // The background matters only when colour is asked about.
  return !(buffers & GL_COLOR_BUFFER_BIT) || cleared_->background == background;
}

void RenderTexture::NoteClear(unsigned buffers, Color background) {
  cleared_ = Cleared{buffers, background};
}

void RenderTexture::Upload(bool isNew) {
  // The content comes from drawing, so there is nothing to send again for a texture that exists.
  if (!isNew) return;
  glTexStorage2D(GL_TEXTURE_2D, 1, GetStorage(format_), GetWidth(), GetHeight());
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_.Create(GpuObject::Kind::Framebuffer));
  // The new framebuffer has nothing attached yet. A serial left from the old one could make
  // AttachDepthOf skip the attachment.
  attachedDepth_ = 0;
  // A Depth texture gets no colour attachment and no renderbuffer; it serves as its own depth
  // attachment through AttachDepthOf.
  if (format_ != RenderTextureFormat::Depth) {
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, object_.Get(), 0);
    if (depthBits_ > 0) {
      glBindRenderbuffer(GL_RENDERBUFFER, depthBuffer_.Create(GpuObject::Kind::Renderbuffer));
      glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH24_STENCIL8, GetWidth(), GetHeight());
    }
  }
  AttachDepthOf(*this);
  if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
    Log::Error("This device cannot draw into a {0} x {1} texture of the format {2}", GetWidth(),
               GetHeight(), NameOf(format_));
  }
  // Fresh storage has undefined content, so this is what makes the texture start as transparent
  // black.
  glClearColor(0, 0, 0, 0);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
}

// Works on the framebuffer that is bound, so this texture's own must be bound first.
void RenderTexture::AttachDepthOf(const RenderTexture& owner) {
  const bool isTexture = owner.format_ == RenderTextureFormat::Depth;
  // Compared by serial and not by GL name, since GL may give the name of a deleted object to a new
  // one.
  const std::uint64_t depth =
      isTexture ? owner.object_.GetSerial() : owner.depthBuffer_.GetSerial();
  if (std::exchange(attachedDepth_, depth) == depth) return;
  if (isTexture) {
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_TEXTURE_2D,
                           owner.object_.Get(), 0);
  } else {
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER,
                              owner.depthBuffer_.Get());
  }
}

}  // namespace velto
