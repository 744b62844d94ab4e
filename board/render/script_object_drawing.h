#pragma once
// Script elements and the script-row registry as DrawObject meets them.
#include "primitives/draw_style.h"
#include "shell/drawing_object.h"

namespace board {

// A script element record (chapters, sections, texts, pictures with captions).
void DrawScriptElementObject(const shell::DrawingObject &object, const DrawStyle &style);

} // namespace board

namespace board {

// The highlighted row of a script page and the number of rows registered by the last
// render (the rows themselves are shell::ScriptRowIds, ScriptRowTops, ScriptRowBottoms).
inline int ScriptRowCursor = 0;
inline int ScriptRowCount = 0;

} // namespace board
