#pragma once
// A fresh folder for one test, removed with its contents when the test ends.
#include <QString>
#include <QTemporaryDir>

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

// The bytes of a file of the shared test data, or an empty array when missing.
QByteArray ReadTestData(const QString &relativePath);
QString TestDataPath(const QString &relativePath);

} // namespace testsupport
