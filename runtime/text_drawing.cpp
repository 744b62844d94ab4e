/*
 * Draws text on the current raster output by rendering it with QPainter into a mask image, which
 * WriteCoverageMask then puts onto the output in the given colour. Both drawing calls build a
 * transform from the text cell to the output, report the text to the recorder if one is set, and
 * share the rendering step. Drawing, measuring and recording take the font from the same place.
 */
#include "runtime/text_drawing.h"

#include "runtime/drawing_state.h"
#include "runtime/fonts.h"
#include "runtime/raster_drawing.h"

#include <QFontMetrics>
#include <QPainter>
#include <QTransform>
#include <cmath>
#include <utility>

namespace runtime {

namespace {

std::function<void(const DrawnText &)> &DrawnTextRecorder() {
  static std::function<void(const DrawnText &)> recorder;
  return recorder;
}

// Room around the text cell for glyph parts that reach beyond it (italics, accents).
constexpr int kGlyphMargin = 4;

QFont CurrentFont() {
  if (const detail::Output *output = detail::RasterOutput()) {
    return output->State->Font;
  }
  return DefaultDrawingFont();
}

void RecordText(int x, int y, const QString &text, double angle, Colour colour) {
  if (const auto &recorder = DrawnTextRecorder()) {
    recorder({.Target = CurrentDrawTarget(),
              .X = x,
              .Y = y,
              .Text = text,
              .Font = CurrentFont(),
              .Angle = angle,
              .TextColour = colour});
  }
}

bool IsAntialiased(const QFont &font) {
  return !(font.styleStrategy() & QFont::NoAntialias);
}

// Renders `text` with the transform (text cell top-left at the local origin) into a
// coverage mask and writes it onto the output.
void DrawTextThrough(const QTransform &transform, const QString &text, Colour colour) {
  const QFont font = CurrentFont();
  const QFontMetrics metrics(font);
  const QRectF cell(0, 0, metrics.horizontalAdvance(text), metrics.ascent() + metrics.descent());
  // The metrics' bounding rectangle is relative to the baseline, so it moves down by the ascent to
  // share the cell's top-left origin.
  QRectF local = cell | QRectF(metrics.boundingRect(text)).translated(0, metrics.ascent());
  local.adjust(-kGlyphMargin, -kGlyphMargin, kGlyphMargin, kGlyphMargin);
  const QRect device = transform.mapRect(local).toAlignedRect();
  if (device.isEmpty()) {
    return;
  }
  // Only the part of the text that can land on the output is rendered.
  const QRect visible = device & QRect(0, 0, GetOutputWidth(), GetOutputHeight());
  if (visible.isEmpty()) {
    return;
  }
  QImage mask(visible.size(), QImage::Format_ARGB32_Premultiplied);
  // A new QImage has undefined contents; untouched pixels must count as no coverage.
  mask.fill(0);
  {
    // The block ends the painter before the mask is read.
    QPainter painter(&mask);
    painter.setRenderHint(QPainter::TextAntialiasing, IsAntialiased(font));
    painter.setRenderHint(QPainter::Antialiasing, IsAntialiased(font));
    painter.setFont(font);
    painter.setPen(Qt::white);
    // The shift to the mask's corner applies after the text's own transform: with visible.left()
    // at 96, output column 100 lands in mask column 4.
    painter.setTransform(transform * QTransform::fromTranslate(-visible.left(), -visible.top()));
    painter.drawText(QPointF(0, metrics.ascent()), text);
  }
  detail::WriteCoverageMask(mask, visible.left(), visible.top(), colour);
}

} // namespace

void SetDrawingFont(const QFont *font) {
  if (detail::Output *output = detail::RasterOutput()) {
    output->State->Font = font ? *font : DefaultDrawingFont();
  }
}

void DrawTextAt(int x, int y, const QString &text, Colour colour, std::optional<Colour> backColour) {
  const detail::Output *output = detail::RasterOutput();
  if (!output || text.isEmpty()) {
    return;
  }
  // The outline flag is masked out, so mode 0 with or without it fills the cell; other modes skip
  // the fill.
  if (backColour && (output->State->Mode & ~DrawingModeOutlined) == DrawingModeDefault) {
    const int savedMode = output->State->Mode;
    output->State->Mode = DrawingModeDefault; // the cell is filled, not outlined
    DrawBox(x, y, MeasureTextWidth(text), MeasureTextHeight(text), *backColour);
    output->State->Mode = savedMode;
  }
  // Recorded even when the text lies wholly outside the output and nothing gets rendered.
  RecordText(x, y, text, 0, colour);
  DrawTextThrough(QTransform::fromTranslate(x, y), text, colour);
}

void DrawRotatedTextAt(int x, int y, const QString &text, double angle, Colour colour) {
  if (!detail::RasterOutput() || text.isEmpty()) {
    return;
  }
  QTransform transform;
  transform.translate(x, y);
  // Qt turns clockwise for positive angles as y points down, hence the sign. Rotation applies
  // before the shift, so (x, y) stays fixed.
  transform.rotate(-angle);
  RecordText(x, y, text, angle, colour);
  DrawTextThrough(transform, text, colour);
}

void SetDrawnTextRecorder(std::function<void(const DrawnText &)> recorder) {
  DrawnTextRecorder() = std::move(recorder);
}

int MeasureTextWidth(const QString &text) {
  return QFontMetrics(CurrentFont()).horizontalAdvance(text);
}

// Depends on the font alone, so an empty text has the same height.
int MeasureTextHeight(const QString &) {
  const QFontMetrics metrics(CurrentFont());
  return metrics.ascent() + metrics.descent();
}

} // namespace runtime
