/*
 * Draws one text layer of a task box: its characters and, during a quick redraw, its typing
 * cursor. The five public functions differ only in the layer, text member and cursor member they
 * hand to DrawLayer, which asks the layer's rule for font, colour and positions. Text and anchor
 * come from the box, while cell size, working mode and cursor come from the global state. When no
 * output is open, DrawLayer opens the board canvas and leaves it open on return.
 */
#include "arithmetic/host/task_layer_text.h"

#include "arithmetic/host/calc_box_layout.h"
#include "arithmetic/host/cell_text_drawing.h"
#include "runtime/draw_target.h"
#include "runtime/fonts.h"
#include "runtime/raster_drawing.h"
#include "runtime/text_drawing.h"
#include "shell/global_state.h"
#include "shell/numbers.h"

namespace arithmetic::host {

namespace {

using shell::Globals;
using shell::GlobalState;

// A layer's text and the cursor typed into it.
struct LayerTexts {
  // Selects the rule that RuleOf looks up and the answers of the TaskLayer... tests.
  TaskLayer Layer;
  // The text is read from the box handed in, so one entry serves any box.
  QString CalcBoxTexts::*Text;
  // The cursor is read from Globals and not from the box, so a layer has a single cursor for all
  // boxes.
  std::int32_t GlobalState::*Cursor;
};

// Draws the whole layer: every character at its place in the layer's font, and its cursor
// bar while it is typed. The layer goes onto the output the caller opened, else the board.
void DrawLayer(const CalcBoxTexts &box, const LayerTexts &layer, std::uint8_t variant, std::uint8_t highlight,
               std::uint8_t kind) {
  // The kind is tested before an output is opened, so a refused layer leaves the drawing state
  // untouched.
  const auto &g = Globals;
  if (!TaskLayerAcceptsKind(layer.Layer, kind)) {
    return;
  }
  if (!runtime::IsDrawing() &&
      !runtime::BeginDrawing(runtime::GetCanvasDrawTarget(shell::ControlNumbers::BoardCanvas))) {
    return;
  }
  const TaskLayerRule &rule = RuleOf(layer.Layer);
  runtime::SetDrawingFont(runtime::GetFontHandle(rule.Font));
  runtime::SetDrawingMode(runtime::DrawingModeTransparent);
  // The height of a blank is measured after the layer's font has been selected; keep that order.
  const LayerFrame frame{box.AnchorX, box.AnchorY, g.CellPixels,
                         runtime::MeasureTextHeight(QStringLiteral(" "))};
  const QString &text = box.*layer.Text;
  // A quick redraw influences the colour of the characters and is also the precondition for the
  // cursor bar below.
  const bool quick = g.QuickRedraw == 1;
  if (TaskLayerDrawsCharacters(layer.Layer, g.WorkMode, variant)) {
    const auto colour = static_cast<runtime::Colour>(TaskLayerColour(
        rule, {highlight == 1, quick, g.CursorLayer, g.DocumentType == shell::DocumentTypeCodes::Script}));
    const QFont *font = runtime::GetFontHandle(rule.Font);
    // The shift is a fraction of a cell: 0.5 with 40-pixel cells moves a character 20 pixels to
    // the right. Without a shift, or without a font handle, the character is drawn at its plain
    // position instead.
    const std::optional<double> centre = TaskLayerCellCentreShift(rule);
    for (const LayerGlyph &glyph : LayOutTaskLayer(rule, text, frame)) {
      if (centre && font != nullptr) {
        DrawCharacterCentred(*font, glyph.Character, glyph.X + *centre * frame.Cell, glyph.Y, colour);
      } else {
        runtime::DrawTextAt(glyph.X, glyph.Y, QString(glyph.Character), colour);
      }
    }
  }
  // This stands outside the character block, so a layer whose characters are not drawn can still
  // show its cursor.
  if (!quick || !TaskLayerShowsCursor(rule, g.CursorLayer, g.WorkMode, g.CalcBoxField)) {
    return;
  }
  // The bar is optional, and nothing is drawn without one. It is red whatever the highlight says.
  if (const auto bar = TaskLayerCursorBar(rule, text, g.*layer.Cursor, frame)) {
    runtime::DrawBox(bar->x(), bar->y(), bar->width(), bar->height(), BoxTextColours::Red);
  }
}

} // namespace

// `mode` reaches DrawLayer as its `variant`, which only decides whether the characters are drawn.
void DrawTaskLayerLarge(const CalcBoxTexts &box, std::uint8_t mode, std::uint8_t highlight,
                        std::uint8_t kind) {
  DrawLayer(box, {TaskLayer::Large, &CalcBoxTexts::LargeChar, &GlobalState::LargeLetterCursor}, mode,
            highlight, kind);
}

void DrawTaskLayerTwoPerCell(const CalcBoxTexts &box, std::uint8_t mode, std::uint8_t highlight,
                             std::uint8_t kind) {
  DrawLayer(box, {TaskLayer::TwoPerCell, &CalcBoxTexts::TwoPerCell, &GlobalState::TwoPerCellCursor}, mode,
            highlight, kind);
}

void DrawTaskLayerLargeLowered(const CalcBoxTexts &box, std::uint8_t mode, std::uint8_t highlight,
                               std::uint8_t kind) {
  DrawLayer(box, {TaskLayer::LargeLowered, &CalcBoxTexts::LargeLowered, &GlobalState::LoweredLetterCursor},
            mode, highlight, kind);
}

void DrawTaskLayerThreePerCell(const CalcBoxTexts &box, std::uint8_t mode, std::uint8_t highlight,
                               std::uint8_t kind) {
  DrawLayer(box, {TaskLayer::ThreePerCell, &CalcBoxTexts::ThreePerCell, &GlobalState::ThreePerCellCursor},
            mode, highlight, kind);
}

void DrawTaskLayerFractionBars(const CalcBoxTexts &box, std::uint8_t mode, std::uint8_t highlight,
                               std::uint8_t kind) {
  DrawLayer(box, {TaskLayer::FractionBars, &CalcBoxTexts::FractionBars, &GlobalState::FractionBarCursor},
            mode, highlight, kind);
}

} // namespace arithmetic::host
