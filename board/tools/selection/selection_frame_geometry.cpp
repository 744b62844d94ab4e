/*
 * Decides which records a selection may take and computes the frame around them. The frame begins
 * inverted in stored units, is widened once for each copy, and is then multiplied by the zoom into
 * canvas pixels. An extent that stayed inverted has no area, which is how drawing code can tell
 * that there is nothing to frame.
 */
#include "board/tools/selection/selection_frame_geometry.h"

#include "shell/object_kinds.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace board {

namespace {

namespace K = shell::ObjectKindCodes;

constexpr std::array kNeverSelectedKinds{K::VerticalGuideLine, K::HorizontalGuideLine, K::SetSquareGuideLine,
                                         K::GuideCurve,        K::MarkerGuideLine,     K::FullPageText,
                                         K::SheetSetupTitle,   K::SheetSetupScale,     K::SheetSetupUnit,
                                         K::SheetSetupDate};

constexpr std::array kArcKinds{K::GuideArc,  K::WideArc,        K::ThinArc,
                               K::DashedArc, K::DegreeLabelArc, K::DegreeLabelArcAlt};

constexpr float kRectangleLeadingMargin = 1;  // pixels inside the rectangle's left and top
constexpr float kRectangleTrailingMargin = 2; // pixels inside its right and bottom
constexpr float kSelectionMillimetresPerCell = 5;
constexpr float kHalfBorder = 2;
constexpr float kSelectionDiameterPerRadius = 2;

// The array size is deduced, so a kind can be added to either list without a change here.
template <std::size_t N> bool IsKindAmong(std::uint8_t kind, const std::array<std::uint8_t, N> &kinds) {
  return std::ranges::find(kinds, kind) != kinds.end();
}

// Stored units of one millimetre: a fifth of a cell at zoom level 5.
float StoredMillimetre(const SelectionMeasures &m) {
  return m.Cell / (kSelectionMillimetresPerCell * m.Zoom);
}

void TakeLeftTop(SelectionExtent &frame, float x, float y) {
  frame.Left = std::min(frame.Left, x);
  frame.Top = std::min(frame.Top, y);
}

void TakeRightBottom(SelectionExtent &frame, float x, float y) {
  frame.Right = std::max(frame.Right, x);
  frame.Bottom = std::max(frame.Bottom, y);
}

} // namespace

bool IsNeverSelectedKind(std::uint8_t kind) {
  return IsKindAmong(kind, kNeverSelectedKinds);
}

bool IsSelectable(const shell::DrawingObject &record, std::int32_t page, std::int32_t layer) {
  return record.Suppressed == 0 && record.ViewHidden == 0 && record.Page == page && record.Layer == layer &&
         !IsNeverSelectedKind(record.Kind);
}

bool StartsInSelectionRectangle(const shell::DrawingObject &record, const FrameRect &rectangle, float zoom) {
  // The rectangle is in pixels and the record in stored units, hence the division by zoom. Start
  // 10 and length 50 at zoom 1 accept values from 11 up to, but not including, 58. A side of three
  // pixels or less accepts nothing.
  const auto inside = [zoom](float value, float start, float length) {
    return (start + kRectangleLeadingMargin) / zoom <= value &&
           value < (start + length - kRectangleTrailingMargin) / zoom;
  };
  return inside(record.X1, rectangle.X, rectangle.Width) && inside(record.Y1, rectangle.Y, rectangle.Height);
}

SelectionExtent SelectionFrameStart(const SelectionMeasures &m) {
  // Left and top start at the far side and right and bottom at 0, so that the first copy can pull
  // them in. A sheet width of 800 with a border of 20 at zoom 2 starts Left at 405.
  return {(m.SheetBorder / kHalfBorder + m.SheetWidth) / m.Zoom,
          (m.SheetBorder / kHalfBorder + m.SheetHeight) / m.Zoom, 0, 0};
}

void WidenSelectionFrame(SelectionExtent &frame, const shell::DrawingObject &copy,
                         const SelectionMeasures &m) {
  const float mm = StoredMillimetre(m);
  switch (copy.Kind) {
  case K::ThickLineHorizontal:
    TakeLeftTop(frame, copy.X1, copy.Y1);
    // X2 is a length in stored units, but Y2 is a width in millimetres and needs converting: with
    // a cell of 30 and zoom 2, a width of 4 adds 12 units. The vertical case swaps the two roles.
    TakeRightBottom(frame, copy.X1 + copy.X2, copy.Y1 + copy.Y2 * mm);
    return;
  case K::ThickLineVertical:
    TakeLeftTop(frame, copy.X1, copy.Y1);
    TakeRightBottom(frame, copy.X1 + copy.X2 * mm, copy.Y1 + copy.Y2);
    return;
  case K::TextBox:
    TakeLeftTop(frame, copy.X1, copy.Y1);
    return;
  case K::GuideCurve:
  case K::WideCurve:
    TakeLeftTop(frame, std::min(copy.X3, copy.X4), std::min(copy.Y3, copy.Y4));
    return;
  default:
    break;
  }
  if (IsKindAmong(copy.Kind, kArcKinds)) {
    frame.Right = std::max(frame.Right, copy.X1 + kSelectionDiameterPerRadius * copy.Radius * mm);
    return;
  }
  // Min and max make the order of the two points irrelevant: (200, 50) and (120, 90) give left
  // 120, top 50, right 200 and bottom 90.
  TakeLeftTop(frame, std::min(copy.X1, copy.X2), std::min(copy.Y1, copy.Y2));
  TakeRightBottom(frame, std::max(copy.X1, copy.X2), std::max(copy.Y1, copy.Y2));
}

SelectionExtent SelectionFrameInPixels(const SelectionExtent &frame, const SelectionMeasures &m) {
  return {frame.Left * m.Zoom, frame.Top * m.Zoom, frame.Right * m.Zoom, frame.Bottom * m.Zoom};
}

bool HasSelectionFrameArea(const SelectionExtent &frame) {
  // Equal edges still count, so a perfectly horizontal or vertical line gets its frame.
  return frame.Right >= frame.Left && frame.Bottom >= frame.Top;
}

std::vector<int> SelectionHatchPositions(float from, float to, int step) {
  std::vector<int> positions;
  // The step must be positive or the loop would not end. The running value stays fractional and
  // only the stored position is rounded, so rounding errors do not add up: from 10.4 to 30 in
  // steps of 9 gives 10, 19 and 28. An end before the start gives no positions.
  for (float at = from; at <= to; at += static_cast<float>(step)) {
    positions.push_back(static_cast<int>(std::lround(at)));
  }
  return positions;
}

} // namespace board
