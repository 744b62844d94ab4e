#pragma once
// Text on the current raster output (draw_target.h), in the output's drawing font.
//
// Glyphs are rendered by Qt into a coverage mask and written into the picture by the
// drawing layer, so text honours the drawing mode (0 ignores the colour's alpha and keeps
// the target's alpha, 0x10 blends, 0x100 writes all channels, 8 writes alpha only) and
// the clip like every other raster operation.
#include "runtime/colours.h"
#include "runtime/draw_target.h"

#include <QFont>
#include <QString>
#include <functional>
#include <optional>

namespace runtime {

// Sets the font of the current output (a font of fonts.h by GetFontHandle); null selects
// the default font. The font stays with the target.
void SetDrawingFont(const QFont *font);

// Draws `text` with the top-left of its cell at (x, y) (the baseline lies at y + ascent).
// The back colour fills the text cell (advance x (ascent + descent)) first, in mode 0
// only.
void DrawTextAt(int x, int y, const QString &text, Colour colour,
                std::optional<Colour> backColour = std::nullopt);
// Draws `text` rotated counter-clockwise by `angle` degrees about (x, y), which is the
// top-left of the unrotated text cell; 270 reads downwards.
void DrawRotatedTextAt(int x, int y, const QString &text, double angle, Colour colour);

// Advance width and height (ascent + descent) of `text` in the current output's font;
// without an output, in the default font.
int MeasureTextWidth(const QString &text);
int MeasureTextHeight(const QString &text);

// A text as DrawTextAt or DrawRotatedTextAt drew it: its target, the corner the call gave,
// the text, font, angle in degrees and colour.
struct DrawnText {
  DrawTarget Target;
  int X = 0;
  int Y = 0;
  QString Text;
  QFont Font;
  double Angle = 0;
  Colour TextColour = 0;
};
// Tests: every text DrawTextAt or DrawRotatedTextAt draws is handed to the recorder as well
// (to read what a picture says); an empty function stops the recording.
void SetDrawnTextRecorder(std::function<void(const DrawnText &)> recorder);

} // namespace runtime
