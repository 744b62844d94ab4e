#pragma once
// The packed form of one archive entry: "1zlb", 4 reserved bytes, the unpacked size and
// the block size (64-bit little-endian each), then the BriefLZ blocks back to back. The
// data is cut into blocks of the block size (the last one shorter), each packed by itself.
#include <QByteArray>
#include <cstdint>
#include <functional>
#include <optional>
#include <span>

namespace runtime {

class BriefLzPacker;

inline constexpr std::size_t kBlockStreamHeaderBytes = 24;
// The largest block size any level writes; a stream claiming larger blocks is refused.
inline constexpr std::int64_t kMaxPackedBlockSize = 1048576;

// The block size of a compression level: 0: 8192, 1: 32768, 2: 65536, 3: 98304,
// 4: 131072, 5: 262144, 6: 524288, 7: 786432, any other: 1048576.
std::int64_t PackedBlockSize(int level);

// The stream's header for `unpackedSize` bytes in blocks of `blockSize`.
QByteArray BlockStreamHeader(std::size_t unpackedSize, std::size_t blockSize);

// The whole stream for `data`, packed with `packer` in blocks of PackedBlockSize(level).
QByteArray PackBlockStream(std::span<const std::uint8_t> data, int level, BriefLzPacker &packer);

// Receives the decoded blocks in order; false stops the decoding.
using BlockSink = std::function<bool(std::span<const std::uint8_t>)>;

// The block size of a stream that carries the magic, a sane block size and `unpackedSize`;
// nothing for any other.
std::optional<std::int64_t> ReadBlockStreamBlockSize(std::span<const std::uint8_t> stream,
                                                     std::int64_t unpackedSize);

// Decodes a stream that must carry the magic, a sane block size and `unpackedSize`, and
// whose blocks must decode to exactly that many bytes. Memory use is one block, whatever
// the stream claims. False for any damage (the sink may have seen some blocks then).
bool UnpackBlockStream(std::span<const std::uint8_t> stream, std::int64_t unpackedSize,
                       const BlockSink &sink);

// Decodes a stream as UnpackBlockStream does, every block straight into its place in
// `output`, whose size is the unpacked size the stream must carry. False for any damage
// (`output` then holds whatever the blocks before it decoded to).
bool UnpackBlockStreamInto(std::span<const std::uint8_t> stream, std::span<std::uint8_t> output);

} // namespace runtime
