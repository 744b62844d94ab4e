/*
 * Moves a text box between the open tool and the object list. While the box is open, its state is
 * spread over the frame sprite, the tool's font and colour globals, the angle spin and the editor
 * control. Committing gathers these into a TextBoxEntry, has MakeTextBoxRecords turn it into a
 * head and line records, and adds those to the page. Reopening goes the other way: it reads the
 * head and its group, starts the tool, then fills frame and editor. Canvas positions are zoomed
 * pixels and stored ones are divided by the zoom factor.
 */
#include "board/tools/boxes/text_box.h"

#include "board/colour_swatches.h"
#include "board/render/board_redraw.h"
#include "board/tool_frame/reopening.h"
#include "board/tools/boxes/box_frame.h"
#include "board/tools/boxes/text_box_geometry.h"
#include "board/tools/tool_controls.h"
#include "runtime/controls.h"
#include "runtime/core/list.h"
#include "runtime/core/text.h"
#include "runtime/dialogs.h"
#include "runtime/fonts.h"
#include "shell/board_items.h"
#include "shell/codes.h"
#include "shell/global_state.h"
#include "shell/numbers.h"
#include "shell/object_edits.h"
#include "shell/object_kinds.h"
#include "shell/object_lists.h"
#include "shell/object_sorting.h"
#include "shell/program_procedures.h"

#include <algorithm>
#include <array>
#include <utility>

namespace board {

namespace {

namespace C = shell::ControlNumbers;
namespace F = shell::FontNumbers;
namespace Names = shell::BoardItemNames;
using shell::Globals;
using toolcontrols::Show;

constexpr int kEditor = C::BoardTextEditor;
constexpr float kParkingFactor = 4;      // the frame waits this many sheet sizes off the sheet
constexpr double kButtonFontPoints = 10; // the font button shows its family at this size
constexpr std::array kHiddenFindButtons{C::EditFoundObjectButton, C::DeleteObjectButton, C::NextHitButton};

// At least 1, so the divisions at commit cannot meet a zero and a reopened frame cannot collapse
// to no size.
int Zoom() {
  return std::max(Globals.ZoomFactor, 1);
}

// A missing editor counts as empty, which sends a commit down its refusal path. Spaces alone do
// count as text.
bool EditorIsEmpty() {
  return !runtime::IsControlValid(kEditor) || runtime::GetControlText(kEditor).isEmpty();
}

int SpinRotation() {
  return runtime::IsControlValid(C::TextAngleSpin)
             ? static_cast<int>(runtime::ParseInteger(runtime::GetControlText(C::TextAngleSpin)))
             : 0;
}

// The text box's font made from the tool's three font globals, on the editor, and the
// family on the font button.
void ApplyTextBoxFont() {
  // The font is made again under the same number, so the editor has to be handed the new handle
  // further down.
  runtime::DisposeFont(F::BoardTextBox);
  runtime::MakeFont(F::BoardTextBox, Globals.TextBoxFontName, Globals.TextBoxFontSize,
                    Globals.TextBoxFontStyle);
  if (runtime::IsControlValid(C::TextFontButton)) {
    QFont button(Globals.TextBoxFontName);
    button.setPointSizeF(kButtonFontPoints);
    runtime::SetControlFont(C::TextFontButton, button);
  }
  if (runtime::IsFontValid(F::BoardTextBox) && runtime::IsControlValid(kEditor)) {
    runtime::SetControlFont(kEditor, *runtime::GetFontHandle(F::BoardTextBox));
  }
}

void ShowTextBoxColour() {
  if (runtime::IsControlValid(kEditor)) {
    runtime::SetControlColour(kEditor, runtime::ColourText, Globals.TextBoxColour);
  }
  PaintColourSwatch(C::TextColourButton, Globals.TextBoxColour, shell::ImageNumbers::TextColourSwatch);
}

} // namespace

QStringList TextBoxEditorLines() {
  return runtime::IsControlValid(kEditor) ? runtime::GetControlShownLines(kEditor) : QStringList();
}

void CommitTextBoxText() {
  // The frame is looked up before the check because its place and size go into the records;
  // without a frame nothing is stored, even if the editor holds text.
  shell::BoardSprite *frame = shell::SelectBoardSprite(shell::BoardSprites, Names::TextBox);
  if (EditorIsEmpty() || frame == nullptr) {
    runtime::ShowMessageBox(QStringLiteral("Text speichern"),
                            QStringLiteral("Kein Text vorhanden, daher Abbruch"));
    RefreshBoardFull();
    return;
  }
  TextBoxEntry entry;
  entry.X = frame->X;
  entry.Y = frame->Y;
  entry.Width = frame->Width;
  entry.Height = frame->Height;
  entry.ZoomFactor = Zoom();
  entry.FontName = Globals.TextBoxFontName;
  entry.FontSize = Globals.TextBoxFontSize;
  entry.FontStyle = Globals.TextBoxFontStyle;
  entry.Rotation = SpinRotation();
  entry.Colour = Globals.TextBoxColour;
  // Wrapped lines are taken as shown, so a paragraph wrapped in two becomes two line records.
  entry.Lines = TextBoxEditorLines();
  const std::vector<shell::DrawingObject> records = MakeTextBoxRecords(entry, shell::NewObjectRecord());
  // The lines take the ids after the head's.
  for (std::size_t line = 1; line < records.size(); ++line) {
    // The head's id came with its blank record, hence the start at 1: three lines make four
    // records and take three ids. MakeTextBoxRecords has counted the same ids up by itself, so the
    // two must stay in step.
    shell::TakeNextObjectId();
  }
  // The head's record also takes out a reopened box (head and lines) for undo.
  for (const shell::DrawingObject &record : records) {
    shell::AddNewObject(record);
  }

  // The home place is noted in stored units before parking overwrites X and Y: a frame at 200 with
  // zoom 2 gets home 100.
  const auto zoom = static_cast<float>(Zoom());
  frame->HomeX = frame->X / zoom;
  frame->HomeY = frame->Y / zoom;
  // A sheet of 800 x 600 parks the frame at 5600 in both directions, well outside the sheet.
  const float parked = kParkingFactor * (Globals.SheetWidth + Globals.SheetHeight);
  frame->X = parked;
  frame->Y = parked;
  Show(kEditor, false);
  RefreshBoardFull();
}

void OpenTextboxForEditing(std::int32_t id) {
  const auto &records = std::as_const(shell::ObjectList);
  const auto head = std::ranges::find_if(records, [id](const shell::DrawingObject &object) {
    return object.Id == id && object.Kind == shell::ObjectKindCodes::TextBox;
  });
  // An unknown id, or one of another kind, leaves before any state has changed.
  if (head == records.end()) {
    return;
  }
  Globals.EditedObjectId = id;
  // A copy, because the list is sorted and the tool started before the last of these fields are
  // read.
  const shell::DrawingObject stored = *head;
  const ReopenedTextBox box = ReopenedTextBoxFrame(stored, Zoom(), Globals.CellPixels);
  toolcontrols::SetText(C::TextAngleSpin, runtime::FormatInteger(stored.IntParam));
  Globals.TextBoxFontSize = box.FontSize;
  Globals.TextBoxFontName = stored.Text;
  Globals.TextBoxFontStyle = box.FontStyle;
  runtime::EmptyList(shell::EditList);
  // The head shares the group id with its lines but holds the font name in Text, so it is left out
  // here.
  for (const shell::DrawingObject &object : records) {
    if (object.GroupId == id && object.Id != id) {
      runtime::StepToLastElement(shell::EditList);
      runtime::AddElementAfterCurrent(shell::EditList)->Text = object.Text;
    }
  }
  // The box stays in the worksheet, hidden while it is open.
  shell::SetDisplayMark(
      [id](const shell::DrawingObject &object) { return object.GroupId == id || object.Id == id; },
      shell::DisplayMark::Suppressed, 1);
  Globals.SelectedObjectId = 0;
  for (const int button : kHiddenFindButtons) {
    Show(button, false);
  }
  shell::SortObjectsById();

  StartToolKeepingReopenedObject(shell::StartTextboxTool);
  // In a script document the reopening ends here, before colour, frame and editor are filled.
  if (Globals.DocumentType == shell::DocumentTypeCodes::Script) {
    return;
  }
  Globals.TextBoxColour = stored.Colour;
  Globals.TextPreviewColour = stored.Colour;
  ApplyTextBoxFont();
  ShowTextBoxColour();

  // X and Y are canvas pixels while the home place stays in stored units, as at commit. The frame
  // image is rebuilt last because the new width and height must be in place first.
  if (shell::BoardSprite *frame = shell::SelectBoardSprite(shell::BoardSprites, Names::TextBox)) {
    frame->X = box.X;
    frame->Y = box.Y;
    frame->HomeX = stored.X1;
    frame->HomeY = stored.Y1;
    frame->Width = box.Width;
    frame->Height = box.Height;
    RebuildBoxFrameImage();
  }
  if (runtime::IsControlValid(kEditor)) {
    QStringList lines;
    for (const shell::DrawingObject &line : shell::EditList) {
      lines.append(line.Text);
    }
    // Each stored line returns with a hard break, so a line that was wrapped at commit comes back
    // as separate lines.
    runtime::SetControlText(kEditor, lines.join(QLatin1Char('\n')));
  }
  // The preview draws the editor's shown lines, so it has to follow the setting of the text.
  shell::DrawTextboxPreview();
  shell::SetDisplayMark([](const shell::DrawingObject &) { return true; }, shell::DisplayMark::Suppressed, 0);
}

bool ToolInUseTypesIntoBoardEditor() {
  // The menu states grey the popup's edit items by the same rule of the mode codes.
  return shell::EditsInBoardEditor(Globals.WorkMode);
}

} // namespace board
