#pragma once

#include <string>

#include "velto/core/Callback.h"
#include "velto/ui/Text.h"

// Reveals the UI text beside it a character at a time, at a steady rate from the first one. A
// formatting tag shows whole, with its closing tag after the part shown.
class TypewriterEffect : public velto::ScriptBehaviour {
 public:
  static void Describe(velto::Class<TypewriterEffect>& c);

  // Reveals the label's text from the start; the first character shows inside the call.
  void Restart();
  // An unfinished reveal is finished first, so its onFinish comes.
  void ResetToBeginning();
  // Shows the whole text and calls onFinish, unless the reveal had not begun.
  void Finish();

  void OnCreated() override { mLabel = GetComponent<velto::ui::Text>(); }
  void OnEnabled() override;
  void OnFirstFrame() override;
  void OnEveryFrame() override { Step(); }
  void OnDisabled() override { Finish(); }

  int charsPerSecond = 20;
  velto::Handle<velto::ui::Text> mLabel;
  std::string mFullText;
  std::string tempRichSymbol;
  int mCurrentOffset = 0;
  float mNextChar = 0;  // game time; 0 is at once
  bool mReset = true;
  bool mActive = false;
  velto::Callback<void()> onFinish;

 private:
  void Take(std::string text);
  void Step();
  void SkipTag();
  void Show(std::string text);

  std::u32string characters_;
  bool hasText_ = false;
};
