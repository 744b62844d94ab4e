// Text boxes and the full-page text as DrawObject meets their records. A text box's head
// makes the box's font and its line pitch; each line of the group then stands one pitch
// further from the box position, turned with the box. The full-page text is gathered record
// by record and drawn after each.
#include "board/board_settings.h"
#include "board/render/box_object_drawing.h"
#include "board/render/box_text_kinds.h"
#include "board/render/full_page_text.h"
#include "board/render/object_drawing.h"
#include "board/render/object_drawing_kinds.h"
#include "board/render/text_box_lines.h"
#include "shell/global_state.h"
#include "shell/numbers.h"

namespace board {

namespace {

using shell::DrawingObject;
namespace Items = shell::ItemNumbers;

constexpr QChar kFullPageLineEnd = u'\r';

// What the head of the text box being drawn set up for its lines.
TextBoxLines DrawnTextBox;
// The lines of the full-page text drawn so far in this render, each ended by a CR.
QString FullPageTextSoFar;

void OpenTextBox(const DrawingObject &head, const DrawStyle &style) {
  DrawnGroupId = head.Id;
  DrawnTextBox = OpenTextBoxLines(head, style);
  BoxLineIndex = 0;
}

void DrawLineOfTextBox(const DrawingObject &line, const DrawStyle &style) {
  const int number = BoxLineIndex + 1;
  if (DrawTextBoxLine(line, style, DrawnTextBox, number,
                      static_cast<runtime::Colour>(ObjectColour(line, HighlightGroup::TextBoxes)))) {
    BoxLineIndex = number;
  }
}

} // namespace

void DrawTextBoxRecord(const DrawingObject &object, const DrawStyle &style) {
  if (IsHiddenByItemWithGrade(Items::HideTextBoxFields)) {
    return;
  }
  if (object.Id == object.GroupId) {
    OpenTextBox(object, style);
  } else if (IsLineOfDrawnGroup(object)) {
    DrawLineOfTextBox(object, style);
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
