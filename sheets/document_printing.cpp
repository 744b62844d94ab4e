#include "sheets/document_printing.h"

#include "paper/view_switches.h"
#include "primitives/raster_lines.h"
#include "runtime/colours.h"
#include "runtime/controls.h"
#include "runtime/core/datetime.h"
#include "runtime/core/text.h"
#include "runtime/dialogs.h"
#include "runtime/draw_target.h"
#include "runtime/fonts.h"
#include "runtime/printing.h"
#include "runtime/raster_drawing.h"
#include "runtime/text_drawing.h"
#include "sheets/kind_printers.h"
#include "sheets/print_messages.h"
#include "sheets/print_metrics.h"
#include "shell/global_state.h"
#include "shell/numbers.h"
#include "shell/object_edits.h"
#include "shell/object_kinds.h"

#include <array>
#include <span>

namespace sheets {

namespace {

using shell::DrawingObject;
using shell::Globals;
namespace K = shell::ObjectKindCodes;
namespace Items = shell::ItemNumbers;
namespace C = shell::ControlNumbers;

const QString kFooterDateMask = QStringLiteral("%dd.%mm.%yyyy");

constexpr runtime::Colour kPageWhite = 0xFFFFFF;
constexpr runtime::Colour kBlack = 0xFF000000u;
constexpr qint64 kFloodBorderNone = -1; // the area of the colour found at the seed
constexpr int kFrameWidth = 2;
constexpr double kFooterAngle = 0;
constexpr double kPathAngle = 270;           // texts down the left edge read downwards
constexpr float kFooterRise = 10.0F / 15.0F; // the footer stands this part of a cell above the frame

// --- The passes

// Which printer a group of kinds goes to.
enum class KindPrinter {
  TitleBlock,
  Picture,
  PageGuideLine,
  GuideStyleLines,
  Line,
  SeriesSegment,
  ArcOrCurve,
  Fill,
  Dimension,
  Text
};

struct KindGroup {
  std::span<const std::uint8_t> Kinds;
  KindPrinter Printer;
};

struct PrintPass {
  std::span<const KindGroup> Groups;
  bool AllLayersOnly; // left out while a transparent layer is shown by itself
};

constexpr std::uint8_t kSetupKinds[] = {K::SheetSetupUnit};
constexpr std::uint8_t kPictureKinds[] = {K::Picture};
constexpr std::uint8_t kPageGuideKinds[] = {K::VerticalGuideLine, K::HorizontalGuideLine};
constexpr std::uint8_t kGuideStyleKinds[] = {K::GuideArc, K::MarkerGuideLine};
// Every straight line the board shows: the one-pixel line read from old files and the
// timber lines go with the lines.
constexpr std::uint8_t kLineKinds[] = {K::WideSolidLine,
                                       K::OnePixelThinLine,
                                       K::SetSquareGuideLine,
                                       K::ThinLine,
                                       K::WideLine,
                                       K::WideDashedLine,
                                       K::WideDashDotLine,
                                       K::WideDashDoubleDotLine,
                                       K::ThickLineHorizontal,
                                       K::ThickLineVertical,
                                       K::ThickLineOblique,
                                       K::TimberWallHorizontal,
                                       K::TimberWallVertical,
                                       K::TimberWallOblique,
                                       K::TimberEavesMainSide,
                                       K::TimberEavesOrGableSideFace};
constexpr std::uint8_t kSeriesKinds[] = {K::LineSeriesSegment, K::CurveSeriesSegment};
constexpr std::uint8_t kArcOrCurveKinds[] = {K::WideArc,    K::ThinArc,   K::DashedArc,
                                             K::GuideCurve, K::WideCurve, K::ThinCurve};
constexpr std::uint8_t kFillKinds[] = {K::ColourFill};
constexpr std::uint8_t kDimensionKinds[] = {
    K::DimensionNumber,      K::DimensionExtensionLine, K::HorizontalDimensionLine, K::VerticalDimensionLine,
    K::ObliqueDimensionLine, K::DegreeLabelArc,         K::DegreeLabelArcAlt};
constexpr std::uint8_t kTextKinds[] = {K::TaskBox,       K::FullPageText,  K::ResultBox,     K::SolutionBox,
                                       K::TaskBoxLayer1, K::TaskBoxLayer2, K::TaskBoxLayer3, K::TaskBoxLayer4,
                                       K::TaskBoxLayer5, K::TextBox};

constexpr KindGroup kTitlePass[] = {{kSetupKinds, KindPrinter::TitleBlock}};
constexpr KindGroup kPicturePass[] = {{kPictureKinds, KindPrinter::Picture}};
constexpr KindGroup kPageGuidePass[] = {{kPageGuideKinds, KindPrinter::PageGuideLine}};
constexpr KindGroup kGuideStylePass[] = {{kGuideStyleKinds, KindPrinter::GuideStyleLines}};
constexpr KindGroup kLinePass[] = {{kLineKinds, KindPrinter::Line},
                                   {kSeriesKinds, KindPrinter::SeriesSegment}};
constexpr KindGroup kArcPass[] = {{kArcOrCurveKinds, KindPrinter::ArcOrCurve}};
constexpr KindGroup kFillPass[] = {{kFillKinds, KindPrinter::Fill}};
constexpr KindGroup kDimensionPass[] = {{kDimensionKinds, KindPrinter::Dimension}};
constexpr KindGroup kTextPass[] = {{kTextKinds, KindPrinter::Text}};

// The passes in their order; each is one walk of the page's records in list order.
constexpr std::array<PrintPass, 9> kPasses{{
    {kTitlePass, false},
    {kPicturePass, true},
    {kPageGuidePass, false},
    {kGuideStylePass, false},
    {kLinePass, false},
    {kArcPass, false},
    {kFillPass, true},
    {kDimensionPass, false},
    {kTextPass, false},
}};

const KindGroup *GroupOf(const PrintPass &pass, std::uint8_t kind) {
  for (const KindGroup &group : pass.Groups) {
    for (const std::uint8_t member : group.Kinds) {
      if (member == kind) {
        return &group;
      }
    }
  }
  return nullptr;
}

// --- One printed page

// Why a print ended without its page.
enum class PrintStop { None, PageNotDrawable };

bool ReopenPage() {
  runtime::EndDrawing();
  if (!runtime::BeginDrawing(runtime::GetPrinterDrawTarget())) {
    return false;
  }
  runtime::SetDrawingMode(runtime::DrawingModeDefault);
  return true;
}

// Fills the area of the colour found at the record's seed (black when printing grey).
bool PrintFill(const DrawingObject &object, int colour) {
  if (IsViewItemChecked(Items::HideFillColours)) {
    return true;
  }
  if (!ReopenPage()) {
    return false;
  }
  const runtime::Colour fill = colour == 1 ? static_cast<runtime::Colour>(object.Colour) : kBlack;
  runtime::FloodFillArea(runtime::RoundToInteger(ToPrintedPosition(object.X1)),
                         runtime::RoundToInteger(ToPrintedPosition(object.Y1)), kFloodBorderNone, fill);
  return true;
}

// Hands the record to its printer; false when the page could not be drawn on any more.
bool PrintRecord(const DrawingObject &object, KindPrinter printer, int colour,
                 const KindPrinterSet &printers) {
  switch (printer) {
  case KindPrinter::TitleBlock:
    printers.TitleBlock(colour);
    break;
  case KindPrinter::Picture:
    printers.Picture(object);
    break;
  case KindPrinter::PageGuideLine:
    printers.PageGuideLine(object, colour);
    break;
  case KindPrinter::GuideStyleLines:
    printers.GuideStyleLines(object, colour);
    break;
  case KindPrinter::Line:
    printers.Line(object, colour);
    break;
  case KindPrinter::SeriesSegment:
    printers.SeriesSegment(object, colour);
    break;
  case KindPrinter::ArcOrCurve:
    printers.ArcOrCurve(object, colour);
    break;
  case KindPrinter::Fill:
    return PrintFill(object, colour);
  case KindPrinter::Dimension:
    printers.Dimension(object, colour);
    break;
  case KindPrinter::Text:
    printers.Text(object, colour);
    break;
  }
  return true;
}

PrintStop RunPasses(int colour, const KindPrinterSet &printers) {
  // The opaque layer view (checked from the start) prints what the board shows: the current
  // layer's records only; a transparent layer shown by itself prints without the pictures and
  // fills, the sheet itself (layer 0) with them.
  const bool currentLayerOnly = IsViewItemChecked(Items::OpaqueLayerView);
  const bool layerByItself = currentLayerOnly && Globals.CurrentLayer != 0;
  for (const PrintPass &pass : kPasses) {
    if (pass.AllLayersOnly && layerByItself) {
      continue;
    }
    // The page's records as they stand before the pass (a printer never changes the list).
    const std::vector<shell::ObjectRecordList::iterator> records = shell::PageRecords(Globals.CurrentPage);
    for (const auto &record : records) {
      const DrawingObject &object = *record;
      if (currentLayerOnly && object.Layer != Globals.CurrentLayer) {
        continue;
      }
      const KindGroup *group = GroupOf(pass, object.Kind);
      if (group == nullptr) {
        continue;
      }
      if (!PrintRecord(object, group->Printer, colour, printers)) {
        return PrintStop::PageNotDrawable;
      }
      if (group->Printer == KindPrinter::TitleBlock) {
        break; // one title block a page, however many set-up records the page carries
      }
    }
  }
  return PrintStop::None;
}

void DrawFooterText(int x, int y, const QString &text, double angle) {
  runtime::DrawRotatedTextAt(x, y, text, angle, kBlack);
}

// The sheet's frame and the footer texts above and beside it.
void PrintFrameAndFooter() {
  if (IsViewItemChecked(Items::HideTitleBlockAndFrame)) {
    return;
  }
  runtime::SetDrawingFont(runtime::GetFontHandle(shell::FontNumbers::Verdana6));
  const int left = runtime::RoundToInteger(Globals.MarginLeft);
  const int top = runtime::RoundToInteger(Globals.MarginTop);
  const int right = runtime::RoundToInteger(Globals.SheetWidth - Globals.MarginRight);
  const int bottom = runtime::RoundToInteger(Globals.SheetHeight - Globals.MarginBottom);
  const int above = runtime::RoundToInteger(Globals.MarginTop - Globals.CellPixels * kFooterRise);
  const int paper = Globals.PaperStyle;
  if (paper == shell::PaperStyleCodes::Squared || shell::IsLinedPaperStyle(paper)) {
    const QString today = runtime::FormatDateTime(kFooterDateMask, runtime::GetCurrentDateTime());
    DrawFooterText(left, above,
                   QStringLiteral("Eigentümer: ") + runtime::GetControlText(C::AssignmentName) +
                       QStringLiteral("; Ausdruck vom ") + today +
                       QStringLiteral("; (erstellt mit Brettolo)"),
                   kFooterAngle);
    DrawFooterText(left, top, Globals.WorksheetPath, kPathAngle);
    return;
  }
  board::DrawThickLine(left, top, right, top, kFrameWidth, kBlack);
  board::DrawThickLine(left, top, left, bottom, kFrameWidth, kBlack);
  board::DrawThickLine(right, top, right, bottom, kFrameWidth, kBlack);
  board::DrawThickLine(left, bottom, right, bottom, kFrameWidth, kBlack);
  const QString owner =
      QStringLiteral("Eigentümer: ") + Globals.OwnerName + QStringLiteral("  (erstellt mit Brettolo)");
  const bool portrait = PrintedShapeOf(Globals.DocumentType) == PrintedSheetShape::Portrait;
  DrawFooterText(left, above, portrait ? owner : Globals.WorksheetPath, kFooterAngle);
  DrawFooterText(left, top, portrait ? Globals.WorksheetPath : owner, kPathAngle);
}

// Prints the page on the job just begun; false when the page could not be drawn on.
bool PrintPage(int colour, const KindPrinterSet &printers) {
  if (!runtime::BeginDrawing(runtime::GetPrinterDrawTarget())) {
    return false;
  }
  runtime::DrawBox(0, 0, runtime::RoundToInteger(Globals.SheetWidth),
                   runtime::RoundToInteger(Globals.SheetHeight), kPageWhite);
  runtime::SetDrawingMode(runtime::DrawingModeDefault);
  ForgetPrintedTextGroup();
  if (RunPasses(colour, printers) != PrintStop::None) {
    return false;
  }
  PrintFrameAndFooter();
  runtime::EndDrawing();
  return true;
}

// The print dialog opens with the paper the sheet needs: its orientation, and A3 for the
// A3 sheets; the orientation check stays for a user who changes it there.
runtime::PrinterPreset PrinterPresetOfSheet(int documentType) {
  switch (PrintedShapeOf(documentType)) {
  case PrintedSheetShape::Portrait:
    return {QPageLayout::Portrait, std::nullopt};
  case PrintedSheetShape::A3Landscape:
    return {QPageLayout::Landscape, QPageSize::A3};
  case PrintedSheetShape::Landscape:
    break;
  }
  return {QPageLayout::Landscape, std::nullopt};
}

void PrintWithPrinterChosen(int colour, const KindPrinterSet &printers) {
  const auto width = static_cast<float>(runtime::GetPrinterPageWidth());
  const auto height = static_cast<float>(runtime::GetPrinterPageHeight());
  switch (CheckPageOrientation(width, height, Globals.DocumentType)) {
  case PageOrientation::NotPortrait:
    ShowPrintMessage(NotPortraitMessage());
    return;
  case PageOrientation::NotLandscape:
    ShowPrintMessage(NotLandscapeMessage());
    return;
  case PageOrientation::Fits:
    break;
  }
  PutPrintMetricsInForce(PrintMetricsFor(width, height, PrintedShapeOf(Globals.DocumentType)));
  if (runtime::BeginPrintJob(runtime::GetControlText(C::AssignmentTitle)) == 0) {
    ShowPrintMessage(NoPrinterMessage());
    return;
  }
  if (!PrintPage(colour, printers)) {
    // No half page goes to the printer.
    runtime::EndDrawing();
    runtime::AbortPrintJob();
    ShowPrintMessage(NoPrinterMessage());
    return;
  }
  runtime::EndPrintJob();
}

} // namespace

KindPrinterSet PrintersOfKinds() {
  return {PrintTitleBlock,       PrintPictureObject,   PrintPageGuideLine,
          PrintGuideStyleLines,  PrintLineObject,      PrintSeriesSegment,
          PrintArcOrCurveObject, PrintDimensionObject, PrintTextObject};
}

void PrintWorksheet(int colour) {
  PrintWorksheetWith(colour, PrintersOfKinds());
}

void PrintWorksheetWith(int colour, const KindPrinterSet &printers) {
  ShowBoardAtZoomNormalForPrint();
  const BoardSheetValues board = ReadBoardSheetValues();
  if (runtime::AskForPrinter(PrinterPresetOfSheet(Globals.DocumentType)) != 0) {
    PrintWithPrinterChosen(colour, printers);
  }
  RestoreBoardAfterPrint(board);
}

} // namespace sheets
