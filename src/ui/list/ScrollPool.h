#pragma once

#include <utility>
#include <vector>

#include "velto/core/Callback.h"
#include "velto/scene/Component.h"
#include "velto/ui/CanvasGroup.h"

namespace velto {
class RectTransform;
}  // namespace velto

// A long list in a scroll view, shown with a few cards cloned from one template. Cards that leave
// the view are hidden and pooled; pooled cards are placed and handed to the script for the entries
// that come into view. Data indices start at 1.
//
// The geometry belongs to the layouts, which override the six virtual operations; here they answer
// trivially.
class ScrollPool : public velto::ScriptBehaviour {
 public:
  static void Describe(velto::Class<ScrollPool>& c);

  // Room between the content's edges and the cards, in UI units.
  struct Padding {
    static void Describe(velto::Class<Padding>& c);

    int left = 0;
    int right = 0;
    int top = 0;
    int bottom = 0;
  };

  using InitFunc = velto::Callback<void(int index, velto::SceneObject* card)>;
  using FinishFunc = velto::Callback<void()>;

  void InitPool(int objNum, InitFunc initFunc, std::optional<int> targetIndex);
  void OnInitFinish(FinishFunc callback) { userInitFinishCb = std::move(callback); }
  // Measures the template and moves the content back to the start at the next initialisation.
  void ReloadConfig();
  // 0 leaves the content where it is.
  void SetListAtIndex(int index);
  // The data indices of the visible window, from the stored state.
  std::vector<int> GetCurView() const;
  void SetPadding(int left, int right, int top, int bottom);

  virtual void SetListPivot() {}
  // The content's anchored position that brings the entry into view.
  virtual velto::Vector2 GetTargetPos(int /*index*/) { return {}; }
  virtual void InitListSize(int /*num*/) {}
  // The first entry shown at the content's current position.
  virtual int GetStartIndex() { return 1; }
  virtual void InitCardPosAndName(int /*index*/, velto::SceneObject* /*card*/) {}
  virtual int GetMaxPoolSize() { return 1; }

  bool CheckReady() const { return readyBase && readyStart && readyData; }
  int GetViewStartIndex();
  void InitCard(int index);
  velto::CanvasGroup* GetCard();
  void ReleaseCard(int index);
  void ReleaseAllCard();
  void DoInit();
  void InitBase();
  void OnScrollHandler(velto::Vector2 position);

  void OnEnabled() override;
  void OnDestroyed() override;

  velto::Handle<velto::SceneObject> scrollRect;
  velto::Handle<velto::SceneObject> scrollList;
  velto::Handle<velto::SceneObject> cardTemplate;
  bool keepTemplate = true;
  Padding padding;
  float locationOffset = 0;
  velto::Vector2 cardSize;
  using BoundCard = std::pair<int, velto::Handle<velto::CanvasGroup>>;
  std::vector<velto::Handle<velto::CanvasGroup>> pool;
  // The bound cards by data index, ascending. A pass takes one from one end and adds one at the
  // other, which a short array does more cheaply than a tree.
  std::vector<BoundCard> curCards;
  int curStartIndex = 1;
  int userTargetIndex = 0;
  int dataNum = 0;
  int poolSize = 0;
  bool readyBase = false;
  bool readyStart = false;
  bool readyData = false;
  InitFunc userInitFunc;
  FinishFunc userInitFinishCb;

 protected:
  // For the layouts: the viewport's and the content's rectangles, when they have them.
  velto::RectTransform* GetViewRect() const;
  velto::RectTransform* GetContentRect() const;
  // Says once per initialisation why no card can be shown.
  void ReportBadPitch();

 private:
  velto::Task Initialise();
  // The start index kept within the entries that leave the view full, as the view start is.
  inline int ClampStart(int start) const;
  void MeasureTemplate();
  // Whether the list was rebuilt, reloaded or destroyed since the pass of this generation began.
  bool IsStale(int generation) const { return !IsAlive() || generation != generation_; }
  inline void Show(velto::CanvasGroup& card, bool shown);
  void Follow(bool follows);
  // Releases a card without hiding or naming it, for a pass that does so at its end.
  void Pool(int index);
  // Releases one entry's card and binds another's, as a pass does at each step.
  void Rebind(int leaving, int entering);
  inline velto::Handle<velto::CanvasGroup> MoveAcross(int leaving, int entering);
  // Anchors a card that was just filed at the content's top left, at the card size.
  inline void Fit(velto::CanvasGroup& card);
  // Places, names and orders the card of the index, and hands it to the script.
  inline void Bind(int index, velto::Handle<velto::CanvasGroup> card, int generation);
  void RetireReleased();
  // Takes a pooled card, or clones the template when none is left.
  velto::Handle<velto::CanvasGroup> TakeCard();
  // Where the card of the index is, or would be filed.
  std::vector<BoundCard>::iterator FindBound(int index);
  // Where the card of the index is; the end when none is filed under it.
  std::vector<BoundCard>::iterator FindFiled(int index);
  void Unfile(int index);
  class Retiring;

  using Handler = velto::Callback<void(velto::Vector2)>;
  Handler handler_;
  velto::Ref<velto::RunningTask> initialising_;
  int generation_ = 0;
  bool inPass_ = false;
  bool reportedPitch_ = false;
  // Released in this pass and not hidden or named yet.
  std::vector<velto::Handle<velto::CanvasGroup>> released_;
};
