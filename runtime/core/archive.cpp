#include "runtime/core/archive.h"

#include "runtime/core/brieflz.h"
#include "runtime/core/files.h"
#include "runtime/core/pack_container.h"
#include "runtime/core/packed_block_stream.h"
#include "runtime/core/parallel_block_check.h"
#include "runtime/core/parallel_block_packing.h"
#include "runtime/core/paths.h"

#include <QFile>
#include <QSaveFile>
#include <cerrno>
#include <cstring>
#include <memory>
#include <unistd.h>
#include <variant>

namespace runtime {

namespace {

// The levels a caller may ask for; they choose the block size.
constexpr int kLowestLevel = 0;
constexpr int kHighestLevel = 10;

struct ArchiveWriter {
  std::unique_ptr<QFile> File;
  int Level = kDefaultArchiveLevel;
  std::unique_ptr<BriefLzPacker> Packer;
  qsizetype Entries = 0;
  std::int64_t UnpackedBytes = 0; // of every entry written
  PackProgress Progress;
  bool Failed = false;
  std::vector<std::size_t> LastBlockOffsets; // of the entry written last, when packed on threads
};

struct ArchiveReader {
  std::unique_ptr<QFile> File;
  QList<PackEntry> Entries;
  qsizetype Current = -1;
};

using Archive = std::variant<ArchiveWriter, ArchiveReader>;

NumberedObjects<Archive> &Archives() {
  static NumberedObjects<Archive> archives;
  return archives;
}

ArchiveWriter *FindWriter(int number) {
  Archive *archive = Archives().Find(number);
  return archive == nullptr ? nullptr : std::get_if<ArchiveWriter>(archive);
}

ArchiveReader *FindReader(int number) {
  Archive *archive = Archives().Find(number);
  return archive == nullptr ? nullptr : std::get_if<ArchiveReader>(archive);
}

const PackEntry *CurrentEntry(const ArchiveReader &reader) {
  if (reader.Current < 0 || reader.Current >= reader.Entries.size()) {
    return nullptr;
  }
  return &reader.Entries[reader.Current];
}

bool WriteAll(QFile &file, const QByteArray &bytes) {
  return file.write(bytes) == bytes.size();
}

std::span<const std::uint8_t> AsBytes(const QByteArray &bytes) {
  return {reinterpret_cast<const std::uint8_t *>(bytes.constData()), static_cast<std::size_t>(bytes.size())};
}

// The stored bytes of the current entry, when it is complete and of an allowed size.
std::optional<QByteArray> ReadStoredData(ArchiveReader &reader) {
  const PackEntry *entry = CurrentEntry(reader);
  // The stored size was checked against the file when the list was read; the declared
  // size is checked before anything is allocated for it.
  if (entry == nullptr || !entry->Complete ||
      !IsArchiveEntrySizeAllowed(entry->UnpackedSize, entry->StoredSize) ||
      !reader.File->seek(entry->DataOffset)) {
    return std::nullopt;
  }
  QByteArray stored = reader.File->read(entry->StoredSize);
  if (stored.size() != entry->StoredSize) {
    return std::nullopt;
  }
  return stored;
}

// Reads the stored bytes of the current entry and hands its data to `sink`, decoded when
// it is packed.
bool DecodeCurrentEntry(ArchiveReader &reader, const BlockSink &sink) {
  const std::optional<QByteArray> stored = ReadStoredData(reader);
  if (!stored) {
    return false;
  }
  const PackEntry *entry = CurrentEntry(reader);
  if (!entry->IsPacked()) {
    return sink(AsBytes(*stored));
  }
  return UnpackBlockStream(AsBytes(*stored), entry->UnpackedSize, sink);
}

// Reads exactly into.size() bytes of the open file `handle` from position `at`; safe on
// several threads at once.
bool ReadFileBytesAt(int handle, std::int64_t at, std::span<std::uint8_t> into) {
  std::size_t done = 0;
  while (done < into.size()) {
    const ssize_t got =
        ::pread(handle, into.data() + done, into.size() - done, static_cast<off_t>(at + done));
    if (got <= 0) {
      if (got < 0 && errno == EINTR) {
        continue;
      }
      return false;
    }
    done += static_cast<std::size_t>(got);
  }
  return true;
}

// ArchiveEntryMatchesFile for a packed current entry whose block offsets are known:
// `content` is open and as long as the entry's data.
bool PackedEntryMatchesOnThreads(ArchiveReader &reader, const QFile &content,
                                 std::span<const std::size_t> blockOffsets) {
  const PackEntry *entry = CurrentEntry(reader);
  if (!entry->Complete || !entry->IsPacked() ||
      !IsArchiveEntrySizeAllowed(entry->UnpackedSize, entry->StoredSize) ||
      !reader.File->seek(entry->DataOffset)) {
    return false;
  }
  const QByteArray stored = reader.File->read(entry->StoredSize);
  const int handle = content.handle();
  return stored.size() == entry->StoredSize &&
         BlockStreamMatchesOnThreads(AsBytes(stored), entry->UnpackedSize, blockOffsets,
                                     AvailablePackingThreads(),
                                     [handle](std::int64_t at, std::span<std::uint8_t> into) {
                                       return ReadFileBytesAt(handle, at, into);
                                     });
}

} // namespace

int CreateArchive(int number, const QString &path, int packer, int level) {
  const std::optional<int> chosen = Archives().Choose(number);
  if (!chosen || packer != kBriefLzArchivePacker || level < kLowestLevel || level > kHighestLevel) {
    return 0;
  }
  auto file = std::make_unique<QFile>(NormaliseSeparators(path));
  if (!file->open(QIODevice::WriteOnly | QIODevice::Truncate) ||
      !WriteAll(*file, QByteArray(kPackContainerMagic))) {
    return 0;
  }
  ArchiveWriter writer;
  writer.File = std::move(file);
  writer.Level = level;
  writer.Packer = std::make_unique<BriefLzPacker>();
  Archives().Put(*chosen, std::move(writer));
  return CreationResult(number, *chosen);
}

namespace {

// The archive being written under `number`, when an entry of `size` bytes may still go in.
ArchiveWriter *WriterTakingEntry(int number, std::int64_t size) {
  ArchiveWriter *writer = FindWriter(number);
  if (writer != nullptr) {
    writer->LastBlockOffsets.clear();
  }
  if (writer == nullptr || writer->Failed || size > kMaxArchiveEntryBytes ||
      writer->Entries >= kMaxArchiveEntries || size > kMaxArchiveUnpackedBytes - writer->UnpackedBytes) {
    return nullptr;
  }
  return writer;
}

// Writes the entry for `data` with its block stream `packed` (empty when it could not be
// packed), whose blocks begin at `blockOffsets`.
bool WriteArchiveEntry(ArchiveWriter &writer, std::span<const std::uint8_t> data, const QByteArray &packed,
                       std::vector<std::size_t> blockOffsets, const QString &entryName) {
  // The packed form is kept only when it is smaller (equal sizes would read as unpacked)
  // and the entry is of a size a reader takes.
  const auto unpackedSize = static_cast<std::int64_t>(data.size());
  const bool usePacked = !packed.isEmpty() && packed.size() < unpackedSize &&
                         IsArchiveEntrySizeAllowed(unpackedSize, packed.size());
  const std::int64_t storedSize = usePacked ? packed.size() : unpackedSize;
  const std::optional<QByteArray> header =
      EncodePackEntryHeader(entryName.toUtf8(), unpackedSize, storedSize);
  if (!header) {
    return false;
  }
  const bool written = WriteAll(*writer.File, *header) &&
                       (usePacked ? WriteAll(*writer.File, packed)
                                  : writer.File->write(reinterpret_cast<const char *>(data.data()),
                                                       unpackedSize) == unpackedSize);
  if (!written) {
    writer.Failed = true; // the entry may be half written: the archive is spoilt
    return false;
  }
  ++writer.Entries;
  writer.UnpackedBytes += unpackedSize;
  if (usePacked) {
    writer.LastBlockOffsets = std::move(blockOffsets);
  }
  return true;
}

} // namespace

bool AddBlockToArchive(int number, std::span<const std::uint8_t> data, const QString &entryName) {
  ArchiveWriter *writer = WriterTakingEntry(number, static_cast<std::int64_t>(data.size()));
  if (writer == nullptr) {
    return false;
  }
  // Data of more than one block is packed on every thread the process may use.
  const bool severalBlocks = static_cast<std::int64_t>(data.size()) > PackedBlockSize(writer->Level);
  std::vector<std::size_t> blockOffsets;
  const QByteArray packed = severalBlocks
                                ? PackBlockStreamOnThreads(data, writer->Level, AvailablePackingThreads(),
                                                           writer->Progress, &blockOffsets)
                                : PackBlockStream(data, writer->Level, *writer->Packer);
  return WriteArchiveEntry(*writer, data, packed, std::move(blockOffsets), entryName);
}

bool AddPackedBlockStreamToArchive(int number, std::span<const std::uint8_t> data, const QByteArray &packed,
                                   std::vector<std::size_t> blockOffsets, const QString &entryName) {
  ArchiveWriter *writer = WriterTakingEntry(number, static_cast<std::int64_t>(data.size()));
  if (writer == nullptr) {
    return false;
  }
  // The offsets of an entry of one block are not kept, as AddBlockToArchive keeps none.
  if (static_cast<std::int64_t>(data.size()) <= PackedBlockSize(writer->Level)) {
    blockOffsets.clear();
  }
  return WriteArchiveEntry(*writer, data, packed, std::move(blockOffsets), entryName);
}

std::vector<std::size_t> GetLastArchiveEntryBlockOffsets(int number) {
  const ArchiveWriter *writer = FindWriter(number);
  return writer == nullptr ? std::vector<std::size_t>() : writer->LastBlockOffsets;
}

void SetArchivePackProgress(int number, PackProgress progress) {
  if (ArchiveWriter *writer = FindWriter(number)) {
    writer->Progress = std::move(progress);
  }
}

bool AddFileToArchive(int number, const QString &file, const QString &entryName) {
  if (FindWriter(number) == nullptr || GetFileSize(file) > kMaxArchiveEntryBytes) {
    return false;
  }
  const std::optional<QByteArray> bytes = ReadWholeFile(file);
  return bytes.has_value() && AddBlockToArchive(number, AsBytes(*bytes), entryName);
}

bool CloseArchive(int number) {
  Archive *archive = Archives().Find(number);
  if (archive == nullptr) {
    return false;
  }
  bool complete = true;
  if (ArchiveWriter *writer = std::get_if<ArchiveWriter>(archive)) {
    complete = !writer->Failed && writer->File->flush() && ::fsync(writer->File->handle()) == 0;
    writer->File->close();
    complete = complete && writer->File->error() == QFileDevice::NoError;
  }
  Archives().Take(number);
  return complete;
}

int OpenArchive(int number, const QString &path) {
  const std::optional<int> chosen = Archives().Choose(number);
  if (!chosen || !FileExists(path)) {
    return 0;
  }
  auto file = std::make_unique<QFile>(NormaliseSeparators(path));
  if (!file->open(QIODevice::ReadOnly)) {
    return 0;
  }
  std::optional<QList<PackEntry>> entries = ReadPackEntries(*file);
  if (!entries) {
    return 0;
  }
  ArchiveReader reader;
  reader.File = std::move(file);
  reader.Entries = std::move(*entries);
  Archives().Put(*chosen, std::move(reader));
  return CreationResult(number, *chosen);
}

bool IsArchiveWithinLimits(int number) {
  const ArchiveReader *reader = FindReader(number);
  if (reader == nullptr || reader->Entries.size() > kMaxArchiveEntries) {
    return false;
  }
  // Every allowed size is at most kMaxArchiveEntryBytes, so the sum cannot overflow.
  std::int64_t total = 0;
  for (const PackEntry &entry : reader->Entries) {
    if (entry.Complete && IsArchiveEntrySizeAllowed(entry.UnpackedSize, entry.StoredSize)) {
      total += entry.UnpackedSize;
    }
  }
  return total <= kMaxArchiveUnpackedBytes;
}

bool BeginArchiveListing(int number) {
  ArchiveReader *reader = FindReader(number);
  if (reader == nullptr) {
    return false;
  }
  reader->Current = -1;
  return true;
}

bool ReadNextArchiveEntry(int number) {
  ArchiveReader *reader = FindReader(number);
  if (reader == nullptr || reader->Current >= reader->Entries.size()) {
    return false;
  }
  ++reader->Current;
  return reader->Current < reader->Entries.size();
}

QString GetArchiveEntryName(int number) {
  const ArchiveReader *reader = FindReader(number);
  const PackEntry *entry = reader == nullptr ? nullptr : CurrentEntry(*reader);
  return entry == nullptr ? QString() : entry->Name;
}

bool IsArchiveEntryComplete(int number) {
  const ArchiveReader *reader = FindReader(number);
  const PackEntry *entry = reader == nullptr ? nullptr : CurrentEntry(*reader);
  return entry != nullptr && entry->Complete;
}

std::optional<std::int64_t> GetArchiveEntrySize(int number) {
  const ArchiveReader *reader = FindReader(number);
  const PackEntry *entry = reader == nullptr ? nullptr : CurrentEntry(*reader);
  if (entry == nullptr || !entry->Complete) {
    return std::nullopt;
  }
  return entry->UnpackedSize;
}

bool IsArchiveEntryAllowed(int number) {
  const ArchiveReader *reader = FindReader(number);
  const PackEntry *entry = reader == nullptr ? nullptr : CurrentEntry(*reader);
  return entry != nullptr && entry->Complete &&
         IsArchiveEntrySizeAllowed(entry->UnpackedSize, entry->StoredSize);
}

bool ArchiveEntryFitsInto(int number, const QString &folder) {
  if (!IsArchiveEntryAllowed(number)) {
    return false;
  }
  const PackEntry *entry = CurrentEntry(*FindReader(number));
  // A file system that does not tell its free space is not held against the entry.
  const std::optional<std::int64_t> free = GetFreeDiskSpace(folder);
  return !free || entry->UnpackedSize <= *free;
}

bool ExtractArchiveEntry(int number, const QString &target) {
  ArchiveReader *reader = FindReader(number);
  if (reader == nullptr || CurrentEntry(*reader) == nullptr ||
      !ArchiveEntryFitsInto(number, GetPathFolderPart(NormaliseSeparators(target)))) {
    return false;
  }
  QSaveFile out(NormaliseSeparators(target));
  if (!out.open(QIODevice::WriteOnly)) {
    return false;
  }
  const bool decoded = DecodeCurrentEntry(*reader, [&out](std::span<const std::uint8_t> block) {
    const auto size = static_cast<qint64>(block.size());
    return out.write(reinterpret_cast<const char *>(block.data()), size) == size;
  });
  // flush() is checked because QSaveFile::commit() does not notice a failed final flush.
  if (!decoded || !out.flush()) {
    out.cancelWriting();
    out.commit();
    return false;
  }
  return out.commit();
}

std::optional<QByteArray> ReadArchiveEntry(int number) {
  ArchiveReader *reader = FindReader(number);
  std::optional<QByteArray> stored = reader == nullptr ? std::nullopt : ReadStoredData(*reader);
  if (!stored) {
    return std::nullopt;
  }
  const PackEntry *entry = CurrentEntry(*reader);
  if (!entry->IsPacked()) {
    return stored;
  }
  // Every block is decoded straight into its place in the entry's data.
  QByteArray data(static_cast<qsizetype>(entry->UnpackedSize), Qt::Uninitialized);
  if (!UnpackBlockStreamInto(AsBytes(*stored), {reinterpret_cast<std::uint8_t *>(data.data()),
                                                static_cast<std::size_t>(data.size())})) {
    return std::nullopt;
  }
  return data;
}

bool ArchiveEntryMatchesFile(int number, const QString &file, std::span<const std::size_t> blockOffsets) {
  ArchiveReader *reader = FindReader(number);
  const PackEntry *entry = reader == nullptr ? nullptr : CurrentEntry(*reader);
  QFile content(NormaliseSeparators(file));
  if (entry == nullptr || !content.open(QIODevice::ReadOnly) || content.size() != entry->UnpackedSize) {
    return false;
  }
  if (!blockOffsets.empty()) {
    return PackedEntryMatchesOnThreads(*reader, content, blockOffsets);
  }
  QByteArray expected;
  const bool decoded = DecodeCurrentEntry(*reader, [&](std::span<const std::uint8_t> block) {
    const auto size = static_cast<qint64>(block.size());
    expected.resize(size);
    return content.read(expected.data(), size) == size &&
           (size == 0 || std::memcmp(expected.constData(), block.data(), block.size()) == 0);
  });
  return decoded && content.atEnd();
}

} // namespace runtime
