// Calculation boxes (task, result and solution box), the task box's five further text layers
// and the Actionbox as DrawObject meets their records. A box is a group: its head sets the
// tool anchor and empties the box's buffers, and each line record of the group that follows
// adds its line to a buffer, which the box's text drawer then draws whole. What a render
// leaves to draw at its end is marked in PendingBoxTextMode and drawn before the sheet frame
// (a stored solution box's text is not: it belongs to the solution window).
#include "arithmetic/host/calc_box_text.h"
#include "arithmetic/host/cell_text_drawing.h"
#include "arithmetic/host/task_layer_text.h"
#include "board/render/box_object_drawing.h"
#include "board/render/box_text_kinds.h"
#include "board/render/object_drawing.h"
#include "board/tool_frame/highlight_group.h"
#include "board/tool_frame/tool_table.h"
#include "runtime/core/text.h"
#include "runtime/draw_target.h"
#include "runtime/fonts.h"
#include "runtime/text_drawing.h"
#include "shell/global_state.h"
#include "shell/numbers.h"
#include "shell/object_kinds.h"

#include <cmath>

namespace board {

BoxTextDrawerSet BoxTextDrawers = {
    arithmetic::host::DrawCalcBoxText,           arithmetic::host::DrawTaskLayerLarge,
    arithmetic::host::DrawTaskLayerTwoPerCell,   arithmetic::host::DrawTaskLayerLargeLowered,
    arithmetic::host::DrawTaskLayerThreePerCell, arithmetic::host::DrawTaskLayerFractionBars,
};

namespace {

using shell::DrawingObject;
using shell::Globals;
using shell::GlobalState;
namespace K = shell::ObjectKindCodes;
namespace F = shell::FontNumbers;

// The layouts the box text drawers are asked for.
constexpr std::uint8_t kPlainLayout = 0;
constexpr std::uint8_t kBoxLayout = 1;
constexpr std::uint8_t kFractionBarLayout = 2;
constexpr std::uint8_t kNoHighlight = 0;

// What the render leaves to draw at its end (PendingBoxTextMode).
constexpr std::uint8_t kLeavesPendingAlone = 0;
constexpr std::uint8_t kSolutionBoxPending = 1;
constexpr std::uint8_t kTaskBoxPending = 2;

constexpr QChar kBoxBufferLineEnd = u'\r';

// What a line record of a box adds its line to, and how the box is drawn then.
struct BoxLineRow {
  std::uint8_t Kind;
  QString GlobalState::*Buffer;
  BoxTextDrawer BoxTextDrawerSet::*Drawer; // null: drawn only at the end of the render
  std::uint8_t Layout;
  bool ForBoxKind; // the drawer is told BoxKind, else the record's own kind
  std::uint8_t Pending;
};

constexpr BoxLineRow kBoxLines[] = {
    {K::TaskBox, &GlobalState::TermText, &BoxTextDrawerSet::CalcBoxText, kBoxLayout, false, kTaskBoxPending},
    {K::ResultBox, &GlobalState::TermText, &BoxTextDrawerSet::CalcBoxText, kPlainLayout, true,
     kLeavesPendingAlone},
    {K::SolutionBox, &GlobalState::TermText, nullptr, kPlainLayout, false, kSolutionBoxPending},
    {K::TaskBoxLayer1, &GlobalState::LargeCharText, &BoxTextDrawerSet::Large, kBoxLayout, false,
     kTaskBoxPending},
    {K::TaskBoxLayer2, &GlobalState::TwoPerCellText, &BoxTextDrawerSet::TwoPerCell, kBoxLayout, false,
     kTaskBoxPending},
    {K::TaskBoxLayer3, &GlobalState::LargeLoweredText, &BoxTextDrawerSet::LargeLowered, kBoxLayout, false,
     kTaskBoxPending},
    {K::TaskBoxLayer4, &GlobalState::ThreePerCellText, &BoxTextDrawerSet::ThreePerCell, kBoxLayout, false,
     kTaskBoxPending},
    {K::TaskBoxLayer5, &GlobalState::FractionBarText, &BoxTextDrawerSet::FractionBars, kFractionBarLayout,
     false, kTaskBoxPending},
};

// The task box's five further layers, emptied by its head.
constexpr QString GlobalState::*kTaskLayers[] = {
    &GlobalState::LargeCharText, &GlobalState::TwoPerCellText, &GlobalState::LargeLoweredText,
    &GlobalState::ThreePerCellText, &GlobalState::FractionBarText};

// The Actionbox's cells: blue, magenta while solid lines are being deleted; the large font
// for the cells of size class 11, else the small one.
constexpr shell::Colour32 kActionBoxBlue = shell::MakeColour(0, 0, runtime::kColourChannelMax);
constexpr std::int32_t kLargeCellClass = 11;
// The Actionbox's picture, and so its head, stands one pixel left of a grid line.
constexpr float kActionBoxGridLineInset = 1;
// The grid line of the Actionbox whose head was drawn last, on the target.
double ActionBoxGridLine = 0;

bool IsHead(const DrawingObject &object) {
  return object.Id == object.GroupId;
}

// The head's own part: it opens the group and sets the tool anchor to the box's corner.
void OpenBoxGroup(const DrawingObject &object, const DrawStyle &style) {
  DrawnGroupId = object.Id;
  Globals.ToolAnchorX = static_cast<float>(style.X(object.X1));
  Globals.ToolAnchorY = static_cast<float>(style.Y(object.Y1));
}

void AddBoxLine(const DrawingObject &object) {
  for (const BoxLineRow &row : kBoxLines) {
    if (row.Kind != object.Kind) {
      continue;
    }
    Globals.*row.Buffer += object.Text + kBoxBufferLineEnd;
    if (row.Drawer != nullptr) {
      (BoxTextDrawers.*row.Drawer)(row.Layout, kNoHighlight, row.ForBoxKind ? Globals.BoxKind : object.Kind);
    }
    if (row.Pending != kLeavesPendingAlone) {
      Globals.PendingBoxTextMode = row.Pending;
    }
    return;
  }
}

} // namespace

void DrawPendingBoxText() {
  for (const std::uint8_t mode : {kSolutionBoxPending, kTaskBoxPending}) {
    if (Globals.PendingBoxTextMode == mode) {
      // A stored solution box's text belongs to the solution window, whose picture the box's
      // own procedure draws when the path is shown: drawing the board leaves the window alone.
      if (Globals.BoxKind != K::SolutionBox) {
        arithmetic::host::DrawCalcBoxText(mode, kNoHighlight, Globals.BoxKind);
      }
      Globals.PendingBoxTextMode = kLeavesPendingAlone;
      Globals.BoxKind = 0;
      return;
    }
  }
}

bool IsLineOfDrawnGroup(const DrawingObject &object) {
  return !IsHead(object) && DrawnGroupId != 0 && object.GroupId == DrawnGroupId;
}

void DrawCalcBoxRecord(const DrawingObject &object, const DrawStyle &style) {
  if (!IsHead(object)) {
    if (IsLineOfDrawnGroup(object)) {
      AddBoxLine(object);
    }
    return;
  }
  OpenBoxGroup(object, style);
  runtime::SetDrawingFont(runtime::GetFontHandle(F::TaskLayerMedium));
  runtime::SetDrawingMode(runtime::DrawingModeTransparent);
  BoxLineIndex = 0;
  Globals.TermText.clear();
  Globals.BoxKind = object.Kind;
  if (object.Kind == K::TaskBox) {
    for (QString GlobalState::*layer : kTaskLayers) {
      (Globals.*layer).clear();
    }
  }
}

void DrawTaskLayerRecord(const DrawingObject &object, const DrawStyle & /*style*/) {
  // A layer has no head of its own: it belongs to the task box drawn just before.
  if (IsLineOfDrawnGroup(object)) {
    AddBoxLine(object);
  }
}

void DrawActionBoxRecord(const DrawingObject &object, const DrawStyle &style) {
  if (IsHead(object)) {
    OpenBoxGroup(object, style);
    // The head stands less than one stored pixel left of the grid line its picture was
    // snapped to (one canvas pixel at the zoom it was taken over in).
    ActionBoxGridLine = style.X(std::floor(object.X1 + kActionBoxGridLineInset));
    return;
  }
  if (!IsLineOfDrawnGroup(object)) {
    return;
  }
  const shell::Colour32 colour =
      HighlightedGroupInUse() == HighlightGroup::SolidLines ? kHighlightColour : kActionBoxBlue;
  const QFont *font =
      runtime::GetFontHandle(object.IntParam == kLargeCellClass ? F::ArithmeticLarge : F::ArithmeticSmall);
  if (font == nullptr) {
    return;
  }
  runtime::SetDrawingMode(runtime::DrawingModeTransparent);
  // As in the box's picture: large figures one per grid cell, a small one over its column.
  const auto draw = object.IntParam == kLargeCellClass ? arithmetic::host::DrawTextInCells
                                                       : arithmetic::host::DrawTextCentredInCell;
  draw(*font, Globals.ToolAnchorX + style.Scaled(object.X1),
       runtime::RoundToInteger(Globals.ToolAnchorY + style.Scaled(object.Y1)), object.Text,
       static_cast<runtime::Colour>(colour), style.Cell, ActionBoxGridLine);
}

} // namespace board
