#pragma once
// The lines of a text box, the same on the board and on the printer page up to the target's
// measures: the head makes the box's font (its size at the target's zoom, its style) and
// gives the line spacing of the box's editor for that font and the rotation; each line is
// drawn where the editor showed it, turned with the box, transparent. What hides text boxes
// and their colour are the caller's.
#include "board/render/box_text_geometry.h"
#include "primitives/draw_style.h"
#include "runtime/colours.h"
#include "shell/drawing_object.h"

#include <QFont>

namespace board {

// What a text box's head sets up for its lines.
struct TextBoxLines {
  TextBoxLineSpacing Spacing; // pixels of the target
  int Rotation = 0;           // degrees, counter-clockwise
};

// The spacing of the box's editor for the font, on the target; on the board.
TextBoxLineSpacing TextBoxSpacingOf(const QFont &font, const DrawStyle &style);
TextBoxLineSpacing BoardTextBoxSpacingOf(const QFont &font);

// Makes the text box font (font number ScriptElement) for the head at the style's zoom.
TextBoxLines OpenTextBoxLines(const shell::DrawingObject &head, const DrawStyle &style);

// Draws line `number` (from 1) of the box; false (nothing drawn) when the head's size made
// no font.
bool DrawTextBoxLine(const shell::DrawingObject &line, const DrawStyle &style, const TextBoxLines &lines,
                     int number, runtime::Colour colour);

} // namespace board
