// Printing a worksheet page: the passes by kind with a recording set of printers, the fills
// after the lines, the frame and the footer, and every way a print can end, after which the
// board is as it was. Pages are printed to PDF at 300 dpi and looked at as the runtime sent
// them.
#include "board/zoom.h"
#include "runtime/colours.h"
#include "runtime/dialogs.h"
#include "runtime/draw_target.h"
#include "runtime/menus.h"
#include "runtime/printing.h"
#include "runtime/raster_drawing.h"
#include "sheets/document_printing.h"
#include "sheets/kind_printers.h"
#include "sheets/print_metrics.h"
#include "shell/global_state.h"
#include "shell/object_edits.h"
#include "shell/object_kinds.h"
#include "shell/object_lists.h"
#include "shell/program_procedures.h"
#include "tests/sheets/printing_fixture.h"

#include <QFile>
#include <algorithm>

namespace {

using namespace printingtest;
using shell::DrawingObject;
using shell::Globals;
namespace K = shell::ObjectKindCodes;

// The printers of a kind as calls: "Name Id Colour" (the title block without an id).
sheets::KindPrinterSet RecordingPrinters(QStringList &calls) {
  // The list is captured by reference and must outlive the returned set. The name is copied as a
  // pointer, which stays valid because each one passed in is a string literal.
  const auto record = [&calls](const char *name) {
    return [&calls, name](const DrawingObject &object, int colour) {
      calls.append(QStringLiteral("%1 %2 %3").arg(QString::fromLatin1(name)).arg(object.Id).arg(colour));
    };
  };
  // The members are filled by position. Those made by record share one signature, so two of them
  // exchanged would still compile and only record under the wrong name.
  return {
      [&calls](int colour) { calls.append(QStringLiteral("TitleBlock %1").arg(colour)); },
      [&calls](const DrawingObject &object) { calls.append(QStringLiteral("Picture %1").arg(object.Id)); },
      record("PageGuideLine"),
      record("GuideStyleLines"),
      record("Line"),
      record("SeriesSegment"),
      record("ArcOrCurve"),
      record("Dimension"),
      record("Text")};
}

// Defaults to page 1 and the sheet itself, layer 0. Coordinates and colour keep the values of a
// new DrawingObject until a test sets them.
DrawingObject Record(int id, std::uint8_t kind, int page = 1, int layer = 0) {
  DrawingObject record;
  record.Id = id;
  record.Kind = kind;
  record.Page = page;
  record.Layer = layer;
  return record;
}

using WorksheetPrinting = PrintingTest;

// Passes go over the page one after another, and within a pass the records keep their order in the
// list. A change to the grouping of kinds shows up here as a changed sequence of calls.
TEST_F(WorksheetPrinting, PassesHandEachRecordOfThePageToItsPrinterOncePerPassInTheirOrder) {
  const std::pair<int, std::uint8_t> page1[] = {
      {1, K::SheetSetupUnit},   {2, K::SheetSetupUnit},     {3, K::ThinLine},
      {4, K::Picture},          {5, K::LineSeriesSegment},  {6, K::VerticalGuideLine},
      {7, K::OnePixelThinLine}, {8, K::MarkerGuideLine},    {9, K::TextBox},
      {10, K::DimensionNumber}, {11, K::ThinCurve},         {12, K::ActionBox},
      {13, K::MoneyPiece},      {14, K::TimberWallOblique}, {15, K::WideArc},
      {16, K::GuideArc},        {17, K::ScriptText},        {18, K::HorizontalGuideLine},
      {19, K::DegreeLabelArc},  {20, K::FullPageText},
  };
  for (const auto &[id, kind] : page1) {
    shell::AppendObjectWithoutUndo(Record(id, kind));
  }
  // Records of another page, of kinds that do print on page 1. None of their ids may appear in the
  // calls.
  shell::AppendObjectWithoutUndo(Record(30, K::ThinLine, 2));
  shell::AppendObjectWithoutUndo(Record(31, K::Picture, 2));
  shell::AppendObjectWithoutUndo(Record(32, K::SheetSetupUnit, 2));
  QStringList calls;
  const QImage page = PrintWith(1, RecordingPrinters(calls));
  ASSERT_FALSE(page.isNull());
  EXPECT_EQ(calls,
            QStringList({"TitleBlock 1", "Picture 4", "PageGuideLine 6 1", "PageGuideLine 18 1",
                         "GuideStyleLines 8 1", "GuideStyleLines 16 1", "Line 3 1", "SeriesSegment 5 1",
                         "Line 7 1", "Line 14 1", "ArcOrCurve 11 1", "ArcOrCurve 15 1", "Dimension 10 1",
                         "Dimension 19 1", "Text 9 1", "Text 20 1"}));

  // grey printing hands the colour flag on
  calls.clear();
  ASSERT_FALSE(PrintWith(0, RecordingPrinters(calls)).isNull());
  EXPECT_EQ(calls.first(), QStringLiteral("TitleBlock 0"));
  // The first and last calls stand for the whole run: the flag has to be carried from the title
  // block through to the last text.
  EXPECT_EQ(calls.last(), QStringLiteral("Text 20 0"));
}

// The opaque layer view is checked from the start: on the sheet itself (layer 0) its records
// print with their pictures and fills; a transparent layer prints by itself, without them.
TEST_F(WorksheetPrinting, TheOpaqueLayerViewPrintsTheCurrentLayerOnlyAndALayerWithoutPicturesAndFills) {
  Globals.LayerCount = 2;
  // Both layers get the same five kinds. The tens digit of an id tells the layer: 11 to 15 lie on
  // layer 0 and 21 to 25 on layer 1.
  for (const int layer : {0, 1}) {
    const int base = 10 * (layer + 1);
    shell::AppendObjectWithoutUndo(Record(base + 1, K::SheetSetupUnit, 1, layer));
    shell::AppendObjectWithoutUndo(Record(base + 2, K::Picture, 1, layer));
    shell::AppendObjectWithoutUndo(Record(base + 3, K::ThinLine, 1, layer));
    shell::AppendObjectWithoutUndo(Record(base + 4, K::TextBox, 1, layer));
    DrawingObject fill = Record(base + 5, K::ColourFill, 1, layer);
    // Both fills start at the same point, away from the origin, and have the same colour, so the
    // page shows whether any fill ran but not which one.
    fill.X1 = fill.Y1 = 300;
    fill.Colour = static_cast<shell::Colour32>(kGreen);
    shell::AppendObjectWithoutUndo(fill);
  }
  struct Case {
    const char *Name;
    bool Opaque;
    int Layer;
    QStringList Calls;
    bool Filled;
  };
  // Without the opaque view the current layer has no effect: layer 1 is current, yet both layers
  // print, interleaved pass by pass (Picture 12, Picture 22, then the lines). The title block
  // prints in all three cases, even where the layer prints by itself.
  const Case cases[] = {
      {"all layers",
       false,
       1,
       {"TitleBlock 1", "Picture 12", "Picture 22", "Line 13 1", "Line 23 1", "Text 14 1", "Text 24 1"},
       true},
      {"the sheet itself", true, 0, {"TitleBlock 1", "Picture 12", "Line 13 1", "Text 14 1"}, true},
      {"a layer by itself", true, 1, {"TitleBlock 1", "Line 23 1", "Text 24 1"}, false},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.Name);
    Globals.CurrentLayer = c.Layer;
    // Set in both directions for each case, so the check mark never carries over from the one
    // before.
    runtime::SetMenuItemChecked(kMainMenu, Items::OpaqueLayerView, c.Opaque);
    QStringList calls;
    const QImage page = PrintWith(1, RecordingPrinters(calls));
    ASSERT_FALSE(page.isNull());
    EXPECT_EQ(calls, c.Calls);
    // The recording printers draw nothing, so green on the page can only come from a fill.
    EXPECT_EQ(CountColour(page, kGreen) > 0, c.Filled);
    const sheets::PrintSheetMetrics m = MetricsOf(page);
    // Looks at the middle of the left frame line, which has to be there whichever layers are
    // printed.
    EXPECT_EQ(Colour(page, Round(m.MarginLeft), Round(m.SheetHeight / 2)), kBlackRgb) << "no frame";
  }
}

// The line printer here draws a square around the record's point: the fill seeded there
// stays inside it only when it comes after the lines.
TEST_F(WorksheetPrinting, FillsFloodTheAreaAroundTheirSeedAfterTheLinesInTheirColourOrBlack) {
  struct Case {
    const char *Name;
    // The flag handed to the print: 1 for colour, 0 for grey, where the green fill is expected in
    // black.
    int Colour;
    bool HideFills;
    QRgb Inside;
  };
  const Case cases[] = {
      {"colour", 1, false, kGreen},
      {"grey printing", 0, false, kBlackRgb},
      {"fills hidden", 1, true, kWhiteRgb},
  };
  // Square and fill share the board point 300, 300, so the seed lies in the middle of the square.
  DrawingObject square = Record(1, K::ThinLine);
  square.X1 = square.Y1 = 300;
  DrawingObject fill = Record(2, K::ColourFill);
  fill.X1 = fill.Y1 = 300;
  fill.Colour = static_cast<shell::Colour32>(0xFF00FF00u); // green
  shell::AppendObjectWithoutUndo(fill);                    // before the line in the list
  shell::AppendObjectWithoutUndo(square);
  // Half the side of the square in pixels of the printed page, not of the board.
  constexpr int kHalf = 100;
  for (const Case &c : cases) {
    SCOPED_TRACE(c.Name);
    runtime::SetMenuItemChecked(kMainMenu, Items::HideFillColours, c.HideFills);
    QStringList calls;
    sheets::KindPrinterSet printers = RecordingPrinters(calls);
    // Replaces the recorder with a printer that really draws, since the flood needs a border to
    // stop at. The record's position is on the board and is converted to the page first.
    printers.Line = [](const DrawingObject &object, int) {
      const int x = Round(sheets::ToPrintedPosition(object.X1));
      const int y = Round(sheets::ToPrintedPosition(object.Y1));
      // Outline mode applies to this box only. A filled box would cover the seed, and a mode left
      // switched on would reach whatever is drawn next.
      runtime::SetDrawingMode(runtime::DrawingModeOutlined);
      runtime::DrawBox(x - kHalf, y - kHalf, 2 * kHalf, 2 * kHalf, 0xFF000000u);
      runtime::SetDrawingMode(runtime::DrawingModeDefault);
    };
    const QImage page = PrintWith(c.Colour, printers);
    ASSERT_FALSE(page.isNull());
    const sheets::PrintSheetMetrics m = MetricsOf(page);
    // Works out the seed's place from the page's own metrics: the board distance is scaled by the
    // ratio of the two cell sizes, then shifted by the origin.
    const int seed = Round(sheets::ScaleLength(300, m.Cell, BoardCell()) - m.OriginShift);
    // The first point is the seed itself. The second lies 50 pixels off in both directions, still
    // inside the border at 100, and shows that the colour has spread. The third is 200 pixels
    // away, beyond the border, and must stay white.
    EXPECT_EQ(Colour(page, seed, seed), c.Inside);
    EXPECT_EQ(Colour(page, seed + kHalf / 2, seed - kHalf / 2), c.Inside);
    EXPECT_EQ(Colour(page, seed + 2 * kHalf, seed), kWhiteRgb) << "the fill ran out of the square";
  }
}

// Frame and footer are decided separately: squared paper drops the frame but keeps the footer,
// while the menu item removes both even on a drawing sheet.
TEST_F(WorksheetPrinting, FrameAndFooterFollowThePaperStyleAndHideWithTheTitleBlock) {
  struct Case {
    const char *Name;
    int PaperStyle;
    bool Hidden;
    bool Frame;
    bool Footer;
  };
  const Case cases[] = {
      {"drawing sheet", shell::PaperStyleCodes::BlankDrawingSheet, false, true, true},
      {"squared paper", shell::PaperStyleCodes::Squared, false, false, true},
      {"drawing sheet, frame hidden", shell::PaperStyleCodes::BlankDrawingSheet, true, false, false},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.Name);
    Globals.PaperStyle = c.PaperStyle;
    runtime::SetMenuItemChecked(kMainMenu, Items::HideTitleBlockAndFrame, c.Hidden);
    QStringList calls;
    const QImage page = PrintWith(1, RecordingPrinters(calls));
    ASSERT_FALSE(page.isNull());
    const sheets::PrintSheetMetrics m = MetricsOf(page);
    // The frame lines lie one margin in from each edge of the sheet. They are rounded to whole
    // pixels because the metrics are fractional and a single pixel is read.
    const int left = Round(m.MarginLeft);
    const int top = Round(m.MarginTop);
    const int right = Round(m.SheetWidth - m.MarginRight);
    const int bottom = Round(m.SheetHeight - m.MarginBottom);
    const QRgb frame = c.Frame ? kBlackRgb : kWhiteRgb;
    // One pixel in the middle of each side, away from the corners, so that a missing side cannot
    // be hidden by the line that meets it.
    EXPECT_EQ(Colour(page, left, (top + bottom) / 2), frame);
    EXPECT_EQ(Colour(page, right, (top + bottom) / 2), frame);
    EXPECT_EQ(Colour(page, (left + right) / 2, top), frame);
    EXPECT_EQ(Colour(page, (left + right) / 2, bottom), frame);
    // the footer above the frame and the text turned down the left margin
    const QRect above(left, Round(m.MarginTop - m.Cell), Round(m.Cell * 20), Round(m.Cell * 0.9F));
    // Both areas stop just short of the frame, this one two pixels before the left line and the
    // other a tenth of a cell above the top one. Otherwise the frame's own black would count as
    // footer text.
    const QRect beside(0, top + 2, left - 2, Round(m.Cell * 10));
    EXPECT_EQ(CountDark(page, above) > 0, c.Footer);
    EXPECT_EQ(CountDark(page, beside) > 0, c.Footer);
  }
}

// Every way a print ends leaves the board as it was: its sheet values, view dividers, cell,
// zoom and idle mode.
TEST_F(WorksheetPrinting, EveryEndOfAPrintRestoresTheBoard) {
  struct Case {
    const char *Name;
    int DocumentType;
    QString Answer; // empty: the dialog is cancelled
    // Makes the title block's printer drop the page image in the middle of the print, after the
    // job has started.
    bool TakeThePageAway;
    QStringList Messages;
    int Pages;
  };
  // A job that cannot start and a page that cannot be drawn on give the user the same message.
  const QString noPrinter = QStringLiteral("Drucken: Kein Druckerkontakt");
  const Case cases[] = {
      {"cancelled", shell::DocumentTypeCodes::A4Landscape, {}, false, {}, 0},
      {"portrait sheet, landscape page",
       shell::DocumentTypeCodes::A4Portrait,
       QStringLiteral("out.pdf|landscape"),
       false,
       {QStringLiteral("Drucken: Das Papierformat ist nicht auf Hochformat eingestellt!")},
       0},
      {"landscape sheet, portrait page",
       shell::DocumentTypeCodes::A4LandscapeThreeView,
       QStringLiteral("out.pdf|portrait"),
       false,
       {QStringLiteral("Drucken: Das Papierformat ist nicht auf Querformat eingestellt!")},
       0},
      {"job cannot start",
       shell::DocumentTypeCodes::A4Landscape,
       QStringLiteral("missing/folder/out.pdf|landscape"),
       false,
       {noPrinter},
       0},
      {"page cannot be drawn on",
       shell::DocumentTypeCodes::A4Landscape,
       QStringLiteral("out.pdf|landscape"),
       true,
       {noPrinter},
       0},
      {"printed",
       shell::DocumentTypeCodes::A4PortraitThreeView,
       QStringLiteral("out.pdf|portrait"),
       false,
       {},
       1},
  };
  // Both records are needed to reach the later ends: the set-up record makes the title block's
  // printer run, and the fill makes the print return to the page after it.
  DrawingObject fill = Record(1, K::ColourFill);
  fill.X1 = fill.Y1 = 300;
  shell::AppendObjectWithoutUndo(fill);
  shell::AppendObjectWithoutUndo(Record(2, K::SheetSetupUnit));
  for (const Case &c : cases) {
    SCOPED_TRACE(c.Name);
    // A file left by an earlier case would make the later check for the output meaningless.
    QFile::remove(QStringLiteral("out.pdf"));
    UseBoard(c.DocumentType, 10);
    // Values other than zero, so that dividers left converted to the page would differ from the
    // copy taken below.
    Globals.ViewDividerX = 400;
    Globals.ViewDividerY = 320;
    Globals.WorkMode = shell::WorkModeCodes::NoTool;
    // Taken after the board is prepared and before the print, as this is the state each ending has
    // to bring back.
    const sheets::BoardSheetValues before = sheets::ReadBoardSheetValues();
    IdleModeEntered = 0;
    runtime::ClearDialogLog();
    if (c.Answer.isEmpty()) {
      runtime::QueueCancelAnswer();
    } else {
      QueuePrinterAnswer(c.Answer);
    }
    // One OK for each expected message, queued before the print because the messages appear while
    // it runs.
    for (qsizetype i = 0; i < c.Messages.size(); ++i) {
      runtime::QueueButtonAnswer(runtime::ResultOk);
    }
    QStringList calls;
    sheets::KindPrinterSet printers = RecordingPrinters(calls);
    if (c.TakeThePageAway) {
      // the page is gone before the fill reopens it
      printers.TitleBlock = [](int) { runtime::SetPrinterPageImage(nullptr); };
    } else {
      // the title block converts the view dividers to the page
      printers.TitleBlock = sheets::PrintTitleBlock;
    }
    PrintedPages.clear();
    // Called directly because most of these cases end without a page, and the way the print ends
    // is the thing being tested.
    sheets::PrintWorksheetWith(1, printers);
    EXPECT_EQ(Messages(), c.Messages);
    EXPECT_EQ(static_cast<int>(PrintedPages.size()), c.Pages);
    // The file must exist only when a page was printed. The case that loses its page after the job
    // has started must therefore leave no file behind.
    EXPECT_EQ(QFile::exists(QStringLiteral("out.pdf")), c.Pages > 0);
    EXPECT_FALSE(runtime::IsPrintJobOpen());
    EXPECT_TRUE(sheets::ReadBoardSheetValues() == before);
    // The zoom level given to UseBoard above; a print that changes it for the page has to set it
    // back.
    EXPECT_EQ(Globals.ZoomLevel, 10);
    EXPECT_EQ(Globals.WorkMode, shell::WorkModeCodes::NoTool);
    // Exactly once: an ending that skips idle mode fails, and so does one that enters it twice on
    // the way out.
    EXPECT_EQ(IdleModeEntered, 1);
  }
}

// The dialog opens with the paper the sheet needs: the answer without options (the user
// leaves the dialog as it opened) prints every kind of sheet with no orientation message,
// on an A3 page for the A3 sheets; a user who turns the paper still meets the check.
TEST_F(WorksheetPrinting, TheDialogOpensWithThePaperOfTheSheet) {
  struct Case {
    // Landscape and A3 describe the printed page and are looked at only when no message is
    // expected, so their values in the refused case have no effect.
    const char *Name;
    int DocumentType;
    QString Answer;
    QStringList Messages;
    bool Landscape;
    bool A3;
  };
  const Case cases[] = {
      {"landscape sheet", shell::DocumentTypeCodes::A4Landscape, QStringLiteral("out.pdf"), {}, true, false},
      {"A3 sheet", shell::DocumentTypeCodes::A3LandscapeBlank, QStringLiteral("out.pdf"), {}, true, true},
      {"A3 three-view sheet",
       shell::DocumentTypeCodes::A3LandscapeThreeView,
       QStringLiteral("out.pdf"),
       {},
       true,
       true},
      {"portrait sheet", shell::DocumentTypeCodes::A4Portrait, QStringLiteral("out.pdf"), {}, false, false},
      {"landscape sheet turned by the user",
       shell::DocumentTypeCodes::A4Landscape,
       QStringLiteral("out.pdf|portrait"),
       {QStringLiteral("Drucken: Das Papierformat ist nicht auf Querformat eingestellt!")},
       false,
       false},
  };
  shell::AppendObjectWithoutUndo(Record(1, K::SheetSetupUnit));
  for (const Case &c : cases) {
    SCOPED_TRACE(c.Name);
    QFile::remove(QStringLiteral("out.pdf"));
    UseBoard(c.DocumentType, 5);
    runtime::ClearDialogLog();
    // "out.pdf" alone accepts the paper the dialog proposes. "out.pdf|portrait" turns it, which
    // the landscape sheet then has to refuse.
    QueuePrinterAnswer(c.Answer);
    for (qsizetype i = 0; i < c.Messages.size(); ++i) {
      runtime::QueueButtonAnswer(runtime::ResultOk);
    }
    PrintedPages.clear();
    // Uses the program's own printers instead of recorded ones, as only the paper and the messages
    // matter here.
    sheets::PrintWorksheet(1);
    EXPECT_EQ(Messages(), c.Messages);
    if (!c.Messages.isEmpty()) {
      EXPECT_TRUE(PrintedPages.empty());
      // A refused print has no page to measure, so the checks below are skipped for it.
      continue;
    }
    // Taking the first page of an empty list would be undefined, so the count is asserted before
    // front() is used.
    ASSERT_EQ(PrintedPages.size(), 1U);
    const QImage &page = PrintedPages.front();
    EXPECT_EQ(page.width() > page.height(), c.Landscape) << page.width() << " x " << page.height();
    // An A4 page is 297 mm long, an A3 page 420 mm: at 300 dpi about 3508 and 4961 pixels.
    constexpr int kLongSideBetweenA4AndA3 = 4200;
    // The longer side is compared whatever the orientation, so this tells the paper size apart
    // from the turn checked above: about 3508 pixels stay below the limit and 4961 exceed it.
    EXPECT_EQ(std::max(page.width(), page.height()) > kLongSideBetweenA4AndA3, c.A3)
        << page.width() << " x " << page.height();
  }
}

} // namespace
