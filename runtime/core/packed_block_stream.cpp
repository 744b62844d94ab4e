/*
 * Packs bytes into a stream of separately packed blocks and unpacks them again. Packing writes a
 * header with the total and the block size, then appends the blocks without lengths or an index,
 * so the start of a block is known only once the one before it is decoded. Both unpacking
 * functions first check the header against the size the caller expects, then share one decoding
 * loop; they differ in where a block is placed and who receives it.
 */
#include "runtime/core/packed_block_stream.h"

#include "runtime/core/brieflz.h"

#include <QtEndian>
#include <algorithm>
#include <array>
#include <cstring>
#include <memory>

namespace runtime {

namespace {

constexpr std::array<char, 4> kBlockStreamMagic = {'1', 'z', 'l', 'b'};
constexpr std::size_t kReservedOffset = 4;
constexpr std::size_t kUnpackedSizeOffset = 8;
constexpr std::size_t kBlockSizeOffset = 16;

constexpr std::array<std::int64_t, 8> kBlockSizeByLevel = {8192,   32768,  65536,  98304,
                                                           131072, 262144, 524288, 786432};

std::int64_t ReadInt64(std::span<const std::uint8_t> bytes, std::size_t offset) {
  return qFromLittleEndian<qint64>(bytes.data() + offset);
}

} // namespace

// Levels 0 to 7 pick from the table; any other level, negative ones included, gets the largest
// block size.
std::int64_t PackedBlockSize(int level) {
  if (level >= 0 && static_cast<std::size_t>(level) < kBlockSizeByLevel.size()) {
    return kBlockSizeByLevel[static_cast<std::size_t>(level)];
  }
  return kMaxPackedBlockSize;
}

QByteArray BlockStreamHeader(std::size_t unpackedSize, std::size_t blockSize) {
  QByteArray header(static_cast<qsizetype>(kBlockStreamHeaderBytes), '\0');
  std::memcpy(header.data(), kBlockStreamMagic.data(), kBlockStreamMagic.size());
  static_assert(kUnpackedSizeOffset - kReservedOffset == 4); // the reserved bytes stay zero
  qToLittleEndian<qint64>(static_cast<qint64>(unpackedSize), header.data() + kUnpackedSizeOffset);
  qToLittleEndian<qint64>(static_cast<qint64>(blockSize), header.data() + kBlockSizeOffset);
  return header;
}

QByteArray PackBlockStream(std::span<const std::uint8_t> data, int level, BriefLzPacker &packer) {
  const auto blockSize = static_cast<std::size_t>(PackedBlockSize(level));
  QByteArray stream = BlockStreamHeader(data.size(), blockSize);
  // Rounded up, so a short last block counts: 20000 bytes in blocks of 8192 give 28191 / 8192 = 3.
  const std::size_t blocks = (data.size() + blockSize - 1) / blockSize;
  stream.reserve(static_cast<qsizetype>(kBlockStreamHeaderBytes + BriefLzMaxPackedSize(data.size()) +
                                        blocks * BriefLzMaxPackedSize(0)));
  for (std::size_t at = 0; at < data.size(); at += blockSize) {
    const auto block = data.subspan(at, std::min(blockSize, data.size() - at));
    // Packed straight behind the stream so far; resize() leaves the new bytes unset.
    const auto end = static_cast<std::size_t>(stream.size());
    stream.resize(static_cast<qsizetype>(end + BriefLzMaxPackedSize(block.size())));
    // The output pointer is taken after the resize, which may move the buffer; a pointer taken
    // before it could dangle.
    const std::optional<std::size_t> size = packer.Pack(
        block, {reinterpret_cast<std::uint8_t *>(stream.data()) + end, BriefLzMaxPackedSize(block.size())});
    // Empty input still yields a header, so an empty result can only mean that a block failed to
    // pack.
    if (!size) {
      return {};
    }
    stream.resize(static_cast<qsizetype>(end + *size));
  }
  return stream;
}

std::optional<std::int64_t> ReadBlockStreamBlockSize(std::span<const std::uint8_t> stream,
                                                     std::int64_t unpackedSize) {
  // The length test comes first, since the reads that follow use fixed offsets inside the header.
  if (stream.size() < kBlockStreamHeaderBytes ||
      !std::equal(kBlockStreamMagic.begin(), kBlockStreamMagic.end(), stream.begin()) || unpackedSize < 0 ||
      ReadInt64(stream, kUnpackedSizeOffset) != unpackedSize) {
    return std::nullopt;
  }
  const std::int64_t blockSize = ReadInt64(stream, kBlockSizeOffset);
  // A block size of 0 would keep the decoding loop from ever advancing, and the upper bound limits
  // the buffer that UnpackBlockStream allocates from this field.
  if (blockSize <= 0 || blockSize > kMaxPackedBlockSize) {
    return std::nullopt;
  }
  return blockSize;
}

namespace {

// Decodes the blocks of a stream whose header was checked, each into the bytes that
// `place` gives for its offset and size, and hands each to `take`; false for any damage
// or when `take` refuses a block.
template <typename Place, typename Take>
bool DecodeBlocks(std::span<const std::uint8_t> stream, std::int64_t unpackedSize, std::int64_t blockSize,
                  Place place, Take take) {
  // Where the block may begin: right after the bytes the last one consumed, or (tried
  // first) after the delimiter word of a packer that ends its blocks with one.
  std::size_t at = kBlockStreamHeaderBytes;
  std::optional<std::size_t> afterDelimiter;
  for (std::int64_t done = 0; done < unpackedSize;) {
    // Only the last block may be shorter: 20000 bytes in blocks of 8192 decode as 8192, 8192 and
    // 3616.
    const auto size = static_cast<std::size_t>(std::min(blockSize, unpackedSize - done));
    const std::span<std::uint8_t> output = place(static_cast<std::size_t>(done), size);
    std::optional<BriefLzBlockEnd> decoded;
    // The bound is tested because subspan() past the end of the stream is undefined. If this
    // attempt fails, the second one decodes into the same output from the unskipped position.
    if (afterDelimiter && *afterDelimiter <= stream.size()) {
      decoded = BriefLzUnpackBlock(stream.subspan(*afterDelimiter), output);
      // Moves only when the skipped position decoded, so that Consumed is added below to the start
      // that was really used.
      at = decoded ? *afterDelimiter : at;
    }
    if (!decoded) {
      decoded = BriefLzUnpackBlock(stream.subspan(at), output);
    }
    if (!decoded || !take(std::span<const std::uint8_t>(output))) {
      return false;
    }
    at += decoded->Consumed;
    afterDelimiter =
        decoded->ControlWordSpent ? std::optional(at + kBriefLzDelimiterWordBytes) : std::nullopt;
    done += static_cast<std::int64_t>(size);
  }
  return true;
}

} // namespace

bool UnpackBlockStream(std::span<const std::uint8_t> stream, std::int64_t unpackedSize,
                       const BlockSink &sink) {
  // One buffer serves all blocks in turn, so the sink must use or copy the bytes before it
  // returns. An unpacked size of 0 succeeds without a call to the sink.
  const std::optional<std::int64_t> blockSize = ReadBlockStreamBlockSize(stream, unpackedSize);
  if (!blockSize) {
    return false;
  }
  // Every byte of a block is written by its decoding before the sink sees it.
  const auto block = std::make_unique_for_overwrite<std::uint8_t[]>(
      static_cast<std::size_t>(std::min(*blockSize, unpackedSize)));
  return DecodeBlocks(
      stream, unpackedSize, *blockSize,
      [&block](std::size_t, std::size_t size) { return std::span(block.get(), size); }, sink);
}

// The size of the output is the unpacked size the header must state. Blocks are decoded straight
// into their final place, so after a failure the output may already hold earlier blocks.
bool UnpackBlockStreamInto(std::span<const std::uint8_t> stream, std::span<std::uint8_t> output) {
  const auto unpackedSize = static_cast<std::int64_t>(output.size());
  const std::optional<std::int64_t> blockSize = ReadBlockStreamBlockSize(stream, unpackedSize);
  if (!blockSize) {
    return false;
  }
  return DecodeBlocks(
      stream, unpackedSize, *blockSize,
      [output](std::size_t at, std::size_t size) { return output.subspan(at, size); },
      [](std::span<const std::uint8_t>) { return true; });
}

} // namespace runtime
