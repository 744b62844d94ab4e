#pragma once
// The arithmetic of taking a line or a timber element back into the marker tool that made it:
// which kinds each tool takes, the line direction and line type each is shown with, where the
// segment markers go so that their tips sit on its ends, and the panel texts of a width. Pure
// functions on plain values.
#include "board/tools/lines/timber_geometry.h"
#include "primitives/raster_lines.h"
#include "shell/drawing_object.h"
#include "shell/line_types.h"
#include "shell/object_kinds.h"

#include <QString>
#include <cstdint>
#include <optional>
#include <span>

namespace board {

// The line direction read from the end points (OrientationFromEnds).
inline constexpr int kDirectionFromEnds = -1;

// Where the second marker's tip goes: the second point, or the first point moved by the
// length stored in X2 (horizontal) or Y2 (vertical).
enum class SecondMarkerTip : std::uint8_t { SecondPoint, AlongX, AlongY };

// A kind a marker tool reopens: its line direction (0 horizontal, 1 vertical, 2 oblique, or
// kDirectionFromEnds), its entry of the line-type list, where the second marker goes, and
// whether reading it sets LineOrientation (the eaves lines leave it to the tool's start).
struct SegmentKind {
  std::uint8_t Kind;
  int Orientation;
  int LineTypeState;
  SecondMarkerTip End = SecondMarkerTip::SecondPoint;
  bool SetsLineOrientation = true;
};

namespace segmentkinds {
namespace K = shell::ObjectKindCodes;
namespace L = shell::LineTypeStates;
namespace T = TimberElementTypes;
inline constexpr int kHorizontal = 0;
inline constexpr int kVertical = 1;
inline constexpr int kOblique = 2;
} // namespace segmentkinds

// The lines the marker-line tool reopens, each with the entry of its line type.
inline constexpr SegmentKind kMarkerLineReopenedKinds[] = {
    {segmentkinds::K::MarkerGuideLine, kDirectionFromEnds, segmentkinds::L::GuideLine},
    {segmentkinds::K::SetSquareGuideLine, kDirectionFromEnds, segmentkinds::L::GuideLine},
    {segmentkinds::K::WideLine, kDirectionFromEnds, segmentkinds::L::GuideLine},
    {segmentkinds::K::ThinLine, kDirectionFromEnds, segmentkinds::L::ThinLine},
    {segmentkinds::K::WideSolidLine, kDirectionFromEnds, segmentkinds::L::WideSolid},
    {segmentkinds::K::WideDashedLine, kDirectionFromEnds, segmentkinds::L::WideDashed},
    {segmentkinds::K::WideDashDotLine, kDirectionFromEnds, segmentkinds::L::WideDashDot},
    {segmentkinds::K::WideDashDoubleDotLine, kDirectionFromEnds, segmentkinds::L::WideDashTwoDots},
    {segmentkinds::K::ThickLineHorizontal, segmentkinds::kHorizontal, segmentkinds::L::Adjustable,
     SecondMarkerTip::AlongX},
    {segmentkinds::K::ThickLineVertical, segmentkinds::kVertical, segmentkinds::L::Adjustable,
     SecondMarkerTip::AlongY},
    {segmentkinds::K::ThickLineOblique, segmentkinds::kOblique, segmentkinds::L::Adjustable},
};

// The elements the timber tool reopens, each with its element type: the walls by their
// direction, the eaves and gable lines from end to end.
inline constexpr SegmentKind kTimberReopenedKinds[] = {
    {segmentkinds::K::TimberWallHorizontal, segmentkinds::kHorizontal, segmentkinds::T::Wall,
     SecondMarkerTip::AlongX},
    {segmentkinds::K::TimberWallVertical, segmentkinds::kVertical, segmentkinds::T::Wall,
     SecondMarkerTip::AlongY},
    {segmentkinds::K::TimberWallOblique, segmentkinds::kOblique, segmentkinds::T::Wall},
    {segmentkinds::K::TimberEavesMainSide, segmentkinds::kHorizontal, segmentkinds::T::EavesMainSide,
     SecondMarkerTip::SecondPoint, false},
    {segmentkinds::K::TimberEavesOrGableSideFace, segmentkinds::kHorizontal,
     segmentkinds::T::EavesOrGableSide, SecondMarkerTip::SecondPoint, false},
};

// A record as its marker tool shows it: its line direction and line-type entry, whether it
// sets LineOrientation while it is read, and the homes of the segment markers (stored units).
struct SegmentReopening {
  int Orientation = 0;
  int LineTypeState = 0;
  bool SetsLineOrientation = true;
  FloatPoint FromHome;
  FloatPoint ToHome;
};

// A record of a kind among `kinds` as its tool shows it, or nothing for another kind.
std::optional<SegmentReopening> PlanSegmentReopening(std::span<const SegmentKind> kinds,
                                                     const shell::DrawingObject &record,
                                                     FloatPoint tipOffset);

// Where a marker's tip lies from the top-left corner of its picture, in stored units:
// a third of a cell right and two cells down, the zoom taken out (5 and 30 at 96 dpi).
FloatPoint MarkerTipOffset(float cellPixels, float zoomFactor);

// 1 (vertical) when both ends share x, else 0 (horizontal) when they share y, else 2.
int OrientationFromEnds(float x1, float y1, float x2, float y2);

// The width of an adjustable-thickness line in millimetres (Y2, X2 or X3 by direction);
// nothing for another kind.
std::optional<float> AdjustableWidthOf(const shell::DrawingObject &record);

// The two width spins for a width: the whole part and the first decimal, "0" when there
// is none. The noise of single precision is taken out first (2.3 stored as 2.2999999523
// shows "2" and "3").
struct WidthSpinTexts {
  QString Whole;
  QString Tenths;
};
WidthSpinTexts WidthSpinTextsOf(float millimetres);

} // namespace board
