#pragma once
// Colours of the sheet painters (0xAABBGGRR; the board canvas is a 24-bit picture, so the
// alpha byte only matters where a drawing mode blends).
#include "runtime/colours.h"

namespace sheets {

using runtime::Colour;

inline constexpr Colour kCanvasGrey = 0xEBEDF1;    // the canvas around the sheet
inline constexpr Colour kSheetWhite = 0xFFFFFF;    // the sheet, white bands, caption boxes
inline constexpr Colour kPaleYellow = 0xA4E4F6;    // rulings, band outlines, thin grid lines
inline constexpr Colour kLightGold = 0x7CD7F1;     // every fifth millimetre, slanted families
inline constexpr Colour kDarkGold = 0x1CB5DF;      // every tenth millimetre, slanted families
inline constexpr Colour kSalmon = 0xA7B7ED;        // background of lined paper class 1
inline constexpr Colour kTeal = 0xB39D14;          // background of lined paper class 2
inline constexpr Colour kOpaqueBlack = 0xFF000000; // frame and title-block lines, values
inline constexpr Colour kLabelGrey = 0xC0C0C0C0;   // title-block labels
inline constexpr Colour kViewMarkGrey = 0xC0C0C0;  // the viewing-direction marks
inline constexpr Colour kRubberBand = 0xFF00FF;    // the rectangle of a starting drag

} // namespace sheets
