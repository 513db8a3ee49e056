#pragma once

#include "velto/ui/ScrollView.h"

// A vertical scroll view whose content container slides sideways as it scrolls, so that its list
// runs along a slant.
class EmbattleScrollComponent : public velto::ScriptBehaviour {
 public:
  static void Describe(velto::Class<EmbattleScrollComponent>& c);

  void OnFirstFrame() override;
  void OnLateFrame() override;

  velto::Handle<velto::ui::ScrollView> scroll;
  velto::Handle<velto::RectTransform> scrollRect;
  velto::Handle<velto::RectTransform> containerRect;
  // How far the container leans out at the ends.
  int indent = -65;
};
class EmbattleScroll : public EmbattleScrollComponent {};
