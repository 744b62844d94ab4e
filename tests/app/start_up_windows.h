#pragma once
// The windows the start-up and an opened worksheet leave built and hidden beside the main
// window: the personal settings window, the work-assignment window and the three-view
// set-up window. Menu items and tool buttons read and write their fields.
#include "runtime/images.h"
#include "runtime/windows.h"
#include "sheets/three_view_window.h"
#include "shell/numbers.h"
#include "shell/settings_window.h"
#include "worksheet/assignment_window.h"

#include <QImage>
#include <QSet>

namespace mainwindowtest {

inline void BuildStartUpWindows() {
  shell::BuildHiddenPersonalSettingsWindow();
  worksheet::OpenAssignmentEditor(worksheet::AssignmentEditorModes::OpenedAssignment);
  runtime::SetWindowHidden(shell::WindowNumbers::AssignmentData, true);
  sheets::BuildThreeViewSetupWindow();
}

// How many colours a picture shows: one while it is blank, several once drawn.
inline qsizetype ColoursOfPicture(int picture) {
  const QImage &image = *runtime::GetImageHandle(picture);
  QSet<QRgb> colours;
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) {
      colours.insert(image.pixel(x, y));
    }
  }
  return colours.size();
}

} // namespace mainwindowtest
