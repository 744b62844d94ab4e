#include "runtime/core/brieflz.h"
#include "tests/support/temp_folder.h"

#include <QByteArray>
#include <QString>
#include <bit>
#include <gtest/gtest.h>
#include <random>
#include <vector>

namespace {

using Bytes = std::vector<std::uint8_t>;

Bytes ToBytes(const QByteArray &bytes) {
  return Bytes(bytes.begin(), bytes.end());
}

Bytes TestData(const QString &name) {
  return ToBytes(testsupport::ReadTestData(QStringLiteral("brieflz/") + name));
}

Bytes RandomBytes(std::size_t size, unsigned seed) {
  std::mt19937 generator(seed);
  Bytes bytes(size);
  for (auto &byte : bytes) {
    byte = static_cast<std::uint8_t>(generator());
  }
  return bytes;
}

Bytes Pack(const Bytes &input) {
  runtime::BriefLzPacker packer;
  Bytes packed(runtime::BriefLzMaxPackedSize(input.size()));
  const auto size = packer.Pack(input, packed);
  EXPECT_TRUE(size.has_value());
  packed.resize(size.value_or(0));
  return packed;
}

// The length of a whole stream as the decoder sees it: the bytes it read, and the
// delimiter word when the last control word was used up.
std::size_t StreamLength(const runtime::BriefLzBlockEnd &end) {
  return end.Consumed + (end.ControlWordSpent ? runtime::kBriefLzDelimiterWordBytes : 0);
}

// Decodes into exactly `size` bytes; nothing when the decoder refuses the stream.
std::optional<Bytes> Unpack(const Bytes &packed, std::size_t size) {
  Bytes output(size);
  const auto consumed = runtime::BriefLzUnpack(packed, output);
  if (!consumed) {
    return std::nullopt;
  }
  EXPECT_LE(*consumed, packed.size());
  return output;
}

TEST(BriefLz, DecodesTheReferenceStreams) {
  for (const char *stem : {"one.bin", "repeat.bin", "random.bin", "worksheet.smz"}) {
    const Bytes original = TestData(QString::fromUtf8(stem));
    ASSERT_FALSE(original.empty()) << stem;
    for (const char *level : {"1", "6", "10"}) {
      const QString name =
          QStringLiteral("%1.l%2.blz").arg(QString::fromUtf8(stem), QString::fromUtf8(level));
      const Bytes packed = TestData(name);
      ASSERT_FALSE(packed.empty()) << name.toStdString();
      Bytes output(original.size());
      const auto end = runtime::BriefLzUnpackBlock(packed, output);
      ASSERT_TRUE(end.has_value()) << name.toStdString();
      EXPECT_EQ(StreamLength(*end), packed.size()) << name.toStdString();
      EXPECT_EQ(output, original) << name.toStdString();
    }
  }
}

// A worksheet whose page of `pageSize` bytes was copied again and again up to `size`
// bytes, each copy with a few digits changed: long matches, each ending a few bytes
// before a nearer copy's match begins.
Bytes CopiedPages(const Bytes &text, std::size_t pageSize, std::size_t size) {
  std::mt19937 generator(11);
  Bytes page(text.begin(), text.begin() + static_cast<std::ptrdiff_t>(pageSize));
  Bytes pages;
  while (pages.size() < size) {
    for (int change = 0; change < 3; ++change) {
      page[generator() % page.size()] = static_cast<std::uint8_t>('0' + generator() % 10);
    }
    pages.insert(pages.end(), page.begin(), page.end());
  }
  pages.resize(size);
  return pages;
}

TEST(BriefLz, RoundTrips) {
  const Bytes worksheet = TestData(QStringLiteral("worksheet.smz"));
  Bytes farRepeat = RandomBytes(100000, 7); // a match 100000 bytes back
  farRepeat.insert(farRepeat.end(), farRepeat.begin(), farRepeat.begin() + 3000);
  Bytes mixed;
  for (int i = 0; i < 50; ++i) {
    const Bytes noise = RandomBytes(static_cast<std::size_t>(i * 37 % 300), static_cast<unsigned>(i));
    mixed.insert(mixed.end(), noise.begin(), noise.end());
    mixed.insert(mixed.end(), worksheet.begin() + i * 100, worksheet.begin() + i * 100 + 500);
  }
  struct Case {
    const char *Name;
    Bytes Input;
  };
  const std::vector<Case> cases = {
      {"copied pages", CopiedPages(worksheet, 3000, 300000)},
      {"empty", {}},
      {"one byte", {0x42}},
      {"three bytes", {1, 2, 3}},
      {"five equal bytes", Bytes(5, 'a')},
      {"zeros", Bytes(200000, 0)},
      {"period 3", TestData(QStringLiteral("repeat.bin"))},
      {"random", RandomBytes(5000, 1)},
      {"worksheet", worksheet},
      {"far repeat", farRepeat},
      {"mixed", mixed},
  };
  for (const Case &c : cases) {
    const Bytes packed = Pack(c.Input);
    EXPECT_LE(packed.size(), runtime::BriefLzMaxPackedSize(c.Input.size())) << c.Name;
    Bytes output(c.Input.size());
    const auto end = runtime::BriefLzUnpackBlock(packed, output);
    ASSERT_TRUE(end.has_value()) << c.Name;
    EXPECT_EQ(StreamLength(*end), packed.size()) << c.Name;
    EXPECT_EQ(output, c.Input) << c.Name;
  }
}

// Data built from pieces that give the match finder work: bytes from a small alphabet
// (many short matches), copies of earlier data near and far, overlapping copies and runs,
// some longer than the length at which a match is taken whole.
Bytes GeneratedData(std::size_t size, unsigned seed) {
  std::mt19937 generator(seed);
  const auto below = [&](std::size_t bound) { return static_cast<std::size_t>(generator() % bound); };
  Bytes bytes;
  while (bytes.size() < size) {
    const std::size_t piece = 1 + below(below(2) == 0 ? 16 : 6000);
    switch (below(4)) {
    case 0:
      for (std::size_t i = 0; i < piece; ++i) {
        bytes.push_back(static_cast<std::uint8_t>('a' + below(4)));
      }
      break;
    case 1:
      bytes.insert(bytes.end(), piece, static_cast<std::uint8_t>(generator()));
      break;
    default:
      if (!bytes.empty()) {
        // Byte by byte, so a copy may overlap its own output.
        const std::size_t from = below(bytes.size());
        for (std::size_t i = 0; i < piece; ++i) {
          bytes.push_back(bytes[from + i]);
        }
      }
      break;
    }
  }
  bytes.resize(size);
  return bytes;
}

TEST(BriefLz, RoundTripsGeneratedData) {
  constexpr std::size_t kSizes[] = {4, 5, 9, 100, 4097, 70000, 300000};
  unsigned seed = 1;
  for (const std::size_t size : kSizes) {
    const Bytes input = GeneratedData(size, seed++);
    EXPECT_EQ(Unpack(Pack(input), input.size()), input) << "size " << size;
  }
}

// Large blocks whose paths enter long matches inside, one of them at the last position that
// takes the match whole (seed 27; the packer keeps the steps of such a match in a large
// block as one stretch), packed after another block as in an archive: nothing of that
// block's paths may show through.
TEST(BriefLz, RoundTripsPathsThatEnterLongMatchesInside) {
  runtime::BriefLzPacker packer;
  Bytes packed(runtime::BriefLzMaxPackedSize(300000));
  ASSERT_TRUE(packer.Pack(GeneratedData(300000, 5), packed).has_value());
  for (const unsigned seed : {27U, 29U}) {
    const Bytes input = GeneratedData(200000, seed);
    const auto size = packer.Pack(input, packed);
    ASSERT_TRUE(size.has_value()) << seed;
    EXPECT_EQ(
        Unpack(Bytes(packed.begin(), packed.begin() + static_cast<std::ptrdiff_t>(*size)), input.size()),
        input)
        << seed;
  }
}

TEST(BriefLz, EndsStreamsWithTheReferenceDelimiter) {
  // The bytes 0, 1, 2, ... pack as literals, one control bit each after the first byte.
  // The delimiter bit follows the last one; when the control word is full, it takes a
  // word of its own that the decoder does not read.
  const auto join = [](std::initializer_list<Bytes> parts) {
    Bytes joined;
    for (const Bytes &part : parts) {
      joined.insert(joined.end(), part.begin(), part.end());
    }
    return joined;
  };
  const auto counting = [](std::uint8_t from, std::uint8_t to) {
    Bytes bytes;
    for (unsigned value = from; value <= to; ++value) {
      bytes.push_back(static_cast<std::uint8_t>(value));
    }
    return bytes;
  };
  const Bytes delimiterWord = {0x00, 0x80};
  const Bytes fullWord = {0x00, 0x00};
  struct Case {
    std::size_t InputSize;
    Bytes Expected;
    std::size_t Consumed;
    bool Spent;
  };
  const std::vector<Case> cases = {
      {1, {0}, 1, false}, // the byte alone, as the reference writes it
      {2, {0, 0x00, 0x40, 1}, 4, false},
      {16, join({{0, 0x01, 0x00}, counting(1, 15)}), 18, false},
      {17, join({{0}, fullWord, counting(1, 16), delimiterWord}), 19, true},
      {33, join({{0}, fullWord, counting(1, 16), fullWord, counting(17, 32), delimiterWord}), 37, true},
  };
  for (const Case &c : cases) {
    const Bytes input = counting(0, static_cast<std::uint8_t>(c.InputSize - 1));
    const Bytes packed = Pack(input);
    EXPECT_EQ(packed, c.Expected) << c.InputSize;
    Bytes output(input.size());
    const auto end = runtime::BriefLzUnpackBlock(packed, output);
    ASSERT_TRUE(end.has_value()) << c.InputSize;
    EXPECT_EQ(end->Consumed, c.Consumed) << c.InputSize;
    EXPECT_EQ(end->ControlWordSpent, c.Spent) << c.InputSize;
    EXPECT_EQ(output, input) << c.InputSize;
  }
}

TEST(BriefLz, PacksNoLargerThanTheReferenceStreams) {
  // Beside each input `X` lies `X.l6.blz`, the reference packer's stream of it
  // (make_reference_streams.sh). Both streams decode to the input.
  struct Case {
    const char *Name;
    const char *Why;
  };
  const std::vector<Case> cases = {
      {"one.bin", "a single byte"},
      {"repeat.bin", "a period-3 text whose first match starts at the block's first byte"},
      {"random.bin", "incompressible: it grows by its tags only"},
      {"worksheet.smz", "a whole worksheet"},
      {"realistic.smz", "a large block of pictures and text"},
      {"worksheet.smz.l1.blz", "packed data, whose many short strings share hashes"},
      {"worksheet.smz.l6.blz", "packed data"},
      {"worksheet.smz.l10.blz", "packed data"},
      {"random.bin.l6.blz", "packed random bytes"},
      {"repeat.bin.l6.blz", "a tiny packed stream"},
      {"realistic.smz.l6.blz", "a large packed stream"},
      {"small-4k-text.bin", "a small archive entry of text"},
      {"small-4k-random.bin", "a small archive entry of random bytes"},
      {"small-64k-text.bin", "a middle-sized archive entry of text"},
      // Random bytes of an archive block and of the largest block: their few repeats of four
      // bytes lie far apart, with many other strings of the same hash in between.
      {"random-512k.bin", "random bytes, one archive block"},
      {"random-1m.bin", "random bytes, the largest block"},
      // Small worksheet texts (the archive's Trail.smz is the first 3000 bytes): their many
      // strings of digits share hashes, so that another string seen in between must not cut
      // a chain.
      {"worksheet-first-3000.smz", "a worksheet's first 3000 bytes"},
      {"worksheet-first-6000.smz", "a worksheet's first 6000 bytes"},
      {"worksheet-last-8192.smz", "a worksheet's last 8192 bytes"},
      {"worksheet-last-2048.smz", "a worksheet's last 2048 bytes"},
      {"worksheet-last-512.smz", "a worksheet's last 512 bytes"},
  };
  for (const Case &c : cases) {
    const QString file = QString::fromUtf8(c.Name);
    const Bytes input = TestData(file);
    const Bytes reference = TestData(file + QStringLiteral(".l6.blz"));
    const Bytes packed = Pack(input);
    EXPECT_LE(packed.size(), reference.size()) << c.Name << ": " << c.Why;
    EXPECT_EQ(Unpack(packed, input.size()), input) << c.Name;
    EXPECT_EQ(Unpack(reference, input.size()), input) << c.Name;
  }
  // Incompressible input grows by its tags only, like the reference's.
  EXPECT_EQ(Pack(TestData(QStringLiteral("random.bin"))).size(),
            TestData(QStringLiteral("random.bin.l6.blz")).size());
}

TEST(BriefLz, PacksARunOfOneByteAsOneMatch) {
  // The first byte, then one match one byte back over the rest: a match bit, the length's
  // gamma code, the offset's (2 bits) and its low byte; the delimiter bit ends the stream.
  constexpr unsigned kOffsetOneBits = 2;
  constexpr unsigned kTagBits = 16;
  for (const std::size_t size : {std::size_t{5}, std::size_t{100}, std::size_t{70000}, std::size_t{300000}}) {
    const Bytes run(size, 0x42);
    const unsigned bits = 1 + 2 * (static_cast<unsigned>(std::bit_width(size - 3)) - 1) + kOffsetOneBits + 1;
    const std::size_t expected = 1 + 2 * ((bits + kTagBits - 1) / kTagBits) + 1;
    const Bytes packed = Pack(run);
    EXPECT_EQ(packed.size(), expected) << size;
    EXPECT_EQ(Unpack(packed, size), run) << size;
  }
}

TEST(BriefLz, PacksABlockAloneWhateverThePackerPackedBefore) {
  // One packer serves every block of an archive: what one block leaves in its tables must
  // not change the next one's stream.
  const Bytes worksheet = TestData(QStringLiteral("worksheet.smz"));
  const Bytes small(worksheet.begin(), worksheet.begin() + 3000);
  runtime::BriefLzPacker used;
  Bytes scratch(runtime::BriefLzMaxPackedSize(worksheet.size()));
  ASSERT_TRUE(used.Pack(worksheet, scratch).has_value());
  for (const Bytes &input : {small, RandomBytes(2000, 4), worksheet}) {
    Bytes packed(runtime::BriefLzMaxPackedSize(input.size()));
    const auto size = used.Pack(input, packed);
    ASSERT_TRUE(size.has_value());
    packed.resize(*size);
    EXPECT_EQ(packed, Pack(input)) << input.size();
  }
}

TEST(BriefLz, RefusesAnOutputBufferThatMayBeTooSmall) {
  const Bytes input = RandomBytes(1000, 3);
  Bytes packed(runtime::BriefLzMaxPackedSize(input.size()) - 1);
  runtime::BriefLzPacker packer;
  EXPECT_FALSE(packer.Pack(input, packed).has_value());
}

TEST(BriefLz, RefusesDamagedStreams) {
  // "a", a tag whose first bits say: match, length gamma 2 (4), offset gamma 2 (high 0),
  // then the low offset byte.
  const Bytes runOfFive = {'a', 0x00, 0x80, 0x00};
  ASSERT_EQ(Unpack(runOfFive, 5), Bytes(5, 'a'));
  struct Case {
    const char *Name;
    Bytes Packed;
    std::size_t Size;
  };
  // "a", a tag saying: match, length gamma 2, offset gamma 31 (7.4 KiB back), then the
  // low offset byte and zeros: long enough for the decoder's fast loop.
  Bytes farBack = {'a', 0xC0, 0x9F, 0x00};
  farBack.resize(64);
  constexpr std::size_t kLargeBlock = 200000; // a block whose matches may reach far
  const std::vector<Case> cases = {
      {"empty stream", {}, 1},
      {"no tag after the first byte", {'a'}, 2},
      {"half a tag", {'a', 0x00}, 2},
      {"literal byte missing", {'a', 0x00, 0x00}, 2},
      {"offset before the start", {'a', 0x00, 0x80, 0x01}, 5},
      {"match past the end", runOfFive, 4},
      {"low offset byte missing", {'a', 0x00, 0x80}, 5},
      {"gamma code never ends", Bytes(64, 0xFF), 1000},
      {"declared size too large", runOfFive, 6},
      {"offset before the start of a small block", farBack, 1000},
      {"offset before the start of a large block", farBack, kLargeBlock},
      {"gamma code never ends in a large block", Bytes(64, 0xFF), kLargeBlock},
  };
  for (const Case &c : cases) {
    EXPECT_FALSE(Unpack(c.Packed, c.Size).has_value()) << c.Name;
  }
}

TEST(BriefLz, RefusesEveryTruncatedStream) {
  const Bytes worksheet = TestData(QStringLiteral("worksheet.smz"));
  const Bytes packed = TestData(QStringLiteral("worksheet.smz.l6.blz"));
  constexpr std::size_t kStep = 61;
  for (std::size_t length = 0; length < packed.size(); length += kStep) {
    const Bytes prefix(packed.begin(), packed.begin() + static_cast<std::ptrdiff_t>(length));
    EXPECT_FALSE(Unpack(prefix, worksheet.size()).has_value()) << length;
  }
  const Bytes allButLast(packed.begin(), packed.end() - 1);
  EXPECT_FALSE(Unpack(allButLast, worksheet.size()).has_value());
  // A large block, whose matches reach far, cut at a few places.
  const Bytes large = GeneratedData(300000, 7);
  const Bytes packedLarge = Pack(large);
  for (const std::size_t length : {std::size_t{40}, packedLarge.size() / 3, packedLarge.size() - 1}) {
    const Bytes prefix(packedLarge.begin(), packedLarge.begin() + static_cast<std::ptrdiff_t>(length));
    EXPECT_FALSE(Unpack(prefix, large.size()).has_value()) << length;
  }
}

TEST(BriefLz, ReportsTheBytesOfOneStreamAmongOthers) {
  // Streams stored back to back: each decode says where the next one starts.
  const Bytes first = RandomBytes(300, 5);
  const Bytes second = TestData(QStringLiteral("repeat.bin"));
  Bytes joined = Pack(first);
  const std::size_t firstSize = joined.size();
  const Bytes packedSecond = Pack(second);
  joined.insert(joined.end(), packedSecond.begin(), packedSecond.end());
  Bytes output(first.size());
  const auto end = runtime::BriefLzUnpackBlock(joined, output);
  ASSERT_TRUE(end.has_value());
  ASSERT_EQ(StreamLength(*end), firstSize);
  EXPECT_EQ(output, first);
  const Bytes rest(joined.begin() + static_cast<std::ptrdiff_t>(firstSize), joined.end());
  EXPECT_EQ(Unpack(rest, second.size()), second);
}

} // namespace
