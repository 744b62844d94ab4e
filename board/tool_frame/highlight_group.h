#pragma once
// The groups of objects a working mode draws in the highlight colour: the deletion modes
// their line-kind group (or the text boxes), the fill points their fills, a group move its
// series.
#include <cstdint>

namespace board {

enum class HighlightGroup : std::uint8_t {
  None, // drawn in its own colour in every mode
  GuideLines,
  ThinLines,
  SolidLines,
  DashedLines,
  DashDotLines,
  DashDoubleDotLines,
  ThickLines,
  Dimensions,
  Fills,
  Series,
  TextBoxes,
};

} // namespace board
