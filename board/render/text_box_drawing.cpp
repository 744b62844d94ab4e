// Text boxes and the full-page text as DrawObject meets their records. A text box's head
// makes the box's font and its line pitch; each line of the group then stands one pitch
// further from the box position, turned with the box. The full-page text is gathered record
// by record and drawn after each.
#include "board/board_settings.h"
#include "board/render/box_object_drawing.h"
#include "board/render/box_text_geometry.h"
#include "board/render/box_text_kinds.h"
#include "board/render/full_page_text.h"
#include "board/render/object_drawing.h"
#include "board/render/object_drawing_kinds.h"
#include "runtime/core/text.h"
#include "runtime/draw_target.h"
#include "runtime/fonts.h"
#include "runtime/text_drawing.h"
#include "shell/global_state.h"
#include "shell/numbers.h"

namespace board {

namespace {

using shell::DrawingObject;
namespace F = shell::FontNumbers;
namespace Items = shell::ItemNumbers;
namespace Style = shell::TextStyleFlags;

constexpr int kTextStyleFlags = Style::Underline | Style::StrikeOut | Style::Bold | Style::Italic;
constexpr QChar kFullPageLineEnd = u'\r';

// The rotation of the text box being drawn: its head's; the lines advance across it.
int TextBoxRotation = 0;
// The lines of the full-page text drawn so far in this render, each ended by a CR.
QString FullPageTextSoFar;

void OpenTextBox(const DrawingObject &head, const DrawStyle &style) {
  DrawnGroupId = head.Id;
  runtime::DisposeFont(F::ScriptElement);
  runtime::MakeFont(F::ScriptElement, head.Text, TextBoxFontPoints(head.X3, style.Zoom),
                    runtime::RoundToInteger(head.Value) & kTextStyleFlags);
  TextBoxLinePitch = TextBoxPitch(head.X3, style.Zoom);
  TextBoxRotation = head.IntParam;
  BoxLineIndex = 0;
}

void DrawTextBoxLine(const DrawingObject &line, const DrawStyle &style) {
  if (!runtime::IsFontValid(F::ScriptElement)) {
    return; // the head's size made no font
  }
  const int number = BoxLineIndex + 1;
  const TextBoxLinePlace place = TextBoxLinePosition(style.XRounded(line.X1), style.YRounded(line.Y1),
                                                     TextBoxLinePitch, TextBoxRotation, number, style.Mm());
  BoxLineIndex = number;
  runtime::SetDrawingFont(runtime::GetFontHandle(F::ScriptElement));
  runtime::SetDrawingMode(runtime::DrawingModeTransparent);
  runtime::DrawRotatedTextAt(place.TextX, place.TextY, line.Text, line.IntParam,
                             static_cast<runtime::Colour>(ObjectColour(line, HighlightGroup::TextBoxes)));
}

} // namespace

void DrawTextBoxRecord(const DrawingObject &object, const DrawStyle &style) {
  if (IsHiddenByItemWithGrade(Items::HideTextBoxFields)) {
    return;
  }
  if (object.Id == object.GroupId) {
    OpenTextBox(object, style);
  } else if (IsLineOfDrawnGroup(object)) {
    DrawTextBoxLine(object, style);
  }
}

void DrawFullPageTextRecord(const DrawingObject &object, const DrawStyle & /*style*/) {
  if (IsMainMenuItemChecked(Items::HideFlowText)) {
    return;
  }
  if (object.Id == object.GroupId) {
    DrawnGroupId = object.Id;
    FullPageTextSoFar.clear();
  } else if (IsLineOfDrawnGroup(object)) {
    FullPageTextSoFar += object.Text + kFullPageLineEnd;
  }
  DrawFullPageText(FullPageTextSoFar);
}

} // namespace board
