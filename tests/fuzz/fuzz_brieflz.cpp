// The BriefLZ decoder on any stream and any declared size, and the packer on any input:
// whatever it packs must decode to exactly the input.
#include "runtime/brieflz.h"

#include <cstdlib>
#include <vector>

namespace {
constexpr std::size_t kSizeBytes = 2;
constexpr unsigned kByteBits = 8;
constexpr int kLevels = runtime::kBriefLzBestLevel;
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size) {
  if (size < kSizeBytes) {
    return 0;
  }
  const std::span<const std::uint8_t> input(data, size);
  // Decoding: the first two bytes declare the unpacked size, the rest is the stream.
  std::vector<std::uint8_t> output(static_cast<std::size_t>(data[0]) | static_cast<std::size_t>(data[1])
                                                                           << kByteBits);
  const auto stream = input.subspan(kSizeBytes);
  if (const auto consumed = runtime::BriefLzUnpack(stream, output); consumed && *consumed > stream.size()) {
    std::abort();
  }
  // Packing at a level chosen by the first byte, then decoding again.
  runtime::BriefLzPacker packer(data[0] % kLevels + 1);
  std::vector<std::uint8_t> packed(runtime::BriefLzMaxPackedSize(size));
  const auto packedSize = packer.Pack(input, packed);
  if (!packedSize) {
    std::abort();
  }
  std::vector<std::uint8_t> back(size);
  const auto consumed = runtime::BriefLzUnpack(std::span(packed).first(*packedSize), back);
  if (!consumed || *consumed != *packedSize || !std::equal(back.begin(), back.end(), input.begin())) {
    std::abort();
  }
  return 0;
}
