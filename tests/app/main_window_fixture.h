#pragma once
// The main window built in a program folder of its own, with the staged language file and,
// unless a test says otherwise, a small picture for every picture file the window loads.
#include "app/main_window.h"
#include "runtime/images.h"
#include "runtime/windows.h"
#include "shell/data_model.h"
#include "shell/language_texts.h"
#include "shell/program_folder.h"
#include "shell/program_pictures.h"
#include "tests/support/dialog_script.h"
#include "tests/support/main_window_fixture.h"
#include "tests/support/program_folder.h"

#include <QBuffer>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <gtest/gtest.h>

namespace mainwindowtest {

// A program folder the fixtures write the main window's files into: anything with
// writeProgramFile(relative path, bytes), the working folder being its program folder.
template <typename Folder>
concept ProgramFiles = requires(const Folder &folder, const QString &path, const QByteArray &bytes) {
  folder.writeProgramFile(path, bytes);
};

// The staged program folder's language file, read into the language texts.
inline void StageLanguageFile(const ProgramFiles auto &folder) {
  const QString staged = QStringLiteral(BRETTOLO_PROGRAM_FOLDER "/Sprachdateien/Deutsch_Brettolo.txt");
  QFile file(staged);
  ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << staged.toStdString();
  folder.writeProgramFile(QStringLiteral("Sprachdateien/Deutsch_Brettolo.txt"), file.readAll());
  shell::LoadLanguageFile(QString::fromLatin1(shell::kDefaultLanguageFile));
}

// A 24 x 24 picture in one colour for every file the main window loads.
inline void StagePictures(const ProgramFiles auto &folder) {
  constexpr int kPictureSide = 24;
  constexpr int kHueStep = 37;
  constexpr int kHues = 360;
  constexpr int kSaturation = 160;
  constexpr int kValue = 220;
  for (const shell::ProgramPictureFile &file : shell::kProgramPictureFiles) {
    const QString path = QString::fromLatin1(file.Path);
    QImage picture(kPictureSide, kPictureSide, QImage::Format_ARGB32);
    picture.fill(QColor::fromHsv((file.Image * kHueStep) % kHues, kSaturation, kValue));
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    picture.save(&buffer, QFileInfo(path).suffix().toUpper().toLatin1().constData());
    folder.writeProgramFile(path, bytes);
  }
}

// Pictures outlive a test; each test loads its own.
inline void DisposeProgramPictures() {
  for (const shell::ProgramPictureFile &file : shell::kProgramPictureFiles) {
    runtime::DisposeImage(file.Image);
  }
}

class MainWindowTest : public ::testing::Test, public testsupport::ProgramFolder {
protected:
  void SetUp() override {
    shell::ResetDataModel();
    DisposeProgramPictures();
    stageLanguageFile();
  }
  void TearDown() override {
    runtime::CloseAppWindow(shell::WindowNumbers::Main);
    shell::ResetDataModel();
  }

  void stageLanguageFile() { StageLanguageFile(*this); }
  void stagePictures() { StagePictures(*this); }

  void build() { shell::program::BuildMainWindow(); }

  testsupport::ScriptedDialogs dialogs_;
};

// The main window built as the program builds it, in the folder with the staged language file
// and pictures.
inline void BuildWholeMainWindow(const ProgramFiles auto &folder) {
  DisposeProgramPictures();
  StageLanguageFile(folder);
  StagePictures(folder);
  shell::program::BuildMainWindow();
  ASSERT_TRUE(runtime::IsWindowValid(shell::WindowNumbers::Main));
}

// The menu tests' fixture on the whole main window as the program builds it, with its board
// canvas, instead of the few controls the menus touch.
class BuiltMainWindowTest : public testsupport::MainWindowTest, public testsupport::ProgramFolder {
protected:
  void SetUp() override {
    shell::ResetDataModel();
    BuildWholeMainWindow(*this);
  }
  void TearDown() override {
    testsupport::MainWindowTest::TearDown();
    shell::ResetDataModel();
  }
};

} // namespace mainwindowtest
