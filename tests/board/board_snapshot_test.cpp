// One page with every kind the object drawing knows, rendered at each zoom level and
// written as PNG into $BRETTOLO_SNAPSHOT_DIR when that is set, for a look by eye.
#include "shell/object_kinds.h"
#include "tests/board/board_fixture.h"

#include <QDir>

namespace {

using boardtest::BoardTest;
using shell::DrawingObject;
namespace K = shell::ObjectKindCodes;

constexpr shell::Colour32 kBlue = static_cast<shell::Colour32>(0xFFFF0000u);
constexpr shell::Colour32 kYellow = static_cast<shell::Colour32>(0xFF00FFFFu);

void AddEveryKind() {
  // Lines of every kind, one row each.
  const std::uint8_t lines[] = {K::OnePixelThinLine,    K::ThinLine,
                                K::WideSolidLine,       K::WideLine,
                                K::MarkerGuideLine,     K::WideDashedLine,
                                K::WideDashDotLine,     K::WideDashDoubleDotLine,
                                K::TimberEavesMainSide, K::TimberEavesOrGableSideFace};
  float y = 110;
  for (const std::uint8_t kind : lines) {
    BoardTest::Add(kind, 80, y, 280, y);
    y += 12;
  }
  DrawingObject &setSquare = BoardTest::Add(K::SetSquareGuideLine, 80, 250, 200, 190);
  setSquare.X3 = 100;
  setSquare.Y3 = 250;
  setSquare.X4 = 98;
  setSquare.Y4 = 241;
  setSquare.LabelY = 27;
  setSquare.Text = QStringLiteral("27");
  setSquare.Value = 1;
  BoardTest::Add(K::VerticalGuideLine, 330, 100, 0, 620);
  BoardTest::Add(K::HorizontalGuideLine, 60, 600, 880, 0);
  BoardTest::Add(K::ThickLineHorizontal, 80, 270, 100, 2);
  BoardTest::Add(K::ThickLineVertical, 200, 270, 1, 40);
  BoardTest::Add(K::ThickLineOblique, 220, 280, 280, 320).X3 = 1.5f;
  BoardTest::Add(K::TimberWallHorizontal, 80, 330, 120, 300);
  BoardTest::Add(K::TimberWallVertical, 220, 330, 300, 60);
  BoardTest::Add(K::TimberWallOblique, 80, 390, 180, 420).X3 = 240;
  // Arcs: centre, angles in X2 and Y2, the point on the radius in X3, Y3.
  const std::uint8_t arcs[] = {K::GuideArc, K::ThinArc, K::WideArc, K::DashedArc, K::DegreeLabelArc};
  float x = 360;
  for (const std::uint8_t kind : arcs) {
    DrawingObject &arc = BoardTest::Add(kind, x, 160, 0, 120);
    arc.X3 = x + 40;
    arc.Y3 = 160;
    arc.X4 = x - 20;
    arc.Y4 = 125;
    arc.Text = QStringLiteral("120");
    x += 100;
  }
  // Curves.
  const std::uint8_t curves[] = {K::GuideCurve, K::ThinCurve, K::WideCurve};
  x = 360;
  for (const std::uint8_t kind : curves) {
    DrawingObject &curve = BoardTest::Add(kind, x + 20, 200, x + 60, 260);
    curve.X3 = x;
    curve.Y3 = 260;
    curve.X4 = x + 80;
    curve.Y4 = 200;
    x += 100;
  }
  // A closed line series, filled, and a curve series.
  const float corners[][2] = {{380, 300}, {480, 300}, {480, 380}, {380, 380}, {380, 300}};
  std::int32_t group = 0;
  for (int i = 0; i + 1 < 5; ++i) {
    DrawingObject &segment = BoardTest::Add(K::LineSeriesSegment, corners[i][0], corners[i][1],
                                            corners[i + 1][0], corners[i + 1][1], kBlue);
    group = group == 0 ? segment.Id : group;
    segment.GroupId = group;
  }
  DrawingObject &end = BoardTest::Add(K::LineSeriesSegment, 0, 0, 0, 0, kBlue);
  end.GroupId = group;
  end.Text = shell::SeriesEndText.toString();
  end.IntParam = K::WideSolidLine;
  end.Value = 2;
  BoardTest::Add(K::ColourFill, 430, 320, 0, 0, kYellow);
  BoardTest::Add(K::ThinLine, 380, 340, 480, 340, boardtest::kRed);
  DrawingObject &curveHead = BoardTest::Add(K::CurveSeriesSegment, 560, 300, 0, 0, kBlue);
  curveHead.GroupId = curveHead.Id;
  curveHead.X3 = 520;
  curveHead.Y3 = 380;
  curveHead.X4 = 640;
  curveHead.Y4 = 380;
  DrawingObject &curveEnd = BoardTest::Add(K::CurveSeriesSegment, 0, 0, 0, 0, kBlue);
  curveEnd.GroupId = curveHead.Id;
  curveEnd.Text = shell::SeriesEndText.toString();
  curveEnd.IntParam = K::WideDashedLine;
  curveEnd.Value = 2;
  // Dimensions: horizontal, vertical and oblique lines with extension strokes and a number.
  BoardTest::Add(K::HorizontalDimensionLine, 100, 480, 260, 480);
  BoardTest::Add(K::DimensionExtensionLine, 100, 470, 100, 490);
  BoardTest::Add(K::DimensionExtensionLine, 260, 470, 260, 490);
  DrawingObject &number = BoardTest::Add(K::DimensionNumber, 170, 466, 170, 466);
  number.Text = QStringLiteral("53");
  number.Y4 = 10;
  BoardTest::Add(K::VerticalDimensionLine, 300, 430, 300, 560);
  BoardTest::Add(K::ObliqueDimensionLine, 360, 560, 520, 440);
  BoardTest::Add(K::HorizontalDimensionLine, 600, 520, 625, 520);
}

TEST_F(BoardTest, APageWithEveryKindRendersAtEveryZoom) {
  const QString folder = qEnvironmentVariable("BRETTOLO_SNAPSHOT_DIR");
  AddEveryKind();
  runtime::SetControlState(shell::ControlNumbers::ScaleCombo, 6); // timber walls at 1 : 100
  for (const int level : {5, 10, 20}) {
    UseSheet({shell::DocumentTypeCodes::A4Landscape, shell::PaperStyleCodes::Squared, level});
    runtime::SetMenuItemChecked(boardtest::kMenu, shell::ItemNumbers::ReadingMethod1, true);
    Render();
    EXPECT_EQ(Pixel(At(430), At(320)), qRgb(255, 255, 0)) << "the filled square at " << level;
    EXPECT_EQ(Pixel(At(430), At(340)), qRgb(255, 0, 0)) << "the thin line over the fill at " << level;
    if (!folder.isEmpty()) {
      QDir().mkpath(folder);
      EXPECT_TRUE(
          Canvas().save(QDir(folder).filePath(QStringLiteral("board_every_kind_zoom%1.png").arg(level))));
    }
  }
}

} // namespace
