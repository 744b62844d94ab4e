#include "runtime/core/parallel_block_packing.h"

#include "runtime/core/brieflz.h"
#include "runtime/core/packed_block_stream.h"

#include <QThread>
#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

namespace runtime {

namespace {

// One packed block as a worker leaves it for the thread that writes the stream.
struct PackedPiece {
  std::vector<std::uint8_t> Bytes;
  bool Done = false;
  bool Failed = false;
};

// The blocks of one stream, handed out to the workers one at a time.
class BlockPackingJob {
public:
  BlockPackingJob(std::span<const std::uint8_t> data, std::size_t blockSize, int briefLzLevel)
      : data_(data), blockSize_(blockSize), briefLzLevel_(briefLzLevel),
        pieces_((data.size() + blockSize - 1) / blockSize) {}

  std::size_t Blocks() const { return pieces_.size(); }

  // Packs blocks until none is left or the stream is given up.
  void Work() {
    BriefLzPacker packer(briefLzLevel_);
    // Packed into a buffer of the worker's own, left unset (it is written before it is
    // read), and only the packed bytes are kept: no block-sized buffer is cleared each time.
    const std::size_t scratchSize = BriefLzMaxPackedSize(blockSize_);
    const auto scratch = std::make_unique_for_overwrite<std::uint8_t[]>(scratchSize);
    for (std::size_t index = next_++; index < pieces_.size() && !stopped_; index = next_++) {
      const auto block =
          data_.subspan(index * blockSize_, std::min(blockSize_, data_.size() - index * blockSize_));
      const std::optional<std::size_t> size =
          packer.Pack(block, {scratch.get(), BriefLzMaxPackedSize(block.size())});
      std::vector<std::uint8_t> bytes(scratch.get(), scratch.get() + size.value_or(0));
      {
        const std::scoped_lock lock(mutex_);
        pieces_[index] = {std::move(bytes), true, !size};
      }
      ready_.notify_all();
    }
  }

  // Waits for block `index` and takes its bytes; nothing when it could not be packed.
  std::optional<std::vector<std::uint8_t>> Take(std::size_t index) {
    std::unique_lock lock(mutex_);
    ready_.wait(lock, [&] { return pieces_[index].Done; });
    if (pieces_[index].Failed) {
      return std::nullopt;
    }
    return std::move(pieces_[index].Bytes);
  }

  // The remaining blocks are not packed any more.
  void Stop() { stopped_ = true; }

private:
  std::span<const std::uint8_t> data_;
  std::size_t blockSize_;
  int briefLzLevel_;
  std::vector<PackedPiece> pieces_;
  std::atomic<std::size_t> next_{0};
  std::atomic<bool> stopped_{false};
  std::mutex mutex_;
  std::condition_variable ready_;
};

} // namespace

int AvailablePackingThreads() {
  return std::max(1, QThread::idealThreadCount());
}

QByteArray PackBlockStreamOnThreads(std::span<const std::uint8_t> data, int level, int threads,
                                    const PackProgress &progress, std::vector<std::size_t> *blockOffsets) {
  const auto blockSize = static_cast<std::size_t>(PackedBlockSize(level));
  BlockPackingJob job(data, blockSize, BriefLzLevelForArchiveLevel(level));
  QByteArray stream = BlockStreamHeader(data.size(), blockSize);
  stream.reserve(static_cast<qsizetype>(kBlockStreamHeaderBytes + BriefLzMaxPackedSize(data.size()) +
                                        job.Blocks() * BriefLzMaxPackedSize(0)));
  std::vector<std::jthread> workers;
  const std::size_t workerCount =
      std::min<std::size_t>(static_cast<std::size_t>(std::max(threads, 1)), job.Blocks());
  workers.reserve(workerCount);
  for (std::size_t i = 0; i < workerCount; ++i) {
    workers.emplace_back([&job] { job.Work(); });
  }
  if (blockOffsets != nullptr) {
    blockOffsets->clear();
    blockOffsets->reserve(job.Blocks());
  }
  for (std::size_t index = 0; index < job.Blocks(); ++index) {
    const std::optional<std::vector<std::uint8_t>> piece = job.Take(index);
    if (!piece) {
      job.Stop();
      return {}; // the workers are joined before the job goes
    }
    if (blockOffsets != nullptr) {
      blockOffsets->push_back(static_cast<std::size_t>(stream.size()));
    }
    stream.append(reinterpret_cast<const char *>(piece->data()), static_cast<qsizetype>(piece->size()));
    if (progress) {
      progress(index + 1, job.Blocks());
    }
  }
  return stream;
}

} // namespace runtime
