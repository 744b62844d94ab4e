#pragma once
// A program folder made the working folder for one test, beside a storage folder, both in
// the test's temporary folder ("Programm" and "Ablage"); the working folder before it comes
// back when the test ends. Test fixtures derive from it beside ::testing::Test.
#include "tests/support/temp_folder.h"

#include <QByteArray>
#include <QString>

namespace testsupport {

class ProgramFolder {
public:
  ProgramFolder();
  ~ProgramFolder();
  ProgramFolder(const ProgramFolder &) = delete;
  ProgramFolder &operator=(const ProgramFolder &) = delete;

  QString program() const;
  QString storage() const;
  // storage() + "/" + name.
  QString storageFile(const QString &name) const;
  // Writes bytes below the program folder (creating folders); returns the file's path.
  QString writeProgramFile(const QString &relative, const QByteArray &bytes) const;
  QByteArray readProgramFile(const QString &relative) const;
  // Records the storage folder in the program's storage path file, as a set-up would.
  void recordStorageFolder() const;
  // Copies the language file of the program folder the build stages into this program
  // folder's "Sprachdateien", as shipped; fails the test when the build staged none.
  void stageLanguageFile() const;
  // Copies the pictures the build renders into the staged program folder's "Gfx" (the
  // files themselves, not its sub-folders) into this program folder's "Gfx".
  void stageShippedPictures() const;

protected:
  TempFolder temp_;

private:
  QString previous_;
};

} // namespace testsupport
