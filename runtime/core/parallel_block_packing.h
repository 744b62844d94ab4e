#pragma once
// Packing a block stream (runtime/core/packed_block_stream.h) with its blocks spread over
// several threads. The blocks are independent, each packed by itself, so the stream is the
// very one a single packer writes, block for block.
#include <QByteArray>
#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <span>
#include <thread>
#include <vector>

namespace runtime {

// Told after each block, in stream order, on the thread that packs the stream: how many
// blocks are packed and how many there are.
using PackProgress = std::function<void(std::size_t packedBlocks, std::size_t blocks)>;

// The threads the process may run on at once (at least 1).
int AvailablePackingThreads();

// The stream PackBlockStream writes for `data` at archive level `level`, its blocks packed
// on up to `threads` threads, each with a packer of its own. Empty when a block cannot be
// packed. `blockOffsets`, when given, receives where each block begins in the stream.
QByteArray PackBlockStreamOnThreads(std::span<const std::uint8_t> data, int level, int threads,
                                    const PackProgress &progress = {},
                                    std::vector<std::size_t> *blockOffsets = nullptr);

// The same for data that comes in pieces while it is being made: each block is packed on
// one of up to `threads` threads as soon as its bytes have come, and Finish gives the
// stream PackBlockStream writes for the pieces joined. Append and Finish are called one
// at a time (from any thread). Destroying it stops the packing and waits for its threads.
class BlockStreamPackingOnThreads {
public:
  BlockStreamPackingOnThreads(int level, int threads);
  ~BlockStreamPackingOnThreads();
  BlockStreamPackingOnThreads(const BlockStreamPackingOnThreads &) = delete;
  BlockStreamPackingOnThreads &operator=(const BlockStreamPackingOnThreads &) = delete;

  // Appends the next piece of data. `owner` keeps its bytes alive until they are packed;
  // without one the bytes must outlive the packing.
  void Append(std::span<const std::uint8_t> piece, std::shared_ptr<const void> owner = {});
  // No more data comes: waits for every block and gives the stream, as
  // PackBlockStreamOnThreads does (empty when a block could not be packed), telling
  // `progress` block by block on this thread. Called once.
  QByteArray Finish(const PackProgress &progress = {}, std::vector<std::size_t> *blockOffsets = nullptr);

private:
  struct Piece {
    std::span<const std::uint8_t> Bytes;
    std::size_t Start = 0; // in the data
    std::shared_ptr<const void> Owner;
  };
  struct PackedBlock {
    std::vector<std::uint8_t> Bytes;
    bool Done = false;
    bool Failed = false;
  };
  // The blocks that can be handed out now (whole ones, and the last one once no more data comes).
  std::size_t ReadyBlocks() const;
  void StartWorkers();
  void Work();
  // The piece holding byte `at` of the data (the first that ends after it); under the lock.
  std::vector<Piece>::const_iterator PieceHolding(std::size_t at) const;
  // Copies the bytes of the data from `at` into `into` from the pieces; under the lock.
  void CopyData(std::size_t at, std::span<std::uint8_t> into) const;

  int level_;
  std::size_t blockSize_;
  int threads_;
  std::mutex mutex_;
  std::condition_variable blockReady_;  // for the workers: data came, or the end
  std::condition_variable blockPacked_; // for Finish
  std::vector<Piece> pieces_;
  std::size_t size_ = 0; // bytes appended
  bool ended_ = false;
  bool stopped_ = false;
  std::size_t nextBlock_ = 0; // the next block handed out
  std::vector<PackedBlock> packed_;
  std::size_t released_ = 0;          // the pieces before it are packed and let go
  std::vector<std::jthread> workers_; // last: joined before the rest goes
};

} // namespace runtime
