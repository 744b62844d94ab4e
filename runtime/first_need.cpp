/*
 * Keeps a list of builders in the order they were registered and runs one when a window or control
 * number it lists is needed. The registries call the detail functions with a number; the first
 * builder that lists it is removed and run, and the result tells whether there was one. The
 * queries only search the list and change nothing.
 */
#include "runtime/first_need.h"

#include "runtime/control_registry.h"

#include <algorithm>

namespace runtime {

namespace {

struct WaitingBuilder {
  FirstNeed Makes;
  std::function<void()> Build;
};

std::vector<WaitingBuilder> &Waiting() {
  static std::vector<WaitingBuilder> waiting;
  return waiting;
}

bool Holds(const std::vector<int> &numbers, int number) {
  return std::find(numbers.begin(), numbers.end(), number) != numbers.end();
}

bool Opens(const WaitingBuilder &builder, int window) {
  return Holds(builder.Makes.Windows, window);
}

bool Makes(const WaitingBuilder &builder, int control) {
  return Holds(builder.Makes.Controls, control);
}

// Runs the first builder that waits for the number. It leaves the list before it runs:
// what it names while building finds it gone and waits for nothing.
template <typename Waits> bool RunFirst(Waits waits) {
  auto &waiting = Waiting();
  const auto found = std::find_if(waiting.begin(), waiting.end(), waits);
  if (found == waiting.end()) {
    return false;
  }
  // The builder is moved into a local because erase destroys its element, and Build may itself
  // register builders, which can reallocate the vector.
  const WaitingBuilder builder = std::move(*found);
  waiting.erase(found);
  KeepingCreationTarget(builder.Build);
  return true;
}

} // namespace

void BuildOnFirstNeed(FirstNeed makes, std::function<void()> build) {
  Waiting().push_back({std::move(makes), std::move(build)});
}

void ForgetFirstNeeds() {
  Waiting().clear();
}

bool IsWindowWaitingForFirstNeed(int window) {
  return detail::IsWindowWaitingForFirstNeed(window);
}

bool IsControlWaitingForFirstNeed(int control) {
  return std::any_of(Waiting().begin(), Waiting().end(),
                     [control](const WaitingBuilder &builder) { return Makes(builder, control); });
}

namespace detail {

bool IsWindowWaitingForFirstNeed(int window) {
  return std::any_of(Waiting().begin(), Waiting().end(),
                     [window](const WaitingBuilder &builder) { return Opens(builder, window); });
}

bool BuildWindowOnFirstNeed(int window) {
  return RunFirst([window](const WaitingBuilder &builder) { return Opens(builder, window); });
}

void DropWindowFirstNeed(int window) {
  // Removes every builder that lists the window, with all its other numbers: dropping window 3 of
  // a builder for window 3 and controls 10 and 11 ends the wait for those controls too.
  std::erase_if(Waiting(), [window](const WaitingBuilder &builder) { return Opens(builder, window); });
}

bool BuildControlOnFirstNeed(int control) {
  return RunFirst([control](const WaitingBuilder &builder) { return Makes(builder, control); });
}

} // namespace detail

} // namespace runtime
