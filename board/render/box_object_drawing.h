#pragma once
// Boxes and their text layers, text boxes, the full-page text, pictures and money pieces
// as DrawObject meets them.
#include "arithmetic/host/calc_box_texts.h"
#include "primitives/draw_style.h"
#include "shell/drawing_object.h"

#include <cstdint>

namespace board {

// Calculation boxes with the task box's text layers, text boxes and the full-page text.
void DrawBoxOrTextObject(const shell::DrawingObject &object, const DrawStyle &style);
// A picture record.
void DrawPictureObject(const shell::DrawingObject &object, const DrawStyle &style);
// A money piece.
void DrawMoneyPieceObject(const shell::DrawingObject &object, const DrawStyle &style);
// A render starts with no box drawn.
void ForgetDrawnBox();

// The lines of the text box being drawn so far.
inline int BoxLineIndex = 0;

// The drawers of a calculation box's text and of the task box's five further text layers,
// each called as (box, mode, highlight, object kind) with one line of the box in its place.
using BoxTextDrawer = void (*)(const arithmetic::host::CalcBoxTexts &box, std::uint8_t mode,
                               std::uint8_t highlight, std::uint8_t kind);
struct BoxTextDrawerSet {
  BoxTextDrawer CalcBoxText;
  BoxTextDrawer Large;
  BoxTextDrawer TwoPerCell;
  BoxTextDrawer LargeLowered;
  BoxTextDrawer ThreePerCell;
  BoxTextDrawer FractionBars;
};
// The drawers the box records call: the arithmetic host's. Tests put recording ones here.
extern BoxTextDrawerSet BoxTextDrawers;

} // namespace board
