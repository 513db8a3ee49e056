#pragma once

#include <string>
#include <vector>

#include "velto/tween/ValueTween.h"
#include "velto/ui/Text.h"

namespace velto {

// Types a new text over the old one, character by character.
class TextTween final : public ValueTween {
 public:
  static void Describe(Class<TextTween>& c);

  // With `readsTags`, tags appear whole and are closed where the typing has got to. The rest of the
  // new text shows random characters of `scramble`, unless that is empty.
  TextTween(ui::Text& text, std::string end, float duration, bool readsTags,
            std::string_view scramble);

 private:
  void Capture(bool isRelative) override;
  float GetDistance() const override;
  void Apply(float fraction) override;
  bool Reverse() override;
  bool SetEnd(const lua::Value& end) override;

  Handle<ui::Text> text_;
  bool readsTags_;
  std::u32string scramble_;
  std::string given_;
  std::string kept_;  // what a relative tween types after
  std::string start_;
  std::string end_;
};

}  // namespace velto
