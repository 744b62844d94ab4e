#pragma once
// Checking a block stream (runtime/core/packed_block_stream.h) against the bytes it should
// hold with its blocks decoded on several threads. The stream carries no block offsets, so
// the offsets the packer wrote its blocks at (PackBlockStreamOnThreads) are given; they
// count only when each block begins exactly where UnpackBlockStream would begin it.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <span>

namespace runtime {

// Fills `into` with the expected bytes from position `at` of the unpacked data; false when
// they cannot be read. Called on several threads at once.
using ExpectedBytesReader = std::function<bool(std::int64_t at, std::span<std::uint8_t> into)>;

// True when the stream decodes, as UnpackBlockStream decodes it, to exactly `unpackedSize`
// bytes equal to those `expected` reads, its blocks at `blockOffsets` decoded on up to
// `threads` threads. False for any damage, for a difference, and for offsets that are not
// the blocks' own (one for each block, the first right after the header, each next where
// the block before it ends).
bool BlockStreamMatchesOnThreads(std::span<const std::uint8_t> stream, std::int64_t unpackedSize,
                                 std::span<const std::size_t> blockOffsets, int threads,
                                 const ExpectedBytesReader &expected);

} // namespace runtime
