#pragma once
// Number spaces of windows, controls, menus and status bars.
//
// The program chooses the number of every object; -1 asks the runtime for a free one.
// Free numbers start far above every fixed number the program uses, so a free number
// never collides with an object the program creates later under a number of its own.
#include <QCoreApplication>
#include <map>
#include <memory>

namespace runtime {

constexpr int kFreeNumber = -1;
constexpr int kFirstFreeNumber = 1000000;
// Passed as a coordinate or size, keeps the current value.
constexpr int kKeepCoordinate = -65535;

// The first unused number from kFirstFreeNumber on.
template <typename Value> int NextFreeNumber(const std::map<int, Value> &space) {
  int number = kFirstFreeNumber;
  for (auto it = space.lower_bound(number); it != space.end() && it->first == number; ++it) {
    ++number;
  }
  return number;
}

// Qt objects still held when the program ends without the end routine (runtime_end.h)
// are left to the operating system: deleting a widget after the QApplication has gone is
// not allowed. Registries call this for each object they hold from their destructors.
template <typename Object> void AbandonIfApplicationGone(std::unique_ptr<Object> &object) {
  if (QCoreApplication::instance() == nullptr) {
    static_cast<void>(object.release());
  }
}

} // namespace runtime
