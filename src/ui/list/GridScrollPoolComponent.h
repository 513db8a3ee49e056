#pragma once

#include "ui/list/ScrollPool.h"

// A recycling list of cards in a grid. Filled row by row it scrolls vertically; column by column,
// horizontally. A card's name gives its line along the scroll direction, then its place in it.
class GridScrollPoolComponent : public ScrollPool {
 public:
  static void Describe(velto::Class<GridScrollPoolComponent>& c);

  // The fill direction. Any other value of startAxis shows no card.
  enum class Axis { Horizontal = 1, Vertical = 2 };

  void SetListPivot() override;
  velto::Vector2 GetTargetPos(int index) override;
  void InitListSize(int num) override;
  int GetStartIndex() override;
  void InitCardPosAndName(int index, velto::SceneObject* card) override;
  int GetMaxPoolSize() override;

  velto::Vector2 spacing;
  // Scripts may set any number here.
  int startAxis = static_cast<int>(Axis::Horizontal);
  // Columns of a grid filled by rows, and rows of one filled by columns; then the other count.
  int column = 0;
  int row = 0;

 private:
  // The axis along which it scrolls: 1 for rows, 0 for columns, -1 for neither.
  int GetScrollAxis() const;
  velto::Vector2 GetPitch() const { return cardSize + spacing; }
  // Entries in each line along the scroll direction, at least 1.
  int GetPerLine() const;
  float GetLead(int axis) const;
};
class GridScrollPool : public GridScrollPoolComponent {};
