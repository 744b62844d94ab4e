#include "runtime/printing.h"

#include "runtime/core/paths.h"
#include "runtime/dialog_stacking.h"
#include "runtime/dialogs.h"
#include "runtime/draw_target.h"
#include "runtime/numbers.h"
#include "runtime/pdf_page_file.h"
#include "runtime/printed_page_parts.h"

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
  // The default printer is the chosen one, but the print service has not been asked for it
  // yet: asking loads the system's print support, which the start does not need. The first
  // reader of the chosen printer asks (ResolvedState).
  bool DefaultPending = false;
  int DefaultQueries = 0;
  // The print service names no default printer: the PDF file stands in for it, and its
  // QPrinter is made when first needed, as making one asks the print service again.
  bool PdfPending = false;
  // A job goes either through Qt's painter on a system printer, or, for PDF output, into
  // a PDF file of page pictures written here: Qt compresses a page picture as 24-bit colour
  // at its default level, which costs many times the drawing of the page.
  std::unique_ptr<QPainter> Painter;
  std::unique_ptr<PdfPageFile> Pdf;
  PdfPaper Paper;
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

QPrinterInfo AskForDefaultPrinter() {
  ++State().DefaultQueries;
  return QPrinterInfo::defaultPrinter();
}

int PdfResolutionForTests = 0;

QPageLayout PdfPageLayout() {
  return QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(), QPageLayout::Millimeter);
}

std::unique_ptr<QPrinter> MakePdfPrinter(const QString &file) {
  auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
  printer->setOutputFormat(QPrinter::PdfFormat);
  printer->setOutputFileName(file);
  printer->setResolution(PdfResolutionForTests > 0 ? PdfResolutionForTests : kPrintResolution);
  printer->setPageLayout(PdfPageLayout());
  printer->setFullPage(true);
  return printer;
}

std::unique_ptr<QPrinter> MakeSystemPrinter(const QPrinterInfo &info) {
  auto printer = std::make_unique<QPrinter>(info, QPrinter::HighResolution);
  printer->setResolution(kPrintResolution);
  return printer;
}

// The state with the pending default printer settled: the print service is asked once; without
// a default printer the PDF file's printer is made when a job or the printer dialog needs it.
PrintState &ResolvedState() {
  PrintState &state = State();
  if (state.DefaultPending) {
    state.DefaultPending = false;
    const QPrinterInfo info = AskForDefaultPrinter();
    state.Printer = info.isNull() ? nullptr : MakeSystemPrinter(info);
    state.PdfPending = info.isNull();
  }
  return state;
}

// The printer chosen last; the PDF file standing in for a missing default printer is made now.
QPrinter *ChosenPrinter() {
  PrintState &state = ResolvedState();
  if (state.PdfPending) {
    state.Printer = MakePdfPrinter(QString());
    state.PdfPending = false;
  }
  return state.Printer.get();
}

std::unique_ptr<QPrinter> MakeDefaultPrinter() {
  const QPrinterInfo info = AskForDefaultPrinter();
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

void ApplyPreset(QPrinter &printer, const std::optional<PrinterPreset> &preset) {
  if (!preset) {
    return;
  }
  if (preset->Size) {
    printer.setPageSize(QPageSize(*preset->Size));
  }
  printer.setPageOrientation(preset->Orientation);
}

// The printer a scripted answer names, or nullptr when none answers.
std::unique_ptr<QPrinter> PrinterOfAnswer(const QString &answer, const std::optional<PrinterPreset> &preset) {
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
  ApplyPreset(*printer, preset);
  return ApplyAnswerOptions(*printer, parts) ? std::move(printer) : nullptr;
}

// Whether the page went out; the recorder sees it either way.
bool SendPage() {
  PrintState &state = State();
  ++state.PageNumber;
  bool sent = true;
  if (state.Pdf != nullptr) {
    sent = state.Pdf->AddPage(state.Page, state.Paper);
  } else {
    // Only the parts holding ink: the paper is white already (printed_page_parts.h).
    for (const QRect &part : InkedPageParts(state.Page)) {
      state.Painter->drawImage(part.topLeft(), state.Page, part);
    }
  }
  if (state.Recorder) {
    state.Recorder(state.PageNumber, state.Page);
  }
  return sent;
}

// The paper of a PDF printer as Qt's own PDF output lays it: the page picture's origin is
// the paper's corner for a full page, else the corner of the printable area.
PdfPaper PaperOf(const QPrinter &printer) {
  const QPageLayout layout = printer.pageLayout();
  const int resolution = printer.resolution();
  const QPoint origin =
      layout.mode() == QPageLayout::FullPageMode ? QPoint() : layout.paintRectPixels(resolution).topLeft();
  return {layout.fullRectPoints().size(), origin, resolution};
}

// Opens the page's way to the printer: the PDF file, or a painter on the system printer.
bool OpenPrinterOutput(QPrinter &printer, const QString &name) {
  PrintState &state = State();
  if (IsPdf(printer)) {
    state.Pdf = std::make_unique<PdfPageFile>();
    state.Paper = PaperOf(printer);
    return state.Pdf->Open(printer.outputFileName(), name);
  }
  state.Painter = std::make_unique<QPainter>();
  if (!state.Painter->begin(&printer)) {
    return false;
  }
  state.Painter->setRenderHint(QPainter::LosslessImageRendering, true);
  return true;
}

void CloseJob() {
  PrintState &state = State();
  SetPrinterPageImage(nullptr);
  state.Painter.reset();
  state.Pdf.reset();
  // The page picture stays for the next job: a fresh one of a page's size costs more to
  // make than to print, as the system hands its memory out page by page.
  state.PageNumber = 0;
}

// The printable area of the printer chosen last, empty without one.
QRect ChosenPrintableArea() {
  const PrintState &state = ResolvedState();
  if (state.PdfPending) {
    return PdfPageLayout().paintRectPixels(kPrintResolution);
  }
  return state.Printer != nullptr ? PrintableArea(*state.Printer) : QRect();
}

} // namespace

int UseDefaultPrinter() {
  AbortPrintJob();
  PrintState &state = State();
  state.Printer.reset();
  state.PdfPending = false;
  state.DefaultPending = true;
  return 1;
}

namespace {

int AskForPrinterWith(const std::optional<PrinterPreset> &preset) {
  AbortPrintJob();
  PrintState &state = State();
  if (const auto scripted = ScriptedResult({QStringLiteral("printer"), kPrintTitle, GetPrinterName()}, 0,
                                           [&state, &preset](const QString &answer) {
                                             std::unique_ptr<QPrinter> printer =
                                                 PrinterOfAnswer(answer, preset);
                                             if (printer == nullptr) {
                                               return 0;
                                             }
                                             state.Printer = std::move(printer);
                                             state.PdfPending = false;
                                             return 1;
                                           })) {
    return *scripted;
  }
  std::unique_ptr<QPrinter> printer =
      ChosenPrinter() != nullptr ? std::move(state.Printer) : MakeDefaultPrinter();
  ApplyPreset(*printer, preset);
  QPrintDialog dialog(printer.get());
  dialog.setWindowTitle(kPrintTitle);
  OpenAboveWindowsKeptOnTop(dialog);
  const bool chosen = dialog.exec() == QDialog::Accepted;
  if (!IsPdf(*printer)) {
    printer->setResolution(kPrintResolution);
  }
  state.Printer = std::move(printer);
  return chosen ? 1 : 0;
}

} // namespace

int AskForPrinter() {
  return AskForPrinterWith(std::nullopt);
}

int AskForPrinter(const PrinterPreset &preset) {
  return AskForPrinterWith(preset);
}

int GetPrinterPageWidth() {
  return ChosenPrintableArea().width();
}

int GetPrinterPageHeight() {
  return ChosenPrintableArea().height();
}

QString GetPrinterName() {
  const PrintState &state = ResolvedState();
  const QPrinter *printer = state.Printer.get();
  if (state.PdfPending || printer == nullptr) {
    return {}; // the PDF file is not chosen yet
  }
  return IsPdf(*printer) ? printer->outputFileName() : printer->printerName();
}

bool IsPrintingToPdf() {
  const PrintState &state = ResolvedState();
  return state.PdfPending || (state.Printer != nullptr && IsPdf(*state.Printer));
}

int BeginPrintJob(const QString &jobName) {
  AbortPrintJob();
  PrintState &state = State();
  if (ChosenPrinter() == nullptr) {
    UseDefaultPrinter();
  }
  QPrinter &printer = *ChosenPrinter();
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
  if (state.Page.size() != area.size()) {
    state.Page = QImage(area.size(), QImage::Format_RGB32);
  }
  if (state.Page.isNull()) {
    return 0;
  }
  state.Page.fill(kBlankPage);
  if (!OpenPrinterOutput(printer, name)) {
    CloseJob();
    return 0;
  }
  SetPrinterPageImage(&state.Page);
  return 1;
}

int StartNewPrintPage() {
  PrintState &state = State();
  if (!IsPrintJobOpen()) {
    return 0;
  }
  if (!SendPage() || (state.Pdf == nullptr && !state.Printer->newPage())) {
    return 0;
  }
  state.Page.fill(kBlankPage);
  return 1;
}

void EndPrintJob() {
  PrintState &state = State();
  if (!IsPrintJobOpen()) {
    return;
  }
  if (!SendPage() && state.Pdf != nullptr) {
    AbortPrintJob();
    return;
  }
  if (state.Pdf != nullptr) {
    state.Pdf->Finish();
  } else {
    state.Painter->end();
  }
  CloseJob();
}

void AbortPrintJob() {
  PrintState &state = State();
  if (!IsPrintJobOpen()) {
    return;
  }
  if (state.Pdf != nullptr) {
    state.Pdf->Abandon();
  } else {
    state.Printer->abort();
    state.Painter->end();
    if (IsPdf(*state.Printer)) {
      QFile::remove(state.Printer->outputFileName());
    }
  }
  CloseJob();
}

bool IsPrintJobOpen() {
  const PrintState &state = State();
  return state.Painter != nullptr || state.Pdf != nullptr;
}

int DefaultPrinterQueries() {
  return State().DefaultQueries;
}

void SetPdfResolutionForTests(int dotsPerInch) {
  PdfResolutionForTests = dotsPerInch;
}

void SetPrintedPageRecorder(std::function<void(int page, const QImage &picture)> recorder) {
  State().Recorder = std::move(recorder);
}

} // namespace runtime
