// The printed title block of the three layouts, the A3 margins it puts in force, the
// view-divider axes of three-view sheets, and the guide lines, guide arcs and pictures.
#include "runtime/controls.h"
#include "runtime/core/files.h"
#include "sheets/kind_printers.h"
#include "shell/object_edits.h"
#include "shell/object_kinds.h"
#include "tests/sheets/printing_fixture.h"

#include <QDir>
#include <QPoint>

namespace {

using namespace printingtest;
using shell::DrawingObject;
using shell::Globals;
namespace C = shell::ControlNumbers;
namespace D = shell::DocumentTypeCodes;
namespace K = shell::ObjectKindCodes;

constexpr QRgb kLabelGrey = 0xFFC0C0C0u;

// A one-pixel line of the colour passes within a pixel of the point.
bool LineNear(const QImage &page, int x, int y, QRgb colour) {
  return CountColour(page, colour, QRect(x - 1, y - 1, 3, 3)) > 0;
}

class PrintedTitleBlock : public PrintingTest {
protected:
  void SetUp() override {
    PrintingTest::SetUp();
    const std::pair<int, const char *> fields[] = {
        {C::SheetTitle, "Haus am See"}, {C::AssignmentName, "Anna Berg"}, {C::FirstCaption, "Schule:"},
        {C::FirstValue, "Nordschule"},  {C::SecondCaption, "Klasse:"},    {C::SecondValue, "4b"},
        {C::SheetDate, "01.02.2026"},
    };
    for (const auto &[control, text] : fields) {
      runtime::SetControlText(control, QString::fromUtf8(text));
    }
    runtime::SetControlState(C::UnitMillimetre, 1);
    runtime::SetControlState(C::ScaleCombo, 0); // "M 1:1"
    runtime::SetControlState(C::UnitCombo, 2);  // "mm"
    DrawingObject setup;
    setup.Id = 1;
    setup.Kind = K::SheetSetupUnit;
    setup.Page = 1;
    shell::AppendObjectWithoutUndo(setup);
  }

  static QImage Print(int colour, int documentType) {
    UseBoard(documentType, shell::StartZoomLevel);
    const bool portrait = sheets::PrintedShapeOf(documentType) == sheets::PrintedSheetShape::Portrait;
    QImage page =
        PrintWith(colour, sheets::PrintersOfKinds(),
                  portrait ? QStringLiteral("out.pdf|portrait") : QStringLiteral("out.pdf|landscape"));
    if (const QString folder = qEnvironmentVariable("BRETTOLO_SNAPSHOT_DIR");
        !folder.isEmpty() && !page.isNull()) {
      page.save(folder + QStringLiteral("/printed-%1-%2.png").arg(documentType).arg(colour));
    }
    return page;
  }
};

// A cell of the block: where its label and its value stand, in cells of the printed sheet
// (negative: from the right or bottom edge of the sheet).
struct CellProbe {
  const char *Name;
  QRectF Label; // a grey label lies in here
  QRectF Value; // a black value lies in here (no line runs through it)
};

struct LayoutCase {
  int DocumentType;
  std::vector<QPointF> LinePoints;  // black
  std::vector<QPointF> BlankPoints; // white
  std::vector<CellProbe> Cells;
};

// Cells to pixels: a negative coordinate counts from the sheet's far edge.
QRect ToPixels(const QRectF &cells, const sheets::PrintSheetMetrics &m) {
  const double x = cells.x() < 0 ? m.SheetWidth / m.Cell + cells.x() : cells.x();
  const double y = cells.y() < 0 ? m.SheetHeight / m.Cell + cells.y() : cells.y();
  return {Round(x * m.Cell), Round(y * m.Cell), Round(cells.width() * m.Cell),
          Round(cells.height() * m.Cell)};
}

TEST_F(PrintedTitleBlock, EachSheetPrintsItsLayoutInPrintCells) {
  const LayoutCase cases[] = {
      // A4 landscape: the strip left of the frame, turned texts; rows at 22 and 28 cells below
      // the top margin (4 cells)
      {D::A4Landscape,
       {{4.2, 10}, {6.4, 10}, {8.8, 10}, {8.8, 39}, {3, 26}, {6, 26}, {3, 32}},
       {{7.5, 26}, {7.5, 32}},
       {{"title", {8.35, 4.1, 0.6, 3}, {7.4, 4.1, 0.75, 3}},
        {"caption 1", {5.75, 4.1, 0.6, 3}, {5.0, 4.1, 0.75, 3}},
        {"name", {3.75, 4.1, 0.6, 3}, {3.0, 4.1, 0.75, 3}},
        {"unit", {5.75, 26.1, 0.6, 1.5}, {5.0, 26.1, 0.75, 1.5}},
        {"scale", {3.75, 26.1, 0.6, 3}, {3.0, 26.1, 0.75, 3}},
        {"caption 2", {5.75, 32.1, 0.6, 3}, {5.0, 32.1, 0.75, 3}},
        {"date", {3.75, 32.1, 0.6, 3}, {3.0, 32.1, 0.75, 3}}}},
      // A4 portrait: rows at 8, 6 and 4 cells above the bottom, columns at 2/3 of the width
      // (28 cells) and 4 cells right of it
      {D::A4PortraitThreeView,
       {{10, -8}, {10, -6}, {10, -4}, {28, -5}, {32, -5}, {28, -3}},
       {{28, -7}, {32, -7}, {41, -6}},
       {{"title", {4.1, -8, 4, 0.4}, {4.1, -7.6, 4, 0.8}},
        {"caption 1", {4.1, -6, 4, 0.4}, {4.1, -5.6, 4, 0.8}},
        {"name", {4.1, -4, 4, 0.4}, {4.1, -3.6, 4, 0.8}},
        {"caption 2", {28.1, -6, 3, 0.4}, {28.1, -5.6, 3, 0.8}},
        {"unit", {28.1, -4, 3, 0.4}, {28.1, -3.6, 3, 0.8}},
        {"date", {32.1, -6, 3, 0.4}, {32.1, -5.6, 3, 0.8}},
        {"scale", {32.1, -4, 3, 0.4}, {32.1, -3.6, 3, 0.8}}}},
      // A3: the box 36 cells left of the right edge to 2 cells before it, 9.2 cells above the
      // bottom; rows 11 and 23 mm below its top, columns at 18 and 26 cells
      {D::A3LandscapeBlank,
       {{-35, -9.2}, {-3, -9.2}, {-30, -7}, {-30, -4.6}, {-36, -5}, {-18, -5}, {-10, -3}},
       {{-18, -8.5}, {-10, -7.1}, {-37, -9.2}, {-1, -9.2}},
       {{"title", {-35.6, -9.0, 6, 0.45}, {-35.6, -8.4, 6, 0.8}},
        {"caption 1", {-35.6, -6.8, 6, 0.45}, {-35.6, -6.2, 6, 0.8}},
        {"name", {-35.6, -4.4, 6, 0.45}, {-35.6, -3.8, 6, 0.8}},
        {"unit", {-17.6, -6.8, 3, 0.45}, {-17.6, -6.2, 3, 0.8}},
        {"scale", {-17.6, -4.4, 3, 0.45}, {-17.6, -3.8, 3, 0.8}},
        {"caption 2", {-9.6, -6.8, 3, 0.45}, {-9.6, -6.2, 3, 0.8}},
        {"date", {-9.6, -4.4, 3, 0.45}, {-9.6, -3.8, 3, 0.8}}}},
  };
  for (const LayoutCase &c : cases) {
    SCOPED_TRACE(c.DocumentType);
    const QImage page = Print(1, c.DocumentType);
    ASSERT_FALSE(page.isNull());
    const sheets::PrintSheetMetrics m = MetricsOf(page);
    const auto pixel = [&](QPointF cells) { return ToPixels({cells, QSizeF()}, m).topLeft(); };
    for (const QPointF &p : c.LinePoints) {
      EXPECT_EQ(Colour(page, pixel(p).x(), pixel(p).y()), kBlackRgb) << "line at " << p.x() << "," << p.y();
    }
    for (const QPointF &p : c.BlankPoints) {
      EXPECT_EQ(Colour(page, pixel(p).x(), pixel(p).y()), kWhiteRgb)
          << "no line at " << p.x() << "," << p.y();
    }
    for (const CellProbe &cell : c.Cells) {
      EXPECT_GT(CountColour(page, kLabelGrey, ToPixels(cell.Label, m)), 0) << "label of " << cell.Name;
      EXPECT_GT(CountColour(page, kBlackRgb, ToPixels(cell.Value, m)), 0) << "value of " << cell.Name;
    }
  }
}

// The A3 block moves the frame to the A3 margins: 4 cells at the left, 2 at the top.
TEST_F(PrintedTitleBlock, AnA3BlockPutsTheA3MarginsInForceForTheFrame) {
  const QImage page = Print(1, D::A3LandscapeThreeView);
  ASSERT_FALSE(page.isNull());
  const sheets::PrintSheetMetrics m = MetricsOf(page);
  EXPECT_EQ(Colour(page, Round(4 * m.Cell), Round(20 * m.Cell)), kBlackRgb);
  EXPECT_EQ(Colour(page, Round(2 * m.Cell), Round(20 * m.Cell)), kWhiteRgb);
  EXPECT_EQ(Colour(page, Round(40 * m.Cell), Round(2 * m.Cell)), kBlackRgb);
  EXPECT_EQ(Colour(page, Round(40 * m.Cell), Round(4 * m.Cell)), kWhiteRgb);
}

// The axes stand where the board has them, converted once from the board's position however
// many set-up records the page carries; grey and black, or cyan and red.
TEST_F(PrintedTitleBlock, ThreeViewAxesPrintAtTheBoardsPlacesInGreyOrColour) {
  DrawingObject second;
  second.Id = 2;
  second.Kind = K::SheetSetupUnit;
  second.Page = 1;
  shell::AppendObjectWithoutUndo(second);
  struct Case {
    int Colour;
    QRgb Side, Middle;
  };
  for (const Case &c : {Case{0, 0xFF808080u, kBlackRgb}, Case{1, 0xFF00FFFFu, 0xFFFF0000u}}) {
    SCOPED_TRACE(c.Colour);
    Globals.ViewDividerX = 30 * BoardCell(); // 28 cells into the sheet
    Globals.ViewDividerY = 22 * BoardCell(); // 20 cells down
    const QImage page = Print(c.Colour, D::A4LandscapeThreeView);
    ASSERT_FALSE(page.isNull());
    const sheets::PrintSheetMetrics m = MetricsOf(page);
    const int x = Round(28 * m.Cell);
    const int y = Round(20 * m.Cell);
    const int two = Round(2 * m.Cell);
    const int probeY = Round(10 * m.Cell);
    EXPECT_TRUE(LineNear(page, x, probeY, c.Middle));
    EXPECT_TRUE(LineNear(page, x - two, probeY, c.Side));
    EXPECT_TRUE(LineNear(page, x + two, probeY, c.Side));
    EXPECT_TRUE(LineNear(page, x + 3 * two, y, c.Middle));
    EXPECT_TRUE(LineNear(page, x + 3 * two, y - two, c.Side));
    EXPECT_TRUE(LineNear(page, x + 3 * two, y + two, c.Side));
    // the horizontal axes start 36 mm right of the left margin, beside the title strip
    EXPECT_EQ(Colour(page, Round(m.MarginLeft + 7 * m.Cell), y), kWhiteRgb);
    EXPECT_TRUE(LineNear(page, Round(m.MarginLeft + 7.4 * m.Cell), y, c.Middle));
    // the mitre line runs 45 degrees down to the bottom margin
    EXPECT_TRUE(LineNear(page, x + 5 * two, y + 5 * two, c.Middle));
    const int bottom = Round(m.SheetHeight - m.MarginBottom);
    EXPECT_TRUE(LineNear(page, x + bottom - y - 3, bottom - 3, c.Middle)); // the frame lies over its end
    EXPECT_FALSE(LineNear(page, x + bottom - y + 4, bottom + 4, c.Middle));
    // the board keeps its own position
    EXPECT_EQ(Globals.ViewDividerX, 30 * BoardCell());
  }
}

class PrintedGuides : public PrintingTest {
protected:
  static DrawingObject Guide(int id, std::uint8_t kind) {
    DrawingObject record;
    record.Id = id;
    record.Kind = kind;
    record.Page = 1;
    record.Colour = static_cast<shell::Colour32>(0xFF0000FFu); // red
    return record;
  }
};

TEST_F(PrintedGuides, GuideLinesRunFromMarginToMarginInGreyOrTheirColourUnlessHidden) {
  DrawingObject vertical = Guide(1, K::VerticalGuideLine);
  vertical.X1 = 20 * BoardCell(); // 18 cells into the sheet
  vertical.Y1 = 10;               // not read
  DrawingObject horizontal = Guide(2, K::HorizontalGuideLine);
  horizontal.Y1 = 15 * BoardCell(); // 13 cells down
  DrawingObject marker = Guide(3, K::MarkerGuideLine);
  marker.X1 = 30 * BoardCell();
  marker.Y1 = 30 * BoardCell();
  marker.X2 = 40 * BoardCell();
  marker.Y2 = 30 * BoardCell();
  DrawingObject arc = Guide(4, K::GuideArc); // 3 cells about (48, 20)
  arc.X1 = 50 * BoardCell();
  arc.Y1 = 22 * BoardCell();
  arc.X3 = arc.X4 = 53 * BoardCell();
  arc.Y3 = arc.Y4 = 22 * BoardCell();
  arc.X2 = 0; // the upper half: counter-clockwise from 0 to 180 degrees on paper
  arc.Y2 = 180;
  arc.AngleOffset = 0;
  for (const DrawingObject &record : {vertical, horizontal, marker, arc}) {
    shell::AppendObjectWithoutUndo(record);
  }
  struct Case {
    int Colour;
    bool Hidden;
    QRgb Ink;
  };
  for (const Case &c :
       {Case{0, false, 0xFF494949u}, Case{1, false, 0xFFFF0000u}, Case{1, true, 0xFFFF0000u}}) {
    SCOPED_TRACE(c.Colour * 10 + (c.Hidden ? 1 : 0));
    runtime::SetMenuItemChecked(kMainMenu, Items::HideGuideLines, c.Hidden);
    runtime::SetMenuItemChecked(kMainMenu, Items::HideTitleBlockAndFrame, true);
    const QImage page = PrintWith(c.Colour, sheets::PrintersOfKinds());
    ASSERT_FALSE(page.isNull());
    const sheets::PrintSheetMetrics m = MetricsOf(page);
    const int x = Round(18 * m.Cell);
    const int y = Round(13 * m.Cell);
    const int top = Round(m.MarginTop);
    const int bottom = Round(m.SheetHeight - m.MarginBottom);
    const int left = Round(m.MarginLeft);
    const int right = Round(m.SheetWidth - m.MarginRight);
    EXPECT_EQ(LineNear(page, x, top + 1, c.Ink), !c.Hidden);
    EXPECT_EQ(LineNear(page, x, bottom - 1, c.Ink), !c.Hidden);
    EXPECT_FALSE(LineNear(page, x, top - 3, c.Ink));
    EXPECT_FALSE(LineNear(page, x, bottom + 3, c.Ink));
    EXPECT_EQ(LineNear(page, left + 1, y, c.Ink), !c.Hidden);
    EXPECT_EQ(LineNear(page, right - 1, y, c.Ink), !c.Hidden);
    EXPECT_FALSE(LineNear(page, left - 3, y, c.Ink));
    EXPECT_FALSE(LineNear(page, right + 3, y, c.Ink));
    EXPECT_EQ(LineNear(page, Round(33 * m.Cell), Round(28 * m.Cell), c.Ink), !c.Hidden);
    // the arc passes right of, above and left of its centre, not below it
    const int cx = Round(48 * m.Cell);
    const int cy = Round(20 * m.Cell);
    const int r = Round(3 * m.Cell);
    for (const QPoint p : {QPoint(cx + r, cy - 2), QPoint(cx, cy - r), QPoint(cx - r, cy - 2)}) {
      const QRect around(p.x() - 2, p.y() - 2, 5, 5);
      EXPECT_EQ(CountColour(page, c.Ink, around) > 0, !c.Hidden) << p.x() << "," << p.y();
    }
    EXPECT_EQ(CountColour(page, c.Ink, QRect(cx - 2, cy + r - 2, 5, 5)), 0);
  }
}

TEST_F(PrintedGuides, PicturesLoadOnlyFromThePictureFolderAndPrintBlackWhenMissing) {
  const QString pictures = QDir::current().absoluteFilePath(QStringLiteral("Bilder"));
  ASSERT_TRUE(QDir().mkpath(pictures));
  Globals.PictureFolder = pictures + u'/';
  QImage red(20, 10, QImage::Format_ARGB32);
  red.fill(qRgb(255, 0, 0));
  ASSERT_TRUE(red.save(pictures + QStringLiteral("/Haus.png")));
  // a picture beside the picture folder, named by a path that climbs out of it
  ASSERT_TRUE(red.save(QDir::current().absoluteFilePath(QStringLiteral("Geheim.png"))));
  struct Case {
    const char *Text;
    QRgb Expected;
  };
  const Case cases[] = {
      {"C:\\Bilder\\Haus.jpg", 0xFFFF0000u}, // any folder and extension: the folder's PNG
      {"Fehlt.png", kBlackRgb},
      {"../Geheim.png", kBlackRgb},
      {"..", kBlackRgb},
  };
  runtime::SetMenuItemChecked(kMainMenu, Items::HideTitleBlockAndFrame, true);
  for (const Case &c : cases) {
    SCOPED_TRACE(c.Text);
    shell::EmptyAllObjectLists();
    DrawingObject picture = Guide(1, K::Picture);
    picture.X1 = 10 * BoardCell(); // 8 cells into the sheet
    picture.Y1 = 12 * BoardCell();
    picture.X2 = 8 * BoardCell(); // 8 by 5 cells
    picture.Y2 = 5 * BoardCell();
    picture.Text = QString::fromUtf8(c.Text);
    shell::AppendObjectWithoutUndo(picture);
    const QImage page = PrintWith(1, sheets::PrintersOfKinds());
    ASSERT_FALSE(page.isNull());
    const sheets::PrintSheetMetrics m = MetricsOf(page);
    EXPECT_EQ(Colour(page, Round(8.2 * m.Cell), Round(10.2 * m.Cell)), c.Expected);
    EXPECT_EQ(Colour(page, Round(15.8 * m.Cell), Round(14.8 * m.Cell)), c.Expected);
    EXPECT_EQ(Colour(page, Round(16.2 * m.Cell), Round(12 * m.Cell)), kWhiteRgb);
    EXPECT_EQ(Colour(page, Round(12 * m.Cell), Round(15.2 * m.Cell)), kWhiteRgb);
  }
}

} // namespace
