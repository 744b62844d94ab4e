#pragma once
// The arithmetic of the selection: which records a selection takes, the rectangle rule of a
// free selection, the frame around the selected copies and the columns of its hatch. Pure
// functions on plain values.
#include "board/tool_frame/canvas_state.h"
#include "shell/drawing_object.h"

#include <cstdint>
#include <ranges>
#include <vector>

namespace board {

// The guide lines and curves, the full-page text and the page set-up records are never
// selected.
bool IsNeverSelectedKind(std::uint8_t kind);

// A record that a selection on `page` and `layer` takes: neither suppressed nor hidden by a
// View filter, on that page and layer, of a kind that can be selected.
bool IsSelectable(const shell::DrawingObject &record, std::int32_t page, std::int32_t layer);

// The rectangle rule of a free selection: only the first point decides, and it lies inside
// the dragged rectangle (canvas pixels) less one pixel on the left and top and two on the
// right and bottom, in stored units at `zoom`.
bool StartsInSelectionRectangle(const shell::DrawingObject &record, const FrameRect &rectangle, float zoom);

// A selection frame: left, top, right, bottom.
struct SelectionExtent {
  float Left = 0, Top = 0, Right = 0, Bottom = 0;
  bool operator==(const SelectionExtent &) const = default;
};

// What the frame is measured with: the sheet on the canvas, the cell and the zoom factor.
struct SelectionMeasures {
  float SheetWidth = 0, SheetHeight = 0, SheetBorder = 0; // canvas pixels
  float Cell = 0;                                         // canvas pixels of one 5-mm cell
  float Zoom = 1;                                         // ZoomFactor (1 at zoom level 5)
};

// The start values in stored units: left and top at the sheet's far corner plus half the
// border, right and bottom 0, so an empty selection has no frame to draw.
SelectionExtent SelectionFrameStart(const SelectionMeasures &measures);

// Widens the frame (stored units) by one copy, by its kind. Thick-line widths and arc radii
// are millimetres: one is a fifth of a cell.
void WidenSelectionFrame(SelectionExtent &frame, const shell::DrawingObject &copy,
                         const SelectionMeasures &measures);

// The frame (stored units) in canvas pixels.
SelectionExtent SelectionFrameInPixels(const SelectionExtent &frame, const SelectionMeasures &measures);

// The frame around the copies in canvas pixels.
template <std::ranges::input_range Copies>
SelectionExtent SelectionFrameAround(const Copies &copies, const SelectionMeasures &measures) {
  SelectionExtent frame = SelectionFrameStart(measures);
  for (const shell::DrawingObject &copy : copies) {
    WidenSelectionFrame(frame, copy, measures);
  }
  return SelectionFrameInPixels(frame, measures);
}

// Whether the frame holds anything to draw (its right and bottom not before its left and top).
bool HasSelectionFrameArea(const SelectionExtent &frame);

// The hatch positions every `step` pixels from `from` while not past `to`; none when `to`
// lies before `from`.
std::vector<int> SelectionHatchPositions(float from, float to, int step);

} // namespace board
