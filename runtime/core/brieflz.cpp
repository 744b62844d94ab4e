#include "runtime/core/brieflz.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstring>
#include <limits>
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

constexpr unsigned MatchBits(std::size_t length, std::size_t offset) {
  return 1U + GammaBits(length - kMatchLengthBias) +
         GammaBits(((offset - 1) >> kOffsetLowBits) + kOffsetHighBias) + kByteBits;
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

  void Literal(std::uint8_t value) {
    Bit(0);
    Byte(value);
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
// One way of packing: the cheapest path through the matches found, priced from the end of
// each stretch of the block towards its start.

// The positions of each hash a position is compared with.
constexpr std::size_t kBucketWays = 4;
// A match this long is weighed at its whole length only; one of the good length ends the
// look at further ways of the bucket.
constexpr std::size_t kNiceLength = 24;
constexpr std::size_t kGoodLength = 16;

constexpr int kMaxHashBits = 17;
constexpr std::uint32_t kHashMultiplier = 2654435761U;
constexpr std::uint32_t kUnreached = std::numeric_limits<std::uint32_t>::max();
constexpr std::size_t kWordBytes = sizeof(std::uint64_t);
// Short literal runs and matches are copied as one block of this size when there is room.
constexpr std::size_t kShortCopy = 16;
// The hash table has one bucket per 2^shrink positions of the block (at least
// 2^kMinBucketBits buckets); the bucket of the position this many steps on is fetched ahead.
constexpr int kBucketShrink = 5;
constexpr int kMinBucketBits = 16;
constexpr std::size_t kBucketPrefetch = 8;
// A block with fewer than 1/this as many positions as the table has buckets empties only
// the buckets of its positions (each one costs a hash and a write to an uncached place),
// else the whole table in one sweep.
constexpr std::size_t kSparseClearFactor = 8;
// The flag in a position's match count that says its longest match also starts one byte
// earlier.
constexpr std::size_t kExtendsLeft = 0x80;
// The match count of a position deep inside a long match, whose one match is the rest of
// that match: one that reaches further from its end than this many nice lengths.
constexpr std::uint8_t kInsideLongMatch = 0x40;
constexpr std::size_t kInsideNiceLengths = 2;
// A match is weighed at this many lengths up to the nice length.
constexpr std::size_t kWeighedLengths = 3;
static_assert(kNiceLength >= kMinMatch + kWeighedLengths);
// A match is weighed at its last three lengths up to the nice length (each of them at
// least one more than the nearer matches reach). A shorter length saves bits only when a
// cheaper step starts just where it ends, which these mostly cover. The nice length is at
// most this, so that the bits of every length weighed one by one come from a table.
constexpr std::size_t kMaxWeighedLength = 33;
constexpr auto kLengthBits = [] {
  std::array<std::uint8_t, kMaxWeighedLength + 1> bits{};
  for (std::size_t length = kMinMatch; length < bits.size(); ++length) {
    bits[length] = static_cast<std::uint8_t>(GammaBits(length - kMatchLengthBias));
  }
  return bits;
}();
static_assert(kNiceLength <= kMaxWeighedLength);
// The positions priced together, whose tables stay in the cache.
constexpr std::size_t kParseWindow = std::size_t{1} << 16;

std::uint32_t Read32(const std::uint8_t *at) {
  std::uint32_t value = 0;
  std::memcpy(&value, at, sizeof value);
  return value;
}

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

} // namespace

// Work tables of one packer, reused from block to block.
struct BriefLzPacker::Tables {
  // The cheapest cost in bits from each position of the window being priced to the
  // window's end, and the first step of that path.
  std::vector<std::uint64_t> costs; // in the upper half, as in a weighed step's key
  struct Step {
    std::uint32_t length; // 1 for a literal
    std::uint32_t offset; // 0 for a literal
  };
  std::vector<Step> steps;
  // The matches found at each position of the window, one after the other, and how many
  // there are at each position.
  std::vector<Step> matches;
  std::vector<std::uint8_t> counts;
  // The most recent positions of each hash, the newest first, with the bytes at each of
  // them; a way not used yet holds the block's first position.
  struct alignas(64) Bucket {
    std::array<std::uint32_t, kBucketWays> positions{};
    std::array<std::uint64_t, kBucketWays> heads{};
  };
  std::vector<Bucket> buckets;
};

namespace {

// Backward parsing: a weighed step as one key, its price in the upper half.
constexpr int kKeyPriceShift = 32;
constexpr int kKeySlotBits = 3;
constexpr std::uint64_t kKeySlotMask = (std::uint64_t{1} << kKeySlotBits) - 1;
constexpr std::uint64_t kKeyLowMask = (std::uint64_t{1} << kKeyPriceShift) - 1;
constexpr std::size_t kSlotCount = std::size_t{1} << kKeySlotBits;
constexpr std::size_t kCarriedSlot = kBucketWays;    // the match carried from the next position
constexpr std::size_t kLiteralSlot = kSlotCount - 1; // its offset stays 0
static_assert(kCarriedSlot < kLiteralSlot);
constexpr std::uint64_t StepKey(std::uint32_t price, std::size_t length, std::size_t slot) {
  return (std::uint64_t{price} << kKeyPriceShift) | (std::uint64_t{length} << kKeySlotBits) | slot;
}
constexpr std::uint64_t kLiteralKey = StepKey(kLiteralBits, 1, kLiteralSlot);
// The part of a match's key that its length gives, for the lengths weighed one by one.
constexpr auto kLengthKeys = [] {
  std::array<std::uint64_t, kMaxWeighedLength + 1> keys{};
  for (std::size_t length = kMinMatch; length < keys.size(); ++length) {
    keys[length] = StepKey(kLengthBits[length], length, 0);
  }
  return keys;
}();

// Backward parsing, one window of the block after the other. In each window a forward
// pass finds, for every position, the matches of the candidates in its hash bucket (the
// most recent positions of the same hash, anywhere earlier in the block) that are longer
// than every nearer one; matches end at the window's end. Then the cheapest path from each
// position to the window's end is priced from the end towards the start: the rest of the
// window is priced already, so weighing a literal or a match at one length is one sum. The
// window's tables stay in the cache from the first pass to the last.
class BackwardParser {
  using Step = BriefLzPacker::Tables::Step; // a match, or a literal when its offset is 0
  using Bucket = BriefLzPacker::Tables::Bucket;

public:
  BackwardParser(std::span<const std::uint8_t> in, BriefLzPacker::Tables &tables, BitWriter &out)
      : in_(in), t_(tables), out_(out) {
    const std::size_t entries = std::min(in.size(), kParseWindow) + 1;
    if (t_.costs.size() < entries) {
      t_.costs.resize(entries);
      t_.steps.resize(entries);
      t_.counts.resize(entries);
      t_.matches.resize(entries * kBucketWays);
    }
  }

  bool Run() {
    const std::size_t size = in_.size();
    // The last bytes cannot start a match.
    const std::size_t matchEnd = size >= kMinMatch ? size - kMinMatch + 1 : 0;
    if (matchEnd > 1) {
      const int bits = std::clamp(static_cast<int>(std::bit_width(matchEnd)) - kBucketShrink, kMinBucketBits,
                                  kMaxHashBits);
      hashShift_ = static_cast<unsigned>(32 - bits);
      ClearBuckets(std::size_t{1} << bits, matchEnd);
    }
    // A block too short for a match has no hash table: none of its positions is searched.
    const std::size_t searchEnd = matchEnd > 1 ? matchEnd : 0;
    for (std::size_t start = 0; start < size; start += kParseWindow) {
      const std::size_t end = std::min(size, start + kParseWindow);
      FindMatches(start, end, std::min(end, searchEnd));
      PriceWindow(start, end);
      if (!Emit(start, end)) {
        return false;
      }
    }
    return true;
  }

private:
  // Empties the first `count` buckets for a block whose positions before `matchEnd` are
  // searched. Only the buckets of those positions are ever looked at: a short block
  // empties just those, a long one the whole table at once.
  void ClearBuckets(std::size_t count, std::size_t matchEnd) {
    Bucket empty;
    empty.heads.fill(Head(0));
    if (matchEnd * kSparseClearFactor >= count) {
      t_.buckets.assign(count, empty);
      return;
    }
    if (t_.buckets.size() < count) {
      t_.buckets.resize(count);
    }
    for (std::size_t pos = 0; pos < matchEnd; ++pos) {
      t_.buckets[Hash(in_.data() + pos)] = empty;
    }
  }

  // Finds the matches of the positions from `start` up to `searchEnd` (those after it up to
  // `end` have none), no longer than to `end`. The bucket's further candidates are not
  // looked at once a match reaches the good length.
  void FindMatches(std::size_t start, std::size_t end, std::size_t searchEnd) {
    const std::uint8_t *in = in_.data();
    Bucket *buckets = t_.buckets.data();
    std::uint8_t *counts = t_.counts.data() - start;
    Step *stored = t_.matches.data();
    const std::size_t nice = kNiceLength;
    const std::size_t good = kGoodLength; // a match this long ends the search
    // The longest match of the position before.
    Step last{0, 0};
    for (std::size_t pos = start; pos < searchEnd; ++pos) {
      if (pos + kBucketPrefetch < searchEnd) {
        __builtin_prefetch(buckets + Hash(in + pos + kBucketPrefetch));
      }
      if (last.length > kInsideNiceLengths * nice + 1) {
        // Deep inside a long match (further from its end than two nice lengths) the rest
        // of it is the only match needed, and the pricing weighs it in few steps. These
        // positions are only entered into their buckets, in one tight run.
        const std::size_t inside = std::min(last.length - 1 - kInsideNiceLengths * nice, searchEnd - pos);
        for (std::size_t step = 0; step < inside; ++step) {
          --last.length;
          *stored++ = last;
          counts[pos + step] = kInsideLongMatch;
        }
        for (std::size_t step = 0; step < inside; ++step) {
          if (pos + step + kBucketPrefetch < searchEnd) {
            __builtin_prefetch(buckets + Hash(in + pos + step + kBucketPrefetch));
          }
          Enter(buckets[Hash(in + pos + step)], pos + step);
        }
        pos += inside - 1;
        continue;
      }
      Bucket &bucket = buckets[Hash(in + pos)];
      const std::uint64_t head = Head(pos);
      std::size_t found = 0;
      if (last.length > nice) {
        // Inside a long match: the rest of it is the only match needed.
        --last.length;
        *stored++ = last;
        found = 1;
      } else if (pos > 0) {
        const std::size_t limit = end - pos;
        // No later way can be longer than a match of the whole rest of the window.
        const std::size_t enough = std::min(good, limit);
        std::size_t longest = kMinMatch - 1;
        for (std::size_t way = 0; way < kBucketWays; ++way) {
          const std::uint32_t candidate = bucket.positions[way];
          // The first bytes are compared in the bucket; the input is read only past them.
          const std::uint64_t difference = bucket.heads[way] ^ head;
          std::size_t length = 0;
          if (difference == 0) {
            length = limit > kWordBytes ? kWordBytes + CommonLength(in + candidate + kWordBytes,
                                                                    in + pos + kWordBytes, limit - kWordBytes)
                                        : limit;
          } else {
            length = std::min(static_cast<std::size_t>(__builtin_ctzll(difference)) / kByteBits, limit);
          }
          // Whether a way's match is longer than the nearer ones is hard to guess: it is
          // written in any case and kept by counting it.
          const bool longer = length > longest;
          stored[found] = {static_cast<std::uint32_t>(length), static_cast<std::uint32_t>(pos - candidate)};
          found += longer ? 1 : 0;
          longest = longer ? length : longest;
          if (longest >= enough) {
            break;
          }
        }
        stored += found;
        last = found > 0 ? stored[-1] : Step{0, 0};
      }
      // Whether the longest match also starts one byte earlier.
      if (found > 0 && last.offset < pos && in[pos - 1] == in[pos - 1 - last.offset]) {
        found |= kExtendsLeft;
      }
      counts[pos] = static_cast<std::uint8_t>(found);
      Enter(bucket, pos, head);
    }
    std::fill(counts + std::max(start, searchEnd), counts + end, std::uint8_t{0});
    matchCount_ = static_cast<std::size_t>(stored - t_.matches.data());
  }

  // Makes `pos`, whose first eight bytes are `head`, the newest way of its bucket.
  static void Enter(Bucket &bucket, std::size_t pos, std::uint64_t head) {
    for (std::size_t way = kBucketWays - 1; way > 0; --way) {
      bucket.positions[way] = bucket.positions[way - 1];
      bucket.heads[way] = bucket.heads[way - 1];
    }
    bucket.positions[0] = static_cast<std::uint32_t>(pos);
    bucket.heads[0] = head;
  }
  void Enter(Bucket &bucket, std::size_t pos) const { Enter(bucket, pos, Head(pos)); }

  // The first eight bytes at `pos` as one word (the first byte lowest), bytes past the end
  // of the block as zero.
  std::uint64_t Head(std::size_t pos) const {
    if (pos + kWordBytes <= in_.size()) {
      return Read64(in_.data() + pos);
    }
    std::uint64_t head = 0;
    for (std::size_t i = in_.size(); i-- > pos;) {
      head = (head << kByteBits) | in_[i];
    }
    return head;
  }

  // The cheapest path from each position of the window (the block's first byte aside) to
  // its end.
  void PriceWindow(std::size_t start, std::size_t end) {
    const std::uint8_t *in = in_.data();
    const std::uint8_t *counts = t_.counts.data() - start;
    std::uint64_t *costs = t_.costs.data() - start;
    Step *steps = t_.steps.data() - start;
    const std::size_t nice = kNiceLength;
    const Step *next = t_.matches.data() + matchCount_;
    costs[end] = 0;
    // The longest match of the position after this one: one byte longer here when the byte
    // before it repeats too, which reaches matches the bucket here may not hold.
    Step carried{0, 0};
    bool carriedExtends = false;
    // The offset of each slot weighed at the position being priced (the cheapest key always
    // names a slot weighed there); the literal's stays 0.
    std::array<std::uint32_t, kSlotCount> offsets{};
    // Deep inside a long match: how many positions in a row after this one took the rest
    // of the match.
    std::size_t restRun = 0;
    for (std::size_t pos = end; pos-- > std::max<std::size_t>(start, 1);) {
      // Each weighed step is one key: its price above, its length and the slot of its offset
      // below, so that the cheapest is one comparison (equal prices: the shorter step).
      // The matches are weighed first: only the literal depends on the position just priced.
      std::uint64_t best = std::numeric_limits<std::uint64_t>::max();
      std::size_t longest = kMinMatch - 1;
      // Weighs a match at its last three lengths up to the nice length (lengths up to the
      // longest so far are left to the nearer matches), and at its whole length. Each is
      // weighed without a branch: which one wins is hard to guess.
      const auto weigh = [&](const Step &match, std::size_t slot) {
        offsets[slot] = match.offset;
        // The key of the match with its offset's bits, to which each length adds its own.
        const std::uint64_t base = StepKey(OffsetBits(match.offset), 0, slot);
        const std::size_t shortest = longest + 1;
        const std::size_t top = std::min<std::size_t>(match.length, nice);
        if (shortest <= top) {
          const std::size_t second = std::max(top - 1, shortest);
          const std::size_t third = std::max(top - 2, shortest);
          best = std::min(best, base + kLengthKeys[top] + costs[pos + top]);
          best = std::min(best, base + kLengthKeys[second] + costs[pos + second]);
          best = std::min(best, base + kLengthKeys[third] + costs[pos + third]);
        }
        if (match.length > nice) {
          best = std::min(best, base + StepKey(GammaBits(match.length - kMatchLengthBias), match.length, 0) +
                                    costs[pos + match.length]);
        }
        longest = match.length;
      };
      if (counts[pos] == kInsideLongMatch) {
        // Deep inside a long match, what the weighing below gives a position whose one
        // match is the rest of the long one, in fewer steps: the rest whole or cut at the
        // nice length's last three lengths, a longer match carried from further on, or a
        // literal.
        const Step rest = *--next;
        const std::uint64_t restBase = StepKey(OffsetBits(rest.offset), 0, 0);
        best = restBase + StepKey(GammaBits(rest.length - kMatchLengthBias), rest.length, 0) +
               costs[pos + rest.length];
        const bool carriedHere = carriedExtends;
        if (carriedHere) {
          ++carried.length;
          carriedExtends = carried.offset < pos && in[pos - 1] == in[pos - 1 - carried.offset];
        }
        const bool carriedLonger = carriedHere && carried.length > rest.length;
        if (!carriedLonger && restRun >= nice) {
          // The positions up to the nice length on took the rest of this match too, so
          // nothing beats it: a cut of it or a literal leads to them. The same holds for
          // every position before this one deep inside the match, whose carried match is
          // this one again: they are priced in one run.
          const std::size_t matchEnd = pos + rest.length;
          const std::uint64_t endCost =
              costs[matchEnd] + (std::uint64_t{OffsetBits(rest.offset)} << kKeyPriceShift);
          const std::size_t first = std::max<std::size_t>(start, 1);
          for (;; --pos, --next) {
            costs[pos] =
                endCost + (std::uint64_t{GammaBits(matchEnd - pos - kMatchLengthBias)} << kKeyPriceShift);
            steps[pos] = {static_cast<std::uint32_t>(matchEnd - pos), rest.offset};
            if (pos == first || counts[pos - 1] != kInsideLongMatch) {
              break;
            }
          }
          carried = steps[pos];
          carriedExtends = true;
          continue;
        }
        offsets[0] = rest.offset;
        for (std::size_t length = nice - kWeighedLengths + 1; length <= nice; ++length) {
          best = std::min(best, restBase + kLengthKeys[length] + costs[pos + length]);
        }
        if (carriedLonger) {
          offsets[kCarriedSlot] = carried.offset;
          best = std::min(best, StepKey(OffsetBits(carried.offset), 0, kCarriedSlot) +
                                    StepKey(GammaBits(carried.length - kMatchLengthBias), carried.length, 0) +
                                    costs[pos + carried.length]);
        } else {
          carried = rest;
          carriedExtends = true; // the long match goes on to the left
        }
        // A literal before the rest of the same match is never cheaper than the match one
        // byte longer: only a literal before some other step is weighed (which keeps the
        // prices of most positions apart from the one just priced).
        if (steps[pos + 1].offset != rest.offset || steps[pos + 1].length + 1 != rest.length) {
          best = std::min(best, costs[pos + 1] + kLiteralKey);
        }
        costs[pos] = best & ~kKeyLowMask;
        steps[pos] = {static_cast<std::uint32_t>((best & kKeyLowMask) >> kKeySlotBits),
                      offsets[best & kKeySlotMask]};
        restRun = steps[pos].offset == rest.offset && steps[pos].length == rest.length ? restRun + 1 : 0;
        continue;
      }
      restRun = 0;
      const std::size_t count = counts[pos] & ~kExtendsLeft;
      next -= count;
      for (std::size_t i = 0; i < count; ++i) {
        weigh(next[i], i);
      }
      if (carriedExtends) {
        ++carried.length;
        carriedExtends = carried.offset < pos && in[pos - 1] == in[pos - 1 - carried.offset];
      } else {
        carried = {0, 0};
      }
      if (carried.length > longest) {
        weigh(carried, kCarriedSlot);
      } else if (count > 0) {
        carried = next[count - 1];
        carriedExtends = (counts[pos] & kExtendsLeft) != 0;
      }
      best = std::min(best, costs[pos + 1] + kLiteralKey);
      costs[pos] = best & ~kKeyLowMask;
      steps[pos] = {static_cast<std::uint32_t>((best & kKeyLowMask) >> kKeySlotBits),
                    offsets[best & kKeySlotMask]};
    }
  }

  // The bits of a match apart from its length's gamma code.
  static std::uint32_t OffsetBits(std::size_t offset) {
    return 1U + GammaBits(((offset - 1) >> kOffsetLowBits) + kOffsetHighBias) + kByteBits;
  }

  // Writes the cheapest path through the window (the block's first byte aside).
  bool Emit(std::size_t start, std::size_t end) {
    const Step *steps = t_.steps.data() - start;
    for (std::size_t pos = std::max<std::size_t>(start, 1); pos < end; pos += steps[pos].length) {
      if (!out_.HasRoomForToken()) {
        return false;
      }
      const auto step = steps[pos];
      if (step.offset == 0) {
        out_.Literal(in_[pos]);
      } else {
        out_.Match(step.length, step.offset);
      }
    }
    return out_.HasRoomForToken();
  }

  std::size_t Hash(const std::uint8_t *at) const { return (Read32(at) * kHashMultiplier) >> hashShift_; }

  std::span<const std::uint8_t> in_;
  BriefLzPacker::Tables &t_;
  BitWriter &out_;
  unsigned hashShift_ = 0;
  std::size_t matchCount_ = 0;
};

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

enum class FastResult { Continue, Damaged };

// Decodes tokens while both margins hold; leaves a match whose codes are too long to the
// checked reader. `at` and `in` always describe a token boundary or a pending match bit.
FastResult FastUnpack(ReadState &in, std::uint8_t *const start, std::uint8_t *const end, std::uint8_t *&at) {
  while (in.Remaining() >= kFastMargin && static_cast<std::size_t>(end - at) >= kFastMargin) {
    if (in.bitsLeft == 0) {
      in.tag = LoadTag(in.next);
      in.next += kTagBytes;
      in.bitsLeft = kTagBits;
    }
    // The literal run before the match (perhaps empty), copied as one block.
    const int zeros = std::min(std::countl_zero(in.tag), in.bitsLeft);
    std::memcpy(at, in.next, kShortCopy);
    at += zeros;
    in.next += zeros;
    in.tag <<= zeros;
    in.bitsLeft -= zeros;
    if (in.bitsLeft == 0) {
      continue;
    }
    // The match bit and both gamma codes, read from the current tag and the next ones.
    const auto left = static_cast<unsigned>(in.bitsLeft);
    const std::uint64_t window =
        (static_cast<std::uint64_t>(in.tag) << kBufferBits) | (LoadTagWindow(in.next) >> left);
    unsigned used = 1;
    std::uint64_t length = 0;
    std::uint64_t high = 0;
    if (!WideGamma(window, used, length) || !WideGamma(window, used, high) || used > left + kWindowTagBits ||
        used >= kWindowBits) {
      return FastResult::Continue;
    }
    // The tags whose bits the codes used up (none when they all came from the current one).
    const unsigned tags = (used + kTagBits - 1 - left) / kTagBits;
    in.next += tags * kTagBytes;
    in.bitsLeft = static_cast<int>(left + tags * kTagBits - used);
    in.tag = static_cast<std::uint32_t>((window << used) >> kBufferBits) &
             ~(std::numeric_limits<std::uint32_t>::max() >> in.bitsLeft);
    if (!PlaceMatch(length, high, *in.next++, start, end, at)) {
      return FastResult::Damaged;
    }
  }
  return FastResult::Continue;
}

} // namespace

std::size_t BriefLzMaxPackedSize(std::size_t size) {
  return size + size / kByteBits + kPackedSizeSlack;
}

BriefLzPacker::BriefLzPacker() : tables_(std::make_unique<Tables>()) {}

BriefLzPacker::~BriefLzPacker() = default;

std::optional<std::size_t> BriefLzPacker::Pack(std::span<const std::uint8_t> input,
                                               std::span<std::uint8_t> output) {
  if (output.size() < BriefLzMaxPackedSize(input.size()) || input.size() >= kUnreached) {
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
  if (!BackwardParser(input, *tables_, out).Run()) {
    return std::nullopt;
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
    if (FastUnpack(in, start, end, at) == FastResult::Damaged) {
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
