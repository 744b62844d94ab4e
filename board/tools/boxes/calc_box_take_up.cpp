// The object search's find of a calculation box: a task box's texts go into the box fields,
// a result box or an Actionbox goes back into its entry mode as cells in the pick colour, with
// "Übernehmen" and the step arrows in the object-control window.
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
#include "board/tool_frame/found_object_items.h"
#include "board/tool_frame/search_marks.h"
#include "board/tool_frame/tool_state.h"
#include "board/tool_sprites.h"
#include "board/tools/boxes/calc_box.h"
#include "board/tools/boxes/result_box_item_geometry.h"
#include "board/tools/tool_controls.h"
#include "runtime/colours.h"
#include "runtime/controls.h"
#include "runtime/core/numbered.h"
#include "runtime/draw_target.h"
#include "runtime/fonts.h"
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
using shell::DrawingObject;
using shell::Globals;
using toolcontrols::Enable;
using toolcontrols::Show;

// A picked result box's characters: opaque magenta.
constexpr runtime::Colour kCalcBoxPickColour = 0xFFFF00FFu;
// The cells of a taken-up result box or Actionbox: magenta on white.
constexpr int kPickedCellText = static_cast<int>(kCalcBoxPickColour);
constexpr int kPickedCellBack = 0xFFFFFF;
constexpr int kTakenUpItemAlphaHitTest = 1;
constexpr int kTakenUpBoxIconField = 0;
constexpr int kResultBoxField = 2;
constexpr std::uint8_t kActionBoxRebuildMode = 1;
// The task box's texts drawn as they are typed (mode 2), not highlighted.
constexpr std::uint8_t kTaskBoxTextMode = 2;
constexpr std::uint8_t kTakenUpTaskBoxUnhighlighted = 1;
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

bool IsBoxHead(const DrawingObject &o) {
  return o.Id == o.GroupId;
}

bool IsBoxMember(const DrawingObject &record, std::int32_t head) {
  return record.GroupId == head && record.Id != head;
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
    if (IsBoxMember(record, head)) {
      arithmetic::AddActionBoxCell(static_cast<int>(std::lround(record.X1)),
                                   static_cast<int>(std::lround(record.Y1)), record.IntParam,
                                   record.Text.toStdString(), kPickedCellText, kPickedCellBack);
      eraser::MarkFoundById(record.Id);
    }
  }
}

void SelectBox(const DrawingObject &head) {
  Globals.SelectedObjectId = head.Id;
  Globals.MovedObjectId = head.Id;
  Globals.EditedObjectId = head.Id;
}

// The task box's fields in the order CollectTaskBoxFields gives them.
constexpr std::array<QString shell::GlobalState::*, kTaskBoxFieldCount> kTaskBoxFields{
    &shell::GlobalState::TermText,         &shell::GlobalState::LargeCharText,
    &shell::GlobalState::TwoPerCellText,   &shell::GlobalState::LargeLoweredText,
    &shell::GlobalState::ThreePerCellText, &shell::GlobalState::FractionBarText};

} // namespace

TakeUp TakeUpTaskBox(const DrawingObject &head) {
  if (!IsBoxHead(head)) {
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
  arithmetic::host::DrawCalcBoxText(arithmetic::host::TypedCalcBoxTexts(), kTaskBoxTextMode,
                                    kTakenUpTaskBoxUnhighlighted, head.Kind);
  return TakeUp::Found;
}

namespace {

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
      arithmetic::host::DrawCharacterCentred(*font, glyph.Character,
                                             glyph.X + kGlyphToCellMiddle * static_cast<double>(cell), y,
                                             kCalcBoxPickColour);
    } else {
      runtime::DrawTextAt(glyph.X, y, QString(glyph.Character), kCalcBoxPickColour);
    }
  }
  runtime::EndDrawing();
  return image;
}

} // namespace

TakeUp TakeUpResultBox(const DrawingObject &head) {
  auto &g = Globals;
  if (!IsBoxHead(head)) {
    return TakeUp::NextCandidate;
  }
  SelectBox(head);
  Show(C::DeleteTextButton);
  AnchorAtFound(head);
  g.TermText.clear();
  const auto first = std::ranges::find_if(
      shell::ObjectList, [&](const DrawingObject &record) { return IsBoxMember(record, head.Id); });
  const QString boxText = (first != shell::ObjectList.end() ? first->Text : QString()) + kFieldLineEnd;
  g.TermText = boxText;
  MembersToCells(head.Id);
  g.ActiveSpriteName = Names::CalcBox.toString();
  g.WorkMode = M::ResultBoxEntry;
  ShowBoxEntryControls();
  RefreshBoardFull();
  RemoveFirstBoardItem(Names::CalcBox);
  if (runtime::IsStatusBarValid(C::StatusBar)) {
    runtime::SetStatusFieldImage(C::StatusBar, kTakenUpBoxIconField, Images::ResultBox);
  }
  const int image = MakeResultBoxPicture(boxText);
  runtime::StepToLastElement(shell::BoardSprites);
  shell::BoardSprite *item =
      image > 0
          ? AddBoardSprite(shell::BoardSprites, Names::CalcBox, static_cast<int>(std::lround(g.ToolAnchorX)),
                           static_cast<int>(std::lround(g.ToolAnchorY)), image, kTakenUpItemAlphaHitTest)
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

TakeUp TakeUpActionBox(const DrawingObject &head) {
  auto &g = Globals;
  if (!IsBoxHead(head)) {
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

} // namespace board
