// The sheet size from the printer's page. The runtime has no printer operations yet, so
// the choice of printer is made here with Qt's printer support; scripted dialog answers
// (tests, the scenario runner) stand in for the printer dialog: a text answer names the
// printer, a cancel answer chooses none.
#include "runtime/dialogs.h"
#include "sheets/page_setup.h"

#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <optional>

namespace sheets {

namespace {

QSizeF PrintablePageSize(const QPrinter &printer) {
  return printer.pageLayout().paintRectPixels(printer.resolution()).size();
}

std::optional<QSizeF> PageOfPrinter(const QPrinterInfo &info) {
  if (info.isNull()) {
    return std::nullopt;
  }
  QPrinter printer(info);
  return PrintablePageSize(printer);
}

std::optional<QSizeF> AskForPrinterPage() {
  if (runtime::IsDialogScriptMode()) {
    runtime::DialogAnswer answer;
    if (!runtime::TakeDialogAnswer({QStringLiteral("printer"), QString(), QString()}, answer) ||
        answer.kind != runtime::DialogAnswer::Kind::Text) {
      return std::nullopt;
    }
    return PageOfPrinter(QPrinterInfo::printerInfo(answer.text));
  }
  QPrinter printer;
  QPrintDialog dialog(&printer);
  if (dialog.exec() != QDialog::Accepted) {
    return std::nullopt;
  }
  return PrintablePageSize(printer);
}

} // namespace

void InitSheetSizeFromPrinter(int askUser) {
  const std::optional<QSizeF> page =
      askUser == 1 ? AskForPrinterPage() : PageOfPrinter(QPrinterInfo::defaultPrinter());
  if (page && !page->isEmpty()) {
    SetSheetSizeForPrinterPage(page->width(), page->height());
  }
}

} // namespace sheets
