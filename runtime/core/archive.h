#pragma once
// Archives addressed by number (runtime/numbered.h), in the format of
// runtime/pack_container.h: created and filled entry by entry, or opened and walked
// entry by entry. Every operation reports failure by its result and never throws;
// entry names read from an archive are the archive's text, not yet checked for use as
// file names.
#include "runtime/core/numbered.h"
#include "runtime/core/parallel_block_packing.h"

#include <QByteArray>
#include <QString>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace runtime {

// The packer number of BriefLZ, the only packer there is.
inline constexpr int kBriefLzArchivePacker = 4;
inline constexpr int kDefaultArchiveLevel = 6;

// ---- Writing ------------------------------------------------------------------------

// Creates the archive file (an existing file is emptied) under a number, or kAnyNumber
// for a free one; `level` (0 to 10) sets the block size (PackedBlockSize). Returns
// 0 when the file cannot be created or the packer is unknown, else the number it chose
// for kAnyNumber and 1 for a given number (runtime/core/numbered.h).
int CreateArchive(int number, const QString &path, int packer = kBriefLzArchivePacker,
                  int level = kDefaultArchiveLevel);
// Appends an entry with the bytes under `entryName`, packed when that makes it smaller
// (and not smaller than a reader accepts), its blocks on every thread the process may use.
// False when the number is no archive being written, the data is larger than
// kMaxArchiveEntryBytes, the archive would pass kMaxArchiveEntries or
// kMaxArchiveUnpackedBytes with it (nothing is written then), the name is too long for the
// format, or the write failed.
bool AddBlockToArchive(int number, std::span<const std::uint8_t> data, const QString &entryName);
// AddBlockToArchive for data whose block stream at the archive's level was packed
// beforehand (BlockStreamPackingOnThreads): `packed` is that stream (empty when a block
// could not be packed) and `blockOffsets` where its blocks begin. Writes the entry
// AddBlockToArchive writes and fails as it does; tells no progress.
bool AddPackedBlockStreamToArchive(int number, std::span<const std::uint8_t> data, const QByteArray &packed,
                                   std::vector<std::size_t> blockOffsets, const QString &entryName);
// Tells `progress` after each packed block of the entries added from now on to the
// archive being written (an entry of one block says nothing).
void SetArchivePackProgress(int number, PackProgress progress);
// Where each packed block of the entry added last begins in its stored data, as the
// writer wrote them (for ArchiveEntryMatchesFile); empty when that entry was packed in one
// block, stored unpacked, or not written.
std::vector<std::size_t> GetLastArchiveEntryBlockOffsets(int number);
// Appends the whole content of `file` as one entry; false when the file cannot be read
// whole or the entry cannot be written.
bool AddFileToArchive(int number, const QString &file, const QString &entryName);

// Closes an archive being written or read and frees its number. For an archive being
// written it is true only when every entry reached the file and the file was flushed to
// disk and closed without error.
bool CloseArchive(int number);

// ---- Reading ------------------------------------------------------------------------

// Opens an archive for reading and reads the list of its entries. Returns as
// CreateArchive does: 0 when the file cannot be read or does not begin with an archive's
// magic.
int OpenArchive(int number, const QString &path);
// True when the archive being read holds at most kMaxArchiveEntries entries and its
// entries of an allowed size (IsArchiveEntrySizeAllowed) unpack to at most
// kMaxArchiveUnpackedBytes together (runtime/core/pack_container.h). An archive beyond
// either bound is damaged or hostile and is not to be unpacked at all.
bool IsArchiveWithinLimits(int number);
// Goes back to before the first entry.
bool BeginArchiveListing(int number);
// Steps to the next entry in file order; false when there is none.
bool ReadNextArchiveEntry(int number);
// The name of the current entry ("" when there is none).
QString GetArchiveEntryName(int number);
// False when the archive file ends inside the current entry (its header, name or data is
// cut off) or there is no current entry. Such an entry cannot be read or extracted.
bool IsArchiveEntryComplete(int number);
// The declared unpacked size of the current entry; nothing when there is none or it is
// incomplete.
std::optional<std::int64_t> GetArchiveEntrySize(int number);
// True when the current entry is complete and declares a size an archive may hold
// (IsArchiveEntrySizeAllowed, runtime/core/pack_container.h); an entry that does not is
// damaged or hostile.
bool IsArchiveEntryAllowed(int number);
// True when the current entry's declared size is one an archive may hold
// (IsArchiveEntrySizeAllowed, runtime/core/pack_container.h) and fits into the free space
// of the file system of `folder`, or that free space cannot be found out; false without a
// complete current entry.
bool ArchiveEntryFitsInto(int number, const QString &folder);
// Writes the data of the current entry to `target`, replacing it as a whole only when the
// data was read and decoded completely; a damaged or incomplete entry, or one that does
// not fit (ArchiveEntryFitsInto the target's folder), leaves `target` as it was.
bool ExtractArchiveEntry(int number, const QString &target);
// The data of the current entry; nothing when it is damaged, cannot be read or declares a
// size an archive may not hold (refused before anything is allocated).
std::optional<QByteArray> ReadArchiveEntry(int number);
// True when the current entry reads back and decodes completely to exactly the bytes of
// `file`. Compared block by block as it is decoded: the file is not held whole in memory.
// Given the entry's block offsets (GetLastArchiveEntryBlockOffsets) the blocks are decoded
// on every thread the process may use; offsets that are not where the reader finds the
// blocks fail the check.
bool ArchiveEntryMatchesFile(int number, const QString &file, std::span<const std::size_t> blockOffsets = {});

} // namespace runtime
