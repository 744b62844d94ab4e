#pragma once
// The sixteen triangle icons of 16 x 16 pixels (four directions in four colours) that the
// marker arrow buttons of the main window and the object-control window show.
#include "runtime/colours.h"

#include <array>

namespace shell {

inline constexpr int kArrowIconSide = 16;

enum class ArrowDirection { Up, Down, Left, Right };

// One colour set: its colour (0xAABBGGRR, alpha included) and its picture per direction.
struct ArrowIconSet {
  runtime::Colour Colour;
  int Up, Down, Left, Right;
};

// Blue (faint), green, magenta and red (opaque), in the order they are drawn.
extern const std::array<ArrowIconSet, 4> kArrowIconSets;

// Makes the sixteen pictures: transparent, the triangle's outline opaque black and its
// inside in the set's colour. A picture that cannot be drawn into is skipped.
void MakeArrowIcons();

} // namespace shell
