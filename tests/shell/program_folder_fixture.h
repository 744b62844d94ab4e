#pragma once
// A program folder made the working folder for one test, beside a storage folder, with
// the data model reset, window 5 closed and every dialog answered from the script.
#include "runtime/core/codepage.h"
#include "runtime/core/files.h"
#include "runtime/windows.h"
#include "shell/data_model.h"
#include "shell/numbers.h"
#include "tests/support/dialog_script.h"
#include "tests/support/temp_folder.h"

#include <QByteArray>
#include <QDir>
#include <QString>
#include <gtest/gtest.h>

namespace shelltest {

// Windows-1252 bytes of a text written in the source as UTF-8.
inline QByteArray Cp1252(const QString &text) {
  return runtime::EncodeWindows1252(text);
}

class ProgramFolderTest : public ::testing::Test {
protected:
  void SetUp() override {
    shell::ResetDataModel();
    QDir().mkpath(program());
    QDir().mkpath(storage());
    previous_ = runtime::GetWorkingFolder();
    ASSERT_TRUE(runtime::SetWorkingFolder(program()));
  }
  void TearDown() override {
    runtime::CloseAppWindow(shell::WindowNumbers::PersonalSettings);
    runtime::SetWorkingFolder(previous_);
    shell::ResetDataModel();
  }

  QString program() const { return temp_.file(QStringLiteral("Programm")); }
  QString storage() const { return temp_.file(QStringLiteral("Ablage")); }
  // Writes bytes below the program folder (creating folders); returns the file's path.
  QString writeProgramFile(const QString &relative, const QByteArray &bytes) const {
    return temp_.write(QStringLiteral("Programm/") + relative, bytes);
  }
  QByteArray readProgramFile(const QString &relative) const {
    return temp_.read(QStringLiteral("Programm/") + relative);
  }
  // Records the storage folder in the path file, as a set-up would.
  void recordStorageFolder() const {
    writeProgramFile(QStringLiteral("system/USB_pfad.txt"), Cp1252(storage() + QStringLiteral("/\r\n")));
  }

  testsupport::ScriptedDialogs dialogs_;
  testsupport::TempFolder temp_;

private:
  QString previous_;
};

} // namespace shelltest
