// The BriefLZ packer on a table of inputs, each packed whole and as the archive packs it
// (in its 524288-byte blocks), against zlib's compress2 packing the same bytes in the same
// pieces at level 6 in the same run:
// - random: random bytes (nothing to find);
// - plain text: German sentences of a small vocabulary;
// - worksheet: the realistic worksheet text of the test data;
// - copied pages: a worksheet whose page of 4000 bytes was copied again and again, each
//   copy with a few digits changed (long repeats with small changes, about 1.2 MB);
// - runs: runs of one byte of random lengths;
// - png: a photo-like picture (smooth shading with noise) as a PNG file.
// Every packed output is unpacked again after the timing and must give back its input.
// At the end a table prints, per input, the packed sizes and how many times as long
// BriefLZ takes as zlib (whole / in blocks), and the sizes of the test data's files against
// the reference packer's level-6 streams of them.
#include "bench/ratio_reporter.h"
#include "bench/test_files.h"
#include "runtime/core/brieflz.h"
#include "runtime/core/packed_block_stream.h"

#include <QFile>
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

constexpr unsigned kTableSeed = 20261216;
constexpr std::size_t kTableInputBytes = 1 << 20;
constexpr std::size_t kCopiedPagesBytes = 1200000;
constexpr std::size_t kPageBytes = 4000;
constexpr std::size_t kPageStart = 5000; // a line start found after this offset begins the page
constexpr int kChangesPerCopy = 3;
constexpr std::size_t kLongestRun = 4096;
constexpr int kArchiveLevel = 6; // the archive's blocks, as its default level packs them
constexpr int kZlibLevel = 6;
constexpr int kPngWidth = 840;
constexpr int kPngHeight = 520;
constexpr int kPngNoise = 24;
constexpr int kChannelMax = 255;
constexpr int kPngBitDepth = 8;
constexpr int kPngTrueColour = 2;

enum TableInput { Random, PlainText, Worksheet, CopiedPages, Runs, Png, kTableInputCount };
constexpr std::array<const char *, kTableInputCount> kTableInputNames = {
    "random", "plain text", "worksheet", "copied pages", "runs", "png"};
enum PackWay { Whole, InBlocks };

Bytes RandomInput() {
  std::mt19937 random(kTableSeed);
  Bytes bytes(kTableInputBytes);
  std::ranges::generate(bytes, [&] { return static_cast<std::uint8_t>(random()); });
  return bytes;
}

Bytes PlainTextInput() {
  static constexpr std::array<const char *, 24> kWords = {
      "der",     "die",    "das",    "Dreieck", "Kreis",   "Winkel", "misst",   "Grad",
      "und",     "ist",    "eine",   "Strecke", "zeichne", "mit",    "dem",     "Zirkel",
      "Schüler", "Lineal", "Fläche", "Umfang",  "rechnet", "genau",  "Aufgabe", "Heft"};
  std::mt19937 random(kTableSeed);
  std::string text;
  while (text.size() < kTableInputBytes) {
    const int words = 4 + static_cast<int>(random() % 12);
    for (int i = 0; i < words; ++i) {
      text += kWords[random() % kWords.size()];
      text += i + 1 < words ? ' ' : '.';
    }
    text += random() % 6 == 0 ? '\n' : ' ';
  }
  text.resize(kTableInputBytes);
  return Bytes(text.begin(), text.end());
}

const Bytes &WorksheetInput() {
  static const Bytes text = benchsupport::ReadTestFile("brieflz/realistic.smz");
  return text;
}

Bytes CopiedPagesInput() {
  const Bytes &text = WorksheetInput();
  const auto lineStart = std::find(text.begin() + kPageStart, text.end(), '\n') + 1;
  Bytes page(lineStart, lineStart + kPageBytes);
  std::mt19937 random(kTableSeed);
  Bytes pages;
  while (pages.size() < kCopiedPagesBytes) {
    for (int change = 0; change < kChangesPerCopy; ++change) {
      page[random() % page.size()] = static_cast<std::uint8_t>('0' + random() % 10);
    }
    pages.insert(pages.end(), page.begin(), page.end());
  }
  return pages;
}

Bytes RunsInput() {
  std::mt19937 random(kTableSeed);
  Bytes bytes;
  while (bytes.size() < kTableInputBytes) {
    bytes.insert(bytes.end(), 1 + random() % kLongestRun, static_cast<std::uint8_t>(random()));
  }
  bytes.resize(kTableInputBytes);
  return bytes;
}

void AppendBigEndian(Bytes &bytes, std::uint32_t value) {
  for (int shift = 24; shift >= 0; shift -= 8) {
    bytes.push_back(static_cast<std::uint8_t>(value >> shift));
  }
}

void AppendPngChunk(Bytes &png, const char *type, const Bytes &data) {
  AppendBigEndian(png, static_cast<std::uint32_t>(data.size()));
  Bytes typed(type, type + 4);
  typed.insert(typed.end(), data.begin(), data.end());
  png.insert(png.end(), typed.begin(), typed.end());
  AppendBigEndian(png, static_cast<std::uint32_t>(crc32(0, typed.data(), static_cast<uInt>(typed.size()))));
}

// Written by hand with zlib, so that the benchmark needs no picture library.
Bytes PngInput() {
  std::mt19937 random(kTableSeed);
  std::uniform_int_distribution<int> noise(-kPngNoise, kPngNoise);
  const auto channel = [&](int base) {
    return static_cast<std::uint8_t>(std::clamp(base + noise(random), 0, kChannelMax));
  };
  Bytes rows;
  for (int y = 0; y < kPngHeight; ++y) {
    rows.push_back(0); // no filter
    for (int x = 0; x < kPngWidth; ++x) {
      rows.push_back(channel(x * kChannelMax / kPngWidth));
      rows.push_back(channel(y * kChannelMax / kPngHeight));
      rows.push_back(channel((x + y) % (kChannelMax + 1)));
    }
  }
  Bytes deflated(compressBound(rows.size()));
  uLongf size = deflated.size();
  compress2(deflated.data(), &size, rows.data(), rows.size(), Z_DEFAULT_COMPRESSION);
  deflated.resize(size);
  Bytes header;
  AppendBigEndian(header, kPngWidth);
  AppendBigEndian(header, kPngHeight);
  header.insert(header.end(), {kPngBitDepth, kPngTrueColour, 0, 0, 0});
  Bytes png = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
  AppendPngChunk(png, "IHDR", header);
  AppendPngChunk(png, "IDAT", deflated);
  AppendPngChunk(png, "IEND", {});
  return png;
}

const Bytes &TableInputBytes(int which) {
  static const std::array<Bytes, kTableInputCount> inputs = {
      RandomInput(), PlainTextInput(), WorksheetInput(), CopiedPagesInput(), RunsInput(), PngInput()};
  return inputs[static_cast<std::size_t>(which)];
}

std::size_t PieceSize(PackWay way, const Bytes &input) {
  return way == Whole ? std::max<std::size_t>(input.size(), 1)
                      : static_cast<std::size_t>(runtime::PackedBlockSize(kArchiveLevel));
}

// Packs the input piece after piece, each piece's stream after the last; returns their
// total length.
template <typename PackPiece>
std::size_t PackPieces(const Bytes &input, std::size_t pieceSize, Bytes &packed, PackPiece &&packPiece) {
  std::size_t total = 0;
  for (std::size_t at = 0; at < input.size(); at += pieceSize) {
    const auto piece = std::span(input).subspan(at, std::min(pieceSize, input.size() - at));
    total += packPiece(piece, std::span(packed).subspan(total));
  }
  return total;
}

std::size_t PackedBound(const Bytes &input, std::size_t pieceSize) {
  const std::size_t pieces = input.size() / pieceSize + 1;
  return std::max(runtime::BriefLzMaxPackedSize(input.size()) + pieces * runtime::BriefLzMaxPackedSize(0),
                  compressBound(input.size()) + pieces * compressBound(0));
}

// The input again from its pieces' streams, unpacked one after the other.
template <typename UnpackPiece>
bool UnpacksToInput(const Bytes &input, std::size_t pieceSize, const Bytes &packed,
                    UnpackPiece &&unpackPiece) {
  Bytes output(input.size());
  std::size_t at = 0;
  for (std::size_t done = 0; done < input.size(); done += pieceSize) {
    const auto piece = std::span(output).subspan(done, std::min(pieceSize, input.size() - done));
    const std::optional<std::size_t> used = unpackPiece(std::span(packed).subspan(at), piece);
    if (!used) {
      return false;
    }
    at += *used;
  }
  return output == input;
}

void FinishTableRow(benchmark::State &state, const Bytes &input, std::size_t packedSize) {
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * input.size()));
  state.counters["input_bytes"] = static_cast<double>(input.size());
  state.counters["packed_bytes"] = static_cast<double>(packedSize);
}

std::string TableRowName(const char *function, int which, PackWay way) {
  return std::string(function) + '/' + std::to_string(which) + '/' + std::to_string(static_cast<int>(way));
}

std::map<std::string, std::size_t> &PackedSizes() {
  static std::map<std::string, std::size_t> sizes;
  return sizes;
}

// Arguments: input, pack way.
void BM_BriefLz(benchmark::State &state) {
  const Bytes &input = TableInputBytes(static_cast<int>(state.range(0)));
  const auto way = static_cast<PackWay>(state.range(1));
  const std::size_t pieceSize = PieceSize(way, input);
  runtime::BriefLzPacker packer;
  Bytes packed(PackedBound(input, pieceSize));
  std::size_t size = 0;
  for (auto _ : state) {
    size = PackPieces(input, pieceSize, packed,
                      [&](std::span<const std::uint8_t> piece, std::span<std::uint8_t> out) {
                        return packer.Pack(piece, out).value_or(0);
                      });
    benchmark::DoNotOptimize(packed.data());
  }
  // Each block's stream ends after its delimiter word when its last control word was full.
  const bool whole = UnpacksToInput(
      input, pieceSize, packed, [](std::span<const std::uint8_t> from, std::span<std::uint8_t> to) {
        const auto end = runtime::BriefLzUnpackBlock(from, to);
        return end ? std::optional(end->Consumed +
                                   (end->ControlWordSpent ? runtime::kBriefLzDelimiterWordBytes : 0))
                   : std::nullopt;
      });
  if (!whole) {
    state.SkipWithError("the BriefLZ output does not unpack to its input");
  }
  PackedSizes()[TableRowName("BM_BriefLz", static_cast<int>(state.range(0)), way)] = size;
  FinishTableRow(state, input, size);
}

// The same work for zlib: the same pieces.
void BM_Zlib(benchmark::State &state) {
  const Bytes &input = TableInputBytes(static_cast<int>(state.range(0)));
  const std::size_t pieceSize = PieceSize(static_cast<PackWay>(state.range(1)), input);
  Bytes packed(PackedBound(input, pieceSize));
  std::vector<std::size_t> pieceSizes;
  std::size_t size = 0;
  for (auto _ : state) {
    pieceSizes.clear();
    size = PackPieces(input, pieceSize, packed,
                      [&](std::span<const std::uint8_t> piece, std::span<std::uint8_t> out) {
                        uLongf length = out.size();
                        compress2(out.data(), &length, piece.data(), piece.size(), kZlibLevel);
                        pieceSizes.push_back(length);
                        return static_cast<std::size_t>(length);
                      });
    benchmark::DoNotOptimize(packed.data());
  }
  std::size_t next = 0;
  const bool whole = UnpacksToInput(
      input, pieceSize, packed, [&](std::span<const std::uint8_t> from, std::span<std::uint8_t> to) {
        const std::size_t length = pieceSizes[next++];
        uLongf unpacked = to.size();
        return uncompress(to.data(), &unpacked, from.data(), length) == Z_OK && unpacked == to.size()
                   ? std::optional(length)
                   : std::nullopt;
      });
  if (!whole) {
    state.SkipWithError("the zlib output does not unpack to its input");
  }
  FinishTableRow(state, input, size);
}

// Each row of BriefLZ right before zlib's row of the same work, so that both run under
// the same load of the machine.
const bool kTableRowsRegistered = [] {
  for (int which = 0; which < kTableInputCount; ++which) {
    for (const PackWay way : {Whole, InBlocks}) {
      benchmark::RegisterBenchmark("BM_BriefLz", BM_BriefLz)
          ->Args({which, way})
          ->Unit(benchmark::kMillisecond);
      benchmark::RegisterBenchmark("BM_Zlib", BM_Zlib)->Args({which, way})->Unit(benchmark::kMillisecond);
    }
  }
  return true;
}();

std::string PackedSizeText(const std::string &name) {
  const auto found = PackedSizes().find(name);
  return found != PackedSizes().end() ? std::to_string(found->second) : "n/a";
}

// The packed size of a test file against the reference packer's level-6 stream of it.
void PrintReferenceSize(const char *stem) {
  const std::string path = std::string("brieflz/") + stem;
  const Bytes input = benchsupport::ReadTestFile(path.c_str());
  const Bytes reference = benchsupport::ReadTestFile((path + ".l6.blz").c_str());
  runtime::BriefLzPacker packer;
  Bytes packed(runtime::BriefLzMaxPackedSize(input.size()));
  std::printf("%s: %zu bytes (reference packer: %zu)\n", stem, packer.Pack(input, packed).value_or(0),
              reference.size());
}

void PrintTable(const benchsupport::RatioReporter &reporter) {
  std::printf("\n%-13s %10s %10s %20s\n", "input", "whole", "in blocks", "time/zlib whole blocks");
  for (int which = 0; which < kTableInputCount; ++which) {
    const auto row = [&](const char *function, PackWay way) { return TableRowName(function, which, way); };
    if (!PackedSizes().contains(row("BM_BriefLz", Whole)) &&
        !PackedSizes().contains(row("BM_BriefLz", InBlocks))) {
      continue; // filtered out
    }
    std::printf("%-13s %10s %10s %10s %9s\n", kTableInputNames[static_cast<std::size_t>(which)],
                PackedSizeText(row("BM_BriefLz", Whole)).c_str(),
                PackedSizeText(row("BM_BriefLz", InBlocks)).c_str(),
                reporter.TimeRatioText(row("BM_BriefLz", Whole), row("BM_Zlib", Whole)).c_str(),
                reporter.TimeRatioText(row("BM_BriefLz", InBlocks), row("BM_Zlib", InBlocks)).c_str());
  }
  for (const char *stem : {"worksheet.smz", "random.bin", "repeat.bin", "realistic.smz"}) {
    PrintReferenceSize(stem);
  }
}

} // namespace

int main(int argc, char **argv) {
  return benchsupport::RunBenchmarks(argc, argv, PrintTable);
}
