#pragma once
// Windows and controls made when they are first needed rather than at start. A builder
// waits until the program names one of the windows it opens or one of the controls it makes
// (asking whether a control exists names it too; a window that waits counts as there and
// hidden): then it runs, once, and the operation that named the window or control goes on
// with what it made. New controls go, after a builder ran, where they went before it.
#include <functional>
#include <vector>

namespace runtime {

// What a builder makes, by number.
struct FirstNeed {
  std::vector<int> Windows;
  std::vector<int> Controls;
};

// Makes `build` wait for the first need of one of the windows or controls it makes.
void BuildOnFirstNeed(FirstNeed makes, std::function<void()> build);

// The builders that still wait are dropped: the runtime ends.
void ForgetFirstNeeds();

// Whether the window waits for its builder: not built yet, counted as there and hidden.
bool IsWindowWaitingForFirstNeed(int window);
// Whether a builder waits to make the control: asking this does not run it.
bool IsControlWaitingForFirstNeed(int control);

namespace detail {
// Whether a builder waits for `window`: the window counts as there and hidden.
bool IsWindowWaitingForFirstNeed(int window);
// The window registry runs the builder that waits for `window`; true when one ran.
bool BuildWindowOnFirstNeed(int window);
// The window is opened by the program itself: the builder that waits for it is dropped.
void DropWindowFirstNeed(int window);
// The control registry runs the builder that waits for `control`; true when one ran.
bool BuildControlOnFirstNeed(int control);
} // namespace detail

} // namespace runtime
