// A block stream packed on several threads is the one a single packer writes, and the
// archive tells its packing progress block by block.
#include "runtime/core/archive.h"
#include "runtime/core/brieflz.h"
#include "runtime/core/packed_block_stream.h"
#include "runtime/core/parallel_block_packing.h"
#include "tests/support/temp_folder.h"

#include <gtest/gtest.h>
#include <memory>
#include <random>
#include <utility>
#include <vector>

namespace {

constexpr int kParallelArchive = 3;
constexpr int kLargestBlocksLevel = 10; // 1 MiB blocks

// The span borrows the bytes, so whoever passes it on has to keep the array alive until packing is
// done.
std::span<const std::uint8_t> ParallelPackBytes(const QByteArray &bytes) {
  return {reinterpret_cast<const std::uint8_t *>(bytes.constData()), static_cast<std::size_t>(bytes.size())};
}

// The realistic worksheet text, then bytes that do not pack, then the text again with
// every tenth byte changed: blocks that pack well, badly and in between.
QByteArray MixedBlocks() {
  const QByteArray text = testsupport::ReadTestData(QStringLiteral("brieflz/realistic.smz"));
  // The fixed seed produces the same bytes in each run, so a failure can be repeated.
  std::mt19937 generator(78);
  QByteArray noise(300000, '\0');
  for (char &byte : noise) {
    byte = static_cast<char>(generator());
  }
  QByteArray changed = text;
  for (qsizetype i = 0; i < changed.size(); i += 10) {
    changed[i] = static_cast<char>(generator());
  }
  return text + noise + changed;
}

// The reference for the threaded results: one packer working through the blocks in order.
QByteArray OneThreadStream(const QByteArray &data, int level) {
  runtime::BriefLzPacker packer;
  return runtime::PackBlockStream(ParallelPackBytes(data), level, packer);
}

// The data cut at `cuts` (ascending, within the data; empty pieces too) and fed piece by
// piece, each piece a copy the packing keeps alive, while the blocks are packed.
QByteArray PiecewiseStream(const QByteArray &data, int level, int threads, const std::vector<qsizetype> &cuts,
                           const runtime::PackProgress &progress, std::vector<std::size_t> &offsets) {
  runtime::BlockStreamPackingOnThreads packing(level, threads);
  qsizetype from = 0;
  for (const qsizetype cut : cuts) {
    // The shared pointer goes along with the span as its owner, because this loop drops its own
    // reference while blocks of the piece may still be waiting to be packed.
    auto piece = std::make_shared<const QByteArray>(data.mid(from, cut - from));
    packing.Append(ParallelPackBytes(*piece), piece);
    from = cut;
  }
  // Everything after the last cut, which is the whole data when there are no cuts and nothing when
  // the last cut is at the end.
  auto rest = std::make_shared<const QByteArray>(data.mid(from));
  packing.Append(ParallelPackBytes(*rest), rest);
  return packing.Finish(progress, &offsets);
}

// Cuts every `step` bytes, and a few uneven ones: an empty piece, a one-byte piece, a cut
// one byte before a block's end.
std::vector<std::vector<qsizetype>> PieceLayouts(qsizetype size, std::size_t blockSize) {
  std::vector<std::vector<qsizetype>> layouts;
  // The second step is one byte longer than a block, so the cuts drift through the blocks: with
  // 8192-byte blocks they fall at 8193, 16386 and so on, one byte further into a block each time.
  for (const qsizetype step : {qsizetype{100000}, static_cast<qsizetype>(blockSize) + 1}) {
    std::vector<qsizetype> cuts;
    // Data no longer than the step gets no cuts and goes in as a single piece.
    for (qsizetype at = step; at < size; at += step) {
      cuts.push_back(at);
    }
    layouts.push_back(cuts);
  }
  const auto block = static_cast<qsizetype>(blockSize);
  // Repeated cuts give the empty pieces, once at the start and once exactly on a block's end. The
  // last cut makes a piece that spans several blocks.
  std::vector<qsizetype> uneven = {0, 0, 1, 2, block - 1, block, block, 3 * block + 7};
  // Keeps the cuts ascending and within the data: for one byte of data 0, 0 and 1 remain, and the
  // rest after them is empty.
  std::erase_if(uneven, [size](qsizetype cut) { return cut > size; });
  layouts.push_back(uneven);
  return layouts;
}

TEST(ParallelBlockPacking, WritesTheOneThreadStreamWhateverTheThreads) {
  const QByteArray mixed = MixedBlocks();
  struct Case {
    const char *What;
    QByteArray Data;
    int Level;
  };
  // The 1 MiB case has at most 700000 bytes and so fits in one block. Empty data has no blocks at
  // all, yet its stream must not be empty.
  const Case cases[] = {
      {"many small blocks", mixed, 0},
      {"the archive's blocks", mixed, runtime::kDefaultArchiveLevel},
      {"the largest blocks", mixed.left(700000), kLargestBlocksLevel},
      {"one short block", mixed.left(5000), runtime::kDefaultArchiveLevel},
      {"one byte", QByteArray("x"), runtime::kDefaultArchiveLevel},
      {"nothing", QByteArray(), runtime::kDefaultArchiveLevel},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.What);
    const QByteArray expected = OneThreadStream(c.Data, c.Level);
    ASSERT_FALSE(expected.isEmpty());
    const auto blockSize = static_cast<std::size_t>(runtime::PackedBlockSize(c.Level));
    // Rounds up, so a started block counts: with 8192-byte blocks 8193 bytes give 2, and no bytes
    // give 0.
    const std::size_t blocks = (static_cast<std::size_t>(c.Data.size()) + blockSize - 1) / blockSize;
    // For the short cases this includes more threads than there are blocks.
    for (const int threads : {1, 2, 3, 8}) {
      SCOPED_TRACE(threads);
      std::vector<std::pair<std::size_t, std::size_t>> told;
      const QByteArray stream = runtime::PackBlockStreamOnThreads(
          ParallelPackBytes(c.Data), c.Level, threads,
          [&told](std::size_t packed, std::size_t total) { told.emplace_back(packed, total); });
      EXPECT_EQ(stream, expected);
      ASSERT_EQ(told.size(), blocks) << "once per block";
      // Progress must count 1, 2, 3 up to the total in this order, even though threads may finish
      // their blocks in another.
      for (std::size_t i = 0; i < told.size(); ++i) {
        EXPECT_EQ(told[i], std::make_pair(i + 1, blocks));
      }
      // The same data coming in pieces while it is packed: the same stream, block offsets
      // and progress.
      std::vector<std::size_t> offsets;
      // Packs once more to get the block offsets of the undivided data, against which the
      // piecewise runs are compared.
      runtime::PackBlockStreamOnThreads(ParallelPackBytes(c.Data), c.Level, threads, {}, &offsets);
      for (const std::vector<qsizetype> &cuts : PieceLayouts(c.Data.size(), blockSize)) {
        // The number of cuts tells in a failure message which layout was being fed.
        SCOPED_TRACE(cuts.size());
        std::vector<std::pair<std::size_t, std::size_t>> toldInPieces;
        std::vector<std::size_t> offsetsInPieces;
        EXPECT_EQ(
            PiecewiseStream(
                c.Data, c.Level, threads, cuts,
                [&](std::size_t packed, std::size_t total) { toldInPieces.emplace_back(packed, total); },
                offsetsInPieces),
            expected);
        EXPECT_EQ(offsetsInPieces, offsets);
        EXPECT_EQ(toldInPieces, told);
      }
    }
    QByteArray decoded;
    // One decoding per case is enough, since all the threaded streams were compared with this one
    // byte by byte.
    EXPECT_TRUE(runtime::UnpackBlockStream(
        ParallelPackBytes(expected), c.Data.size(), [&decoded](std::span<const std::uint8_t> block) {
          decoded.append(reinterpret_cast<const char *>(block.data()), static_cast<qsizetype>(block.size()));
          return true;
        }));
    EXPECT_EQ(decoded, c.Data);
  }
}

TEST(ParallelBlockPacking, TheArchiveTellsItsProgressPerBlockAndReadsBack) {
  testsupport::TempFolder folder;
  const QString path = folder.file(QStringLiteral("gross.smzp"));
  const QByteArray data = MixedBlocks();
  const auto blockSize = static_cast<std::size_t>(runtime::PackedBlockSize(runtime::kDefaultArchiveLevel));
  const std::size_t blocks = (static_cast<std::size_t>(data.size()) + blockSize - 1) / blockSize;
  // With several blocks the entry is large enough to report progress, unlike the short one added
  // first.
  ASSERT_GT(blocks, 2U);
  ASSERT_NE(runtime::CreateArchive(kParallelArchive, path), 0);
  std::vector<std::size_t> told;
  // Set after the archive is created and before the first entry is added. The callback refers to
  // `told`, which therefore has to outlive the packing.
  runtime::SetArchivePackProgress(kParallelArchive, [&told, blocks](std::size_t packed, std::size_t total) {
    EXPECT_EQ(total, blocks);
    told.push_back(packed);
  });
  ASSERT_TRUE(
      runtime::AddBlockToArchive(kParallelArchive, ParallelPackBytes(QByteArray("kurz")), "kurz.txt"));
  EXPECT_TRUE(told.empty()) << "an entry of one block tells nothing";
  ASSERT_TRUE(runtime::AddBlockToArchive(kParallelArchive, ParallelPackBytes(data), "gross.smz"));
  ASSERT_TRUE(runtime::CloseArchive(kParallelArchive));
  // Counted after closing the archive: one report per block of the large entry and none from the
  // short one.
  EXPECT_EQ(told.size(), blocks);
  EXPECT_EQ(told.back(), blocks);

  ASSERT_NE(runtime::OpenArchive(kParallelArchive, path), 0);
  runtime::BeginArchiveListing(kParallelArchive);
  ASSERT_TRUE(runtime::ReadNextArchiveEntry(kParallelArchive));
  // Entries are read in the order they were added, so the second read passes "kurz.txt" and
  // arrives at "gross.smz".
  ASSERT_TRUE(runtime::ReadNextArchiveEntry(kParallelArchive));
  EXPECT_EQ(runtime::GetArchiveEntryName(kParallelArchive), "gross.smz");
  EXPECT_EQ(runtime::ReadArchiveEntry(kParallelArchive), data);
  EXPECT_TRUE(runtime::CloseArchive(kParallelArchive));
}

} // namespace
