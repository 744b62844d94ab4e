// The eraser's start; its search, highlight, deletion by kind and View filters are the
// eraser_*.cpp files beside this one.
#include "board/tools/selection/eraser.h"

#include "arithmetic/written_host.h"
#include "board/orientation_thumbnail.h"
#include "board/tool_frame/search_marks.h"
#include "board/tool_frame/tool_state.h"
#include "board/tool_frame/tool_table.h"
#include "board/tool_sprites.h"
#include "board/tools/selection/eraser_controls.h"
#include "board/tools/selection/eraser_geometry.h"
#include "board/tools/tool_controls.h"
#include "help/help_places.h"
#include "runtime/controls.h"
#include "runtime/status_bar.h"
#include "shell/codes.h"
#include "shell/global_state.h"
#include "shell/menu_enabling.h"
#include "shell/numbers.h"
#include "shell/object_sorting.h"

#include <array>

namespace board {

namespace {

namespace C = shell::ControlNumbers;
namespace M = shell::WorkModeCodes;
namespace E = ObjectKindEntries;
using eraser::Hide;
using eraser::HideAll;
using eraser::KindEntry;
using eraser::QuickRedrawBoard;
using eraser::SetCanvasCursor;
using shell::Globals;
using toolcontrols::Show;

constexpr qint64 kEraserButtonPressed = 1;
constexpr int kEraserIconField = 0;

} // namespace

void ActivateEraserTool() {
  shell::RestrictMenusForTool();
  Hide(C::ScriptMarkerPanel);
  // Starting the eraser while it is already in use must not reset a running search, so this path
  // only sets the button pressed again and, for single money pieces, shows their help page before
  // it returns.
  if (IsToolInUse(M::ObjectSearch)) {
    if (runtime::IsControlValid(C::EraserButton)) {
      runtime::SetControlState(C::EraserButton, kEraserButtonPressed);
    }
    if (KindEntry() == E::SingleMoneyPiece) {
      help::ShowHelpPageOf(help::HelpPlace::EraserOnMoneyBoxes);
    }
    return;
  }
  arithmetic::WrittenHost().CloseArithmeticInput();
  // The general reset comes before the tool's own values, so that whatever it clears cannot undo
  // the work mode and flags set below.
  ResetToolState();
  Globals.BoxMoveFlag = 1;
  SelectToolButton(C::EraserButton);
  // These buttons act on a find, and there is none yet; the hit tests show the ones that suit the
  // object once it is hit.
  HideAll(std::array{C::EditFoundObjectButton, C::DeleteObjectButton, C::NextHitButton, C::WindowButton,
                     C::DoorButton});
  // A script document does not get the panel for choosing a kind shown here.
  if (Globals.DocumentType != shell::DocumentTypeCodes::Script) {
    Show(C::ObjectKindPanel);
  }
  Globals.WorkMode = M::ObjectSearch;
  KeepSpriteOnStow = 1;
  shell::SortObjectsById();
  // The box search writes this name for candidates of its kind, so a new search starts without
  // one.
  Globals.ActiveSpriteName.clear();
  ClearSearchMarks();
  QuickRedrawBoard();
  SetCanvasCursor(runtime::CursorArrow);
  if (runtime::IsControlValid(C::StatusBar)) {
    runtime::SetStatusFieldImage(C::StatusBar, kEraserIconField, shell::ImageNumbers::Eraser);
  }
  UpdateOrientationThumbnail();
  help::ShowHelpPageOf(help::HelpPlace::EraserTool);
}

} // namespace board
