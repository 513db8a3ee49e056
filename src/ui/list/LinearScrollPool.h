#pragma once

#include "ui/list/ScrollPool.h"

// A list of cards one after another along one axis: 0 runs left to right, 1 top to bottom. The
// vertical and horizontal lists are its two forms.
template <int kAxis>
class LinearScrollPool : public ScrollPool {
 public:
  void SetListPivot() override;
  velto::Vector2 GetTargetPos(int index) override;
  void InitListSize(int num) override;
  int GetStartIndex() override;
  void InitCardPosAndName(int index, velto::SceneObject* card) override;
  int GetMaxPoolSize() override;

  // Between neighbouring cards.
  float spacing = 0;

 private:
  float GetPitch() const { return cardSize[kAxis] + spacing; }
  // The padding before the first card and after the last.
  float GetLead() const { return static_cast<float>(kAxis ? padding.top : padding.left); }
  float GetTrail() const { return static_cast<float>(kAxis ? padding.bottom : padding.right); }
};

class VerticalScrollPoolComponent : public LinearScrollPool<1> {
 public:
  static void Describe(velto::Class<VerticalScrollPoolComponent>& c);
};
class VerticalScrollPool : public VerticalScrollPoolComponent {};

class HorizontalScrollPoolComponent : public LinearScrollPool<0> {
 public:
  static void Describe(velto::Class<HorizontalScrollPoolComponent>& c);
};
class HorizontalScrollPool : public HorizontalScrollPoolComponent {};
