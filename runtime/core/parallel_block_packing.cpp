/*
 * Cuts appended data into blocks, packs them on worker threads and joins the results in block
 * order. Append records a piece and wakes the workers; each worker claims the next block number
 * under mutex_, packs with the lock released and stores the bytes in packed_ under that number.
 * Finish marks the end of the data, which frees a shorter last block for packing, then waits for
 * block after block, so the order in which workers end does not matter. The list of workers is not
 * guarded by mutex_, so Append and Finish must not overlap.
 */
#include "runtime/core/parallel_block_packing.h"

#include "runtime/core/brieflz.h"
#include "runtime/core/packed_block_stream.h"

#include <QThread>
#include <algorithm>
#include <cstring>
#include <optional>

namespace runtime {

int AvailablePackingThreads() {
  return std::max(1, QThread::idealThreadCount());
}

QByteArray PackBlockStreamOnThreads(std::span<const std::uint8_t> data, int level, int threads,
                                    const PackProgress &progress, std::vector<std::size_t> *blockOffsets) {
  BlockStreamPackingOnThreads packing(level, threads);
  packing.Append(data);
  return packing.Finish(progress, blockOffsets);
}

BlockStreamPackingOnThreads::BlockStreamPackingOnThreads(int level, int threads)
    : level_(level), blockSize_(static_cast<std::size_t>(PackedBlockSize(level))),
      threads_(std::max(threads, 1)) {}

BlockStreamPackingOnThreads::~BlockStreamPackingOnThreads() {
  {
    // Set under the lock so that a worker between testing its condition and falling asleep cannot
    // miss the wake-up. A worker in the middle of a block completes it before it sees the flag.
    const std::scoped_lock lock(mutex_);
    stopped_ = true;
  }
  blockReady_.notify_all();
  workers_.clear(); // joins them
}

std::size_t BlockStreamPackingOnThreads::ReadyBlocks() const {
  // Needs the lock. With blocks of 8192 and 20000 bytes appended, 2 blocks are ready while data
  // may still come, and 3 once it has ended.
  return ended_ ? (size_ + blockSize_ - 1) / blockSize_ : size_ / blockSize_;
}

void BlockStreamPackingOnThreads::Append(std::span<const std::uint8_t> piece,
                                         std::shared_ptr<const void> owner) {
  if (piece.empty()) {
    return;
  }
  {
    const std::scoped_lock lock(mutex_);
    // Start is the size before this piece is counted, so pieces adjoin without gaps and their ends
    // rise, which the binary search in PieceHolding relies on.
    pieces_.push_back({piece, size_, std::move(owner)});
    size_ += piece.size();
  }
  StartWorkers();
  blockReady_.notify_all();
}

// A worker more for each block that can be handed out, up to the threads allowed.
void BlockStreamPackingOnThreads::StartWorkers() {
  std::size_t ready = 0;
  {
    const std::scoped_lock lock(mutex_);
    ready = ReadyBlocks();
  }
  while (workers_.size() < std::min(ready, static_cast<std::size_t>(threads_))) {
    workers_.emplace_back([this] { Work(); });
  }
}

std::vector<BlockStreamPackingOnThreads::Piece>::const_iterator
BlockStreamPackingOnThreads::PieceHolding(std::size_t at) const {
  // With pieces of 100 and 50 bytes, byte 99 is in the first and byte 100 in the second.
  return std::upper_bound(pieces_.begin(), pieces_.end(), at, [](std::size_t offset, const Piece &p) {
    return offset < p.Start + p.Bytes.size();
  });
}

void BlockStreamPackingOnThreads::CopyData(std::size_t at, std::span<std::uint8_t> into) const {
  auto piece = PieceHolding(at);
  for (std::size_t done = 0; done < into.size(); ++piece) {
    // Not zero only in the first piece read: for 20 bytes from 90 out of pieces of 100 and 50, it
    // takes 10 bytes at 90, then 10 at 0.
    const std::size_t from = at + done - piece->Start;
    const std::size_t count = std::min(into.size() - done, piece->Bytes.size() - from);
    std::memcpy(into.data() + done, piece->Bytes.data() + from, count);
    done += count;
  }
}

void BlockStreamPackingOnThreads::Work() {
  BriefLzPacker packer;
  // Packed into buffers of the worker's own, left unset (they are written before they are
  // read), and only the packed bytes are kept: no block-sized buffer is cleared each time.
  const auto packedScratch = std::make_unique_for_overwrite<std::uint8_t[]>(BriefLzMaxPackedSize(blockSize_));
  std::unique_ptr<std::uint8_t[]> joinedScratch; // for a block across pieces
  std::unique_lock lock(mutex_);
  while (true) {
    blockReady_.wait(lock, [this] { return stopped_ || nextBlock_ < ReadyBlocks() || ended_; });
    // Blocks still waiting after the end are handed out first; a worker leaves only when none
    // remains or the packing is stopped.
    if (stopped_ || nextBlock_ >= ReadyBlocks()) {
      return;
    }
    const std::size_t index = nextBlock_++;
    if (packed_.size() <= index) {
      packed_.resize(index + 1);
    }
    const std::size_t at = index * blockSize_;
    const std::size_t length = std::min(blockSize_, size_ - at);
    const auto piece = PieceHolding(at);
    std::span<const std::uint8_t> block;
    if (at + length <= piece->Start + piece->Bytes.size()) {
      block = piece->Bytes.subspan(at - piece->Start, length);
    } else {
      if (!joinedScratch) {
        joinedScratch = std::make_unique_for_overwrite<std::uint8_t[]>(blockSize_);
      }
      CopyData(at, {joinedScratch.get(), length});
      block = {joinedScratch.get(), length};
    }
    // From here `piece` must not be used, as an Append may move the elements of pieces_. `block`
    // stays valid: it points at the bytes themselves, whose owner is held until Finish has taken
    // this block.
    lock.unlock();
    const std::optional<std::size_t> size =
        packer.Pack(block, {packedScratch.get(), BriefLzMaxPackedSize(block.size())});
    std::vector<std::uint8_t> bytes(packedScratch.get(), packedScratch.get() + size.value_or(0));
    lock.lock();
    // Done is set for a failed block too, otherwise Finish would wait for it forever.
    packed_[index] = {std::move(bytes), true, !size};
    blockPacked_.notify_all();
  }
}

QByteArray BlockStreamPackingOnThreads::Finish(const PackProgress &progress,
                                               std::vector<std::size_t> *blockOffsets) {
  std::size_t blocks = 0;
  {
    const std::scoped_lock lock(mutex_);
    ended_ = true;
    blocks = ReadyBlocks();
  }
  StartWorkers();
  blockReady_.notify_all();
  QByteArray stream = BlockStreamHeader(size_, blockSize_);
  stream.reserve(static_cast<qsizetype>(kBlockStreamHeaderBytes + BriefLzMaxPackedSize(size_) +
                                        blocks * BriefLzMaxPackedSize(0)));
  if (blockOffsets != nullptr) {
    blockOffsets->clear();
    blockOffsets->reserve(blocks);
  }
  for (std::size_t index = 0; index < blocks; ++index) {
    std::vector<std::uint8_t> piece;
    {
      std::unique_lock lock(mutex_);
      // The size is tested first because packed_ grows only when a worker claims a block.
      blockPacked_.wait(lock, [&] { return packed_.size() > index && packed_[index].Done; });
      if (packed_[index].Failed) {
        stopped_ = true; // the remaining blocks are not packed any more
        blockReady_.notify_all();
        return {};
      }
      piece = std::move(packed_[index].Bytes);
      // The pieces within the blocks packed so far are not read any more.
      for (; released_ < pieces_.size() &&
             pieces_[released_].Start + pieces_[released_].Bytes.size() <= (index + 1) * blockSize_;
           ++released_) {
        pieces_[released_].Owner.reset();
      }
    }
    if (blockOffsets != nullptr) {
      // Taken before the block is appended, so the first offset is the length of the header.
      blockOffsets->push_back(static_cast<std::size_t>(stream.size()));
    }
    stream.append(reinterpret_cast<const char *>(piece.data()), static_cast<qsizetype>(piece.size()));
    if (progress) {
      progress(index + 1, blocks);
    }
  }
  return stream;
}

} // namespace runtime
