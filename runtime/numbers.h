#pragma once
// Number spaces of windows, controls, menus and status bars.
//
// The program chooses the number of every object; -1 asks the runtime for a free one.
// Free numbers start far above every fixed number the program uses, so a free number
// never collides with an object the program creates later under a number of its own.
#include <map>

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

} // namespace runtime
