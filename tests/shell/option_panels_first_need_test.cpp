// The option panels are made when the program first names one of their controls: the list it
// recognises them by holds every control with a number of its own that they make.
#include "runtime/core/numbered.h"
#include "tests/shell/option_panels_fixture.h"

#include <algorithm>

namespace {

using namespace shelltest;

TEST_F(OptionPanelsTest, TheListOfThePanelsControlsHoldsEveryNumberedControlTheyMake) {
  build();
  QWidget *bar = runtime::GetControlHandle(cn::OptionBar);
  ASSERT_NE(bar, nullptr);
  const std::span<const int> listed = shell::OptionPanelControls();
  int numbered = 0;
  for (const QWidget *widget : bar->findChildren<QWidget *>()) {
    const runtime::Control *control = runtime::ControlOfWidget(widget);
    if (control == nullptr || control->number() >= runtime::kFirstFreeNumber) {
      continue;
    }
    ++numbered;
    EXPECT_NE(std::ranges::find(listed, control->number()), listed.end())
        << "control " << control->number() << " is not listed";
  }
  EXPECT_GT(numbered, 0);
}

} // namespace
