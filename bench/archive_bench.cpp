// Packing and unpacking speed of the archive's BriefLZ codec against zlib (compress2 at
// level 6, uncompress) on the same inputs, in the same run:
// - text: a worksheet text of 1 MB and png: a PNG picture of about 1 MB, packed as the
//   archive does, in its 524288-byte blocks;
// - realistic: the realistic 1 MiB worksheet text of the test data as one block, as the
//   reference BriefLZ packer's level-6 stream beside it was made;
// - realistic stream: the same text as the archive packs it, in its block stream.
// - tiny: a zero-filled 10-byte block (an entry's placeholder), packed by one packer block
//   after block, against zlib's compress2 packing the same block.
// Every packed output is unpacked again after the timing and must give back its input.
// At the end the speed ratios (BriefLZ speed / zlib speed) are printed, with the packed
// sizes of realistic.smz and worksheet.smz against the reference packer's streams, and how
// many times as long the tiny block takes as zlib's.
#include "bench/ratio_reporter.h"
#include "bench/test_files.h"
#include "runtime/core/brieflz.h"
#include "runtime/core/packed_block_stream.h"

#include <QBuffer>
#include <QByteArray>
#include <QFile>
#include <QImage>
#include <algorithm>
#include <array>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <random>
#include <string>
#include <vector>
#include <zlib.h>

namespace {

using Bytes = std::vector<std::uint8_t>;

constexpr std::size_t kTargetSize = 1 << 20;
constexpr int kArchiveLevel = 6;
constexpr int kZlibLevel = 6;
constexpr int kInputCount = 4;
constexpr int kRealistic = 2; // packed as one block
constexpr unsigned kSeed = 20261214;
constexpr int kPictureWidth = 840;
constexpr int kPictureHeight = 520;
constexpr int kNoise = 24;
constexpr int kChannelMax = 255;
constexpr std::size_t kTinyBlockBytes = 10; // the placeholder of "Bild_1.bmp"

// The worksheet of the test data repeated to 1 MB, every copy with new fraction digits in
// its numbers (as a worksheet with more objects would have), so that copies do not repeat.
const Bytes &WorksheetText() {
  static const Bytes text = [] {
    const Bytes source = benchsupport::ReadTestFile("brieflz/worksheet.smz");
    std::mt19937 random(kSeed);
    Bytes result;
    result.reserve(kTargetSize);
    for (bool first = true; result.size() < kTargetSize && !source.empty(); first = false) {
      bool inFraction = false;
      for (const std::uint8_t byte : source) {
        const bool digit = byte >= '0' && byte <= '9';
        result.push_back(!first && inFraction && digit ? static_cast<std::uint8_t>('0' + random() % 10)
                                                       : byte);
        inFraction = byte == '.' || (inFraction && digit);
      }
    }
    result.resize(std::min(result.size(), kTargetSize));
    return result;
  }();
  return text;
}

// A photo-like picture (smooth shading with sensor noise), saved as PNG.
const Bytes &PictureFile() {
  static const Bytes png = [] {
    QImage image(kPictureWidth, kPictureHeight, QImage::Format_RGB32);
    std::mt19937 random(kSeed);
    std::uniform_int_distribution<int> noise(-kNoise, kNoise);
    for (int y = 0; y < image.height(); ++y) {
      for (int x = 0; x < image.width(); ++x) {
        const auto channel = [&](int base) { return std::clamp(base + noise(random), 0, kChannelMax); };
        image.setPixel(x, y,
                       qRgb(channel(x * kChannelMax / kPictureWidth),
                            channel(y * kChannelMax / kPictureHeight), channel((x + y) % (kChannelMax + 1))));
      }
    }
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return Bytes(bytes.begin(), bytes.end());
  }();
  return png;
}

const Bytes &RealisticText() {
  static const Bytes text = benchsupport::ReadTestFile("brieflz/realistic.smz");
  return text;
}

constexpr std::array<const char *, kInputCount> kInputNames = {"text", "png", "realistic",
                                                               "realistic stream"};

const Bytes &Input(int which) {
  switch (which) {
  case 0:
    return WorksheetText();
  case 1:
    return PictureFile();
  default: // the realistic text, as one block or as a block stream
    return RealisticText();
  }
}

// The input's BriefLZ stream: one raw block for the realistic text, else the archive's
// block stream with its header (the realistic stream's too).
struct BriefLzStream {
  Bytes Packed;
  std::size_t FirstBlock = 0;
  std::size_t BlockSize = 0;
};

BriefLzStream PackBriefLz(int which, runtime::BriefLzPacker &packer) {
  const Bytes &input = Input(which);
  if (which == kRealistic) {
    Bytes packed(runtime::BriefLzMaxPackedSize(input.size()));
    packed.resize(packer.Pack(input, packed).value_or(0));
    return {std::move(packed), 0, std::max<std::size_t>(input.size(), 1)};
  }
  const QByteArray stream = runtime::PackBlockStream(input, kArchiveLevel, packer);
  return {Bytes(stream.begin(), stream.end()), runtime::kBlockStreamHeaderBytes,
          static_cast<std::size_t>(runtime::PackedBlockSize(kArchiveLevel))};
}

Bytes ZlibPack(const Bytes &input) {
  Bytes packed(compressBound(input.size()));
  uLongf size = packed.size();
  compress2(packed.data(), &size, input.data(), input.size(), kZlibLevel);
  packed.resize(size);
  return packed;
}

// The input again from its BriefLZ stream; empty when the stream is damaged.
Bytes RoundTripBriefLz(const BriefLzStream &stream, std::size_t size) {
  Bytes output;
  output.reserve(size);
  if (stream.FirstBlock == 0) {
    output.resize(size);
    return runtime::BriefLzUnpack(stream.Packed, output).has_value() ? output : Bytes();
  }
  const bool whole = runtime::UnpackBlockStream(stream.Packed, static_cast<std::int64_t>(size),
                                                [&output](std::span<const std::uint8_t> block) {
                                                  output.insert(output.end(), block.begin(), block.end());
                                                  return true;
                                                });
  return whole ? output : Bytes();
}

Bytes ZlibUnpack(const Bytes &packed, std::size_t size) {
  Bytes output(size);
  uLongf unpackedSize = output.size();
  const bool whole =
      uncompress(output.data(), &unpackedSize, packed.data(), packed.size()) == Z_OK && unpackedSize == size;
  return whole ? output : Bytes();
}

void Finish(benchmark::State &state, const Bytes &input, std::size_t packedSize) {
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * input.size()));
  state.counters["input_bytes"] = static_cast<double>(input.size());
  state.counters["packed_bytes"] = static_cast<double>(packedSize);
}

void BM_PackBriefLz(benchmark::State &state) {
  const int which = static_cast<int>(state.range(0));
  runtime::BriefLzPacker packer;
  BriefLzStream stream;
  for (auto _ : state) {
    stream = PackBriefLz(which, packer);
    benchmark::DoNotOptimize(stream.Packed.data());
  }
  if (RoundTripBriefLz(stream, Input(which).size()) != Input(which)) {
    state.SkipWithError("the BriefLZ output does not unpack to its input");
  }
  Finish(state, Input(which), stream.Packed.size());
}

void BM_PackZlib(benchmark::State &state) {
  const Bytes &input = Input(static_cast<int>(state.range(0)));
  Bytes packed;
  for (auto _ : state) {
    packed = ZlibPack(input);
    benchmark::DoNotOptimize(packed.data());
  }
  if (ZlibUnpack(packed, input.size()) != input) {
    state.SkipWithError("the zlib output does not unpack to its input");
  }
  Finish(state, input, packed.size());
}

void BM_UnpackBriefLz(benchmark::State &state) {
  const int which = static_cast<int>(state.range(0));
  const Bytes &input = Input(which);
  runtime::BriefLzPacker packer;
  const BriefLzStream stream = PackBriefLz(which, packer);
  Bytes output(input.size());
  for (auto _ : state) {
    // The blocks decoded straight into the output, as the block-stream reader does.
    std::size_t at = stream.FirstBlock;
    for (std::size_t done = 0; done < output.size(); done += stream.BlockSize) {
      const auto block = std::span(output).subspan(done, std::min(stream.BlockSize, output.size() - done));
      // Our packer ends each block with the delimiter word when the last one is full.
      const auto end = runtime::BriefLzUnpackBlock(std::span(stream.Packed).subspan(at), block);
      at += end ? end->Consumed + (end->ControlWordSpent ? runtime::kBriefLzDelimiterWordBytes : 0) : 0;
    }
    benchmark::DoNotOptimize(output.data());
  }
  if (output != input) {
    state.SkipWithError("BriefLZ round trip failed");
  }
  Finish(state, input, stream.Packed.size());
}

void BM_UnpackZlib(benchmark::State &state) {
  const Bytes &input = Input(static_cast<int>(state.range(0)));
  const Bytes packed = ZlibPack(input);
  Bytes output(input.size());
  for (auto _ : state) {
    uLongf size = output.size();
    uncompress(output.data(), &size, packed.data(), packed.size());
    benchmark::DoNotOptimize(output.data());
  }
  if (output != input) {
    state.SkipWithError("zlib round trip failed");
  }
  Finish(state, input, packed.size());
}

// A placeholder-sized block, packed again and again by one packer as the archive packs its
// entries.
void BM_PackTinyBlock(benchmark::State &state) {
  const Bytes block(kTinyBlockBytes, 0);
  runtime::BriefLzPacker packer;
  Bytes packed(runtime::BriefLzMaxPackedSize(block.size()));
  std::optional<std::size_t> size;
  for (auto _ : state) {
    size = packer.Pack(block, packed);
    benchmark::DoNotOptimize(size);
    benchmark::ClobberMemory();
  }
  Bytes unpacked(block.size());
  if (!size || !runtime::BriefLzUnpack(std::span(packed).first(*size), unpacked) || unpacked != block) {
    state.SkipWithError("the tiny block does not unpack to its input");
  }
}

void BM_PackTinyBlockZlib(benchmark::State &state) {
  const Bytes block(kTinyBlockBytes, 0);
  Bytes packed;
  for (auto _ : state) {
    packed = ZlibPack(block);
    benchmark::DoNotOptimize(packed.data());
    benchmark::ClobberMemory();
  }
  if (ZlibUnpack(packed, block.size()) != block) {
    state.SkipWithError("the tiny block does not unpack to its input");
  }
}

BENCHMARK(BM_PackBriefLz)->DenseRange(0, kInputCount - 1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PackTinyBlock)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PackTinyBlockZlib)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PackZlib)->DenseRange(0, kInputCount - 1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_UnpackBriefLz)->DenseRange(0, kInputCount - 1)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_UnpackZlib)->DenseRange(0, kInputCount - 1)->Unit(benchmark::kMicrosecond);

// The packed size of a test file at the default level against the reference packer's
// stream of it.
void PrintPackedSize(const std::string &name) {
  std::string path = "brieflz/";
  path += name;
  const Bytes input = benchsupport::ReadTestFile(path.c_str());
  path += ".l6.blz";
  const Bytes reference = benchsupport::ReadTestFile(path.c_str());
  runtime::BriefLzPacker packer;
  Bytes packed(runtime::BriefLzMaxPackedSize(input.size()));
  std::printf("%s (%zu bytes) packed at level %d: %zu bytes (reference packer: %zu)\n", name.c_str(),
              input.size(), kArchiveLevel, packer.Pack(input, packed).value_or(0), reference.size());
}

// A benchmark's name with its input, as printed ("BM_PackZlib/2").
std::string RunName(const char *function, int which) {
  std::string name = function;
  name += '/';
  name += std::to_string(which);
  return name;
}

void PrintSummary(const benchsupport::RatioReporter &reporter) {
  for (int which = 0; which < kInputCount; ++which) {
    std::printf(
        "%-9s pack speed BriefLZ/zlib-6: %s   unpack speed BriefLZ/zlib: %s\n", kInputNames[which],
        reporter.SpeedRatioText(RunName("BM_PackBriefLz", which), RunName("BM_PackZlib", which)).c_str(),
        reporter.SpeedRatioText(RunName("BM_UnpackBriefLz", which), RunName("BM_UnpackZlib", which)).c_str());
  }
  PrintPackedSize("realistic.smz");
  PrintPackedSize("worksheet.smz");
  std::printf("tiny block time BriefLZ/zlib-6: %s\n",
              reporter.TimeRatioText("BM_PackTinyBlock", "BM_PackTinyBlockZlib").c_str());
}

} // namespace

int main(int argc, char **argv) {
  return benchsupport::RunBenchmarks(argc, argv, PrintSummary);
}
