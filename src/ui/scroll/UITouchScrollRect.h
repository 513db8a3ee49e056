#pragma once

#include <vector>

#include "velto/core/Callback.h"
#include "velto/ui/ScrollView.h"

// A scroll view along one axis that tells scripts when a drag begins and ends and how far the
// content is pulled past its top or bottom end. A drag that ends at an end freezes the content
// vertically until the script calls SetEndDrag or a new drag begins.
class UITouchScrollRect : public velto::ui::ScrollView {
 public:
  static void Describe(velto::Class<UITouchScrollRect>& c);

  using VoidDelegate = velto::Callback<void()>;
  using PassOverDelegate = velto::Callback<void(float)>;

  void SetEndDrag();

  void OnBeginDrag(velto::ui::PointerEventData& event) override;
  void OnEndDrag(velto::ui::PointerEventData& event) override;
  // The cross coordinate is always 0. Both axes compare with the one stored fPreDelta.
  void SetContentAnchoredPosition(velto::Vector2 position) override;

  VoidDelegate onEndDrag;
  VoidDelegate onBeginDrag;
  PassOverDelegate onPassTopOver;
  PassOverDelegate onPassBottomOver;
  float fPreDelta = 0;
  bool bEndDrag = false;

 private:
  // The vertical bar's value, or none, said once, when there is no bar.
  std::optional<float> ReadBar();
  void ReportPass(float y);

  bool reportedNoBar_ = false;
  // Fingers that pressed on while another one dragged, until they lift.
  std::vector<int> passedOver_;
};
