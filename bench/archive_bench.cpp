// Packing and unpacking speed of the archive's BriefLZ codec against zlib (compress2 at
// level 6, uncompress) on the same inputs, in the same run: a worksheet text of 1 MB and
// a PNG picture of about 1 MB. Both codecs work in memory, BriefLZ in the archive's
// 524288-byte blocks. At the end the ratios (BriefLZ speed / zlib speed) are printed.
#include "runtime/core/brieflz.h"
#include "runtime/core/packed_block_stream.h"

#include <QBuffer>
#include <QByteArray>
#include <QFile>
#include <QImage>
#include <algorithm>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <random>
#include <set>
#include <string>
#include <vector>
#include <zlib.h>

namespace {

using Bytes = std::vector<std::uint8_t>;

constexpr std::size_t kTargetSize = 1 << 20;
constexpr int kArchiveLevel = 6;
constexpr int kZlibLevel = 6;
constexpr std::size_t kReferenceWorksheetPackedSize = 33335;
constexpr unsigned kSeed = 20261214;
constexpr int kPictureWidth = 840;
constexpr int kPictureHeight = 520;
constexpr int kNoise = 24;
constexpr int kChannelMax = 255;

Bytes ReadTestFile(const char *name) {
  QFile file(QStringLiteral(BRETTOLO_TESTDATA_DIR "/") + QString::fromUtf8(name));
  if (!file.open(QIODevice::ReadOnly)) {
    // No figure is worth anything without its input.
    std::fprintf(stderr, "test fixture missing or unreadable: %s\n", qPrintable(file.fileName()));
    std::exit(EXIT_FAILURE);
  }
  const QByteArray bytes = file.readAll();
  return Bytes(bytes.begin(), bytes.end());
}

// The worksheet of the test data repeated to 1 MB, every copy with new fraction digits in
// its numbers (as a worksheet with more objects would have), so that copies do not repeat.
const Bytes &WorksheetText() {
  static const Bytes text = [] {
    const Bytes source = ReadTestFile("brieflz/worksheet.smz");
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

const Bytes &Input(int which) {
  return which == 0 ? WorksheetText() : PictureFile();
}

const char *InputName(int which) {
  return which == 0 ? "text" : "png";
}

std::span<const std::uint8_t> AsSpan(const QByteArray &bytes) {
  return {reinterpret_cast<const std::uint8_t *>(bytes.constData()), static_cast<std::size_t>(bytes.size())};
}

Bytes ZlibPack(const Bytes &input) {
  Bytes packed(compressBound(input.size()));
  uLongf size = packed.size();
  compress2(packed.data(), &size, input.data(), input.size(), kZlibLevel);
  packed.resize(size);
  return packed;
}

void Finish(benchmark::State &state, const Bytes &input, std::size_t packedSize) {
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * input.size()));
  state.counters["input_bytes"] = static_cast<double>(input.size());
  state.counters["packed_bytes"] = static_cast<double>(packedSize);
}

void BM_PackBriefLz(benchmark::State &state) {
  const Bytes &input = Input(static_cast<int>(state.range(0)));
  runtime::BriefLzPacker packer(runtime::BriefLzLevelForArchiveLevel(kArchiveLevel));
  std::size_t packedSize = 0;
  for (auto _ : state) {
    const QByteArray stream = runtime::PackBlockStream(input, kArchiveLevel, packer);
    packedSize = static_cast<std::size_t>(stream.size());
    benchmark::DoNotOptimize(stream.constData());
  }
  Finish(state, input, packedSize);
}

void BM_PackZlib(benchmark::State &state) {
  const Bytes &input = Input(static_cast<int>(state.range(0)));
  std::size_t packedSize = 0;
  for (auto _ : state) {
    const Bytes packed = ZlibPack(input);
    packedSize = packed.size();
    benchmark::DoNotOptimize(packed.data());
  }
  Finish(state, input, packedSize);
}

void BM_UnpackBriefLz(benchmark::State &state) {
  const Bytes &input = Input(static_cast<int>(state.range(0)));
  runtime::BriefLzPacker packer(runtime::BriefLzLevelForArchiveLevel(kArchiveLevel));
  const QByteArray stream = runtime::PackBlockStream(input, kArchiveLevel, packer);
  const auto blockSize = static_cast<std::size_t>(runtime::PackedBlockSize(kArchiveLevel));
  Bytes output(input.size());
  for (auto _ : state) {
    // The blocks decoded straight into the output, as the block-stream reader does.
    std::size_t at = runtime::kBlockStreamHeaderBytes;
    for (std::size_t done = 0; done < output.size(); done += blockSize) {
      const auto block = std::span(output).subspan(done, std::min(blockSize, output.size() - done));
      // Our packer ends each block with the delimiter word when the last one is full.
      const auto end = runtime::BriefLzUnpackBlock(AsSpan(stream).subspan(at), block);
      at += end ? end->consumed + (end->controlWordSpent ? runtime::kBriefLzDelimiterWordBytes : 0) : 0;
    }
    benchmark::DoNotOptimize(output.data());
  }
  if (output != input) {
    state.SkipWithError("BriefLZ round trip failed");
  }
  Finish(state, input, static_cast<std::size_t>(stream.size()));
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

BENCHMARK(BM_PackBriefLz)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PackZlib)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_UnpackBriefLz)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_UnpackZlib)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

// Keeps the CPU time per iteration of every run (steadier than wall time on a busy
// machine) to print the ratios at the end.
class RatioReporter : public benchmark::ConsoleReporter {
public:
  void ReportRuns(const std::vector<Run> &runs) override {
    // With --benchmark_repetitions the median counts, else the single run.
    for (const Run &run : runs) {
      if (run.error_occurred) {
        continue;
      }
      const std::string name = run.run_name.str();
      if (run.run_type == Run::RT_Aggregate && run.aggregate_name == "median") {
        seconds_[name] = run.GetAdjustedCPUTime();
        medians_.insert(name);
      } else if (run.run_type == Run::RT_Iteration && !medians_.contains(name)) {
        seconds_[name] = run.GetAdjustedCPUTime();
      }
    }
    ConsoleReporter::ReportRuns(runs);
  }

  void PrintRatios() const {
    for (int which = 0; which < 2; ++which) {
      std::string suffix = "/";
      suffix += std::to_string(which);
      const auto ratio = [&](const char *ours, const char *theirs) {
        const auto a = seconds_.find(std::string(ours) + suffix);
        const auto b = seconds_.find(std::string(theirs) + suffix);
        return a == seconds_.end() || b == seconds_.end() ? 0.0 : b->second / a->second;
      };
      std::printf("%-5s pack speed BriefLZ/zlib-6: %.2f   unpack speed BriefLZ/zlib: %.2f\n",
                  InputName(which), ratio("BM_PackBriefLz", "BM_PackZlib"),
                  ratio("BM_UnpackBriefLz", "BM_UnpackZlib"));
    }
    const Bytes worksheet = ReadTestFile("brieflz/worksheet.smz");
    runtime::BriefLzPacker packer(runtime::BriefLzLevelForArchiveLevel(kArchiveLevel));
    Bytes packed(runtime::BriefLzMaxPackedSize(worksheet.size()));
    std::printf("worksheet.smz (%zu bytes) packed: %zu bytes (reference packer: %zu)\n", worksheet.size(),
                packer.Pack(worksheet, packed).value_or(0), kReferenceWorksheetPackedSize);
  }

private:
  std::map<std::string, double> seconds_;
  std::set<std::string> medians_;
};

} // namespace

int main(int argc, char **argv) {
  benchmark::Initialize(&argc, argv);
  RatioReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  reporter.PrintRatios();
  benchmark::Shutdown();
  return 0;
}
