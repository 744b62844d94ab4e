/*
 * Moves between the transparent layers of a page, counts them and deletes them. The functions
 * share three globals: CurrentLayer, LayerCount as the upper bound for navigation, and LayerView,
 * which selects what the board shows. Layer 0 is the sheet itself and the transparent layers start
 * at 1. Changes made by the user report through SetLayerStatus, whereas CountLayersOnPage just
 * refreshes the count and the edit menu.
 */
#include "worksheet/layers.h"

#include "board/render/board_redraw.h"
#include "help/help_places.h"
#include "runtime/status_bar.h"
#include "shell/board_items.h"
#include "shell/global_state.h"
#include "shell/global_tables.h"
#include "shell/menu_enabling.h"
#include "shell/numbers.h"
#include "shell/object_edits.h"
#include "shell/object_sorting.h"
#include "shell/undo_steps.h"
#include "worksheet/worksheet_ui.h"

#include <algorithm>
#include <array>

namespace worksheet {

namespace {

// Negative, so it can't be mistaken for a layer number in LayerView.
constexpr int kAllLayersAsOne = -1;

// Every layer change ends here: its status text, and undo and redo set anew for what the
// history holds now.
void SetLayerStatus(const QString &text) {
  runtime::SetStatusFieldText(shell::ControlNumbers::StatusBar, WorksheetControls::StatusTextField, text);
  shell::UpdateUndoRedoControls();
}

QString LayerOfLayers(const char *caption) {
  const auto &g = shell::Globals;
  return QString::fromUtf8(caption) + QString::number(g.CurrentLayer) + QStringLiteral(" von ") +
         QString::number(g.LayerCount);
}

// The layer each step goes to from the current one; the current one where it cannot go.
using LayerTarget = int (*)();
// Indexed by the LayerSteps values, so the order must match them. Previous stops at 1 and doesn't
// step down to the sheet; Next on layer 3 of 3 stays at 3.
constexpr std::array<LayerTarget, 4> kLayerTargets{
    [] { return 1; },
    [] {
      const auto &g = shell::Globals;
      if (g.CurrentLayer <= 1) {
        return g.CurrentLayer;
      }
      // Runs only when the step really goes down a layer, not at the lower end.
      shell::SortObjectsById();
      return g.CurrentLayer - 1;
    },
    [] {
      const auto &g = shell::Globals;
      return g.CurrentLayer < g.LayerCount ? g.CurrentLayer + 1 : g.CurrentLayer;
    },
    [] { return shell::Globals.LayerCount; },
};

} // namespace

void ShowLayerCountInfo() {
  auto &g = shell::Globals;
  g.LayerView = kAllLayersAsOne;
  shell::EditMenuDisableFlags.fill(1);
  shell::ApplyEditMenuStates();
  help::ShowHelpPageOf(help::HelpPlace::LayerCountInfo);
  SetLayerStatus(QStringLiteral("Das Arbeitsblatt enthält ") + QString::number(g.LayerCount) +
                 QStringLiteral(" Transparentfolien."));
  board::RefreshBoardFull();
}

void DeleteCurrentLayer() {
  auto &g = shell::Globals;
  // Must come before CurrentLayer is reset below, as it names the layer to delete.
  shell::DeleteLayerRecords(g.CurrentPage, g.CurrentLayer);
  if (g.LayerCount > 0) {
    g.LayerCount -= 1;
  }
  g.CurrentLayer = 0;
  g.LayerView = 0;
  // Reads the values just changed: deleting layer 2 of 3 reports "0 von 2".
  SetLayerStatus(LayerOfLayers("Transparentebene "));
  board::RefreshBoardFull();
}

void NavigateLayers(int step) {
  auto &g = shell::Globals;
  if (step < 0 || static_cast<std::size_t>(step) >= kLayerTargets.size()) {
    return;
  }
  const int target = kLayerTargets[static_cast<std::size_t>(step)]();
  // A step that goes nowhere leaves status text and board alone.
  if (target != g.CurrentLayer) {
    g.CurrentLayer = target;
    SetLayerStatus(LayerOfLayers("ObjektTransparentebene "));
    board::RedrawBoardWithLayers(shell::ControlNumbers::BoardCanvas, shell::BoardSprites);
  }
  g.LayerView = g.CurrentLayer;
}

void CountLayersOnPage() {
  auto &g = shell::Globals;
  // Starts from 0 because the loop can only raise it; a page without records ends at 0. The result
  // is the highest number, not how many layers are in use: records on layers 0, 2 and 5 give 5.
  g.LayerCount = 0;
  for (const auto &record : shell::PageRecords(g.CurrentPage)) {
    g.LayerCount = std::max(g.LayerCount, record->Layer);
  }
  shell::EditMenuDisableFlags[shell::EditMenuFlag::SelectAll] = 1;
  shell::ApplyEditMenuStates();
}

} // namespace worksheet
