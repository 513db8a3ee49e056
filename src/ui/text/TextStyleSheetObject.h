#pragma once

#include <string>
#include <unordered_map>
#include <vector>

#include "velto/assets/Asset.h"
#include "velto/ui/TextFormat.h"

// The looks that UI texts can take, by name or by position.
class TextStyleSheetObject : public velto::DataAsset {
 public:
  struct StyleData {
    static void Describe(velto::Class<StyleData>& c);

    std::string name;
    std::string fontFamily;  // stored, never applied
    velto::Color color = velto::Color::White();
    int fontSize = 20;
    velto::FontStyle fontStyle = velto::FontStyle::Normal;
    bool outline = false;
    velto::Vector2 outlineDistance{2, 2};
    velto::Color outlineColor{0.5f, 0.5f, 0.5f, 1};
    bool shadow = false;
    velto::Vector2 shadowDistance{2, 2};
    velto::Color shadowColor{0, 0, 0, 1};
    bool shadowUseGraphicAlpha = true;
    bool gradient = false;
    velto::Color gradientTopColor = velto::Color::White();
    velto::Color gradientBottomColor{0, 0, 0, 1};
  };

  static void Describe(velto::Class<TextStyleSheetObject>& c);

  // Of two styles with one name the first counts.
  const StyleData* Get(const std::string& name) const;
  // From 1. Null beyond the last; below 1 is an Error.
  const StyleData* GetBySort(int sort) const;

 private:
  void SetStyles(std::vector<StyleData> styles);

  std::vector<StyleData> styleSheet_;
  std::unordered_map<std::string, std::size_t> positions_;
};

class TextStyleSheet : public TextStyleSheetObject {};
