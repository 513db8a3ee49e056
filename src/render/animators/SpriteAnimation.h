#pragma once

#include <vector>

#include "velto/graphics/Sprite.h"
#include "velto/scene/Component.h"
#include "velto/ui/Image.h"

// Plays a flip-book on its UI image: the cells of its texture, from the right-hand column
// leftwards, each column bottom to top.
class SpriteAnimation : public velto::ScriptBehaviour {
 public:
  static void Describe(velto::Class<SpriteAnimation>& c);

  void OnFirstFrame() override;
  void OnEveryFrame() override;

  std::vector<velto::Ref<velto::Sprite>> sprites;
  float elapse = 0;
  int index = 0;
  float offset = 0.8f;
  int wspan = 4;
  int hspan = 4;
  int spnum = 15;
  float update_sp = 0.01f;

 private:
  void CutCells();
  void Show();

  velto::Handle<velto::ui::Image> image_;
};
