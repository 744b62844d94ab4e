/*
 * Turns changes in the marker panel's controls into board state. Each handler reads its control,
 * stores the result in shell::Globals or has the marker sprites made anew, and then passes through
 * RedrawQuickly, which raises QuickRedraw and repaints from what was just stored. State therefore
 * has to be written before that call, and the handler decides afterwards whether the flag stays
 * raised.
 */
#include "board/tools/lines/marker_panel.h"

#include "board/board_settings.h"
#include "board/line_type_combo.h"
#include "board/render/board_redraw.h"
#include "board/tool_frame/tool_table.h"
#include "board/tools/lines/marker_line.h"
#include "board/tools/lines/segment_markers.h"
#include "runtime/controls.h"
#include "runtime/core/text.h"
#include "shell/board_items.h"
#include "shell/codes.h"
#include "shell/global_state.h"
#include "shell/numbers.h"

namespace board {

namespace {

namespace C = shell::ControlNumbers;
using shell::Globals;

constexpr qint64 kLastEntry = 3;
constexpr qint64 kLastPlainEntry = 2; // oblique: entries 0 to 2 keep the method's position
constexpr int kHorizontal = 0;
constexpr int kVertical = 1;
constexpr int kFirstMethodPosition = 0;
constexpr int kSecondMethodPosition = 1;

void RedrawQuickly() {
  // The measure text goes first because the drawing only reads the stored number; after the redraw
  // it would show one change late.
  KeepLiveMeasureText();
  Globals.QuickRedraw = 1;
  if (runtime::IsControlValid(C::BoardCanvas)) {
    RedrawBoard(C::BoardCanvas, shell::BoardSprites);
  }
}

} // namespace

void ChangeMarkerVisibility() {
  if (runtime::GetControlState(C::HideMarkersCheck) != 0) {
    CreatePlainMarkerSprites();
  } else {
    CreateMarkerSprites();
  }
  RedrawQuickly();
}

void ChooseNumberPosition() {
  const qint64 entry = runtime::GetControlState(C::NumberPositionCombo);
  if (entry < 0 || entry > kLastEntry) {
    return;
  }
  const auto e = static_cast<int>(entry);
  if (Globals.LineOrientation == kHorizontal) {
    Globals.HorizontalNumberPosition = e;
  } else if (Globals.LineOrientation == kVertical) {
    // ObliqueNumberPosition records the reading method, not the entry: entry 1 stores 1 with
    // ReadingMethod2 checked and 0 without it.
    Globals.VerticalNumberPosition = e;
  } else if (entry <= kLastPlainEntry && IsMainMenuItemChecked(shell::ItemNumbers::ReadingMethod2)) {
    Globals.ObliqueNumberPosition = kSecondMethodPosition;
  } else {
    Globals.ObliqueNumberPosition = kFirstMethodPosition;
  }
  // Set before the redraw, since ComputeMeasureTextPlacement picks the label's side from it.
  Globals.DimensionTextPlacement = static_cast<std::uint8_t>(e);
  RedrawQuickly();
  Globals.QuickRedraw = 0;
  if (runtime::IsControlValid(C::ObjectControlApplyButton)) {
    runtime::SetControlDisabled(C::ObjectControlApplyButton, false);
  }
}

void ChangeAdjustableLineWidth() {
  // Both spins are read on a change of either, so the width is the one the commits use.
  Globals.AdjustableLineWidth = ReadAdjustableLineWidth();
  Globals.BroadLineWidth = runtime::RoundToInteger(Globals.AdjustableLineWidth);
  RedrawQuickly();
  // A row with a LineWidthChanged procedure takes over the flag; for other tools it is lowered
  // here, once the quick redraw is done.
  if (const ToolRow *row = FindToolRow(Globals.WorkMode);
      row != nullptr && row->LineWidthChanged != nullptr) {
    row->LineWidthChanged();
  } else {
    Globals.QuickRedraw = 0;
  }
}

} // namespace board
