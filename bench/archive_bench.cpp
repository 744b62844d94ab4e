// Packing and unpacking speed of the archive's BriefLZ codec against zlib at level 6 doing
// the same work: each input cut into the archive's 524288-byte blocks, every block packed
// by itself (BriefLZ: the archive's block stream, one packer for all blocks; zlib: one
// deflate stream per block, the deflater reset between blocks) and unpacked again block by
// block. The inputs are what an archive holds:
// - text: a worksheet text of 1 MB (the test data's worksheet copied, new fraction digits
//   in every copy); realistic: the realistic 1 MiB worksheet text of the test data;
// - copied pages: a page of 4000 bytes of it copied again and again, each copy with a few
//   digits changed (about 1.2 MB);
// - runs: runs of one byte of random lengths (1 MiB); random: random bytes (1 MiB);
// - png: a photo-like picture (smooth shading with noise) as a PNG file;
// - small 4 KiB and small 64 KiB: the head of the test data's worksheet and all of it;
// - placeholder: the zero-filled 10 bytes an archive holds before each file.
// The two sides of each input run alternately in rounds. Every output is unpacked again
// after the timing and must give back its input; every unpacked output must equal the
// input. At the end the time ratios (BriefLZ / zlib; packing target <= 0.83, unpacking goal
// <= 0.8 on every input) are printed
// with the packed sizes, and the sizes of realistic.smz and worksheet.smz against the
// reference packer's level-6 streams.
#include "bench/ratio_reporter.h"
#include "bench/test_files.h"
#include "runtime/core/brieflz.h"
#include "runtime/core/packed_block_stream.h"

#include <QBuffer>
#include <QByteArray>
#include <QImage>
#include <algorithm>
#include <array>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <random>
#include <string>
#include <vector>
#include <zlib.h>

namespace {

using Bytes = std::vector<std::uint8_t>;

constexpr int kArchiveLevel = 6;
constexpr int kZlibLevel = 6;
constexpr std::size_t kTargetSize = 1 << 20;
constexpr unsigned kSeed = 20261214;
constexpr int kPictureWidth = 840;
constexpr int kPictureHeight = 520;
constexpr int kNoise = 24;
constexpr int kChannelMax = 255;
constexpr std::size_t kCopiedPagesBytes = 1200000;
constexpr std::size_t kPageBytes = 4000;
constexpr std::size_t kPageStart = 5000; // a line start found after this offset begins the page
constexpr int kChangesPerCopy = 3;
constexpr std::size_t kLongestRun = 4096;
constexpr std::size_t kSmallEntryBytes = 4096;
constexpr std::size_t kPlaceholderBytes = 10; // the placeholder of "Bild_1.bmp"

enum Input { Text, Realistic, CopiedPages, Runs, Random, Png, Small4K, Small64K, Placeholder, kInputCount };
constexpr std::array<const char *, kInputCount> kInputNames = {"text",        "realistic",    "copied pages",
                                                               "runs",        "random",       "png",
                                                               "small 4 KiB", "small 64 KiB", "placeholder"};

const Bytes &Worksheet() {
  static const Bytes text = benchsupport::ReadTestFile("brieflz/worksheet.smz");
  return text;
}

const Bytes &RealisticText() {
  static const Bytes text = benchsupport::ReadTestFile("brieflz/realistic.smz");
  return text;
}

// The worksheet of the test data repeated to 1 MB, every copy with new fraction digits in
// its numbers (as a worksheet with more objects would have), so that copies do not repeat.
Bytes WorksheetText() {
  const Bytes &source = Worksheet();
  std::mt19937 random(kSeed);
  Bytes result;
  result.reserve(kTargetSize);
  for (bool first = true; result.size() < kTargetSize && !source.empty(); first = false) {
    bool inFraction = false;
    for (const std::uint8_t byte : source) {
      const bool digit = byte >= '0' && byte <= '9';
      result.push_back(!first && inFraction && digit ? static_cast<std::uint8_t>('0' + random() % 10) : byte);
      inFraction = byte == '.' || (inFraction && digit);
    }
  }
  result.resize(std::min(result.size(), kTargetSize));
  return result;
}

Bytes CopiedPagesText() {
  const Bytes &text = RealisticText();
  const auto lineStart = std::find(text.begin() + kPageStart, text.end(), '\n') + 1;
  Bytes page(lineStart, lineStart + kPageBytes);
  std::mt19937 random(kSeed);
  Bytes pages;
  while (pages.size() < kCopiedPagesBytes) {
    for (int change = 0; change < kChangesPerCopy; ++change) {
      page[random() % page.size()] = static_cast<std::uint8_t>('0' + random() % 10);
    }
    pages.insert(pages.end(), page.begin(), page.end());
  }
  return pages;
}

Bytes RunsOfOneByte() {
  std::mt19937 random(kSeed);
  Bytes bytes;
  while (bytes.size() < kTargetSize) {
    bytes.insert(bytes.end(), 1 + random() % kLongestRun, static_cast<std::uint8_t>(random()));
  }
  bytes.resize(kTargetSize);
  return bytes;
}

Bytes RandomBytes() {
  std::mt19937 random(kSeed);
  Bytes bytes(kTargetSize);
  std::ranges::generate(bytes, [&] { return static_cast<std::uint8_t>(random()); });
  return bytes;
}

// A photo-like picture (smooth shading with sensor noise), saved as PNG.
Bytes PictureFile() {
  QImage image(kPictureWidth, kPictureHeight, QImage::Format_RGB32);
  std::mt19937 random(kSeed);
  std::uniform_int_distribution<int> noise(-kNoise, kNoise);
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) {
      const auto channel = [&](int base) { return std::clamp(base + noise(random), 0, kChannelMax); };
      image.setPixel(x, y,
                     qRgb(channel(x * kChannelMax / kPictureWidth), channel(y * kChannelMax / kPictureHeight),
                          channel((x + y) % (kChannelMax + 1))));
    }
  }
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  image.save(&buffer, "PNG");
  return Bytes(bytes.begin(), bytes.end());
}

const Bytes &InputBytes(int which) {
  static const std::array<Bytes, kInputCount> inputs = {
      WorksheetText(),
      RealisticText(),
      CopiedPagesText(),
      RunsOfOneByte(),
      RandomBytes(),
      PictureFile(),
      Bytes(Worksheet().begin(), Worksheet().begin() + static_cast<std::ptrdiff_t>(kSmallEntryBytes)),
      Worksheet(),
      Bytes(kPlaceholderBytes, 0),
  };
  return inputs[static_cast<std::size_t>(which)];
}

std::size_t BlockSize() {
  return static_cast<std::size_t>(runtime::PackedBlockSize(kArchiveLevel));
}

// The blocks of `input` as the archive cuts them.
std::vector<std::span<const std::uint8_t>> Blocks(const Bytes &input) {
  std::vector<std::span<const std::uint8_t>> blocks;
  for (std::size_t at = 0; at < input.size(); at += BlockSize()) {
    blocks.push_back(std::span(input).subspan(at, std::min(BlockSize(), input.size() - at)));
  }
  return blocks;
}

// zlib packing block after block with one deflater, reset between blocks (as the BriefLZ
// packer keeps its tables), each block a stream of its own.
class ZlibBlocks {
public:
  ZlibBlocks() {
    deflateInit(&deflater_, kZlibLevel);
    inflateInit(&inflater_);
  }
  ~ZlibBlocks() {
    deflateEnd(&deflater_);
    inflateEnd(&inflater_);
  }
  ZlibBlocks(const ZlibBlocks &) = delete;
  ZlibBlocks &operator=(const ZlibBlocks &) = delete;

  // Packs every block into `packed` (one stream after the other); the streams' lengths go
  // to `lengths`. False when a block cannot be packed.
  bool Pack(const std::vector<std::span<const std::uint8_t>> &blocks, Bytes &packed,
            std::vector<std::size_t> &lengths) {
    lengths.clear();
    std::size_t at = 0;
    for (const auto block : blocks) {
      deflateReset(&deflater_);
      deflater_.next_in = const_cast<Bytef *>(block.data());
      deflater_.avail_in = static_cast<uInt>(block.size());
      deflater_.next_out = packed.data() + at;
      deflater_.avail_out = static_cast<uInt>(packed.size() - at);
      if (deflate(&deflater_, Z_FINISH) != Z_STREAM_END) {
        return false;
      }
      lengths.push_back(deflater_.total_out);
      at += deflater_.total_out;
    }
    return true;
  }

  // Unpacks the streams `Pack` wrote into `output`, each into its block's place.
  bool Unpack(const Bytes &packed, const std::vector<std::size_t> &lengths, Bytes &output) {
    std::size_t at = 0;
    std::size_t done = 0;
    for (const std::size_t length : lengths) {
      inflateReset(&inflater_);
      inflater_.next_in = const_cast<Bytef *>(packed.data() + at);
      inflater_.avail_in = static_cast<uInt>(length);
      inflater_.next_out = output.data() + done;
      inflater_.avail_out = static_cast<uInt>(std::min(BlockSize(), output.size() - done));
      if (inflate(&inflater_, Z_FINISH) != Z_STREAM_END) {
        return false;
      }
      at += length;
      done += inflater_.total_out;
    }
    return done == output.size();
  }

  static std::size_t Bound(const Bytes &input) {
    return compressBound(input.size()) + (input.size() / BlockSize() + 1) * compressBound(0);
  }

private:
  z_stream deflater_{};
  z_stream inflater_{};
};

Bytes UnpackBriefLz(const QByteArray &stream, std::size_t size) {
  Bytes output(size);
  const bool whole =
      runtime::UnpackBlockStreamInto(std::span(reinterpret_cast<const std::uint8_t *>(stream.data()),
                                               static_cast<std::size_t>(stream.size())),
                                     output);
  return whole ? output : Bytes();
}

void Finish(benchmark::State &state, const Bytes &input, std::size_t packedSize) {
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * input.size()));
  state.counters["input_bytes"] = static_cast<double>(input.size());
  state.counters["packed_bytes"] = static_cast<double>(packedSize);
}

std::array<std::size_t, kInputCount> &PackedSizes(bool zlib) {
  static std::array<std::size_t, kInputCount> brieflz{};
  static std::array<std::size_t, kInputCount> deflated{};
  return zlib ? deflated : brieflz;
}

void BM_PackBriefLz(benchmark::State &state) {
  const int which = static_cast<int>(state.range(0));
  const Bytes &input = InputBytes(which);
  runtime::BriefLzPacker packer;
  QByteArray stream;
  for (auto _ : state) {
    stream = runtime::PackBlockStream(input, kArchiveLevel, packer);
    benchmark::DoNotOptimize(stream.data());
  }
  if (UnpackBriefLz(stream, input.size()) != input) {
    state.SkipWithError("the BriefLZ output does not unpack to its input");
  }
  PackedSizes(false)[static_cast<std::size_t>(which)] = static_cast<std::size_t>(stream.size());
  Finish(state, input, static_cast<std::size_t>(stream.size()));
}

void BM_PackZlib(benchmark::State &state) {
  const int which = static_cast<int>(state.range(0));
  const Bytes &input = InputBytes(which);
  const auto blocks = Blocks(input);
  ZlibBlocks zlib;
  Bytes packed(ZlibBlocks::Bound(input));
  std::vector<std::size_t> lengths;
  bool packedAll = true;
  for (auto _ : state) {
    packedAll = zlib.Pack(blocks, packed, lengths) && packedAll;
    benchmark::DoNotOptimize(packed.data());
  }
  Bytes output(input.size());
  if (!packedAll || !zlib.Unpack(packed, lengths, output) || output != input) {
    state.SkipWithError("the zlib output does not unpack to its input");
  }
  std::size_t size = 0;
  for (const std::size_t length : lengths) {
    size += length;
  }
  PackedSizes(true)[static_cast<std::size_t>(which)] = size;
  Finish(state, input, size);
}

void BM_UnpackBriefLz(benchmark::State &state) {
  const Bytes &input = InputBytes(static_cast<int>(state.range(0)));
  runtime::BriefLzPacker packer;
  const QByteArray stream = runtime::PackBlockStream(input, kArchiveLevel, packer);
  const std::span<const std::uint8_t> packed(reinterpret_cast<const std::uint8_t *>(stream.data()),
                                             static_cast<std::size_t>(stream.size()));
  Bytes output(input.size());
  bool whole = true;
  for (auto _ : state) {
    // The blocks decoded straight into the entry's data, as the archive reader does.
    whole = runtime::UnpackBlockStreamInto(packed, output) && whole;
    benchmark::DoNotOptimize(output.data());
  }
  if (!whole || output != input) {
    state.SkipWithError("the BriefLZ output does not unpack to its input");
  }
  Finish(state, input, packed.size());
}

void BM_UnpackZlib(benchmark::State &state) {
  const Bytes &input = InputBytes(static_cast<int>(state.range(0)));
  ZlibBlocks zlib;
  Bytes packed(ZlibBlocks::Bound(input));
  std::vector<std::size_t> lengths;
  const bool packedAll = zlib.Pack(Blocks(input), packed, lengths);
  Bytes output(input.size());
  bool whole = packedAll;
  for (auto _ : state) {
    whole = zlib.Unpack(packed, lengths, output) && whole;
    benchmark::DoNotOptimize(output.data());
  }
  if (!whole || output != input) {
    state.SkipWithError("the zlib output does not unpack to its input");
  }
  std::size_t size = 0;
  for (const std::size_t length : lengths) {
    size += length;
  }
  Finish(state, input, size);
}

std::string RowName(const char *function, int which) {
  return std::string(function) + '/' + std::to_string(which);
}

BENCHMARK(BM_PackBriefLz)->DenseRange(0, kInputCount - 1)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PackZlib)->DenseRange(0, kInputCount - 1)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_UnpackBriefLz)->DenseRange(0, kInputCount - 1)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_UnpackZlib)->DenseRange(0, kInputCount - 1)->Unit(benchmark::kMicrosecond);

std::vector<benchsupport::BenchmarkPair> Pairs() {
  std::vector<benchsupport::BenchmarkPair> pairs;
  for (int which = 0; which < kInputCount; ++which) {
    pairs.push_back({RowName("BM_PackBriefLz", which), RowName("BM_PackZlib", which)});
    pairs.push_back({RowName("BM_UnpackBriefLz", which), RowName("BM_UnpackZlib", which)});
  }
  return pairs;
}

// The packed size of a test file as one block against the reference packer's stream of it.
void PrintReferenceSize(const std::string &name) {
  const std::string path = "brieflz/" + name;
  const Bytes input = benchsupport::ReadTestFile(path.c_str());
  const Bytes reference = benchsupport::ReadTestFile((path + ".l6.blz").c_str());
  runtime::BriefLzPacker packer;
  Bytes packed(runtime::BriefLzMaxPackedSize(input.size()));
  std::printf("%s (%zu bytes) as one block: %zu bytes (reference packer at level 6: %zu)\n", name.c_str(),
              input.size(), packer.Pack(input, packed).value_or(0), reference.size());
}

void PrintSummary(const benchsupport::RatioReporter &reporter) {
  std::printf("\n%-13s %10s %10s %10s %22s %18s\n", "input", "bytes", "BriefLZ", "zlib-6",
              "pack time BriefLZ/zlib", "unpack time B/z");
  for (int which = 0; which < kInputCount; ++which) {
    const auto index = static_cast<std::size_t>(which);
    std::printf(
        "%-13s %10zu %10zu %10zu %22s %18s\n", kInputNames[index], InputBytes(which).size(),
        PackedSizes(false)[index], PackedSizes(true)[index],
        reporter.TimeRatioText(RowName("BM_PackBriefLz", which), RowName("BM_PackZlib", which)).c_str(),
        reporter.TimeRatioText(RowName("BM_UnpackBriefLz", which), RowName("BM_UnpackZlib", which)).c_str());
  }
  std::printf("(packing target <= 0.83; unpacking goal <= 0.8 on every input)\n");
  PrintReferenceSize("realistic.smz");
  PrintReferenceSize("worksheet.smz");
}

} // namespace

int main(int argc, char **argv) {
  return benchsupport::RunPairsInRounds(argc, argv, Pairs(), PrintSummary);
}
