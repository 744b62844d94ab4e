// The BriefLZ packer on any input, at a level chosen by the first byte: what it packs
// must decode to exactly the input, consuming exactly the packed stream (with its delimiter
// word when the last control word was full). One packer per level serves every input, as
// one packer serves every block of an archive: its tables, large at the higher levels, are
// made once, and what one input leaves in them must not spoil the next one's stream.
#include "runtime/core/brieflz.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <memory>
#include <vector>

namespace {

runtime::BriefLzPacker &PackerOfLevel(int level) {
  static std::array<std::unique_ptr<runtime::BriefLzPacker>, runtime::kBriefLzBestLevel> packers;
  std::unique_ptr<runtime::BriefLzPacker> &packer =
      packers[static_cast<std::size_t>(level - runtime::kBriefLzFastestLevel)];
  if (!packer) {
    packer = std::make_unique<runtime::BriefLzPacker>(level);
  }
  return *packer;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size) {
  if (size == 0) {
    return 0;
  }
  const std::span<const std::uint8_t> input(data, size);
  runtime::BriefLzPacker &packer = PackerOfLevel(data[0] % runtime::kBriefLzBestLevel + 1);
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
