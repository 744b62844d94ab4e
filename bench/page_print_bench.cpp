// Speed of printing a page to scale against the board's full render, in the same run: the
// dense A4 landscape page of squared paper (1,000 mixed lines of the line kinds, 100 arcs,
// 50 curves, 20 dimensions with numbers) printed into a PDF file at 300 dpi as the print
// menu does (the printer dialog answered, the passes, the footer, the PDF file written, the
// board back at its zoom in idle mode), against the board's full render of the same page at
// zoom level 20, a canvas of a similar number of pixels; and against plain Qt printing the
// same page the way our print does: on a 300-dpi raster of the sheet, without
// anti-aliasing, no ruling (the print leaves the squared paper's ruling out), the same ink
// and the footer line, written into a PDF file with QPdfWriter without loss, as our PDF
// file holds the page. Every row checks what it made: the PDF files (one page, its picture
// compressed without loss) and the ink on the printed page, the canvas. At the end the
// ratios (our time / each baseline's) are printed.
#include "app/program_procedures_install.h"
#include "bench/bench_board.h"
#include "bench/ratio_reporter.h"
#include "board/render/board_redraw.h"
#include "board/tools/boxes/action_box.h"
#include "board/zoom.h"
#include "runtime/canvas_backing.h"
#include "runtime/colours.h"
#include "runtime/dialogs.h"
#include "runtime/menus.h"
#include "runtime/printing.h"
#include "sheets/document_printing.h"
#include "shell/board_items.h"
#include "shell/global_state.h"
#include "shell/numbers.h"
#include "shell/object_kinds.h"
#include "shell/object_lists.h"

#include <QApplication>
#include <QDate>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QPdfWriter>
#include <QRegularExpression>
#include <algorithm>
#include <benchmark/benchmark.h>
#include <cstdio>

namespace {

constexpr int kCanvas = shell::ControlNumbers::BoardCanvas;
constexpr int kPrintZoomLevel = 5;
constexpr int kRenderZoomLevel = 20;
// Fewer pixels of ink than this on a printed page or the canvas means the dense page was
// not drawn (either side draws well over twice as many).
constexpr qint64 kLeastInkPixels = 200000;

void SetUpPage() {
  static bool done = false;
  if (done) {
    return;
  }
  done = true;
  benchsupport::OpenBenchBoard(shell::PaperStyleCodes::Squared, kPrintZoomLevel);
  // the View items the print reads, none checked
  runtime::CreateMenuBar(shell::MenuNumbers::MainMenu, benchsupport::kBenchWindow);
  runtime::AddMenuTitle(QStringLiteral("Ansicht"));
  runtime::AddMenuItem(shell::ItemNumbers::HideFillColours, QStringLiteral("Füllfarben ausblenden"));
  benchsupport::BuildDensePage();
  runtime::SetDialogScriptMode(true);
}

const QString &PdfFile() {
  static const QString file = QDir::temp().absoluteFilePath(QStringLiteral("brettolo-print-bench.pdf"));
  return file;
}

// What is wrong with the PDF file a print wrote, empty when it is a whole PDF file of one
// page holding its picture without loss.
QString PdfFault(const QString &path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) {
    return QStringLiteral("no PDF file was written");
  }
  const QString text = QString::fromLatin1(file.readAll());
  if (!text.startsWith(QLatin1String("%PDF-")) || !text.trimmed().endsWith(QLatin1String("%%EOF"))) {
    return QStringLiteral("the file written is no whole PDF file");
  }
  static const QRegularExpression page(QStringLiteral("/Type\\s*/Page\\b(?!s)"));
  static const QRegularExpression image(QStringLiteral("/Subtype\\s*/Image\\b"));
  int pages = 0;
  for (QRegularExpressionMatchIterator found = page.globalMatch(text); found.hasNext(); found.next()) {
    ++pages;
  }
  if (pages != 1) {
    return QStringLiteral("the PDF file has %1 pages, not 1").arg(pages);
  }
  if (!image.match(text).hasMatch()) {
    return QStringLiteral("the PDF file holds no page picture");
  }
  if (text.contains(QLatin1String("/DCTDecode"))) {
    return QStringLiteral("the PDF file holds its picture as JPEG, with loss");
  }
  return {};
}

void Fail(benchmark::State &state, const QString &fault) {
  state.SkipWithError(qPrintable(fault));
}

// Checks the PDF file the timed print wrote, outside the time; a fault fails the benchmark.
bool PdfWritten(benchmark::State &state) {
  state.PauseTiming();
  const QString fault = PdfFault(PdfFile());
  state.ResumeTiming();
  if (!fault.isEmpty()) {
    Fail(state, fault);
  }
  return fault.isEmpty();
}

// The page's ink on what was drawn (the printed page, the canvas), counted for the report.
void CheckInk(benchmark::State &state, const QImage &drawn, const QString &where) {
  const qint64 ink = benchsupport::DensePageInkPixels(drawn);
  state.counters["ink_pixels"] = static_cast<double>(ink);
  if (ink < kLeastInkPixels) {
    Fail(state, QStringLiteral("%1 holds %2 pixels of ink").arg(where).arg(ink));
  }
}

void PrintDensePage() {
  runtime::QueueDialogAnswer({runtime::DialogAnswer::Kind::Text, runtime::ResultOk,
                              PdfFile() + QStringLiteral("|landscape"), QStringLiteral("printer")});
  sheets::PrintWorksheet(1);
}

// The page our print sends to the PDF file, printed once more with the recorder on.
QImage RecordedPrintedPage() {
  QImage recorded;
  runtime::SetPrintedPageRecorder([&recorded](int, const QImage &page) { recorded = page.copy(); });
  PrintDensePage();
  runtime::SetPrintedPageRecorder(nullptr);
  return recorded;
}

// Each iteration prints the page as the print menu does: the printer dialog answered, the
// passes, the PDF file written, the board given back its zoom (at zoom normal, the board's
// cheapest render) in idle mode.
void BM_PrintPageToPdf(benchmark::State &state) {
  SetUpPage();
  for (auto _ : state) {
    state.PauseTiming();
    QFile::remove(PdfFile());
    state.ResumeTiming();
    PrintDensePage();
    if (!PdfWritten(state)) {
      break;
    }
  }
  CheckInk(state, RecordedPrintedPage(), QStringLiteral("the printed page"));
  QFile::remove(PdfFile());
}

void BM_BoardFullRenderZoom20(benchmark::State &state) {
  SetUpPage();
  shell::Globals.ZoomLevel = kRenderZoomLevel;
  board::ApplyZoomLevel(kRenderZoomLevel);
  for (auto _ : state) {
    shell::Globals.QuickRedraw = 0;
    board::RedrawBoard(kCanvas, shell::BoardSprites);
  }
  CheckInk(state, *runtime::CanvasBackingImage(kCanvas), QStringLiteral("the canvas"));
  shell::Globals.ZoomLevel = kPrintZoomLevel;
  board::ApplyZoomLevel(kPrintZoomLevel);
}

namespace PlainQt {

constexpr int kDpi = 300;
constexpr double kMillimetresPerInch = 25.4;
// Our print draws its thin lines one printer pixel wide and stamps its broad lines with a
// disc of half the board's broad line width as radius.
constexpr double kThinPen = 1;
constexpr double kNumberPoints = 2.5;
constexpr double kArrowLength = 3;
constexpr double kArrowHalfWidth = 1;
constexpr int kQtDegrees = 16;
// The footer line stands this part of a cell above the drawing area.
constexpr double kFooterRise = 2.0 / 3.0;

QColor Ink() {
  return QColor::fromRgb(benchsupport::DensePageInkRgb());
}

Qt::PenStyle PenStyleOf(std::uint8_t kind) {
  namespace K = shell::ObjectKindCodes;
  switch (kind) {
  case K::WideDashedLine:
    return Qt::DashLine;
  case K::WideDashDotLine:
    return Qt::DashDotLine;
  case K::WideDashDoubleDotLine:
    return Qt::DashDotDotLine;
  default:
    return Qt::SolidLine;
  }
}

// In printer pixels, whatever the painter's scale.
QPen PenOf(std::uint8_t kind, const QColor &ink) {
  namespace K = shell::ObjectKindCodes;
  const bool thin = kind == K::ThinLine || kind == K::ThinArc || kind == K::ThinCurve ||
                    kind == K::SetSquareGuideLine || kind == K::MarkerGuideLine ||
                    kind == K::HorizontalDimensionLine;
  const int broad = shell::Globals.BroadLineWidth / 2 * 2 + 1;
  QPen pen(ink, thin ? kThinPen : broad, PenStyleOf(kind), Qt::RoundCap);
  pen.setCosmetic(true);
  return pen;
}

// The dense page's records in stored (zoom 5) pixels.
void DrawRecords(QPainter &painter) {
  namespace K = shell::ObjectKindCodes;
  const QColor ink = Ink();
  QFont font = painter.font();
  font.setPointSizeF(kNumberPoints);
  painter.setFont(font);
  for (const shell::DrawingObject &r : shell::ObjectList) {
    painter.setPen(PenOf(r.Kind, ink));
    switch (r.Kind) {
    case K::ThinArc:
    case K::WideArc: {
      const double radius = r.X3 - r.X1;
      painter.drawArc(QRectF(r.X1 - radius, r.Y1 - radius, 2 * radius, 2 * radius),
                      static_cast<int>(r.X2 * kQtDegrees), static_cast<int>((r.Y2 - r.X2) * kQtDegrees));
      break;
    }
    case K::ThinCurve:
    case K::WideCurve: {
      QPainterPath path(QPointF(r.X3, r.Y3));
      path.cubicTo(r.X1, r.Y1, r.X2, r.Y2, r.X4, r.Y4);
      painter.drawPath(path);
      break;
    }
    case K::HorizontalDimensionLine: {
      painter.drawLine(QLineF(r.X1, r.Y1, r.X2, r.Y2));
      painter.setBrush(ink);
      painter.drawPolygon(
          QPolygonF({QPointF(r.X1, r.Y1), QPointF(r.X1 + kArrowLength, r.Y1 - kArrowHalfWidth),
                     QPointF(r.X1 + kArrowLength, r.Y1 + kArrowHalfWidth)}));
      painter.drawPolygon(
          QPolygonF({QPointF(r.X2, r.Y2), QPointF(r.X2 - kArrowLength, r.Y2 - kArrowHalfWidth),
                     QPointF(r.X2 - kArrowLength, r.Y2 + kArrowHalfWidth)}));
      painter.setBrush(Qt::NoBrush);
      break;
    }
    case K::DimensionNumber:
      painter.drawText(QPointF(r.X2, r.Y2), r.Text);
      break;
    default:
      painter.drawLine(QLineF(r.X1, r.Y1, r.X2, r.Y2));
      break;
    }
  }
}

// The paper the print goes on: A4 landscape, whole, at 300 dpi.
QPageLayout Paper() {
  return QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Landscape, QMarginsF());
}

// The sheet at 300 dpi as our print draws it: white, the records (aliased, as our print's
// are), the footer line; the squared paper's ruling is not printed.
QImage DrawPage() {
  const auto &g = shell::Globals;
  const QSize size = Paper().fullRectPixels(kDpi).size();
  QImage page(size, QImage::Format_RGB32);
  page.setDotsPerMeterX(static_cast<int>(kDpi / kMillimetresPerInch * 1000));
  page.setDotsPerMeterY(page.dotsPerMeterX());
  page.fill(Qt::white);
  QPainter painter(&page);
  painter.scale(size.width() / g.SheetWidth, size.height() / g.SheetHeight);
  DrawRecords(painter);
  painter.setPen(Qt::black);
  painter.drawText(QPointF(g.MarginLeft, g.MarginTop - g.CellPixels * kFooterRise),
                   QStringLiteral("Eigentümer: ; Ausdruck vom ") +
                       QDate::currentDate().toString(QStringLiteral("dd.MM.yyyy")) +
                       QStringLiteral("; (erstellt mit Brettolo)"));
  return page;
}

} // namespace PlainQt

// Plain Qt printing the page: drawn on a 300-dpi raster, written into a PDF file without
// loss (QPdfWriter would write it as JPEG otherwise).
void BM_PlainQtPrintToPdf(benchmark::State &state) {
  SetUpPage();
  QImage page;
  for (auto _ : state) {
    state.PauseTiming();
    QFile::remove(PdfFile());
    state.ResumeTiming();
    page = PlainQt::DrawPage();
    {
      QPdfWriter writer(PdfFile());
      writer.setResolution(PlainQt::kDpi);
      writer.setPageLayout(PlainQt::Paper());
      QPainter painter(&writer);
      painter.setRenderHint(QPainter::LosslessImageRendering);
      painter.drawImage(QRect(QPoint(), page.size()), page);
    }
    if (!PdfWritten(state)) {
      break;
    }
  }
  CheckInk(state, page, QStringLiteral("the printed page"));
  QFile::remove(PdfFile());
}

BENCHMARK(BM_PrintPageToPdf)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime();
BENCHMARK(BM_BoardFullRenderZoom20)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime();
BENCHMARK(BM_PlainQtPrintToPdf)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime();

void PrintSummary(const benchsupport::RatioReporter &reporter) {
  std::printf(
      "time ours / baseline: page printed to PDF at 300 dpi / full render at zoom 20 %s (target <= 3)\n",
      reporter.TimeRatioText("BM_PrintPageToPdf/process_time", "BM_BoardFullRenderZoom20/process_time")
          .c_str());
  std::printf(
      "time ours / plain Qt: page printed to PDF at 300 dpi / QPainter on a 300-dpi raster written "
      "with QPdfWriter without loss %s\n",
      reporter.TimeRatioText("BM_PrintPageToPdf/process_time", "BM_PlainQtPrintToPdf/process_time").c_str());
}

} // namespace

int main(int argc, char **argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication application(argc, argv);
  // The print ends in the top layer's idle mode, which closes the written calculation's
  // input: both are installed as the program's start-up installs them.
  shell::program::InstallProgramProcedures();
  board::InstallActionBoxHost();
  return benchsupport::RunBenchmarks(argc, argv, PrintSummary);
}
