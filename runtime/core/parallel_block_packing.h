#pragma once
// Packing a block stream (runtime/core/packed_block_stream.h) with its blocks spread over
// several threads. The blocks are independent, each packed by itself, so the stream is the
// very one a single packer writes, block for block.
#include <QByteArray>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <span>
#include <vector>

namespace runtime {

// Told after each block, in stream order, on the thread that packs the stream: how many
// blocks are packed and how many there are.
using PackProgress = std::function<void(std::size_t packedBlocks, std::size_t blocks)>;

// The threads the process may run on at once (at least 1).
int AvailablePackingThreads();

// The stream PackBlockStream writes for `data` at archive level `level`, its blocks packed
// on up to `threads` threads, each with a packer of its own. Empty when a block cannot be
// packed. `blockOffsets`, when given, receives where each block begins in the stream.
QByteArray PackBlockStreamOnThreads(std::span<const std::uint8_t> data, int level, int threads,
                                    const PackProgress &progress = {},
                                    std::vector<std::size_t> *blockOffsets = nullptr);

} // namespace runtime
