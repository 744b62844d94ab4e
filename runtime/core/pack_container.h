#pragma once
// The archive file: the magic "2zlp" ("1zlp" in older files), then entries back to back up
// to the end of the file, without count, index or trailer. An entry is its unpacked size
// and stored size (64-bit little-endian), the length of its UTF-8 name (16-bit, signed),
// the name and the stored data; "1zlp" headers carry 6 more bytes, ignored. Data whose
// stored size equals its unpacked size is stored as it is, else it is a packed block
// stream (runtime/packed_block_stream.h).
#include <QByteArray>
#include <QIODevice>
#include <QList>
#include <QString>
#include <cstdint>
#include <optional>

namespace runtime {

inline constexpr char kPackContainerMagic[] = "2zlp";
inline constexpr char kOldPackContainerMagic[] = "1zlp";
inline constexpr qint64 kPackContainerMagicBytes = 4;
// Entries of 2 GB and more are not written (and not read).
inline constexpr std::int64_t kMaxArchiveEntryBytes = std::int64_t{1} << 31;

struct PackEntry {
  QString Name;
  std::int64_t UnpackedSize = 0;
  std::int64_t StoredSize = 0;
  qint64 DataOffset = 0; // where the stored data begins in the file
  // False for the entry the file ends in (or breaks off at): its header, name or data
  // is not all there, and its name is empty unless the name itself was read whole.
  bool Complete = true;
  bool IsPacked() const { return StoredSize != UnpackedSize; }
};

// The header and name of one "2zlp" entry; nothing when the name is longer than a header
// can say.
std::optional<QByteArray> EncodePackEntryHeader(const QByteArray &utf8Name, std::int64_t unpackedSize,
                                                std::int64_t storedSize);

// Reads the magic and every entry header of an archive file, checking each against the
// size of the file. The list ends at the first header that cannot be read completely, is
// not sane, or whose name or data would reach past the end of the file: that entry is
// listed as incomplete, so that a cut archive never looks like a shorter whole one.
// Nothing when the magic is wrong or the file cannot be read.
std::optional<QList<PackEntry>> ReadPackEntries(QIODevice &file);

} // namespace runtime
