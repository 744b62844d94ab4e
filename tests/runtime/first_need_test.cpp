/*
 * Checks windows and pictures that are registered with a builder and made when their number is
 * first used. Registering stores the builder under its numbers; an operation that names one of
 * them runs it and then carries on with the finished object. Opening, making, disposing or ending
 * the runtime under such a number drops the builder unused. The tests follow this by counting
 * builder runs, so the order of registering, counting and naming matters in each of them.
 */
#include "runtime/controls.h"
#include "runtime/first_need.h"
#include "runtime/images.h"
#include "runtime/runtime_end.h"
#include "runtime/windows.h"
#include "tests/runtime/window_fixture.h"

#include <QWidget>
#include <functional>
#include <gtest/gtest.h>

namespace {

using testsupport::WindowTest;

constexpr int kToolWindow = 7;
constexpr int kToolField = 70;
constexpr int kToolLabel = 71;
// Belongs to no builder and is never created, so asking for it must not build anything.
constexpr int kOtherControl = 72;
constexpr int kMainButton = 80;
constexpr int kLaterButton = 81;
constexpr int kWaitingPicture = 90;

class FirstNeedTest : public WindowTest {
protected:
  void SetUp() override {
    WindowTest::SetUp();
    runtime::UseWindowForControls(kWindow);
  }
  void TearDown() override {
    // Goes first: the builder holds `this` and must not outlive the test, nor be set off by the
    // clean-up calls that follow.
    runtime::ForgetFirstNeeds();
    runtime::CloseAppWindow(kToolWindow);
    runtime::DisposeImage(kWaitingPicture);
    WindowTest::TearDown();
  }

  // A hidden tool window with a field and a label, counted each time it is built.
  void WaitForToolWindow() {
    // Gives the window numbers and the control numbers that set off the builder. The call itself
    // builds nothing, so builds_ stays as it was.
    runtime::BuildOnFirstNeed({{kToolWindow}, {kToolField, kToolLabel}}, [this] {
      ++builds_;
      runtime::OpenAppWindow(kToolWindow, 0, 0, 200, 100, QStringLiteral("Werkzeug"), runtime::WindowHidden);
      runtime::CreateTextFieldControl(kToolField, 0, 0, 100, 20, QStringLiteral("0"));
      runtime::CreateLabelControl(kToolLabel, 0, 30, 100, 20, QStringLiteral("mm"));
    });
  }

  int builds_ = 0;
};

// Every operation that names the window or one of its controls finds them made, asking
// whether a control exists included; the window is made once.
TEST_F(FirstNeedTest, NamingAWaitingWindowOrItsControlBuildsItOnce) {
  // Each entry is run twice by the loop, so it must hold for a window just built as well as for
  // one that exists already.
  const std::pair<const char *, std::function<void()>> namings[] = {
      {"captioning the window",
       [] {
         runtime::SetWindowCaption(kToolWindow, QStringLiteral("Umrechner"));
         EXPECT_EQ(runtime::GetWindowCaption(kToolWindow), "Umrechner");
       }},
      {"asking for a control", [] { EXPECT_TRUE(runtime::IsControlValid(kToolLabel)); }},
      {"reading a control", [] { EXPECT_EQ(runtime::GetControlText(kToolField), "0"); }},
      {"writing a control",
       [] {
         runtime::SetControlText(kToolField, QStringLiteral("12"));
         EXPECT_EQ(runtime::GetControlText(kToolField), "12");
       }},
  };
  for (const auto &[what, name] : namings) {
    SCOPED_TRACE(what);
    // Removes the window built in the round before; otherwise the number would be in use and
    // nothing would wait.
    runtime::CloseAppWindow(kToolWindow);
    builds_ = 0;
    WaitForToolWindow();
    EXPECT_FALSE(runtime::IsControlValid(kOtherControl));
    // Window 8 is neither open nor registered, so the answer is null and window 7 goes on waiting.
    EXPECT_EQ(runtime::GetWindowHandle(kToolWindow + 1), nullptr);
    EXPECT_EQ(builds_, 0) << "other numbers leave it waiting";
    name();
    EXPECT_EQ(builds_, 1);
    EXPECT_TRUE(runtime::IsWindowHidden(kToolWindow));
    EXPECT_EQ(runtime::GetControlWindow(kToolField), kToolWindow);
    name();
    EXPECT_EQ(builds_, 1) << "it is built once";
  }
}

// Whether it is there and whether it is hidden are known without building it: the program
// asks so of every window before it closes the shown ones.
TEST_F(FirstNeedTest, AWaitingWindowCountsAsThereAndHiddenUntilItIsShown) {
  WaitForToolWindow();
  EXPECT_TRUE(runtime::IsWindowValid(kToolWindow));
  EXPECT_TRUE(runtime::IsWindowHidden(kToolWindow));
  EXPECT_EQ(builds_, 0);
  // Showing needs the real window, so the count goes from 0 to 1 here, and the builder's hidden
  // window is then made visible.
  runtime::SetWindowHidden(kToolWindow, false);
  EXPECT_EQ(builds_, 1);
  EXPECT_FALSE(runtime::IsWindowHidden(kToolWindow));
  EXPECT_TRUE(runtime::GetWindowHandle(kToolWindow)->isVisible());
}

TEST_F(FirstNeedTest, ControlsMadeAfterTheBuilderGoWhereTheyWentBefore) {
  runtime::CreateContainerControl(kMainButton, 0, 0, 300, 200);
  // From here new controls become children of the container in the main window.
  runtime::BeginChildControls(kMainButton);
  WaitForToolWindow();
  // The question sets off the builder in the middle of the container's controls. The builder opens
  // another window and makes controls there, so the current window and the current parent both
  // have to be restored afterwards.
  ASSERT_TRUE(runtime::IsControlValid(kToolField));
  ASSERT_EQ(builds_, 1);
  runtime::CreateButtonControl(kLaterButton, 10, 10, 80, 20, QStringLiteral("OK"));
  runtime::EndChildControls();
  EXPECT_EQ(runtime::GetControlWindow(kLaterButton), kWindow);
  // The window alone would not prove it: a control placed directly in the main window, outside the
  // container, would pass the check above.
  EXPECT_EQ(runtime::GetControlHandle(kLaterButton)->parentWidget(), runtime::GetControlHandle(kMainButton));
}

TEST_F(FirstNeedTest, AWindowOpenedAnewNoLongerWaits) {
  WaitForToolWindow();
  // Opening under a waiting number drops the builder. The field it would have made stays unknown,
  // and the caption is the new one rather than "Werkzeug".
  runtime::OpenAppWindow(kToolWindow, 0, 0, 300, 150, QStringLiteral("Neu"), runtime::WindowHidden);
  EXPECT_FALSE(runtime::IsControlValid(kToolField));
  EXPECT_EQ(runtime::GetWindowCaption(kToolWindow), "Neu");
  EXPECT_EQ(builds_, 0);
}

TEST_F(FirstNeedTest, TheRuntimesEndDropsWhatWaits) {
  WaitForToolWindow();
  runtime::EndRuntime();
  // Before the end this question was answered with yes for a waiting window; now nothing is
  // registered, and asking for the field builds nothing either.
  EXPECT_FALSE(runtime::IsWindowValid(kToolWindow));
  EXPECT_FALSE(runtime::IsControlValid(kToolField));
  EXPECT_EQ(builds_, 0);
}

TEST_F(FirstNeedTest, AWaitingPictureIsMadeWhenFirstNamedUnlessMadeOtherwise) {
  int loads = 0;
  const auto waitForPicture = [&loads] {
    // Clears the number first, whether a picture or a waiting builder holds it, so each round
    // starts alike.
    runtime::DisposeImage(kWaitingPicture);
    runtime::MakeImageOnFirstNeed(kWaitingPicture, [&loads] {
      ++loads;
      runtime::MakeImage(kWaitingPicture, 4, 3);
    });
  };
  waitForPicture();
  EXPECT_EQ(loads, 0);
  // Asking for the width makes the 4 by 3 picture; the question after it finds the picture there,
  // and the count stays at 1.
  EXPECT_EQ(runtime::GetImageWidth(kWaitingPicture), 4);
  EXPECT_TRUE(runtime::IsImageValid(kWaitingPicture));
  EXPECT_EQ(loads, 1);

  waitForPicture();
  // Fetching the handle sets off the builder just as asking for the width does.
  ASSERT_NE(runtime::GetImageHandle(kWaitingPicture), nullptr);
  EXPECT_EQ(runtime::GetImageHandle(kWaitingPicture)->height(), 3);
  EXPECT_EQ(loads, 2);

  waitForPicture();
  // Takes the number directly, so the builder is dropped: the width is 8, not 4.
  runtime::MakeImage(kWaitingPicture, 8, 8);
  EXPECT_EQ(runtime::GetImageWidth(kWaitingPicture), 8)
      << "a picture made under the number replaces what waited";
  waitForPicture();
  // Disposing of a picture that still waits drops it without making it. The count stays at 2, from
  // the first two rounds.
  runtime::DisposeImage(kWaitingPicture);
  EXPECT_FALSE(runtime::IsImageValid(kWaitingPicture));
  EXPECT_EQ(loads, 2);
}

} // namespace
