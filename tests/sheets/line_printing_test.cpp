// Printing lines, arcs, curves, series and dimensions: the page with one record of every
// such kind printed through the real printers and probed pixel by pixel, at 300 and at
// 600 dpi. With BRETTOLO_SNAPSHOT_DIR set the pages are left there for a look.
#include "board/render/angle_labels.h"
#include "runtime/draw_target.h"
#include "runtime/fonts.h"
#include "runtime/printing.h"
#include "runtime/text_drawing.h"
#include "sheets/document_printing.h"
#include "sheets/kind_printers.h"
#include "sheets/line_print_rules.h"
#include "sheets/print_metrics.h"
#include "shell/global_state.h"
#include "shell/object_edits.h"
#include "shell/object_kinds.h"
#include "shell/object_lists.h"
#include "tests/sheets/printing_fixture.h"
#include "tests/support/line_kinds_page.h"

#include <QDir>
#include <algorithm>
#include <cmath>
#include <map>
#include <numbers>
#include <optional>

namespace {

using namespace printingtest;
using linekindspage::Slot;
using shell::DrawingObject;
using shell::Globals;
namespace K = shell::ObjectKindCodes;

constexpr QRgb kRed = 0xFFFF0000u;
constexpr QRgb kBlue = 0xFF0000FFu;
constexpr QRgb kStoredGreenRgb = 0xFF00FF00u;
constexpr int kSharpDpi = 600;
constexpr double kMmPerCell = 5;
constexpr int kSlotInset = 2; // printer pixels kept clear of a slot's edge

// The View items the printers of this file read, added to the fixture's View menu.
constexpr int kLineViewItems[] = {Items::HideObjectLines, Items::HideThickLines, Items::HideDimensionLines,
                                  Items::ShowAllDegrees, Items::ReadingMethod1};

int CountNotWhite(const QImage &page, QRect area) {
  const QRect rect = area.intersected(page.rect());
  int count = 0;
  for (int y = rect.top(); y <= rect.bottom(); ++y) {
    for (int x = rect.left(); x <= rect.right(); ++x) {
      count += Colour(page, x, y) != kWhiteRgb ? 1 : 0;
    }
  }
  return count;
}

class LinePrinting : public PrintingTest {
protected:
  void SetUp() override {
    PrintingTest::SetUp();
    for (const int item : kLineViewItems) {
      runtime::AddMenuItem(item, QStringLiteral("Punkt %1").arg(item));
    }
    // a clean page: no frame, no footer; numbers along their line
    runtime::SetMenuItemChecked(kMainMenu, Items::HideTitleBlockAndFrame, true);
    runtime::SetMenuItemChecked(kMainMenu, Items::ReadingMethod1, true);
  }
  void TearDown() override {
    runtime::SetPdfResolutionForTests(0);
    runtime::SetDrawnTextRecorder({});
    PrintingTest::TearDown();
  }

  static void Add(const DrawingObject &record) { shell::AppendObjectWithoutUndo(record); }

  static QImage Print(int colour, int dpi = runtime::kPrintResolution) {
    runtime::SetPdfResolutionForTests(dpi);
    return PrintWith(colour, sheets::PrintersOfKinds());
  }

  static void Snapshot(const QImage &page, const QString &name) {
    const QString folder = qEnvironmentVariable("BRETTOLO_SNAPSHOT_DIR");
    if (!folder.isEmpty()) {
      QDir().mkpath(folder);
      page.save(folder + QStringLiteral("/") + name + QStringLiteral(".png"));
    }
  }

  // A stored board position on the printed page.
  static int At(const QImage &page, float stored) {
    const sheets::PrintSheetMetrics m = MetricsOf(page);
    return Round(sheets::ScaleLength(stored, m.Cell, BoardCell()) - m.OriginShift);
  }
  static double PrintCell(const QImage &page) { return MetricsOf(page).Cell; }
  static double Mm(const QImage &page) { return PrintCell(page) / kMmPerCell; }
  // Cells from the sheet's corner on the printed page.
  static int Px(const QImage &page, double cells) { return Round(cells * PrintCell(page)); }

  static QRect SlotRect(const QImage &page, const Slot &slot) {
    const QRect r(Px(page, slot.Cells.x()), Px(page, slot.Cells.y()), Px(page, slot.Cells.width()),
                  Px(page, slot.Cells.height()));
    return r.adjusted(kSlotInset, kSlotInset, -kSlotInset, -kSlotInset);
  }

  // The run of pixels of `colour` through (x, y) along y (vertical) or x.
  static int RunLength(const QImage &page, int x, int y, bool vertical, QRgb colour) {
    if (Colour(page, x, y) != colour) {
      return 0;
    }
    int first = vertical ? y : x;
    int last = first;
    const auto at = [&](int along) { return vertical ? Colour(page, x, along) : Colour(page, along, y); };
    while (at(first - 1) == colour) {
      --first;
    }
    while (at(last + 1) == colour) {
      ++last;
    }
    return last - first + 1;
  }

  static std::vector<Slot> AddEveryKind() {
    std::vector<Slot> kindSlots = linekindspage::LineKindSlots(BoardCell());
    for (const Slot &slot : kindSlots) {
      Add(slot.Record);
    }
    return kindSlots;
  }
};

// Every View item hides exactly the kinds it governs on paper; curves and the one-pixel line
// of older files print whatever the items say, and the second degree-label arc prints only
// while all degrees are shown.
TEST_F(LinePrinting, EachViewItemHidesExactlyItsKindsOnPaper) {
  const std::vector<Slot> kindSlots = AddEveryKind();
  const int states[] = {0,
                        Items::HideGuideLines,
                        Items::HideObjectLines,
                        Items::HideThickLines,
                        Items::HideDimensionLines,
                        Items::ShowAllDegrees};
  for (const int item : states) {
    SCOPED_TRACE(testing::Message() << "item " << item);
    for (const int other : states) {
      if (other != 0) {
        runtime::SetMenuItemChecked(kMainMenu, other, other == item);
      }
    }
    const QImage page = Print(1);
    ASSERT_FALSE(page.isNull());
    for (const Slot &slot : kindSlots) {
      const bool hidden = slot.HiddenBy != 0 && slot.HiddenBy == item;
      const bool printed = !hidden && (slot.ShownBy == 0 || slot.ShownBy == item);
      EXPECT_EQ(CountNotWhite(page, SlotRect(page, slot)) > 0, printed) << slot.Name.toStdString();
    }
  }
}

// Colour printing shows the records' own colours (opaque, though the red stored has no
// alpha) and every dimension in blue whatever it stores; grey printing shows them black.
// The degree labels keep their blue either way.
TEST_F(LinePrinting, LinesPrintInTheirColourOrBlackAndDimensionsInBlueOrBlack) {
  const std::vector<Slot> kindSlots = AddEveryKind();
  runtime::SetMenuItemChecked(kMainMenu, Items::ShowAllDegrees, true);
  for (const int dpi : {runtime::kPrintResolution, kSharpDpi}) {
    for (const int colour : {1, 0}) {
      SCOPED_TRACE(testing::Message() << dpi << " dpi, colour " << colour);
      const QImage page = Print(colour, dpi);
      ASSERT_FALSE(page.isNull());
      Snapshot(page, QStringLiteral("line-kinds-%1dpi-colour%2").arg(dpi).arg(colour));
      for (const Slot &slot : kindSlots) {
        SCOPED_TRACE(slot.Name.toStdString());
        const QRect area = SlotRect(page, slot);
        const QRgb own = slot.Dimension ? kBlue : kRed;
        const bool labelled =
            slot.Record.Kind == K::DegreeLabelArc || slot.Record.Kind == K::DegreeLabelArcAlt;
        EXPECT_EQ(CountColour(page, kStoredGreenRgb, area), 0);
        if (colour == 1) {
          EXPECT_GT(CountColour(page, own, area), 0);
          EXPECT_EQ(CountColour(page, kBlackRgb, area), 0);
        } else {
          EXPECT_GT(CountColour(page, kBlackRgb, area), 0);
          EXPECT_EQ(CountColour(page, kRed, area), 0);
          EXPECT_EQ(CountColour(page, kBlue, area) > 0, labelled);
        }
      }
    }
  }
}

// Widths are fixed in printer pixels, pattern lengths in millimetres of the sheet: at 600 dpi
// a broad line is as many pixels thick as at 300 dpi, its dashes as many millimetres long.
TEST_F(LinePrinting, BroadWidthsStayInPrinterPixelsWhileDashesStayInMillimetres) {
  const float c = BoardCell();
  struct Row {
    std::uint8_t Kind;
    float Y; // board pixels
  };
  const Row rows[] = {{K::WideSolidLine, 10 * c},
                      {K::ThinLine, 12 * c},
                      {K::WideDashedLine, 14 * c},
                      {K::WideDashDotLine, 16 * c},
                      {K::WideDashDoubleDotLine, 18 * c}};
  const float left = 10 * c;
  const float right = 40 * c;
  for (const Row &row : rows) {
    DrawingObject line;
    line.Kind = row.Kind;
    line.Page = 1;
    line.Colour = static_cast<shell::Colour32>(0xFF0000FFu);
    line.X1 = left;
    line.X2 = right;
    line.Y1 = line.Y2 = row.Y;
    Add(line);
  }
  // the period of each pattern, from the start of its first dash to that of its second
  const double periodsMm[] = {2.5, 5, 7};
  std::optional<int> broadThickness;
  std::vector<double> measuredMm[3];
  for (const int dpi : {runtime::kPrintResolution, kSharpDpi}) {
    SCOPED_TRACE(testing::Message() << dpi << " dpi");
    const QImage page = Print(1, dpi);
    ASSERT_FALSE(page.isNull());
    const int middle = At(page, (left + right) / 2);
    const int broad = RunLength(page, middle, At(page, rows[0].Y), true, kRed);
    EXPECT_GT(broad, 1);
    if (broadThickness) {
      EXPECT_EQ(broad, *broadThickness) << "the broad width follows the printer's pixels";
    }
    broadThickness = broad;
    EXPECT_EQ(RunLength(page, middle, At(page, rows[1].Y), true, kRed), 1) << "a thin line";
    for (int i = 0; i < 3; ++i) {
      const int y = At(page, rows[2 + i].Y);
      std::vector<int> dashStarts;
      for (int x = At(page, left) - 2; x < At(page, right) && dashStarts.size() < 2; ++x) {
        const int run = RunLength(page, x, y, false, kRed);
        if (run > 0) {
          if (run > 1.6 * Mm(page)) {
            dashStarts.push_back(x);
          }
          x += run;
        }
      }
      ASSERT_EQ(dashStarts.size(), 2U) << "kind " << int(rows[2 + i].Kind);
      measuredMm[i].push_back((dashStarts[1] - dashStarts[0]) / Mm(page));
    }
  }
  for (int i = 0; i < 3; ++i) {
    SCOPED_TRACE(testing::Message() << "kind " << int(rows[2 + i].Kind));
    ASSERT_EQ(measuredMm[i].size(), 2U);
    // the pattern's own rounding and the one step its counter takes to start again
    EXPECT_NEAR(measuredMm[i][0], periodsMm[i], 0.25);
    EXPECT_NEAR(measuredMm[i][0], measuredMm[i][1], 0.15) << "the same millimetres at both resolutions";
  }
}

// The adjustable thickness is millimetres of the sheet, whatever the screen's display scaling:
// a line 60 board pixels long and 1 mm thick prints 1 mm high, 20 mm long on a 96-dpi screen
// and 16 mm long on a 120-dpi one (whose cell is 18.75 board pixels).
TEST_F(LinePrinting, AnAdjustableLineOneMillimetreThickPrintsOneMillimetreHighAtAnyDisplayScaling) {
  struct Case {
    int ScreenDpi;
    int PrinterDpi;
    double LengthMm;
  };
  const Case cases[] = {{96, runtime::kPrintResolution, 20},
                        {120, runtime::kPrintResolution, 16},
                        {96, kSharpDpi, 20},
                        {120, kSharpDpi, 16}};
  for (const Case &c : cases) {
    SCOPED_TRACE(testing::Message() << c.ScreenDpi << " dpi screen, " << c.PrinterDpi << " dpi printer");
    shell::EmptyAllObjectLists();
    shell::ApplyDisplayScale(c.ScreenDpi);
    UseBoard(shell::DocumentTypeCodes::A4Landscape, shell::StartZoomLevel);
    DrawingObject line;
    line.Kind = K::ThickLineHorizontal;
    line.Page = 1;
    line.Colour = static_cast<shell::Colour32>(0xFF0000FFu);
    line.X1 = line.Y1 = 10 * BoardCell();
    line.X2 = 60; // board pixels long
    line.Y2 = 1;  // millimetre thick
    Add(line);
    const QImage page = Print(1, c.PrinterDpi);
    ASSERT_FALSE(page.isNull());
    const int x = At(page, line.X1);
    const int y = At(page, line.Y1);
    EXPECT_EQ(RunLength(page, x + 2, y, true, kRed), Round(Mm(page)));
    EXPECT_NEAR(RunLength(page, x, y, false, kRed) / Mm(page), c.LengthMm, 0.1);
  }
}

// Arcs turn counter-clockwise on paper from their start angle, run through 360 degrees when
// the end lies below the start, take their radius from (X3, Y3); a dashed arc's dashes span
// as many degrees as 2 mm of the sheet has printer pixels.
TEST_F(LinePrinting, ArcsTurnCounterClockwiseWithTheirRadiusAndDashesOfTheirDegrees) {
  const float c = BoardCell();
  const float radius = 6 * c;
  struct Case {
    const char *Name;
    std::uint8_t Kind;
    int Start, End;
    std::vector<int> Drawn; // degrees counter-clockwise from +x
    std::vector<int> NotDrawn;
  };
  const Case cases[] = {
      {"a quarter up", K::ThinArc, 0, 90, {10, 45, 80}, {135, 225, 315}},
      {"through 360", K::ThinArc, 270, 90, {300, 0, 60}, {135, 180, 225}},
      {"broad, offset", K::WideArc, 90, 180, {100, 170}, {10, 260}},
  };
  for (const int dpi : {runtime::kPrintResolution, kSharpDpi}) {
    for (const Case &k : cases) {
      SCOPED_TRACE(testing::Message() << dpi << " dpi, " << k.Name);
      shell::EmptyAllObjectLists();
      DrawingObject arc;
      arc.Kind = k.Kind;
      arc.Page = 1;
      arc.Colour = static_cast<shell::Colour32>(0xFF0000FFu);
      arc.X1 = 20 * c;
      arc.Y1 = 20 * c;
      arc.X3 = arc.X1; // the radius from a point straight below
      arc.Y3 = arc.Y1 + radius;
      arc.AngleOffset = 30;
      arc.X2 = static_cast<float>(k.Start) - arc.AngleOffset;
      arc.Y2 = static_cast<float>(k.End) - arc.AngleOffset;
      Add(arc);
      const QImage page = Print(1, dpi);
      ASSERT_FALSE(page.isNull());
      const double cx = At(page, arc.X1);
      const double cy = At(page, arc.Y1);
      const double r = sheets::ScaleLength(radius, static_cast<float>(PrintCell(page)), BoardCell());
      const auto near = [&](int degrees, double distance) {
        const double a = degrees * std::numbers::pi / 180;
        const QRect spot(Round(cx + distance * std::cos(a)) - 2, Round(cy - distance * std::sin(a)) - 2, 5,
                         5);
        return CountColour(page, kRed, spot) > 0;
      };
      for (const int degrees : k.Drawn) {
        EXPECT_TRUE(near(degrees, r)) << degrees;
        EXPECT_FALSE(near(degrees, r - 6)) << degrees << " inside the radius";
        EXPECT_FALSE(near(degrees, r + 6)) << degrees << " outside the radius";
      }
      for (const int degrees : k.NotDrawn) {
        EXPECT_FALSE(near(degrees, r)) << degrees;
      }
    }
    // the dashed arc: its first dash from 0 degrees
    shell::EmptyAllObjectLists();
    DrawingObject dashed;
    dashed.Kind = K::DashedArc;
    dashed.Page = 1;
    dashed.Colour = static_cast<shell::Colour32>(0xFF0000FFu);
    dashed.X1 = dashed.Y1 = 20 * c;
    dashed.X3 = dashed.X1 + radius;
    dashed.Y3 = dashed.Y1;
    dashed.X2 = 0;
    dashed.Y2 = 359;
    Add(dashed);
    const QImage page = Print(1, dpi);
    ASSERT_FALSE(page.isNull());
    const double cx = At(page, dashed.X1);
    const double cy = At(page, dashed.Y1);
    const double r = sheets::ScaleLength(radius, static_cast<float>(PrintCell(page)), BoardCell());
    double gapStart = 0;
    for (double degrees = 1; degrees < 180; degrees += 0.25) {
      const double a = degrees * std::numbers::pi / 180;
      if (Colour(page, Round(cx + r * std::cos(a)), Round(cy - r * std::sin(a))) != kRed) {
        gapStart = degrees;
        break;
      }
    }
    EXPECT_NEAR(gapStart, Round(2 * PrintCell(page) / kMmPerCell), 1.5) << dpi << " dpi";
  }
}

// Curves print as 25 chords: one pixel wide for the guide and thin curves (alike), a stamp
// of width 2 for the broad curve, at either resolution.
TEST_F(LinePrinting, CurvesPrintAsChordsOfTheirWidthTheThinCurveLikeTheGuideCurve) {
  const float c = BoardCell();
  const auto curve = [c](std::uint8_t kind) {
    DrawingObject record;
    record.Kind = kind;
    record.Page = 1;
    record.Colour = static_cast<shell::Colour32>(0xFF0000FFu);
    record.X3 = 10 * c;
    record.Y3 = 20 * c;
    record.X1 = 20 * c;
    record.Y1 = 10 * c;
    record.X2 = 30 * c;
    record.Y2 = 10 * c;
    record.X4 = 40 * c;
    record.Y4 = 20 * c;
    return record;
  };
  for (const int dpi : {runtime::kPrintResolution, kSharpDpi}) {
    SCOPED_TRACE(testing::Message() << dpi << " dpi");
    std::map<std::uint8_t, QImage> pages;
    for (const std::uint8_t kind : {K::GuideCurve, K::ThinCurve, K::WideCurve}) {
      shell::EmptyAllObjectLists();
      Add(curve(kind));
      pages[kind] = Print(1, dpi);
      ASSERT_FALSE(pages[kind].isNull());
    }
    EXPECT_TRUE(pages[K::GuideCurve] == pages[K::ThinCurve]);
    // the top of the curve, half-way: 0.75 of the controls' height above the ends
    const QImage &thin = pages[K::GuideCurve];
    const int x = At(thin, 25 * c);
    int y = At(thin, 12.5F * c) - 10;
    while (Colour(thin, x, y) != kRed && y < thin.height() - 1) {
      ++y;
    }
    EXPECT_EQ(RunLength(thin, x, y, true, kRed), 1);
    EXPECT_EQ(RunLength(pages[K::WideCurve], x, y, true, kRed), 3) << "radius 1 around the chord";
  }
}

// The series stroke table: widths and dash patterns in printer pixels from board pixels, the
// adjustable series in the broad width's printer pixels, and no stroke for the kinds without.
TEST(LinePrintRules, SeriesSegmentsAreStrokedByTheirLineKindInPrinterPixels) {
  constexpr double kPixel = 4; // printer pixels per board pixel
  constexpr int kBroad = 3;
  struct Case {
    std::int32_t LineKind;
    std::optional<sheets::PrintedSeriesStroke> Stroke;
  };
  const Case cases[] = {
      {K::MarkerGuideLine, sheets::PrintedSeriesStroke{4, {}, Items::HideGuideLines}},
      {K::ThinLine, sheets::PrintedSeriesStroke{4, {}, Items::HideObjectLines}},
      {K::WideSolidLine, sheets::PrintedSeriesStroke{8, {}, Items::HideThickLines}},
      {K::WideDashedLine, sheets::PrintedSeriesStroke{8, {40, 20}, Items::HideObjectLines}},
      {K::WideDashDotLine, sheets::PrintedSeriesStroke{8, {40, 20, 0, 20}, Items::HideObjectLines}},
      {K::WideDashDoubleDotLine,
       sheets::PrintedSeriesStroke{8, {40, 20, 0, 20, 0, 20}, Items::HideObjectLines}},
      {K::ThickLineOblique, sheets::PrintedSeriesStroke{3, {}, Items::HideThickLines}},
      {K::ThickLineHorizontal, std::nullopt},
      {K::ThickLineVertical, std::nullopt},
      {0, std::nullopt},
  };
  for (const Case &c : cases) {
    EXPECT_EQ(sheets::PrintedSeriesStrokeOf(c.LineKind, kPixel, kBroad), c.Stroke) << c.LineKind;
  }
}

TEST(LinePrintRules, ThicknessMirrorLineAndNumberPlacementFollowThePrintCell) {
  struct Thickness {
    float Millimetres;
    float Cell;
    double Divisor;
    int Pixels;
  };
  const Thickness thicknesses[] = {
      {1, 59.05F, 1, 12},     // 300 dpi
      {1, 118.1F, 1, 24},     // 600 dpi
      {240, 59.05F, 100, 28}, // a timber wall of 240 mm at 1:100
      {2, 59.05F, 0, 24},     // a scale of 0 counts as 1
  };
  for (const Thickness &t : thicknesses) {
    EXPECT_EQ(sheets::PrintedThickness(t.Millimetres, t.Cell, t.Divisor), t.Pixels) << t.Millimetres;
  }
  EXPECT_EQ(sheets::PrintedMirrorLine(100.3F), 201);
  EXPECT_EQ(sheets::PrintedMirrorLine(-4.4F), -9);
  struct Placement {
    bool Method1;
    float X2, Y2;
    bool Rotated;
  };
  const Placement placements[] = {{true, 10, 20, true},
                                  {false, 10, 20, false},
                                  {false, 0, 20, false},
                                  {false, 0, 0, true},
                                  {true, 0, 0, true}};
  for (const Placement &p : placements) {
    EXPECT_EQ(sheets::PrintsDimensionNumberRotated(p.Method1, p.X2, p.Y2), p.Rotated)
        << p.Method1 << " " << p.X2 << " " << p.Y2;
  }
}

// A series segment prints as a path of its own, opaque, in its line kind's stroke; the raster
// drawing on the page is open again afterwards for the printers that follow; a segment of a
// kind without a stroke and the record that ends a series leave no mark.
TEST_F(LinePrinting, SeriesSegmentsPrintAsPathsOfTheirOwnAndGiveTheRasterPageBack) {
  const float c = BoardCell();
  struct Case {
    const char *Name;
    std::uint8_t Kind;
    std::int32_t LineKind;
    QString Text;
    bool Printed;
  };
  const Case cases[] = {
      {"line, thin", K::LineSeriesSegment, K::ThinLine, QString(), true},
      {"curve, broad", K::CurveSeriesSegment, K::WideSolidLine, QString(), true},
      {"line, dashed", K::LineSeriesSegment, K::WideDashedLine, QString(), true},
      {"line, adjustable horizontal", K::LineSeriesSegment, K::ThickLineHorizontal, QString(), false},
      {"line, adjustable vertical", K::LineSeriesSegment, K::ThickLineVertical, QString(), false},
      {"the end record", K::LineSeriesSegment, K::ThinLine, QStringLiteral("Ende"), false},
  };
  for (const Case &k : cases) {
    SCOPED_TRACE(k.Name);
    shell::EmptyAllObjectLists();
    DrawingObject segment;
    segment.Kind = k.Kind;
    segment.Page = 1;
    segment.Colour = 0x000000FF; // red without alpha
    segment.IntParam = k.LineKind;
    segment.Text = k.Text;
    segment.X1 = segment.X3 = 10 * c;
    segment.Y1 = segment.Y3 = segment.Y2 = segment.Y4 = 20 * c;
    segment.X2 = segment.X4 = 30 * c;
    if (k.Kind == K::CurveSeriesSegment) {
      segment.Y1 = 10 * c; // the second control point above the segment
    }
    Add(segment);
    bool rasterOpenAfter = false;
    sheets::KindPrinterSet printers = sheets::PrintersOfKinds();
    printers.SeriesSegment = [&rasterOpenAfter](const DrawingObject &object, int colour) {
      sheets::PrintSeriesSegment(object, colour);
      rasterOpenAfter =
          runtime::IsDrawing() && runtime::CurrentDrawTarget() == runtime::GetPrinterDrawTarget();
    };
    const QImage page = PrintWith(1, printers);
    ASSERT_FALSE(page.isNull());
    EXPECT_TRUE(rasterOpenAfter);
    EXPECT_EQ(CountColour(page, kRed) > 0, k.Printed);
    if (k.Printed) {
      const int x = At(page, 20 * c);
      const int y = At(page, k.Kind == K::CurveSeriesSegment ? 15 * c : 20 * c);
      // the straight segment runs through its middle; the curve bulges up towards its control
      const QRect middle(x - 3, y - 3, 7, 7);
      EXPECT_GT(CountColour(page, kRed,
                            k.Kind == K::CurveSeriesSegment ? QRect(x - 3, At(page, 16.5F * c) - 20, 7, 40)
                                                            : middle),
                0);
    }
  }
}

struct PrintedText {
  QString Text;
  QPoint At;
  double Angle;
  int Pixels;
  QString Family;
  runtime::Colour Ink;
};

class DimensionPrinting : public LinePrinting {
protected:
  void SetUp() override {
    LinePrinting::SetUp();
    runtime::SetDrawnTextRecorder([this](const runtime::DrawnText &text) {
      if (text.Target == runtime::GetPrinterDrawTarget()) {
        texts_.push_back({text.Text,
                          {text.X, text.Y},
                          text.Angle,
                          text.Font.pixelSize(),
                          text.Font.family(),
                          text.TextColour});
      }
    });
  }

  static DrawingObject Dimension(std::uint8_t kind, float x1, float y1, float x2, float y2) {
    DrawingObject record;
    record.Kind = kind;
    record.Page = 1;
    record.Colour = linekindspage::kStoredGreen;
    record.X1 = x1;
    record.Y1 = y1;
    record.X2 = x2;
    record.Y2 = y2;
    return record;
  }

  // The label font at its print size: "Courier New" of its six board points mapped to the page.
  static void ExpectLabelFont(const PrintedText &text, const QImage &page) {
    constexpr float kLabelBoardPoints = 6;
    EXPECT_EQ(text.Family, QStringLiteral("Courier New"));
    EXPECT_EQ(text.Pixels, runtime::PointsToPixels(std::round(sheets::ScaleLength(
                               kLabelBoardPoints, static_cast<float>(PrintCell(page)), BoardCell()))));
  }

  std::vector<PrintedText> texts_;
};

// The number prints rotated about (X1, Y1) under reading method 1, on a white box two thirds
// of a cell wide and Y4 high (none for 0) when numbers stand on white; upright at (X2, Y2)
// under method 2, and rotated there too when the record has no upright place.
TEST_F(DimensionPrinting, NumbersPrintRotatedOrUprightOnWhiteOrNot) {
  const float c = BoardCell();
  struct Case {
    const char *Name;
    bool Method1;
    bool OnWhite;
    float X2, Y2, Y4;
    bool Rotated;
    bool Box;
  };
  const Case cases[] = {
      {"method 1 on white", true, true, 30 * c, 30 * c, c, true, true},
      {"method 1, no backing height", true, true, 30 * c, 30 * c, 0, true, false},
      {"method 1 without white", true, false, 30 * c, 30 * c, c, true, false},
      {"method 2 on white", false, true, 30 * c, 30 * c, c, false, false},
      {"method 2 without white", false, false, 30 * c, 30 * c, c, false, false},
      {"method 2, no upright place", false, true, 0, 0, c, true, true},
  };
  for (const Case &k : cases) {
    SCOPED_TRACE(k.Name);
    shell::EmptyAllObjectLists();
    texts_.clear();
    runtime::SetMenuItemChecked(kMainMenu, Items::ReadingMethod1, k.Method1);
    Globals.DimensionNumberOnWhite = k.OnWhite ? 1 : 0;
    // a black band under the number's place shows its white box
    DrawingObject band;
    band.Kind = K::ThickLineHorizontal;
    band.Page = 1;
    band.Colour = shell::kOpaqueBlack;
    band.X1 = 15 * c;
    band.Y1 = 20 * c;
    band.X2 = 10 * c;
    band.Y2 = 10; // mm
    Add(band);
    DrawingObject number = Dimension(K::DimensionNumber, 20 * c, 20 * c, k.X2, k.Y2);
    number.Text = QStringLiteral("42");
    number.IntParam = 90;
    number.Y4 = k.Y4;
    Add(number);
    const QImage page = Print(1);
    ASSERT_FALSE(page.isNull());
    ASSERT_EQ(texts_.size(), 1U);
    const PrintedText &text = texts_.front();
    EXPECT_EQ(text.Text, QStringLiteral("42"));
    EXPECT_EQ(text.Ink, sheets::kPrintedDimensionBlue);
    ExpectLabelFont(text, page);
    const float anchorX = k.Rotated ? number.X1 : number.X2;
    const float anchorY = k.Rotated ? number.Y1 : number.Y2;
    EXPECT_EQ(text.At, QPoint(At(page, anchorX), At(page, anchorY)));
    EXPECT_EQ(text.Angle, k.Rotated ? 90 : 0);
    // the box: left of the anchor, two thirds of a cell wide
    const QPoint inBox(At(page, number.X1) - Round(PrintCell(page) / 3), At(page, number.Y1) + 5);
    EXPECT_EQ(Colour(page, inBox.x(), inBox.y()) == kWhiteRgb, k.Box);
  }
}

// The end marks at print size: slashes 4 by 4 mm, rings of 1 mm, arrow heads one cell long
// outside a line shorter than 15 mm and inside from 15 mm, fans on oblique lines.
TEST_F(DimensionPrinting, EndMarksTakeTheirMillimetresOfThePage) {
  const float c = BoardCell();
  const float y = 20 * c;
  const float x1 = 10 * c;
  struct Case {
    const char *Name;
    std::uint8_t Ends;
    float LengthCells;
  };
  const Case cases[] = {
      {"slashes", 1, 8}, {"dots", 2, 8}, {"arrows, 14 mm", 0, 2.8F}, {"arrows, 15 mm", 0, 3}};
  for (const int dpi : {runtime::kPrintResolution, kSharpDpi}) {
    for (const Case &k : cases) {
      SCOPED_TRACE(testing::Message() << dpi << " dpi, " << k.Name);
      shell::EmptyAllObjectLists();
      Globals.DimensionEndStyle = k.Ends;
      Add(Dimension(K::HorizontalDimensionLine, x1, y, x1 + k.LengthCells * c, y));
      const QImage page = Print(1, dpi);
      ASSERT_FALSE(page.isNull());
      const int sx = At(page, x1);
      const int sy = At(page, y);
      const int ex = At(page, x1 + k.LengthCells * c);
      const double mm = Mm(page);
      const int cell = Round(PrintCell(page));
      const auto blue = [&](double dx, double dy) {
        return Colour(page, Round(sx + dx), Round(sy + dy)) == kBlue;
      };
      switch (k.Ends) {
      case 1: {
        // the rising stroke through the start, 2 mm to each side
        EXPECT_TRUE(blue(2 * mm - 1, -(2 * mm - 1)));
        EXPECT_TRUE(blue(-(2 * mm - 1), 2 * mm - 1));
        EXPECT_FALSE(blue(2 * mm + 3, -(2 * mm + 3)));
        EXPECT_FALSE(blue(-mm, -mm)) << "it rises to the right";
        break;
      }
      case 2:
        EXPECT_TRUE(blue(0, -Round(mm)));
        EXPECT_TRUE(blue(0, Round(mm)));
        EXPECT_FALSE(blue(0, -Round(mm) / 2)) << "a ring, not a disc";
        break;
      default: {
        const bool outside = ex - sx < Round(3 * PrintCell(page));
        EXPECT_EQ(outside, k.LengthCells < 3);
        const double inward = outside ? -cell / 2.0 : cell / 2.0;
        // filled half-way along the head, on both sides of the line
        EXPECT_TRUE(blue(inward, -mm / 3));
        EXPECT_TRUE(blue(inward, mm / 3));
        EXPECT_FALSE(blue(-inward, -mm / 3));
        EXPECT_FALSE(blue(inward, -1.5 * mm)) << "2 mm wide at its base";
        break;
      }
      }
    }
  }
  // the oblique line's fans lie along the line, a cell from each end
  shell::EmptyAllObjectLists();
  Globals.DimensionEndStyle = 0;
  Add(Dimension(K::ObliqueDimensionLine, x1, y, x1 + 8 * c, y - 6 * c));
  const QImage page = Print(1);
  ASSERT_FALSE(page.isNull());
  const int sx = At(page, x1);
  const int sy = At(page, y);
  const QRect nearStart(sx - 2, sy - Round(PrintCell(page)), Round(PrintCell(page)), Round(PrintCell(page)));
  const QRect behindStart(sx - Round(PrintCell(page)), sy + 2, Round(PrintCell(page)) - 2,
                          Round(PrintCell(page)));
  EXPECT_GT(CountColour(page, kBlue, nearStart), Round(PrintCell(page)));
  EXPECT_EQ(CountColour(page, kBlue, behindStart), 0);
}

// The degree labels write their number in the print size of the label font, in their own
// blue in either colour mode; a label that fits none of the placement cases goes where the
// page's last label went, which is the page corner when the print begins, and a print leaves
// the board's label position alone.
TEST_F(DimensionPrinting, DegreeLabelsPlaceThemselvesOnThePageAndLeaveTheBoardsPositionAlone) {
  const float c = BoardCell();
  const auto arc = [c](float x, float y, bool placed) {
    DrawingObject record;
    record.Kind = K::DegreeLabelArc;
    record.Page = 1;
    record.X1 = x;
    record.Y1 = y;
    record.X2 = 0;
    record.Y2 = 60;
    record.Text = QStringLiteral("60");
    if (placed) {
      // both rays right of and above the vertex
      record.X3 = x + 3 * c;
      record.Y3 = y;
      record.X4 = x + 1.5F * c;
      record.Y4 = y - 2.6F * c;
    } else {
      // the rays to either side, one above and one below: no case fits
      record.X3 = x - 3 * c;
      record.Y3 = y - c;
      record.X4 = x + 3 * c;
      record.Y4 = y + c;
    }
    return record;
  };
  board::AngleLabelPosition = QPoint(7, 9);
  Add(arc(20 * c, 20 * c, true));
  Add(arc(30 * c, 20 * c, false));
  for (const int colour : {1, 0}) {
    SCOPED_TRACE(testing::Message() << "colour " << colour);
    texts_.clear();
    const QImage page = Print(colour);
    ASSERT_FALSE(page.isNull());
    ASSERT_EQ(texts_.size(), 2U);
    const QPoint first = texts_[0].At;
    EXPECT_EQ(texts_[0].Text, QStringLiteral("60°"));
    EXPECT_EQ(texts_[0].Ink, 0x00FF0000u);
    ExpectLabelFont(texts_[0], page);
    // 6 mm right of the vertex (the placement itself is the board's, tested with it)
    EXPECT_NEAR(first.x(), At(page, 20 * c) + 6 * Mm(page), 1);
    EXPECT_EQ(texts_[1].At, first) << "the page's last label";
    EXPECT_EQ(board::AngleLabelPosition, QPoint(7, 9));
  }
  // a print that begins with the unplaced label puts it at the page's corner
  shell::EmptyAllObjectLists();
  Add(arc(30 * c, 20 * c, false));
  texts_.clear();
  ASSERT_FALSE(Print(1).isNull());
  ASSERT_EQ(texts_.size(), 1U);
  EXPECT_EQ(texts_[0].At, QPoint(0, 0));
}

} // namespace
