#include "board/render/text_box_lines.h"

#include "board/render/box_text_geometry.h"
#include "runtime/core/text.h"
#include "runtime/draw_target.h"
#include "runtime/fonts.h"
#include "runtime/text_drawing.h"
#include "shell/numbers.h"

namespace board {

namespace {

namespace F = shell::FontNumbers;
namespace Style = shell::TextStyleFlags;

constexpr int kTextBoxStyleFlags = Style::Underline | Style::StrikeOut | Style::Bold | Style::Italic;

} // namespace

TextBoxLines OpenTextBoxLines(const shell::DrawingObject &head, const DrawStyle &style) {
  runtime::DisposeFont(F::ScriptElement);
  runtime::MakeFont(F::ScriptElement, head.Text, TextBoxFontPoints(head.X3, style.Zoom),
                    runtime::RoundToInteger(head.Value) & kTextBoxStyleFlags);
  return {TextBoxPitch(head.X3, style.Zoom), head.IntParam};
}

bool DrawTextBoxLine(const shell::DrawingObject &line, const DrawStyle &style, const TextBoxLines &lines,
                     int number, runtime::Colour colour) {
  if (!runtime::IsFontValid(F::ScriptElement)) {
    return false;
  }
  const TextBoxLinePlace place = TextBoxLinePosition(style.XRounded(line.X1), style.YRounded(line.Y1),
                                                     lines.Pitch, lines.Rotation, number, style.Mm());
  runtime::SetDrawingFont(runtime::GetFontHandle(F::ScriptElement));
  runtime::SetDrawingMode(runtime::DrawingModeTransparent);
  runtime::DrawRotatedTextAt(place.TextX, place.TextY, line.Text, line.IntParam, colour);
  return true;
}

} // namespace board
