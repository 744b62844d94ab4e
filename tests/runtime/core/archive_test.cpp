/*
 * Tests how archives are written, listed, checked against files and extracted, together with the
 * packed block streams inside their entries. The input comes from reference files, from archives
 * written by WriteArchive, and from containers put together byte by byte with EntryBytes and
 * BlockStreamHeader, which can state sizes that their data does not have. ReadAll goes through the
 * archive calls, while Headers parses the container directly and so shows offsets, stored sizes
 * and whether an entry is packed. The tests share one archive number as global state, so one
 * archive is closed before the next is opened, and ReadAll and WriteArchive are called while none
 * is open. Reading goes in a fixed order: open, step to an entry, query or extract that current
 * entry, close.
 */
#include "runtime/core/archive.h"
#include "runtime/core/brieflz.h"
#include "runtime/core/pack_container.h"
#include "runtime/core/packed_block_stream.h"
#include "tests/support/free_space_limit.h"
#include "tests/support/temp_folder.h"

#include <QFile>
#include <QtEndian>
#include <gtest/gtest.h>
#include <random>
#include <vector>

namespace {

// The archive number passed to the archive calls throughout. A test that left it open would
// disturb later ones, for example the check that closing fails when nothing is open.
constexpr int kArchive = 0;
// The block size of level 6, as BlockSizeFollowsTheLevel checks. Tests that need several blocks
// size their data by it, so it has to change together with the default level.
constexpr std::int64_t kDefaultBlockSize = 524288;

// Keeps the low 8 bits of each generator value. The same seed gives the same bytes on every run,
// so a failure can be repeated, and the result hardly compresses, which makes it suitable for
// entries that should be stored unpacked.
QByteArray RandomBytes(qsizetype size, unsigned seed) {
  std::mt19937 generator(seed);
  QByteArray bytes(size, '\0');
  for (char &byte : bytes) {
    byte = static_cast<char>(generator());
  }
  return bytes;
}

// The span only points into the array. A temporary may be passed within a single call expression,
// but the span must not be kept after that.
std::span<const std::uint8_t> AsBytes(const QByteArray &bytes) {
  return {reinterpret_cast<const std::uint8_t *>(bytes.constData()), static_cast<std::size_t>(bytes.size())};
}

// The defaulted comparison covers both name and data, so comparing two lists of entries also
// checks their order and any repeated names.
struct Entry {
  QString Name;
  QByteArray Data;
  bool operator==(const Entry &) const = default;
};

// Every entry of an archive in file order, with its data (empty data for a damaged entry).
std::optional<QList<Entry>> ReadAll(const QString &path) {
  // An archive that does not open gives no list at all, which callers can tell apart from an
  // archive that opens and has no entries.
  if (runtime::OpenArchive(kArchive, path) == 0) {
    return std::nullopt;
  }
  QList<Entry> entries;
  runtime::BeginArchiveListing(kArchive);
  while (runtime::ReadNextArchiveEntry(kArchive)) {
    // Data that cannot be read is replaced by a marker text, so that a damaged entry is not
    // mistaken for a really empty one in the comparisons.
    entries.append(
        {runtime::GetArchiveEntryName(kArchive), runtime::ReadArchiveEntry(kArchive).value_or("<damaged>")});
  }
  EXPECT_TRUE(runtime::CloseArchive(kArchive));
  return entries;
}

// Creates, fills and closes an archive with the BriefLZ packer. The result is true only if each
// step succeeded.
bool WriteArchive(const QString &path, const QList<Entry> &entries,
                  int level = runtime::kDefaultArchiveLevel) {
  if (runtime::CreateArchive(kArchive, path, runtime::kBriefLzArchivePacker, level) == 0) {
    return false;
  }
  bool added = true;
  for (const Entry &entry : entries) {
    // The call stands to the left of the && so that it still runs after an earlier entry has
    // failed. Swapped around, the remaining entries would be skipped.
    added = runtime::AddBlockToArchive(kArchive, AsBytes(entry.Data), entry.Name) && added;
  }
  // Closing also comes first here: it has to happen even when an entry failed, or the shared
  // archive number would stay in use.
  return runtime::CloseArchive(kArchive) && added;
}

// A container that cannot be parsed gives an empty list. Callers then either use value(0), which
// yields a default entry, or need the list to be non-empty before they call front() or back().
QList<runtime::PackEntry> Headers(const QString &path) {
  QFile file(path);
  EXPECT_TRUE(file.open(QIODevice::ReadOnly));
  return runtime::ReadPackEntries(file).value_or(QList<runtime::PackEntry>{});
}

// Eight bytes, little-endian regardless of the machine: Int64(3) is 03 followed by seven zero
// bytes.
QByteArray Int64(std::int64_t value) {
  QByteArray bytes(8, '\0');
  qToLittleEndian<qint64>(value, bytes.data());
  return bytes;
}

QByteArray Int16(std::int16_t value) {
  QByteArray bytes(2, '\0');
  qToLittleEndian<qint16>(value, bytes.data());
  return bytes;
}

// One "2zlp" entry made by hand.
QByteArray EntryBytes(std::int64_t unpacked, std::int64_t stored, const QByteArray &name,
                      const QByteArray &data) {
  // The header takes 8 + 8 + 2 = 18 bytes, then come name and data. EntryBytes(3, 3, "a", "abc")
  // is 18 + 1 + 3 = 22 bytes long. The two sizes are written as given and not compared with the
  // data, which is what lets the tests build contradictory entries.
  return Int64(unpacked) + Int64(stored) + Int16(static_cast<std::int16_t>(name.size())) + name + data;
}

// The header is 4 + 4 + 8 + 8 = 24 bytes, with the unpacked size at offset 8 and the block size at
// offset 16. The stored sizes 24 and 25 in the tests below are this header alone and this header
// plus one byte.
QByteArray BlockStreamHeader(std::int64_t unpacked, std::int64_t blockSize,
                             const QByteArray &magic = "1zlb") {
  return magic + QByteArray(4, '\0') + Int64(unpacked) + Int64(blockSize);
}

TEST(Archive, ReadsTheReferenceArchive) {
  const auto entries = ReadAll(testsupport::TestDataPath(QStringLiteral("archive/Übung.smzp")));
  // The check has to end the test here, because the optional is dereferenced further down.
  ASSERT_TRUE(entries.has_value());
  const QByteArray worksheet = testsupport::ReadTestData(QStringLiteral("archive/Übung.smz.expected"));
  const QByteArray picture = testsupport::ReadTestData(QStringLiteral("archive/Bild_1.png.expected"));
  // Each name occurs twice: first a placeholder of zero bytes, then the real content. In this data
  // the placeholder is one byte longer than the name has characters, so 9 characters give 10 zeros
  // and 10 give 11.
  const QList<Entry> expected = {
      {QStringLiteral("Übung.smz"), QByteArray(10, '\0')},
      {QStringLiteral("Übung.smz"), worksheet},
      {QStringLiteral("Bild_1.png"), QByteArray(11, '\0')},
      {QStringLiteral("Bild_1.png"), picture},
  };
  EXPECT_EQ(*entries, expected);
}

TEST(Archive, ReadsMultiBlockEntriesOfTheReferencePacker) {
  // Its picture's first block ends on a full control word, followed by the delimiter word.
  const auto entries = ReadAll(testsupport::TestDataPath(QStringLiteral("archive/Trail.smzp")));
  ASSERT_TRUE(entries.has_value());
  const QList<Entry> expected = {
      {QStringLiteral("Trail.smz"), QByteArray(10, '\0')},
      {QStringLiteral("Trail.smz"), testsupport::ReadTestData(QStringLiteral("archive/Trail.smz.expected"))},
      {QStringLiteral("Bild_trail.bmp"), QByteArray(15, '\0')},
      {QStringLiteral("Bild_trail.bmp"),
       testsupport::ReadTestData(QStringLiteral("archive/Bild_trail.bmp.expected"))},
  };
  EXPECT_EQ(*entries, expected);
}

TEST(Archive, ReadsBlocksWithAndWithoutTheDelimiterWord) {
  // Blocks of 17 bytes: the first, 0 to 16, fills its control word with 16 literal bits.
  // The reference packer writes its delimiter bit into one more word (0x00 0x80); older
  // packers wrote none, and the next block follows at once.
  QByteArray first("\0\0\0", 3);
  for (char byte = 1; byte <= 16; ++byte) {
    first += byte;
  }
  // The length is given explicitly because the bytes contain zeros, at which a plain C string
  // would end. Read little-endian the word is 0x8000, so the first bit taken from it, the highest,
  // is set.
  const QByteArray delimiterWord("\x00\x80", 2);
  struct Case {
    const char *Name;
    QByteArray Blocks;
  };
  // The second block holds "xyz": x stands ahead of the control word, y and z are two literals.
  // 0x2000 is binary 001 followed by zeros: two literal bits, then the delimiter bit. In the older
  // form the word is 0 and the block simply ends once its 3 bytes are there.
  const QList<Case> cases = {
      {"with delimiter", first + delimiterWord + QByteArray("x\x00\x20yz", 5)},
      {"without delimiter", first + QByteArray("x\x00\x00yz", 5)},
  };
  QByteArray expected;
  for (char byte = 0; byte <= 16; ++byte) {
    expected += byte;
  }
  expected += "xyz";
  testsupport::TempFolder temp;
  for (const Case &c : cases) {
    // The 20 bytes split into blocks of 17 and 3. If the reader misjudged the two delimiter bytes,
    // the second block would start at the wrong place and its text would come out wrong.
    const QByteArray stream = BlockStreamHeader(expected.size(), 17) + c.Blocks;
    const QString path = temp.write(QStringLiteral("b.smzp"),
                                    "2zlp" + EntryBytes(expected.size(), stream.size(), "b", stream));
    EXPECT_EQ(ReadAll(path), (QList<Entry>{{QStringLiteral("b"), expected}})) << c.Name;
  }
}

TEST(Archive, ReadsOurBlocksThatEndOnAFullControlWord) {
  // Inputs of two blocks at level 0 until the first block's last control word is full
  // (about one in sixteen): then our packer writes the delimiter word between the blocks.
  constexpr int kLevel = 0;
  const auto blockSize = static_cast<qsizetype>(runtime::PackedBlockSize(kLevel));
  const QByteArray text = testsupport::ReadTestData(QStringLiteral("brieflz/worksheet.smz"));
  constexpr unsigned kTries = 400;
  for (unsigned seed = 0; seed < kTries; ++seed) {
    // The random prefix grows by one byte with each seed and the text starts 97 bytes further on,
    // so the end of the first block falls on a different control bit from try to try. The tail
    // "Ende" pushes a full first block over into a second one.
    const QByteArray data =
        RandomBytes(seed % blockSize, seed) + text.mid(seed * 97 % text.size()).left(blockSize) + "Ende";
    const QByteArray firstBlock = data.left(blockSize);
    // The first block is packed here on its own, outside any archive, because the archive calls do
    // not tell how its last control word ended.
    runtime::BriefLzPacker packer;
    std::vector<std::uint8_t> packed(runtime::BriefLzMaxPackedSize(firstBlock.size()));
    const auto size = packer.Pack(AsBytes(firstBlock), packed);
    std::vector<std::uint8_t> output(static_cast<std::size_t>(firstBlock.size()));
    const auto end = runtime::BriefLzUnpackBlock(std::span(packed).first(size.value_or(0)), output);
    ASSERT_TRUE(end.has_value());
    // A block with control bits left over has room for its delimiter bit and does not need the
    // extra word, so such an input proves nothing here.
    if (!end->ControlWordSpent) {
      continue;
    }
    testsupport::TempFolder temp;
    const QString path = temp.file(QStringLiteral("voll.smzp"));
    ASSERT_TRUE(WriteArchive(path, {{QStringLiteral("voll"), data}}, kLevel));
    // Had the entry been stored unpacked, the data would come back correctly without any block
    // being decoded.
    ASSERT_TRUE(Headers(path).value(0).IsPacked());
    EXPECT_EQ(ReadAll(path), (QList<Entry>{{QStringLiteral("voll"), data}})) << seed;
    // One hit is enough. With about one input in sixteen qualifying, 400 tries should give around
    // 25, so running out of tries points to a change in the packer and must not pass silently.
    return;
  }
  FAIL() << "no block ending on a full control word in " << kTries << " inputs";
}

TEST(Archive, RoundTripsEntriesAtEveryLevel) {
  const QByteArray worksheet = testsupport::ReadTestData(QStringLiteral("brieflz/worksheet.smz"));
  QByteArray large; // more than one block, compressible
  // Ends at 624,288 bytes or more, which needs at least two blocks at level 6. The random pieces
  // are seeded with the current size, so they differ and cannot be packed as repeats of one
  // another.
  while (large.size() < kDefaultBlockSize + 100000) {
    large += worksheet + RandomBytes(1000, static_cast<unsigned>(large.size()));
  }
  // The list mixes an empty entry, data too short or too random to shrink, long runs, non-ASCII
  // names and a name that occurs twice with different content. Both entries of that name must
  // survive, in order.
  const QList<Entry> entries = {
      {QStringLiteral("leer.smz"), {}},
      {QStringLiteral("eins"), "x"},
      {QStringLiteral("Übung.smz"), worksheet},
      {QStringLiteral("Bild.png"), RandomBytes(3000, 9)},
      {QStringLiteral("Wiederholung"), QByteArray(300000, 'a')},
      {QStringLiteral("groß.bin"), large},
      {QStringLiteral("Übung.smz"), "später"},
      // A blank picture: a run of one byte, one match a block, as tight as the format packs.
      {QStringLiteral("leer.bmp"), QByteArray(3 << 20, '\0')},
  };
  testsupport::TempFolder temp;
  for (const int level : {0, 1, 6, 10}) {
    const QString path = temp.file(QStringLiteral("a%1.smzp").arg(level));
    ASSERT_TRUE(WriteArchive(path, entries, level)) << level;
    EXPECT_EQ(ReadAll(path), entries) << level;
  }
  // Stored unchanged: the empty entry and what does not get smaller; packed: the rest.
  const QList<runtime::PackEntry> headers = Headers(temp.file(QStringLiteral("a6.smzp")));
  // Equal counts are needed before the loop, which indexes the headers, the entries and the flags
  // with the same number.
  ASSERT_EQ(headers.size(), entries.size());
  // In the order of the entries: "x", the 3000 random bytes and the short text gain nothing from
  // packing and stay as they are.
  const bool packed[] = {false, false, true, false, true, true, false, true};
  for (qsizetype i = 0; i < headers.size(); ++i) {
    EXPECT_EQ(headers[i].UnpackedSize, entries[i].Data.size()) << i;
    EXPECT_EQ(headers[i].IsPacked(), packed[i]) << i;
    EXPECT_EQ(headers[i].Name, entries[i].Name) << i;
  }
  // Also in the largest blocks, those of the highest level.
  EXPECT_TRUE(Headers(temp.file(QStringLiteral("a10.smzp"))).back().IsPacked());
  // "Übung.smz" takes 10 bytes of UTF-8 after its 18-byte header.
  constexpr qint64 kHeaderAndName = 18 + 10;
  // The distance from the end of one entry's data to the start of the next one's data is exactly
  // header plus name, so nothing lies between two entries.
  EXPECT_EQ(headers[2].DataOffset - (headers[1].DataOffset + headers[1].StoredSize), kHeaderAndName);
  EXPECT_EQ(temp.read(QStringLiteral("a6.smzp")).left(4), "2zlp");
}

// The read-back check of a written archive: an entry matches a file only when it decodes
// to exactly the file's bytes, wherever they differ.
TEST(Archive, AnEntryMatchesOnlyTheFileOfItsVeryBytes) {
  QByteArray large; // three blocks, packed
  // 2 * 524288 + 5000 leaves at least 5000 bytes for the third block. The running number makes
  // each line different, while the rest of the line still packs well.
  while (large.size() < 2 * kDefaultBlockSize + 5000) {
    large += "Linie;100;200;300;400;" + QByteArray::number(large.size()) + '\n';
  }
  QByteArray lateChange = large;
  // The data ends in "400;", seven digits and a line feed, so the tenth byte from the end is the
  // last 0 of "400" and really changes.
  lateChange[lateChange.size() - 10] = 'X';       // in the last block
  const QByteArray stored = RandomBytes(3000, 4); // kept unpacked
  QByteArray storedChange = stored;
  // Inverting the bits gives a different value whatever the byte was; a fixed replacement could
  // happen to equal it.
  storedChange[0] = static_cast<char>(~storedChange[0]);
  struct Case {
    const char *Name;
    QByteArray Entry;
    QByteArray File;
    bool Matches;
  };
  // The two cases that differ by one byte in length guard against a check that stops at the end of
  // the shorter side.
  const Case cases[] = {
      {"packed, equal", large, large, true},
      {"packed, one byte of the last block differs", large, lateChange, false},
      {"packed, the file is one byte longer", large, large + 'x', false},
      {"packed, the file is one byte shorter", large, large.chopped(1), false},
      {"stored, equal", stored, stored, true},
      {"stored, the first byte differs", stored, storedChange, false},
      {"empty, equal", {}, {}, true},
      {"empty against a byte", {}, "x", false},
  };
  testsupport::TempFolder temp;
  for (const Case &c : cases) {
    SCOPED_TRACE(c.Name);
    const QString archive = temp.file(QStringLiteral("a.smzp"));
    // Checked block after block, and with the writer's block offsets on threads.
    ASSERT_EQ(runtime::CreateArchive(kArchive, archive), 1);
    ASSERT_TRUE(runtime::AddBlockToArchive(kArchive, AsBytes(c.Entry), QStringLiteral("e")));
    // Fetched right after the entry was added and before the archive is closed, since the offsets
    // belong to the entry added last.
    const std::vector<std::size_t> offsets = runtime::GetLastArchiveEntryBlockOffsets(kArchive);
    ASSERT_TRUE(runtime::CloseArchive(kArchive));
    // One offset for each block of the large entry; entries that fit into a single block report
    // none.
    EXPECT_EQ(offsets.size(), c.Entry.size() > kDefaultBlockSize ? 3U : 0U);
    temp.write(QStringLiteral("datei"), c.File);
    ASSERT_NE(runtime::OpenArchive(kArchive, archive), 0);
    runtime::BeginArchiveListing(kArchive);
    // The listing has begun but has not stepped to an entry, so the answer is false even where the
    // file holds the same bytes.
    EXPECT_FALSE(runtime::ArchiveEntryMatchesFile(kArchive, temp.file(QStringLiteral("datei")), offsets))
        << "no entry is current yet";
    ASSERT_TRUE(runtime::ReadNextArchiveEntry(kArchive));
    EXPECT_EQ(runtime::ArchiveEntryMatchesFile(kArchive, temp.file(QStringLiteral("datei"))), c.Matches);
    // Both ways of checking must agree, whichever one the caller chooses.
    EXPECT_EQ(runtime::ArchiveEntryMatchesFile(kArchive, temp.file(QStringLiteral("datei")), offsets),
              c.Matches);
    // A file that does not exist matches nothing, and that includes the empty entry.
    EXPECT_FALSE(runtime::ArchiveEntryMatchesFile(kArchive, temp.file(QStringLiteral("fehlt")), offsets));
    if (!offsets.empty()) {
      std::vector<std::size_t> shifted = offsets;
      // Only the start of the third block is wrong now. This matters most in the case where the
      // file is equal: wrong offsets must lead to a refusal and never to a match.
      ++shifted.back();
      EXPECT_FALSE(runtime::ArchiveEntryMatchesFile(kArchive, temp.file(QStringLiteral("datei")), shifted))
          << "a wrong block offset";
    }
    runtime::CloseArchive(kArchive);
  }
  // A damaged packed stream matches nothing, not even the bytes it was made of.
  const QString archive = temp.file(QStringLiteral("a.smzp"));
  ASSERT_EQ(runtime::CreateArchive(kArchive, archive), 1);
  ASSERT_TRUE(runtime::AddBlockToArchive(kArchive, AsBytes(large), QStringLiteral("e")));
  const std::vector<std::size_t> ownOffsets = runtime::GetLastArchiveEntryBlockOffsets(kArchive);
  ASSERT_TRUE(runtime::CloseArchive(kArchive));
  QByteArray bytes = temp.read(QStringLiteral("a.smzp"));
  const qint64 dataOffset = Headers(archive).front().DataOffset;
  // XOR with a value other than zero is certain to change the byte. Offset 200 lies beyond the
  // 24-byte stream header, so packed data is hit and the stated sizes stay intact.
  bytes[dataOffset + 200] = static_cast<char>(bytes[dataOffset + 200] ^ 0x5a);
  temp.write(QStringLiteral("a.smzp"), bytes);
  // The file holds the undamaged original, so a refusal can only come from the archive's side.
  temp.write(QStringLiteral("datei"), large);
  ASSERT_NE(runtime::OpenArchive(kArchive, archive), 0);
  runtime::BeginArchiveListing(kArchive);
  ASSERT_TRUE(runtime::ReadNextArchiveEntry(kArchive));
  EXPECT_FALSE(runtime::ArchiveEntryMatchesFile(kArchive, temp.file(QStringLiteral("datei"))));
  EXPECT_FALSE(runtime::ArchiveEntryMatchesFile(kArchive, temp.file(QStringLiteral("datei")), ownOffsets));
  runtime::CloseArchive(kArchive);
}

TEST(Archive, BlockSizeFollowsTheLevel) {
  // The size grows with the level up to 1 MiB, which levels 8 and 10 share. Level 6 is the value
  // that kDefaultBlockSize repeats.
  const std::pair<int, std::int64_t> cases[] = {{0, 8192},    {1, 32768},   {2, 65536},  {3, 98304},
                                                {4, 131072},  {5, 262144},  {6, 524288}, {7, 786432},
                                                {8, 1048576}, {10, 1048576}};
  for (const auto &[level, size] : cases) {
    EXPECT_EQ(runtime::PackedBlockSize(level), size) << level;
  }
}

TEST(Archive, ReadsTheOlderContainer) {
  testsupport::TempFolder temp;
  const QByteArray name = "alt.smz";
  const QByteArray data = "Inhalt";
  // This header has six more bytes than the newer one, 24 in place of 18. They are filled with
  // 0x7f so that a reader that failed to skip them would take them for the start of the name.
  const QByteArray oldHeader =
      Int64(data.size()) + Int64(data.size()) + Int16(name.size()) + QByteArray(6, '\x7f');
  const QString path = temp.write(QStringLiteral("alt.smzp"), "1zlp" + oldHeader + name + data);
  EXPECT_EQ(ReadAll(path), (QList<Entry>{{QStringLiteral("alt.smz"), data}}));
}

TEST(Archive, DamagedArchives) {
  // 22 bytes long, so the cuts below fall at known places: 10 bytes end inside the header, 18
  // right before the name, and 21 leave the name whole but the data one byte short.
  const QByteArray good = EntryBytes(3, 3, "a", "abc");
  QByteArray packedStream = BlockStreamHeader(40, kDefaultBlockSize);
  packedStream += QByteArray(1, 'z'); // nothing but a first byte: a stream that ends too early
  struct Case {
    const char *Name;
    QByteArray File;
    std::optional<QList<Entry>> Expected; // nothing: the archive does not open
  };
  // Whether later entries are still found depends on the stored size. If it runs past the file or
  // is negative, the start of the next entry is unknown and the listing ends with the damaged one.
  // In the oversize case the 24 stored bytes are really there, so the reader steps over them and
  // still finds the good entry.
  const QList<Case> cases = {
      {"bad magic", "3zlp" + good, std::nullopt},
      {"too short for the magic", "2zl", std::nullopt},
      {"no entries", "2zlp", QList<Entry>{}},
      // The entry a cut archive ends in is listed, so that it counts as the last of its name.
      {"truncated header", "2zlp" + good + good.left(10), QList<Entry>{{"a", "abc"}, {"", "<damaged>"}}},
      {"truncated name", "2zlp" + good + good.left(18), QList<Entry>{{"a", "abc"}, {"", "<damaged>"}}},
      {"truncated data", "2zlp" + good + good.chopped(1), QList<Entry>{{"a", "abc"}, {"a", "<damaged>"}}},
      {"stored size beyond the file", "2zlp" + EntryBytes(3, 1LL << 40, "a", "abc") + good,
       QList<Entry>{{"a", "<damaged>"}}},
      {"negative stored size", "2zlp" + EntryBytes(3, -1, "a", "abc"), QList<Entry>{{"a", "<damaged>"}}},
      {"negative name length", "2zlp" + Int64(3) + Int64(3) + Int16(-5) + "abc",
       QList<Entry>{{"", "<damaged>"}}},
      {"name beyond the file", "2zlp" + Int64(0) + Int64(0) + Int16(30000) + "abc",
       QList<Entry>{{"", "<damaged>"}}},
      {"oversize packed entry",
       "2zlp" + EntryBytes(1LL << 40, 24, "a", BlockStreamHeader(1LL << 40, 1024)) + good,
       QList<Entry>{{"a", "<damaged>"}, {"a", "abc"}}},
      {"wrong block stream magic",
       "2zlp" + EntryBytes(40, packedStream.size(), "a", BlockStreamHeader(40, 1024, "1zla") + "z"),
       QList<Entry>{{"a", "<damaged>"}}},
      {"stream ends early", "2zlp" + EntryBytes(40, packedStream.size(), "a", packedStream),
       QList<Entry>{{"a", "<damaged>"}}},
      {"block size zero", "2zlp" + EntryBytes(40, 25, "a", BlockStreamHeader(40, 0) + "z"),
       QList<Entry>{{"a", "<damaged>"}}},
      {"block size beyond any level",
       "2zlp" + EntryBytes(40, 25, "a", BlockStreamHeader(40, 1LL << 30) + "z"),
       QList<Entry>{{"a", "<damaged>"}}},
      {"stream size differs from the entry's",
       "2zlp" + EntryBytes(41, 25, "a", BlockStreamHeader(40, 1024) + "z"), QList<Entry>{{"a", "<damaged>"}}},
  };
  testsupport::TempFolder temp;
  for (const Case &c : cases) {
    const QString path = temp.write(QStringLiteral("damaged.smzp"), c.File);
    const auto entries = ReadAll(path);
    // Both sides must agree on whether the archive opens before either optional is dereferenced.
    ASSERT_EQ(entries.has_value(), c.Expected.has_value()) << c.Name;
    if (entries) {
      EXPECT_EQ(*entries, *c.Expected) << c.Name;
    }
  }
}

TEST(Archive, BlockStreamMustDecodeToExactlyItsSize) {
  // A valid stream of 1000 bytes read as if it held 999 or 1001.
  testsupport::TempFolder temp;
  const QString path = temp.file(QStringLiteral("r.smzp"));
  ASSERT_TRUE(WriteArchive(path, {{QStringLiteral("r"), QByteArray(1000, 'r')}}));
  const runtime::PackEntry header = Headers(path).value(0);
  ASSERT_TRUE(header.IsPacked());
  QByteArray file = temp.read(QStringLiteral("r.smzp"));
  // The archive has a single entry, so everything from its data offset to the end of the file is
  // its stream.
  const QByteArray stream = file.mid(header.DataOffset);
  QByteArray longer = stream;
  // Overwrites the unpacked size at offset 8 of the stream header; the packed blocks stay the
  // same.
  qToLittleEndian<qint64>(1001, longer.data() + 8);
  struct Case {
    const char *Name;
    QByteArray Stream;
    std::size_t Size;
    bool Decodes;
  };
  // With 999 the caller's size contradicts the 1000 in the header. With 1001 header and caller
  // agree, so the missing byte shows only when the blocks are decoded.
  const std::vector<Case> cases = {
      {"as written", stream, 1000, true},
      {"read as shorter", stream, 999, false},
      {"claiming more", longer, 1001, false},
  };
  for (const Case &c : cases) {
    // Block by block through a sink, and straight into the entry's bytes.
    const auto any = [](std::span<const std::uint8_t>) { return true; };
    EXPECT_EQ(runtime::UnpackBlockStream(AsBytes(c.Stream), static_cast<std::int64_t>(c.Size), any),
              c.Decodes)
        << c.Name;
    std::vector<std::uint8_t> output(c.Size);
    EXPECT_EQ(runtime::UnpackBlockStreamInto(AsBytes(c.Stream), output), c.Decodes) << c.Name;
    // The content of the output is checked only after success; nothing is expected of it after a
    // failure.
    if (c.Decodes) {
      EXPECT_EQ(output, std::vector<std::uint8_t>(c.Size, 'r')) << c.Name;
    }
  }
}

TEST(Archive, IncompleteEntriesAreNeverWritten) {
  // The data of the second "a" runs past the end of the file.
  testsupport::TempFolder temp;
  // The target already has content, so the test can tell an extraction that was refused from one
  // that emptied or replaced the file first.
  const QString target = temp.write(QStringLiteral("ziel"), "intakt");
  const QString path =
      temp.write(QStringLiteral("cut.smzp"),
                 "2zlp" + EntryBytes(2, 2, "a", QByteArray(2, '\0')) + EntryBytes(6, 6, "a", "neu"));
  ASSERT_EQ(runtime::OpenArchive(kArchive, path), 1);
  ASSERT_TRUE(runtime::ReadNextArchiveEntry(kArchive));
  EXPECT_TRUE(runtime::IsArchiveEntryComplete(kArchive));
  EXPECT_EQ(runtime::GetArchiveEntrySize(kArchive), 2);
  ASSERT_TRUE(runtime::ReadNextArchiveEntry(kArchive));
  // The name was read before the cut, so it is still available, while the size is withheld because
  // the data is incomplete.
  EXPECT_EQ(runtime::GetArchiveEntryName(kArchive), QStringLiteral("a"));
  EXPECT_FALSE(runtime::IsArchiveEntryComplete(kArchive));
  EXPECT_EQ(runtime::GetArchiveEntrySize(kArchive), std::nullopt);
  EXPECT_FALSE(runtime::ExtractArchiveEntry(kArchive, target));
  EXPECT_EQ(temp.read(QStringLiteral("ziel")), "intakt");
  EXPECT_FALSE(runtime::ReadNextArchiveEntry(kArchive));
  EXPECT_TRUE(runtime::CloseArchive(kArchive));
}

TEST(Archive, EntriesLargerThanTheFreeSpaceAreNotExtracted) {
  testsupport::TempFolder temp;
  const QString path = temp.file(QStringLiteral("gross.smzp"));
  ASSERT_TRUE(WriteArchive(path, {{QStringLiteral("klein"), QByteArray(100, 'k')},
                                  {QStringLiteral("gross"), QByteArray(100000, 'g')}}));
  const QString target = temp.write(QStringLiteral("ziel"), "alt");
  // Held in an optional so that the limit can be lifted in the middle of the test. 1000 bytes lie
  // between the two entries of 100 and 100,000.
  std::optional<testsupport::FreeSpaceLimit> limit(std::in_place, 1000);
  ASSERT_EQ(runtime::OpenArchive(kArchive, path), 1);
  ASSERT_TRUE(runtime::ReadNextArchiveEntry(kArchive));
  EXPECT_TRUE(runtime::ArchiveEntryFitsInto(kArchive, temp.path()));
  EXPECT_TRUE(runtime::ExtractArchiveEntry(kArchive, target));
  EXPECT_EQ(temp.read(QStringLiteral("ziel")), QByteArray(100, 'k'));
  ASSERT_TRUE(runtime::ReadNextArchiveEntry(kArchive));
  // A run of one letter packs into very little, so this refusal shows that the unpacked size is
  // what counts.
  EXPECT_FALSE(runtime::ArchiveEntryFitsInto(kArchive, temp.path()));
  EXPECT_FALSE(runtime::ExtractArchiveEntry(kArchive, target));
  // The file still holds the 100 bytes of the entry extracted before.
  EXPECT_EQ(temp.read(QStringLiteral("ziel")), QByteArray(100, 'k'));
  limit.reset();
  // The same entry fits once the limit is gone, so the limit was the reason for the refusal.
  EXPECT_TRUE(runtime::ArchiveEntryFitsInto(kArchive, temp.path()));
  EXPECT_TRUE(runtime::CloseArchive(kArchive));
}

TEST(Archive, EntriesBeyondTheSizeBoundAreRefusedWhileABlankPictureIsReadHoweverTightItPacks) {
  // Bombe.smzp was made once with the archive's own packer: one block of 1 MiB zeros,
  // packed at level 10 into 9 bytes, repeated 2047 times is "Bild_1.bmp" (2,146,435,072
  // bytes in 18 KB, beyond the size bound) and 64 times "Bild_2.bmp" (64 MiB in 600 bytes:
  // packed over 100,000 times, but as a blank picture of that size packs, so it is read);
  // each comes after its placeholder, the worksheet "Bombe.smz" is stored as it is.
  struct Case {
    QString Name;
    std::int64_t Size;
    std::optional<QByteArray> Data; // nothing: refused
  };
  // Both pictures are packed at a similar ratio, well over 100,000 to 1: 64 blocks of 9 bytes plus
  // the 24-byte header make 600 bytes for 64 MiB. What separates them is the unpacked size.
  const Case cases[] = {
      {QStringLiteral("Bombe.smz"), 10, QByteArray(10, '\0')},
      {QStringLiteral("Bombe.smz"), 14, QByteArray("Arbeitsblatt\r\n")},
      {QStringLiteral("Bild_1.bmp"), 11, QByteArray(11, '\0')},
      {QStringLiteral("Bild_1.bmp"), std::int64_t{2047} << 20, std::nullopt},
      {QStringLiteral("Bild_2.bmp"), 11, QByteArray(11, '\0')},
      {QStringLiteral("Bild_2.bmp"), std::int64_t{64} << 20, QByteArray(qsizetype{64} << 20, '\0')},
  };
  testsupport::TempFolder temp;
  const QString path = temp.write(QStringLiteral("Bombe.smzp"),
                                  testsupport::ReadTestData(QStringLiteral("archive/Bombe.smzp")));
  const QString target = temp.file(QStringLiteral("ziel"));
  ASSERT_EQ(runtime::OpenArchive(kArchive, path), 1);
  for (const Case &c : cases) {
    ASSERT_TRUE(runtime::ReadNextArchiveEntry(kArchive)) << c.Name.toStdString();
    EXPECT_EQ(runtime::GetArchiveEntryName(kArchive), c.Name);
    // The size is reported for the refused picture as well, unlike for an incomplete entry, where
    // there is none.
    EXPECT_EQ(runtime::GetArchiveEntrySize(kArchive), c.Size) << c.Name.toStdString();
    EXPECT_EQ(runtime::ArchiveEntryFitsInto(kArchive, temp.path()), c.Data.has_value())
        << c.Name.toStdString();
    EXPECT_EQ(runtime::ReadArchiveEntry(kArchive), c.Data) << c.Name.toStdString();
    // Removed before each extraction, so that the file's existence afterwards tells about this
    // entry and not the one before.
    QFile::remove(target);
    EXPECT_EQ(runtime::ExtractArchiveEntry(kArchive, target), c.Data.has_value()) << c.Name.toStdString();
    EXPECT_EQ(QFile::exists(target), c.Data.has_value()) << c.Name.toStdString();
  }
  EXPECT_FALSE(runtime::ReadNextArchiveEntry(kArchive));
  EXPECT_TRUE(runtime::CloseArchive(kArchive));
}

TEST(Archive, AnArchiveIsBoundInEntriesAndInWhatItUnpacksToInAll) {
  // Entries of the largest size, each packed as tightly as a reader accepts, so that each
  // is allowed on its own; the stored bytes are never decoded.
  constexpr std::int64_t kLargest = runtime::kMaxArchiveEntryBytes;
  // The smallest stored size that still keeps to the packing ratio; one byte less and the entry is
  // refused on its own.
  constexpr std::int64_t kStored = kLargest / runtime::kMaxArchivePackingRatio;
  constexpr int kLargestAtTheTotal = runtime::kMaxArchiveUnpackedBytes / kLargest;
  const auto archiveOf = [](int count, std::int64_t unpacked, std::int64_t stored) {
    QByteArray archive = "2zlp";
    for (int n = 0; n < count; ++n) {
      // The data must really be as long as stated, or the entry would be incomplete and the limits
      // would not be what is tested.
      archive += EntryBytes(unpacked, stored, "e", QByteArray(static_cast<qsizetype>(stored), 'z'));
    }
    return archive;
  };
  struct Case {
    const char *Name;
    QByteArray Archive;
    bool WithinLimits;
  };
  // The first two cases lie on either side of the total of unpacked bytes, the last two on either
  // side of the number of entries. In the middle one an entry is added to a full total, yet the
  // archive stays within limits because that entry stores kStored - 1 bytes and does not count.
  const Case cases[] = {
      {"largest entries up to the total", archiveOf(kLargestAtTheTotal, kLargest, kStored), true},
      {"one more", archiveOf(kLargestAtTheTotal + 1, kLargest, kStored), false},
      // Entries refused on their own are not counted: they are never unpacked.
      {"one more, packed too tightly",
       archiveOf(kLargestAtTheTotal, kLargest, kStored) +
           EntryBytes(kLargest, kStored - 1, "e", QByteArray(kStored - 1, 'z')),
       true},
      {"empty entries up to the most", archiveOf(runtime::kMaxArchiveEntries, 0, 0), true},
      {"one more", archiveOf(runtime::kMaxArchiveEntries + 1, 0, 0), false},
  };
  testsupport::TempFolder temp;
  for (const Case &c : cases) {
    ASSERT_EQ(runtime::OpenArchive(kArchive, temp.write(QStringLiteral("a.smzp"), c.Archive)), 1) << c.Name;
    EXPECT_EQ(runtime::IsArchiveWithinLimits(kArchive), c.WithinLimits) << c.Name;
    EXPECT_TRUE(runtime::CloseArchive(kArchive));
  }
  EXPECT_FALSE(runtime::IsArchiveWithinLimits(kArchive)); // no archive open

  // The writer never writes an archive a reader refuses.
  const QString written = temp.file(QStringLiteral("b.smzp"));
  ASSERT_EQ(runtime::CreateArchive(kArchive, written), 1);
  for (qsizetype n = 0; n < runtime::kMaxArchiveEntries; ++n) {
    ASSERT_TRUE(runtime::AddBlockToArchive(kArchive, {}, QStringLiteral("e")));
  }
  // The entry over the limit is refused without spoiling the archive: it still closes successfully
  // and holds exactly the permitted number.
  EXPECT_FALSE(runtime::AddBlockToArchive(kArchive, {}, QStringLiteral("e")));
  ASSERT_TRUE(runtime::CloseArchive(kArchive));
  EXPECT_EQ(Headers(written).size(), runtime::kMaxArchiveEntries);
}

TEST(Archive, ExtractingReplacesOnlyWithCompleteData) {
  testsupport::TempFolder temp;
  const QString target = temp.write(QStringLiteral("ziel.smz"), "alt");
  // The container itself is whole, with 25 stored bytes as stated, so the entry can be stepped to.
  // It fails only when the block stream is opened, because of its magic.
  const QByteArray broken = "2zlp" + EntryBytes(40, 25, "a", BlockStreamHeader(40, 1024, "1zla") + "z");
  ASSERT_EQ(runtime::OpenArchive(kArchive, temp.write(QStringLiteral("b.smzp"), broken)), 1);
  ASSERT_TRUE(runtime::ReadNextArchiveEntry(kArchive));
  EXPECT_FALSE(runtime::ExtractArchiveEntry(kArchive, target));
  EXPECT_EQ(temp.read(QStringLiteral("ziel.smz")), "alt");
  ASSERT_TRUE(runtime::CloseArchive(kArchive));

  const QString good = temp.file(QStringLiteral("g.smzp"));
  ASSERT_TRUE(WriteArchive(good, {{QStringLiteral("a"), "neu"}}));
  ASSERT_EQ(runtime::OpenArchive(kArchive, good), 1);
  // Opening does not make the first entry current; without a step to it there is nothing to
  // extract.
  EXPECT_FALSE(runtime::ExtractArchiveEntry(kArchive, target)); // before the first entry
  ASSERT_TRUE(runtime::ReadNextArchiveEntry(kArchive));
  EXPECT_TRUE(runtime::ExtractArchiveEntry(kArchive, target));
  EXPECT_EQ(temp.read(QStringLiteral("ziel.smz")), "neu");
  // The entry is good, but the target's folder does not exist.
  EXPECT_FALSE(runtime::ExtractArchiveEntry(kArchive, temp.file(QStringLiteral("fehlt/x"))));
  EXPECT_TRUE(runtime::CloseArchive(kArchive));
}

TEST(Archive, FailuresAreReported) {
  testsupport::TempFolder temp;
  EXPECT_EQ(runtime::CreateArchive(kArchive, temp.file(QStringLiteral("fehlt/a.smzp"))), 0);
  EXPECT_EQ(runtime::CreateArchive(kArchive, temp.file(QStringLiteral("a.smzp")), 1), 0); // unknown packer
  EXPECT_EQ(runtime::OpenArchive(kArchive, temp.file(QStringLiteral("fehlt.smzp"))), 0);
  // Also shows that the failed attempts above have not left an archive open.
  EXPECT_FALSE(runtime::CloseArchive(kArchive));
  EXPECT_FALSE(runtime::AddBlockToArchive(kArchive, {}, QStringLiteral("a")));

  ASSERT_EQ(runtime::CreateArchive(kArchive, temp.file(QStringLiteral("a.smzp"))), 1);
  EXPECT_FALSE(
      runtime::AddFileToArchive(kArchive, temp.file(QStringLiteral("fehlt")), QStringLiteral("fehlt")));
  // The name length is stored in 16 signed bits, at most 32,767, so 40,000 bytes cannot be
  // expressed.
  EXPECT_FALSE(runtime::AddBlockToArchive(kArchive, {}, QString(40000, u'n'))); // name too long
  EXPECT_FALSE(runtime::ReadNextArchiveEntry(kArchive));                        // not open for reading
  // Adding works again after the refusals. The list read back below holds this entry alone, so the
  // failed calls have written nothing into the archive.
  EXPECT_TRUE(
      runtime::AddFileToArchive(kArchive, temp.write(QStringLiteral("da"), "da"), QStringLiteral("da")));
  EXPECT_TRUE(runtime::CloseArchive(kArchive));
  EXPECT_EQ(ReadAll(temp.file(QStringLiteral("a.smzp"))), (QList<Entry>{{QStringLiteral("da"), "da"}}));

  // A full disk shows at the latest when the archive is closed.
  if (QFile::exists(QStringLiteral("/dev/full"))) {
    ASSERT_EQ(runtime::CreateArchive(kArchive, QStringLiteral("/dev/full")), 1);
    // The result is ignored on purpose: the failure may show here or, if the data is still
    // buffered, only on closing.
    runtime::AddBlockToArchive(kArchive, AsBytes(RandomBytes(1000, 2)), QStringLiteral("x"));
    EXPECT_FALSE(runtime::CloseArchive(kArchive));
  }
}

} // namespace
