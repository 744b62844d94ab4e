// Speed of printing a page to scale against the board's full render, in the same run: the
// dense A4 landscape page of squared paper (1,000 mixed lines of the line kinds, 100 arcs,
// 50 curves, 20 dimensions with numbers) printed into a PDF file at 300 dpi, against the
// board's full render of the same page at zoom level 20, a canvas of a similar number of
// pixels; and against plain Qt printing the same page: the squared paper and the same lines,
// arcs, curves and dimensions drawn with QPainter on a 300-dpi raster of the sheet, written
// into a PDF file with QPdfWriter. At the end the ratios (our time / each baseline's) are
// printed.
#include "bench/bench_board.h"
#include "bench/ratio_reporter.h"
#include "board/render/board_redraw.h"
#include "board/zoom.h"
#include "runtime/canvas_backing.h"
#include "runtime/dialogs.h"
#include "runtime/menus.h"
#include "sheets/document_printing.h"
#include "shell/board_items.h"
#include "shell/global_state.h"
#include "shell/numbers.h"
#include "shell/object_kinds.h"
#include "shell/object_lists.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QPdfWriter>
#include <benchmark/benchmark.h>
#include <cstdio>

namespace {

constexpr int kCanvas = shell::ControlNumbers::BoardCanvas;
constexpr int kPrintZoomLevel = 5;
constexpr int kRenderZoomLevel = 20;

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

// Each iteration prints the page: the printer dialog answered, the passes, the PDF file
// written, the board given back its zoom (at zoom normal, the board's cheapest render).
void BM_PrintPageToPdf(benchmark::State &state) {
  SetUpPage();
  for (auto _ : state) {
    runtime::QueueDialogAnswer({runtime::DialogAnswer::Kind::Text, runtime::ResultOk,
                                PdfFile() + QStringLiteral("|landscape"), QStringLiteral("printer")});
    sheets::PrintWorksheet(1);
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
  benchmark::DoNotOptimize(runtime::CanvasBackingImage(kCanvas)->constBits());
  shell::Globals.ZoomLevel = kPrintZoomLevel;
  board::ApplyZoomLevel(kPrintZoomLevel);
}

namespace PlainQt {

constexpr int kDpi = 300;
constexpr double kMillimetresPerInch = 25.4;
constexpr double kA4LongMillimetres = 297;
constexpr double kA4ShortMillimetres = 210;
constexpr double kGridPen = 0.3;
constexpr double kThinPen = 0.6;
constexpr double kWidePen = 1.4;
constexpr double kNumberPoints = 4;
constexpr double kArrowLength = 3;
constexpr double kArrowHalfWidth = 1;
constexpr int kQtDegrees = 16;

const QColor kGridColour(150, 190, 220);
const QColor kInk(0x40, 0x20, 0x10);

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

double PenWidthOf(std::uint8_t kind) {
  namespace K = shell::ObjectKindCodes;
  return kind == K::ThinLine || kind == K::ThinArc || kind == K::ThinCurve || kind == K::SetSquareGuideLine ||
                 kind == K::MarkerGuideLine
             ? kThinPen
             : kWidePen;
}

// The dense page's records in stored (zoom 5) pixels.
void DrawRecords(QPainter &painter) {
  namespace K = shell::ObjectKindCodes;
  QFont font = painter.font();
  font.setPointSizeF(kNumberPoints);
  painter.setFont(font);
  for (const shell::DrawingObject &r : shell::ObjectList) {
    painter.setPen(QPen(kInk, PenWidthOf(r.Kind), PenStyleOf(r.Kind), Qt::RoundCap));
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
      painter.setBrush(kInk);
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

// The sheet at 300 dpi: white, squared paper, the records.
QImage DrawPage() {
  const auto &g = shell::Globals;
  const QSize size(static_cast<int>(kA4LongMillimetres / kMillimetresPerInch * kDpi),
                   static_cast<int>(kA4ShortMillimetres / kMillimetresPerInch * kDpi));
  QImage page(size, QImage::Format_RGB32);
  page.setDotsPerMeterX(static_cast<int>(kDpi / kMillimetresPerInch * 1000));
  page.setDotsPerMeterY(page.dotsPerMeterX());
  page.fill(Qt::white);
  QPainter painter(&page);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.scale(size.width() / g.SheetWidth, size.height() / g.SheetHeight);
  painter.setPen(QPen(kGridColour, kGridPen));
  for (double x = 0; x <= g.SheetWidth; x += g.CellPixels) {
    painter.drawLine(QLineF(x, 0, x, g.SheetHeight));
  }
  for (double y = 0; y <= g.SheetHeight; y += g.CellPixels) {
    painter.drawLine(QLineF(0, y, g.SheetWidth, y));
  }
  DrawRecords(painter);
  return page;
}

} // namespace PlainQt

// Plain Qt printing the page: drawn on a 300-dpi raster, written into a PDF file.
void BM_PlainQtPrintToPdf(benchmark::State &state) {
  SetUpPage();
  for (auto _ : state) {
    const QImage page = PlainQt::DrawPage();
    QPdfWriter writer(PdfFile());
    writer.setResolution(PlainQt::kDpi);
    writer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Landscape, QMarginsF()));
    QPainter painter(&writer);
    painter.drawImage(QRect(QPoint(), page.size()), page);
  }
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
      "with QPdfWriter %s\n",
      reporter.TimeRatioText("BM_PrintPageToPdf/process_time", "BM_PlainQtPrintToPdf/process_time").c_str());
}

} // namespace

int main(int argc, char **argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication application(argc, argv);
  return benchsupport::RunBenchmarks(argc, argv, PrintSummary);
}
