#pragma once
// BriefLZ: the block codec of the assignment archive.
//
// A stream has no header. Its first byte is the first input byte; after it, 16-bit tags
// (little-endian, consumed from the most significant bit) are interleaved with the data
// they govern: bit 0 = one literal byte follows; bit 1 = a match of length gamma + 2
// whose offset is ((gamma - 2) << 8) + one raw byte + 1 bytes back into the output.
// A tag's two bytes are reserved in the output before the data of its first bit. The
// unpacked size is not stored: the reader must know it.
#include <bit>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>

namespace runtime {

// The largest stream BriefLzPack can write for `size` input bytes.
std::size_t BriefLzMaxPackedSize(std::size_t size);

// The fewest stream bytes that decode to `size` bytes (at least 5), whichever packer wrote
// them: the first byte, then one match one byte back over the rest, whose control bits
// (the match bit, the length's gamma code and the offset's two bits) fill whole control
// words, and the offset's low byte.
constexpr std::size_t BriefLzLeastPackedSize(std::size_t size) {
  constexpr std::size_t kControlWordBits = 16;
  const std::size_t controlBits = 1 + 2 * (static_cast<std::size_t>(std::bit_width(size - 3)) - 1) + 2;
  return 1 + 2 * ((controlBits + kControlWordBits - 1) / kControlWordBits) + 1;
}

// Packs blocks one after the other and keeps its work tables between them (about 16
// bytes per byte of the largest block). It writes streams that any conforming BriefLZ
// decoder reads.
class BriefLzPacker {
public:
  BriefLzPacker();
  ~BriefLzPacker();
  BriefLzPacker(const BriefLzPacker &) = delete;
  BriefLzPacker &operator=(const BriefLzPacker &) = delete;

  // Packs `input` (at most 256 MiB) into `output`, which must hold
  // BriefLzMaxPackedSize(input.size()) bytes; returns the stream's length, or nothing
  // when `output` is too small or the input too large.
  std::optional<std::size_t> Pack(std::span<const std::uint8_t> input, std::span<std::uint8_t> output);

  // The work tables, kept from block to block (defined with the packer's code).
  struct Tables;

private:
  std::unique_ptr<Tables> tables_;
};

// Where a decoded stream ended. BriefLzPacker, like the reference packer, ends every
// stream of two bytes or more with one delimiter bit; when its last control word was
// full, that bit takes one more 2-byte control word, which a decoder never reads because
// the output is complete by then. Streams of packers without the delimiter end at
// `Consumed` whatever the control word says.
struct BriefLzBlockEnd {
  std::size_t Consumed = 0;      // stream bytes the decoder read
  bool ControlWordSpent = false; // the last control word read has no bits left
};
inline constexpr std::size_t kBriefLzDelimiterWordBytes = 2;

// Decodes a stream into exactly output.size() bytes. Returns the number of stream bytes
// consumed, or nothing when the stream is damaged: it ends early, a match reaches before
// the start of the output, or a match runs past its end. Never reads or writes outside
// the two spans.
std::optional<std::size_t> BriefLzUnpack(std::span<const std::uint8_t> packed,
                                         std::span<std::uint8_t> output);
// The same, telling also whether the last control word was used up.
std::optional<BriefLzBlockEnd> BriefLzUnpackBlock(std::span<const std::uint8_t> packed,
                                                  std::span<std::uint8_t> output);

} // namespace runtime
