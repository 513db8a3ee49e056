/*
 * Draws a text in the scene with a mesh that is built when its bounds or its drawing first need
 * it. GetMesh lays the text out around the local origin, copies the quads into the mesh and keeps
 * the atlas page they refer to. Later calls reuse the mesh for as long as both are held.
 */
#include "velto/ui/TextMesh.h"

#include "velto/graphics/Mesh.h"
#include "velto/graphics/Texture2D.h"
#include "velto/scene/SceneObject.h"
#include "velto/ui/TextLayout.h"
#include "velto/ui/UIMaterials.h"

namespace velto {

void TextMesh::Describe(Class<TextMesh>& c) {
  using T = TextMesh;
  constexpr Access kBoth = Stored | Script;
  c.Base<Renderer>()
      .Property("text", &T::GetText, &T::SetText, kBoth)
      .Property("font", &T::GetFont, &T::SetFont, kBoth)
      .Property("fontSize", &T::GetFontSize, &T::SetFontSize, kBoth)
      .Property("characterSize", &T::GetCharacterSize, &T::SetCharacterSize, kBoth)
      .Doc("The height of the em in local units.")
      .Property("fontStyle", &T::GetFontStyle, &T::SetFontStyle, kBoth)
      .Property("color", &T::GetColor, &T::SetColor, kBoth)
      .Property("anchor", &T::GetAnchor, &T::SetAnchor, kBoth)
      .Property("lineSpacing", &T::GetLineSpacing, &T::SetLineSpacing, kBoth)
      .Property("readsTags", &T::ReadsTags, &T::SetReadsTags, kBoth);
}

// Null when no font is set; GetMesh then falls back to the default font.
Font* TextMesh::GetFont() const { return font_.Get(); }

void TextMesh::SetFont(Font* font) { Change(font_, Ref(font)); }

Bounds TextMesh::GetBounds() {
  return GetMesh().GetBounds().Transformed(GetTransform().GetLocalToWorld());
}

void TextMesh::Submit(const Camera&, const SortKey& key, DrawList& list) {
  if (text_.empty()) return;
  Draw draw{.mesh = &GetMesh(), .matrix = &GetTransform().GetLocalToWorld()};
  // Must come after GetMesh, which sets glyphPage_.
  draw.mainTexture = glyphPage_.Get();
  SubmitMesh(draw, key, list, &ui::UIMaterials::GetPlain());
}

Mesh& TextMesh::GetMesh() {
  if (mesh_ && glyphPage_) return *mesh_;
  TextLayout layout(text_, font_ ? *font_ : Font::GetDefault(), format_);
  layout.Arrange(format_.fontSize, TextLayout::kUnlimited);
  ui::VertexBuffer buffer;
  glyphPage_ = &layout.Emit({}, 1, buffer);

  if (!mesh_) mesh_ = Make<Mesh>();
  MeshData& data = mesh_->Edit();
  data.Clear();
  for (const ui::Vertex& vertex : buffer.GetVertices()) {
    // A font size of 10 and a character size of 20 double each position. The font size thus sets
    // the resolution of the glyphs and not how large they appear.
    data.positions.push_back(vertex.position * (characterSize_ / format_.fontSize));
    data.colors.push_back(vertex.color);
    data.uv.push_back(vertex.uv);
  }
  data.indices.assign(buffer.GetIndices().begin(), buffer.GetIndices().end());
  return *mesh_;
}

}  // namespace velto
