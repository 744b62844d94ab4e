/*
 * Reads a whole fixture into memory from the folder fixed at build time by BRETTOLO_TESTDATA_DIR.
 */
#include "bench/test_files.h"

#include <QByteArray>
#include <QFile>
#include <QString>
#include <cstdio>
#include <cstdlib>

namespace benchsupport {

std::vector<std::uint8_t> ReadTestFile(const char *name) {
  // The macro must be a string literal, since the compiler joins it to the slash.
  QFile file(QStringLiteral(BRETTOLO_TESTDATA_DIR "/") + QString::fromUtf8(name));
  if (!file.open(QIODevice::ReadOnly)) {
    std::fprintf(stderr, "test fixture missing or unreadable: %s\n", qPrintable(file.fileName()));
    std::exit(EXIT_FAILURE);
  }
  const QByteArray bytes = file.readAll();
  return std::vector<std::uint8_t>(bytes.begin(), bytes.end());
}

} // namespace benchsupport
