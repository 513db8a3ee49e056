/*
 * Draws full-target copies and effects at once, and reads the screen back. Blit takes the cheapest
 * way that gives the right picture: a texel copy where nothing changes, else one quad painted
 * through a material, by way of a temporary texture when source and destination are the same. The
 * copy material and the quad are made at first use and kept in BuiltinAssets, so they are made
 * again after that is emptied.
 */
#include "velto/graphics/Graphics.h"

#include "velto/core/Files.h"
#include "velto/graphics/BuiltinAssets.h"
#include "velto/graphics/Painter.h"
#include "velto/graphics/Primitives.h"
#include "velto/graphics/ShaderSource.h"

namespace velto {
namespace {

constexpr std::string_view kCopyShaderText = R"(name Hidden/Copy
texture _MainTex clear
@pass
@fragment
void main() { fragColor = texture(_MainTex, vUv); }
)";

// Neither the depth already in the target nor the way the quad faces can keep it from covering,
// and the target's depth stays as it was.
constexpr StateOverrides kBlitState{
    .depthTest = CompareFunction::Always, .depthWrite = false, .cull = CullMode::Off};

bool cullingInverted = false;

Material& GetCopyMaterial() {
  Ref<Material>& material = BuiltinAssets::Get().copyMaterial;
  if (!material) material = Make<Material>(Make<Shader>(ShaderSource::Parse(kCopyShaderText, "")));
  return *material;
}

Mesh& GetBlitQuad() {
  Ref<Mesh>& quad = BuiltinAssets::Get().blitQuad;
  if (!quad) quad = MakePrimitiveMesh(PrimitiveType::Quad);
  return *quad;
}

// OpenGL leaves the result undefined when a draw samples the texture that it writes to, so the
// material reads a copy instead. Both inner Blit calls have two different ends and so do not come
// back here.
void BlitInPlace(RenderTexture& texture, Material* material, int pass) {
  const Ref<RenderTexture> copy = RenderTexture::GetTemporary(
      texture.GetWidth(), texture.GetHeight(), 0,
      texture.GetFormat() == RenderTextureFormat::Depth ? RenderTextureFormat::Default
                                                        : texture.GetFormat());
  // The material must sample the copy just as it would the original.
  copy->SetFilterMode(texture.GetFilterMode());
  copy->SetWrapMode(texture.GetWrapMode());
  Graphics::Blit(&texture, copy.Get());
  Graphics::Blit(copy.Get(), &texture, material, pass);
  RenderTexture::ReleaseTemporary(copy.Get());
}

// A plain copy between render textures of one size and format needs no drawing: the driver copies
// the texels as they are, which is what the copy shader gives, and far faster on software drivers.
bool CopyTexels(Texture* source, RenderTexture* destination) {
  // Also null for a null source, which is then left to the shader.
  auto* texture = dynamic_cast<RenderTexture*>(source);
  if (!texture || texture->GetFormat() == RenderTextureFormat::Depth) return false;
  const Surface from = Surface::Whole(texture);
  const Surface to = Surface::Whole(destination);
  const RenderTextureFormat targetFormat =
      destination ? destination->GetFormat() : RenderTextureFormat::ARGB32;
  // Any difference needs the shader: a 512 by 512 source for a 256 by 256 target has to be scaled.
  // The screen counts as ARGB32.
  if (targetFormat != texture->GetFormat() || from.area.width != to.area.width ||
      from.area.height != to.area.height) {
    return false;
  }
  // Blit leaves its destination active whichever way it takes.
  RenderTexture::SetActive(destination);
  from.CopyTo(to);
  return true;
}

}  // namespace

void Graphics::Describe(Class<Graphics>& c) {
  // A script may leave the pass out, which then means all of them.
  c.StaticMethod("Blit(source, destination, material, pass)",
                 [](Texture* source, RenderTexture* destination, Material* material,
                    std::optional<int> pass) {
                   Blit(source, destination, material, pass.value_or(kAllPasses));
                 })
      .Doc("Covers the destination, or the screen, with the source drawn through the material.")
      .StaticMethod("Clear(depth, color, background)", &Clear)
      .StaticMethod("CaptureScreen", &CaptureScreen)
      .StaticProperty("invertCulling", &IsCullingInverted, &SetCullingInverted)
      .StaticProperty("drawCallCount", &GetDrawCallCount);
}

void Graphics::Blit(Texture* source, RenderTexture* destination, Material* material, int pass) {
  // Two nulls are not a blit in place: that is the screen covered without a source.
  if (source && source == destination) return BlitInPlace(*destination, material, pass);
  if (!material && pass == kAllPasses && CopyTexels(source, destination)) return;
  if (!material) material = &GetCopyMaterial();
  Shader& shader = material->GetShader() ? *material->GetShader() : Shader::GetErrorShader();
  RenderTexture::SetActive(destination);
  ShaderLevel* level = shader.GetActiveLevel();
  if (!level) return;
  // With two passes, -1, 0 and 1 are accepted and 2 raises an Error. std::ssize is signed, so that
  // -1 compares as less than the count.
  Require(pass >= kAllPasses && pass < std::ssize(level->passes),
          "The shader \"{0}\" has no pass {1}", shader.GetName(), pass);

  const Draw draw{
      .mesh = &GetBlitQuad(), .material = material, .mainTexture = source, .state = &kBlitState};
  const DrawList::Item item{draw, &shader, level};
  // The projection spans -0.5 to 0.5 both ways, which a quad of side 1 about the origin fills to
  // the edges.
  Painter painter(Surface::Whole(destination),
                  {.projection = Ortho(-0.5f, 0.5f, -0.5f, 0.5f, -1, 1)});
  if (pass == kAllPasses) {
    painter.Paint(item);
  } else {
    painter.Paint(item, level->passes[pass]);
  }
}

void Graphics::Clear(bool depth, bool color, Color background) {
  Surface::Whole(RenderTexture::GetActive())
      .Clear(depth, color ? std::optional(background) : std::nullopt);
}

Ref<Texture2D> Graphics::CaptureScreen() {
  const Surface screen = Surface::WholePicture();
  const Ref<Texture2D> texture =
      Make<Texture2D>(screen.area.width, screen.area.height, TextureFormat::RGB24);
  texture->SetPixels(screen.Read());
  return texture;
}

void Graphics::SaveScreenshot(const std::string& file) {
  WriteFileAtomically(file, CaptureScreen()->EncodeToPng());
}

bool Graphics::IsCullingInverted() { return cullingInverted; }

void Graphics::SetCullingInverted(bool inverted) { cullingInverted = inverted; }

std::int64_t Graphics::GetDrawCallCount() { return Painter::GetDrawCallCount(); }

}  // namespace velto
