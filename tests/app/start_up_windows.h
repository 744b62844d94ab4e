#pragma once
// The windows the start-up and an opened worksheet leave built and hidden beside the main
// window: the personal settings window, the work-assignment window and the three-view
// set-up window. Menu items and tool buttons read and write their fields.
#include "runtime/windows.h"
#include "sheets/three_view_window.h"
#include "shell/numbers.h"
#include "shell/settings_window.h"
#include "worksheet/assignment_window.h"

namespace mainwindowtest {

inline void BuildStartUpWindows() {
  shell::BuildHiddenPersonalSettingsWindow();
  worksheet::OpenAssignmentEditor(worksheet::AssignmentEditorModes::OpenedAssignment);
  runtime::SetWindowHidden(shell::WindowNumbers::AssignmentData, true);
  sheets::OpenThreeViewSetupWindow();
}

} // namespace mainwindowtest
