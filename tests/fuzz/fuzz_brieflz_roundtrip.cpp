// The BriefLZ packer on any input: what it packs must decode to exactly the input,
// consuming exactly the packed stream (with its delimiter word when the last control word
// was full). One packer serves every input, as one packer serves every block of an
// archive: its tables are made once, and what one input leaves in them must not spoil the
// next one's stream.
#include "runtime/core/brieflz.h"

#include <algorithm>
#include <cstdlib>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size) {
  static runtime::BriefLzPacker packer;
  const std::span<const std::uint8_t> input(data, size);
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
