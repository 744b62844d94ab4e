#pragma once
// The archive file: the magic "2zlp" ("1zlp" in older files), then entries back to back up
// to the end of the file, without count, index or trailer. An entry is its unpacked size
// and stored size (64-bit little-endian), the length of its UTF-8 name (16-bit, signed),
// the name and the stored data; "1zlp" headers carry 6 more bytes, ignored. Data whose
// stored size equals its unpacked size is stored as it is, else it is a packed block
// stream (runtime/packed_block_stream.h).
#include "runtime/core/brieflz.h"
#include "runtime/core/packed_block_stream.h"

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
// The largest entry that is written or read: the largest file the program opens (its
// pictures, runtime/image_files.cpp). No worksheet needs more.
inline constexpr std::int64_t kMaxArchiveEntryBytes = std::int64_t{256} * 1024 * 1024;
// The most bytes an entry may unpack to for each byte it stores: what the stream format
// can say at most, a block of the largest size (kMaxPackedBlockSize) that is one match, in
// the fewest bytes a BriefLZ stream takes for it. No stream that a reader decodes packs
// tighter, whichever packer wrote it (a blank picture comes close); an entry that claims
// more, like 256 MiB stored in 1 KB, cannot be unpacked to its size and is a hostile one.
inline constexpr std::int64_t kMaxArchivePackingRatio =
    kMaxPackedBlockSize / static_cast<std::int64_t>(BriefLzLeastPackedSize(kMaxPackedBlockSize));
// The most entries one archive holds, and the most its entries together unpack to: a
// worksheet and its pictures, each file written twice, four pictures of the largest size.
// An archive beyond either bound is a damaged or hostile one; it is neither written nor
// unpacked.
inline constexpr qsizetype kMaxArchiveEntries = 16384;
inline constexpr std::int64_t kMaxArchiveUnpackedBytes = 4 * kMaxArchiveEntryBytes;

// True when an entry of these sizes is one that is written and read: not larger than
// kMaxArchiveEntryBytes and not unpacking to more than kMaxArchivePackingRatio times its
// stored size.
constexpr bool IsArchiveEntrySizeAllowed(std::int64_t unpackedSize, std::int64_t storedSize) {
  // The stored bytes the unpacked size needs at least, without multiplying a stored size
  // that a damaged header may make huge.
  return unpackedSize >= 0 && storedSize >= 0 && unpackedSize <= kMaxArchiveEntryBytes &&
         (unpackedSize + kMaxArchivePackingRatio - 1) / kMaxArchivePackingRatio <= storedSize;
}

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
// listed as incomplete, so that a cut archive never looks like a shorter whole one. The
// list stops after kMaxArchiveEntries + 1 entries: an archive with more is refused as a
// whole anyway. Nothing when the magic is wrong or the file cannot be read.
std::optional<QList<PackEntry>> ReadPackEntries(QIODevice &file);

} // namespace runtime
