// The archive reader on any file: opening, walking the entries and decoding each one.
#include "runtime/core/archive.h"

#include <QDir>
#include <QFile>
#include <unistd.h>

namespace {
constexpr int kArchive = 0;

QString ScratchFile() {
  // The process id keeps fuzzers running side by side from overwriting each other's file. Being
  // static, the path is built once and reused for every input.
  static const QString path = QDir::tempPath() + QStringLiteral("/fuzz_archive_%1.smzp").arg(::getpid());
  return path;
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size) {
  QFile file(ScratchFile());
  if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) ||
      file.write(reinterpret_cast<const char *>(data), static_cast<qint64>(size)) !=
          static_cast<qint64>(size)) {
    return 0;
  }
  // Closing writes out what is still buffered, so that OpenArchive, which is given only the path,
  // finds the whole input.
  file.close();
  if (runtime::OpenArchive(kArchive, ScratchFile()) == 0) {
    return 0;
  }
  while (runtime::ReadNextArchiveEntry(kArchive)) {
    runtime::GetArchiveEntryName(kArchive);
    runtime::ReadArchiveEntry(kArchive);
  }
  runtime::CloseArchive(kArchive);
  return 0;
}
