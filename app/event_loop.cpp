#include "app/event_loop.h"

#include "app/dispatch_tables.h"
#include "app/gallery_previews.h"
#include "app/ways_out.h"
#include "board/render/money_picture_files.h"
#include "runtime/controls.h"
#include "runtime/events.h"
#include "runtime/windows.h"
#include "shell/data_model.h"
#include "shell/menu_enabling.h"
#include "shell/object_edits.h"
#include "shell/typing_keys.h"

#include <array>

namespace shell::program {

namespace {

namespace Windows = WindowNumbers;

void Run(std::span<const NumberedHandler> table, int number) {
  if (const EventHandler handle = FindHandler(table, number)) {
    handle();
  }
}

void HandleTypedCharacter() {
  if (TypedCharacterReachesBoard(runtime::GetFocusedControl())) {
    Run(TypedCharacterHandlers(), Globals.WorkMode);
  }
}

bool IsGalleryThumbnail(int control) {
  return control >= ControlNumbers::FirstDynamicControl && control < Globals.NextDynamicControl;
}

void HandleControlEvent() {
  const int control = runtime::GetEventControl();
  if (IsGalleryThumbnail(control)) {
    HandleGalleryPreview(control, runtime::GetEventType());
    return;
  }
  const int type = runtime::GetEventType();
  const bool focus = type == EventTypes::FocusGot || type == EventTypes::FocusLost;
  Run(focus ? FocusHandlers() : ControlHandlers(), control);
}

void HandleMenuEvent() {
  switch (runtime::GetEventWindow()) {
  case Windows::Main:
    Run(MainMenuItemHandlers(), runtime::GetEventMenuItem());
    break;
  case Windows::ScaleCalculator:
    Run(ScaleCalculatorItemHandlers(), runtime::GetEventMenuItem());
    break;
  default:
    break;
  }
}

void HandleCloseRequest() {
  Run(CloseRequestHandlers(), runtime::GetEventWindow());
}

void HandleResize() {
  Run(ResizeHandlers(), runtime::GetEventWindow());
}

// The kinds of events. A right-button press on any window of the program, its controls
// included, goes to the context menu, which the working mode opens or not.
constexpr std::array kEventKinds{
    NumberedHandler{EventCodes::TypedCharacter, HandleTypedCharacter},
    NumberedHandler{EventCodes::RightButtonDown, ShowContextMenu},
    NumberedHandler{EventCodes::Control, HandleControlEvent},
    NumberedHandler{EventCodes::MenuItem, HandleMenuEvent},
    NumberedHandler{EventCodes::CloseRequest, HandleCloseRequest},
    NumberedHandler{EventCodes::WindowResized, HandleResize},
    NumberedHandler{EventCodes::EndRequested, QuitAsAsked},
};

} // namespace

// Each event is one user action: what it changes on the worksheet is one undo step. A money
// picture the board could not load is reported once the event is handled, never while the
// board is drawn.
void DispatchEvent(int code) {
  {
    const UserAction action;
    Run(kEventKinds, code);
  }
  SetUndoKeysForFocus(runtime::GetFocusedControl());
  board::ReportMissingMoneyPictures();
}

void RunEventLoop() {
  while (runtime::IsWindowValid(Windows::Main)) {
    DispatchEvent(runtime::WaitForEvent());
  }
}

bool TypedCharacterReachesBoard(int focusedControl) {
  return !runtime::IsTextEntryControl(focusedControl) ||
         runtime::GetControlWindow(focusedControl) == Windows::Main;
}

} // namespace shell::program
