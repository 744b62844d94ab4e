#pragma once
// Script elements and the script-row registry as DrawObject meets them. The full render of
// a script page numbers the elements it draws as rows 1 to ScriptRowCount (their head ids
// and extents in shell::ScriptRowIds, ScriptRowTops, ScriptRowBottoms); the marker bar
// steps through them (shell::Globals.ScriptMarkerRow) and the quick redraw highlights the
// marked one.
#include "primitives/draw_style.h"
#include "shell/drawing_object.h"

namespace board {

// A script element record (chapters, sections, texts, captions): a head registers its row,
// a line widens it and is drawn in the element's font; the first record drawn after the
// page's full render began draws the page number too. Hidden (deleted) records draw
// nothing.
void DrawScriptElementObject(const shell::DrawingObject &object, const DrawStyle &style);

// On a script page: registers the row of a task box, from its head.
void RegisterScriptTaskBoxRow(const shell::DrawingObject &object, const DrawStyle &style);
// On a script page: registers the row of a picture (the left one of a pair, or a single
// one); a picture beside the text registers none.
void RegisterScriptPictureRow(const shell::DrawingObject &object, const DrawStyle &style);

// The registry back to no rows and no marked row, and the page number to be drawn again:
// done by each full render of a script page before it draws.
void StartScriptRowRegistry();

// The number of rows registered by the last full render.
inline int ScriptRowCount = 0;

} // namespace board
