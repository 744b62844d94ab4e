/*
 * Builds the scene the render benchmarks draw and measures the pictures that come out.
 * OpenBenchBoard goes first, since it resets the data model that BuildDensePage then fills with
 * shapes from a fixed seed. The measuring functions work on finished pictures alone: one counts
 * pixels of the exact ink, the other widens each picture's ink by a few pixels before looking for
 * the other's.
 */
#include "bench/bench_board.h"

#include "board/zoom.h"
#include "runtime/colours.h"
#include "runtime/controls.h"
#include "runtime/core/list.h"
#include "runtime/windows.h"
#include "shell/data_model.h"
#include "shell/global_state.h"
#include "shell/numbers.h"
#include "shell/object_kinds.h"
#include "shell/object_lists.h"

#include <QString>
#include <algorithm>
#include <cstdint>
#include <iterator>
#include <random>
#include <vector>

namespace benchsupport {

namespace {

namespace K = shell::ObjectKindCodes;

constexpr int kLineCount = 1000;
constexpr int kArcCount = 100;
constexpr int kCurveCount = 50;
constexpr int kDimensionCount = 20;
constexpr unsigned kSeed = 20261214;
// The drawing area of the sheet in stored (zoom 5) pixels.
constexpr float kLeft = 70, kTop = 100, kRight = 880, kBottom = 610;
constexpr float kMinRadius = 5, kMaxRadius = 60;
// Arcs sweep from 30 degrees in steps of 37, below a full turn.
constexpr int kFirstSweep = 30, kSweepStep = 37, kSweepRange = 330;
// A dimension is 60 pixels long, its number 25 pixels in and 10 above it.
constexpr float kDimensionLength = 60, kNumberInset = 25, kNumberRise = 10;

const std::uint8_t kLineKinds[] = {K::ThinLine,          K::WideSolidLine,   K::MarkerGuideLine,
                                   K::WideDashedLine,    K::WideDashDotLine, K::WideDashDoubleDotLine,
                                   K::SetSquareGuideLine};

// The step to the last element keeps the list in build order, because the add call inserts after
// whichever element is current.
shell::DrawingObject &AddObject(std::uint8_t kind) {
  runtime::StepToLastElement(shell::ObjectList);
  shell::DrawingObject *object = runtime::AddElementAfterCurrent(shell::ObjectList);
  object->Id = shell::TakeNextObjectId();
  object->Page = 1;
  object->Kind = kind;
  object->Colour = kDensePageInk;
  return *object;
}

} // namespace

void OpenBenchBoard(int paperStyle, int zoomLevel) {
  shell::ResetDataModel();
  auto &g = shell::Globals;
  g.CurrentPage = 1;
  g.PageCount = 1;
  g.LayerView = -1;
  g.WorkMode = shell::WorkModeCodes::Idle;
  g.DocumentType = shell::DocumentTypeCodes::A4Landscape;
  g.PaperStyle = paperStyle;
  g.RulingClass = shell::RulingClassCodes::NormalPaper;
  g.ZoomLevel = static_cast<float>(zoomLevel);
  // The program's board canvas: a canvas control, sized to the sheet by the zoom.
  runtime::OpenAppWindow(kBenchWindow, 0, 0, kBenchWindowWidth, kBenchWindowHeight, QStringLiteral("Brett"));
  runtime::UseWindowForControls(kBenchWindow);
  runtime::CreateCanvasControl(shell::ControlNumbers::BoardCanvas, 0, 0, kBenchWindowWidth,
                               kBenchWindowHeight);
  // Comes last: the zoom sizes the canvas, which has to exist by then.
  board::ApplyZoomLevel(zoomLevel);
}

void BuildDensePage() {
  // One generator feeds all the coordinates, so adding, removing or swapping a draw changes every
  // shape after it.
  std::mt19937 random(kSeed);
  std::uniform_real_distribution<float> x(kLeft, kRight);
  std::uniform_real_distribution<float> y(kTop, kBottom);
  std::uniform_real_distribution<float> radius(kMinRadius, kMaxRadius);
  for (int i = 0; i < kLineCount; ++i) {
    shell::DrawingObject &line = AddObject(kLineKinds[i % std::size(kLineKinds)]);
    line.X1 = x(random);
    line.Y1 = y(random);
    line.X2 = x(random);
    line.Y2 = y(random);
  }
  for (int i = 0; i < kArcCount; ++i) {
    shell::DrawingObject &arc = AddObject(i % 2 == 0 ? K::ThinArc : K::WideArc);
    arc.X1 = x(random);
    arc.Y1 = y(random);
    // The point lies level with the centre, so the radius is simply X3 - X1.
    arc.X3 = arc.X1 + radius(random);
    arc.Y3 = arc.Y1;
    arc.X2 = 0;
    // Y2 holds the sweep in degrees, not a coordinate. Arc 8 gets 30 + 296 = 326, arc 9 wraps to
    // 30 + 333 % 330 = 33; the largest possible is 30 + 329 = 359.
    arc.Y2 = static_cast<float>(kFirstSweep + (i * kSweepStep) % kSweepRange);
  }
  for (int i = 0; i < kCurveCount; ++i) {
    shell::DrawingObject &curve = AddObject(i % 2 == 0 ? K::ThinCurve : K::WideCurve);
    // Point 3 is the start and point 4 the end; points 1 and 2 are the control points between
    // them.
    curve.X3 = x(random);
    curve.Y3 = y(random);
    curve.X1 = x(random);
    curve.Y1 = y(random);
    curve.X2 = x(random);
    curve.Y2 = y(random);
    curve.X4 = x(random);
    curve.Y4 = y(random);
  }
  for (int i = 0; i < kDimensionCount; ++i) {
    shell::DrawingObject &dimension = AddObject(K::HorizontalDimensionLine);
    dimension.X1 = x(random);
    dimension.Y1 = y(random);
    dimension.X2 = dimension.X1 + kDimensionLength;
    dimension.Y2 = dimension.Y1;
    shell::DrawingObject &number = AddObject(K::DimensionNumber);
    number.X2 = dimension.X1 + kNumberInset;
    number.Y2 = dimension.Y1 - kNumberRise;
    // Written out by hand, so it has to change together with kDimensionLength.
    number.Text = QStringLiteral("60");
  }
}

// The alpha byte is forced to 255 because the pixels it is compared with are opaque.
QRgb DensePageInkRgb() {
  return runtime::ColourToQRgb(static_cast<runtime::Colour>(kDensePageInk)) | 0xFF000000u;
}

qint64 DensePageInkPixels(const QImage &picture) {
  const QImage opaque = picture.convertToFormat(QImage::Format_RGB32);
  const QRgb ink = DensePageInkRgb();
  qint64 count = 0;
  for (int y = 0; y < opaque.height(); ++y) {
    const auto *row = reinterpret_cast<const QRgb *>(opaque.constScanLine(y));
    count += std::count(row, row + opaque.width(), ink);
  }
  return count;
}

namespace {

// A given ink must itself be opaque: the pixel's alpha is set to 255 before the comparison, so a
// translucent ink would match nothing. Without one, even 0xFFFFFE counts as ink.
bool IsInk(QRgb pixel, std::optional<QRgb> ink) {
  return ink ? (pixel | 0xFF000000u) == *ink : (pixel & 0xFFFFFFu) != 0xFFFFFFu;
}

// The ink of `picture` as a mask widened by `near` pixels each way.
std::vector<char> NearInkMask(const QImage &picture, int near, std::optional<QRgb> ink) {
  const int width = picture.width();
  const int height = picture.height();
  // Widening along rows first and columns second marks a full square around each ink pixel: with
  // `near` 2, 5 by 5 pixels, corners included, for 5 + 5 writes per pixel instead of 25.
  std::vector<char> rows(static_cast<std::size_t>(width) * static_cast<std::size_t>(height), 0);
  for (int y = 0; y < height; ++y) {
    const auto *line = reinterpret_cast<const QRgb *>(picture.constScanLine(y));
    for (int x = 0; x < width; ++x) {
      if (IsInk(line[x], ink)) {
        for (int wide = std::max(0, x - near); wide <= std::min(width - 1, x + near); ++wide) {
          rows[static_cast<std::size_t>(y) * width + wide] = 1;
        }
      }
    }
  }
  // A second array is needed: marks written back into `rows` would be met again further down and
  // smear to the bottom edge.
  std::vector<char> mask(rows.size(), 0);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      if (rows[static_cast<std::size_t>(y) * width + x] != 0) {
        for (int high = std::max(0, y - near); high <= std::min(height - 1, y + near); ++high) {
          mask[static_cast<std::size_t>(high) * width + x] = 1;
        }
      }
    }
  }
  return mask;
}

// The share of `a`'s ink with no ink of `b` within `near` pixels.
double UnmatchedShare(const QImage &a, const QImage &b, int near, std::optional<QRgb> ink) {
  // The mask has b's dimensions but is indexed with a's width below, so both pictures must be the
  // same size.
  const std::vector<char> nearB = NearInkMask(b, near, ink);
  qint64 inked = 0;
  qint64 unmatched = 0;
  for (int y = 0; y < a.height(); ++y) {
    const auto *line = reinterpret_cast<const QRgb *>(a.constScanLine(y));
    for (int x = 0; x < a.width(); ++x) {
      if (IsInk(line[x], ink)) {
        ++inked;
        unmatched += nearB[static_cast<std::size_t>(y) * a.width() + x] == 0 ? 1 : 0;
      }
    }
  }
  // A picture without ink counts as wholly unmatched, so a blank drawing cannot pass as a match,
  // even against another blank one.
  return inked > 0 ? static_cast<double>(unmatched) / static_cast<double>(inked) : 1;
}

} // namespace

// Both directions are needed, as surplus ink shows only from its own side: if all of a's ink is
// near b's but half of b's is far from a's, the shares are 0 and 0.5, and the result is 0.5.
double UnmatchedInk(const QImage &a, const QImage &b, int near, std::optional<QRgb> ink) {
  if (a.size() != b.size()) {
    return 1;
  }
  const QImage first = a.convertToFormat(QImage::Format_RGB32);
  const QImage second = b.convertToFormat(QImage::Format_RGB32);
  return std::max(UnmatchedShare(first, second, near, ink), UnmatchedShare(second, first, near, ink));
}

} // namespace benchsupport
