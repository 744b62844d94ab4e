#pragma once
// The drawers DrawObject dispatches to, one per family of kinds. Each draws the record on
// the output its caller opened (raster drawing is open when it is called, and open again on
// the same target when it returns), with the caller's measures.
#include "board/tool_frame/highlight_group.h"
#include "primitives/draw_style.h"
#include "shell/drawing_object.h"

namespace board {

void DrawLineKind(const shell::DrawingObject &object, const DrawStyle &style);
void DrawArcKind(const shell::DrawingObject &object, const DrawStyle &style);
void DrawCurveKind(const shell::DrawingObject &object, const DrawStyle &style);
void DrawFillKind(const shell::DrawingObject &object, const DrawStyle &style);
void DrawSeriesKind(const shell::DrawingObject &object, const DrawStyle &style);
void DrawDimensionKind(const shell::DrawingObject &object, const DrawStyle &style);

// The object's colour, or the highlight colour while the tool in use highlights `group`
// (HighlightGroup::None: never).
shell::Colour32 ObjectColour(const shell::DrawingObject &object, HighlightGroup group);

// Forgets a series path still being collected (a new render begins).
void ResetSeriesPath();

} // namespace board
