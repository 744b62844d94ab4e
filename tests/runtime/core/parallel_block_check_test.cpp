// A block stream checked on several threads from the offsets its packer wrote the blocks
// at: it matches only its own bytes, and only from the blocks' own offsets.
#include "runtime/core/brieflz.h"
#include "runtime/core/packed_block_stream.h"
#include "runtime/core/parallel_block_check.h"
#include "runtime/core/parallel_block_packing.h"
#include "tests/support/temp_folder.h"

#include <cstring>
#include <functional>
#include <gtest/gtest.h>
#include <vector>

namespace {

constexpr int kSmallBlockLevel = 0; // 8 KiB blocks: many of them

// A view without a copy: the byte array must outlive the span and stay unchanged while it is used.
std::span<const std::uint8_t> BlockCheckBytes(const QByteArray &bytes) {
  return {reinterpret_cast<const std::uint8_t *>(bytes.constData()), static_cast<std::size_t>(bytes.size())};
}

// Gives the expected bytes of any range, as the check asks for them by position. A range reaching
// outside the data returns false, which the check must treat as a mismatch. The reader refers to
// the byte array, so that must outlive it.
runtime::ExpectedBytesReader ReaderOf(const QByteArray &bytes) {
  return [&bytes](std::int64_t at, std::span<std::uint8_t> into) {
    if (at < 0 || at + static_cast<std::int64_t>(into.size()) > bytes.size()) {
      return false;
    }
    std::memcpy(into.data(), bytes.constData() + at, into.size());
    return true;
  };
}

TEST(ParallelBlockCheck, MatchesOnlyItsOwnBytesFromItsOwnOffsets) {
  // At 8 KiB per block, 200000 bytes make at most 25 blocks.
  const QByteArray text = testsupport::ReadTestData(QStringLiteral("brieflz/realistic.smz")).left(200000);
  std::vector<std::size_t> offsets;
  const QByteArray stream =
      runtime::PackBlockStreamOnThreads(BlockCheckBytes(text), kSmallBlockLevel, 3, {}, &offsets);
  const auto size = static_cast<std::int64_t>(text.size());
  // Enough blocks for the fixed indexes used below, up to offsets[5], and more than the 8 threads
  // of the largest run.
  ASSERT_GT(offsets.size(), 10U);
  // The stream as the reader decodes it, one block after the other.
  QByteArray decoded;
  // Establishes that the stream itself is right, so that each refusal below comes from the one
  // thing changed in its case.
  ASSERT_TRUE(
      runtime::UnpackBlockStream(BlockCheckBytes(stream), size, [&](std::span<const std::uint8_t> block) {
        decoded.append(reinterpret_cast<const char *>(block.data()), static_cast<qsizetype>(block.size()));
        return true;
      }));
  ASSERT_EQ(decoded, text);
  // The verdict must not depend on how the blocks are shared out among the threads.
  for (const int threads : {1, 2, 8}) {
    EXPECT_TRUE(
        runtime::BlockStreamMatchesOnThreads(BlockCheckBytes(stream), size, offsets, threads, ReaderOf(text)))
        << threads << " threads";
  }

  QByteArray lastByteChanged = text;
  // Flipping one bit of the final byte changes it for certain and leaves all other blocks
  // matching.
  lastByteChanged.back() = static_cast<char>(lastByteChanged.back() ^ 1);
  // Applies the change to a copy, so each case starts from the packer's true offsets.
  const auto withOffsets = [&](const std::function<void(std::vector<std::size_t> &)> &change) {
    std::vector<std::size_t> changed = offsets;
    change(changed);
    return changed;
  };
  struct Case {
    const char *What;
    std::vector<std::size_t> Offsets;
    const QByteArray *Expected;
  };
  // Each case breaks one thing. Swapped offsets are both real block starts and fail by order
  // alone; a missing or surplus offset fails by count. The last case keeps the true offsets and
  // changes the expected bytes instead.
  const Case cases[] = {
      {"the first block not right after the header", withOffsets([](auto &o) { ++o.front(); }), &text},
      {"a middle block one byte late", withOffsets([](auto &o) { ++o[o.size() / 2]; }), &text},
      {"a middle block one byte early", withOffsets([](auto &o) { --o[o.size() / 2]; }), &text},
      {"a block two bytes early", withOffsets([](auto &o) { o[3] -= 2; }), &text},
      {"the last block two bytes late", withOffsets([](auto &o) { o.back() += 2; }), &text},
      {"two blocks swapped", withOffsets([](auto &o) { std::swap(o[1], o[2]); }), &text},
      {"a block beyond the stream", withOffsets([&](auto &o) { o.back() = stream.size() + 1; }), &text},
      {"one offset missing", withOffsets([](auto &o) { o.pop_back(); }), &text},
      {"one offset too many", withOffsets([&](auto &o) { o.push_back(stream.size()); }), &text},
      {"no offsets", {}, &text},
      {"the last byte differs", offsets, &lastByteChanged},
  };
  for (const Case &c : cases) {
    EXPECT_FALSE(runtime::BlockStreamMatchesOnThreads(BlockCheckBytes(stream), size, c.Offsets, 4,
                                                      ReaderOf(*c.Expected)))
        << c.What;
  }
  // Expected bytes that cannot be read, a shorter size and a damaged block fail too.
  EXPECT_FALSE(runtime::BlockStreamMatchesOnThreads(BlockCheckBytes(stream), size, offsets, 4,
                                                    ReaderOf(text.chopped(1))));
  EXPECT_FALSE(
      runtime::BlockStreamMatchesOnThreads(BlockCheckBytes(stream), size - 1, offsets, 4, ReaderOf(text)));
  QByteArray damaged = stream;
  // The byte lies 40 bytes after the start of the sixth block. An exclusive or with a value other
  // than zero is sure to alter it.
  damaged[static_cast<qsizetype>(offsets[5]) + 40] =
      static_cast<char>(damaged[static_cast<qsizetype>(offsets[5]) + 40] ^ 0x5a);
  EXPECT_FALSE(
      runtime::BlockStreamMatchesOnThreads(BlockCheckBytes(damaged), size, offsets, 4, ReaderOf(text)));
}

} // namespace
