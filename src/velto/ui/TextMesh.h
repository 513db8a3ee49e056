#pragma once

#include <string>

#include "velto/graphics/Renderer.h"
#include "velto/ui/TextFormat.h"

namespace velto {

class Font;

// Draws a text in the world, in the xy plane of its scene object and without a canvas. Lines break
// only where the text says so.
class TextMesh final : public Renderer {
 public:
  static void Describe(Class<TextMesh>& c);

  const std::string& GetText() const { return text_; }
  void SetText(std::string text) { Change(text_, std::move(text)); }
  // Null stands for the default font.
  Font* GetFont() const;
  void SetFont(Font* font);
  // How many pixels to the em the glyphs have, and what <size=N> counts against.
  int GetFontSize() const { return format_.fontSize; }
  void SetFontSize(int size) { Change(format_.fontSize, TextFormat::ClampSize(size)); }
  // The em in local units.
  float GetCharacterSize() const { return characterSize_; }
  void SetCharacterSize(float size) { Change(characterSize_, size); }
  FontStyle GetFontStyle() const { return format_.style; }
  void SetFontStyle(FontStyle style) { Change(format_.style, style); }
  Color GetColor() const { return format_.color; }
  void SetColor(Color color) { Change(format_.color, color); }
  // Which point of the text is at the origin; its lines are aligned to the same side.
  TextAnchor GetAnchor() const { return format_.anchor; }
  void SetAnchor(TextAnchor anchor) { Change(format_.anchor, anchor); }
  float GetLineSpacing() const { return format_.lineSpacing; }
  void SetLineSpacing(float spacing) { Change(format_.lineSpacing, spacing); }
  bool ReadsTags() const { return format_.readsTags; }
  void SetReadsTags(bool reads) { Change(format_.readsTags, reads); }

  Bounds GetBounds() override;
  void Submit(const Camera& camera, const SortKey& key, DrawList& list) override;

 private:
  template <class T>
  void Change(T& field, T value) {
    if (field == value) return;
    field = std::move(value);
    glyphPage_ = nullptr;
  }

  Mesh& GetMesh();

  std::string text_;
  Ref<Font> font_;
  TextFormat format_{.fontSize = 64};
  float characterSize_ = 1;
  Ref<Mesh> mesh_;
  // Empty while the mesh is out of date.
  Ref<Texture> glyphPage_;
};

}  // namespace velto
