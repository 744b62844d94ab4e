// The BriefLZ decoder on any stream and any declared size: it must neither read nor write
// outside its buffers, and a stream it accepts lies within what it was given.
#include "runtime/core/brieflz.h"

#include <cstdlib>
#include <vector>

namespace {
constexpr std::size_t kSizeBytes = 2;
constexpr unsigned kByteBits = 8;
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size) {
  if (size < kSizeBytes) {
    return 0;
  }
  // The first two bytes declare the unpacked size, the rest is the stream.
  std::vector<std::uint8_t> output(static_cast<std::size_t>(data[0]) | static_cast<std::size_t>(data[1])
                                                                           << kByteBits);
  const std::span<const std::uint8_t> stream(data + kSizeBytes, size - kSizeBytes);
  if (const auto consumed = runtime::BriefLzUnpack(stream, output); consumed && *consumed > stream.size()) {
    std::abort();
  }
  return 0;
}
