#include "runtime/printing.h"

#include "runtime/core/paths.h"
#include "runtime/dialogs.h"
#include "runtime/draw_target.h"
#include "runtime/numbers.h"

#include <QFile>
#include <QPageSize>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <QStandardPaths>
#include <memory>

namespace runtime {

namespace {

constexpr QRgb kBlankPage = 0xFFFFFFFFu;

const QString kPrintTitle = QStringLiteral("Drucken");
const QString kPdfTitle = QStringLiteral("Druck als PDF-Datei speichern");
const QString kPdfPatterns = QStringLiteral("PDF-Datei (*.pdf)|*.pdf");
const QString kDefaultJobName = QStringLiteral("Brettolo");

struct PageSizeName {
  const char *name;
  QPageSize::PageSizeId id;
};
constexpr PageSizeName kPageSizes[] = {
    {"a3", QPageSize::A3},         {"a4", QPageSize::A4},       {"a5", QPageSize::A5},
    {"letter", QPageSize::Letter}, {"legal", QPageSize::Legal},
};

struct PrintState {
  std::unique_ptr<QPrinter> printer;
  std::unique_ptr<QPainter> painter;
  QImage page;
  int pageNumber = 0;
  std::function<void(int, const QImage &)> recorder;
  PrintState() = default;
  PrintState(const PrintState &) = delete;
  PrintState &operator=(const PrintState &) = delete;
  ~PrintState() {
    AbandonIfApplicationGone(painter);
    AbandonIfApplicationGone(printer);
  }
};

PrintState &State() {
  static PrintState state;
  return state;
}

std::unique_ptr<QPrinter> MakePdfPrinter(const QString &file) {
  auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
  printer->setOutputFormat(QPrinter::PdfFormat);
  printer->setOutputFileName(file);
  printer->setResolution(kPrintResolution);
  printer->setPageLayout(
      QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(), QPageLayout::Millimeter));
  printer->setFullPage(true);
  return printer;
}

std::unique_ptr<QPrinter> MakeSystemPrinter(const QPrinterInfo &info) {
  auto printer = std::make_unique<QPrinter>(info, QPrinter::HighResolution);
  printer->setResolution(kPrintResolution);
  return printer;
}

std::unique_ptr<QPrinter> MakeDefaultPrinter() {
  const QPrinterInfo info = QPrinterInfo::defaultPrinter();
  return info.isNull() ? MakePdfPrinter(QString()) : MakeSystemPrinter(info);
}

bool IsPdf(const QPrinter &printer) {
  return printer.outputFormat() == QPrinter::PdfFormat;
}

QRect PrintableArea(const QPrinter &printer) {
  return printer.pageLayout().paintRectPixels(printer.resolution());
}

// Applies "|landscape", "|portrait" and page size words of a scripted answer.
bool ApplyAnswerOptions(QPrinter &printer, const QStringList &options) {
  for (const QString &option : options) {
    const QString word = option.trimmed().toLower();
    if (word == QLatin1String("landscape") || word == QLatin1String("portrait")) {
      printer.setPageOrientation(word == QLatin1String("landscape") ? QPageLayout::Landscape
                                                                    : QPageLayout::Portrait);
      continue;
    }
    const auto *size =
        std::find_if(std::begin(kPageSizes), std::end(kPageSizes),
                     [&](const PageSizeName &known) { return word == QLatin1String(known.name); });
    if (size == std::end(kPageSizes)) {
      return false;
    }
    printer.setPageSize(QPageSize(size->id));
  }
  return true;
}

// The printer a scripted answer names, or nullptr when none answers.
std::unique_ptr<QPrinter> PrinterOfAnswer(const QString &answer) {
  QStringList parts = answer.split(QLatin1Char('|'));
  const QString target = parts.takeFirst().trimmed();
  std::unique_ptr<QPrinter> printer;
  if (target.endsWith(QLatin1String(".pdf"), Qt::CaseInsensitive)) {
    printer = MakePdfPrinter(ScriptedAnswerPath(target));
  } else {
    const QPrinterInfo info = QPrinterInfo::printerInfo(target);
    if (info.isNull()) {
      return nullptr;
    }
    printer = MakeSystemPrinter(info);
  }
  return ApplyAnswerOptions(*printer, parts) ? std::move(printer) : nullptr;
}

void SendPage() {
  PrintState &state = State();
  ++state.pageNumber;
  state.painter->drawImage(QPoint(0, 0), state.page);
  if (state.recorder) {
    state.recorder(state.pageNumber, state.page);
  }
}

void CloseJob() {
  PrintState &state = State();
  SetPrinterPageImage(nullptr);
  state.painter.reset();
  state.page = QImage();
  state.pageNumber = 0;
}

} // namespace

int UseDefaultPrinter() {
  AbortPrintJob();
  State().printer = MakeDefaultPrinter();
  return 1;
}

int AskForPrinter() {
  AbortPrintJob();
  PrintState &state = State();
  if (const auto scripted = ScriptedResult({QStringLiteral("printer"), kPrintTitle, GetPrinterName()}, 0,
                                           [&state](const QString &answer) {
                                             std::unique_ptr<QPrinter> printer = PrinterOfAnswer(answer);
                                             if (printer == nullptr) {
                                               return 0;
                                             }
                                             state.printer = std::move(printer);
                                             return 1;
                                           })) {
    return *scripted;
  }
  std::unique_ptr<QPrinter> printer =
      state.printer != nullptr ? std::move(state.printer) : MakeDefaultPrinter();
  QPrintDialog dialog(printer.get());
  dialog.setWindowTitle(kPrintTitle);
  const bool chosen = dialog.exec() == QDialog::Accepted;
  if (!IsPdf(*printer)) {
    printer->setResolution(kPrintResolution);
  }
  state.printer = std::move(printer);
  return chosen ? 1 : 0;
}

int GetPrinterPageWidth() {
  const QPrinter *printer = State().printer.get();
  return printer != nullptr ? PrintableArea(*printer).width() : 0;
}

int GetPrinterPageHeight() {
  const QPrinter *printer = State().printer.get();
  return printer != nullptr ? PrintableArea(*printer).height() : 0;
}

QString GetPrinterName() {
  const QPrinter *printer = State().printer.get();
  if (printer == nullptr) {
    return {};
  }
  return IsPdf(*printer) ? printer->outputFileName() : printer->printerName();
}

bool IsPrintingToPdf() {
  return State().printer != nullptr && IsPdf(*State().printer);
}

int BeginPrintJob(const QString &jobName) {
  AbortPrintJob();
  PrintState &state = State();
  if (state.printer == nullptr) {
    UseDefaultPrinter();
  }
  QPrinter &printer = *state.printer;
  const QString name = jobName.isEmpty() ? kDefaultJobName : jobName;
  if (IsPdf(printer) && printer.outputFileName().isEmpty()) {
    // The job name comes from a text the user typed: it only proposes a file name.
    QString stem = MakeSafeFileName(name);
    const QString proposal = JoinPath(QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation),
                                      (stem.isEmpty() ? kDefaultJobName : stem) + QStringLiteral(".pdf"));
    const QString file = AskForSaveFile(kPdfTitle, proposal, kPdfPatterns);
    if (file.isEmpty()) {
      return 0;
    }
    printer.setOutputFileName(file);
  }
  printer.setDocName(name);
  const QRect area = PrintableArea(printer);
  if (area.isEmpty()) {
    return 0;
  }
  state.page = QImage(area.size(), QImage::Format_RGB32);
  if (state.page.isNull()) {
    return 0;
  }
  state.page.fill(kBlankPage);
  state.painter = std::make_unique<QPainter>();
  if (!state.painter->begin(&printer)) {
    CloseJob();
    return 0;
  }
  state.painter->setRenderHint(QPainter::LosslessImageRendering, true);
  SetPrinterPageImage(&state.page);
  return 1;
}

int StartNewPrintPage() {
  PrintState &state = State();
  if (state.painter == nullptr) {
    return 0;
  }
  SendPage();
  if (!state.printer->newPage()) {
    return 0;
  }
  state.page.fill(kBlankPage);
  return 1;
}

void EndPrintJob() {
  PrintState &state = State();
  if (state.painter == nullptr) {
    return;
  }
  SendPage();
  state.painter->end();
  CloseJob();
}

void AbortPrintJob() {
  PrintState &state = State();
  if (state.painter == nullptr) {
    return;
  }
  state.printer->abort();
  state.painter->end();
  if (IsPdf(*state.printer)) {
    QFile::remove(state.printer->outputFileName());
  }
  CloseJob();
}

bool IsPrintJobOpen() {
  return State().painter != nullptr;
}

void SetPrintedPageRecorder(std::function<void(int page, const QImage &picture)> recorder) {
  State().recorder = std::move(recorder);
}

} // namespace runtime
