#include "app/worksheet_menus.h"

#include "app/tool_bar_switching.h"
#include "app/worksheet_menu_tables.h"
#include "board/render/board_redraw.h"
#include "board/zoom.h"
#include "help/help_pane.h"
#include "help/help_places.h"
#include "runtime/controls.h"
#include "runtime/menus.h"
#include "shell/global_state.h"
#include "shell/global_tables.h"
#include "shell/menu_enabling.h"
#include "shell/numbers.h"
#include "worksheet/layers.h"

namespace shell::program {

namespace {

namespace C = ControlNumbers;
constexpr int kMainMenu = MenuNumbers::MainMenu;
constexpr int kPlaceholderMenu = MenuNumbers::EmptyMainMenu;
constexpr float kNormalZoom = StartZoomLevel;
constexpr const char *kCursorHelpPage = "cursor.html";
// After the full menu: "Alles auswählen" and "Einfügen" usable, the other four greyed.
constexpr std::array<std::int32_t, EditMenuFlag::Count> kFreshMenuEditFlags{0, 1, 1, 0, 1, 1};

void ShowBoardInSplitter() {
  runtime::SetControlAttribute(C::Splitter, runtime::SplitterFirstControl, C::BoardArea);
}

// Hides the start screen, keeps the window's menu row with the placeholder bar and
// creates the menu bar anew; false when it cannot be created.
bool BeginRebuild() {
  for (const int control : {C::StartTabs, C::StartArea, C::GalleryArea}) {
    runtime::SetControlHidden(control, true);
  }
  runtime::SetMenuBarHidden(kPlaceholderMenu, false);
  runtime::SetControlHidden(C::ToolRow, true);
  runtime::DisposeMenu(kMainMenu);
  return runtime::CreateMenuBar(kMainMenu, WindowNumbers::Main) > 0;
}

void ShowRebuiltMenu() {
  runtime::SetMenuBarHidden(kPlaceholderMenu, true);
  runtime::SetMenuBarHidden(kMainMenu, false);
  runtime::SetControlHidden(C::ToolRow, false);
}

void SetChecks(std::span<const MenuCheck> checks) {
  for (const MenuCheck check : checks) {
    runtime::SetMenuItemChecked(kMainMenu, check.Item, check.Checked);
  }
}

// Every rebuild returns the board to zoom "normal" and remembers the zoom it left.
void ReturnToNormalZoom() {
  Globals.SavedZoomLevel = Globals.ZoomLevel;
  Globals.ZoomLevel = kNormalZoom;
  board::ApplyZoomLevel(static_cast<int>(kNormalZoom));
}

} // namespace

void BuildFullWorksheetMenu() {
  {
    // The zoom, the layer view and the tool bar each ask for a full refresh, and nothing is
    // shown between them: the page is drawn once, as the last of them leaves the board.
    const board::GatheredBoardRefresh oneRefresh;
    if (BeginRebuild()) {
      AddMenuEntries(kMainMenu, FullWorksheetMenuEntries());
      SetChecks(FullWorksheetMenuChecks());
      ShowRebuiltMenu();
      ReturnToNormalZoom();
      worksheet::ShowLayerCountInfo();
    }
    help::ShowHelpPage(QString::fromLatin1(kCursorHelpPage));
    ShowBoardInSplitter();
    // The switch ends any tool action, which enables every item; the fresh menu's greyed
    // items (undo, redo, the edit items that need a selection) are greyed after it.
    ShowTechnicalDrawingToolbar();
  }
  for (const int item : FullWorksheetMenuGreyedItems()) {
    if (runtime::MenuHasItem(kMainMenu, item)) {
      runtime::SetMenuItemDisabled(kMainMenu, item, true);
    }
  }
  EditMenuDisableFlags = kFreshMenuEditFlags;
  ApplyEditMenuStates();
  if (runtime::MenuHasItem(kMainMenu, ItemNumbers::SelectAll)) {
    runtime::SetMenuItemDisabled(kMainMenu, ItemNumbers::SelectAll, false);
  }
  help::ShowHelpPageOf(help::HelpPlace::FullWorksheetMenu);
}

void BuildMinimalMenu() {
  help::ShowHelpPageOf(help::HelpPlace::MinimalMenu);
  ShowBoardInSplitter();
  // Moving the divider there and back makes the splitter lay out its new first pane.
  const qint64 dividerAt = runtime::GetControlState(C::Splitter);
  runtime::SetControlState(C::Splitter, dividerAt + 1);
  runtime::SetControlState(C::Splitter, dividerAt);
  if (BeginRebuild()) {
    AddMenuEntries(kMainMenu, MinimalMenuEntries());
  }
  ShowRebuiltMenu();
  SetChecks(MinimalMenuChecks());
  ReturnToNormalZoom();
  runtime::SetControlHidden(C::GalleryArea, true);
}

} // namespace shell::program
