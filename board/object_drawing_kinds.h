#pragma once
// The drawers DrawObject dispatches to, one per family of kinds. Each draws the record on
// the board canvas, on which raster drawing is open when it is called.
#include "shell/drawing_object.h"

namespace board {

void DrawLineKind(const shell::DrawingObject &object);
void DrawArcKind(const shell::DrawingObject &object);
void DrawCurveKind(const shell::DrawingObject &object);
void DrawFillKind(const shell::DrawingObject &object);
void DrawSeriesKind(const shell::DrawingObject &object);
void DrawDimensionKind(const shell::DrawingObject &object);

// The object's colour, or the highlight colour while WorkMode is `highlightMode`
// (kNoHighlight: never).
inline constexpr int kNoHighlight = -1;
shell::Colour32 ObjectColour(const shell::DrawingObject &object, int highlightMode);

// Forgets a series path still being collected (a new render begins).
void ResetSeriesPath();

} // namespace board
