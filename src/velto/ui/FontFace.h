#pragma once

#include <memory>
#include <string>
#include <unordered_map>

#include "velto/core/Bytes.h"
#include "velto/ui/TextFormat.h"

struct FT_FaceRec_;

namespace velto {

// The outlines and measures of one font file. Measures are in ems, so that a text breaks into the
// same lines on every screen.
class FontFace {
 public:
  struct Glyph {
    FontFace* face = nullptr;
    std::uint32_t index = 0;  // 0 is the box that stands for a missing character
    float advance = 0;
  };

  // Coverage bytes, the top row first; good until the face draws again.
  struct Picture {
    const std::uint8_t* pixels = nullptr;
    int pitch = 0;
    int width = 0;
    int height = 0;
    // Of the top left corner, from the pen.
    int left = 0;
    int top = 0;
  };

  // How much wider a bold glyph is.
  static constexpr float kBoldWeight = 1.0f / 28;

  // The installed font for Chinese and Latin text. If it is missing, that is reported once, and the
  // face has only blank glyphs.
  static const std::shared_ptr<FontFace>& GetDefault();
  // The file of the default face; empty when none is installed.
  static std::string FindDefaultFile();

  // Raises an Error unless this is a scalable font.
  explicit FontFace(Bytes file);
  FontFace(const FontFace&) = delete;
  ~FontFace();

  // No two faces of a process have the same.
  std::uint32_t GetId() const { return id_; }
  float GetAscent() const { return ascent_; }
  float GetDescent() const { return descent_; }

  Glyph Find(char32_t character);
  float GetKerning(std::uint32_t left, std::uint32_t right) const;
  // `shift` moves it right by a fraction of a pixel. Empty for a blank or damaged glyph.
  Picture Draw(std::uint32_t index, int pixelSize, FontStyle style, float shift);

 private:
  FontFace();

  bool Adopt(int openingError);

  Bytes file_;
  FT_FaceRec_* face_ = nullptr;
  std::uint32_t id_;
  int pixelSize_ = 0;
  float ascent_ = 0.8f;
  float descent_ = 0.2f;
  std::unordered_map<char32_t, Glyph> glyphs_;
};

}  // namespace velto
