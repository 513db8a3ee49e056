#pragma once

#include "velto/scene/Component.h"

namespace velto {

// How the graphic beside it is shown. Changing it costs no rebuild of the graphic's geometry.
class CanvasRenderer final : public Component {
 public:
  static void Describe(Class<CanvasRenderer>& c);

  // Multiplies the colour of every vertex.
  Color GetTint() const { return tint_; }
  void SetTint(Color tint);
  float GetAlpha() const { return tint_.a; }
  void SetAlpha(float alpha) { SetTint(tint_.WithAlpha(alpha)); }

  // A culled graphic is neither drawn nor hit.
  bool IsCulled() const { return culled_; }
  void SetCulled(bool culled);

  void OnDisabled() override { Redraw(); }

 private:
  void Redraw();

  Color tint_ = Color::White();
  bool culled_ = false;
};

}  // namespace velto
