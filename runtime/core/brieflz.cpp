#include "runtime/core/brieflz.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cassert>
#include <cstring>
#include <limits>
#include <memory>
#include <vector>

namespace runtime {

namespace {

// ---- Format -------------------------------------------------------------------------

constexpr std::size_t kMinMatch = 4;        // a gamma code is at least 2, so length >= 4
constexpr std::size_t kMatchLengthBias = 2; // length = gamma + 2
constexpr std::size_t kOffsetHighBias = 2;  // offset high part = gamma - 2
constexpr unsigned kOffsetLowBits = 8;
constexpr std::uint32_t kOffsetLowMask = 0xFF;
constexpr int kTagBits = 16;
constexpr std::size_t kTagBytes = 2;
constexpr unsigned kByteBits = 8;
constexpr std::uint32_t kTagByteMask = 0xFF;
constexpr unsigned kLiteralBits = 1 + kByteBits;
// A gamma code larger than this cannot describe anything inside one block.
constexpr std::uint64_t kMaxGamma = std::uint64_t{1} << 40;

// Room for the tag reservations and bytes of the longest token, checked before each one.
constexpr std::size_t kMaxTokenBytes = 32;
constexpr std::size_t kPackedSizeSlack = 64;

constexpr unsigned kHighestBit = 63;
// The bits of a gamma code for v >= 2: two per binary digit after the leading one. (The
// leading one's place is taken from the count of zeros above it, which v >= 2 always has
// fewer than 64 of.)
constexpr unsigned GammaBits(std::uint64_t value) {
  return 2U * (kHighestBit ^ static_cast<unsigned>(__builtin_clzll(value)));
}

// ---- Writing ------------------------------------------------------------------------

// The low `digits` bits (at most 31) of `value` at the odd places of a gamma code, each
// followed by a 1 but the last, which is followed by a 0.
constexpr std::uint64_t SpreadDigits(std::uint32_t value, int digits) {
  std::uint64_t bits = value & ((std::uint64_t{1} << digits) - 1);
  bits = (bits | (bits << 16)) & 0x0000FFFF0000FFFF;
  bits = (bits | (bits << 8)) & 0x00FF00FF00FF00FF;
  bits = (bits | (bits << 4)) & 0x0F0F0F0F0F0F0F0F;
  bits = (bits | (bits << 2)) & 0x3333333333333333;
  bits = (bits | (bits << 1)) & 0x5555555555555555;
  const std::uint64_t more =
      0x5555555555555555 & ((std::uint64_t{1} << (2 * digits - 1)) - 1) & ~std::uint64_t{1};
  return (bits << 1) | more;
}

// A gamma code: its bits, the last one lowest, and their number.
struct GammaCode {
  std::uint64_t Bits = 0;
  int Count = 0;
};

// The gamma codes of the small values, which most lengths and offsets have.
constexpr unsigned kSmallGammaBits = 8;
struct SmallGammaCode {
  std::uint16_t Bits = 0;
  std::uint8_t Count = 0;
};
constexpr auto kSmallGammaCodes = [] {
  std::array<SmallGammaCode, std::size_t{1} << kSmallGammaBits> codes{};
  for (std::uint32_t value = 2; value < codes.size(); ++value) {
    const int digits = std::bit_width(value) - 1;
    codes[value] = {static_cast<std::uint16_t>(SpreadDigits(value, digits)),
                    static_cast<std::uint8_t>(2 * digits)};
  }
  return codes;
}();

// The gamma code of `value` (at least 2, below 2^32).
constexpr GammaCode GammaCodeOf(std::uint32_t value) {
  if (value < kSmallGammaCodes.size()) {
    return {kSmallGammaCodes[value].Bits, kSmallGammaCodes[value].Count};
  }
  const int digits = std::bit_width(value) - 1;
  return {SpreadDigits(value, digits), 2 * digits};
}

class BitWriter {
public:
  explicit BitWriter(std::span<std::uint8_t> output) : out_(output) {}

  bool HasRoomForToken() const { return pos_ + kMaxTokenBytes <= out_.size(); }

  void Byte(std::uint8_t value) { out_[pos_++] = value; }

  void Bit(unsigned bit) {
    if (bitsLeft_ == 0) {
      OpenTag();
    }
    tag_ = (tag_ << 1) | bit;
    --bitsLeft_;
  }

  // The `count` low bits of `value` (which has no bits above them), the highest first.
  void Bits(std::uint64_t value, int count) {
    if (count <= bitsLeft_) {
      // Mostly the bits fit into the open tag.
      tag_ = (tag_ << count) | static_cast<std::uint32_t>(value);
      bitsLeft_ -= count;
      return;
    }
    while (count > 0) {
      if (bitsLeft_ == 0) {
        OpenTag();
      }
      const int taken = std::min(count, bitsLeft_);
      count -= taken;
      tag_ =
          (tag_ << taken) | static_cast<std::uint32_t>((value >> count) & ((std::uint64_t{1} << taken) - 1));
      bitsLeft_ -= taken;
    }
  }

  // A run of literals: a 0 bit and the byte each, as many at a time as the open control
  // word has bits left.
  void Literals(const std::uint8_t *values, std::size_t count) {
    while (count > 0) {
      if (bitsLeft_ == 0) {
        OpenTag();
      }
      const auto taken = std::min(count, static_cast<std::size_t>(bitsLeft_));
      std::memcpy(out_.data() + pos_, values, taken);
      pos_ += taken;
      values += taken;
      count -= taken;
      tag_ <<= taken;
      bitsLeft_ -= static_cast<int>(taken);
    }
  }

  // Whether `count` literals and the longest token after them fit.
  bool HasRoomForLiterals(std::size_t count) const {
    return pos_ + count + (count / kTagBits + 1) * kTagBytes + kMaxTokenBytes <= out_.size();
  }

  void Match(std::size_t length, std::size_t offset) {
    // The match bit goes with the length's gamma code.
    const GammaCode lengthCode = GammaCodeOf(static_cast<std::uint32_t>(length - kMatchLengthBias));
    Bits((std::uint64_t{1} << lengthCode.Count) | lengthCode.Bits, lengthCode.Count + 1);
    const GammaCode high =
        GammaCodeOf(static_cast<std::uint32_t>(((offset - 1) >> kOffsetLowBits) + kOffsetHighBias));
    Bits(high.Bits, high.Count);
    Byte(static_cast<std::uint8_t>((offset - 1) & kOffsetLowMask));
  }

  // Ends the block as the reference packer does: one delimiter bit, which takes a
  // control word of its own when the last one is full (a decoder never reads it).
  std::size_t Finish() {
    Bit(1);
    StoreTag();
    return pos_;
  }

private:
  // Stores the full tag and reserves the next one's bytes here.
  void OpenTag() {
    StoreTag();
    tagPos_ = pos_;
    pos_ += kTagBytes;
    tagOpen_ = true;
    tag_ = 0;
    bitsLeft_ = kTagBits;
  }

  void StoreTag() {
    if (!tagOpen_) {
      return;
    }
    const std::uint32_t aligned = tag_ << bitsLeft_;
    out_[tagPos_] = static_cast<std::uint8_t>(aligned & kTagByteMask);
    out_[tagPos_ + 1] = static_cast<std::uint8_t>((aligned >> kByteBits) & kTagByteMask);
  }

  std::span<std::uint8_t> out_;
  std::size_t pos_ = 0;
  std::size_t tagPos_ = 0;
  std::uint32_t tag_ = 0;
  int bitsLeft_ = 0;
  bool tagOpen_ = false;
};

// ---- Packing ------------------------------------------------------------------------
//
// A block is packed in three passes. The first links every position to an earlier one
// with the same hash of its first four bytes, through one hash table that holds per hash
// the last position with it: about two slots per position in a block that stays in the
// caches, four in a larger one. The tables:
// - A block of 16 KiB or more links unchecked to the last position with the hash, so that a
//   chain runs on past the positions of other strings with the same hash; the search tells
//   them apart. (Checking would read the input at random, and a string seen in between would
//   cut another's chain, which costs random bytes, packed pictures and worksheet texts their
//   few matches.)
// - A smaller block checks its links (CheckedTable): a position links to the first position
//   with its own four bytes among the last few with its hash, kept per position in
//   `hashLinks`, so that every link is a match and a position without one is told by its
//   link alone. Unchecked links put a hard-to-predict test and two more reads into the
//   pricing of each position of random bytes: packed with unchecked links, small blocks of
//   random bytes took 4 to 6 per cent more time. Small blocks are packed by an instance of
//   their own (see BlockPacker), without which the checked links gained nothing.
// The second prices, from the block's end towards its start, the cheapest path in bits
// from each position to the end (its costs are kept as Costs describes): a literal, or a
// match found on the position's chain or carried from the position after it (the match its
// path takes, or else its longest one; one byte longer when it also starts here). Inside a
// match that the path takes, or a long one, only that match is carried, without a search.
// The third writes the path.

// Chain positions looked at per search, and per search beside a carried match of at
// least kCarriedLength bytes (which the chain mostly repeats).
constexpr std::size_t kChainDepth = 5;
constexpr std::size_t kDepthBesideCarried = 1;
constexpr std::uint32_t kCarriedLength = 5;
// A match this long ends the search.
constexpr std::uint32_t kGoodLength = 16;
// Beside a carried match this long the position is not searched.
constexpr std::uint32_t kNoSearchLength = 16;
// A match is weighed at the two longest of its lengths up to this one and, when it is
// longer, at its own two longest lengths as well.
constexpr std::uint32_t kNiceLength = 24;
// A carried match this long takes every position back to its start without weighing; so
// does one this long that the path from the position after takes.
constexpr std::uint32_t kLongLength = 32;
constexpr std::uint32_t kTakenLength = 6;
// In a block that does not stay in the caches, a match taken whole at more positions than
// this keeps their steps as one stretch.
constexpr std::size_t kStretchSteps = 32;
// A search measures a match up to this length (which bounds the work of one search and how
// far ahead of a position the pricing reads costs); a longer one grows to its whole length
// as it is carried towards its start.
constexpr std::size_t kMaxSearchLength = std::size_t{1} << 14;
// A block smaller than this checks its links (see CheckedTable), walking at most this many of
// the last positions with a position's hash.
constexpr std::size_t kCheckedTableBlock = std::size_t{1} << 14;
constexpr std::size_t kHashLinksWalked = 4;
// The hash table's slots (see the head of this part): at least 2^8, at most 2^21 (8 MiB).
constexpr int kMinHashBits = 8;
constexpr int kLargeHashBitsMore = 2;
constexpr int kMaxHashBits = 21;
// A block this large does not stay in the caches: the hash slots are fetched some positions
// ahead of the linking, and the first position of a chain with its bytes further ahead of
// the pricing.
constexpr std::size_t kSlotPrefetchAhead = 32;
constexpr std::size_t kChainPrefetchAhead = 96;
constexpr std::size_t kPrefetchedBlock = std::size_t{1} << 17;
// The smallest large block: its positions that can start a match reach kPrefetchedBlock.
constexpr std::size_t kLargeBlock = kPrefetchedBlock + kMinMatch - 1;
constexpr std::uint32_t kHashMultiplier = 2654435761U;
// The end of a chain.
constexpr std::uint32_t kNoPosition = std::numeric_limits<std::uint32_t>::max();
// The costs in bits are kept in 32 bits: at most 9 bits a byte.
constexpr std::size_t kMaxBlockBytes = std::size_t{1} << 28;
constexpr std::size_t kWordBytes = sizeof(std::uint64_t);
// Short literal runs and matches are copied as one block of this size when there is room.
constexpr std::size_t kShortCopy = 16;

std::uint32_t Read32(const std::uint8_t *at) {
  std::uint32_t value = 0;
  std::memcpy(&value, at, sizeof value);
  return value;
}

// The word compares below find the first differing byte of two words read with Read64 by
// counting the zero bits below it (and the last one by counting those above it): the first
// byte in memory must be the word's lowest.
static_assert(std::endian::native == std::endian::little,
              "the packer's word compares need little-endian words");
std::uint64_t Read64(const std::uint8_t *at) {
  std::uint64_t value = 0;
  std::memcpy(&value, at, sizeof value);
  return value;
}

// Common length of a and b, at most `limit` bytes.
std::size_t CommonLength(const std::uint8_t *a, const std::uint8_t *b, std::size_t limit) {
  std::size_t length = 0;
  while (length + kWordBytes <= limit) {
    const std::uint64_t difference = Read64(a + length) ^ Read64(b + length);
    if (difference != 0) {
      return length + static_cast<std::size_t>(std::countr_zero(difference)) / kByteBits;
    }
    length += kWordBytes;
  }
  while (length < limit && a[length] == b[length]) {
    ++length;
  }
  return length;
}

// The bits of a match apart from its length's gamma code.
std::uint32_t OffsetBits(std::size_t offset) {
  return 1U + GammaBits(((offset - 1) >> kOffsetLowBits) + kOffsetHighBias) + kByteBits;
}

// The costs in bits of the cheapest paths from the positions priced to the block's end. A
// block that stays in the caches keeps one per position. A larger one keeps only those the
// pricing may still read, in a ring (`Ring`) at the start of the same table, each at its
// position modulo the ring's size: the pricing reads the costs of at most kMaxSearchLength + 1
// positions after the one it prices (the end of a match weighed there, or of the one taken
// whole from there), which a ring longer than that holds. (One cost per position of a large
// block took up to a tenth more time, written to memory the caches do not hold.)
constexpr std::size_t kCostRingSize = 2 * kMaxSearchLength;
static_assert(std::has_single_bit(kCostRingSize) && kCostRingSize > kMaxSearchLength + 1 &&
              kCostRingSize <= kLargeBlock);

template <bool Ring> class Costs {
public:
  explicit Costs(std::uint32_t *costs, std::size_t first = 0) : costs_(costs), first_(first) {}

  // The costs from position `pos` on, counted from it.
  Costs From(std::size_t pos) const { return Ring ? Costs(costs_, first_ + pos) : Costs(costs_ + pos); }

  std::uint32_t &operator[](std::size_t pos) const {
    return Ring ? costs_[(first_ + pos) & (kCostRingSize - 1)] : costs_[pos];
  }

  // The same cost at positions `first` up to `last` (in a ring at most its size of them).
  void Fill(std::size_t first, std::size_t last, std::uint32_t cost) const {
    const std::size_t start = Ring ? (first_ + first) & (kCostRingSize - 1) : first;
    const std::size_t count = last - first;
    const std::size_t beforeWrap = Ring ? std::min(count, kCostRingSize - start) : count;
    std::fill_n(costs_ + start, beforeWrap, cost);
    std::fill_n(costs_, count - beforeWrap, cost);
  }

private:
  std::uint32_t *costs_;
  std::size_t first_; // in a ring: the position counted as 0
};

// Positions `first` to `last` of a block, each of whose cheapest path starts with the rest of
// the match with `offset` that ends at `end`.
struct TakenStretch {
  std::uint32_t first = 0;
  std::uint32_t last = 0;
  std::uint32_t end = 0;
  std::uint32_t offset = 0;
};

} // namespace

// Work tables of one packer, reused from block to block.
struct BriefLzPacker::Tables {
  std::vector<std::uint32_t> positionSlots; // per hash: its last position, counted from a base
  std::vector<std::uint32_t> hashLinks;     // per position of a small block: the one before with its hash
  std::uint32_t nextBase = 1; // what the next block's positions are counted from (never 0: see Chain)
  // Per position: its link (see the head of the packing part), or kNoPosition.
  std::unique_ptr<std::uint32_t[]> previous;
  // Per position: the bits of the cheapest path from it to the block's end; a large block
  // uses only the first kCostRingSize, as a ring (see Costs).
  std::unique_ptr<std::uint32_t[]> costs;
  // Per position: the first step of its cheapest path; in a large block not kept inside the
  // stretches of `taken` but at their first position.
  std::unique_ptr<std::uint64_t[]> steps;
  std::vector<TakenStretch> taken; // from the block's end towards its start
  std::size_t capacity = 0;
};

namespace {

// A step of a path, as the tables keep it: a match's offset in the upper half and its
// length in the lower; a literal step has offset 0 and the number of literals up to the
// path's next match.
constexpr unsigned kOffsetShift = 32;
constexpr std::uint64_t StepOf(std::uint32_t length, std::uint32_t offset) {
  return (static_cast<std::uint64_t>(offset) << kOffsetShift) | length;
}
constexpr std::uint32_t StepLength(std::uint64_t step) {
  return static_cast<std::uint32_t>(step);
}
constexpr std::uint32_t StepOffset(std::uint64_t step) {
  return static_cast<std::uint32_t>(step >> kOffsetShift);
}
// A literal step before the position whose step is `after`: one more literal of its run,
// or a run of one before its match.
constexpr std::uint64_t LiteralStepBefore(std::uint64_t after) {
  return StepOffset(after) == 0 ? after + 1 : StepOf(1, 0);
}

// A match: its length and offset.
struct Match {
  std::uint32_t length = 0;
  std::uint32_t offset = 0;
};

// The cheapest step found so far at one position, and the longest match weighed there.
template <typename CostTable> struct Choice {
  // `costs` counts from the position; the literal step leads to the position after.
  Choice(CostTable costsHere, std::uint64_t after)
      : costs(costsHere), cost(costs[1] + kLiteralBits), step(LiteralStepBefore(after)) {}

  // A match longer than every one weighed before: at the two longest of its lengths up to
  // the nice length that are longer than the longest match so far and, when it is longer
  // than the nice length, at its own two longest lengths.
  void Weigh(std::uint32_t length, std::uint32_t offset) {
    const Match match{length, offset};
    const std::uint32_t offsetBits = OffsetBits(offset);
    const std::uint32_t top = std::min(length, kNiceLength);
    if (top > longest.length) {
      TryLastTwo(top, longest.length + 1, offsetBits, match);
    }
    if (length > kNiceLength) {
      TryLastTwo(length, std::max(kNiceLength, longest.length) + 1, offsetBits, match);
    }
    longest = match;
  }

  // The lengths `top` - 1 and `top`, none below `shortest` (the same one again instead).
  // (A third, shorter length made text a tenth to a quarter of a per cent smaller, for about
  // a twentieth more time.)
  void TryLastTwo(std::uint32_t top, std::uint32_t shortest, std::uint32_t offsetBits, const Match &match) {
    Try(std::max(top - 1, shortest), offsetBits, match);
    Try(top, offsetBits, match);
  }

  // The first `length` bytes of `match`.
  void Try(std::uint32_t length, std::uint32_t offsetBits, const Match &match) {
    assert(length <= kMaxSearchLength + 1); // the ring of costs holds it (see Costs)
    const std::uint32_t price = offsetBits + GammaBits(length - kMatchLengthBias) + costs[length];
    const bool cheaper = price < cost;
    cost = cheaper ? price : cost;
    step = cheaper ? StepOf(length, match.offset) : step;
    chosen = cheaper ? match : chosen;
  }

  CostTable costs;
  std::uint32_t cost;
  std::uint64_t step;
  Match longest{kMinMatch - 1, 0};
  Match chosen; // the whole match the step takes the first bytes of, when it is a match
};

// `Large`: a block too large to stay in the caches (see kPrefetchedBlock), whose tables are
// fetched ahead and whose long taken matches keep their steps as one stretch each.
// `Checked`: a small block, whose links are checked (see the head of this part). The three
// kinds are packed by three instances of this class.
template <bool Large, bool Checked> class BlockPacker {
  using CostTable = Costs<Large>;

public:
  BlockPacker(std::span<const std::uint8_t> in, BriefLzPacker::Tables &tables, BitWriter &out)
      : in_(in.data()), size_(in.size()), matchEnd_(size_ >= kMinMatch ? size_ - kMinMatch + 1 : 0),
        t_(tables), out_(out) {
    // Written before they are read: left unset.
    if (t_.capacity < size_ + 1) {
      t_.previous = std::make_unique_for_overwrite<std::uint32_t[]>(size_ + 1);
      t_.costs = std::make_unique_for_overwrite<std::uint32_t[]>(size_ + 1);
      t_.steps = std::make_unique_for_overwrite<std::uint64_t[]>(size_ + 1);
      t_.capacity = size_ + 1;
    }
    previous_ = t_.previous.get();
  }

  // Inlined into the caller so that the packer's fields are kept in registers.
  [[gnu::always_inline]] void Run() {
    Chain();
    Price();
    Write();
  }

private:
  // Links every position that can start a match to an earlier one with the same hash (see
  // the head of this part), or to none. Inside a run of one byte every position links to
  // the run's first one, and the run itself is found one byte back.
  void Chain() {
    if (matchEnd_ == 0) {
      return;
    }
    // The slots hold positions counted from `base`; a smaller count is one an earlier
    // block left, so that the tables are cleared only when the counts run out.
    if (kNoPosition - t_.nextBase <= size_) {
      std::fill(t_.positionSlots.begin(), t_.positionSlots.end(), 0);
      t_.nextBase = 1;
    }
    const std::uint32_t base = t_.nextBase;
    t_.nextBase += static_cast<std::uint32_t>(size_);
    const int bits = static_cast<int>(std::bit_width(matchEnd_));
    // About two slots per position in a block that stays in the caches, four in a larger one.
    const PositionTable table(
        t_.positionSlots,
        Large ? std::min(bits + kLargeHashBitsMore, kMaxHashBits) : std::max(bits + 1, kMinHashBits), base);
    if constexpr (Checked) {
      if (t_.hashLinks.size() < matchEnd_) {
        t_.hashLinks.resize(matchEnd_);
      }
      LinkPositions(CheckedTable(table, t_.hashLinks.data(), in_));
    } else {
      LinkPositions(table);
    }
  }

  // The hash table (see the head of this part): links a position to the last one with its
  // hash, unchecked.
  class PositionTable {
  public:
    PositionTable(std::vector<std::uint32_t> &table, int bits, std::uint32_t base)
        : shift_(static_cast<unsigned>(32 - bits)), base_(base) {
      if (table.size() < std::size_t{1} << bits) {
        table.resize(std::size_t{1} << bits);
      }
      positions_ = table.data();
    }
    void Prefetch(std::uint32_t bytes) const { __builtin_prefetch(Slot(bytes)); }
    std::uint32_t Link(std::uint32_t bytes, std::size_t pos) {
      std::uint32_t &held = *Slot(bytes);
      // A value from an earlier block wraps around to far past the position.
      const std::uint32_t last = held - base_;
      held = base_ + static_cast<std::uint32_t>(pos);
      return last < pos ? last : kNoPosition;
    }

  private:
    std::uint32_t *Slot(std::uint32_t bytes) const {
      return positions_ + ((bytes * kHashMultiplier) >> shift_);
    }
    std::uint32_t *positions_ = nullptr;
    unsigned shift_;
    std::uint32_t base_;
  };

  // A small block's links, checked (see the head of this part).
  class CheckedTable {
  public:
    CheckedTable(PositionTable table, std::uint32_t *hashLinks, const std::uint8_t *in)
        : table_(table), hashLinks_(hashLinks), in_(in) {}
    std::uint32_t Link(std::uint32_t bytes, std::size_t pos) {
      const std::uint32_t last = table_.Link(bytes, pos);
      hashLinks_[pos] = last;
      // Mostly the last position with the hash has the same bytes, or there is none: both
      // are told by one test (position 0 read in place of none); only another string there
      // starts the walk.
      const bool none = last == kNoPosition;
      const bool other = !none & (Read32(in_ + (none ? 0 : last)) != bytes);
      if (!other) [[likely]] {
        return last;
      }
      std::uint32_t candidate = hashLinks_[last];
      for (std::size_t walked = 1; candidate != kNoPosition && walked < kHashLinksWalked; ++walked) {
        if (Read32(in_ + candidate) == bytes) {
          return candidate;
        }
        candidate = hashLinks_[candidate];
      }
      return kNoPosition;
    }

  private:
    PositionTable table_;
    std::uint32_t *hashLinks_;
    const std::uint8_t *in_;
  };

  // Links every position that can start a match through `table`, every one inside a run
  // of one byte to the run's first one.
  template <typename Table> void LinkPositions(Table table) {
    std::uint32_t *const previous = t_.previous.get();
    const std::uint8_t *const in = in_;
    std::uint32_t before = ~Read32(in); // the four bytes of the position before
    std::uint32_t runStart = 0;
    for (std::size_t pos = 0; pos < matchEnd_; ++pos) {
      const std::uint32_t bytes = Read32(in + pos);
      if (bytes == before) {
        previous[pos] = runStart;
        continue;
      }
      if constexpr (Large) {
        if (pos + kSlotPrefetchAhead < matchEnd_) {
          table.Prefetch(Read32(in + pos + kSlotPrefetchAhead));
        }
      }
      previous[pos] = table.Link(bytes, pos);
      runStart = static_cast<std::uint32_t>(pos);
      before = bytes;
    }
  }

  // The cheapest path from every position to the block's end, priced from the end.
  void Price() {
    const CostTable costs(t_.costs.get());
    const std::uint32_t *const previous = previous_;
    std::uint64_t *const steps = t_.steps.get();
    costs[size_] = 0;
    steps[size_] = StepOf(0, 1); // the end: no literal run goes on past it
    if constexpr (Large) {
      // Room for every stretch the block can have.
      t_.taken.resize(size_ / kStretchSteps + 1);
      takenCount_ = 0;
    }
    Match carried;
    bool carriedTaken = false;
    for (std::size_t pos = size_; pos-- > 1;) {
      if (Large && pos > kChainPrefetchAhead) {
        // The first chain position of a position some way on, and its bytes.
        const std::size_t ahead = std::min<std::size_t>(previous[pos - kChainPrefetchAhead], pos);
        __builtin_prefetch(in_ + ahead);
        __builtin_prefetch(previous + ahead);
      }
      if (Carry(pos, carried, carriedTaken)) {
        pos = TakeLongMatch(pos, carried);
        carried = {};
        continue;
      }
      if (OnlyALiteralStarts(pos, carried)) {
        carriedTaken = false;
        if constexpr (Large) {
          // One at a time: a run at a time measured slower on large text and pictures.
          costs[pos] = costs[pos + 1] + kLiteralBits;
          steps[pos] = LiteralStepBefore(steps[pos + 1]);
          continue;
        }
        pos = PriceLiterals(pos, carried);
        if (pos == 0) {
          break;
        }
      }
      Choice<CostTable> choice(costs.From(pos), steps[pos + 1]);
      if (carried.length < kNoSearchLength && pos < matchEnd_ && !ChainRepeats(pos, carried)) {
        Search(pos, carried.length >= kCarriedLength ? kDepthBesideCarried : kChainDepth, choice);
      }
      if (carried.length > choice.longest.length) {
        choice.Weigh(carried.length, carried.offset);
      }
      carriedTaken = StepOffset(choice.step) != 0;
      carried = carriedTaken ? choice.chosen : choice.longest.offset != 0 ? choice.longest : Match{};
      costs[pos] = choice.cost;
      steps[pos] = choice.step;
    }
  }

  // Prices `pos` and the positions before it where only a literal starts (nothing is
  // carried to them) with the cost and step kept in registers. Returns the position before
  // them, or 0 when they reach the block's second byte.
  std::size_t PriceLiterals(std::size_t pos, const Match &carried) {
    const CostTable costs(t_.costs.get());
    std::uint64_t *const steps = t_.steps.get();
    std::uint32_t cost = costs[pos + 1];
    std::uint64_t step = steps[pos + 1];
    for (;; --pos) {
      cost += kLiteralBits;
      step = LiteralStepBefore(step);
      costs[pos] = cost;
      steps[pos] = step;
      if (pos == 1) {
        return 0;
      }
      if (!OnlyALiteralStarts(pos - 1, carried)) {
        return pos - 1;
      }
    }
  }

  // Whether no match starts at `pos`: none is carried to it, it does not repeat the byte
  // before, and it has no earlier position with its first four bytes: no chain, or (links
  // unchecked) one whose only position merely shares the hash. (Most positions of random
  // bytes and packed pictures.)
  bool OnlyALiteralStarts(std::size_t pos, const Match &carried) const {
    const std::uint32_t *const previous = previous_;
    if (carried.length != 0 || in_[pos] == in_[pos - 1]) {
      return false;
    }
    if (pos >= matchEnd_ || previous[pos] == kNoPosition) {
      return true;
    }
    if constexpr (Checked) {
      return false;
    }
    const std::uint32_t link = previous[pos];
    return previous[link] == kNoPosition && Read32(in_ + link) != Read32(in_ + pos);
  }

  // Moves the match carried from the position after `pos` to `pos`: one byte longer when
  // it also starts here, else none. True when it is long enough to be taken whole (`taken`:
  // the path from the position after takes it).
  bool Carry(std::size_t pos, Match &carried, bool taken) const {
    const bool startsHere =
        carried.length > 0 && pos >= carried.offset && in_[pos] == in_[pos - carried.offset];
    carried.length = startsHere ? carried.length + 1 : 0;
    return carried.length >= (taken ? kTakenLength : kLongLength);
  }

  // Whether the one chain position searched beside the carried match is where that match
  // comes from: the search would find it again.
  bool ChainRepeats(std::size_t pos, const Match &carried) const {
    return carried.length >= kCarriedLength && previous_[pos] == pos - carried.offset;
  }

  // Weighs the matches at `pos` longer than every nearer one: one byte back inside a run,
  // then on the position's chain, at most `depth` positions.
  void Search(std::size_t pos, std::size_t depth, Choice<CostTable> &choice) const {
    const std::uint32_t *const previous = previous_;
    const std::uint8_t *const here = in_ + pos;
    const std::size_t left = size_ - pos;
    // Weighs the match at `from` when it is longer (which the byte after the longest one
    // mostly tells; a chain position that only shares the hash has fewer
    // than four bytes in common, no more than the longest starts with); true when it ends
    // the search.
    const auto weigh = [&](const std::uint8_t *from) {
      const std::uint32_t longest = choice.longest.length;
      if (longest >= left || from[longest] != here[longest]) {
        return false;
      }
      const std::uint32_t length = MatchLength(from, here);
      if (length <= longest) {
        return false;
      }
      choice.Weigh(length, static_cast<std::uint32_t>(here - from));
      return length >= kGoodLength;
    };
    if (here[0] == here[-1] && weigh(here - 1)) {
      return;
    }
    for (std::uint32_t candidate = previous[pos]; candidate != kNoPosition && depth > 0;
         candidate = previous[candidate], --depth) {
      if (weigh(in_ + candidate)) {
        return;
      }
    }
  }

  // The common length of `here` and `from` before it, at most kMaxSearchLength: mostly
  // decided by the first two words.
  std::uint32_t MatchLength(const std::uint8_t *from, const std::uint8_t *here) const {
    const auto left = static_cast<std::size_t>(in_ + size_ - here);
    if (left < 2 * kWordBytes) {
      return static_cast<std::uint32_t>(CommonLength(from, here, left));
    }
    const std::uint64_t firstDifference = Read64(from) ^ Read64(here);
    if (firstDifference != 0) {
      return static_cast<std::uint32_t>(std::countr_zero(firstDifference)) / kByteBits;
    }
    const std::uint64_t secondDifference = Read64(from + kWordBytes) ^ Read64(here + kWordBytes);
    if (secondDifference != 0) {
      return static_cast<std::uint32_t>(kWordBytes + std::countr_zero(secondDifference) / kByteBits);
    }
    return static_cast<std::uint32_t>(2 * kWordBytes +
                                      CommonLength(from + 2 * kWordBytes, here + 2 * kWordBytes,
                                                   std::min(left, kMaxSearchLength) - 2 * kWordBytes));
  }

  // Deep inside a long match (the carried one, which starts at `pos`): every position
  // back to where it stops repeating takes the rest of it, up to the end that the position
  // after this one chose for it. Returns the last position priced.
  std::size_t TakeLongMatch(std::size_t pos, Match carried) {
    const CostTable costs(t_.costs.get());
    std::uint64_t *const steps = t_.steps.get();
    const std::uint64_t after = steps[pos + 1];
    const std::size_t end =
        StepOffset(after) == carried.offset ? pos + 1 + StepLength(after) : pos + carried.length;
    assert(end - pos <= kMaxSearchLength + 1); // the ring of costs holds it (see Costs)
    const std::uint32_t offsetBits = OffsetBits(carried.offset);
    std::size_t from = pos;
    // A word at a time while a whole word lies after the block's first byte and its copy
    // in the block, then a byte at a time.
    while (from > kWordBytes + 1 && from >= carried.offset + kWordBytes) {
      const std::uint64_t difference =
          Read64(in_ + from - kWordBytes) ^ Read64(in_ + from - kWordBytes - carried.offset);
      if (difference != 0) {
        from -= static_cast<std::size_t>(std::countl_zero(difference)) / kByteBits;
        break;
      }
      from -= kWordBytes;
    }
    while (from > 1 && from > carried.offset && in_[from - 1] == in_[from - 1 - carried.offset]) {
      --from;
    }
    const std::uint32_t endCost = costs[end] + offsetBits;
    if (!Large || pos - from < kStretchSteps) {
      // A position at a time: most taken matches are short, and a loop of its own for each
      // power of two of the length cost them more than each position's gamma code does.
      for (std::size_t at = from; at <= pos; ++at) {
        costs[at] = endCost + GammaBits(end - at - kMatchLengthBias);
        steps[at] = StepOf(static_cast<std::uint32_t>(end - at), carried.offset);
      }
      return from;
    }
    // Only the costs that the positions before `from` can still read are kept (see Costs).
    // The length's gamma code keeps its size from one power of two to the next: they are
    // filled a stretch of the same cost at a time.
    for (std::size_t upTo = std::min(pos + 1, from + kMaxSearchLength + 1); upTo > from;) {
      const std::size_t gamma = end - upTo + 1 - kMatchLengthBias;
      const std::size_t longestLength = kMatchLengthBias + (std::size_t{1} << std::bit_width(gamma)) - 1;
      const std::size_t stretchStart = std::max(from, end - std::min(end, longestLength));
      costs.Fill(stretchStart, upTo, endCost + GammaBits(gamma));
      upTo = stretchStart;
    }
    // In a large block a long stretch keeps its steps as one (written one per position they
    // took a quarter of the time of long repeats, in memory the caches do not hold). Only its
    // first position's step is written: the pricing reads the step of the position it priced
    // last, and the path is written from the stretch.
    steps[from] = StepOf(static_cast<std::uint32_t>(end - from), carried.offset);
    t_.taken[takenCount_++] = {static_cast<std::uint32_t>(from), static_cast<std::uint32_t>(pos),
                               static_cast<std::uint32_t>(end), carried.offset};
    return from;
  }

  // Writes the cheapest path from the block's second byte on. No path costs more bits than
  // the block's bytes as literals, for which BriefLzMaxPackedSize leaves room with the
  // longest token to spare: every token fits.
  void Write() {
    const std::uint64_t *const steps = t_.steps.get();
    // The taken stretches from the block's start on: the next one not behind the position,
    // and its first position (the block's end when none is left).
    const auto stretchesEnd = t_.taken.crend();
    auto stretch = stretchesEnd - static_cast<std::ptrdiff_t>(takenCount_);
    std::size_t stretchFirst = stretch != stretchesEnd ? stretch->first : size_;
    for (std::size_t pos = 1; pos < size_;) {
      if (Large && pos >= stretchFirst) {
        while (stretch != stretchesEnd && stretch->last < pos) {
          ++stretch;
        }
        stretchFirst = stretch != stretchesEnd ? stretch->first : size_;
      }
      const std::uint64_t step =
          pos < stretchFirst || !Large
              ? steps[pos]
              : StepOf(stretch->end - static_cast<std::uint32_t>(pos), stretch->offset);
      const std::uint32_t length = StepLength(step);
      if (StepOffset(step) == 0) {
        assert(out_.HasRoomForLiterals(length));
        out_.Literals(in_ + pos, length);
      } else {
        assert(out_.HasRoomForToken());
        out_.Match(length, StepOffset(step));
      }
      pos += length;
    }
    assert(out_.HasRoomForToken());
  }

  const std::uint8_t *in_;
  std::size_t size_;
  std::size_t matchEnd_; // positions before it can start a match
  BriefLzPacker::Tables &t_;
  // The tables' links (see Chain), kept here: fetched through the tables, they were fetched
  // again after each cost and step the pricing writes, which took large blocks of random
  // bytes about a twentieth more time.
  const std::uint32_t *previous_ = nullptr;
  BitWriter &out_;
  std::size_t takenCount_ = 0; // the stretches in the tables' `taken` (large blocks)
};

// Packs a block of the given kind. Each kind is a function of its own, so that how the
// compiler lays out one does not change the other.
template <bool Large, bool Checked>
[[gnu::noinline]] void PackBlock(std::span<const std::uint8_t> in, BriefLzPacker::Tables &tables,
                                 BitWriter &out) {
  BlockPacker<Large, Checked>(in, tables, out).Run();
}

// ---- Reading ------------------------------------------------------------------------

// Gamma codes decoded from the next eight control bits: the value and the bits it takes,
// or 0 bits when the code is longer than eight bits.
constexpr int kGammaTableBits = 8;
struct GammaEntry {
  std::uint8_t value = 0;
  std::uint8_t bits = 0;
};

constexpr std::array<GammaEntry, std::size_t{1} << kGammaTableBits> MakeGammaTable() {
  std::array<GammaEntry, std::size_t{1} << kGammaTableBits> table{};
  for (unsigned pattern = 0; pattern < table.size(); ++pattern) {
    unsigned value = 1;
    for (int pair = 0; pair < kGammaTableBits / 2; ++pair) {
      const int shift = kGammaTableBits - 2 * pair - 2;
      value = (value << 1) | ((pattern >> (shift + 1)) & 1U);
      if (((pattern >> shift) & 1U) == 0) {
        table[pattern] = {static_cast<std::uint8_t>(value), static_cast<std::uint8_t>(2 * pair + 2)};
        break;
      }
    }
  }
  return table;
}

constexpr auto kGammaTable = MakeGammaTable();

constexpr int kWindowBits = 64;
constexpr int kTagShift = 16; // the tag sits in the upper half of the 32-bit bit buffer
constexpr int kBufferBits = 32;

std::uint32_t LoadTag(const std::uint8_t *at) {
  return (static_cast<std::uint32_t>(at[0]) | static_cast<std::uint32_t>(at[1]) << kByteBits) << kTagShift;
}

// The control-bit state of a stream being read: the unread bits of the current tag, from
// the most significant bit down, and where the next byte of the stream is.
struct ReadState {
  const std::uint8_t *next;
  const std::uint8_t *end;
  std::uint32_t tag = 0;
  int bitsLeft = 0;

  std::size_t Remaining() const { return static_cast<std::size_t>(end - next); }

  bool Bit(unsigned &bit) {
    if (bitsLeft == 0) {
      if (Remaining() < kTagBytes) {
        return false;
      }
      tag = LoadTag(next);
      next += kTagBytes;
      bitsLeft = kTagBits;
    }
    bit = tag >> (kBufferBits - 1);
    tag <<= 1;
    --bitsLeft;
    return true;
  }

  bool SlowGamma(std::uint64_t &value) {
    value = 1;
    unsigned bit = 0;
    do {
      if (!Bit(bit)) {
        return false;
      }
      value = (value << 1) | bit;
      if (value > kMaxGamma) {
        return false;
      }
      if (!Bit(bit)) {
        return false;
      }
    } while (bit != 0);
    return true;
  }

  // One gamma code from `window`, which holds `total` valid bits of which `used` are
  // taken; false when the code does not end inside the window.
  static bool WindowGamma(std::uint64_t window, int total, int &used, std::uint64_t &value) {
    if (total - used >= kGammaTableBits) {
      const GammaEntry entry = kGammaTable[(window << used) >> (kWindowBits - kGammaTableBits)];
      if (entry.bits != 0) {
        value = entry.value;
        used += entry.bits;
        return true;
      }
    }
    value = 1;
    while (used + 2 <= total) {
      const std::uint64_t pair = (window << used) >> (kWindowBits - 2);
      used += 2;
      value = (value << 1) | (pair >> 1);
      if ((pair & 1U) == 0) {
        return true;
      }
    }
    return false;
  }

  // The two gamma codes of a match. No stream byte lies between them, so when the
  // current tag runs out the next one is the following two bytes: the codes are read
  // from the current bits and that tag together, and the tag counts as read only when
  // its bits were used.
  bool GammaPair(std::uint64_t &length, std::uint64_t &high) {
    if (Remaining() >= kTagBytes) {
      const int total = bitsLeft + kTagBits;
      const std::uint64_t window = (static_cast<std::uint64_t>(tag) << kBufferBits) |
                                   (static_cast<std::uint64_t>(LoadTag(next)) << (kBufferBits - bitsLeft));
      int used = 0;
      if (WindowGamma(window, total, used, length) && WindowGamma(window, total, used, high)) {
        if (used > bitsLeft) {
          next += kTagBytes;
          tag = static_cast<std::uint32_t>((window << used) >> kBufferBits);
          bitsLeft = total - used;
        } else {
          tag <<= used;
          bitsLeft -= used;
        }
        return true;
      }
    }
    return SlowGamma(length) && SlowGamma(high);
  }
};

void CopyMatch(std::uint8_t *to, std::size_t length, std::size_t offset, std::size_t room) {
  const std::uint8_t *from = to - offset;
  if (offset >= kShortCopy && length <= kShortCopy && room >= kShortCopy) {
    std::memcpy(to, from, kShortCopy);
  } else if (offset >= kShortCopy && length + kShortCopy <= room) {
    // Whole blocks may write up to fifteen bytes past the match, still inside the output.
    for (std::size_t i = 0; i < length; i += kShortCopy) {
      std::memcpy(to + i, from + i, kShortCopy);
    }
  } else if (offset == 1) {
    std::memset(to, *from, length);
  } else if (offset >= kWordBytes && length + kWordBytes <= room) {
    // Whole words may write up to seven bytes past the match, still inside the output.
    for (std::size_t i = 0; i < length; i += kWordBytes) {
      std::memcpy(to + i, from + i, kWordBytes);
    }
  } else {
    for (std::size_t i = 0; i < length; ++i) {
      to[i] = from[i];
    }
  }
}

// Copies the match that the two gamma codes and the offset's low byte describe and moves
// `at` past it; false when it reaches before the start of the output or past its end.
bool PlaceMatch(std::uint64_t lengthCode, std::uint64_t high, std::uint8_t low, std::uint8_t *start,
                std::uint8_t *end, std::uint8_t *&at) {
  const std::uint64_t offset = ((high - kOffsetHighBias) << kOffsetLowBits) + low + 1;
  const std::uint64_t length = lengthCode + kMatchLengthBias;
  const auto written = static_cast<std::uint64_t>(at - start);
  const auto room = static_cast<std::size_t>(end - at);
  if (offset > written || length > room) {
    return false;
  }
  CopyMatch(at, static_cast<std::size_t>(length), static_cast<std::size_t>(offset), room);
  at += length;
  return true;
}

// ---- Fast reading -------------------------------------------------------------------
//
// Far from the ends of the stream and the output, tokens are read without a bounds check
// per bit: the margin covers one tag, a literal run copied as one block, and a match's
// codes read as one 64-bit window of tags. Near the ends the checked reader takes over.

constexpr std::size_t kFastMargin = 32;
// The largest block whose matches are mostly near enough for the pair table.
constexpr std::size_t kNearBlockBytes = std::size_t{1} << 17;
// The tags a window holds after the current one; a match whose codes reach further is
// left to the checked reader.
constexpr unsigned kWindowTagBits = 3 * kTagBits;
constexpr std::uint64_t kEvenBits = 0x5555555555555555; // a gamma code's continuation bits
constexpr std::uint64_t kLowByteOfEachTag = 0x00FF00FF00FF00FF;

// The four tags at `at` as one window, the first bit on top.
std::uint64_t LoadTagWindow(const std::uint8_t *at) {
  std::uint64_t bytes = 0;
  std::memcpy(&bytes, at, sizeof bytes);
  if constexpr (std::endian::native == std::endian::big) {
    bytes = __builtin_bswap64(bytes);
  }
  // The first byte on top; then each tag's second byte comes before its first.
  const std::uint64_t swapped = __builtin_bswap64(bytes);
  return ((swapped & kLowByteOfEachTag) << kByteBits) | ((swapped >> kByteBits) & kLowByteOfEachTag);
}

// The bits at the even places of `bits`, packed together (bit 2i goes to bit i).
constexpr std::uint64_t CompactEvenBits(std::uint64_t bits) {
  bits &= kEvenBits;
  bits = (bits | (bits >> 1)) & 0x3333333333333333;
  bits = (bits | (bits >> 2)) & 0x0F0F0F0F0F0F0F0F;
  bits = (bits | (bits >> 4)) & 0x00FF00FF00FF00FF;
  bits = (bits | (bits >> 8)) & 0x0000FFFF0000FFFF;
  bits = (bits | (bits >> 16)) & 0x00000000FFFFFFFF;
  return bits;
}

// One gamma code at bit `used` of `window` (first bit on top), found without a loop: its
// end is the first continuation bit that is 0. False when it does not end in the window.
bool WideGamma(std::uint64_t window, unsigned &used, std::uint64_t &value) {
  if (used >= kWindowBits) {
    return false;
  }
  const std::uint64_t code = window << used;
  const std::uint64_t ends = ~code & kEvenBits;
  if (ends == 0) {
    return false;
  }
  const auto bits = static_cast<unsigned>(std::countl_zero(ends)) + 1;
  if (bits > kWindowBits - used) {
    return false;
  }
  // The digits sit at the odd places of the code, which occupies the top `bits` bits.
  value = (std::uint64_t{1} << (bits / 2)) | CompactEvenBits(code >> (kWindowBits - bits + 1));
  used += bits;
  return true;
}

// Both gamma codes of a match decoded from the next twelve control bits after its match
// bit, or 0 when they need more. (Most matches are short and near: their codes take four
// to twelve bits.) An entry holds the bits taken in its lowest bits, then the length's code
// and the offset's high code.
constexpr int kPairTableBits = 12;
constexpr unsigned kPairFieldBits = 6;
constexpr std::uint16_t kPairFieldMask = (1U << kPairFieldBits) - 1;
constexpr unsigned kPairUsedBits = 4;
constexpr std::uint16_t kPairUsedMask = (1U << kPairUsedBits) - 1;

constexpr std::array<std::uint16_t, std::size_t{1} << kPairTableBits> MakeGammaPairTable() {
  std::array<std::uint16_t, std::size_t{1} << kPairTableBits> table{};
  for (unsigned pattern = 0; pattern < table.size(); ++pattern) {
    // The codes one after the other from the top bit down; 0 when one does not end.
    unsigned used = 0;
    const auto next = [&]() -> unsigned {
      unsigned value = 1;
      while (used + 2 <= kPairTableBits) {
        const unsigned digit = (pattern >> (kPairTableBits - used - 1)) & 1U;
        const unsigned more = (pattern >> (kPairTableBits - used - 2)) & 1U;
        used += 2;
        value = (value << 1) | digit;
        if (more == 0) {
          return value;
        }
      }
      return 0;
    };
    const unsigned length = next();
    const unsigned high = length == 0 ? 0 : next();
    if (high != 0) {
      table[pattern] = static_cast<std::uint16_t>(used | (length << kPairUsedBits) |
                                                  (high << (kPairUsedBits + kPairFieldBits)));
    }
  }
  return table;
}

constexpr auto kGammaPairTable = MakeGammaPairTable();

constexpr unsigned PairUsed(std::uint16_t entry) {
  return entry & kPairUsedMask;
}
constexpr unsigned PairLength(std::uint16_t entry) {
  return (entry >> kPairUsedBits) & kPairFieldMask;
}
constexpr unsigned PairHigh(std::uint16_t entry) {
  return entry >> (kPairUsedBits + kPairFieldBits);
}

// The digits of a gamma code (the bits at its odd places, from its first bit on), four
// for each byte of code.
constexpr std::array<std::uint8_t, std::size_t{1} << kByteBits> MakeDigitTable() {
  std::array<std::uint8_t, std::size_t{1} << kByteBits> table{};
  for (unsigned byte = 0; byte < table.size(); ++byte) {
    for (unsigned digit = 0; digit < kByteBits / 2; ++digit) {
      table[byte] |= static_cast<std::uint8_t>(((byte >> (kByteBits - 1 - 2 * digit)) & 1U)
                                               << (kByteBits / 2 - 1 - digit));
    }
  }
  return table;
}

constexpr auto kDigitTable = MakeDigitTable();
// The digits FarDigits gathers: enough for any offset in a block of 1 MiB; a longer code
// is left to the checked reader.
constexpr unsigned kFarDigits = 12;

// The first twelve digits of the gamma code on top of `code`, the first one highest,
// gathered a byte of code at a time.
std::uint64_t FarDigits(std::uint64_t code) {
  constexpr unsigned kTopByte = kWindowBits - kByteBits;
  return (std::uint64_t{kDigitTable[code >> kTopByte]} << kByteBits) |
         (std::uint64_t{kDigitTable[(code >> (kTopByte - kByteBits)) & kTagByteMask]} << (kByteBits / 2)) |
         kDigitTable[(code >> (kTopByte - 2 * kByteBits)) & kTagByteMask];
}

// The eight stream bytes at `at`, the first one lowest.
std::uint64_t LoadBytes(const std::uint8_t *at) {
  std::uint64_t bytes = 0;
  std::memcpy(&bytes, at, sizeof bytes);
  return bytes;
}

enum class FastResult { Continue, Damaged };

// Decodes tokens while both margins hold; leaves a match whose codes are too long to the
// checked reader. `at` and `in` always describe a token boundary or a pending match bit.
//
// Each step depends on where the last one ended, so the loop keeps that chain short: the
// stream bytes after a token are loaded while its codes are still being decoded, and the
// tags after a literal run are taken from them. How a match's codes are read depends on
// the block: in a small one most matches are near, and both codes come from one table
// lookup, the rest (reaching further) from their bits; in a large one (`FarMatches`) so
// many reach further that guessing which kind comes next costs more than reading every
// match from its bits.
template <bool FarMatches>
FastResult FastUnpack(ReadState &in, std::uint8_t *const start, std::uint8_t *const end, std::uint8_t *&at) {
  if (in.Remaining() < kFastMargin || static_cast<std::size_t>(end - at) < kFastMargin) {
    return FastResult::Continue;
  }
  const std::uint8_t *const inLast = in.end - kFastMargin;
  std::uint8_t *const outLast = end - kFastMargin;
  const std::uint8_t *next = in.next;
  std::uint32_t tag = in.tag;
  auto left = static_cast<unsigned>(in.bitsLeft);
  std::uint8_t *to = at;
  std::uint64_t ahead = LoadBytes(next); // the stream bytes at `next`
  FastResult result = FastResult::Continue;
  while (next <= inLast && to <= outLast) {
    if (left == 0) {
      tag = static_cast<std::uint32_t>(ahead) << kTagShift;
      next += kTagBytes;
      left = kTagBits;
      ahead = LoadBytes(next);
    }
    // The literal run before the match (perhaps empty), copied as one block. The bits
    // below the tag's are clear, so a tag of literals only is 0: then the run does not
    // wait for the tag's bits, and literals that cannot be packed are copied a tag's worth
    // after the other as fast as the stream is read.
    const unsigned zeros = tag == 0 ? left : static_cast<unsigned>(std::countl_zero(tag));
    std::memcpy(to, next, kShortCopy);
    to += zeros;
    tag <<= zeros;
    left -= zeros;
    next += zeros;
    if (left == 0) {
      tag = LoadTag(next);
      next += kTagBytes;
      left = kTagBits;
      ahead = LoadBytes(next);
      continue;
    }
    // The tags after the current one (two for far matches, else one), the first on top.
    constexpr unsigned kFollowingTags = FarMatches ? 2 : 1;
    std::uint32_t following = 0;
    if (zeros + kFollowingTags * kTagBytes <= sizeof ahead) [[likely]] {
      following = static_cast<std::uint32_t>(ahead >> (kByteBits * zeros));
      following = FarMatches ? std::rotl(following, kTagBits) : following << kTagShift;
    } else if constexpr (FarMatches) {
      std::memcpy(&following, next, sizeof following);
      following = std::rotl(following, kTagBits);
    } else {
      following = LoadTag(next);
    }
    // The match bit and both gamma codes, read from the current tag and the following.
    std::uint64_t window = (static_cast<std::uint64_t>(tag) << kBufferBits) |
                           (static_cast<std::uint64_t>(following) << (kBufferBits - left));
    std::uint64_t length = 0;
    std::uint64_t high = 0;
    unsigned used = 1;
    const std::uint64_t afterLow = LoadBytes(next + 1);
    const std::uint64_t afterTagAndLow = LoadBytes(next + kTagBytes + 1);
    const std::uint16_t pair =
        FarMatches ? 0 : kGammaPairTable[(window << used) >> (kWindowBits - kPairTableBits)];
    if (pair != 0) [[likely]] {
      length = PairLength(pair);
      high = PairHigh(pair);
      used += PairUsed(pair);
      const bool intoNext = used > left;
      next += intoNext ? kTagBytes : 0;
      ahead = intoNext ? afterTagAndLow : afterLow;
      tag = intoNext ? static_cast<std::uint32_t>((window << used) >> kBufferBits) : tag << used;
      left = left + (intoNext ? kTagBits : 0) - used;
    } else {
      // Codes longer than the pair table's, or a far match: a window of more tags.
      if constexpr (!FarMatches) {
        window = (static_cast<std::uint64_t>(tag) << kBufferBits) | (LoadTagWindow(next) >> left);
      }
      constexpr unsigned kWindowValid = FarMatches ? 2 * kTagBits : kWindowTagBits;
      // Both codes' ends found from their continuation bits, their digits a byte at a time.
      const std::uint64_t lengthCode = window << used;
      const auto lengthBits = static_cast<unsigned>(std::countl_zero(~lengthCode & kEvenBits)) + 1;
      if (lengthBits > kByteBits) [[unlikely]] {
        if (!WideGamma(window, used, length)) {
          break;
        }
      } else {
        length = (std::uint64_t{1} << (lengthBits / 2)) |
                 (kDigitTable[lengthCode >> (kWindowBits - kByteBits)] >> (kByteBits / 2 - lengthBits / 2));
        used += lengthBits;
      }
      const std::uint64_t code = window << used;
      const auto bits = static_cast<unsigned>(std::countl_zero(~code & kEvenBits)) + 1;
      used += bits;
      if (bits > 2 * kFarDigits || used > left + kWindowValid || used >= kWindowBits) {
        break;
      }
      high = (std::uint64_t{1} << (bits / 2)) | (FarDigits(code) >> (kFarDigits - bits / 2));
      const unsigned tags = (used + kTagBits - 1 - left) / kTagBits;
      next += tags * kTagBytes;
      left = left + tags * kTagBits - used;
      tag = static_cast<std::uint32_t>((window << used) >> kBufferBits) &
            ~(std::numeric_limits<std::uint32_t>::max() >> left);
      if (FarMatches && tags <= 1) [[likely]] {
        ahead = tags != 0 ? afterTagAndLow : afterLow;
      } else {
        ahead = LoadBytes(next + 1);
      }
    }
    // The match; the margin leaves room for a short one copied as one block.
    const std::uint64_t offset = ((high - kOffsetHighBias) << kOffsetLowBits) + *next++ + 1;
    length += kMatchLengthBias;
    if (offset > static_cast<std::uint64_t>(to - start) || length > static_cast<std::size_t>(end - to)) {
      result = FastResult::Damaged;
      break;
    }
    if (offset >= kShortCopy && length <= kShortCopy) {
      std::memcpy(to, to - offset, kShortCopy);
    } else {
      CopyMatch(to, static_cast<std::size_t>(length), static_cast<std::size_t>(offset),
                static_cast<std::size_t>(end - to));
    }
    to += length;
  }
  in.next = next;
  in.tag = tag;
  in.bitsLeft = static_cast<int>(left);
  at = to;
  return result;
}

} // namespace

std::size_t BriefLzMaxPackedSize(std::size_t size) {
  return size + size / kByteBits + kPackedSizeSlack;
}

BriefLzPacker::BriefLzPacker() : tables_(std::make_unique<Tables>()) {}

BriefLzPacker::~BriefLzPacker() = default;

std::optional<std::size_t> BriefLzPacker::Pack(std::span<const std::uint8_t> input,
                                               std::span<std::uint8_t> output) {
  if (output.size() < BriefLzMaxPackedSize(input.size()) || input.size() > kMaxBlockBytes) {
    return std::nullopt;
  }
  if (input.empty()) {
    return 0;
  }
  BitWriter out(output);
  out.Byte(input[0]);
  if (input.size() == 1) {
    return 1; // no control word and no delimiter, as the reference writes it
  }
  if (input.size() >= kLargeBlock) {
    PackBlock<true, false>(input, *tables_, out);
  } else if (input.size() < kCheckedTableBlock) {
    PackBlock<false, true>(input, *tables_, out);
  } else {
    PackBlock<false, false>(input, *tables_, out);
  }
  return out.Finish();
}

std::optional<std::size_t> BriefLzUnpack(std::span<const std::uint8_t> packed,
                                         std::span<std::uint8_t> output) {
  const std::optional<BriefLzBlockEnd> decoded = BriefLzUnpackBlock(packed, output);
  if (!decoded) {
    return std::nullopt;
  }
  return decoded->Consumed;
}

std::optional<BriefLzBlockEnd> BriefLzUnpackBlock(std::span<const std::uint8_t> packed,
                                                  std::span<std::uint8_t> output) {
  if (output.empty()) {
    return BriefLzBlockEnd{};
  }
  if (packed.empty()) {
    return std::nullopt;
  }
  std::uint8_t *const start = output.data();
  std::uint8_t *const end = start + output.size();
  std::uint8_t *at = start;
  *at++ = packed[0];
  ReadState in{packed.data() + 1, packed.data() + packed.size()};
  while (at < end) {
    const FastResult fast = output.size() > kNearBlockBytes ? FastUnpack<true>(in, start, end, at)
                                                            : FastUnpack<false>(in, start, end, at);
    if (fast == FastResult::Damaged) {
      return std::nullopt;
    }
    if (at == end) {
      break;
    }
    if (in.bitsLeft == 0) {
      if (in.Remaining() < kTagBytes) {
        return std::nullopt;
      }
      in.tag = LoadTag(in.next);
      in.next += kTagBytes;
      in.bitsLeft = kTagBits;
    }
    // A run of literals: as many as the tag's next zero bits say, copied at once.
    const int zeros = std::min(std::countl_zero(in.tag), in.bitsLeft);
    if (zeros > 0) {
      const std::size_t room = static_cast<std::size_t>(end - at);
      const std::size_t run = std::min(static_cast<std::size_t>(zeros), room);
      if (in.Remaining() < run) {
        return std::nullopt;
      }
      if (in.Remaining() >= kShortCopy && room >= kShortCopy) {
        std::memcpy(at, in.next, kShortCopy); // bytes past the run are written again later
      } else {
        std::memcpy(at, in.next, run);
      }
      // Only the bits of the copied literals count as read: a run cut short by the end of
      // the output leaves the rest of the tag unread.
      in.next += run;
      at += run;
      in.tag <<= run;
      in.bitsLeft -= static_cast<int>(run);
      if (in.bitsLeft == 0 || at == end) {
        continue;
      }
      // The run ended inside the tag, so a match follows.
    }
    in.tag <<= 1; // the match bit
    --in.bitsLeft;
    std::uint64_t length = 0;
    std::uint64_t high = 0;
    if (!in.GammaPair(length, high) || in.Remaining() < 1) {
      return std::nullopt;
    }
    if (!PlaceMatch(length, high, *in.next++, start, end, at)) {
      return std::nullopt;
    }
  }
  // A stream of one byte reads no control word, so none is left to be spent.
  return BriefLzBlockEnd{static_cast<std::size_t>(in.next - packed.data()),
                         in.bitsLeft == 0 && output.size() > 1};
}

} // namespace runtime
