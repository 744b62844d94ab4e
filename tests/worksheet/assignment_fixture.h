#pragma once
// A storage folder in a temporary folder with its "Brettolo/Arbeitsblaetter/" folder, the
// data model reset, every dialog answered from the script, and helpers that make and read
// worksheets there.
#include "runtime/controls.h"
#include "runtime/core/files.h"
#include "runtime/core/list.h"
#include "runtime/core/paths.h"
#include "runtime/core/textfile.h"
#include "runtime/dialogs.h"
#include "runtime/fonts.h"
#include "runtime/windows.h"
#include "sheets/three_view_window.h"
#include "shell/data_model.h"
#include "shell/numbers.h"
#include "shell/settings_window.h"
#include "shell/storage_folder.h"
#include "tests/support/dialog_script.h"
#include "tests/support/main_window_fixture.h"
#include "tests/support/temp_folder.h"
#include "worksheet/assignment_paths.h"
#include "worksheet/assignment_window.h"
#include "worksheet/opening.h"
#include "worksheet/worksheet_data.h"
#include "worksheet/worksheet_file.h"

#include <QDateTime>
#include <QFile>
#include <gtest/gtest.h>
#include <vector>

namespace worksheettest {

using shell::Globals;

// Id and X1 of every record of the object list: enough to tell two states apart.
using ObjectSummary = std::vector<std::pair<int, float>>;

inline ObjectSummary Summary() {
  ObjectSummary summary;
  for (const auto &record : shell::ObjectList) {
    summary.emplace_back(record.Id, record.X1);
  }
  return summary;
}

// Appends a line on page 1 of an A4 landscape sheet.
inline void AddLine(int id, float x1) {
  runtime::StepToLastElement(shell::ObjectList);
  auto *record = runtime::AddElementAfterCurrent(shell::ObjectList);
  record->Id = id;
  record->Page = 1;
  record->X1 = x1;
  record->Y1 = 10;
  record->Kind = 1;
  record->PageDocType = shell::DocumentTypeCodes::A4Landscape;
  record->PageRulingClass = shell::RulingClassCodes::NormalPaper;
}

class AssignmentFolder : public ::testing::Test {
protected:
  void SetUp() override {
    shell::ResetDataModel();
    testsupport::OpenMainWindowWithStartScreen();
    // the windows of the start-up that opening, saving and renaming read
    shell::BuildHiddenPersonalSettingsWindow();
    // The start-up makes the small typewriter fonts before the three-view window draws its hints
    // and fields with them; a test run alone (or after a test that ended the program) has none.
    for (const int font : kThreeViewFonts) {
      if (!runtime::IsFontValid(font)) {
        runtime::MakeFont(font, QStringLiteral("Courier New"), kThreeViewFontPoints);
        madeFonts_.push_back(font);
      }
    }
    sheets::OpenThreeViewSetupWindow();
    MakeTitleField();
    runtime::MakeFolder(Store.file("Programm"));
    previousFolder_ = runtime::GetWorkingFolder();
    ASSERT_TRUE(runtime::SetWorkingFolder(Store.file("Programm")));
    ASSERT_TRUE(shell::WriteStoragePath(Store.path() + u'/'));
    runtime::MakeFolder(Store.file("Brettolo"));
    runtime::MakeFolder(Store.file("Brettolo/Arbeitsblaetter"));
  }
  void TearDown() override {
    // Windows the opening builds go before the application does.
    for (const int window : {shell::WindowNumbers::AssignmentData, shell::WindowNumbers::SheetProperties,
                             shell::WindowNumbers::ThreeViewSetup, shell::WindowNumbers::PersonalSettings,
                             shell::WindowNumbers::Splash, shell::WindowNumbers::Main}) {
      runtime::CloseAppWindow(window);
    }
    runtime::SetWorkingFolder(previousFolder_);
    for (const int font : madeFonts_) {
      runtime::DisposeFont(font);
    }
    shell::ResetDataModel();
  }

  // As if the storage path file could not be read.
  void ForgetStorageFolder() const { runtime::RemoveFile(Store.file("Programm/system/USB_pfad.txt")); }

  // Opens as the program does, with the assignment window's title field in place.
  static bool Open(std::uint8_t mode, const QString &path) {
    MakeTitleField();
    return worksheet::OpenWorksheet(mode, path);
  }

  // The assignment window, whose title field names the assignment's files.
  static void MakeTitleField() {
    if (!runtime::IsWindowValid(shell::WindowNumbers::AssignmentData)) {
      worksheet::OpenAssignmentEditor(worksheet::AssignmentEditorModes::OpenedAssignment);
    }
  }

  // The assignments folder, with its trailing "/".
  QString Folder() const { return Store.file("Brettolo/Arbeitsblaetter/"); }
  QString InFolder(const QString &name) const { return Folder() + name; }

  // Writes the worksheet file <folder>/<title>.<extension> with lines of the given x. The
  // file's title block is read from the assignment window, which a close may have taken.
  QString MakeWorksheet(const QString &title, const std::vector<float> &xs,
                        const QString &extension = worksheet::WorksheetExtension, QString folder = {}) {
    if (folder.isEmpty()) {
      folder = Folder();
    }
    MakeTitleField();
    const auto saved = shell::ObjectList;
    runtime::EmptyList(shell::ObjectList);
    int id = 0;
    for (const float x : xs) {
      AddLine(++id, x);
    }
    runtime::SetControlText(shell::ControlNumbers::AssignmentTitle, title);
    Globals.DocumentType = shell::DocumentTypeCodes::A4Landscape;
    Globals.DistributionFlag = extension == worksheet::DistributionExtension ? 1 : 0;
    const QString path = worksheet::AssignmentFile(folder, title, extension);
    EXPECT_TRUE(worksheet::WriteWorksheetFile(path));
    shell::ObjectList = saved;
    Globals.DistributionFlag = 0;
    return path;
  }

  // The object summary of a worksheet file, read the way the opening reads it.
  ObjectSummary ReadBack(const QString &path) {
    const auto saved = shell::ObjectList;
    runtime::EmptyList(shell::ObjectList);
    EXPECT_EQ(runtime::OpenFileForReading(worksheet::WorksheetFileNumber, path), 1) << path.toStdString();
    worksheet::ReadWorksheetData();
    runtime::CloseOpenedFile(worksheet::WorksheetFileNumber);
    const ObjectSummary summary = Summary();
    shell::ObjectList = saved;
    return summary;
  }

  // What a worksheet file's title block and assignment lines hold, read the way the
  // opening reads them.
  worksheet::WorksheetReading ReadRecords(const QString &path) {
    const auto saved = shell::ObjectList;
    runtime::EmptyList(shell::ObjectList);
    EXPECT_EQ(runtime::OpenFileForReading(worksheet::WorksheetFileNumber, path), 1) << path.toStdString();
    const worksheet::WorksheetReading reading = worksheet::ReadWorksheetData();
    runtime::CloseOpenedFile(worksheet::WorksheetFileNumber);
    shell::ObjectList = saved;
    return reading;
  }

  // Titles and texts of every message shown since the last call, "title: text" each.
  static QStringList TakeMessages() {
    QStringList messages;
    for (const auto &dialog : runtime::DialogLog()) {
      if (dialog.Kind == QStringLiteral("message")) {
        messages << dialog.Title + QStringLiteral(": ") + dialog.Text;
      }
    }
    runtime::ClearDialogLog();
    return messages;
  }

  static void MakeOlder(const QString &path, int seconds) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadWrite));
    ASSERT_TRUE(
        file.setFileTime(QDateTime::currentDateTime().addSecs(-seconds), QFileDevice::FileModificationTime));
  }

  testsupport::ScriptedDialogs Dialogs;
  testsupport::TempFolder Store;

private:
  // The script-element font as the start-up makes it.
  static constexpr int kThreeViewFonts[] = {shell::FontNumbers::CourierNew8,
                                            shell::FontNumbers::ScriptElement};
  static constexpr int kThreeViewFontPoints = 8;

  QString previousFolder_;
  std::vector<int> madeFonts_;
};

} // namespace worksheettest
