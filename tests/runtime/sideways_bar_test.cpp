// A sideways scroll area (a bar of panels): it scrolls only where the controls shown in it need
// more width than it shows, a scroll bar then added below them, and every control can be
// pressed once the bar is scrolled to it.
#include "runtime/control_reach.h"
#include "runtime/control_registry.h"
#include "runtime/controls.h"
#include "runtime/numbers.h"
#include "tests/runtime/window_fixture.h"

#include <QAbstractButton>
#include <QApplication>
#include <QScrollArea>
#include <QScrollBar>
#include <QWheelEvent>
#include <gtest/gtest.h>
#include <set>

namespace {

using testsupport::WindowTest;

constexpr int kBar = 1;
constexpr int kPanel = 2;
constexpr int kBarWidth = 300;
constexpr int kBarHeight = 40;
constexpr int kFlags = runtime::ScrollAreaBorderless | runtime::ScrollAreaSideways;

// The buttons of the panel, left to right; the last reaches past the bar.
struct PanelButton {
  int Number;
  int X;
  int Width;
};
constexpr PanelButton kButtons[] = {{3, 10, 80}, {4, 250, 80}, {5, 400, 90}, {6, 540, 60}};
constexpr int kPanelWidth = 620; // within the test window
constexpr int kHiddenButton = 7; // in the bar beside the panel, hidden: no reason to scroll to it
constexpr int kHiddenButtonX = 900;

class SidewaysBarTest : public WindowTest {
protected:
  void SetUp() override { MakeBar(kFlags); }
  void MakeBar(int flags) {
    WindowTest::SetUp();
    ASSERT_EQ(runtime::CreateScrollAreaControl(kBar, 0, 10, kBarWidth, kBarHeight, kBarWidth, kBarHeight, 10,
                                               flags),
              1);
    runtime::BeginChildControls(kBar);
    ASSERT_EQ(runtime::CreateContainerControl(kPanel, 0, 0, kPanelWidth, kBarHeight), 1);
    runtime::BeginChildControls(kPanel);
    for (const PanelButton &button : kButtons) {
      ASSERT_EQ(
          runtime::CreateButtonControl(button.Number, button.X, 5, button.Width, 30, QStringLiteral("Knopf")),
          1);
    }
    runtime::EndChildControls();
    ASSERT_EQ(runtime::CreateButtonControl(kHiddenButton, kHiddenButtonX, 5, 80, 30, QStringLiteral("Fort")),
              1);
    runtime::SetControlHidden(kHiddenButton, true);
    runtime::EndChildControls();
    Settle();
  }
  static QScrollBar *Across() {
    return qobject_cast<QScrollArea *>(runtime::FindControl(kBar)->widget())->horizontalScrollBar();
  }
  static bool Pressable(int control) {
    return runtime::WhyControlCannotBePressed(control, runtime::ControlCentre(control)).isEmpty();
  }
};

TEST_F(SidewaysBarTest, ScrollsToEveryControlItsPanelShowsAndNoFurther) {
  const PanelButton &last = kButtons[std::size(kButtons) - 1];
  EXPECT_EQ(runtime::GetControlAttribute(kBar, runtime::ScrollAreaInnerWidth), last.X + last.Width);
  EXPECT_TRUE(Across()->isVisible());
  // The scroll bar goes below the panel: the panel keeps the bar's height.
  EXPECT_EQ(runtime::GetControlAttribute(kBar, runtime::ScrollAreaViewHeight), kBarHeight);
  EXPECT_EQ(runtime::GetControlHeight(kBar), kBarHeight + Across()->height());
  for (const PanelButton &button : kButtons) {
    SCOPED_TRACE(button.Number);
    // Pressed at its centre.
    EXPECT_EQ(Pressable(button.Number), button.X + button.Width / 2 < kBarWidth);
    // Scrolled so that the button's right edge meets the bar's: it can be pressed.
    runtime::SetControlAttribute(kBar, runtime::ScrollAreaX,
                                 std::max(0, button.X + button.Width - kBarWidth));
    EXPECT_TRUE(Pressable(button.Number));
    EXPECT_TRUE(runtime::WhyControlCannotBePressed(kBar, runtime::ScrollPoint(kBar)).isEmpty())
        << "its scroll bar can be dragged";
    runtime::SetControlAttribute(kBar, runtime::ScrollAreaX, 0);
  }
}

TEST_F(SidewaysBarTest, TheWheelOverTheBarScrollsItSideways) {
  QWidget *view = qobject_cast<QScrollArea *>(runtime::FindControl(kBar)->widget())->viewport();
  const QPointF point(10, 10);
  QWheelEvent wheel(point, view->mapToGlobal(point), QPoint(), QPoint(0, -120), Qt::NoButton, Qt::NoModifier,
                    Qt::NoScrollPhase, false);
  QApplication::sendEvent(view, &wheel);
  EXPECT_GT(runtime::GetControlAttribute(kBar, runtime::ScrollAreaX), 0);
  EXPECT_EQ(runtime::GetControlAttribute(kBar, runtime::ScrollAreaY), 0);
}

TEST_F(SidewaysBarTest, HasNoScrollBarWhereItsControlsFit) {
  const auto fits = [] {
    EXPECT_FALSE(Across()->isVisible());
    EXPECT_EQ(runtime::GetControlHeight(kBar), kBarHeight);
    for (const PanelButton &button : kButtons) {
      EXPECT_TRUE(Pressable(button.Number)) << button.Number;
    }
  };
  // A wider bar: the panel fits.
  runtime::SetControlBounds(kBar, runtime::kKeepCoordinate, runtime::kKeepCoordinate, kPanelWidth,
                            runtime::kKeepCoordinate);
  Settle();
  fits();
  // Back to the narrow bar, then the controls past it hidden: what shows fits again.
  runtime::SetControlBounds(kBar, runtime::kKeepCoordinate, runtime::kKeepCoordinate, kBarWidth,
                            runtime::kKeepCoordinate);
  Settle();
  EXPECT_TRUE(Across()->isVisible());
  for (const PanelButton &button : kButtons) {
    runtime::SetControlHidden(button.Number, button.X + button.Width > kBarWidth);
  }
  Settle();
  EXPECT_FALSE(Across()->isVisible());
  EXPECT_EQ(runtime::GetControlHeight(kBar), kBarHeight);
}

// A bar with arrows at its ends instead of a scroll bar (a row with no room below it).
class ArrowBarTest : public SidewaysBarTest {
protected:
  void SetUp() override { MakeBar(kFlags | runtime::ScrollAreaArrows); }
};

TEST_F(ArrowBarTest, KeepsItsHeightAndItsRightArrowReachesEveryControl) {
  EXPECT_EQ(runtime::GetControlHeight(kBar), kBarHeight);
  EXPECT_EQ(runtime::BarScrollArrow(kBar, false) != nullptr, true);
  QAbstractButton *right = runtime::BarScrollArrow(kBar, true);
  ASSERT_NE(right, nullptr);
  EXPECT_FALSE(runtime::BarScrollArrow(kBar, false)->isEnabled())
      << "at the start the left arrow goes nowhere";
  std::set<int> reached;
  for (int clicks = 0;; ++clicks) {
    ASSERT_LT(clicks, kPanelWidth) << "the right arrow never reaches the bar's end";
    for (const PanelButton &button : kButtons) {
      if (Pressable(button.Number)) {
        reached.insert(button.Number);
      }
    }
    if (!right->isEnabled()) {
      break;
    }
    EXPECT_TRUE(runtime::WhyControlCannotBePressed(kBar, runtime::TabArrowPoint(kBar, *right)).isEmpty());
    right->click();
  }
  EXPECT_EQ(reached.size(), std::size(kButtons));
}

TEST_F(ArrowBarTest, ShowsNoArrowsWhereItsControlsFit) {
  runtime::SetControlBounds(kBar, runtime::kKeepCoordinate, runtime::kKeepCoordinate, kPanelWidth,
                            runtime::kKeepCoordinate);
  Settle();
  EXPECT_EQ(runtime::BarScrollArrow(kBar, false), nullptr);
  EXPECT_EQ(runtime::BarScrollArrow(kBar, true), nullptr);
  for (const PanelButton &button : kButtons) {
    EXPECT_TRUE(Pressable(button.Number)) << button.Number;
  }
}

} // namespace
