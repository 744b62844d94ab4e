/*
 * Keeps a test's files below one temporary directory and finds the fixtures stored with the tests.
 * Names are joined to the directory's path by file(), which write() and read() both go through. A
 * fixture that cannot be had throws, while read() answers a failure with empty bytes.
 */
#include "tests/support/temp_folder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace testsupport {

TempFolder::TempFolder() : dir_(QDir::tempPath() + "/brettolo-test-XXXXXX") {}

QString TempFolder::path() const {
  return dir_.path();
}

QString TempFolder::file(const QString &name) const {
  return dir_.path() + "/" + name;
}

QString TempFolder::write(const QString &name, const QByteArray &bytes) const {
  const QString target = file(name);
  // QFile does not create folders, so a name such as a/b.txt needs its parent made first.
  QDir().mkpath(QFileInfo(target).path());
  QFile out(target);
  if (out.open(QIODevice::WriteOnly)) {
    out.write(bytes);
  }
  return target;
}

QByteArray TempFolder::read(const QString &name) const {
  QFile in(file(name));
  // A file that cannot be opened and an empty file both give empty bytes.
  return in.open(QIODevice::ReadOnly) ? in.readAll() : QByteArray();
}

QString TestDataPath(const QString &relativePath) {
  const QString path = QString::fromUtf8(BRETTOLO_TESTDATA_DIR) + "/" + relativePath;
  if (!QFileInfo(path).isFile()) {
    throw MissingTestData(path);
  }
  return path;
}

QByteArray ReadTestData(const QString &relativePath) {
  QFile in(TestDataPath(relativePath));
  if (!in.open(QIODevice::ReadOnly)) {
    throw MissingTestData(in.fileName());
  }
  return in.readAll();
}

MissingTestData::MissingTestData(const QString &path)
    : std::runtime_error("test fixture missing or unreadable: " + path.toStdString()) {}

} // namespace testsupport
