/*
 * Turns one print call into a picture whose pixels a test can probe. SetUp installs the callbacks
 * and a default board; a test may then choose another board, add its records and call PrintWith,
 * which queues the printer's answer before it prints. MetricsOf works out the layout again from
 * the recorded page's size, so probes are placed in print cells instead of fixed pixels. The
 * recorded pages and the idle count are static because the callbacks capture no fixture object,
 * and SetUp therefore resets them for the next test.
 */
#pragma once
// A worksheet page ready to print: the windows whose fields the print reads, the main menu
// with the View items the printers test, the board at a zoom level, the idle mode counted,
// and every page the runtime sends to the printer kept for probing.
#include "board/zoom.h"
#include "runtime/dialogs.h"
#include "runtime/menus.h"
#include "runtime/printing.h"
#include "runtime/windows.h"
#include "sheets/document_printing.h"
#include "sheets/print_metrics.h"
#include "shell/global_state.h"
#include "shell/numbers.h"
#include "shell/program_procedures.h"
#include "tests/support/worksheet_fixture.h"

#include <QImage>
#include <QRect>
#include <cmath>
#include <vector>

namespace printingtest {

namespace Items = shell::ItemNumbers;

inline constexpr int kMainMenu = shell::MenuNumbers::MainMenu;
inline constexpr QRgb kBlackRgb = 0xFF000000u;
inline constexpr QRgb kWhiteRgb = 0xFFFFFFFFu;
inline constexpr QRgb kGreen = 0xFF00FF00u; // the same in the program's 0xAABBGGRR
inline constexpr int kDark = 128;

// Halves go away from zero: 2.5 gives 3 and -2.5 gives -3.
inline int Round(double value) {
  return static_cast<int>(std::lround(value));
}

// The alpha byte is forced to opaque so that the result compares equal to the colour constants
// whatever the page's format stores there. The point must lie on the page.
inline QRgb Colour(const QImage &page, int x, int y) {
  return page.pixel(x, y) | 0xFF000000u;
}

// A rectangle of zero width and height is null and means the whole page; any other is clipped to
// the page.
inline int CountColour(const QImage &page, QRgb colour, QRect area = {}) {
  const QRect rect = area.isNull() ? page.rect() : area.intersected(page.rect());
  int count = 0;
  // QRect's bottom and right are the last row and column inside it, hence the inclusive bounds.
  for (int y = rect.top(); y <= rect.bottom(); ++y) {
    for (int x = rect.left(); x <= rect.right(); ++x) {
      count += Colour(page, x, y) == colour ? 1 : 0;
    }
  }
  return count;
}

// A pixel is dark when all three channels are below 128, so pure red does not count. Unlike in
// CountColour, a null area counts nothing.
inline int CountDark(const QImage &page, QRect area) {
  const QRect rect = area.intersected(page.rect());
  int count = 0;
  for (int y = rect.top(); y <= rect.bottom(); ++y) {
    for (int x = rect.left(); x <= rect.right(); ++x) {
      const QRgb p = page.pixel(x, y);
      count += qRed(p) < kDark && qGreen(p) < kDark && qBlue(p) < kDark ? 1 : 0;
    }
  }
  return count;
}

class PrintingTest : public worksheettest::WorksheetTest {
protected:
  void SetUp() override {
    WorksheetTest::SetUp();
    BuildWindowsForOpening();
    // The menu bar below is created on the main window, so the window has to exist by then.
    if (!runtime::IsWindowValid(shell::WindowNumbers::Main)) {
      ASSERT_NE(
          runtime::OpenAppWindow(shell::WindowNumbers::Main, 0, 0, 800, 600, QStringLiteral("Brettolo")), 0);
    }
    ASSERT_EQ(runtime::CreateMenuBar(kMainMenu, shell::WindowNumbers::Main), 1);
    runtime::AddMenuTitle(QStringLiteral("Ansicht"));
    for (const int item : {Items::HideGuideLines, Items::HideAxes, Items::HideTitleBlockAndFrame,
                           Items::HideFillColours, Items::OpaqueLayerView}) {
      runtime::AddMenuItem(item, QStringLiteral("Punkt %1").arg(item));
    }
    IdleModeEntered = 0;
    shell::ProgramProcedures procedures;
    procedures.EnterIdleMode = [] { ++IdleModeEntered; };
    shell::InstallProgramProcedures(procedures);
    // The page is copied into the list, so it can be probed after printing has ended.
    runtime::SetPrintedPageRecorder([](int, const QImage &page) { PrintedPages.push_back(page); });
    PrintedPages.clear();
    auto &g = shell::Globals;
    g.CurrentPage = 1;
    g.PageCount = 1;
    g.PaperStyle = shell::PaperStyleCodes::BlankDrawingSheet;
    g.OwnerName = QStringLiteral("Ben");
    g.WorksheetPath = QStringLiteral("/Ablage/Quer.smz");
    UseBoard(shell::DocumentTypeCodes::A4Landscape, shell::StartZoomLevel);
  }
  void TearDown() override {
    // The recorder writes to PrintedPages, so it is taken out before the list is cleared and the
    // windows close.
    runtime::SetPrintedPageRecorder({});
    PrintedPages.clear();
    shell::ResetProgramProcedures();
    runtime::ClearMenuItemChecks(kMainMenu);
    runtime::DisposeMenu(kMainMenu);
    runtime::CloseAppWindow(shell::WindowNumbers::Main);
    WorksheetTest::TearDown();
  }

  // The board's sheet of the document type at the zoom level.
  static void UseBoard(int documentType, float zoomLevel) {
    shell::Globals.DocumentType = documentType;
    shell::Globals.ZoomLevel = zoomLevel;
    // The global keeps the fractional level, while ApplyZoomLevel gets it rounded and runs with
    // the new document type already set.
    board::ApplyZoomLevel(Round(zoomLevel));
  }

  static void QueuePrinterAnswer(const QString &answer) {
    runtime::QueueDialogAnswer(
        {runtime::DialogAnswer::Kind::Text, runtime::ResultOk, answer, QStringLiteral("printer")});
  }

  // Prints the page into out.pdf; the page sent, or a null picture when none was.
  static QImage PrintWith(int colour, const sheets::KindPrinterSet &printers,
                          const QString &answer = QStringLiteral("out.pdf|landscape")) {
    // Without clearing, pages of an earlier print would spoil the count below.
    PrintedPages.clear();
    QueuePrinterAnswer(answer);
    sheets::PrintWorksheetWith(colour, printers);
    // More than one sheet also gives a null picture, so this suits only prints of a single page.
    return PrintedPages.size() == 1 ? PrintedPages.front() : QImage();
  }

  // Valid only while the global document type is still the one the page was printed with.
  static sheets::PrintSheetMetrics MetricsOf(const QImage &page) {
    return sheets::PrintMetricsFor(static_cast<float>(page.width()), static_cast<float>(page.height()),
                                   sheets::PrintedShapeOf(shell::Globals.DocumentType));
  }

  // The board's cell at zoom normal.
  static float BoardCell() { return shell::Globals.BaseCellPixels; }

  // The message boxes shown, as "title: text".
  static QStringList Messages() {
    QStringList shown;
    for (const runtime::DialogRecord &dialog : runtime::DialogLog()) {
      if (dialog.Kind == QLatin1String("message")) {
        shown.append(dialog.Title + QStringLiteral(": ") + dialog.Text);
      }
    }
    return shown;
  }

  static inline int IdleModeEntered = 0;
  static inline std::vector<QImage> PrintedPages;
};

} // namespace printingtest
