#pragma once
// Objects addressed by small numbers that the program chooses (open files, folder
// listings, ...). Each kind of object has a number space of its own. Creating an object
// under a number in use replaces the old object; kAnyNumber asks for a free number,
// which the create operation then returns.
#include <map>
#include <optional>
#include <utility>

namespace runtime {

// Passed instead of a number: the runtime picks a free one and returns it.
inline constexpr int kAnyNumber = -1;

template <typename T> class NumberedObjects {
public:
  // The number an object created with `number` gets: the number itself when it is 0 or
  // more, a free number for kAnyNumber, nothing for any other negative number.
  std::optional<int> Choose(int number) const {
    if (number >= 0) {
      return number;
    }
    if (number != kAnyNumber) {
      return std::nullopt;
    }
    int candidate = kFirstFreeNumber;
    while (objects_.contains(candidate)) {
      ++candidate;
    }
    return candidate;
  }

  T *Find(int number) {
    const auto found = objects_.find(number);
    return found == objects_.end() ? nullptr : &found->second;
  }

  // Stores the object under the number, replacing (and destroying) an older one.
  T &Put(int number, T object) {
    objects_.erase(number);
    return objects_.emplace(number, std::move(object)).first->second;
  }

  // Takes the object out of the table; nothing when the number is not in use.
  std::optional<T> Take(int number) {
    const auto found = objects_.find(number);
    if (found == objects_.end()) {
      return std::nullopt;
    }
    std::optional<T> object(std::move(found->second));
    objects_.erase(found);
    return object;
  }

private:
  // Free numbers start far above the fixed numbers the program uses.
  static constexpr int kFirstFreeNumber = 100000;
  std::map<int, T> objects_;
};

} // namespace runtime
