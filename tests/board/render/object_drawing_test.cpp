// DrawObject on the board canvas: the line kinds with their widths and dash patterns, the
// highlight and hide rules, angle marks, arcs, curves, series paths, fills and the page
// test. Pixel probes on a rendered A4 landscape sheet at zoom 5 (one stored pixel = one
// canvas pixel, one millimetre = 3 pixels).
#include "shell/object_kinds.h"
#include "tests/board/board_fixture.h"

#include <QPoint>
#include <vector>

namespace {

using boardtest::BoardTest;
using shell::DrawingObject;
namespace K = shell::ObjectKindCodes;
namespace Items = shell::ItemNumbers;

// One row of the line table: an object of Kind is built from the coordinates, every point in
// InkedAt must carry ink and every point in CleanAt must be bare. A clean point set one pixel past
// an inked one pins an edge, so a change of width or length by a single pixel shows up.
struct LineKindCase {
  const char *Name;
  std::uint8_t Kind;
  float X1, Y1, X2, Y2, X3;
  std::vector<QPoint> InkedAt;
  std::vector<QPoint> CleanAt;
};

class LineKinds : public BoardTest, public ::testing::WithParamInterface<LineKindCase> {};

TEST_P(LineKinds, AreDrawnWithTheirShapeWidthAndPattern) {
  const LineKindCase &c = GetParam();
  // Set for all rows, though it is the timber wall whose width is divided by the drawing scale;
  // the widths given in millimetres come out at 3 pixels each whatever the scale.
  runtime::SetControlState(shell::ControlNumbers::ScaleCombo, 6); // 1 : 100
  DrawingObject &line = Add(c.Kind, c.X1, c.Y1, c.X2, c.Y2);
  line.X3 = c.X3;
  Render();
  for (const QPoint &p : c.InkedAt) {
    EXPECT_TRUE(Inked(p.x(), p.y())) << c.Name << " at " << p.x() << "," << p.y();
  }
  for (const QPoint &p : c.CleanAt) {
    EXPECT_FALSE(Inked(p.x(), p.y())) << c.Name << " at " << p.x() << "," << p.y();
  }
}

// How the probes follow from the numbers: a dash pattern of 10 on and 5 off starting at x 100 inks
// 100 to 110, skips to 115 and inks on to 125, so 105 and 120 are inked and 112 and 113 bare. Two
// millimetres are 6 pixels, rows 200 to 205, with 206 bare. The oblique line spreads its 4
// millimetres to both sides of y 300, about 294 to 306. Guide lines ignore the second point's
// cross coordinate: X2 of 400 leaves the vertical one at 150. Tests are named by index because the
// Name texts hold spaces and punctuation, which gtest does not accept in test names.
INSTANTIATE_TEST_SUITE_P(
    BoardObjects, LineKinds,
    ::testing::Values(LineKindCase{"vertical guide line at X1 only",
                                   K::VerticalGuideLine,
                                   150,
                                   100,
                                   400,
                                   300,
                                   0,
                                   {{150, 100}, {150, 300}},
                                   {{400, 200}, {151, 200}}},
                      LineKindCase{"horizontal guide line at Y1 only",
                                   K::HorizontalGuideLine,
                                   100,
                                   150,
                                   300,
                                   400,
                                   0,
                                   {{100, 150}, {300, 150}},
                                   {{200, 400}, {200, 151}}},
                      LineKindCase{"thin line one pixel wide",
                                   K::ThinLine,
                                   100,
                                   200,
                                   300,
                                   200,
                                   0,
                                   {{200, 200}},
                                   {{200, 201}, {200, 199}}},
                      LineKindCase{"broad line in the broad width",
                                   K::WideSolidLine,
                                   100,
                                   200,
                                   300,
                                   200,
                                   0,
                                   {{200, 199}, {200, 201}},
                                   {{200, 203}}},
                      LineKindCase{"dashed line 10 on 5 off",
                                   K::WideDashedLine,
                                   100,
                                   200,
                                   300,
                                   200,
                                   0,
                                   {{105, 200}, {120, 200}},
                                   {{112, 200}, {113, 200}}},
                      LineKindCase{"dash-dot line",
                                   K::WideDashDotLine,
                                   100,
                                   200,
                                   300,
                                   200,
                                   0,
                                   {{105, 200}, {115, 200}, {125, 200}},
                                   {{112, 200}, {118, 200}}},
                      LineKindCase{"dash-dot-dot line",
                                   K::WideDashDoubleDotLine,
                                   100,
                                   200,
                                   300,
                                   200,
                                   0,
                                   {{105, 200}, {115, 200}, {120, 200}, {130, 200}},
                                   {{112, 200}, {123, 200}}},
                      LineKindCase{"adjustable horizontal: length X2, Y2 millimetres high",
                                   K::ThickLineHorizontal,
                                   100,
                                   200,
                                   100,
                                   2,
                                   0,
                                   {{150, 205}, {199, 200}},
                                   {{150, 206}, {200, 200}}},
                      LineKindCase{"adjustable vertical: X2 millimetres wide, length Y2",
                                   K::ThickLineVertical,
                                   100,
                                   200,
                                   2,
                                   100,
                                   0,
                                   {{105, 250}, {100, 299}},
                                   {{106, 250}, {100, 300}}},
                      LineKindCase{"adjustable oblique: X3 millimetres wide",
                                   K::ThickLineOblique,
                                   100,
                                   300,
                                   300,
                                   300,
                                   4,
                                   {{200, 295}, {200, 305}},
                                   {{200, 308}, {200, 292}}},
                      LineKindCase{"timber wall divided by the drawing scale (3 x 240 / 100 = 7 px)",
                                   K::TimberWallHorizontal,
                                   100,
                                   200,
                                   100,
                                   240,
                                   0,
                                   {{150, 206}},
                                   {{150, 207}}}),
    [](const auto &info) { return std::to_string(info.index); });

// One row pairs a kind with a work mode. Magenta tells whether the object must take the highlight
// colour; false asks just for some other colour at the probe.
struct HighlightCase {
  std::uint8_t Kind;
  int WorkMode;
  bool Magenta;
};

class Highlights : public BoardTest, public ::testing::WithParamInterface<HighlightCase> {};

// The same object record serves lines, curves and arcs, since each kind reads other fields of it.
// The fields are filled so that each kind passes through a pixel known beforehand.
TEST_P(Highlights, FollowTheDeleteModeOfTheKind) {
  const HighlightCase &c = GetParam();
  DrawingObject &object = Add(c.Kind, 200, 300, 300, 300);
  // Curves run from (X3, Y3) to (X4, Y4); arcs from (X3, Y3) around (X1, Y1).
  object.X3 = 250;
  object.Y3 = 300;
  object.X4 = 300;
  object.Y4 = 300;
  // An arc reads X2 and Y2 as its angles in degrees, not as a point. 0 to 360 makes a full circle
  // of radius 50 around (200, 300), which passes through the probe at (250, 300).
  if (c.Kind == K::DashedArc) {
    object.X2 = 0;
    object.Y2 = 360;
  }
  shell::Globals.WorkMode = static_cast<std::uint8_t>(c.WorkMode);
  Render();
  const bool curve = c.Kind == K::ThinCurve || c.Kind == K::WideCurve;
  // The probe must hit ink for each kind: the arc at its starting point, a curve at its end point,
  // a line at x 205, which is inside the first dash (200 to 210) of the dashed kind.
  const QRgb probe = c.Kind == K::DashedArc ? Pixel(250, 300) : curve ? Pixel(300, 300) : Pixel(205, 300);
  EXPECT_EQ(probe == boardtest::kMagentaRgb, c.Magenta) << int(c.Kind) << " in mode " << c.WorkMode;
}

// The mode has to match the kind: 23 highlights the broad dashed line and the dashed arc, while 22
// leaves that same line alone. Mode 21 takes the thin line and the thin curve but not the broad
// curve.
INSTANTIATE_TEST_SUITE_P(
    BoardObjects, Highlights,
    ::testing::Values(HighlightCase{K::WideDashedLine, 23, true}, HighlightCase{K::WideDashedLine, 22, false},
                      HighlightCase{K::DashedArc, 23, true}, HighlightCase{K::ThinCurve, 21, true},
                      HighlightCase{K::WideCurve, 21, false}, HighlightCase{K::ThinLine, 21, true}));

// Item is the view item that gets checked, Grade the state of the grade combo. Hidden is the
// expected outcome of the two together with the kind.
struct HideCase {
  const char *Name;
  std::uint8_t Kind;
  int Item;
  int Grade;
  bool Hidden;
};

class HideRules : public BoardTest, public ::testing::WithParamInterface<HideCase> {};

// Each kind is laid so that it would cross (300, 250) when drawn, so one probe decides all rows.
TEST_P(HideRules, HideByTheViewItemAndTheGrade) {
  const HideCase &c = GetParam();
  DrawingObject &object = Add(c.Kind, 150, 250, 300, 250);
  // The curve takes these as its end points and so runs flat to the probe. The oblique thick line
  // reads X3 as its width in millimetres, so it would cover the probe broadly if it were drawn.
  object.X3 = 150;
  object.Y3 = 250;
  object.X4 = 300;
  object.Y4 = 250;
  // A vertical guide line stands at X1 alone. Left at 150 it would miss the probe, and the row
  // would pass even with the line drawn.
  if (c.Kind == K::VerticalGuideLine) {
    object.X1 = 300;
  }
  Check(c.Item);
  runtime::SetControlState(shell::ControlNumbers::GradeCombo, c.Grade);
  Render();
  EXPECT_EQ(!Inked(300, 250), c.Hidden) << c.Name;
}

// The object-lines item hides the thin line already at grade 0 but the broad line not before a
// higher grade, here 2. The curve stays visible even at grade 3, and the guide line needs no grade
// at all.
INSTANTIATE_TEST_SUITE_P(
    BoardObjects, HideRules,
    ::testing::Values(
        HideCase{"thin line, lowest grade", K::ThinLine, Items::HideObjectLines, 0, true},
        HideCase{"broad line, lowest grade", K::WideSolidLine, Items::HideObjectLines, 0, false},
        HideCase{"broad line, higher grade", K::WideSolidLine, Items::HideObjectLines, 2, true},
        HideCase{"curve, never by the object lines", K::ThinCurve, Items::HideObjectLines, 3, false},
        HideCase{"guide line by its item alone", K::VerticalGuideLine, Items::HideGuideLines, 0, true},
        HideCase{"thick line, higher grade", K::ThickLineOblique, Items::HideThickLines, 3, true}),
    [](const auto &info) { return std::to_string(info.index); });

// The mark is detected through board::AngleLabelPosition, which a render sets when it places an
// angle label; no pixel is probed.
TEST_F(BoardTest, OnlyTheSetSquareLineShowsItsAngleMarkWithoutTheDegreeItem) {
  for (const std::uint8_t kind : {K::SetSquareGuideLine, K::WideSolidLine}) {
    shell::EmptyAllObjectLists();
    // This global outlasts a render, so without the reset the second kind would still see the
    // position left by the set square line.
    board::AngleLabelPosition = {};
    DrawingObject &line = Add(kind, 200, 300, 300, 300);
    // The two points are the ends of the angle mark around (200, 300): 20 pixels to the right, and
    // (14, -14) from it, which is again about 20 pixels away at 45 degrees upwards.
    line.X3 = 220;
    line.Y3 = 300;
    line.X4 = 214;
    line.Y4 = 286;
    line.LabelY = 45;
    line.Text = QStringLiteral("45");
    line.Value = 1;
    Render();
    EXPECT_EQ(board::AngleLabelPosition != QPoint(), kind == K::SetSquareGuideLine) << int(kind);
  }
}

// Canvas y grows downwards, so an arc from 0 to 90 degrees must rise from (350, 300) to (300, 250)
// and stay in the upper right quarter. Run the other way round, it would leave ink in one of the
// two quarters probed as bare.
TEST_F(BoardTest, ArcsRunCounterClockwiseOnTheScreen) {
  DrawingObject &arc = Add(K::ThinArc, 300, 300, 0, 90);
  arc.X3 = 350;
  arc.Y3 = 300;
  arc.X4 = 300;
  arc.Y4 = 250;
  Render();
  // Halfway along the arc of radius 50 the offset is 50 x 0.707 = 35.4 each way, between pixels.
  // Searching the 3 x 3 block around (335, 265) absorbs the rounding.
  const auto inkedNear = [](int x, int y) {
    for (int dy = -1; dy <= 1; ++dy) {
      for (int dx = -1; dx <= 1; ++dx) {
        if (Inked(x + dx, y + dy)) {
          return true;
        }
      }
    }
    return false;
  };
  EXPECT_TRUE(inkedNear(335, 265)) << "upper right quarter";
  EXPECT_FALSE(inkedNear(335, 335)) << "lower right quarter";
  EXPECT_FALSE(inkedNear(265, 265)) << "upper left quarter";
}

// The first two points, at y 350, pull the curve upwards without being its ends. The bare pixel
// (200, 400) lies on the straight connection of the ends, so a curve drawn as a plain line would
// fail.
TEST_F(BoardTest, CurvesRunFromTheirThirdToTheirFourthPoint) {
  DrawingObject &curve = Add(K::ThinCurve, 150, 350, 250, 350);
  curve.X3 = 100;
  curve.Y3 = 400;
  curve.X4 = 300;
  curve.Y4 = 400;
  Render();
  EXPECT_TRUE(Inked(100, 400));
  EXPECT_TRUE(Inked(300, 400));
  EXPECT_FALSE(Inked(200, 400)) << "the middle bends up";
}

// A line series: head, one more segment, and the terminator with the line kind.
void AddSeries(std::int32_t terminatorKind, bool withTerminator, bool withHead = true) {
  // Without its head the members name a group that is not drawn.
  const std::int32_t group = shell::Globals.LastObjectId + (withHead ? 1 : 100);
  // The head's group is its own Id. The group number worked out above equals it because the head
  // is the first object added and takes LastObjectId + 1; adding anything before it would break
  // the series apart.
  if (withHead) {
    DrawingObject &head = boardtest::BoardTest::Add(K::LineSeriesSegment, 100, 450, 200, 450);
    head.GroupId = head.Id;
  }
  // It starts where the head ends, so the path turns the corner at (200, 450). The probe (150,
  // 450) belongs to the head, (200, 480) to this segment.
  DrawingObject &segment = boardtest::BoardTest::Add(K::LineSeriesSegment, 200, 450, 200, 500);
  segment.GroupId = group;
  // The terminator has no place of its own: SeriesEndText marks it, and IntParam carries the line
  // kind for the whole path. It is added last, after the segments it strokes.
  if (withTerminator) {
    DrawingObject &end = boardtest::BoardTest::Add(K::LineSeriesSegment, 0, 0);
    end.GroupId = group;
    end.Text = shell::SeriesEndText.toString();
    end.IntParam = terminatorKind;
  }
}

// Segments only extend the path; ink appears once a terminator with a known line kind strokes it.
// Both segments are probed, so a path stroked in part is noticed.
TEST_F(BoardTest, ASeriesIsStrokedAsOnePathOnlyByItsTerminator) {
  struct Case {
    const char *Name;
    std::int32_t LineKind;
    bool Terminator;
    bool Head;
    bool Drawn;
  };
  const Case cases[] = {
      {"guide-line kind with width 0 strokes 1 px", K::MarkerGuideLine, true, true, true},
      {"no terminator leaves the path unstroked", K::ThinLine, false, true, false},
      {"an unknown line kind leaves it unstroked", 99, true, true, false},
      {"members without their head draw nothing", K::ThinLine, true, false, false},
  };
  for (const Case &c : cases) {
    shell::EmptyAllObjectLists();
    // Cleared so that no group drawn in the previous case counts for the members without a head.
    board::DrawnGroupId = 0;
    AddSeries(c.LineKind, c.Terminator, c.Head);
    Render();
    EXPECT_EQ(Inked(150, 450), c.Drawn && c.Head) << c.Name;
    EXPECT_EQ(Inked(200, 480), c.Drawn) << c.Name;
  }
}

TEST_F(BoardTest, ASeriesOpenedForEditingIsMagenta) {
  AddSeries(K::ThinLine, true);
  shell::Globals.WorkMode = shell::WorkModeCodes::EditListGroupMove;
  Render();
  // Anti-aliasing mixes the magenta stroke with the white paper, so comparing with the pure colour
  // could fail. The mixture lowers green and leaves red and blue equal; a gap above 64 means the
  // stroke covers more than about a quarter of the pixel.
  const QRgb stroke = Pixel(200, 480);
  EXPECT_GT(qRed(stroke), qGreen(stroke) + 64) << "magenta, anti-aliased";
  EXPECT_EQ(qRed(stroke), qBlue(stroke));
}

// List order is not drawing order: the guide line is added last and still has to lie beneath the
// thin line at their crossing (250, 200).
TEST_F(BoardTest, ThinLinesLieOverFillsAndGuideLines) {
  // A broad-line box, filled green, crossed by a red thin line and a black guide line.
  Add(K::WideSolidLine, 100, 100, 300, 100);
  Add(K::WideSolidLine, 300, 100, 300, 300);
  Add(K::WideSolidLine, 300, 300, 100, 300);
  Add(K::WideSolidLine, 100, 300, 100, 100);
  Add(K::ThinLine, 100, 200, 300, 200, boardtest::kRed);
  // The fill starts at (200, 150), in the upper half of the box. The thin line at y 200 has to
  // stop it, which is why (200, 250) stays white.
  Add(K::ColourFill, 200, 150, 0, 0, boardtest::kGreen);
  Add(K::VerticalGuideLine, 250, 0, 0, 400);
  Render();
  EXPECT_EQ(Pixel(200, 150), qRgb(0, 255, 0)) << "the fill";
  EXPECT_EQ(Pixel(200, 250), qRgb(255, 255, 255)) << "the thin line bounds the fill";
  EXPECT_EQ(Pixel(250, 150), qRgb(0, 0, 0)) << "the guide line over the fill";
  EXPECT_EQ(Pixel(250, 200), qRgb(255, 0, 0)) << "the thin line over the guide line";
}

TEST_F(BoardTest, FillsAreLeftOutWhileFillColoursAreHidden) {
  // No line bounds this fill, so its own starting point is the probe: any filling at all would ink
  // it.
  Add(K::ColourFill, 200, 150, 0, 0, boardtest::kGreen);
  Check(Items::HideFillColours);
  Render();
  EXPECT_FALSE(Inked(200, 150));
}

// LastDrawnObjectId staying 0 shows that the object was passed over as a whole, not merely drawn
// outside the visible area.
TEST_F(BoardTest, ObjectsOfAnotherPageAreNotDrawnNorCounted) {
  Add(K::ThinLine, 100, 200, 300, 200).Page = 2;
  Render();
  EXPECT_FALSE(Inked(200, 200));
  EXPECT_EQ(board::LastDrawnObjectId, 0);
}

TEST_F(BoardTest, ZeroLengthShapesAndEmptyPagesDrawWithoutFault) {
  Add(K::ThinArc, 200, 200, 0, 360); // radius 0
  // With both ends on the same point there is no direction to lay the width across; the same holds
  // for the timber wall below.
  Add(K::ThickLineOblique, 200, 200, 200, 200);
  Add(K::WideCurve, 200, 200, 200, 200);
  DrawingObject &timber = Add(K::TimberWallOblique, 250, 250, 250, 250);
  timber.X3 = 100;
  // The scale matters to the timber wall, whose width is divided by it, so an unusual combo state
  // is tried together with a wall of no length.
  runtime::SetControlState(shell::ControlNumbers::ScaleCombo, 99);
  Render();
  // The second render runs with empty lists. The test mainly asks that both renders return; the
  // closing probe looks at the picture left by the second.
  shell::EmptyAllObjectLists();
  Render();
  EXPECT_FALSE(Inked(400, 400));
}

} // namespace
