#pragma once

#include "ui/text/TextStyleSheetObject.h"
#include "velto/scene/Component.h"

class GradientComponent;

// Gives the UI text beside it a style of the sheet, on its first frame and when it is asked to.
class TextStyleComponent : public velto::ScriptBehaviour {
 public:
  using StyleData = TextStyleSheetObject::StyleData;

  static void Describe(velto::Class<TextStyleComponent>& c);

  // Its own style or, when it names none, that of the nearest component above that does.
  const StyleData* Get() const;

  // Null does nothing. Effects that the style lacks are disabled, not removed.
  void Apply(const StyleData* data);
  // Its own style only.
  void Apply();
  void ChangeStyle(int sort);
  // Replaces every "off" in the name with "on", or the reverse, wherever it stands.
  void ApplyBySwitch(bool isOn);

  void OnFirstFrame() override { Apply(Get()); }

  std::string style;
  bool applySize = true;
  bool applyColor = true;
  bool applyGradient = true;
  bool applyShadow = true;
  bool applyOutLine = true;

 protected:
  virtual GradientComponent& AddGradientComponent();

 private:
  void ApplyGradient(const StyleData& data);
  void ApplyOutline(const StyleData& data);
  void ApplyShadow(const StyleData& data);
};

class TextStyle : public TextStyleComponent {
 protected:
  GradientComponent& AddGradientComponent() override;
};
