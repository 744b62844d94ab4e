#pragma once
// The runtime's numbered objects: windows, controls, menus, status bars, pictures, fonts,
// open files, folder listings and archives are each addressed by numbers the program
// chooses, one number space per kind.
//
// - Creating an object under a number in use replaces the old object.
// - kAnyNumber asks for a free number. Every kind hands out free numbers the same way
//   (NextFreeNumber): from kFirstFreeNumber on, far above every fixed number the program
//   uses, so a free number never collides with an object it creates later under a number
//   of its own.
// - A creating operation returns 0 when it failed; otherwise the new number when
//   kAnyNumber was passed, else 1 (CreationResult).
// - An operation on a number that holds no object reports it to the unknown-number
//   handler and then does nothing (getters give their empty value). The program sets no
//   handler, so there it stays silent; tests and scenarios fail with the number and the
//   operation. Disposing of an unknown number and the IsXValid queries report nothing.
#include "runtime/core/call_site.h"

#include <QString>
#include <algorithm>
#include <functional>
#include <map>
#include <optional>
#include <utility>

namespace runtime {

// Passed instead of a number: the runtime picks a free one and returns it.
inline constexpr int kAnyNumber = -1;
inline constexpr int kFirstFreeNumber = 1000000;

// The first unused number from kFirstFreeNumber on.
template <typename Value> int NextFreeNumber(const std::map<int, Value> &space) {
  int number = kFirstFreeNumber;
  for (auto it = space.lower_bound(number); it != space.end() && it->first == number; ++it) {
    ++number;
  }
  return number;
}

// Numbers an object can be created under: 0 and more, or kAnyNumber.
constexpr bool IsCreatableNumber(int number) {
  return number >= 0 || number == kAnyNumber;
}

// The result of a creating operation that succeeded: the number it chose for kAnyNumber,
// else 1 (a fixed number may be 0, which would read as a failure).
constexpr int CreationResult(int requested, int number) {
  return requested == kAnyNumber ? number : 1;
}

// An operation that named an object that does not exist.
struct UnknownNumber {
  QString Kind; // "control", "window", "picture", "font", "menu item", ...
  int Number = 0;
  QString Operation; // the runtime procedure, e.g. "SetControlText"
};

// Called for every unknown number; an empty function (the default) ignores them.
void SetUnknownNumberHandler(std::function<void(const UnknownNumber &)> handler);
// Reports an unknown number. `where` names the runtime procedure that was called (the
// caller's own name, unless given).
void ReportUnknownNumber(const char *kind, int number, CallSite where = CallSite::current());
// The bare procedure name of a function signature ("void runtime::SetControlText(int, ...)"
// gives "SetControlText").
QString ProcedureName(const char *signature);

template <typename T> class NumberedObjects {
public:
  // The number an object created with `number` gets: the number itself when it is 0 or
  // more, a free number for kAnyNumber, nothing for any other negative number.
  std::optional<int> Choose(int number) const {
    if (!IsCreatableNumber(number)) {
      return std::nullopt;
    }
    return number == kAnyNumber ? NextFreeNumber(objects_) : number;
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
  std::map<int, T> objects_;
};

} // namespace runtime
