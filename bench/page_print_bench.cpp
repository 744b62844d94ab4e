// Speed of printing a page to scale against the board's full render, in the same run: the
// dense A4 landscape page of squared paper (1,000 mixed lines of the line kinds, 100 arcs,
// 50 curves, 20 dimensions with numbers) printed into a PDF file at 300 dpi as the print
// menu does (the printer dialog answered, the passes, the footer, the PDF file written, the
// board back at its zoom in idle mode), against the board's full render of the same page at
// zoom level 20, a canvas of a similar number of pixels; and against QPainter drawing the
// same page picture: the page at 300 dpi with the print's own mapping of the sheet onto the
// paper, without anti-aliasing, no ruling (the print leaves the squared paper's ruling out),
// the same ink, the dimensions in the print's blue and the footer line, written into a PDF
// file by the print's own PDF writer, which indexes the page's colours and packs them
// without loss (so both sides write the same kind of file from the same kind of picture).
// Every row checks what it made: the PDF files (one page whose picture decodes to exactly the
// page drawn: the timed file against the page the print draws, recorded after the timing)
// and the ink on the printed page and the canvas; QPainter's page must show the printed
// page's picture up to where the two rasterizers put a pixel (each side's ink lies within
// kNearPixels of the other's). The two sides of each comparison run alternately, in
// rounds. At the end the ratios (our time / each baseline's) are printed.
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
#include "runtime/pdf_page_file.h"
#include "runtime/pdf_page_samples.h"
#include "runtime/printing.h"
#include "sheets/document_printing.h"
#include "sheets/print_metrics.h"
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
#include <QRegularExpression>
#include <algorithm>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <zlib.h>

namespace {

constexpr int kCanvas = shell::ControlNumbers::BoardCanvas;
constexpr int kPrintZoomLevel = 5;
constexpr int kRenderZoomLevel = 20;
// Fewer pixels of ink than this on a printed page or the canvas means the dense page was
// not drawn (either side draws well over twice as many).
constexpr qint64 kLeastInkPixels = 200000;
// The two rasterizers put a line's pixels up to this far apart; more than kMostUnmatchedInk
// of either page's ink (not white) farther from the other page's ink means another picture.
constexpr int kNearPixels = 2;
constexpr double kMostUnmatchedInk = 0.05;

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

// The samples of the page picture in a PDF file the print's writer wrote (its one image
// stream, inflated to `size` bytes); empty when there is none or it does not inflate so.
QByteArray PdfPictureSamples(const QString &path, qsizetype size) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) {
    return {};
  }
  const QByteArray pdf = file.readAll();
  const qsizetype image = pdf.indexOf("/Subtype /Image");
  const QByteArray lengthKey = "/Length ";
  const qsizetype length = pdf.indexOf(lengthKey, image);
  const QByteArray streamKey = ">>\nstream\n";
  const qsizetype stream = pdf.indexOf(streamKey, length);
  if (image < 0 || length < 0 || stream < 0) {
    return {};
  }
  const qsizetype packedSize =
      pdf.mid(length + lengthKey.size(), stream - length - lengthKey.size()).trimmed().toLongLong();
  QByteArray samples(size + 1, '\0');
  uLongf unpacked = static_cast<uLongf>(samples.size());
  const QByteArray packed = pdf.mid(stream + streamKey.size(), packedSize);
  if (uncompress(reinterpret_cast<Bytef *>(samples.data()), &unpacked,
                 reinterpret_cast<const Bytef *>(packed.constData()),
                 static_cast<uLong>(packed.size())) != Z_OK ||
      static_cast<qsizetype>(unpacked) != size) {
    return {};
  }
  samples.resize(size);
  return samples;
}

// Whether the PDF file's picture decodes to exactly `page`.
bool PdfShowsPage(const QString &path, const QImage &page) {
  const runtime::PdfPageSamples expected = runtime::EncodePageSamples(page);
  return PdfPictureSamples(path, expected.Samples.size()) == expected.Samples;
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
  return recorded.convertToFormat(QImage::Format_RGB32);
}

// The printed page, recorded once: what QPainter's page is held against.
const QImage &PrintedPage() {
  static const QImage page = [] {
    SetUpPage();
    const QImage recorded = RecordedPrintedPage();
    QFile::remove(PdfFile());
    return recorded;
  }();
  return page;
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
  // The page the print draws, recorded now: the last timed file must show it.
  const QImage page = RecordedPrintedPage();
  CheckInk(state, page, QStringLiteral("the printed page"));
  if (!PdfShowsPage(PdfFile(), page)) {
    Fail(state, QStringLiteral("the printed PDF file's picture is not the page printed"));
  }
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
// Our print draws its thin lines one printer pixel wide and stamps its broad lines with a
// disc of half the board's broad line width as radius.
constexpr double kThinPen = 1;
constexpr double kNumberPoints = 2.5;
constexpr double kArrowLength = 3;
constexpr double kArrowHalfWidth = 1;
constexpr int kQtDegrees = 16;
// The footer line stands this part of a cell above the drawing area.
constexpr double kFooterRise = 2.0 / 3.0;
// The print's dimensions are blue.
constexpr QRgb kDimensionBlue = 0xFF0000FFu;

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
  const QColor blue = QColor::fromRgb(kDimensionBlue);
  QFont font = painter.font();
  font.setPointSizeF(kNumberPoints);
  font.setStyleStrategy(QFont::NoAntialias);
  painter.setFont(font);
  for (const shell::DrawingObject &r : shell::ObjectList) {
    const bool dimension = r.Kind == K::HorizontalDimensionLine || r.Kind == K::DimensionNumber;
    const QColor ink = dimension ? blue : Ink();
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

// The sheet at 300 dpi as our print lays it on `size` pixels (sheets/print_metrics.h):
// white, the records (aliased, as our print's are), the footer line; the squared paper's
// ruling is not printed.
QImage DrawPage(QSize size) {
  const auto &g = shell::Globals;
  const sheets::PrintSheetMetrics metrics =
      sheets::PrintMetricsFor(static_cast<float>(size.width()), static_cast<float>(size.height()),
                              sheets::PrintedShapeOf(g.DocumentType));
  QImage page(size, QImage::Format_RGB32);
  page.fill(Qt::white);
  QPainter painter(&page);
  painter.setRenderHint(QPainter::TextAntialiasing, false);
  painter.translate(-metrics.OriginShift, -metrics.OriginShift);
  painter.scale(metrics.Cell / g.CellPixels, metrics.Cell / g.CellPixels);
  DrawRecords(painter);
  painter.resetTransform();
  painter.setPen(Qt::black);
  QFont footer = painter.font();
  footer.setStyleStrategy(QFont::NoAntialias);
  painter.setFont(footer);
  painter.drawText(QPointF(metrics.MarginLeft, metrics.MarginTop - metrics.Cell * kFooterRise),
                   QStringLiteral("Eigentümer: ; Ausdruck vom ") +
                       QDate::currentDate().toString(QStringLiteral("dd.MM.yyyy")) +
                       QStringLiteral("; (erstellt mit Brettolo)"));
  return page;
}

// The page written as our print writes it: a PDF file of one page of that paper.
bool WritePdf(const QImage &page) {
  runtime::PdfPageFile pdf;
  return pdf.Open(PdfFile(), QStringLiteral("Brettolo")) &&
         pdf.AddPage(page, {Paper().fullRectPoints().size(), QPoint(), kDpi}) && pdf.Finish();
}

} // namespace PlainQt

// QPainter drawing the page on the printed page's raster, written by our print's writer.
void BM_QPainterPageToPdf(benchmark::State &state) {
  const QImage &printed = PrintedPage();
  QImage page;
  for (auto _ : state) {
    state.PauseTiming();
    QFile::remove(PdfFile());
    state.ResumeTiming();
    page = PlainQt::DrawPage(printed.size());
    if (!PlainQt::WritePdf(page) || !PdfWritten(state)) {
      Fail(state, QStringLiteral("QPainter's page was not written"));
      break;
    }
  }
  CheckInk(state, page, QStringLiteral("QPainter's page"));
  if (!PdfShowsPage(PdfFile(), page)) {
    Fail(state, QStringLiteral("QPainter's PDF file's picture is not its page"));
  }
  const double unmatched = benchsupport::UnmatchedInk(page, printed, kNearPixels);
  state.counters["unmatched_ink"] = unmatched;
  if (unmatched > kMostUnmatchedInk) {
    Fail(state,
         QStringLiteral("QPainter's page is not the printed page: %1 of the ink lies apart").arg(unmatched));
  }
  QFile::remove(PdfFile());
}

BENCHMARK(BM_PrintPageToPdf)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime();
BENCHMARK(BM_BoardFullRenderZoom20)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime();
BENCHMARK(BM_QPainterPageToPdf)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime();

void PrintSummary(const benchsupport::RatioReporter &reporter) {
  std::printf(
      "time ours / baseline: page printed to PDF at 300 dpi / full render at zoom 20 %s (target <= 3)\n",
      reporter.TimeRatioText("BM_PrintPageToPdf/process_time", "BM_BoardFullRenderZoom20/process_time")
          .c_str());
  std::printf(
      "time ours / QPainter: page printed to PDF at 300 dpi / QPainter drawing the same page picture, "
      "written the same way %s\n",
      reporter.TimeRatioText("BM_PrintPageToPdf/process_time", "BM_QPainterPageToPdf/process_time").c_str());
}

} // namespace

int main(int argc, char **argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication application(argc, argv);
  // The print ends in the top layer's idle mode, which closes the written calculation's
  // input: both are installed as the program's start-up installs them.
  shell::program::InstallProgramProcedures();
  board::InstallActionBoxHost();
  return benchsupport::RunPairsInRounds(
      argc, argv,
      {{"BM_PrintPageToPdf/process_time", "BM_QPainterPageToPdf/process_time"},
       {"BM_PrintPageToPdf/process_time", "BM_BoardFullRenderZoom20/process_time"}},
      PrintSummary);
}
