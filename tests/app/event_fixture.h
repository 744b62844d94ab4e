#pragma once
// The event loop's tests: a program folder as the working folder, the data model reset,
// every dialog answered from the script, and events handed to the loop's dispatch as the
// runtime's queue delivers them.
#include "app/event_loop.h"
#include "runtime/core/seams.h"
#include "runtime/dialogs.h"
#include "runtime/events.h"
#include "runtime/windows.h"
#include "shell/data_model.h"
#include "tests/support/dialog_script.h"
#include "tests/support/program_folder.h"

#include <gtest/gtest.h>

namespace programtest {

namespace Windows = shell::WindowNumbers;

// Queues the event and lets the loop handle it, as one pass of the loop does.
inline void Deliver(const runtime::Event &event) {
  runtime::ClearEventQueue();
  runtime::PostEvent(event);
  shell::program::DispatchEvent(runtime::WaitForEvent());
}

inline runtime::Event MenuItem(int window, int item) {
  return {.Code = runtime::EventMenu, .Window = window, .MenuItem = item};
}
inline runtime::Event CloseBox(int window) {
  return {.Code = runtime::EventCloseRequest, .Window = window};
}
inline runtime::Event ControlEvent(int window, int control, int type = runtime::ControlLeftClick) {
  return {.Code = runtime::EventControl, .Window = window, .Control = control, .Type = type};
}

// The dialogs shown since the log was last taken, as "title: text".
inline QStringList TakeDialogs() {
  QStringList shown;
  for (const runtime::DialogRecord &dialog : runtime::DialogLog()) {
    shown.append(dialog.Title + QStringLiteral(": ") + dialog.Text);
  }
  runtime::ClearDialogLog();
  return shown;
}

class EventTest : public ::testing::Test, public testsupport::ProgramFolder {
protected:
  void SetUp() override {
    shell::ResetDataModel();
    runtime::ClearSeamsHit();
    runtime::ClearDialogLog();
  }
  void TearDown() override {
    for (const int window :
         {Windows::Main, Windows::Splash, Windows::PersonalSettings, Windows::AssignmentData,
          Windows::SheetProperties, Windows::StepPhotoViewer, Windows::MathKit, Windows::ScaleCalculator,
          Windows::TimesTable, Windows::ThreeViewSetup, Windows::Orientation}) {
      if (runtime::IsWindowValid(window)) {
        runtime::CloseAppWindow(window);
      }
    }
    runtime::ClearEventQueue();
    shell::ResetDataModel();
  }

  testsupport::ScriptedDialogs dialogs_;
};

} // namespace programtest
