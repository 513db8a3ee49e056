/*
 * Cuts the image's texture into a grid of sprites on the first frame and then steps through them
 * at a fixed interval. The frame update does nothing while the list is empty, which is how an
 * unusable image or grid ends up idle.
 */
#include "render/animators/SpriteAnimation.h"

#include <algorithm>

#include "velto/scene/SceneObject.h"
#include "velto/scene/Time.h"

using namespace velto;

void SpriteAnimation::Describe(Class<SpriteAnimation>& c) {
  using Self = SpriteAnimation;
  c.Base<ScriptBehaviour>()
      .Field("sprites", &Self::sprites)
      .Field("elapse", &Self::elapse)
      .Field("index", &Self::index)
      .Field("offset", &Self::offset)
      .Field("wspan", &Self::wspan)
      .Field("hspan", &Self::hspan)
      .Field("spnum", &Self::spnum)
      .Field("update_sp", &Self::update_sp);
}

void SpriteAnimation::OnFirstFrame() {
  image_ = GetComponent<ui::Image>();
  // The spans are checked before they are used as divisors.
  if (!image_ || !image_->GetTexture() || wspan <= 0 || hspan <= 0) return;
  const int width = image_->GetTexture()->GetWidth() / wspan;
  const int height = image_->GetTexture()->GetHeight() / hspan;
  Sprite* source = image_->GetSprite();
  Texture2D* picture = source ? source->GetTexture() : nullptr;
  // Integer division gives 0 when the texture has fewer pixels than the grid has cells.
  if (!picture || width <= 0 || height <= 0) return;
  for (int column = wspan - 1; column >= 0; --column) {
    for (int row = 0; row < hspan; ++row) {
      // The offset narrows the cell but not the step between cells. A texture 512 wide in 4
      // columns starts them 128 apart, each 102.4 wide at 0.8.
      const Rect cell{static_cast<float>(width * column), static_cast<float>(height * row),
                      static_cast<float>(width) * offset, static_cast<float>(height)};
      sprites.push_back(Sprite::Create(*picture, cell, {0, 0}));
    }
  }
  Show();
}

void SpriteAnimation::Show() {
  if (!image_ || index < 0 || index >= static_cast<int>(sprites.size())) return;
  image_->SetSprite(sprites[index].Get());
}

void SpriteAnimation::OnEveryFrame() {
  if (sprites.empty()) return;
  elapse += Time::GetDeltaTime();
  if (elapse < update_sp) return;
  // Time beyond the interval is dropped, so at most one sprite is advanced per frame.
  elapse = 0;
  // Only the cells that exist are shown, however many `spnum` asks for.
  const int count = std::min(spnum, static_cast<int>(sprites.size()));
  // With 16 cells and spnum 15, index 14 wraps to 0 and the last cell is not reached.
  index = index + 1 < count ? index + 1 : 0;
  Show();
}
