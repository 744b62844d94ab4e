// The line-type → stroke table: each type of the line-type list, stroked or walked, draws
// exactly the pixels of the primitive its row names, in the width its weight names; a type
// left undrawn or a state outside the list draws nothing.
#include "primitives/line_type_strokes.h"
#include "primitives/raster_lines.h"
#include "primitives/vector_strokes.h"
#include "runtime/draw_target.h"
#include "runtime/images.h"
#include "runtime/raster_drawing.h"
#include "shell/line_types.h"
#include "shell/object_kinds.h"

#include <QImage>
#include <functional>
#include <gtest/gtest.h>
#include <string>

namespace {

using board::LineCall;
namespace S = shell::LineTypeStates;
namespace K = shell::ObjectKindCodes;

constexpr int kPictureWidth = 160;
constexpr int kPictureHeight = 80;
constexpr runtime::Colour kInk = 0xFF204080u;
// The two widths differ, so a row that takes the wrong one gives another picture: width 3 means
// stamps of radius 1 in a walked line, width 7 stamps of radius 3.
constexpr int kBroad = 3;
constexpr int kAdjustable = 7;
// Walked with this cell a dashed line has dashes of 6 steps (18.9 / 15 * 5 = 6.3) and gaps of 3,
// so the 140 steps from x = 10 to x = 150 hold some fifteen periods.
constexpr float kCell = 18.9F;
constexpr board::LineTypePen kPen{
    .BroadWidth = kBroad, .AdjustableWidth = kAdjustable, .Cell = kCell, .Colour = kInk};
// An oblique line across the picture, long enough for several dashes.
constexpr int kX1 = 10, kY1 = 15, kX2 = 150, kY2 = 60;

// The pixels a drawing leaves on a white picture.
QImage Drawn(const std::function<void()> &draw) {
  const int picture = runtime::MakeImage(runtime::kAnyNumber, kPictureWidth, kPictureHeight);
  runtime::GetImageHandle(picture)->fill(Qt::white);
  runtime::BeginDrawing(runtime::GetImageDrawTarget(picture));
  draw();
  runtime::EndDrawing();
  // The deep copy has to come before DisposeImage, so that the returned pixels do not depend on
  // the picture just disposed of.
  QImage image = runtime::GetImageHandle(picture)->copy();
  runtime::DisposeImage(picture);
  return image;
}

struct StrokeCase {
  int State;
  LineCall Call;
  std::function<void()> Expected; // the primitive the row names, in the weight's width
};

// Draws each case twice, once through the table and once by calling the primitive directly, and
// compares the two pictures pixel by pixel.
TEST(LineTypeStrokes, EachTypeDrawsThePrimitiveOfItsRowInItsWeightsWidth) {
  // Guide line and thin line share this expectation for both calls: neither the choice of stroke
  // or walk nor the pen's widths may change them.
  const auto thin = [] { runtime::DrawLineBetween(kX1, kY1, kX2, kY2, kInk); };
  const StrokeCase cases[] = {
      {S::GuideLine, LineCall::Stroke, thin},
      {S::GuideLine, LineCall::Walk, thin},
      {S::ThinLine, LineCall::Stroke, thin},
      {S::ThinLine, LineCall::Walk, thin},
      {S::WideSolid, LineCall::Stroke, [] { board::DrawThickLine(kX1, kY1, kX2, kY2, kBroad, kInk); }},
      {S::WideSolid, LineCall::Walk, [] { board::DrawThickLine(kX1, kY1, kX2, kY2, kBroad, kInk); }},
      {S::WideDashed, LineCall::Stroke, [] { board::StrokeDashedLine(kX1, kY1, kX2, kY2, kBroad, kInk); }},
      {S::WideDashed, LineCall::Walk,
       [] { board::DrawDashedThickLine(kX1, kY1, kX2, kY2, kBroad, kInk, kCell); }},
      {S::WideDashDot, LineCall::Stroke, [] { board::StrokeDashDotLine(kX1, kY1, kX2, kY2, kBroad, kInk); }},
      {S::WideDashDot, LineCall::Walk,
       [] { board::DrawDashDotThickLine(kX1, kY1, kX2, kY2, kBroad, kInk, kCell); }},
      {S::WideDashTwoDots, LineCall::Stroke,
       [] { board::StrokeDashDotDotLine(kX1, kY1, kX2, kY2, kBroad, kInk); }},
      {S::WideDashTwoDots, LineCall::Walk,
       [] { board::DrawDashDotDotThickLine(kX1, kY1, kX2, kY2, kBroad, kInk, kCell); }},
      {S::Adjustable, LineCall::Stroke,
       [] { board::StrokeLineOnBoard(kX1, kY1, kX2, kY2, kAdjustable, kInk); }},
      {S::Adjustable, LineCall::Walk, [] { board::DrawThickLine(kX1, kY1, kX2, kY2, kAdjustable, kInk); }},
  };
  const QImage blank = Drawn([] {});
  for (const StrokeCase &c : cases) {
    SCOPED_TRACE("state " + std::to_string(c.State) + (c.Call == LineCall::Stroke ? " stroked" : " walked"));
    board::LineCalls calls{};
    // Only the state under test gets a call. If the table looked up another state's entry it would
    // find None, and the case would fail.
    calls.fill(LineCall::None);
    calls[static_cast<std::size_t>(c.State)] = c.Call;
    const QImage table =
        Drawn([&] { EXPECT_TRUE(board::DrawLineOfType(c.State, kX1, kY1, kX2, kY2, kPen, calls)); });
    // Without this check a case would also pass if the table and the primitive both drew nothing.
    EXPECT_NE(table, blank);
    EXPECT_EQ(table, Drawn(c.Expected));
  }
}

TEST(LineTypeStrokes, ATypeLeftUndrawnAndAStateOutsideTheListDrawNothing) {
  const QImage blank = Drawn([] {});
  EXPECT_EQ(Drawn([] {
              EXPECT_FALSE(
                  board::DrawLineOfType(S::Adjustable, kX1, kY1, kX2, kY2, kPen, board::kSetSquareLineCalls));
            }),
            blank);
  // The values just before and just after the valid states. LineTypeOfKind also gives -1 for a
  // kind without a line type, so passing its result straight on draws nothing.
  for (const int state : {-1, S::Count}) {
    EXPECT_EQ(Drawn([state] {
                EXPECT_FALSE(
                    board::DrawLineOfType(state, kX1, kY1, kX2, kY2, kPen, board::kStrokedLineCalls));
              }),
              blank);
  }
}

TEST(LineTypeStrokes, TheKindsOfTheListFindTheirType) {
  // Kinds with a similar name need not belong to the list: the oblique thick line maps to the
  // adjustable type, while the horizontal one and the wide line give -1.
  const std::pair<int, int> kinds[] = {
      {K::MarkerGuideLine, S::GuideLine},   {K::ThinLine, S::ThinLine},
      {K::WideSolidLine, S::WideSolid},     {K::WideDashedLine, S::WideDashed},
      {K::WideDashDotLine, S::WideDashDot}, {K::WideDashDoubleDotLine, S::WideDashTwoDots},
      {K::ThickLineOblique, S::Adjustable}, {K::WideLine, -1},
      {K::ThickLineHorizontal, -1},
  };
  for (const auto &[kind, state] : kinds) {
    EXPECT_EQ(board::LineTypeOfKind(kind), state) << "kind " << kind;
  }
}

} // namespace
