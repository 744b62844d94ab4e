// The sheet size from the printer's page.
#include "runtime/printing.h"
#include "sheets/page_setup.h"

namespace sheets {

void InitSheetSizeFromPrinter(int askUser) {
  const int chosen = askUser == 1 ? runtime::AskForPrinter() : runtime::UseDefaultPrinter();
  const int width = runtime::GetPrinterPageWidth();
  const int height = runtime::GetPrinterPageHeight();
  if (chosen == 0 || width <= 0 || height <= 0) {
    return;
  }
  SetSheetSizeForPrinterPage(width, height);
}

} // namespace sheets
