// The dimensioning tool on a test board: its start, the dimension groups it commits in
// every direction, the typed number, the live measure number beside the marker tools and
// its agreement with the committed number, and the dimension settings of the menu.
#include "board/board_globals.h"
#include "board/render/live_feedback_seams.h"
#include "board/tool_sprites.h"
#include "board/tools/lines/dimension_geometry.h"
#include "board/tools/lines/dimension_line.h"
#include "board/tools/lines/dimension_settings.h"
#include "board/tools/lines/marker_panel.h"
#include "board/tools/lines/segment_markers.h"
#include "runtime/core/text.h"
#include "runtime/draw_target.h"
#include "runtime/fonts.h"
#include "runtime/text_drawing.h"
#include "shell/object_kinds.h"
#include "tests/board/tools/instrument_tool_fixture.h"

#include <algorithm>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace {

namespace C = shell::ControlNumbers;
namespace M = shell::WorkModeCodes;
namespace K = shell::ObjectKindCodes;
namespace Items = shell::ItemNumbers;
namespace Names = shell::BoardItemNames;
namespace D = board::DimensionDirections;
using board::FloatPoint;
using shell::DrawingObject;
using shell::Globals;

// Positions in the unit list that SetUp fills; they have to follow the order of its entries.
constexpr int kMetres = 0, kCentimetres = 1, kMillimetres = 2;
// Positions in the scale list. With the second one 20 measured millimetres stand for 20 x 50 =
// 1000.
constexpr int kOneToOne = 0, kOneToFifty = 5;
// Expected of every record in a dimension group, whatever draw colour is set.
constexpr shell::Colour32 kDimensionBlue = static_cast<shell::Colour32>(0xFFFF0000u);
// The live number's red, also where the glyph edges blend it with the paper.
bool IsLiveRed(QRgb pixel) {
  // White paper passes the red limit but fails on green and blue, and black fails on red, so
  // neither is taken for the number.
  constexpr int kStrong = 150, kWeak = 120;
  return qRed(pixel) > kStrong && qGreen(pixel) < kWeak && qBlue(pixel) < kWeak;
}
// A marker's tip lies a third of a cell right of and two cells below its corner (c = 15).
constexpr float kTipRight = 5, kTipDown = 30;

// The tests place the two marker sprites by their tips, choose direction and placement, and then
// either commit a group and look at its records or redraw and look at the live number in its
// field, in Globals and on the canvas.
class DimensionTool : public boardtest::InstrumentToolTest {
public:
  void SetUp() override {
    InstrumentToolTest::SetUp();
    // Panel values, the unit list and the menu items all have to exist before a state or a check
    // mark can be set on them.
    shell::panels::SetDrawingPanelStartValues();
    shell::panels::BuildDimensionPanel();
    runtime::CreateComboBoxControl(C::UnitCombo, 0, 0, 50, 20);
    for (const char *unit : {"m", "cm", "mm", "k.A."}) {
      runtime::AddControlItem(C::UnitCombo, -1, QString::fromUtf8(unit));
    }
    // With millimetres and 1:1 the live number equals the plain measured length, so the tests can
    // expect round numbers.
    runtime::SetControlState(C::UnitCombo, kMillimetres);
    runtime::SetControlState(C::ScaleCombo, kOneToOne);
    for (const int item : {Items::DimensionArrowEnds, Items::DimensionSlashEnds, Items::DimensionDotEnds,
                           Items::ReadingMethod1, Items::ReadingMethod2, Items::DimensionNumberOnWhite,
                           Items::DimensionAsBoard, Items::DimensionScaled, Items::NoDimensionShown}) {
      runtime::AddMenuItem(item, QString::number(item));
    }
    // The common starting point is reading method 2 with the marker line's number off; tests that
    // need something else change it themselves.
    Check(Items::ReadingMethod2);
    Check(Items::NoDimensionShown);
  }

  static void Start() {
    board::ActivateDimensionLineTool();
    TakeReached();
  }

  // Turns tip positions into sprite corners: a tip at (100, 300) puts the corner at (95, 270). The
  // offsets are fixed for a cell of 15 pixels, so this does not serve at another zoom.
  static void PlaceTips(FloatPoint from, FloatPoint to) {
    Sprite(Names::SegmentStartMarker).X = from.X - kTipRight;
    Sprite(Names::SegmentStartMarker).Y = from.Y - kTipDown;
    Sprite(Names::SegmentEndMarker).X = to.X - kTipRight;
    Sprite(Names::SegmentEndMarker).Y = to.Y - kTipDown;
    board::KeepSegmentMarkerPoints(); // as the drags and steps that move the markers
  }

  // The placement is written after the list has been filled, so it replaces what filling chose. It
  // may therefore also be one the list does not offer.
  static void UseDirection(int direction, int placement) {
    board::FillNumberPositionsForDirection(direction, 0);
    Globals.DimensionTextPlacement = static_cast<std::uint8_t>(placement);
  }

  // The records one commit adds.
  static std::vector<DrawingObject> Commit() {
    // A count and not an iterator is kept, because adding records may move the list's storage.
    const auto before = shell::ObjectList.items().size();
    runtime::ClearSeamsHit();
    board::AddDimensionObject();
    const auto &items = shell::ObjectList.items();
    // The records are handed out as copies and stay valid when the list grows or is emptied later.
    return {std::next(items.begin(), static_cast<std::ptrdiff_t>(before)), items.end()};
  }

  static void QuickRedraw() {
    Globals.QuickRedraw = 1;
    board::RedrawBoard(C::BoardCanvas, shell::BoardSprites);
  }

  // The non-white pixels of the canvas in a box.
  static std::set<std::pair<int, int>> Ink(int left, int top, int right, int bottom) {
    // Right and bottom do not belong to the box. The set keeps positions and no colours, so two
    // drawings in different colours can be compared for shape and place.
    std::set<std::pair<int, int>> ink;
    for (int y = top; y < bottom; ++y) {
      for (int x = left; x < right; ++x) {
        if (Pixel(x, y) != boardtest::kPaper) {
          ink.emplace(x, y);
        }
      }
    }
    return ink;
  }

  // Looks at the whole canvas, so the number is found wherever it was placed; the test has to make
  // sure nothing else is drawn in red.
  static int CountLiveRed() {
    int n = 0;
    const QImage &canvas = Canvas();
    for (int y = 0; y < canvas.height(); ++y) {
      for (int x = 0; x < canvas.width(); ++x) {
        n += IsLiveRed(canvas.pixel(x, y)) ? 1 : 0;
      }
    }
    return n;
  }
};

// The first start puts the markers at home, 180 pixels or 60 mm apart; a start while the tool is
// running must not move them back.
TEST_F(DimensionTool, StartsWithTheMarkersAtHomeAndItsPanel) {
  Start();
  EXPECT_EQ(Globals.WorkMode, M::Dimension);
  EXPECT_EQ(board::KeepSpriteOnStow, 1);
  EXPECT_FLOAT_EQ(Sprite(Names::SegmentStartMarker).X, 360);
  EXPECT_FLOAT_EQ(Sprite(Names::SegmentEndMarker).Y, 75);
  EXPECT_EQ(Text(C::TakeLineButton), QStringLiteral("Masslinie einfügen"));
  for (const int control : {C::NumberPositionCombo, C::DimensionPanel, C::DimensionNumberField,
                            C::ReplaceNumberCheck, C::StepSpin, C::StepWidthLabel}) {
    EXPECT_FALSE(runtime::IsControlHidden(control)) << control;
  }
  EXPECT_TRUE(Enabled(C::ObjectControlApplyButton));
  // The tips at home stand 180 pixels apart on one line.
  EXPECT_EQ(Text(C::DimensionNumberField),
            Globals.LineOrientation == D::Vertical ? QStringLiteral("0") : QStringLiteral("60"));
  EXPECT_EQ(runtime::GetControlState(C::DimensionButton), 1);

  // Started again while it runs, the markers stay where they were moved.
  Sprite(Names::SegmentEndMarker).X = 250;
  Start();
  EXPECT_FLOAT_EQ(Sprite(Names::SegmentEndMarker).X, 250);
}

// Kinds lists the records in the order they are added: the dimension line, its strokes (10) and
// the number last (9).
struct GroupCase {
  const char *Name;
  int Direction;
  FloatPoint From, To;
  std::vector<std::uint8_t> Kinds;
};

// A commit adds several records that belong together: consecutive Ids, the first record's Id as
// GroupId in each of them, and an undo entry for each.
TEST_F(DimensionTool, CommitsOneBlueGroupWithAnUndoRecordPerRecord) {
  Start();
  // Red and layer 2 are set to differ from what is expected or usual: the records must ignore the
  // colour but take the layer.
  Globals.DrawColour = boardtest::kRed;
  Globals.CurrentLayer = 2;
  const GroupCase cases[] = {
      {"horizontal", D::Horizontal, {100, 300}, {160, 300}, {K::HorizontalDimensionLine, 10, 10, 9}},
      {"vertical", D::Vertical, {200, 100}, {200, 160}, {K::VerticalDimensionLine, 10, 10, 9}},
      {"oblique", D::Oblique, {100, 100}, {200, 200}, {K::ObliqueDimensionLine, 10, 10, 10, 10, 9}},
  };
  for (const GroupCase &c : cases) {
    SCOPED_TRACE(c.Name);
    UseDirection(c.Direction, 0);
    PlaceTips(c.From, c.To);
    const auto records = Commit();
    // Stops the test on a wrong count, since Kinds is indexed by the record's position below.
    ASSERT_EQ(records.size(), c.Kinds.size());
    std::vector<int> undo;
    for (std::size_t i = 0; i < records.size(); ++i) {
      const DrawingObject &r = records[i];
      EXPECT_EQ(r.Kind, c.Kinds[i]) << i;
      EXPECT_EQ(r.Colour, kDimensionBlue) << i;
      EXPECT_EQ(r.GroupId, records.front().Id) << i;
      EXPECT_EQ(r.Id, records.front().Id + static_cast<int>(i));
      EXPECT_EQ(r.Page, 1);
      EXPECT_EQ(r.Layer, 2);
      undo.push_back(r.Id);
    }
    // Each record is recorded for undo as added, in order.
    std::vector<int> recorded;
    // The undo list still holds the entries of the earlier cases, so only its tail, as long as
    // this group, is compared.
    for (const DrawingObject &r : shell::UndoList) {
      EXPECT_EQ(r.Suppressed, shell::UndoMarkers::ObjectAdded);
      recorded.push_back(r.Id);
    }
    // Guards the step back from the end, which would otherwise leave the vector.
    ASSERT_GE(recorded.size(), undo.size());
    EXPECT_EQ(std::vector<int>(recorded.end() - static_cast<std::ptrdiff_t>(undo.size()), recorded.end()),
              undo);
    EXPECT_FLOAT_EQ(records.front().X1, c.From.X);
    EXPECT_FLOAT_EQ(records.front().Y2, c.To.Y);
  }
}

// 60 pixels at 3 a millimetre are 20. The text is 2 x 6 = 12 wide, so it starts at 100 + (60 - 12)
// / 2 = 124, and its y is 300 - 15 + 6 = 291.
TEST_F(DimensionTool, StoresTheNumberOfSixtyPixelsAsTwentyMillimetres) {
  Start();
  UseDirection(D::Horizontal, 0);
  PlaceTips({100, 300}, {160, 300});
  const auto records = Commit();
  const DrawingObject &number = records.back();
  EXPECT_EQ(number.Text, QStringLiteral("20"));
  EXPECT_FLOAT_EQ(number.X1, 124);
  EXPECT_FLOAT_EQ(number.Y1, 291);
  EXPECT_FLOAT_EQ(number.Y2, 291);
  // IntParam holds the rotation of the number in degrees.
  EXPECT_EQ(number.IntParam, 0);
  EXPECT_EQ(Text(C::DimensionNumberField), QStringLiteral("20")) << "a horizontal dimension shows its number";
  // The strokes 2 mm to each side.
  EXPECT_FLOAT_EQ(records[1].Y1, 306);
  EXPECT_FLOAT_EQ(records[1].Y2, 294);
}

// Positions are worked out in canvas pixels and divided by the zoom factor before they are stored,
// so the same dimension has the same record at every zoom.
TEST_F(DimensionTool, StoresEveryCoordinateUnzoomed) {
  UseSheet({shell::DocumentTypeCodes::A4Landscape, shell::PaperStyleCodes::BlankDrawingSheet, 10});
  Start();
  UseDirection(D::Horizontal, 0);
  const float c = Globals.CellPixels;
  // The tip offsets are worked out from the actual cell, because those of PlaceTips only fit a
  // cell of 15.
  Sprite(Names::SegmentStartMarker).X = 200 - c / 3;
  Sprite(Names::SegmentStartMarker).Y = 600 - 2 * c;
  Sprite(Names::SegmentEndMarker).X = 320 - c / 3;
  Sprite(Names::SegmentEndMarker).Y = 600 - 2 * c;
  const auto records = Commit();
  const float z = static_cast<float>(Globals.ZoomFactor);
  ASSERT_EQ(z, 2);
  // The tips at 200 and 320 are halved. With a cell of 30 pixels the number comes out at (200 +
  // (120 - 24) / 2) / 2 = 124, the same as at zoom 5.
  EXPECT_FLOAT_EQ(records.front().X1, 100);
  EXPECT_FLOAT_EQ(records.front().X2, 160);
  // 120 canvas pixels are 120 / (c / 5) mm; the text is 12 points a character.
  const DrawingObject &number = records.back();
  const float w = static_cast<float>(number.Text.size()) * 12;
  EXPECT_FLOAT_EQ(number.X1, (200 + (120 - w) / 2) / z);
  // The cell offset is rounded to a whole pixel before the character size is added and the sum
  // divided.
  EXPECT_FLOAT_EQ(number.Y1, (runtime::RoundToInteger(600 - c) + 12) / z);
}

// A typed text replaces the measured one for a single commit. The commit takes the tick away
// itself, so the user can't carry the number into the next dimension by accident.
TEST_F(DimensionTool, ATypedNumberServesOneDimensionInEveryPlacement) {
  Start();
  struct Case {
    int Direction, Placement;
  };
  for (const Case c : {Case{D::Horizontal, 0}, Case{D::Horizontal, 3}, Case{D::Vertical, 1},
                       Case{D::Vertical, 2}, Case{D::Oblique, 0}, Case{D::Oblique, 1}}) {
    SCOPED_TRACE(std::to_string(c.Direction) + "/" + std::to_string(c.Placement));
    UseDirection(c.Direction, c.Placement);
    // Each pair of tips lies 90 pixels apart in the direction that is measured, which makes 30 mm
    // in all cases.
    PlaceTips({100, 100}, c.Direction == D::Horizontal ? FloatPoint{190, 100} : FloatPoint{100, 190});
    runtime::SetControlState(C::ReplaceNumberCheck, 1);
    runtime::SetControlText(C::DimensionNumberField, QStringLiteral("123"));
    EXPECT_EQ(Commit().back().Text, QStringLiteral("123"));
    EXPECT_EQ(runtime::GetControlState(C::ReplaceNumberCheck), 0);
    EXPECT_EQ(Commit().back().Text, QStringLiteral("30")) << "the next one is measured again";
  }
}

// Which marker is above must not show in the number: its text, place and rotation are the same
// either way, while line and strokes keep following the markers' order.
TEST_F(DimensionTool, SwappedVerticalMarkersGiveTheSameNumber) {
  Start();
  for (const int placement : {0, 1, 2, 3}) {
    SCOPED_TRACE(placement);
    UseDirection(D::Vertical, placement);
    PlaceTips({200, 100}, {200, 160});
    const auto down = Commit();
    PlaceTips({200, 160}, {200, 100});
    const auto up = Commit();
    ASSERT_EQ(down.size(), up.size());
    // Id and GroupId are left out, as they differ between two commits in any case.
    const auto same = [](const DrawingObject &a, const DrawingObject &b) {
      return a.Kind == b.Kind && a.X1 == b.X1 && a.Y1 == b.Y1 && a.X2 == b.X2 && a.Y2 == b.Y2 &&
             a.IntParam == b.IntParam && a.Text == b.Text && a.Value == b.Value && a.Y4 == b.Y4;
    };
    EXPECT_TRUE(same(down.back(), up.back())) << "the number";
    // Takes its record by value, so exchanging the ends leaves the committed copy unchanged.
    const auto swapped = [](DrawingObject r) {
      std::swap(r.X1, r.X2);
      std::swap(r.Y1, r.Y2);
      return r;
    };
    EXPECT_TRUE(same(down[0], swapped(up[0]))) << "the line from F to T";
    // The stroke at the start marker is added first. With the markers swapped, the first stroke of
    // one group is the second of the other.
    EXPECT_TRUE(same(down[1], up[2]));
    EXPECT_TRUE(same(down[2], up[1]));
  }
}

// An oblique dimension knows two places. Placement 0 is turned by 180 - 225 = -45, and both 1 and
// 2 give 360 - 225 = 135 at the same position.
TEST_F(DimensionTool, AnObliquePlacementBeyondTheListIsTheSecond) {
  Start();
  Check(Items::ReadingMethod2, false);
  Check(Items::ReadingMethod1);
  UseDirection(D::Oblique, 1);
  PlaceTips({100, 100}, {200, 200});
  const DrawingObject second = Commit().back();
  // Written straight into Globals, since the list itself would not lead to a 2 here.
  Globals.DimensionTextPlacement = 2;
  const DrawingObject restored = Commit().back();
  EXPECT_EQ(second.IntParam, 135);
  EXPECT_EQ(restored.IntParam, 135);
  EXPECT_FLOAT_EQ(restored.X1, second.X1);
  EXPECT_FLOAT_EQ(restored.X2, second.X2);
  Globals.DimensionTextPlacement = 0;
  EXPECT_EQ(Commit().back().IntParam, -45);
}

TEST_F(DimensionTool, TheLiveNumberConvertsByScaleAndUnit) {
  Start();
  UseDirection(D::Horizontal, 0);
  PlaceTips({100, 300}, {160, 300});
  struct Case {
    int Unit, Scale;
    const char *Text;
  };
  for (const Case c : {Case{kCentimetres, kOneToFifty, "100.00"}, Case{kMillimetres, kOneToOne, "20"},
                       Case{kMetres, kOneToFifty, "1.000"}}) {
    SCOPED_TRACE(c.Text);
    runtime::SetControlState(C::UnitCombo, c.Unit);
    runtime::SetControlState(C::ScaleCombo, c.Scale);
    board::KeepSegmentMarkerPoints(); // the markers' next move
    QuickRedraw();
    // The number is expected twice, in the panel's field and in Globals.MeasureText.
    EXPECT_EQ(Text(C::DimensionNumberField).toStdString(), c.Text);
    EXPECT_EQ(Globals.MeasureText.toStdString(), c.Text);
  }
}

// With the marker line the live number is optional: the menu choice decides both whether it is
// drawn and whether the panel's field is written.
TEST_F(DimensionTool, TheMarkerLineShowsTheLiveNumberOnlyWhenChosen) {
  Start();
  UseDirection(D::Horizontal, 0);
  PlaceTips({100, 300}, {160, 300});
  Globals.WorkMode = M::MarkerLine;
  // Black, so that the line itself adds no red and each red pixel belongs to the number.
  Globals.DrawColour = boardtest::kBlack;
  struct Case {
    int Item;
    bool Shown;
  };
  for (const Case c : {Case{Items::NoDimensionShown, false}, Case{Items::DimensionAsBoard, true},
                       Case{Items::DimensionScaled, true}}) {
    SCOPED_TRACE(c.Item);
    // A text that can't be measured here. If it is still there after the redraw, the field was not
    // touched.
    runtime::SetControlText(C::DimensionNumberField, QStringLiteral("7"));
    // Red left by the previous choice would otherwise count as shown.
    runtime::CanvasBackingImage(C::BoardCanvas)->fill(Qt::white);
    board::ChooseDimensionDisplay(c.Item); // redraws
    EXPECT_EQ(CountLiveRed() > 0, c.Shown);
    EXPECT_EQ(Text(C::DimensionNumberField), c.Shown ? QStringLiteral("20") : QStringLiteral("7"));
  }
}

TEST_F(DimensionTool, ATypedNumberIsDrawnLiveAndLeftInItsField) {
  Start();
  UseDirection(D::Horizontal, 0);
  // 300 pixels, that is 100 mm, so the measured text has three characters and the typed one of
  // eight, about 48 pixels, still fits between the tips.
  PlaceTips({100, 300}, {400, 300});
  // The width of the red ink along the line.
  const auto redWidth = [] {
    runtime::CanvasBackingImage(C::BoardCanvas)->fill(Qt::white);
    QuickRedraw();
    // The bounds start crossed over. Without red ink the width comes out negative, and the check
    // that it is above 0 fails.
    int left = Canvas().width(), right = 0;
    for (const auto &[x, y] : Ink(0, 280, Canvas().width(), 310)) {
      if (IsLiveRed(Pixel(x, y))) {
        left = std::min(left, x);
        right = std::max(right, x);
      }
    }
    return right - left;
  };
  const int measured = redWidth(); // "100"
  EXPECT_EQ(Text(C::DimensionNumberField), QStringLiteral("100"));
  runtime::SetControlState(C::ReplaceNumberCheck, 1);
  runtime::SetControlText(C::DimensionNumberField, QStringLiteral("88888888"));
  board::ChangeReplaceNumber();
  const int typed = redWidth();
  EXPECT_EQ(Text(C::DimensionNumberField), QStringLiteral("88888888"));
  EXPECT_EQ(Globals.MeasureText, QStringLiteral("88888888"));
  EXPECT_GT(measured, 0);
  // Eight characters against three are about 2.7 times as wide; twice leaves room for glyphs of
  // different widths.
  EXPECT_GT(typed, 2 * measured) << "eight characters drawn instead of three";
}

// FirstMethod picks reading method 1, otherwise method 2 is set. Lengths of 10 pixels are included
// for numbers that do not fit between the tips.
struct AgreementCase {
  int Direction, Placement;
  bool FirstMethod;
  FloatPoint From, To;
};

// Under each reading method, the placements its number-position list offers.
const AgreementCase kAgreement[] = {
    {D::Horizontal, 0, false, {100, 300}, {160, 300}}, {D::Horizontal, 1, false, {100, 300}, {110, 300}},
    {D::Horizontal, 2, true, {100, 300}, {160, 300}},  {D::Horizontal, 3, true, {100, 300}, {110, 300}},
    {D::Vertical, 0, false, {200, 200}, {200, 260}},   {D::Vertical, 2, false, {200, 200}, {200, 210}},
    {D::Vertical, 1, true, {200, 200}, {200, 260}},    {D::Vertical, 3, true, {200, 200}, {200, 260}},
    {D::Oblique, 0, false, {150, 150}, {250, 250}},    {D::Oblique, 0, true, {150, 150}, {250, 250}},
    {D::Oblique, 1, true, {250, 150}, {150, 250}},
};

// The live number and the stored one are drawn separately, so they could drift apart. Each is
// drawn alone on white paper here, and the sets of inked pixels have to be identical.
TEST_F(DimensionTool, TheLiveNumberStandsWhereTheCommittedNumberIsDrawn) {
  Start();
  // Turned off so that a white backing plays no part in the comparison.
  Globals.DimensionNumberOnWhite = 0;
  for (const AgreementCase &c : kAgreement) {
    SCOPED_TRACE(std::to_string(c.Direction) + "/" + std::to_string(c.Placement) +
                 (c.FirstMethod ? " method 1" : " method 2"));
    // The marks are set directly. ChooseReadingMethod would refill the position list and could
    // change the placement under test.
    Check(Items::ReadingMethod1, c.FirstMethod);
    Check(Items::ReadingMethod2, !c.FirstMethod);
    UseDirection(c.Direction, c.Placement);
    PlaceTips(c.From, c.To);
    const DrawingObject number = Commit().back();

    runtime::CanvasBackingImage(C::BoardCanvas)->fill(Qt::white);
    // DrawLiveMeasureText is called here without a redraw around it, so the target, clipping, font
    // and the two marker points it works with are set up by hand first.
    ASSERT_TRUE(runtime::BeginDrawing(runtime::GetCanvasDrawTarget(C::BoardCanvas)));
    runtime::UnclipDrawing();
    runtime::SetDrawingFont(runtime::GetFontHandle(shell::FontNumbers::ArcDegreeLabel));
    board::MarkerFrom = c.From;
    board::MarkerTo = c.To;
    board::DrawLiveMeasureText();
    runtime::EndDrawing();
    const auto live = Ink(0, 0, Canvas().width(), Canvas().height());
    // Two empty sets would be equal and the box below would have no sensible bounds, so missing
    // ink ends the test here.
    ASSERT_FALSE(live.empty());
    // The committed number alone, compared within a margin around the live one.
    int left = Canvas().width(), top = Canvas().height(), right = 0, bottom = 0;
    for (const auto &[x, y] : live) {
      // Finds the smallest box around the live number, which is where the stored number is
      // expected.
      left = std::min(left, x);
      top = std::min(top, y);
      right = std::max(right, x);
      bottom = std::max(bottom, y);
    }
    // The margin shows ink of the stored number that reaches up to four pixels beyond the live
    // one; without it such an overhang would go unseen.
    constexpr int kMargin = 4;
    PlaceTips({50, 50}, {50, 50}); // the full render draws the markers too
    // Takes away the line and strokes of the commit too, so that only the number is rendered. It
    // was copied before this, so it can be put back.
    shell::EmptyAllObjectLists();
    runtime::StepToLastElement(shell::ObjectList);
    *runtime::AddElementAfterCurrent(shell::ObjectList) = number;
    Render();
    const auto committed = Ink(left - kMargin, top - kMargin, right + kMargin + 1, bottom + kMargin + 1);

    // Only positions are compared, because the live number is red and the stored one blue.
    EXPECT_EQ(live, committed);
    shell::EmptyAllObjectLists();
  }
}

// Changing the method refills the list for the current direction; choosing the method that is
// already checked must leave list, placement and remembered position as they are.
TEST_F(DimensionTool, TheReadingMethodRefillsThePositionsOnlyWhenItChanges) {
  Start();
  UseDirection(D::Horizontal, 0);
  PlaceTips({100, 300}, {160, 300});
  board::ChooseReadingMethod(1);
  EXPECT_TRUE(runtime::GetMenuItemChecked(boardtest::kMenu, Items::ReadingMethod1));
  EXPECT_FALSE(runtime::GetMenuItemChecked(boardtest::kMenu, Items::ReadingMethod2));
  EXPECT_EQ(Globals.ObliqueNumberPosition, 1);
  // Method 1 offers four places for a horizontal line, while method 2 further down offers three
  // for a vertical one.
  ASSERT_EQ(runtime::CountControlItems(C::NumberPositionCombo), 4);
  EXPECT_EQ(runtime::GetControlItemText(C::NumberPositionCombo, 2),
            QStringLiteral("Ziffern oberhalb gedreht"));
  // Setting the state only moves the selection; ChooseNumberPosition then carries it over to the
  // placement.
  runtime::SetControlState(C::NumberPositionCombo, 2);
  board::ChooseNumberPosition();
  const DrawingObject number = Commit().back();
  EXPECT_EQ(number.IntParam, 180) << "the entry's index is its placement";
  EXPECT_LT(number.Y1, 300) << "above the line";

  // Method 2 with a remembered vertical placement 3.
  UseDirection(D::Vertical, 3);
  Globals.VerticalNumberPosition = 3;
  board::ChooseReadingMethod(2);
  // Placement 3 lies beyond the three entries of the new list, and the change starts again at 0.
  EXPECT_EQ(Globals.DimensionTextPlacement, 0);
  EXPECT_EQ(Globals.ObliqueNumberPosition, 3);
  EXPECT_EQ(runtime::CountControlItems(C::NumberPositionCombo), 3);

  // The checked method again changes nothing.
  runtime::SetControlState(C::NumberPositionCombo, 2);
  board::ChooseNumberPosition();
  // A 9 and an empty list are states that a refill would overwrite, so their survival shows that
  // the second call did nothing.
  Globals.ObliqueNumberPosition = 9;
  runtime::ClearControlItems(C::NumberPositionCombo);
  board::ChooseReadingMethod(2);
  EXPECT_EQ(Globals.DimensionTextPlacement, 2);
  EXPECT_EQ(Globals.ObliqueNumberPosition, 9);
  EXPECT_EQ(runtime::CountControlItems(C::NumberPositionCombo), 0);
}

// The end styles and the display choices each work like a group of options: one item is marked,
// and choosing it again must not take its mark away.
TEST_F(DimensionTool, TheSettingsItemsSetTheirValueAndMarks) {
  struct EndCase {
    int Style, Item;
  };
  for (const EndCase c : {EndCase{0, Items::DimensionArrowEnds}, EndCase{2, Items::DimensionDotEnds},
                          EndCase{2, Items::DimensionDotEnds}, EndCase{1, Items::DimensionSlashEnds}}) {
    SCOPED_TRACE(c.Item);
    // A value none of the cases uses, so the check fails if choosing an already marked style skips
    // the assignment. The dot style comes twice in a row for that.
    Globals.DimensionEndStyle = 9;
    board::ChooseDimensionEndStyle(c.Style);
    EXPECT_EQ(Globals.DimensionEndStyle, c.Style) << "set also when already checked";
    for (const int item : {Items::DimensionArrowEnds, Items::DimensionSlashEnds, Items::DimensionDotEnds}) {
      EXPECT_EQ(runtime::GetMenuItemChecked(boardtest::kMenu, item), item == c.Item) << item;
    }
  }
  // The mark is set by hand first, so the first toggle has to switch off and the second on again.
  Check(Items::DimensionNumberOnWhite);
  board::ToggleDimensionNumberOnWhite();
  EXPECT_EQ(Globals.DimensionNumberOnWhite, 0);
  board::ToggleDimensionNumberOnWhite();
  EXPECT_EQ(Globals.DimensionNumberOnWhite, 1);
  EXPECT_TRUE(runtime::GetMenuItemChecked(boardtest::kMenu, Items::DimensionNumberOnWhite));

  // The scaled item comes twice to show that a repeated choice keeps its mark.
  for (const int item : {Items::DimensionScaled, Items::DimensionScaled, Items::NoDimensionShown}) {
    board::ChooseDimensionDisplay(item);
    for (const int each : {Items::DimensionAsBoard, Items::DimensionScaled, Items::NoDimensionShown}) {
      EXPECT_EQ(runtime::GetMenuItemChecked(boardtest::kMenu, each), each == item) << each;
    }
    // The redraw that follows a choice must not leave the quick redraw flag set.
    EXPECT_EQ(Globals.QuickRedraw, 0);
  }
}

} // namespace
