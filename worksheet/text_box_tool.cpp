#include "worksheet/text_box_tool.h"

#include "board/colour_swatches.h"
#include "board/guide_rulers.h"
#include "board/object_control_window.h"
#include "board/orientation_thumbnail.h"
#include "board/render/board_redraw.h"
#include "board/render/box_text_geometry.h"
#include "board/render/quick_redraw.h"
#include "board/render/text_box_lines.h"
#include "board/tool_frame/canvas_state.h"
#include "board/tool_frame/tool_state.h"
#include "board/tool_frame/tool_table.h"
#include "board/tool_sprites.h"
#include "board/tools/boxes/text_box.h"
#include "board/tools/tool_controls.h"
#include "help/help_places.h"
#include "runtime/controls.h"
#include "runtime/core/text.h"
#include "runtime/dialogs.h"
#include "runtime/draw_target.h"
#include "runtime/editor_menus.h"
#include "runtime/fonts.h"
#include "runtime/menus.h"
#include "runtime/status_bar.h"
#include "runtime/text_drawing.h"
#include "runtime/windows.h"
#include "shell/board_items.h"
#include "shell/board_scale.h"
#include "shell/codes.h"
#include "shell/global_state.h"
#include "shell/global_tables.h"
#include "shell/menu_enabling.h"
#include "shell/menu_item_sets.h"
#include "shell/numbers.h"
#include "shell/program_procedures.h"
#include "shell/script_element_fonts.h"
#include "worksheet/edited_object.h"

#include <QFont>
#include <algorithm>
#include <array>
#include <cmath>

namespace worksheet {

namespace {

namespace C = shell::ControlNumbers;
namespace F = shell::FontNumbers;
namespace M = shell::WorkModeCodes;
namespace Names = shell::BoardItemNames;
namespace Kinds = shell::ScriptElementKindCodes;
using board::toolcontrols::Enable;
using board::toolcontrols::SetState;
using board::toolcontrols::Show;
using runtime::RoundToInteger;
using shell::Globals;

constexpr int kEditor = C::BoardTextEditor;
constexpr qint64 kPressed = 1;
constexpr qint64 kReleased = 0;
constexpr int kIconField = 0;
constexpr float kBoxMillimetresPerCell = 5;
constexpr float kEditorInsetMm = 2;      // the editor lies this far inside the frame
constexpr double kButtonFontPoints = 10; // the font button shows the chosen family at this size
constexpr int kBlack = 0;
constexpr int kScriptEditorBackground = 0xC5FFFF; // a pale yellow, 0xBBGGRR
constexpr float kScriptEditorMargin = 1.5F;       // sheet borders above and left of the editor
constexpr float kChapterCells = 6;
constexpr float kSectionCells = 3;

// The keys that reach the editor while the tool runs, instead of the main window's shortcuts.
constexpr std::array kEditorKeys{runtime::KeyLeft, runtime::KeyRight, runtime::KeyDelete, runtime::KeyUp,
                                 runtime::KeyDown};

// A numbered font, or nullptr when it could not be made (a size of no points).
const QFont *FontIfMade(int font) {
  return runtime::IsFontValid(font) ? runtime::GetFontHandle(font) : nullptr;
}

int Zoom() {
  return std::max(Globals.ZoomFactor, 1);
}

float Millimetre() {
  return Globals.CellPixels / kBoxMillimetresPerCell;
}

shell::BoardSprite *TextBoxFrame() {
  return shell::SelectBoardSprite(shell::BoardSprites, Names::TextBox);
}

// The editor inside the frame: inset on every side, rounded to whole pixels.
void PlaceEditorInFrame(const shell::BoardSprite &frame) {
  const float inset = kEditorInsetMm * Millimetre();
  runtime::SetControlBounds(kEditor, RoundToInteger(frame.X + inset), RoundToInteger(frame.Y + inset),
                            RoundToInteger(frame.Width - 2 * inset),
                            RoundToInteger(frame.Height - 2 * inset));
}

const QFont *TextBoxFont() {
  if (!runtime::IsFontValid(F::BoardTextBox)) {
    runtime::MakeFont(F::BoardTextBox, Globals.TextBoxFontName, Globals.TextBoxFontSize,
                      Globals.TextBoxFontStyle);
  }
  return FontIfMade(F::BoardTextBox);
}

void CreateEditor(int x, int y, int width, int height) {
  if (runtime::IsControlValid(kEditor)) {
    runtime::DisposeControl(kEditor);
  }
  runtime::BeginChildControls(C::BoardCanvas);
  // A right click opens the program's symbol menu (the main window's right-button event) alone.
  runtime::CreateEditorControl(kEditor, x, y, width, height);
  runtime::LeaveEditorMenuToProgram(kEditor);
  runtime::EndChildControls();
}

// The script element's row on the page: its top and bottom, 0 for a row not laid out.
float ScriptRowEdge(const std::vector<float> &edges) {
  const auto row = static_cast<std::size_t>(std::max(Globals.ScriptMarkerRow, 0));
  return row < edges.size() ? edges[row] : 0.0F;
}

// The editor of a script element: across the page inside its borders, at the height the
// element kind takes.
void CreateScriptEditor() {
  const auto &g = Globals;
  const float border = g.SheetBorder;
  const float cell = g.CellPixels;
  const float left = kScriptEditorMargin * border;
  const float width = g.SheetWidth - 2 * border;
  float top = kScriptEditorMargin * border;
  float height = g.SheetHeight - 2 * border;
  const bool before =
      runtime::IsControlValid(C::InsertBeforeOption) && runtime::GetControlState(C::InsertBeforeOption) != 0;
  const float sectionTop =
      before ? ScriptRowEdge(shell::ScriptRowTops) + g.MarginTop + border - kSectionCells * cell
             : ScriptRowEdge(shell::ScriptRowBottoms) + g.MarginTop + border;
  switch (g.ScriptElementKind) {
  case Kinds::Chapter:
    height = kChapterCells * cell;
    break;
  case Kinds::Section:
  case Kinds::Footnote:
    top = sectionTop;
    height = kSectionCells * cell;
    break;
  default:
    break;
  }
  CreateEditor(RoundToInteger(left), RoundToInteger(top), RoundToInteger(width), RoundToInteger(height));
  Globals.DrawColour = kBlack;
  runtime::SetControlColour(kEditor, runtime::ColourText, Globals.TextBoxColour);
  runtime::SetControlColour(kEditor, runtime::ColourBackground, kScriptEditorBackground);
  MakeScriptEditorFont(g.ScriptElementKind);
  if (const QFont *font = FontIfMade(F::ScriptElement)) {
    runtime::SetControlFont(kEditor, *font);
  }
  runtime::FocusControl(kEditor);
  board::KeepSpriteOnStow = 1;
}

// The editor of a board text box, inside the frame brought to its home.
void CreateSheetEditor(shell::BoardSprite &frame) {
  const auto zoom = static_cast<float>(Zoom());
  frame.X = frame.HomeX * zoom;
  frame.Y = frame.HomeY * zoom;
  Globals.ActiveSpriteName = Names::TextBox.toString();
  const float inset = kEditorInsetMm * Millimetre();
  CreateEditor(RoundToInteger(frame.X + inset), RoundToInteger(frame.Y + inset),
               RoundToInteger(frame.Width - 2 * inset), RoundToInteger(frame.Height - 2 * inset));
  Globals.DrawColour = kBlack;
  runtime::SetControlColour(kEditor, runtime::ColourText, Globals.TextBoxColour);
  if (const QFont *font = TextBoxFont()) {
    runtime::SetControlFont(kEditor, *font);
  }
  runtime::FocusControl(kEditor);
  board::KeepSpriteOnStow = 1;
  board::PaintColourSwatch(C::TextColourButton, Globals.TextBoxColour, shell::ImageNumbers::TextColourSwatch);
}

// What the tool shows around a script page's editor.
void PrepareScriptPage() {
  SetState(C::SelectionButton, kReleased);
  shell::HideStepMoveControls();
  Show(C::MoveToLastClickButton, false);
  Show(C::StepMovePad, false);
  if (runtime::IsWindowValid(shell::WindowNumbers::ObjectControl)) {
    runtime::SetWindowHidden(shell::WindowNumbers::ObjectControl, false);
  }
  Enable(C::ScriptToolBar, false);
  Enable(C::ScriptMarkerPanel, false);
}

// What the tool shows around a drawing sheet's frame: the tool in use is ended first.
void PrepareDrawingSheet() {
  board::ResetToolState();
  Globals.WorkMode = M::TextBoxEntry;
  board::SelectToolButton(C::TextBoxButton);
  Show(C::LineStyleCombo, false);
  Show(C::ColourButton, false);
  shell::HideStepMoveControls();
  board::ShowObjectControls(board::kStepMoveControls);
  board::ParkGuideRulersAndTapes();
}

void ShowSheetControls() {
  board::RefreshBoardFull();
  Show(C::TextBoxPanel);
  Show(C::StepWidthLabel);
  Show(C::StepSpin);
  Show(C::NewTextBoxButton, false);
  if (runtime::IsControlValid(C::BoardCanvas)) {
    runtime::SetControlAttribute(C::BoardCanvas, runtime::CanvasCursor, runtime::CursorArrow);
  }
  board::toolcontrols::SetText(C::StepSpin, QStringLiteral("0"));
  board::UpdateOrientationThumbnail();
  help::ShowHelpPageOf(help::HelpPlace::TextboxTool);
}

void EnableEditItems() {
  for (int item = shell::MenuItemSets::TextPopupEditItems.First;
       item <= shell::MenuItemSets::TextPopupEditItems.Last; ++item) {
    if (runtime::MenuHasItem(shell::MenuNumbers::SymbolPopup, item)) {
      runtime::SetMenuItemDisabled(shell::MenuNumbers::SymbolPopup, item, false);
    }
  }
}

int RotationOfSpin() {
  return runtime::IsControlValid(C::TextAngleSpin)
             ? static_cast<int>(runtime::ParseInteger(runtime::GetControlText(C::TextAngleSpin)))
             : 0;
}

// The lines as the committed box will stand: the board's layout of stored text boxes.
void DrawPreviewLines(const shell::BoardSprite &frame) {
  if (!runtime::BeginDrawing(runtime::GetCanvasDrawTarget(C::BoardCanvas))) {
    return;
  }
  const QFont *font = TextBoxFont();
  runtime::SetDrawingFont(font);
  runtime::SetDrawingMode(runtime::DrawingModeTransparent);
  const int rotation = RotationOfSpin();
  const board::TextBoxLineSpacing spacing =
      font != nullptr ? board::BoardTextBoxSpacingOf(*font) : board::TextBoxLineSpacing{};
  const QStringList lines = board::TextBoxEditorLines();
  for (int line = 0; line < lines.size(); ++line) {
    const board::TextBoxLinePlace place = board::TextBoxLinePosition(
        RoundToInteger(frame.X), RoundToInteger(frame.Y), spacing, rotation, line + 1, Millimetre());
    runtime::DrawRotatedTextAt(place.TextX, place.TextY, lines[line], rotation,
                               static_cast<runtime::Colour>(Globals.TextPreviewColour));
  }
  runtime::EndDrawing();
}

// The editor with the keyboard, in the main window brought to the front.
void FocusEditor() {
  if (!runtime::IsControlValid(kEditor)) {
    return;
  }
  if (runtime::IsWindowValid(shell::WindowNumbers::Main)) {
    runtime::ActivateAppWindow(shell::WindowNumbers::Main);
  }
  runtime::FocusControl(kEditor);
}

} // namespace

std::optional<ScriptEditorFont> ScriptEditorFontOf(int elementKind) {
  const shell::ScriptElementFont *found = shell::FindScriptElementFont(elementKind);
  if (found == nullptr) {
    return std::nullopt;
  }
  return ScriptEditorFont{found->Points, found->Flags};
}

void MakeScriptEditorFont(int elementKind) {
  if (const std::optional<ScriptEditorFont> font = ScriptEditorFontOf(elementKind)) {
    runtime::DisposeFont(F::ScriptElement);
    // The zoom level's factor: a script page may be laid out before the zoom is put in force.
    const int zoom = std::max(shell::ZoomFactorForLevel(Globals.ZoomLevel), 1);
    runtime::MakeFont(F::ScriptElement, QString::fromLatin1(shell::ScriptFontFamily), font->Points * zoom,
                      font->Style);
  }
}

void StartTextboxTool() {
  shell::RestrictMenusForTool();
  if (board::IsToolInUse(M::TextBoxEntry)) {
    SetState(C::TextBoxButton, kPressed);
    return;
  }
  const bool script = Globals.DocumentType == shell::DocumentTypeCodes::Script;
  if (script) {
    Globals.WorkMode = M::TextBoxEntry;
    PrepareScriptPage();
  } else {
    PrepareDrawingSheet();
  }
  if (runtime::IsWindowValid(shell::WindowNumbers::Main)) {
    for (const int key : kEditorKeys) {
      runtime::RemoveWindowShortcut(shell::WindowNumbers::Main, key);
    }
  }
  Globals.QuickRedraw = 1;
  // A script element's editor has its place by the element kind, without the frame.
  if (runtime::IsControlValid(C::BoardCanvas)) {
    if (script) {
      CreateScriptEditor();
    } else if (shell::BoardSprite *frame = TextBoxFrame(); frame != nullptr) {
      CreateSheetEditor(*frame);
    }
  }
  if (script) {
    Show(C::NewTextBoxButton, false);
  } else {
    ShowSheetControls();
  }
  if (runtime::IsControlValid(C::StatusBar)) {
    runtime::SetStatusFieldImage(C::StatusBar, kIconField, shell::ImageNumbers::TextBox);
  }
  EnableEditItems();
  // The keys typed next are the box's text: the editor takes the keyboard once everything
  // around it is shown (the refresh and the object-control window take it elsewhere).
  FocusEditor();
}

void DrawTextboxPreview() {
  // A script element's editor stays where its element goes; the script layout shows its text.
  if (Globals.DocumentType == shell::DocumentTypeCodes::Script) {
    return;
  }
  shell::BoardSprite *frame = TextBoxFrame();
  if (frame == nullptr || !runtime::IsControlValid(C::BoardCanvas)) {
    return;
  }
  board::SpriteReferenceX = frame->X;
  board::SpriteReferenceY = frame->Y;
  // The board comes back from the page cache first, so that no earlier preview stays; the
  // whole canvas, so that no part brought up to date later comes without the preview.
  const std::uint8_t quick = Globals.QuickRedraw;
  board::RedrawWholeCanvasQuickly();
  Globals.QuickRedraw = quick;
  if (runtime::IsControlValid(kEditor)) {
    DrawPreviewLines(*frame);
    const float inset = kEditorInsetMm * Millimetre();
    runtime::SetControlBounds(kEditor, RoundToInteger(frame->X + inset), RoundToInteger(frame->Y + inset),
                              runtime::kKeepCoordinate, runtime::kKeepCoordinate);
  }
  if (board::IsToolInUse(M::ObjectSearch)) {
    Globals.QuickRedraw = 0;
  }
}

void ChooseTextFont() {
  runtime::FontChoice choice{Globals.TextBoxFontName, Globals.TextBoxFontSize, Globals.TextBoxFontStyle};
  if (!runtime::AskForFont(choice)) {
    return;
  }
  Globals.TextBoxFontName = choice.Family;
  Globals.TextBoxFontSize = choice.Size;
  Globals.TextBoxFontStyle = choice.Style;
  if (runtime::IsControlValid(C::TextFontButton)) {
    QFont button(choice.Family);
    button.setPointSizeF(kButtonFontPoints);
    button.setBold((choice.Style & runtime::FontBold) != 0);
    button.setItalic((choice.Style & runtime::FontItalic) != 0);
    button.setUnderline((choice.Style & runtime::FontUnderline) != 0);
    button.setStrikeOut((choice.Style & runtime::FontStrikeOut) != 0);
    runtime::SetControlFont(C::TextFontButton, button);
  }
  runtime::DisposeFont(F::BoardTextBox);
  runtime::MakeFont(F::BoardTextBox, choice.Family, choice.Size, choice.Style);
  if (const QFont *font = FontIfMade(F::BoardTextBox); font != nullptr && runtime::IsControlValid(kEditor)) {
    runtime::SetControlFont(kEditor, *font);
  }
  DrawTextboxPreview();
}

void ClearTextboxEditor() {
  if (Globals.EditedObjectId != 0) {
    ReleaseEditedObject();
    board::RefreshBoardFull();
  }
  shell::BoardSprite *frame = TextBoxFrame();
  if (frame == nullptr) {
    return;
  }
  const auto zoom = static_cast<float>(Zoom());
  frame->X = frame->HomeX * zoom;
  frame->Y = frame->HomeY * zoom;
  Globals.ActiveSpriteName = Names::TextBox.toString();
  if (runtime::IsControlValid(kEditor)) {
    PlaceEditorInFrame(*frame);
    Show(kEditor);
    runtime::SetControlText(kEditor, QString());
    runtime::FocusControl(kEditor);
  }
  if (runtime::IsControlValid(C::BoardCanvas)) {
    Globals.QuickRedraw = 1;
    board::RedrawBoard(C::BoardCanvas, shell::BoardSprites);
  }
}

} // namespace worksheet
