#include "board/pending_margins.h"

#include <utility>

namespace board {

namespace {

std::function<void()> &PendingStep() {
  static std::function<void()> step;
  return step;
}

} // namespace

void DeferSheetMargins(std::function<void()> step) {
  PendingStep() = std::move(step);
}

void SettleSheetMargins() {
  // Taken out before it runs: it runs once.
  const std::function<void()> step = std::exchange(PendingStep(), nullptr);
  if (step) {
    step();
  }
}

} // namespace board
