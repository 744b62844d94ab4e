// The BriefLZ packer on any input, at a level chosen by the first byte: what it packs
// must decode to exactly the input, consuming exactly the packed stream (with its delimiter
// word when the last control word was full).
#include "runtime/core/brieflz.h"

#include <algorithm>
#include <cstdlib>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size) {
  if (size == 0) {
    return 0;
  }
  const std::span<const std::uint8_t> input(data, size);
  runtime::BriefLzPacker packer(data[0] % runtime::kBriefLzBestLevel + 1);
  std::vector<std::uint8_t> packed(runtime::BriefLzMaxPackedSize(size));
  const auto packedSize = packer.Pack(input, packed);
  if (!packedSize) {
    std::abort();
  }
  std::vector<std::uint8_t> back(size);
  const auto end = runtime::BriefLzUnpackBlock(std::span(packed).first(*packedSize), back);
  // The stream ends after the delimiter word when the last control word was full.
  if (!end ||
      end->Consumed + (end->ControlWordSpent ? runtime::kBriefLzDelimiterWordBytes : 0) != *packedSize ||
      !std::equal(back.begin(), back.end(), input.begin())) {
    std::abort();
  }
  return 0;
}
