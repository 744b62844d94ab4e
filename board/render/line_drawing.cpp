// The line kinds of DrawObject: guide lines, straight lines of every line type, the
// adjustable-thickness and timber lines, arcs, three- and four-point curves and fills.
#include "board/board_settings.h"
#include "board/render/angle_labels.h"
#include "board/render/arc_strokes.h"
#include "board/render/curve_strokes.h"
#include "board/render/object_drawing_kinds.h"
#include "board/render/straight_line_strokes.h"
#include "primitives/draw_style.h"
#include "primitives/raster_lines.h"
#include "runtime/core/text.h"
#include "runtime/draw_target.h"
#include "runtime/raster_drawing.h"
#include "shell/board_scale.h"
#include "shell/global_state.h"
#include "shell/numbers.h"
#include "shell/object_kinds.h"

namespace board {

namespace {

using shell::DrawingObject;
using shell::Globals;
namespace K = shell::ObjectKindCodes;
namespace Items = shell::ItemNumbers;
using G = HighlightGroup;
using runtime::RoundToInteger;

// When a View switch hides a kind.
enum class Hide { Never, Item, ItemWithGrade };

// Which angle mark a kind shows.
enum class Mark { None, OnRequest, SetSquare };

// One row holds everything that sets one straight-line kind apart in DrawLineKind; the stroke
// itself is chosen in DrawStraightLineStroke.
struct LineKindRow {
  std::uint8_t Kind;
  HighlightGroup Highlight;
  Hide HideRule;
  // Read only when HideRule is not Never, so the 0 of OnePixelThinLine is a filler.
  int HideItem;
  Mark AngleMark;
};

// A kind that DrawObject sends to DrawLineKind needs a row here, or it draws nothing.
constexpr LineKindRow kLineKinds[] = {
    {K::VerticalGuideLine, G::GuideLines, Hide::Item, Items::HideGuideLines, Mark::None},
    {K::HorizontalGuideLine, G::GuideLines, Hide::Item, Items::HideGuideLines, Mark::None},
    {K::WideSolidLine, G::SolidLines, Hide::ItemWithGrade, Items::HideObjectLines, Mark::OnRequest},
    {K::WideLine, G::SolidLines, Hide::ItemWithGrade, Items::HideObjectLines, Mark::OnRequest},
    {K::OnePixelThinLine, G::None, Hide::Never, 0, Mark::None},
    {K::SetSquareGuideLine, G::GuideLines, Hide::ItemWithGrade, Items::HideGuideLines, Mark::SetSquare},
    {K::ThinLine, G::ThinLines, Hide::Item, Items::HideObjectLines, Mark::OnRequest},
    {K::TimberEavesMainSide, G::ThinLines, Hide::Item, Items::HideObjectLines, Mark::OnRequest},
    {K::TimberEavesOrGableSideFace, G::ThinLines, Hide::Item, Items::HideObjectLines, Mark::OnRequest},
    {K::MarkerGuideLine, G::GuideLines, Hide::ItemWithGrade, Items::HideGuideLines, Mark::None},
    {K::WideDashedLine, G::DashedLines, Hide::ItemWithGrade, Items::HideObjectLines, Mark::OnRequest},
    {K::WideDashDotLine, G::DashDotLines, Hide::ItemWithGrade, Items::HideObjectLines, Mark::OnRequest},
    {K::WideDashDoubleDotLine, G::DashDoubleDotLines, Hide::ItemWithGrade, Items::HideObjectLines,
     Mark::OnRequest},
    {K::ThickLineHorizontal, G::ThickLines, Hide::ItemWithGrade, Items::HideThickLines, Mark::None},
    {K::ThickLineVertical, G::ThickLines, Hide::ItemWithGrade, Items::HideThickLines, Mark::None},
    {K::ThickLineOblique, G::ThickLines, Hide::ItemWithGrade, Items::HideThickLines, Mark::None},
    {K::TimberWallHorizontal, G::ThickLines, Hide::ItemWithGrade, Items::HideThickLines, Mark::None},
    {K::TimberWallVertical, G::ThickLines, Hide::ItemWithGrade, Items::HideThickLines, Mark::None},
    {K::TimberWallOblique, G::ThickLines, Hide::ItemWithGrade, Items::HideThickLines, Mark::None},
};

// How an arc kind is drawn.
enum class ArcHide { ItemWithGrade, ShownOnlyWithItem };
// Unlike the line kinds, an arc has no rule that ignores the View switches, and one of its rules
// works the other way round: the item must be checked for the arc to show.
struct ArcKindRow {
  std::uint8_t Kind;
  bool Dashed;
  bool BroadWidth; // BroadLineWidth, else 1
  bool Label;      // the degree text after the arc
  HighlightGroup Highlight;
  ArcHide HideRule;
  int HideItem;
};

// Both degree label arcs name ShowAllDegrees, but only DegreeLabelArcAlt depends directly on its
// check mark; DegreeLabelArc goes through the grade rule.
constexpr ArcKindRow kArcKinds[] = {
    {K::GuideArc, false, false, false, G::GuideLines, ArcHide::ItemWithGrade, Items::HideGuideLines},
    {K::ThinArc, false, false, false, G::ThinLines, ArcHide::ItemWithGrade, Items::HideObjectLines},
    {K::WideArc, false, true, false, G::SolidLines, ArcHide::ItemWithGrade, Items::HideObjectLines},
    {K::DashedArc, true, true, false, G::DashedLines, ArcHide::ItemWithGrade, Items::HideObjectLines},
    {K::DegreeLabelArc, false, false, true, G::None, ArcHide::ItemWithGrade, Items::ShowAllDegrees},
    {K::DegreeLabelArcAlt, false, false, true, G::None, ArcHide::ShownOnlyWithItem, Items::ShowAllDegrees},
};

// There is no hide rule in these rows, so DrawCurveKind hands on its curves without asking a View
// switch.
struct CurveKindRow {
  std::uint8_t Kind;
  bool BroadWidth;
  HighlightGroup Highlight;
};
constexpr CurveKindRow kCurveKinds[] = {
    {K::GuideCurve, false, G::GuideLines},
    {K::ThinCurve, false, G::ThinLines},
    {K::WideCurve, true, G::SolidLines},
};

constexpr int kOnePixel = 1;
constexpr float kArcStep = 1.0f;
constexpr float kArcScale = 1.0f;
constexpr int kFloodBorderNone = -1;

// The array size is deduced, so one search serves all three tables. The first row with the kind
// wins, and null means that the table has none.
template <typename Row, std::size_t N> const Row *FindRow(const Row (&rows)[N], std::uint8_t kind) {
  for (const Row &row : rows) {
    if (row.Kind == kind) {
      return &row;
    }
  }
  return nullptr;
}

bool IsHidden(Hide rule, int item) {
  switch (rule) {
  case Hide::Never:
    return false;
  case Hide::Item:
    return IsMainMenuItemChecked(item);
  case Hide::ItemWithGrade:
    // This rule does not look at the check mark alone, so it must not be merged with the case
    // above.
    return IsHiddenByItemWithGrade(item);
  }
  return false;
}

// The mirror line that makes the arc primitives count angles counter-clockwise on the
// screen about the centre's y.
int MirrorLine(const DrawingObject &object, const DrawStyle &style) {
  return RoundToInteger(2.0 * style.Scaled(object.Y1) - style.OffsetY);
}

// An arc's centre (X1, Y1), start (X3, Y3) and end (X4, Y4) in pixels of the target.
struct ArcPoints {
  // The order of these fields matters: callers unpack them by position, and swapping two would
  // exchange coordinates without a compile error.
  float CentreX, CentreY, StartX, StartY, EndX, EndY;
};
// The second stored point (X2, Y2) plays no part here.
ArcPoints ArcPixels(const DrawingObject &object, const DrawStyle &style) {
  const auto x = [&style](float stored) { return static_cast<float>(style.X(stored)); };
  const auto y = [&style](float stored) { return static_cast<float>(style.Y(stored)); };
  return {x(object.X1), y(object.Y1), x(object.X3), y(object.Y3), x(object.X4), y(object.Y4)};
}

// The arc and degree text of a line drawn with the set square.
void DrawAngleMark(const DrawingObject &object, runtime::Colour colour, const DrawStyle &style) {
  const auto [cx, cy, px, py, ex, ey] = ArcPixels(object, style);
  // The mode is set afresh because the stroke drawn before may have left another one; the arc is
  // one pixel wide however broad the line is.
  runtime::SetDrawingMode(runtime::DrawingModeDefault);
  DrawArc(cx, cy, px, py, ex, ey, kOnePixel, kArcStep, kArcScale, MirrorLine(object, style), colour,
          RoundToInteger(object.LabelX), RoundToInteger(object.LabelY));
  DrawAngleLabel(cx, cy, px, py, ex, ey, object.Text, style.Cell);
}

// A stored Value of 0 means that the mark waits for the menu item; a line with another Value does
// not answer to it.
bool MarkOnRequest(const DrawingObject &object) {
  return IsMainMenuItemChecked(Items::ShowAllDegrees) && object.Value == 0;
}

// The Value with which a set square line shows its mark without ShowAllDegrees. Lines marked
// OnRequest do not test for it, so a 1 there suppresses the mark.
constexpr float kMarkAlways = 1.0f;

} // namespace

void DrawLineKind(const DrawingObject &object, const DrawStyle &style) {
  const LineKindRow *row = FindRow(kLineKinds, object.Kind);
  if (row == nullptr) {
    return;
  }
  // Worked out even for a hidden line, as the angle mark below may still need it.
  const runtime::Colour colour = static_cast<runtime::Colour>(ObjectColour(object, row->Highlight));
  const bool hidden = IsHidden(row->HideRule, row->HideItem);
  if (!hidden) {
    DrawStraightLineStroke(object, style, kBoardStraightLines, colour);
  }
  switch (row->AngleMark) {
  case Mark::None:
    break;
  case Mark::OnRequest:
    // The hidden flag is left out on purpose of this test: with the object lines switched off, the
    // requested angle still appears.
    if (MarkOnRequest(object)) {
      DrawAngleMark(object, colour, style);
    }
    break;
  case Mark::SetSquare:
    // The set square's own mark goes with its line.
    if (!hidden && ((object.Value == kMarkAlways && !IsHiddenByItemWithGrade(Items::HideDimensionLines)) ||
                    MarkOnRequest(object))) {
      DrawAngleMark(object, colour, style);
    }
    break;
  }
}

void DrawArcKind(const DrawingObject &object, const DrawStyle &style) {
  const ArcKindRow *row = FindRow(kArcKinds, object.Kind);
  if (row == nullptr) {
    return;
  }
  // The two rules have opposite senses: a checked item reveals a ShownOnlyWithItem arc, so its
  // state is negated to get "hidden".
  const bool hidden = row->HideRule == ArcHide::ItemWithGrade ? IsHiddenByItemWithGrade(row->HideItem)
                                                              : !IsMainMenuItemChecked(row->HideItem);
  if (hidden) {
    return;
  }
  const runtime::Colour colour = static_cast<runtime::Colour>(ObjectColour(object, row->Highlight));
  // The width is a float for arcs, whereas the curves below take their width without this cast.
  const float width = row->BroadWidth ? static_cast<float>(style.BroadWidth) : kOnePixel;
  DrawArcStroke(object, style, {width, row->Dashed, ArcMirror::BoardView}, colour);
  // Reached only for a visible arc, so the degree text disappears together with its arc. The text
  // comes from the record and is not computed from the points.
  if (row->Label) {
    const auto [cx, cy, px, py, ex, ey] = ArcPixels(object, style);
    DrawAngleLabel(cx, cy, px, py, ex, ey, object.Text, style.Cell);
  }
}

void DrawCurveKind(const DrawingObject &object, const DrawStyle &style) {
  const CurveKindRow *row = FindRow(kCurveKinds, object.Kind);
  if (row == nullptr) {
    return;
  }
  // The row decides just the width and the highlight group; the points are read from the record by
  // DrawCurveStroke.
  DrawCurveStroke(object, style, row->BroadWidth ? style.BroadWidth : kOnePixel,
                  static_cast<runtime::Colour>(ObjectColour(object, row->Highlight)));
}

void DrawFillKind(const DrawingObject &object, const DrawStyle &style) {
  // The fills have one switch for all of them, so no table is needed and the grade is not
  // consulted.
  if (IsMainMenuItemChecked(Items::HideFillColours)) {
    return;
  }
  runtime::SetDrawingMode(runtime::DrawingModeDefault);
  // A flood fill spreads over what is already on the target, so the outlines around the point (X1,
  // Y1) must have been drawn before it. The result therefore depends on the order in which objects
  // are drawn.
  runtime::FloodFillArea(style.XRounded(object.X1), style.YRounded(object.Y1), kFloodBorderNone,
                         static_cast<runtime::Colour>(ObjectColour(object, HighlightGroup::Fills)));
}

} // namespace board
