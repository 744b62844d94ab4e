/*
 * Makes the font of a text box from its head, then draws the box's lines with it one at a time.
 * OpenTextBoxLines has to run first: it leaves the font under number ScriptElement, where
 * DrawTextBoxLine picks it up, and returns the spacing and rotation to pass along with every line.
 */
#include "board/render/text_box_lines.h"

#include "board/render/box_text_geometry.h"
#include "runtime/core/text.h"
#include "runtime/draw_target.h"
#include "runtime/editor_lines.h"
#include "runtime/fonts.h"
#include "runtime/text_drawing.h"
#include "shell/numbers.h"

namespace board {

namespace {

namespace F = shell::FontNumbers;
namespace Style = shell::TextStyleFlags;

constexpr int kTextBoxStyleFlags = Style::Underline | Style::StrikeOut | Style::Bold | Style::Italic;

} // namespace

TextBoxLineSpacing TextBoxSpacingOf(const QFont &font, const DrawStyle &style) {
  const runtime::EditorLines editor = runtime::EditorLinesOf(font);
  return {editor.Inset * static_cast<double>(style.ScreenPixel), editor.Pitch};
}

TextBoxLineSpacing BoardTextBoxSpacingOf(const QFont &font) {
  return TextBoxSpacingOf(font, BoardDrawStyle());
}

TextBoxLines OpenTextBoxLines(const shell::DrawingObject &head, const DrawStyle &style) {
  // All boxes share this font number. Disposing first means a size that makes no font cannot leave
  // the previous box's font in use.
  runtime::DisposeFont(F::ScriptElement);
  runtime::MakeFont(F::ScriptElement, head.Text, TextBoxFontPoints(head.X3, style.Zoom),
                    runtime::RoundToInteger(head.Value) & kTextBoxStyleFlags);
  const QFont *font = runtime::GetFontHandle(F::ScriptElement);
  // Without a font the spacing stays at its defaults, and DrawTextBoxLine returns false before
  // using it.
  return {font != nullptr ? TextBoxSpacingOf(*font, style) : TextBoxLineSpacing{}, head.IntParam};
}

bool DrawTextBoxLine(const shell::DrawingObject &line, const DrawStyle &style, const TextBoxLines &lines,
                     int number, runtime::Colour colour) {
  if (!runtime::IsFontValid(F::ScriptElement)) {
    return false;
  }
  const TextBoxLinePlace place = TextBoxLinePosition(style.XRounded(line.X1), style.YRounded(line.Y1),
                                                     lines.Spacing, lines.Rotation, number, style.Mm());
  runtime::SetDrawingFont(runtime::GetFontHandle(F::ScriptElement));
  runtime::SetDrawingMode(runtime::DrawingModeTransparent);
  // The head's rotation sets the place, the line's own IntParam turns the letters, so both must
  // hold the same angle.
  runtime::DrawRotatedTextAt(place.TextX, place.TextY, line.Text, line.IntParam, colour);
  return true;
}

} // namespace board
