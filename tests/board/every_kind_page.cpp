#include "tests/board/every_kind_page.h"

#include "shell/object_kinds.h"
#include "tests/board/board_fixture.h"

namespace boardtest {
namespace {

using shell::DrawingObject;
namespace K = shell::ObjectKindCodes;

constexpr shell::Colour32 kBlue = static_cast<shell::Colour32>(0xFFFF0000u);
constexpr shell::Colour32 kYellow = static_cast<shell::Colour32>(0xFF00FFFFu);

DrawingObject &Add(std::uint8_t kind, float x1, float y1, float x2 = 0, float y2 = 0,
                   shell::Colour32 colour = boardtest::kBlack) {
  return BoardTest::Add(kind, x1, y1, x2, y2, colour);
}

// Each straight line kind on a row of its own.
void AddStraightLines() {
  const std::uint8_t lines[] = {K::OnePixelThinLine,    K::ThinLine,
                                K::WideSolidLine,       K::WideLine,
                                K::MarkerGuideLine,     K::WideDashedLine,
                                K::WideDashDotLine,     K::WideDashDoubleDotLine,
                                K::TimberEavesMainSide, K::TimberEavesOrGableSideFace};
  constexpr float kRowStep = 12;
  float y = 110;
  for (const std::uint8_t kind : lines) {
    Add(kind, 80, y, 280, y);
    y += kRowStep;
  }
  DrawingObject &setSquare = Add(K::SetSquareGuideLine, 80, 250, 200, 190);
  setSquare.X3 = 100;
  setSquare.Y3 = 250;
  setSquare.X4 = 98;
  setSquare.Y4 = 241;
  setSquare.LabelY = 27;
  setSquare.Text = QStringLiteral("27");
  setSquare.Value = 1; // its angle mark always shown
}

void AddGuideAndThickLines() {
  Add(K::VerticalGuideLine, 330, 100, 0, 620);
  Add(K::HorizontalGuideLine, 60, 600, 880, 0);
  Add(K::ThickLineHorizontal, 80, 270, 100, 2);
  Add(K::ThickLineVertical, 200, 270, 1, 40);
  Add(K::ThickLineOblique, 220, 280, 280, 320).X3 = 1.5f;
  Add(K::TimberWallHorizontal, 80, 330, 120, 300);
  Add(K::TimberWallVertical, 220, 330, 300, 60);
  Add(K::TimberWallOblique, 80, 390, 180, 420).X3 = 240;
}

// Arcs: the centre, the angles in X2 and Y2, the point on the radius in X3, Y3.
void AddArcsAndCurves() {
  const std::uint8_t arcs[] = {K::GuideArc, K::ThinArc, K::WideArc, K::DashedArc, K::DegreeLabelArc};
  constexpr float kColumnStep = 100;
  float x = 360;
  for (const std::uint8_t kind : arcs) {
    DrawingObject &arc = Add(kind, x, 160, 0, 120);
    arc.X3 = x + 40;
    arc.Y3 = 160;
    arc.X4 = x - 20;
    arc.Y4 = 125;
    arc.Text = QStringLiteral("120");
    x += kColumnStep;
  }
  const std::uint8_t curves[] = {K::GuideCurve, K::ThinCurve, K::WideCurve};
  x = 360;
  for (const std::uint8_t kind : curves) {
    DrawingObject &curve = Add(kind, x + 20, 200, x + 60, 260);
    curve.X3 = x;
    curve.Y3 = 260;
    curve.X4 = x + 80;
    curve.Y4 = 200;
    x += kColumnStep;
  }
}

// The stroke width of the series in a broad line kind, and the line kind of a fill.
constexpr float kBroadSeriesWidth = 2;
constexpr std::int32_t kNoLineKind = -1;

// The record that closes a series and says how it is stroked; it has no points.
void EndSeries(std::uint8_t kind, std::int32_t group, std::int32_t lineKind) {
  DrawingObject &end = Add(kind, 0, 0, 0, 0, kBlue);
  end.GroupId = group;
  end.Text = shell::SeriesEndText.toString();
  end.IntParam = lineKind;
  end.Value = kBroadSeriesWidth;
}

// A closed line series filled yellow with a thin line over the fill, and a curve series,
// each record as the series and fill tools commit it: every segment carries the series' line
// kind and stroke width, a curve segment its bend in both control points and the text "0", a
// fill no line kind (-1) and the broad width.
void AddSeriesAndFill() {
  const float corners[][2] = {{380, 300}, {480, 300}, {480, 380}, {380, 380}, {380, 300}};
  std::int32_t group = 0;
  for (std::size_t i = 0; i + 1 < std::size(corners); ++i) {
    DrawingObject &segment =
        Add(K::LineSeriesSegment, corners[i][0], corners[i][1], corners[i + 1][0], corners[i + 1][1], kBlue);
    group = group == 0 ? segment.Id : group;
    segment.GroupId = group;
    segment.IntParam = K::WideSolidLine;
    segment.Value = kBroadSeriesWidth;
  }
  EndSeries(K::LineSeriesSegment, group, K::WideSolidLine);
  DrawingObject &fill = Add(K::ColourFill, 430, 320, 0, 0, kYellow);
  fill.IntParam = kNoLineKind;
  fill.Value = kBroadSeriesWidth;
  Add(K::ThinLine, 380, 340, 480, 340, kRed);
  DrawingObject &curveHead = Add(K::CurveSeriesSegment, 560, 300, 560, 300, kBlue);
  curveHead.GroupId = curveHead.Id;
  curveHead.X3 = 520;
  curveHead.Y3 = 380;
  curveHead.X4 = 640;
  curveHead.Y4 = 380;
  curveHead.Text = QStringLiteral("0");
  curveHead.IntParam = K::WideDashedLine;
  curveHead.Value = kBroadSeriesWidth;
  EndSeries(K::CurveSeriesSegment, curveHead.Id, K::WideDashedLine);
}

// A measure number: drawn at X1, Y1 turned by IntParam with reading method 1, else at X2, Y2.
void AddNumber(float x1, float y1, float x2, float y2, int turn, const char *text) {
  DrawingObject &number = Add(K::DimensionNumber, x1, y1, x2, y2);
  number.Text = QString::fromUtf8(text);
  number.IntParam = turn;
  number.Y4 = 10; // the height of its white box
}

// A horizontal, a vertical and an oblique dimension with extension strokes and numbers,
// and one too short for the arrows between its ends.
} // namespace

void AddDimensions() {
  constexpr int kUpright = 0;
  constexpr int kQuarterTurn = 90;
  Add(K::DimensionExtensionLine, 100, 470, 100, 490);
  Add(K::DimensionExtensionLine, 260, 470, 260, 490);
  Add(K::HorizontalDimensionLine, 100, 480, 260, 480);
  AddNumber(170, 466, 170, 466, kUpright, "53");
  Add(K::DimensionExtensionLine, 290, 430, 310, 430);
  Add(K::DimensionExtensionLine, 290, 560, 310, 560);
  Add(K::VerticalDimensionLine, 300, 430, 300, 560);
  AddNumber(286, 505, 304, 490, kQuarterTurn, "43,5");
  Add(K::ObliqueDimensionLine, 360, 560, 520, 440);
  constexpr int kObliqueTurn = 37; // the oblique line's own angle
  AddNumber(430, 490, 450, 480, kObliqueTurn, "66");
  Add(K::DimensionExtensionLine, 600, 510, 600, 530);
  Add(K::DimensionExtensionLine, 625, 510, 625, 530);
  Add(K::HorizontalDimensionLine, 600, 520, 625, 520);
  AddNumber(606, 506, 606, 506, kUpright, "8");
}

void AddEveryKind() {
  AddStraightLines();
  AddGuideAndThickLines();
  AddArcsAndCurves();
  AddSeriesAndFill();
  AddDimensions();
}

} // namespace boardtest
