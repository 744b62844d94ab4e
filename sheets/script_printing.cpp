// A script on paper, as a booklet in portrait: the cover sheet, the contents sheets, then the
// script pages one sheet each. The board's zoom, sheet values and idle mode are as before
// afterwards, and the script itself is left as it was.
#include "runtime/colours.h"
#include "runtime/controls.h"
#include "runtime/core/text.h"
#include "runtime/dialogs.h"
#include "runtime/draw_target.h"
#include "runtime/fonts.h"
#include "runtime/menus.h"
#include "runtime/printing.h"
#include "runtime/raster_drawing.h"
#include "runtime/text_drawing.h"
#include "sheets/document_printing.h"
#include "sheets/kind_printers.h"
#include "sheets/print_messages.h"
#include "sheets/print_metrics.h"
#include "sheets/script_sheet_layout.h"
#include "shell/global_state.h"
#include "shell/numbers.h"
#include "shell/object_kinds.h"
#include "shell/object_lists.h"
#include "shell/program_procedures.h"

#include <optional>
#include <vector>

namespace sheets {

namespace {

using runtime::RoundToInteger;
using shell::DrawingObject;
using shell::Globals;
namespace K = shell::ObjectKindCodes;
namespace C = shell::ControlNumbers;
namespace Items = shell::ItemNumbers;

constexpr runtime::Colour kScriptPageWhite = 0xFFFFFF;
constexpr runtime::Colour kScriptTextBlack = 0xFF000000u;
constexpr float kTextTopCells = 6;         // the script's text area starts 6 cells below the page's top
constexpr float kTextLeftCells = 6;        // and 6 cells right of its left edge
constexpr float kSmallestCaptionCells = 6; // a caption left of this stands at the board's default
constexpr float kDefaultCaptionX = 180;    // board pixels
constexpr double kCaptionInsetCells = 4.0 / 15;
constexpr double kPageNumberRiseCells = 2; // the single page's number above the page's foot

// The kinds of a formula and its text layers, printed by the text printer in black.
constexpr std::uint8_t kFormulaKinds[] = {K::TaskBox,       K::TaskBoxLayer1, K::TaskBoxLayer2,
                                          K::TaskBoxLayer3, K::TaskBoxLayer4, K::TaskBoxLayer5};
constexpr int kFormulaColour = 0;

bool IsFormulaKind(std::uint8_t kind) {
  for (const std::uint8_t formula : kFormulaKinds) {
    if (formula == kind) {
      return true;
    }
  }
  return false;
}

// Font 213 in the style's size and weight, made anew only when the style changes, and set
// on the page (the text printer may have set another font in between).
class ScriptFont {
public:
  void Use(ScriptTextStyle style) {
    if (made_ != style) {
      const ScriptFontSpec font = ScriptFontOf(style);
      runtime::DisposeFont(shell::FontNumbers::ScriptElement);
      runtime::MakeFont(shell::FontNumbers::ScriptElement, QString::fromLatin1(kScriptFontFamily),
                        RoundToInteger(ScaleToOutput(static_cast<float>(font.Points))), font.Flags);
      made_ = style;
    }
    runtime::SetDrawingFont(runtime::GetFontHandle(shell::FontNumbers::ScriptElement));
    runtime::SetDrawingMode(runtime::DrawingModeTransparent);
  }

private:
  std::optional<ScriptTextStyle> made_;
};

void DrawScriptText(ScriptFont &font, const PlacedScriptText &text) {
  font.Use(text.Style);
  runtime::DrawTextAt(text.X, text.Y, text.Text, kScriptTextBlack);
}

// Opens the printer page for drawing on a white sheet; false when it cannot be drawn on.
bool OpenSheet() {
  if (!runtime::BeginDrawing(runtime::GetPrinterDrawTarget())) {
    return false;
  }
  runtime::SetDrawingMode(runtime::DrawingModeDefault);
  runtime::DrawBox(0, 0, RoundToInteger(Globals.SheetWidth), RoundToInteger(Globals.SheetHeight),
                   kScriptPageWhite);
  return true;
}

// The next sheet of the job; false when none could be started or drawn on.
bool OpenNextSheet() {
  runtime::EndDrawing();
  return runtime::StartNewPrintPage() != 0 && OpenSheet();
}

// A cover or contents sheet that cannot be drawn on stays blank.
void DrawSheetTexts(ScriptFont &font, const ScriptSheet &sheet) {
  for (const PlacedScriptText &text : sheet) {
    DrawScriptText(font, text);
  }
}

ScriptCoverFields CoverFields() {
  ScriptCoverFields fields;
  fields.Author = runtime::GetControlText(C::AssignmentName);
  fields.Title = runtime::GetControlText(C::AssignmentTitle);
  fields.School = runtime::GetControlText(C::FirstValue);
  fields.Class = runtime::GetControlText(C::SecondValue);
  return fields;
}

bool IsChecked(int item) {
  return runtime::GetMenuItemChecked(shell::MenuNumbers::MainMenu, item);
}

ContentsExtras CheckedExtras() {
  return {IsChecked(Items::AddAcknowledgements), IsChecked(Items::AddForeword),
          IsChecked(Items::AddClosingWord), IsChecked(Items::AddAppendices)};
}

// A script element's line or a caption at its place on the page; the record stays as it is.
void PrintScriptLine(ScriptFont &font, const DrawingObject &record, ScriptTextStyle style) {
  const float c = Globals.CellPixels;
  const int y = RoundToInteger(kTextTopCells * c + ScaleToOutput(record.Y1) - PrintOriginShift);
  int x = RoundToInteger(kTextLeftCells * c - PrintOriginShift);
  if (record.Kind == K::ScriptPictureCaption) {
    const float left = ScaleToOutput(record.X1) < kSmallestCaptionCells * c ? kDefaultCaptionX : record.X1;
    x = RoundToInteger(ScaleToOutput(left) + static_cast<float>(kCaptionInsetCells) * c - PrintOriginShift);
  }
  DrawScriptText(font, {x, y, record.Text, style});
}

// The records of script page `page` in list order: element lines, captions and formulas;
// graphics and deleted elements print nothing.
void PrintScriptPage(ScriptFont &font, std::int32_t page) {
  ForgetPrintedTextGroup();
  for (const DrawingObject &record : shell::ObjectList) {
    if (record.Page != page || record.Suppressed != 0) {
      continue;
    }
    if (const std::optional<ScriptTextStyle> style = ScriptPageStyleOf(record.Kind)) {
      if (record.Id != record.GroupId) { // the head carries no line of its own
        PrintScriptLine(font, record, *style);
      }
    } else if (IsFormulaKind(record.Kind)) {
      PrintTextObject(record, kFormulaColour);
    }
  }
}

void PrintPageNumber(ScriptFont &font, std::int32_t page) {
  DrawScriptText(font, {RoundToInteger(Globals.SheetWidth / 2),
                        RoundToInteger(Globals.SheetHeight -
                                       static_cast<float>(kPageNumberRiseCells) * Globals.CellPixels),
                        QString::number(page), ScriptTextStyle::Footnote});
}

// The script pages after the contents; false when a sheet could not be drawn on.
bool PrintScriptPages(ScriptFont &font, bool currentPageOnly) {
  const std::int32_t first = currentPageOnly ? Globals.CurrentPage : 1;
  const std::int32_t last = currentPageOnly ? Globals.CurrentPage : Globals.PageCount;
  for (std::int32_t page = first; page <= last; ++page) {
    if (!OpenNextSheet()) {
      return false;
    }
    PrintScriptPage(font, page);
    if (currentPageOnly) {
      PrintPageNumber(font, page);
    }
  }
  runtime::EndDrawing();
  return true;
}

void PrintOnChosenPrinter(bool currentPageOnly) {
  const auto width = static_cast<float>(runtime::GetPrinterPageWidth());
  const auto height = static_cast<float>(runtime::GetPrinterPageHeight());
  if (width > height) {
    ShowPrintMessage(NotPortraitMessage());
    return;
  }
  PutPrintMetricsInForce(PrintMetricsFor(width, height, PrintedSheetShape::Portrait));
  if (runtime::BeginPrintJob(runtime::GetControlText(C::AssignmentTitle)) == 0) {
    ShowPrintMessage(NoPrinterMessage());
    return;
  }
  const double cell = Globals.CellPixels;
  ScriptFont font;
  if (OpenSheet()) {
    DrawSheetTexts(font, LayOutScriptCover(CoverFields(), cell));
  }
  for (const ScriptSheet &sheet : LayOutScriptContents(ScriptContentsEntries(shell::ObjectList),
                                                       CheckedExtras(), cell, Globals.SheetWidth)) {
    if (OpenNextSheet()) {
      DrawSheetTexts(font, sheet);
    }
  }
  if (!PrintScriptPages(font, currentPageOnly)) {
    // No booklet without its pages goes to the printer.
    runtime::EndDrawing();
    runtime::AbortPrintJob();
    ShowPrintMessage(NoPrinterMessage());
    return;
  }
  runtime::EndPrintJob();
}

} // namespace

void PrintScript(int currentPageOnly) {
  ShowBoardAtZoomNormalForPrint();
  shell::LayoutScriptPages(); // the pages as the script stands now
  const BoardSheetValues board = ReadBoardSheetValues();
  if (runtime::AskForPrinter() != 0) {
    PrintOnChosenPrinter(currentPageOnly != 0);
  }
  RestoreBoardAfterPrint(board);
}

} // namespace sheets
