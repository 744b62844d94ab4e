#pragma once
// A program folder made the working folder for one test, beside a storage folder, with
// the data model reset, the personal settings window closed and every dialog answered
// from the script.
#include "runtime/core/codepage.h"
#include "runtime/windows.h"
#include "shell/data_model.h"
#include "shell/numbers.h"
#include "tests/support/dialog_script.h"
#include "tests/support/program_folder.h"

#include <QByteArray>
#include <QString>
#include <gtest/gtest.h>

namespace shelltest {

// Windows-1252 bytes of a text written in the source as UTF-8.
inline QByteArray Cp1252(const QString &text) {
  return runtime::EncodeWindows1252(text);
}

class ProgramFolderTest : public ::testing::Test, public testsupport::ProgramFolder {
protected:
  void SetUp() override { shell::ResetDataModel(); }
  void TearDown() override {
    runtime::CloseAppWindow(shell::WindowNumbers::PersonalSettings);
    shell::ResetDataModel();
  }

  testsupport::ScriptedDialogs dialogs_;
};

} // namespace shelltest
