// The sheet size from the printer's page.
#include "board/pending_margins.h"
#include "runtime/printing.h"
#include "sheets/page_setup.h"
#include "shell/global_state.h"

namespace sheets {

namespace {

// The margins of the chosen printer's page; a printer without a page leaves them.
void TakeMarginsFromPrinterPage(double cell) {
  const int width = runtime::GetPrinterPageWidth();
  const int height = runtime::GetPrinterPageHeight();
  if (width > 0 && height > 0) {
    SetSheetMarginsForPrinterPage(width, height, cell);
  }
}

} // namespace

void InitSheetSizeFromPrinter(int askUser) {
  if (askUser != 1) {
    runtime::UseDefaultPrinter();
    const double cell = shell::Globals.CellPixels;
    board::DeferSheetMargins([cell] { TakeMarginsFromPrinterPage(cell); });
    return;
  }
  const int chosen = runtime::AskForPrinter();
  const int width = runtime::GetPrinterPageWidth();
  const int height = runtime::GetPrinterPageHeight();
  if (chosen == 0 || width <= 0 || height <= 0) {
    return;
  }
  board::DeferSheetMargins(nullptr);
  SetSheetSizeForPrinterPage(width, height);
}

} // namespace sheets
