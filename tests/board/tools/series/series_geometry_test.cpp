// The series tools' arithmetic: widths by line kind, the curve series style by the
// line-type entry, the adjustable width at any zoom and the step offsets.
#include "board/tools/series/series_geometry.h"
#include "shell/object_kinds.h"

#include <gtest/gtest.h>
#include <utility>

namespace {

namespace K = shell::ObjectKindCodes;

TEST(SeriesGeometry, StrokeWidthAndSegmentValueByLineKind) {
  struct Case {
    int Kind;
    std::optional<float> Width;
    std::optional<float> SegmentValue;
  };
  const float adjustable = 4.5F;
  const Case cases[] = {
      {33, 1.0F, 1.0F},
      {7, 1.0F, 1.0F},
      {1, 2.0F, 2.0F},
      {21, 2.0F, 2.0F},
      {22, 2.0F, 2.0F},
      {23, 2.0F, 2.0F},
      {32, 4.5F, 6.0F},
      {30, std::nullopt, std::nullopt},
      {0, std::nullopt, std::nullopt},
  };
  for (const Case &c : cases) {
    EXPECT_EQ(board::SeriesStrokeWidth(c.Kind, adjustable), c.Width) << "kind " << c.Kind;
    EXPECT_EQ(board::LineSeriesSegmentValue(c.Kind), c.SegmentValue) << "kind " << c.Kind;
  }
}

TEST(SeriesGeometry, TheAdjustableWidthIsTheSameAtEveryZoom) {
  // 1.5 mm with a cell of 15 pixels at zoom level 5: 4.5 board pixels, also when the cell
  // of the current zoom is two or four times as wide.
  EXPECT_FLOAT_EQ(board::AdjustableStrokeWidth(1.5F, 15.0F, 1), 4.5F);
  EXPECT_FLOAT_EQ(board::AdjustableStrokeWidth(1.5F, 30.0F, 2), 4.5F);
  EXPECT_FLOAT_EQ(board::AdjustableStrokeWidth(1.5F, 60.0F, 4), 4.5F);
  // The canvas preview is drawn at the current cell, in whole pixels.
  EXPECT_EQ(board::AdjustablePreviewWidth(1.5F, 15.0F), 5);
  EXPECT_EQ(board::AdjustablePreviewWidth(1.5F, 30.0F), 9);
}

TEST(SeriesGeometry, CurveSeriesStyleByLineTypeEntry) {
  struct Case {
    int State;
    std::uint8_t Kind;
    float Value;
  };
  const Case cases[] = {{0, 33, 1.0F}, {1, 7, 1.0F},  {2, 1, 2.0F}, {3, 21, 2.0F},
                        {4, 22, 2.0F}, {5, 23, 2.0F}, {6, 32, 4.5F}};
  for (const Case &c : cases) {
    const board::CurveSeriesStyle style = board::CurveSeriesStyleOf(c.State, 4.5F);
    EXPECT_EQ(style.LineKind, c.Kind) << "state " << c.State;
    EXPECT_FLOAT_EQ(style.Value, c.Value) << "state " << c.State;
  }
}

TEST(SeriesGeometry, StepOffsetsByDirection) {
  struct Case {
    int Direction;
    float X, Y;
  };
  const Case cases[] = {{0, -5, 0}, {1, 5, 0}, {2, 0, -5}, {3, 0, 5}, {4, 0, 0}};
  for (const Case &c : cases) {
    const board::StepOffset offset = board::SeriesStepOffset(c.Direction, 5);
    EXPECT_FLOAT_EQ(offset.X, c.X) << "direction " << c.Direction;
    EXPECT_FLOAT_EQ(offset.Y, c.Y) << "direction " << c.Direction;
  }
}

TEST(SeriesGeometry, SeriesLineKindsShowTheirLineTypeEntry) {
  const std::pair<std::int32_t, int> cases[] = {{K::MarkerGuideLine, 0},     {K::ThinLine, 1},
                                                {K::WideSolidLine, 2},       {K::WideDashedLine, 3},
                                                {K::WideDashDotLine, 4},     {K::WideDashDoubleDotLine, 5},
                                                {K::ThickLineHorizontal, 6}, {K::ThickLineOblique, 6}};
  for (const auto &[kind, state] : cases) {
    EXPECT_EQ(board::LineTypeStateOfLineKind(kind), state) << kind;
  }
  EXPECT_FALSE(board::LineTypeStateOfLineKind(K::SetSquareGuideLine).has_value());
  EXPECT_FALSE(board::LineTypeStateOfLineKind(0).has_value());
}

} // namespace
