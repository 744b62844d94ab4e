#pragma once
// Script elements as DrawObject meets them, and the script-row registry. Before the full
// render of a script page draws it, the board lays out its rows: the elements the render
// will draw are numbered as rows 1 to ScriptRowCount (their head ids and extents in
// shell::ScriptRowIds, ScriptRowTops, ScriptRowBottoms); the marker bar steps through them
// (shell::Globals.ScriptMarkerRow) and the quick redraw highlights the marked one.
#include "primitives/draw_style.h"
#include "shell/drawing_object.h"

#include <cstdint>
#include <vector>

namespace board {

// A script element record (chapters, sections, texts, captions): a line is drawn in the
// element's font, a head draws nothing. Hidden (deleted) records draw nothing.
void DrawScriptElementObject(const shell::DrawingObject &object, const DrawStyle &style);
// The page number of a script page, drawn by every full render (in either view) after the
// first element it draws.
void DrawScriptPageNumber(const DrawStyle &style);
// Whether the kind is one of the script elements DrawScriptElementObject draws.
bool IsScriptElementKind(std::uint8_t kind);

// Registers the rows of the records a full render of the script page draws (in either
// view), in their order: an element's head starts its row, its lines widen it; task boxes and pictures
// (not those beside the text) take a row each. The registry starts empty; the marker ends
// on the last row and SelectedObjectId on the last head.
void LayOutScriptRows(const std::vector<const shell::DrawingObject *> &records, const DrawStyle &style);

// On a script page: registers the row of a task box, from its head.
void RegisterScriptTaskBoxRow(const shell::DrawingObject &object, const DrawStyle &style);
// On a script page: registers the row of a picture (the left one of a pair, or a single
// one); a picture beside the text registers none.
void RegisterScriptPictureRow(const shell::DrawingObject &object, const DrawStyle &style);

// The registry back to no rows and no marked row: done by LayOutScriptRows first.
void StartScriptRowRegistry();

// The marker bar on the row (1-based): the row's element becomes the selected one, unless
// the row names none. The quick redraw then highlights the row; it only reads.
void MarkScriptRow(int row);

// The number of rows registered by the last full render.
inline int ScriptRowCount = 0;

} // namespace board
