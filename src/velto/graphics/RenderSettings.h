/*
 * Holds one ambient colour for the whole process, which scripts read and write as ambientLight and
 * Reset returns to its default.
 */
#pragma once

#include "velto/core/Class.h"

namespace velto {

// What lights everything, whatever lights there are.
class RenderSettings {
 public:
  static void Describe(Class<RenderSettings>& c) {
    c.StaticProperty("ambientLight", &GetAmbientLight, &SetAmbientLight);
  }

  static Color GetAmbientLight() { return ambientLight_; }
  static void SetAmbientLight(Color color) { ambientLight_ = color; }
  static void Reset() { ambientLight_ = kDefaultAmbientLight; }

 private:
  static constexpr Color kDefaultAmbientLight{0.34f, 0.36f, 0.42f};

  // Being inline, it is one variable shared by all files that include this header.
  static inline Color ambientLight_ = kDefaultAmbientLight;
};

}  // namespace velto
