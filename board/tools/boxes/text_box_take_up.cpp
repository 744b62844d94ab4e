// The object search's find of a text box: its font, colour and rotation loaded for the
// editor, its lines drawn over in the pick colour and marked, each kept in the edit list.
#include "board/render/box_text_geometry.h"
#include "board/render/text_box_lines.h"
#include "board/tool_frame/found_object_items.h"
#include "board/tool_frame/search_marks.h"
#include "board/tools/boxes/text_box.h"
#include "board/tools/tool_controls.h"
#include "primitives/draw_style.h"
#include "runtime/colours.h"
#include "runtime/controls.h"
#include "runtime/core/list.h"
#include "runtime/fonts.h"
#include "runtime/text_drawing.h"
#include "shell/global_state.h"
#include "shell/numbers.h"
#include "shell/object_lists.h"

#include <cmath>
#include <utility>

namespace board {

namespace {

namespace C = shell::ControlNumbers;
namespace F = shell::FontNumbers;
namespace Style = shell::TextStyleFlags;
using shell::DrawingObject;
using shell::Globals;
using toolcontrols::Show;

// The pick colour of the highlighted lines (opaque magenta).
constexpr runtime::Colour kTextBoxPickColour = 0xFFFF00FFu;
// Only these four bits of the stored style reach the font the lines are drawn over with; the
// editor's font further down gets the whole style value.
constexpr int kTakenUpTextBoxStyleFlags = Style::Underline | Style::StrikeOut | Style::Bold | Style::Italic;

// A box is one head record and its lines, tied by GroupId. With head 12, records 13 and 14 of
// group 12 are lines, while 12 itself is left out even if it carries its own id as group.
bool IsTextBoxLine(const DrawingObject &record, std::int32_t head) {
  return record.GroupId == head && record.Id != head;
}

// Stepping to the last element first makes the new one an append, so the edit list keeps the order
// of the calls: the head, then the lines as they stand in the object list.
void KeepTextBoxLineInEditList(const DrawingObject &record) {
  runtime::StepToLastElement(shell::EditList);
  runtime::AddElementAfterCurrent(shell::EditList)->Id = record.Id;
}

// Draws the box's lines over in the pick colour where the board draws them, and marks them.
void HighlightTextBoxLines(const DrawingObject &head) {
  const DrawStyle style = BoardDrawStyle();
  // TakeUpTextBox must have made this font for the box before the call. Without a font the spacing
  // stays at its defaults and no text is drawn, but the lines are still marked and kept below.
  const QFont *font = runtime::GetFontHandle(F::ScriptElement);
  const TextBoxLineSpacing spacing = font != nullptr ? TextBoxSpacingOf(*font, style) : TextBoxLineSpacing{};
  DrawOnBoardCanvas([&] {
    runtime::SetDrawingFont(font);
    runtime::SetDrawingMode(runtime::DrawingModeTransparent);
    int line = 0;
    for (const DrawingObject &record : std::as_const(shell::ObjectList)) {
      if (!IsTextBoxLine(record, head.Id)) {
        continue;
      }
      // Lines are numbered from 1 in object list order, and the number decides how far down the
      // box a line is placed, so the list order must be the reading order.
      ++line;
      const TextBoxLinePlace place = TextBoxLinePosition(style.XRounded(record.X1), style.YRounded(record.Y1),
                                                         spacing, head.IntParam, line, style.Mm());
      if (font != nullptr) {
        runtime::DrawRotatedTextAt(place.TextX, place.TextY, record.Text, record.IntParam,
                                   kTextBoxPickColour);
      }
    }
  });
  for (const DrawingObject &record : std::as_const(shell::ObjectList)) {
    if (IsTextBoxLine(record, head.Id)) {
      eraser::MarkFoundById(record.Id);
      KeepTextBoxLineInEditList(record);
    }
  }
}

} // namespace

// Loads the head's values into the globals first, because the fonts made further down read them,
// then marks the head before its lines.
TakeUp TakeUpTextBox(const DrawingObject &head) {
  auto &g = Globals;
  g.SelectedObjectId = head.Id;
  toolcontrols::SetText(C::TextAngleSpin, QString::number(head.IntParam));
  g.TextBoxFontName = head.Text;
  // The head keeps its font size in X3 and its style flags in Value, both as floating-point
  // numbers; a size of 11.6 becomes 12 here.
  g.TextBoxFontSize = static_cast<std::int32_t>(std::lround(head.X3));
  g.TextBoxFontStyle = static_cast<std::int32_t>(std::lround(head.Value));
  g.DrawColour = head.Colour;
  for (const int button : {C::DeleteTextButton, C::EditFoundObjectButton, C::NextHitButton}) {
    Show(button);
  }
  runtime::DisposeFont(F::ScriptElement);
  // Takes the unrounded size from the head and fits it to the zoom, so that the highlight covers
  // the text on the board; the editor's font below uses the rounded size.
  runtime::MakeFont(F::ScriptElement, head.Text, TextBoxFontPoints(head.X3, TakeUpZoom()),
                    g.TextBoxFontStyle & kTakenUpTextBoxStyleFlags);
  AnchorAtFound(head);
  eraser::MarkFoundById(head.Id);
  KeepTextBoxLineInEditList(head);
  HighlightTextBoxLines(head);
  runtime::DisposeFont(F::BoardTextBox);
  runtime::MakeFont(F::BoardTextBox, g.TextBoxFontName, g.TextBoxFontSize, g.TextBoxFontStyle);
  if (runtime::IsFontValid(F::BoardTextBox) && runtime::IsControlValid(C::BoardTextEditor)) {
    runtime::SetControlFont(C::BoardTextEditor, *runtime::GetFontHandle(F::BoardTextBox));
  }
  Show(C::DeleteTextButton);
  Show(C::EditFoundObjectButton);
  return TakeUp::Found;
}

} // namespace board
