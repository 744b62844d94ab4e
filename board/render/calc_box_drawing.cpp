// Calculation boxes (task, result and solution box), the task box's five further text layers
// and the Actionbox as DrawObject meets their records. A box is a group: its head opens the
// box being drawn at its corner with empty texts, and each line record of the group that
// follows adds its line to one of the box's texts and has the box's text drawer draw that
// line, in its place below the lines before it: every line is drawn once, a task box's in
// the comma layout its typing shows. The box being drawn is the render's own: the box being
// typed (the program's state) is neither read nor written. A stored solution box's text is
// not drawn on the board: it belongs to the solution window.
#include "arithmetic/host/calc_box_text.h"
#include "arithmetic/host/calc_box_texts.h"
#include "arithmetic/host/cell_text_drawing.h"
#include "arithmetic/host/task_layer_text.h"
#include "board/render/box_object_drawing.h"
#include "board/render/box_text_kinds.h"
#include "board/render/object_drawing.h"
#include "board/tool_frame/highlight_group.h"
#include "board/tool_frame/tool_table.h"
#include "board/tools/boxes/action_box_geometry.h"
#include "runtime/core/text.h"
#include "runtime/draw_target.h"
#include "runtime/fonts.h"
#include "runtime/text_drawing.h"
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

using arithmetic::host::CalcBoxTexts;
using shell::DrawingObject;
namespace K = shell::ObjectKindCodes;
namespace F = shell::FontNumbers;

// The layouts the box text drawers are asked for: the main text's by the working mode or in
// the comma layout of the task box's typing; the layers' as stored (only the fraction bars
// tell the stored box from the typed one).
constexpr std::uint8_t kPlainLayout = 0;
constexpr std::uint8_t kStoredLayer = 1;
constexpr std::uint8_t kTaskBoxCommaLayout = 2;
constexpr std::uint8_t kFractionBarLayout = 2;
constexpr std::uint8_t kNoHighlight = 0;

constexpr QChar kBoxBufferLineEnd = u'\r';

// What a line record of a box adds its line to, and how that line is drawn.
struct BoxLineRow {
  std::uint8_t Kind;
  QString CalcBoxTexts::*Text;
  BoxTextDrawer BoxTextDrawerSet::*Drawer; // null: not drawn on the board
  std::uint8_t Layout;
  bool ForBoxKind; // the drawer is told the box's kind, else the record's own kind
};

constexpr BoxLineRow kBoxLines[] = {
    {K::TaskBox, &CalcBoxTexts::Term, &BoxTextDrawerSet::CalcBoxText, kTaskBoxCommaLayout, false},
    {K::ResultBox, &CalcBoxTexts::Term, &BoxTextDrawerSet::CalcBoxText, kPlainLayout, true},
    {K::SolutionBox, &CalcBoxTexts::Term, nullptr, kPlainLayout, false},
    {K::TaskBoxLayer1, &CalcBoxTexts::LargeChar, &BoxTextDrawerSet::Large, kStoredLayer, false},
    {K::TaskBoxLayer2, &CalcBoxTexts::TwoPerCell, &BoxTextDrawerSet::TwoPerCell, kStoredLayer, false},
    {K::TaskBoxLayer3, &CalcBoxTexts::LargeLowered, &BoxTextDrawerSet::LargeLowered, kStoredLayer, false},
    {K::TaskBoxLayer4, &CalcBoxTexts::ThreePerCell, &BoxTextDrawerSet::ThreePerCell, kStoredLayer, false},
    {K::TaskBoxLayer5, &CalcBoxTexts::FractionBars, &BoxTextDrawerSet::FractionBars, kFractionBarLayout,
     false},
};

// The box a render is drawing: its texts gathered so far, its corner and its kind. Each head
// starts it anew (a task box's layers with it); the render forgets it before it draws.
struct DrawnCalcBox {
  CalcBoxTexts Texts;
  std::uint8_t Kind = 0;
};
DrawnCalcBox DrawnBox;

// The Actionbox's cells: blue, magenta while solid lines are being deleted.
constexpr shell::Colour32 kActionBoxBlue = shell::MakeColour(0, 0, runtime::kColourChannelMax);
// The grid line of the Actionbox whose head was drawn last, and the corner of its picture, on
// the target.
double ActionBoxGridLine = 0;
double ActionBoxCornerX = 0;
double ActionBoxCornerY = 0;

bool IsHead(const DrawingObject &object) {
  return object.Id == object.GroupId;
}

// The head's own part: it opens the group; the box (an Actionbox's cells too) stands at the
// head's corner.
void OpenBoxGroup(const DrawingObject &object, const DrawStyle &style) {
  DrawnGroupId = object.Id;
  DrawnBox.Texts.AnchorX = static_cast<float>(style.X(object.X1));
  DrawnBox.Texts.AnchorY = static_cast<float>(style.Y(object.Y1));
}

// Adds the record's line to its text of the box and draws that line alone: the drawer is
// handed the box at its corner with the line in its place and the lines before it empty.
void AddBoxLine(const DrawingObject &object) {
  for (const BoxLineRow &row : kBoxLines) {
    if (row.Kind != object.Kind) {
      continue;
    }
    QString &gathered = DrawnBox.Texts.*row.Text;
    const auto linesBefore = gathered.count(kBoxBufferLineEnd);
    gathered += object.Text + kBoxBufferLineEnd;
    if (row.Drawer != nullptr) {
      CalcBoxTexts line;
      line.AnchorX = DrawnBox.Texts.AnchorX;
      line.AnchorY = DrawnBox.Texts.AnchorY;
      line.*row.Text = QString(linesBefore, kBoxBufferLineEnd) + object.Text + kBoxBufferLineEnd;
      (BoxTextDrawers.*row.Drawer)(line, row.Layout, kNoHighlight,
                                   row.ForBoxKind ? DrawnBox.Kind : object.Kind);
    }
    return;
  }
}

} // namespace

void ForgetDrawnBox() {
  DrawnBox = {};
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
  CalcBoxTexts &texts = DrawnBox.Texts;
  texts.Term.clear();
  DrawnBox.Kind = object.Kind;
  if (object.Kind == K::TaskBox) {
    texts.LargeChar.clear();
    texts.TwoPerCell.clear();
    texts.LargeLowered.clear();
    texts.ThreePerCell.clear();
    texts.FractionBars.clear();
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
    // The box's picture stands as the live one stood: one pixel left of the grid line it was
    // snapped to and one below its anchor, at every zoom.
    const ActionBoxSnap snap =
        StoredActionBoxSnap(object.X1, object.Y1, style.Zoom > 0 ? style.Cell / style.Zoom : style.Cell);
    ActionBoxGridLine = style.X(static_cast<float>(snap.GridLineX));
    ActionBoxCornerX = ActionBoxGridLine - kActionBoxPictureShift;
    ActionBoxCornerY = style.Y(static_cast<float>(snap.AnchorY)) + kActionBoxPictureShift;
    return;
  }
  if (!IsLineOfDrawnGroup(object)) {
    return;
  }
  const shell::Colour32 colour =
      HighlightedGroupInUse() == HighlightGroup::SolidLines ? kHighlightColour : kActionBoxBlue;
  runtime::SetDrawingMode(runtime::DrawingModeTransparent);
  arithmetic::host::DrawWrittenCellText(object.IntParam, ActionBoxCornerX + style.Scaled(object.X1),
                                        runtime::RoundToInteger(ActionBoxCornerY + style.Scaled(object.Y1)),
                                        object.Text, static_cast<runtime::Colour>(colour), style.Cell,
                                        ActionBoxGridLine);
}

} // namespace board
