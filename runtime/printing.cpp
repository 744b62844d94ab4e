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
  const char *Name;
  QPageSize::PageSizeId Id;
};
constexpr PageSizeName kPageSizes[] = {
    {"a3", QPageSize::A3},         {"a4", QPageSize::A4},       {"a5", QPageSize::A5},
    {"letter", QPageSize::Letter}, {"legal", QPageSize::Legal},
};

struct PrintState {
  std::unique_ptr<QPrinter> Printer;
  std::unique_ptr<QPainter> Painter;
  QImage Page;
  int PageNumber = 0;
  std::function<void(int, const QImage &)> Recorder;
  PrintState() = default;
  PrintState(const PrintState &) = delete;
  PrintState &operator=(const PrintState &) = delete;
  ~PrintState() {
    AbandonIfApplicationGone(Painter);
    AbandonIfApplicationGone(Printer);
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
                     [&](const PageSizeName &known) { return word == QLatin1String(known.Name); });
    if (size == std::end(kPageSizes)) {
      return false;
    }
    printer.setPageSize(QPageSize(size->Id));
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
  ++state.PageNumber;
  state.Painter->drawImage(QPoint(0, 0), state.Page);
  if (state.Recorder) {
    state.Recorder(state.PageNumber, state.Page);
  }
}

void CloseJob() {
  PrintState &state = State();
  SetPrinterPageImage(nullptr);
  state.Painter.reset();
  state.Page = QImage();
  state.PageNumber = 0;
}

} // namespace

int UseDefaultPrinter() {
  AbortPrintJob();
  State().Printer = MakeDefaultPrinter();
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
                                             state.Printer = std::move(printer);
                                             return 1;
                                           })) {
    return *scripted;
  }
  std::unique_ptr<QPrinter> printer =
      state.Printer != nullptr ? std::move(state.Printer) : MakeDefaultPrinter();
  QPrintDialog dialog(printer.get());
  dialog.setWindowTitle(kPrintTitle);
  const bool chosen = dialog.exec() == QDialog::Accepted;
  if (!IsPdf(*printer)) {
    printer->setResolution(kPrintResolution);
  }
  state.Printer = std::move(printer);
  return chosen ? 1 : 0;
}

int GetPrinterPageWidth() {
  const QPrinter *printer = State().Printer.get();
  return printer != nullptr ? PrintableArea(*printer).width() : 0;
}

int GetPrinterPageHeight() {
  const QPrinter *printer = State().Printer.get();
  return printer != nullptr ? PrintableArea(*printer).height() : 0;
}

QString GetPrinterName() {
  const QPrinter *printer = State().Printer.get();
  if (printer == nullptr) {
    return {};
  }
  return IsPdf(*printer) ? printer->outputFileName() : printer->printerName();
}

bool IsPrintingToPdf() {
  return State().Printer != nullptr && IsPdf(*State().Printer);
}

int BeginPrintJob(const QString &jobName) {
  AbortPrintJob();
  PrintState &state = State();
  if (state.Printer == nullptr) {
    UseDefaultPrinter();
  }
  QPrinter &printer = *state.Printer;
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
  state.Page = QImage(area.size(), QImage::Format_RGB32);
  if (state.Page.isNull()) {
    return 0;
  }
  state.Page.fill(kBlankPage);
  state.Painter = std::make_unique<QPainter>();
  if (!state.Painter->begin(&printer)) {
    CloseJob();
    return 0;
  }
  state.Painter->setRenderHint(QPainter::LosslessImageRendering, true);
  SetPrinterPageImage(&state.Page);
  return 1;
}

int StartNewPrintPage() {
  PrintState &state = State();
  if (state.Painter == nullptr) {
    return 0;
  }
  SendPage();
  if (!state.Printer->newPage()) {
    return 0;
  }
  state.Page.fill(kBlankPage);
  return 1;
}

void EndPrintJob() {
  PrintState &state = State();
  if (state.Painter == nullptr) {
    return;
  }
  SendPage();
  state.Painter->end();
  CloseJob();
}

void AbortPrintJob() {
  PrintState &state = State();
  if (state.Painter == nullptr) {
    return;
  }
  state.Printer->abort();
  state.Painter->end();
  if (IsPdf(*state.Printer)) {
    QFile::remove(state.Printer->outputFileName());
  }
  CloseJob();
}

bool IsPrintJobOpen() {
  return State().Painter != nullptr;
}

void SetPrintedPageRecorder(std::function<void(int page, const QImage &picture)> recorder) {
  State().Recorder = std::move(recorder);
}

} // namespace runtime
