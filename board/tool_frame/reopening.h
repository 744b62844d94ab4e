#pragma once
// What the tools share when they take a drawn object back for editing (the hammer): their
// start with the object kept hidden, the object's colour and line type in the tool row, the
// technical-drawing tool bar and the quick redraw that shows the object in its tool.
#include "board/tool_frame/tool_table.h"

#include <cstdint>

namespace board {

// Runs a tool's start as the start of a reopened object: from no working mode, with the tool
// reset keeping the object open (ReopeningObjectInTool).
void StartToolKeepingReopenedObject(ToolProcedure start);

// The drawing colour becomes the object's and the colour button shows it.
void TakeReopenedColour(std::int32_t colour);

// The line-type list shows the entry of the object's kind (no change event).
void ShowReopenedLineType(int state);

// The tool bar of the drawing instruments ("Werkzeugleiste: TZ") instead of the others.
void ShowTechnicalDrawingBar();

// One quick redraw of the board with the tool's sprites.
void QuickRedrawReopened();

// The zoom factor the object is placed by (1 before a zoom is set).
float ReopenZoom();

} // namespace board
