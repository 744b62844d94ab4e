/*
 * Gives a test a program folder and a storage folder below temp_ and points the runtime's working
 * folder at the first while the object lives. The constructor makes both folders and switches; the
 * destructor switches back. The staging helpers read what the build staged and write it through
 * writeProgramFile, so tests change copies and not the staged files.
 */
#include "tests/support/program_folder.h"

#include "runtime/core/codepage.h"
#include "runtime/core/files.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

namespace testsupport {

namespace {

const QString kProgramFolder = QStringLiteral("Programm");
const QString kStorageFolder = QStringLiteral("Ablage");
const QString kStoragePathFile = QStringLiteral("system/USB_pfad.txt");
const QString kLanguageFile = QStringLiteral("Sprachdateien/Deutsch_Brettolo.txt");

} // namespace

ProgramFolder::ProgramFolder() {
  QDir().mkpath(program());
  QDir().mkpath(storage());
  // Has to be read before the switch below: afterwards it would name the temporary folder, and the
  // destructor would go back to that.
  previous_ = runtime::GetWorkingFolder();
  EXPECT_TRUE(runtime::SetWorkingFolder(program())) << program().toStdString();
}

// This body runs before temp_ is destroyed, so the working folder is switched back before the
// temporary folder is removed.
ProgramFolder::~ProgramFolder() {
  runtime::SetWorkingFolder(previous_);
}

QString ProgramFolder::program() const {
  return temp_.file(kProgramFolder);
}

QString ProgramFolder::storage() const {
  return temp_.file(kStorageFolder);
}

QString ProgramFolder::storageFile(const QString &name) const {
  return storage() + u'/' + name;
}

QString ProgramFolder::writeProgramFile(const QString &relative, const QByteArray &bytes) const {
  return temp_.write(kProgramFolder + u'/' + relative, bytes);
}

QByteArray ProgramFolder::readProgramFile(const QString &relative) const {
  return temp_.read(kProgramFolder + u'/' + relative);
}

void ProgramFolder::recordStorageFolder() const {
  // The recorded path gets a closing slash and a CR LF line end: /tmp/t/Ablage is stored as
  // /tmp/t/Ablage/ and the line end.
  writeProgramFile(kStoragePathFile, runtime::EncodeWindows1252(storage() + QStringLiteral("/\r\n")));
}

void ProgramFolder::stageLanguageFile() const {
  QFile staged(QStringLiteral(BRETTOLO_PROGRAM_FOLDER "/") + kLanguageFile);
  if (!staged.open(QIODevice::ReadOnly)) {
    ADD_FAILURE() << "the build staged no language file: " << staged.fileName().toStdString();
    return;
  }
  writeProgramFile(kLanguageFile, staged.readAll());
}

void ProgramFolder::stageShippedPictures() const {
  const QString folder = QStringLiteral(BRETTOLO_PROGRAM_FOLDER "/Gfx");
  const QFileInfoList pictures = QDir(folder).entryInfoList(QDir::Files);
  if (pictures.isEmpty()) {
    ADD_FAILURE() << "the build staged no pictures in " << folder.toStdString();
  }
  for (const QFileInfo &picture : pictures) {
    QFile file(picture.filePath());
    if (file.open(QIODevice::ReadOnly)) {
      writeProgramFile(QStringLiteral("Gfx/") + picture.fileName(), file.readAll());
    }
  }
}

} // namespace testsupport
