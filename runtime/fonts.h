#pragma once
// Numbered fonts, the family substitutions and the program's own font files.
//
// The program names Windows families; they map to installed free fonts:
// "Courier New" -> Liberation Mono, "Arial" -> Liberation Sans, "Verdana" -> DejaVu Sans,
// "Comic Sans MS" -> Comic Neue. A registered font file adds its families and an alias
// (the program's family name, e.g. "Brettolo" for the staged Andika file).
#include "runtime/core/numbered.h"

#include <QFont>
#include <QString>

namespace runtime {

// Style flags of MakeFont, combinable with "|".
enum FontFlag : int {
  FontUnderline = 0x4,
  FontStrikeOut = 0x8,
  FontHighQuality = 0x10, // anti-aliased glyphs
  FontBold = 0x100,
  FontItalic = 0x200,
};
constexpr double kPointsPerInch = 72.0;
constexpr double kFallbackDpi = 96.0;
// Larger fonts are not made (MakeFont gives 0).
constexpr int kMaxFontPixels = 4096;

// Makes font `number` (kAnyNumber for a free one; results as for every numbered object);
// the size in points becomes round(points x dpi / 72) pixels with the screen's DPI (96
// without a screen), on every target.
int MakeFont(int number, const QString &family, double points, int flags = 0);
void DisposeFont(int number);
bool IsFontValid(int number);
// The font, for SetDrawingFont and controls; null when the number holds no font. Valid
// until the font is disposed or made again.
QFont *GetFontHandle(int number);

// The screen's logical DPI (96 when there is no screen).
double GetScreenDpi();
// round(points x dpi / 72); 0 for sizes of 0 or less, above kMaxFontPixels or not a number.
int PointsToPixels(double points);

// Installs the family substitutions (done by MakeFont on first use as well).
void InstallFontSubstitutions();

// Registers the families of a font file for this process, plus `alias` as another name
// of its first family. False when the file holds no usable font.
bool RegisterFontFile(const QString &path, const QString &alias);
// Removes a font registered by RegisterFontFile (its families and alias).
void UnregisterFontFile(const QString &path);

// The font a target starts with.
QFont DefaultDrawingFont();

// The windows place their controls in pixels for the desktop's 8-point dialog font with its
// metrics, so every control starts with Liberation Sans at 8 points (with the screen's DPI),
// anti-aliased like the desktop's own text.
constexpr double kControlFontPoints = 8;
QFont DefaultControlFont();
// A font as a control shows it: anti-aliased whatever its high-quality flag says (the flag
// governs drawing on pictures only).
QFont ControlFontOf(const QFont &font);

} // namespace runtime
