#pragma once

#include <string>

#include "velto/ui/Graphic.h"
#include "velto/ui/TextFormat.h"

namespace velto {
class Font;
class TextLayout;
}  // namespace velto

namespace velto::ui {

// A text laid out in its rectangle. Its geometry is one quad for each character of the source, in
// order, up to where it is cut off. The quad of a space or of a tag's character is a point on the
// base line.
class Text : public MaskableGraphic {
 public:
  static void Describe(Class<Text>& c);

  enum class HorizontalOverflow { Wrap, Overflow };
  enum class VerticalOverflow { Truncate, Overflow };  // the first line is never cut off

  const std::string& GetText() const { return text_; }
  void SetText(std::string text);

  // The default font unless one was set.
  Font& GetFont() const;
  void SetFont(Font* font);
  int GetFontSize() const { return format_.fontSize; }
  void SetFontSize(int size) { Change(format_.fontSize, TextFormat::ClampSize(size)); }
  FontStyle GetFontStyle() const { return format_.style; }
  void SetFontStyle(FontStyle style) { Change(format_.style, style); }
  TextAnchor GetAlignment() const { return format_.anchor; }
  void SetAlignment(TextAnchor anchor) { Change(format_.anchor, anchor); }
  float GetLineSpacing() const { return format_.lineSpacing; }
  void SetLineSpacing(float spacing) { Change(format_.lineSpacing, spacing); }
  // Whether <b>, <i>, <size=N> and <color=C> are read as tags.
  bool ReadsTags() const { return format_.readsTags; }
  void SetReadsTags(bool reads) { Change(format_.readsTags, reads); }

  HorizontalOverflow GetHorizontalOverflow() const { return horizontalOverflow_; }
  void SetHorizontalOverflow(HorizontalOverflow mode) { Change(horizontalOverflow_, mode); }
  VerticalOverflow GetVerticalOverflow() const { return verticalOverflow_; }
  void SetVerticalOverflow(VerticalOverflow mode) { Change(verticalOverflow_, mode); }

  // With best fit, the largest size between the two limits at which all of it fits is used.
  bool IsBestFit() const { return bestFit_; }
  void SetBestFit(bool bestFit) { Change(bestFit_, bestFit); }
  int GetBestFitMinSize() const { return bestFitMinSize_; }
  void SetBestFitMinSize(int size) { Change(bestFitMinSize_, TextFormat::ClampSize(size)); }
  int GetBestFitMaxSize() const { return bestFitMaxSize_; }
  void SetBestFitMaxSize(int size) { Change(bestFitMaxSize_, TextFormat::ClampSize(size)); }
  int GetShownFontSize() const;

  // At the font size: the width without wrapping, and the height at the rectangle's width.
  float GetPreferredWidth() const;
  float GetPreferredHeight() const;

  Texture* GetTexture() const override;
  bool SnapsToPixels() const override { return true; }

 protected:
  void PopulateMesh(VertexBuffer& buffer) override;
  bool IsGeometryOutdated() const override;

 private:
  // Fitting components ask for the preferred sizes every frame, so the last size of each kind is
  // kept with what it was measured from.
  struct Measured {
    std::string text;
    Ref<Font> font;
    TextFormat format;
    float wrapWidth = -1;
    Vector2 size;
  };
  Vector2 Measure(float wrapWidth, Measured& last) const;
  // At the size that is shown.
  TextLayout LayOut() const;
  float GetWrapWidth() const;
  float GetPixelsPerUnit() const;

  std::string text_;
  Ref<Font> font_;
  TextFormat format_;
  HorizontalOverflow horizontalOverflow_ = HorizontalOverflow::Wrap;
  VerticalOverflow verticalOverflow_ = VerticalOverflow::Truncate;
  bool bestFit_ = false;
  int bestFitMinSize_ = 10;
  int bestFitMaxSize_ = 40;
  // What the geometry was made for.
  Ref<Texture> glyphPage_;
  float pixelsPerUnit_ = 0;
  mutable Measured measuredWidth_, measuredHeight_;
};

VELTO_ENUM(Text::HorizontalOverflow, Wrap, Overflow);
VELTO_ENUM(Text::VerticalOverflow, Truncate, Overflow);

}  // namespace velto::ui
