/*
 * Carries out what the close boxes and size changes of the program's windows ask for. Some windows
 * are really closed, others are only hidden and so must have their side effects undone by hand.
 * The sweep over all shown windows calls no closing function of its own but goes through the
 * close-request table, so a window gets the same treatment there as from its own close box.
 */
#include "app/window_events.h"

#include "app/dispatch_tables.h"
#include "board/object_control_window.h"
#include "runtime/controls.h"
#include "runtime/menus.h"
#include "runtime/numbers.h"
#include "runtime/windows.h"
#include "shell/data_model.h"
#include "shell/main_window_layout.h"
#include "shell/settings_window.h"
#include "worksheet/start_gallery.h"

namespace shell::program {

namespace {

namespace Controls = ControlNumbers;
namespace Windows = WindowNumbers;

constexpr int kTemplatesTab = 0;
// The photo viewer's buttons take this much of the window's height below the photo.
constexpr int kPhotoViewerButtonRoom = 60;

} // namespace

void ClosePersonalSettings() {
  ClosePersonalSettingsWindow();
  worksheet::BuildStartGallery(kTemplatesTab);
}

// The window is only hidden. The main window has to be enabled again here, or it would go on
// refusing input.
void CloseAssignmentData() {
  runtime::SetWindowHidden(Windows::AssignmentData, true);
  runtime::SetWindowDisabled(Windows::Main, false);
}

void CloseStepPhotoViewer() {
  Globals.ViewedTaskFolder.clear();
  runtime::CloseAppWindow(Windows::StepPhotoViewer);
}

void CloseMathKit() {
  runtime::SetControlHidden(Controls::SolutionPathButton, true);
  runtime::CloseAppWindow(Windows::MathKit);
}

// The calculator outlives its closing as a hidden window, so its Return shortcut and its topmost
// state are taken back explicitly.
void CloseScaleCalculator() {
  runtime::RemoveWindowShortcut(Windows::ScaleCalculator, runtime::KeyReturn);
  runtime::SetWindowHidden(Windows::ScaleCalculator, true);
  runtime::SetWindowTopmost(Windows::ScaleCalculator, false);
}

void CloseTimesTable() {
  runtime::CloseAppWindow(Windows::TimesTable);
}

void CloseOrientation() {
  runtime::CloseAppWindow(Windows::Orientation);
}

void CloseShownWindowsByTheirCloseBoxes() {
  for (const NumberedHandler &row : CloseRequestHandlers()) {
    // A handler may close other windows too: each window is asked whether it is shown when its turn comes.
    if (row.Number != Windows::Main && runtime::IsWindowValid(row.Number) &&
        !runtime::IsWindowHidden(row.Number)) {
      // The main window is left out above because its close request leads to the end of the
      // program.
      row.Handle();
    }
  }
}

void ResizeMainWindow() {
  LayoutMainWindow();
  board::PlaceObjectControlWindow();
}

// The photo area keeps its position and only its size follows the window: a client height of 400
// gives a photo area 340 high.
void ResizeStepPhotoViewer() {
  runtime::SetControlBounds(Controls::PhotoViewerArea, runtime::kKeepCoordinate, runtime::kKeepCoordinate,
                            runtime::GetWindowClientWidth(Windows::StepPhotoViewer),
                            runtime::GetWindowClientHeight(Windows::StepPhotoViewer) -
                                kPhotoViewerButtonRoom);
}

} // namespace shell::program
