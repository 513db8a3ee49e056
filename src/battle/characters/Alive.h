#pragma once

#include "battle/fighter/HeroComponent.h"

// The fighter that battle templates carry. Its blob shadow follows the ground height.
class Alive final : public HeroComponent {
 public:
  void ApplyGroundHeight(float height) override;
};
