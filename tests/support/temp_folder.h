#pragma once
// A fresh folder for one test, removed with its contents when the test ends.
#include <QString>
#include <QTemporaryDir>
#include <stdexcept>

namespace testsupport {

class TempFolder {
public:
  TempFolder();
  // The folder's path with "/" separators and no trailing separator.
  QString path() const;
  // path() + "/" + name.
  QString file(const QString &name) const;
  // Writes bytes to a file in the folder (creating sub-folders); returns its path.
  QString write(const QString &name, const QByteArray &bytes) const;
  QByteArray read(const QString &name) const;

private:
  QTemporaryDir dir_;
};

// Thrown for a fixture of tests/data that cannot be read; GoogleTest fails the test with
// the message, which names the file.
class MissingTestData : public std::runtime_error {
public:
  explicit MissingTestData(const QString &path);
};

// The bytes of a fixture file of tests/data; throws MissingTestData when it cannot be read.
QByteArray ReadTestData(const QString &relativePath);
// The path of a fixture file of tests/data; throws MissingTestData when there is none.
QString TestDataPath(const QString &relativePath);

} // namespace testsupport
