/*
 * Takes five guide and tape sprites off the sheet by name, closing the board's text editor first.
 * With the text and calculation bar shown it stops after closing the editor.
 */
#include "board/guide_rulers.h"

#include "runtime/controls.h"
#include "runtime/menus.h"
#include "shell/board_items.h"
#include "shell/global_state.h"
#include "shell/numbers.h"

#include <algorithm>
#include <array>

namespace board {

namespace {

namespace Names = shell::BoardItemNames;

constexpr std::array kGuideSprites{Names::HorizontalGuideRuler, Names::VerticalGuideRuler,
                                   Names::RotatableGuideRuler, Names::TopTapeMeasure, Names::LeftTapeMeasure};

// The guide rulers stay on the board while the text and calculation tool bar is shown.
bool TextCalcBarShown() {
  return runtime::GetMenuItemChecked(shell::MenuNumbers::MainMenu, shell::ItemNumbers::TextCalcBarShown);
}

} // namespace

void ParkGuideRulersAndTapes() {
  if (runtime::IsControlValid(shell::ControlNumbers::BoardTextEditor)) {
    runtime::DisposeControl(shell::ControlNumbers::BoardTextEditor);
  }
  if (TextCalcBarShown()) {
    return;
  }
  // Clearing the name leaves no parked sprite recorded as the active one.
  shell::Globals.ActiveSpriteName.clear();
  // Height plus width exceeds the sheet's height: a sheet 800 wide and 600 high parks them at Y
  // 1400.
  const float parkedY = shell::Globals.SheetHeight + shell::Globals.SheetWidth;
  for (shell::BoardSprite &sprite : shell::BoardSprites) {
    if (std::ranges::any_of(kGuideSprites, [&sprite](QStringView name) { return sprite.Name == name; })) {
      sprite.X = 0;
      sprite.Y = parkedY;
    }
  }
}

} // namespace board
