// The arithmetic of the selection: the filter, the rectangle rule and the frame per kind.
#include "board/tools/selection/selection_frame_geometry.h"
#include "shell/object_kinds.h"

#include <gtest/gtest.h>
#include <vector>

namespace {

namespace K = shell::ObjectKindCodes;
using board::SelectionExtent;
using shell::DrawingObject;

constexpr int kSelectionPage = 2;
constexpr int kSelectionLayer = 1;

// Page and layer are preset to the ones the filter test asks for, so a record is refused only for
// its kind or for a field changed afterwards.
DrawingObject SelectionRecord(std::uint8_t kind, float x1 = 0, float y1 = 0, float x2 = 0, float y2 = 0) {
  DrawingObject record;
  record.Kind = kind;
  record.Page = kSelectionPage;
  record.Layer = kSelectionLayer;
  record.X1 = x1;
  record.Y1 = y1;
  record.X2 = x2;
  record.Y2 = y2;
  return record;
}

TEST(SelectionFilter, TakesOnlyVisibleRecordsOfThePageAndLayerAndNeverTheGuidesOrSetUp) {
  struct Case {
    const char *Name;
    // This member has the same name as the helper function but hides it only inside Case; the
    // calls below still reach the function.
    DrawingObject SelectionRecord;
    bool Taken;
  };
  std::vector<Case> cases;
  // Being a guide is not enough to be left out: GuideCurve is refused here, while GuideArc is
  // among the selectable kinds below.
  for (const std::uint8_t kind : {K::VerticalGuideLine, K::HorizontalGuideLine, K::SetSquareGuideLine,
                                  K::GuideCurve, K::MarkerGuideLine, K::FullPageText, K::SheetSetupTitle,
                                  K::SheetSetupScale, K::SheetSetupUnit, K::SheetSetupDate}) {
    cases.push_back({"never selected kind", SelectionRecord(kind), false});
  }
  for (const std::uint8_t kind : {K::WideSolidLine, K::GuideArc, K::ThinLine, K::TextBox, K::WideCurve,
                                  K::ThickLineHorizontal, K::TaskBox, K::Picture, K::MoneyPiece}) {
    cases.push_back({"selectable kind", SelectionRecord(kind), true});
  }
  // Each of these four starts as a thin line, a kind accepted above, and differs in a single
  // field, so that field alone must cause the refusal.
  DrawingObject suppressed = SelectionRecord(K::ThinLine);
  suppressed.Suppressed = 1;
  DrawingObject hidden = SelectionRecord(K::ThinLine);
  hidden.ViewHidden = 1;
  DrawingObject otherPage = SelectionRecord(K::ThinLine);
  otherPage.Page = kSelectionPage + 1;
  DrawingObject otherLayer = SelectionRecord(K::ThinLine);
  otherLayer.Layer = 0;
  cases.push_back({"suppressed", suppressed, false});
  cases.push_back({"hidden by a view filter", hidden, false});
  cases.push_back({"other page", otherPage, false});
  cases.push_back({"other layer", otherLayer, false});
  for (const Case &c : cases) {
    EXPECT_EQ(board::IsSelectable(c.SelectionRecord, kSelectionPage, kSelectionLayer), c.Taken)
        << c.Name << " kind " << int(c.SelectionRecord.Kind);
  }
}

TEST(SelectionRectangle, TheFirstPointMustLieInsideTheMarginsAtEachZoom) {
  struct Case {
    float Zoom;
    float X1, Y1;
    bool Inside;
  };
  // The rectangle (100, 100) 300 x 200 canvas pixels: stored x from (101 / f) up to but not
  // including (398 / f), y from (101 / f) to (298 / f).
  const board::FrameRect rectangle{100, 100, 300, 200};
  // The upper limits are excluded on both axes, so 398 and 298 fail at zoom 1. At zoom 2 the
  // limits halve to 50.5, 199 and 149, because the record is in stored units and the rectangle in
  // pixels.
  const Case cases[] = {
      {1, 101, 101, true},       {1, 100.5F, 150, false}, {1, 397.9F, 297.9F, true}, {1, 398, 150, false},
      {1, 150, 298, false},      {1, 150, 100.9F, false}, {2, 50.5F, 50.5F, true},   {2, 50.4F, 100, false},
      {2, 198.9F, 148.9F, true}, {2, 199, 100, false},    {2, 100, 149, false},
  };
  for (const Case &c : cases) {
    // The second point lies far outside, so the rows expecting true would fail if it were looked
    // at.
    DrawingObject record =
        SelectionRecord(K::ThinLine, c.X1, c.Y1, 9999, 9999); // the second point never counts
    EXPECT_EQ(board::StartsInSelectionRectangle(record, rectangle, c.Zoom), c.Inside)
        << "zoom " << c.Zoom << " at " << c.X1 << ", " << c.Y1;
  }
}

// A sheet of 1000 x 800 canvas pixels with a border of 100 at zoom factor f; one cell is
// 15 f pixels, so one millimetre is 3 stored units at every zoom.
board::SelectionMeasures MeasuresAtZoom(float zoom) {
  // Sheet, border and cell all grow with the zoom, which lets the test below expect the same
  // stored frame at both zooms.
  return {1000 * zoom, 800 * zoom, 100 * zoom, 15 * zoom, zoom};
}

TEST(SelectionFrame, EachKindFamilyWidensTheFrameByItsOwnRule) {
  struct Case {
    const char *Name;
    DrawingObject Copy;
    SelectionExtent Stored; // the frame in stored units from the start values
  };
  // The frame starts with left and top at the far edge and right and bottom at 0, so that the
  // first copy can pull the sides in by minimum and maximum.
  constexpr float kFarLeft = 1050; // border / 2 + sheet width, in stored units
  constexpr float kFarTop = 850;
  DrawingObject arc = SelectionRecord(K::WideArc, 100, 120, 300, 400);
  arc.Radius = 10; // millimetres
  DrawingObject curve = SelectionRecord(K::WideCurve, 100, 120, 300, 400);
  curve.X3 = 80;
  curve.Y3 = 140;
  curve.X4 = 90;
  curve.Y4 = 130;
  // Thickness counts 3 units per millimetre: 120 + 4 * 3 = 132 for the horizontal line, 100 + 12 =
  // 112 for the vertical one. A text box moves only left and top. The arc moves only the right
  // side, to 100 plus twice its radius of 30 units. The curve takes the smaller of X3 and X4 and
  // of Y3 and Y4, so its top is 130 although Y1 is 120.
  const Case cases[] = {
      // Width in X2 stored units, thickness in Y2 millimetres.
      {"horizontal thick line",
       SelectionRecord(K::ThickLineHorizontal, 100, 120, 200, 4),
       {100, 120, 300, 132}},
      {"vertical thick line", SelectionRecord(K::ThickLineVertical, 100, 120, 4, 200), {100, 120, 112, 320}},
      {"text box", SelectionRecord(K::TextBox, 100, 120, 300, 400), {100, 120, 0, 0}},
      {"arc", arc, {kFarLeft, kFarTop, 160, 0}},
      {"curve", curve, {80, 130, 0, 0}},
      {"line drawn backwards", SelectionRecord(K::ThinLine, 300, 400, 100, 120), {100, 120, 300, 400}},
  };
  for (const float zoom : {1.0F, 2.0F}) {
    for (const Case &c : cases) {
      SCOPED_TRACE(c.Name);
      const board::SelectionMeasures m = MeasuresAtZoom(zoom);
      SelectionExtent frame = board::SelectionFrameStart(m);
      // The parentheses keep the commas inside the braces from splitting the macro's arguments.
      EXPECT_EQ(frame, (SelectionExtent{kFarLeft, kFarTop, 0, 0})) << "zoom " << zoom;
      board::WidenSelectionFrame(frame, c.Copy, m);
      EXPECT_EQ(frame, c.Stored) << "zoom " << zoom;
      const std::vector<DrawingObject> copies{c.Copy};
      // WidenSelectionFrame works in stored units on a frame it is handed; SelectionFrameAround
      // starts its own frame and returns canvas pixels, hence the factor on all four sides.
      const SelectionExtent pixels = board::SelectionFrameAround(copies, m);
      EXPECT_EQ(pixels, (SelectionExtent{c.Stored.Left * zoom, c.Stored.Top * zoom, c.Stored.Right * zoom,
                                         c.Stored.Bottom * zoom}))
          << "zoom " << zoom;
    }
  }
}

TEST(SelectionFrame, CopiesWidenOneFrameAndNoCopiesLeaveNothingToDraw) {
  const board::SelectionMeasures m = MeasuresAtZoom(2);
  const std::vector<DrawingObject> copies{SelectionRecord(K::ThinLine, 100, 120, 150, 130),
                                          SelectionRecord(K::ThinLine, 60, 200, 90, 250)};
  const SelectionExtent frame = board::SelectionFrameAround(copies, m);
  // The smallest left and top and the largest right and bottom may come from different copies: 60,
  // 120, 150 and 250, doubled by the zoom.
  EXPECT_EQ(frame, (SelectionExtent{120, 240, 300, 500}));
  EXPECT_TRUE(board::HasSelectionFrameArea(frame));
  const SelectionExtent empty = board::SelectionFrameAround(std::vector<DrawingObject>{}, m);
  // With nothing to widen it, the frame keeps its start of 1050 and 850 times 2. Its right side
  // lies left of its left side, and that counts as no area.
  EXPECT_EQ(empty, (SelectionExtent{2100, 1700, 0, 0})) << "the start values";
  EXPECT_FALSE(board::HasSelectionFrameArea(empty));
}

TEST(SelectionFrame, HatchPositionsStepFromTheStartWhileNotPastTheEnd) {
  // The end itself is included when a step lands on it: 10 + 3 * 9 = 37. With an end of 36 the
  // last position is 28.
  EXPECT_EQ(board::SelectionHatchPositions(10, 37, 9), (std::vector<int>{10, 19, 28, 37}));
  EXPECT_EQ(board::SelectionHatchPositions(10, 36, 9), (std::vector<int>{10, 19, 28}));
  EXPECT_EQ(board::SelectionHatchPositions(10, 16, 3), (std::vector<int>{10, 13, 16}));
  // A start beyond the end gives no positions; 2100 and 0 are the left and right of the empty
  // frame in the test above.
  EXPECT_TRUE(board::SelectionHatchPositions(2100, 0, 9).empty());
}

} // namespace
