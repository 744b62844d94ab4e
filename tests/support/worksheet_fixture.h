#pragma once
// A worksheet being worked on in a test: a program folder made the working folder beside
// a storage folder, the data model reset, the windows whose fields the worksheet file
// carries built hidden, and every dialog answered from the script.
#include "runtime/controls.h"
#include "runtime/core/codepage.h"
#include "runtime/core/files.h"
#include "runtime/core/text.h"
#include "runtime/core/textfile.h"
#include "runtime/windows.h"
#include "sheets/sheet_properties_window.h"
#include "sheets/three_view_window.h"
#include "shell/data_model.h"
#include "shell/settings_window.h"
#include "tests/support/dialog_script.h"
#include "tests/support/program_folder.h"
#include "tests/support/qt_printers.h"
#include "worksheet/assignment_window.h"
#include "worksheet/worksheet_data.h"

#include <gtest/gtest.h>

namespace worksheettest {

namespace C = shell::ControlNumbers;

class WorksheetTest : public ::testing::Test, public testsupport::ProgramFolder {
protected:
  // The personal settings window is built at the start-up; it holds the settings that
  // opening and saving read.
  void SetUp() override {
    shell::ResetDataModel();
    shell::BuildHiddenPersonalSettingsWindow();
  }
  void TearDown() override {
    CloseWorksheetWindows();
    shell::ResetDataModel();
  }

  static void CloseWorksheetWindows() {
    for (const int window : {shell::WindowNumbers::AssignmentData, shell::WindowNumbers::SheetProperties,
                             shell::WindowNumbers::ThreeViewSetup, shell::WindowNumbers::PersonalSettings}) {
      runtime::CloseAppWindow(window);
    }
  }

  // The windows as the start-up and opening a worksheet build them, hidden, with empty
  // fields; the personal settings window holds the settings the sheets read.
  static void BuildWindowsForOpening() {
    CloseWorksheetWindows();
    shell::BuildHiddenPersonalSettingsWindow();
    worksheet::OpenAssignmentEditor(worksheet::AssignmentEditorModes::OpenedAssignment);
    sheets::OpenSheetPropertiesWindow(1);
    runtime::SetWindowHidden(shell::WindowNumbers::SheetProperties, true);
    sheets::OpenThreeViewSetupWindow();
  }

  // Writes the open worksheet as file 2 into the storage folder; true when all of it
  // reached the file.
  bool WriteWorksheet(const QString &path) {
    if (runtime::OpenFileForWriting(worksheet::WorksheetFileNumber, path) == 0) {
      return false;
    }
    const bool written = worksheet::WriteWorksheetData();
    return runtime::CloseOpenedFile(worksheet::WorksheetFileNumber) && written;
  }

  // Reads a worksheet file as opening does: lists emptied, windows built, counts zero.
  worksheet::WorksheetFormat ReadWorksheet(const QString &path) {
    shell::EmptyAllObjectLists();
    shell::Globals.PageCount = 0;
    shell::Globals.LayerCount = 0;
    BuildWindowsForOpening();
    EXPECT_EQ(runtime::OpenFileForReading(worksheet::WorksheetFileNumber, path), 1);
    const worksheet::WorksheetReading reading = worksheet::ReadWorksheetData();
    runtime::CloseOpenedFile(worksheet::WorksheetFileNumber);
    worksheet::ApplyWorksheetReading(reading);
    return reading.Format;
  }

  testsupport::ScriptedDialogs dialogs_;
};

inline QString Text(int control) {
  return runtime::GetControlText(control);
}

} // namespace worksheettest
