// The search's hit handling for the box entries of the object-kind combo: a text box is
// highlighted line by line and its font loaded for the editor, a picture or money piece is
// lifted as a board item, a task box's texts go into the box fields, a result box or an
// Actionbox goes back into its entry mode as cells.
#include "board/tools/selection/found_object_take_up.h"

#include "arithmetic/host/calc_box_layout.h"
#include "arithmetic/host/calc_box_text.h"
#include "arithmetic/host/calc_box_texts.h"
#include "arithmetic/host/cell_text_drawing.h"
#include "arithmetic/written_dispatch.h"
#include "arithmetic/written_host.h"
#include "arithmetic/written_state.h"
#include "board/instruments/sprite_list.h"
#include "board/render/board_redraw.h"
#include "board/render/box_text_geometry.h"
#include "board/render/task_box_fields.h"
#include "board/render/text_box_lines.h"
#include "board/tool_frame/found_object_items.h"
#include "board/tool_frame/search_marks.h"
#include "board/tool_frame/tool_descriptor.h"
#include "board/tool_frame/tool_state.h"
#include "board/tool_sprites.h"
#include "board/tools/selection/eraser_controls.h"
#include "board/tools/selection/eraser_geometry.h"
#include "board/tools/selection/found_object_take_up_geometry.h"
#include "board/tools/tool_controls.h"
#include "primitives/draw_style.h"
#include "runtime/colours.h"
#include "runtime/controls.h"
#include "runtime/core/list.h"
#include "runtime/core/numbered.h"
#include "runtime/draw_target.h"
#include "runtime/fonts.h"
#include "runtime/image_files.h"
#include "runtime/images.h"
#include "runtime/picture_drawing.h"
#include "runtime/raster_drawing.h"
#include "runtime/status_bar.h"
#include "runtime/text_drawing.h"
#include "runtime/windows.h"
#include "shell/board_items.h"
#include "shell/codes.h"
#include "shell/global_state.h"
#include "shell/numbers.h"
#include "shell/object_lists.h"
#include "shell/program_procedures.h"

#include <QImage>
#include <QPainter>
#include <algorithm>
#include <array>
#include <cmath>
#include <utility>

namespace board {

namespace {

namespace C = shell::ControlNumbers;
namespace W = shell::WindowNumbers;
namespace M = shell::WorkModeCodes;
namespace F = shell::FontNumbers;
namespace Images = shell::ImageNumbers;
namespace Names = shell::BoardItemNames;
namespace E = ObjectKindEntries;
namespace Style = shell::TextStyleFlags;
using shell::DrawingObject;
using shell::Globals;
using toolcontrols::Enable;
using toolcontrols::Show;

// The pick colour of the highlighted lines and a picked result box's characters (opaque
// magenta).
constexpr runtime::Colour kPickColour = 0xFFFF00FFu;
// The cells of a taken-up result box or Actionbox: magenta on white.
constexpr int kPickedCellText = static_cast<int>(kPickColour);
constexpr int kPickedCellBack = 0xFFFFFF;
constexpr int kItemAlphaHitTest = 1;
constexpr int kBoxIconField = 0;
constexpr int kResultBoxField = 2;
constexpr std::uint8_t kActionBoxRebuildMode = 1;
// The task box's texts drawn as they are typed (mode 2), not highlighted.
constexpr std::uint8_t kTaskBoxTextMode = 2;
constexpr std::uint8_t kNoHighlight = 1;
constexpr int kTextStyleFlags = Style::Underline | Style::StrikeOut | Style::Bold | Style::Italic;
// A character stands a fifth of a cell into its cell and below its top.
constexpr float kCharacterInset = 5;
// From a character's place to the middle of its cell.
constexpr double kGlyphToCellMiddle = 0.5 - arithmetic::host::kCellTextInsetShare;
// The cells of a picked-up result box: almost transparent, but picked by a press.
constexpr runtime::Colour kPickedBoxArea = 0x19FFFFFFu;
// The result box's text laid out as the box shows it while it is typed.
constexpr int kPlainBoxLayout = 0;
constexpr QChar kFieldLineEnd = u'\r';

// The entry controls a result box or Actionbox shows in its entry mode: "Übernehmen", the
// step arrows and their pad.
constexpr std::array kBoxEntryControls{C::ObjectControlApplyButton,
                                       C::StepMoveLeft,
                                       C::StepMoveUp,
                                       C::StepMoveDown,
                                       C::StepMoveRight,
                                       C::StepMovePad};

bool IsHead(const DrawingObject &o) {
  return o.Id == o.GroupId;
}

bool IsMember(const DrawingObject &record, std::int32_t head) {
  return record.GroupId == head && record.Id != head;
}

// Marks a record of the taken-up object as a find of the search: it hides while the search
// runs and ClearSearchMarks shows it again.
void MarkTakenUp(const DrawingObject &record) {
  eraser::MarkFoundById(record.Id);
}

void KeepInEditList(const DrawingObject &record) {
  runtime::StepToLastElement(shell::EditList);
  runtime::AddElementAfterCurrent(shell::EditList)->Id = record.Id;
}

void BringMainWindowToFront() {
  if (runtime::IsWindowValid(W::Main)) {
    runtime::ActivateAppWindow(W::Main);
  }
}

// The entry mode of a taken-up result box or Actionbox: "Übernehmen" and the step arrows in
// the object-control window, the main window in front.
void ShowBoxEntryControls() {
  shell::HideStepMoveControls();
  for (const int control : kBoxEntryControls) {
    Show(control);
  }
  ShowFoundObjectWindow(W::ObjectControl);
  BringMainWindowToFront();
  Enable(C::ObjectControlApplyButton);
}

// Every member of the box becomes a cell of the box in the pick colour and is marked.
void MembersToCells(std::int32_t head) {
  for (const DrawingObject &record : std::as_const(shell::ObjectList)) {
    if (IsMember(record, head)) {
      arithmetic::AddActionBoxCell(static_cast<int>(std::lround(record.X1)),
                                   static_cast<int>(std::lround(record.Y1)), record.IntParam,
                                   record.Text.toStdString(), kPickedCellText, kPickedCellBack);
      MarkTakenUp(record);
    }
  }
}

void SelectBox(const DrawingObject &head) {
  Globals.SelectedObjectId = head.Id;
  Globals.MovedObjectId = head.Id;
  Globals.EditedObjectId = head.Id;
}

// --- text box ---------------------------------------------------------------------------

// Draws the box's lines over in the pick colour where the board draws them, and marks them.
void HighlightTextBoxLines(const DrawingObject &head) {
  const DrawStyle style = BoardDrawStyle();
  const QFont *font = runtime::GetFontHandle(F::ScriptElement);
  const TextBoxLineSpacing spacing = font != nullptr ? TextBoxSpacingOf(*font, style) : TextBoxLineSpacing{};
  DrawOnBoardCanvas([&] {
    runtime::SetDrawingFont(font);
    runtime::SetDrawingMode(runtime::DrawingModeTransparent);
    int line = 0;
    for (const DrawingObject &record : std::as_const(shell::ObjectList)) {
      if (!IsMember(record, head.Id)) {
        continue;
      }
      ++line;
      const TextBoxLinePlace place = TextBoxLinePosition(style.XRounded(record.X1), style.YRounded(record.Y1),
                                                         spacing, head.IntParam, line, style.Mm());
      if (font != nullptr) {
        runtime::DrawRotatedTextAt(place.TextX, place.TextY, record.Text, record.IntParam, kPickColour);
      }
    }
  });
  for (const DrawingObject &record : std::as_const(shell::ObjectList)) {
    if (IsMember(record, head.Id)) {
      MarkTakenUp(record);
      KeepInEditList(record);
    }
  }
}

TakeUp TakeUpTextBox(const DrawingObject &head) {
  auto &g = Globals;
  g.SelectedObjectId = head.Id;
  toolcontrols::SetText(C::TextAngleSpin, QString::number(head.IntParam));
  g.TextBoxFontName = head.Text;
  g.TextBoxFontSize = static_cast<std::int32_t>(std::lround(head.X3));
  g.TextBoxFontStyle = static_cast<std::int32_t>(std::lround(head.Value));
  g.DrawColour = head.Colour;
  for (const int button : {C::DeleteTextButton, C::EditFoundObjectButton, C::NextHitButton}) {
    Show(button);
  }
  runtime::DisposeFont(F::ScriptElement);
  runtime::MakeFont(F::ScriptElement, head.Text, TextBoxFontPoints(head.X3, TakeUpZoom()),
                    g.TextBoxFontStyle & kTextStyleFlags);
  AnchorAtFound(head);
  MarkTakenUp(head);
  KeepInEditList(head);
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

// --- task box ---------------------------------------------------------------------------

// The task box's fields in the order CollectTaskBoxFields gives them.
constexpr std::array<QString shell::GlobalState::*, kTaskBoxFieldCount> kTaskBoxFields{
    &shell::GlobalState::TermText,         &shell::GlobalState::LargeCharText,
    &shell::GlobalState::TwoPerCellText,   &shell::GlobalState::LargeLoweredText,
    &shell::GlobalState::ThreePerCellText, &shell::GlobalState::FractionBarText};

TakeUp TakeUpTaskBox(const DrawingObject &head) {
  if (!IsHead(head)) {
    return TakeUp::NextCandidate;
  }
  SelectBox(head);
  Show(C::DeleteTextButton);
  Show(C::EditFoundObjectButton);
  AnchorAtFound(head);
  const CollectedTaskBox box = CollectTaskBoxFields(shell::ObjectList, head.Id);
  for (std::size_t field = 0; field < kTaskBoxFieldCount; ++field) {
    Globals.*kTaskBoxFields[field] = box.Fields[field];
  }
  if (!box.MembersFound) {
    return TakeUp::EndsWithoutHit; // the member walk ran through the rest of the list
  }
  RefreshBoardFull();
  arithmetic::host::DrawCalcBoxText(arithmetic::host::TypedCalcBoxTexts(), kTaskBoxTextMode, kNoHighlight,
                                    head.Kind);
  return TakeUp::Found;
}

// --- result box -------------------------------------------------------------------------

// The result box's item is the box as the board shows it at the zoom, so that a press
// anywhere on the box picks it up: its cells in a faint white that the pick's alpha test
// counts, its icon in the first cell and the box text's characters in the pick colour, in the
// box's font and where the box's own drawing puts them.
int MakeResultBoxPicture(const QString &boxText) {
  const float cell = Globals.CellPixels;
  const QSize size = ResultBoxItemSize(static_cast<int>(boxText.size()), cell);
  QImage empty(size, QImage::Format_ARGB32);
  empty.fill(Qt::transparent);
  const int image = runtime::StoreImage(runtime::kAnyNumber, std::move(empty), runtime::kImageDepth32);
  if (image <= 0 || !runtime::BeginDrawing(runtime::GetImageDrawTarget(image))) {
    return image;
  }
  // On the transparent picture every channel is written, the alpha too.
  runtime::SetDrawingMode(runtime::DrawingModeAllChannels);
  runtime::DrawBox(0, 0, size.width(), size.height(), kPickedBoxArea);
  runtime::SetDrawingMode(runtime::DrawingModeDefault);
  if (runtime::IsImageValid(Images::ResultBox)) {
    runtime::DrawImageAt(runtime::GetImageHandle(Images::ResultBox), 0, 0);
  }
  const QString characters = boxText.left(FirstLineLength(boxText));
  const QFont *font = runtime::GetFontHandle(F::TaskLayerMedium);
  const arithmetic::host::BoxLine line = arithmetic::host::LayOutBoxLine(
      characters, arithmetic::host::ChooseCalcBoxLayout(kPlainBoxLayout, Globals.WorkMode), 0, cell);
  const auto y = static_cast<int>(std::lround(cell / kCharacterInset));
  // The characters written with every channel: opaque in the pick colour.
  runtime::SetDrawingMode(runtime::DrawingModeTransparent | runtime::DrawingModeAllChannels);
  runtime::SetDrawingFont(font);
  for (const arithmetic::host::BoxGlyph &glyph : line.Glyphs) {
    if (font != nullptr && !glyph.Explanation) {
      arithmetic::host::DrawCharacterCentred(
          *font, glyph.Character, glyph.X + kGlyphToCellMiddle * static_cast<double>(cell), y, kPickColour);
    } else {
      runtime::DrawTextAt(glyph.X, y, QString(glyph.Character), kPickColour);
    }
  }
  runtime::EndDrawing();
  return image;
}

TakeUp TakeUpResultBox(const DrawingObject &head) {
  auto &g = Globals;
  if (!IsHead(head)) {
    return TakeUp::NextCandidate;
  }
  SelectBox(head);
  Show(C::DeleteTextButton);
  AnchorAtFound(head);
  g.TermText.clear();
  const auto first = std::ranges::find_if(
      shell::ObjectList, [&](const DrawingObject &record) { return IsMember(record, head.Id); });
  const QString boxText = (first != shell::ObjectList.end() ? first->Text : QString()) + kFieldLineEnd;
  g.TermText = boxText;
  MembersToCells(head.Id);
  g.ActiveSpriteName = Names::CalcBox.toString();
  g.WorkMode = M::ResultBoxEntry;
  ShowBoxEntryControls();
  RefreshBoardFull();
  RemoveFirstBoardItem(Names::CalcBox);
  if (runtime::IsStatusBarValid(C::StatusBar)) {
    runtime::SetStatusFieldImage(C::StatusBar, kBoxIconField, Images::ResultBox);
  }
  const int image = MakeResultBoxPicture(boxText);
  runtime::StepToLastElement(shell::BoardSprites);
  shell::BoardSprite *item =
      image > 0
          ? AddBoardSprite(shell::BoardSprites, Names::CalcBox, static_cast<int>(std::lround(g.ToolAnchorX)),
                           static_cast<int>(std::lround(g.ToolAnchorY)), image, kItemAlphaHitTest)
          : nullptr;
  KeepSpriteOnStow = 1;
  if (item != nullptr) {
    item->HomeX = head.X1;
    item->HomeY = head.Y1;
    const ItemPlace snapped = SnapResultBoxItem(g.ToolAnchorX, g.ToolAnchorY, g.CellPixels);
    g.ToolAnchorX = item->X = snapped.X;
    g.ToolAnchorY = item->Y = snapped.Y;
  }
  g.QuickRedraw = 1;
  if (runtime::IsControlValid(C::BoardCanvas)) {
    RedrawBoard(C::BoardCanvas, shell::BoardSprites);
  }
  g.BoxMoveFlag = 1;
  g.CalcBoxField = kResultBoxField;
  g.QuickRedraw = 0;
  return TakeUp::Found;
}

// --- Actionbox --------------------------------------------------------------------------

TakeUp TakeUpActionBox(const DrawingObject &head) {
  auto &g = Globals;
  if (!IsHead(head)) {
    return TakeUp::NextCandidate;
  }
  SelectBox(head);
  Show(C::DeleteTextButton);
  MembersToCells(head.Id);
  g.ActiveSpriteName = Names::ActionBox.toString();
  g.WorkMode = M::WrittenArithmetic;
  RefreshBoardFull();
  AnchorAtFound(head);
  arithmetic::WrittenHost().RebuildActionBoxImage(kActionBoxRebuildMode);
  ShowBoxEntryControls();
  return TakeUp::Found;
}

// The take-up of each box entry of the object-kind combo.
struct TakeUpRow {
  int Entry;
  TakeUp (*Take)(const DrawingObject &found);
};
constexpr std::array kTakeUpRows{
    TakeUpRow{E::SingleTextBox, TakeUpTextBox},
    TakeUpRow{E::SingleTaskBox, TakeUpTaskBox},
    TakeUpRow{E::SingleResultBox, TakeUpResultBox},
    TakeUpRow{E::SingleActionBox, TakeUpActionBox},
};

} // namespace

TakeUp TakeUpFoundObject(int entry, const shell::DrawingObject &found) {
  if (const auto *row = std::ranges::find(kTakeUpRows, entry, &TakeUpRow::Entry); row != kTakeUpRows.end()) {
    return row->Take(found);
  }
  // The finds of another tool's own objects (the picture, the money piece): its rule takes them up.
  const FoundObjectRule *rule = FindFoundObjectRule(entry);
  return rule != nullptr && rule->TakenUp != nullptr ? rule->TakenUp(found) : TakeUp::NextCandidate;
}

} // namespace board
