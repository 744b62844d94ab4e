#include "runtime/vector_drawing.h"

#include "runtime/dashed_segments.h"
#include "runtime/drawing_state.h"

#include <QPen>
#include <algorithm>
#include <cmath>
#include <optional>

namespace runtime {

namespace {

// The pen of a stroke: flat ends and mitred corners unless the flags say otherwise.
QPen MakePen(const detail::Output &output, double width, int flags) {
  QPen pen(output.VectorColour);
  pen.setWidthF(width);
  pen.setCapStyle((flags & PathRoundEnd)    ? Qt::RoundCap
                  : (flags & PathSquareEnd) ? Qt::SquareCap
                                            : Qt::FlatCap);
  pen.setJoinStyle((flags & PathRoundCorner)      ? Qt::RoundJoin
                   : (flags & PathDiagonalCorner) ? Qt::BevelJoin
                                                  : Qt::MiterJoin);
  return pen;
}

// Room around a path for what a stroke of that width adds: half the width at the sides,
// square ends and mitred corners (Qt's miter limit of 2 widths), and anti-aliased edges.
constexpr double kStrokeReachWidths = 2;
constexpr int kAntialiasReach = 2;

void NoteWritten(detail::Output &output, const QRectF &reach, double margin) {
  const QRect written = reach.adjusted(-margin, -margin, margin, margin).toAlignedRect();
  output.Damage.Add(written.adjusted(-kAntialiasReach, -kAntialiasReach, kAntialiasReach, kAntialiasReach) &
                    output.Image->rect());
}

void StrokeWith(detail::Output &output, const QPen &pen) {
  NoteWritten(output, output.Path.controlPointRect(), kStrokeReachWidths * std::max(pen.widthF(), 1.0));
  output.Painter->strokePath(output.Path, pen);
  output.Path = QPainterPath();
}

constexpr int kOpaque = 255;

// The path as one straight line, if it is nothing else.
std::optional<QLineF> SingleLine(const QPainterPath &path) {
  if (path.elementCount() != 2 || !path.elementAt(0).isMoveTo() || !path.elementAt(1).isLineTo()) {
    return std::nullopt;
  }
  return QLineF(path.elementAt(0), path.elementAt(1));
}

// Dashes of a single straight line with flat ends in an opaque colour are drawn straight
// into the picture, far cheaper than Qt's dash stroker for pens wider than a pixel. False
// where that does not apply; the caller strokes through Qt then.
bool StrokeDashedLineDirectly(detail::Output &output, double width, const std::vector<double> &lengths,
                              double offset, int flags) {
  if ((flags & (PathRoundEnd | PathSquareEnd)) != 0 || output.VectorColour.alpha() != kOpaque) {
    return false;
  }
  const std::optional<QLineF> line = SingleLine(output.Path);
  if (!line) {
    return false;
  }
  NoteWritten(output, QRectF(line->p1(), line->p2()).normalized(), std::max(width, 1.0));
  if (!detail::StrokeDashedSegment(*output.Image, *line, width, lengths, offset, output.VectorColour.rgb())) {
    return false;
  }
  output.Path = QPainterPath();
  return true;
}

} // namespace

bool BeginVectorDrawing(const DrawTarget &target) {
  return detail::OpenOutput(target, true);
}

void EndVectorDrawing() {
  if (detail::VectorOutput()) {
    detail::CloseOutput();
  }
}

bool IsVectorDrawing() {
  return detail::VectorOutput() != nullptr;
}

void MovePathPen(double x, double y) {
  if (detail::Output *output = detail::VectorOutput()) {
    output->Path.moveTo(x, y);
  }
}

void AppendPathLine(double x, double y) {
  if (detail::Output *output = detail::VectorOutput()) {
    output->Path.lineTo(x, y);
  }
}

void AppendPathCurve(double x1, double y1, double x2, double y2, double x3, double y3) {
  if (detail::Output *output = detail::VectorOutput()) {
    output->Path.cubicTo(x1, y1, x2, y2, x3, y3);
  }
}

void AppendPathRectangle(double x, double y, double width, double height) {
  if (detail::Output *output = detail::VectorOutput()) {
    output->Path.addRect(x, y, width, height);
  }
}

void AppendPathCircle(double x, double y, double radius, double startAngle, double endAngle) {
  detail::Output *output = detail::VectorOutput();
  if (!output || radius < 0) {
    return;
  }
  constexpr double kFullTurn = 360.0;
  double sweep = endAngle - startAngle;
  if (sweep < 0) {
    sweep += kFullTurn * std::ceil(-sweep / kFullTurn);
  }
  const QRectF box(x - radius, y - radius, 2 * radius, 2 * radius);
  // Qt counts angles counter-clockwise on the screen; ours run clockwise (from +x to +y).
  output->Path.arcMoveTo(box, -startAngle);
  output->Path.arcTo(box, -startAngle, -std::min(sweep, kFullTurn));
}

void SetVectorColour(int red, int green, int blue, int alpha) {
  if (detail::Output *output = detail::VectorOutput()) {
    auto channel = [](int v) { return std::clamp(v, 0, kColourChannelMax); };
    output->VectorColour = QColor(channel(red), channel(green), channel(blue), channel(alpha));
  }
}

void StrokeCurrentPath(double width, int flags) {
  if (detail::Output *output = detail::VectorOutput()) {
    StrokeWith(*output, MakePen(*output, width, flags));
  }
}

void StrokePathDashed(double width, const std::vector<double> &pattern, int flags) {
  detail::Output *output = detail::VectorOutput();
  if (!output) {
    return;
  }
  QPen pen = MakePen(*output, width, flags);
  // Our pattern is in pixels; Qt's counts in pen widths and needs an even length. A dash
  // of 0 becomes a dot as long as the line is wide, centred on its place, so the period
  // stays the same.
  std::vector<double> pixels(pattern.begin(), pattern.end());
  if (pixels.size() % 2 == 1) {
    pixels.insert(pixels.end(), pattern.begin(), pattern.end());
  }
  const size_t count = pixels.size();
  const double dot = std::max(width, 1.0);
  std::vector<double> lengths = pixels;
  for (size_t i = 0; i < count; i += 2) {
    if (pixels[i] > 0) {
      continue;
    }
    const size_t before = (i + count - 1) % count;
    const size_t after = i + 1;
    const double half = std::min({dot / 2, pixels[before] / 2, pixels[after] / 2});
    lengths[i] = 2 * half;
    lengths[before] -= half;
    lengths[after] -= half;
  }
  for (double &length : lengths) {
    length = std::max(length, 0.0);
  }
  // A dot at the very start of the pattern begins half a dot early.
  const double offset = count > 0 && pixels[0] <= 0 ? lengths[0] / 2 : 0.0;
  // A pattern without length (nothing but zeros, or negative values) cannot be walked:
  // the line is stroked solid.
  double period = 0;
  for (const double length : pattern) {
    if (!(length >= 0)) {
      period = 0;
      break;
    }
    period += length;
  }
  if (lengths.empty() || !(period > 0)) {
    StrokeWith(*output, pen);
    return;
  }
  if (StrokeDashedLineDirectly(*output, width, lengths, offset, flags)) {
    return;
  }
  const double unit = width > 0 ? width : 1.0;
  QList<qreal> dashes;
  for (const double length : lengths) {
    dashes.append(length / unit);
  }
  pen.setDashPattern(dashes);
  pen.setDashOffset(offset / unit);
  StrokeWith(*output, pen);
}

void FillCurrentPath() {
  if (detail::Output *output = detail::VectorOutput()) {
    NoteWritten(*output, output->Path.controlPointRect(), 0);
    output->Painter->fillPath(output->Path, output->VectorColour);
    output->Path = QPainterPath();
  }
}

} // namespace runtime
