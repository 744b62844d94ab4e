#include "runtime/core/parallel_block_check.h"

#include "runtime/core/brieflz.h"
#include "runtime/core/packed_block_stream.h"
#include "runtime/core/thread_spread.h"

#include <algorithm>
#include <cstring>
#include <optional>
#include <vector>

namespace runtime {

namespace {

// The two buffers of one checking thread, each one block long.
struct BlockCheckBuffers {
  std::vector<std::uint8_t> Decoded;
  std::vector<std::uint8_t> Expected;
};

// True when the block decoded at `offset` follows the block before it the way
// UnpackBlockStream steps: right where it ended, or, when its last control word was used
// up, after the delimiter word if a block decodes there (that place is tried first).
bool IsNextBlockStart(std::span<const std::uint8_t> stream, std::size_t previousEnd, bool controlWordSpent,
                      std::size_t offset, std::size_t blockBytes) {
  const std::size_t afterDelimiter = previousEnd + kBriefLzDelimiterWordBytes;
  if (controlWordSpent && offset == afterDelimiter) {
    return true; // decoded there by its worker, so the reader takes that place too
  }
  if (offset != previousEnd) {
    return false;
  }
  if (!controlWordSpent || afterDelimiter > stream.size()) {
    return true;
  }
  // The reader would try after the delimiter first: it must not decode there.
  std::vector<std::uint8_t> trial(blockBytes);
  return !BriefLzUnpackBlock(stream.subspan(afterDelimiter), trial);
}

} // namespace

bool BlockStreamMatchesOnThreads(std::span<const std::uint8_t> stream, std::int64_t unpackedSize,
                                 std::span<const std::size_t> blockOffsets, int threads,
                                 const ExpectedBytesReader &expected) {
  const std::optional<std::int64_t> blockSize = ReadBlockStreamBlockSize(stream, unpackedSize);
  if (!blockSize) {
    return false;
  }
  const auto blocks = static_cast<std::size_t>((unpackedSize + *blockSize - 1) / *blockSize);
  if (blockOffsets.size() != blocks || (blocks > 0 && blockOffsets.front() != kBlockStreamHeaderBytes)) {
    return false;
  }
  const auto blockBytes = [&](std::size_t index) {
    const std::int64_t at = static_cast<std::int64_t>(index) * *blockSize;
    return static_cast<std::size_t>(std::min(*blockSize, unpackedSize - at));
  };
  std::vector<BriefLzBlockEnd> ends(blocks);
  std::vector<BlockCheckBuffers> buffers(SpreadWorkers(blocks, threads));
  const bool blocksMatch = ForEachIndexOnThreads(blocks, threads, [&](std::size_t index, std::size_t worker) {
    const std::size_t size = blockBytes(index);
    BlockCheckBuffers &own = buffers[worker];
    own.Decoded.resize(std::max(own.Decoded.size(), size));
    own.Expected.resize(std::max(own.Expected.size(), size));
    const auto decoded = std::span(own.Decoded).first(size);
    const auto wanted = std::span(own.Expected).first(size);
    if (blockOffsets[index] > stream.size()) {
      return false;
    }
    const std::optional<BriefLzBlockEnd> end =
        BriefLzUnpackBlock(stream.subspan(blockOffsets[index]), decoded);
    if (!end || !expected(static_cast<std::int64_t>(index) * *blockSize, wanted) ||
        std::memcmp(decoded.data(), wanted.data(), size) != 0) {
      return false;
    }
    ends[index] = *end;
    return true;
  });
  if (!blocksMatch) {
    return false;
  }
  for (std::size_t index = 1; index < blocks; ++index) {
    const BriefLzBlockEnd &before = ends[index - 1];
    if (!IsNextBlockStart(stream, blockOffsets[index - 1] + before.Consumed, before.ControlWordSpent,
                          blockOffsets[index], blockBytes(index))) {
      return false;
    }
  }
  return true;
}

} // namespace runtime
