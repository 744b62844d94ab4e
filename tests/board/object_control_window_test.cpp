// The object-control window as the tools find it: hidden, on top, "Übernehmen" alone in
// front, the step pad with "Abbrechen" hidden until a tool shows it.
#include "board/object_control_window.h"
#include "runtime/controls.h"
#include "runtime/windows.h"
#include "tests/board/tool_frame_fixture.h"
#include "tests/support/cut_texts.h"

namespace {

namespace C = shell::ControlNumbers;
namespace W = shell::WindowNumbers;
using boardtest::ToolFrameTest;

class ObjectControlWindow : public ToolFrameTest {};

// Checks the window as the fixture leaves it, before a tool has changed anything.
TEST_F(ObjectControlWindow, IsBuiltHiddenWithItsControlsInPlace) {
  ASSERT_TRUE(runtime::IsWindowValid(W::ObjectControl));
  EXPECT_TRUE(runtime::IsWindowHidden(W::ObjectControl));
  EXPECT_EQ(runtime::GetWindowCaption(W::ObjectControl), "Objektsteuerung");
  // The width is just enough for the rightmost button, which starts at 345 and is 20 wide.
  EXPECT_EQ(runtime::GetWindowClientWidth(W::ObjectControl), 365);
  EXPECT_EQ(runtime::GetWindowClientHeight(W::ObjectControl), 40);
  // The step controls between the pad and the last button are placed within the pad, not the
  // window: the transfer button ends at 110 + 80 = 190 across and 18 + 20 = 38 down, inside the
  // pad's 195 by 40. That is why StepMoveLeft can share position 0, 0 with the apply button.
  struct Placed {
    int Control;
    int X, Y, W, H;
    // An empty text means that the control's text is not checked.
    const char *Text;
  };
  const Placed controls[] = {
      {C::ObjectControlApplyButton, 0, 0, 85, 40, "Übernehmen"},
      {C::StepMovePad, 150, 0, 195, 40, ""},
      {C::StepMoveLeft, 0, 0, 20, 40, ""},
      {C::StepMoveRight, 40, 0, 20, 40, ""},
      {C::StepOneButton, 65, 0, 20, 18, "1"},
      {C::StepThirtyButton, 85, 0, 23, 18, "30"},
      {C::StepSpin, 65, 18, 40, 20, "1"}, // the 0 set at first lies below the range
      {C::ObjectControlCancelLink, 110, 0, 80, 20, "Abbrechen"},
      {C::StepTransferButton, 110, 18, 80, 20, "Pica übertragen"},
      {C::MoveToLastClickButton, 345, 0, 20, 40, "Y"},
  };
  for (const Placed &p : controls) {
    SCOPED_TRACE(p.Control);
    // A missing control ends the test here, before its position and size are asked for.
    ASSERT_TRUE(runtime::IsControlValid(p.Control));
    EXPECT_EQ(runtime::GetControlWindow(p.Control), W::ObjectControl);
    EXPECT_EQ(runtime::GetControlLeft(p.Control), p.X);
    EXPECT_EQ(runtime::GetControlTop(p.Control), p.Y);
    EXPECT_EQ(runtime::GetControlWidth(p.Control), p.W);
    EXPECT_EQ(runtime::GetControlHeight(p.Control), p.H);
    if (*p.Text != '\0') {
      EXPECT_EQ(runtime::GetControlText(p.Control), QString::fromUtf8(p.Text));
    }
  }
  EXPECT_EQ(runtime::GetControlAttribute(C::StepSpin, runtime::SpinMinimum), 1) << "the least step";
  EXPECT_EQ(runtime::GetControlAttribute(C::StepSpin, runtime::SpinMaximum), 999);
  // State and text must agree: both show 1, the lower limit, after the 0 set at first was raised
  // into the range.
  EXPECT_EQ(runtime::GetControlState(C::StepSpin), 1) << "the step in use is the one shown";
  EXPECT_TRUE(runtime::IsControlHidden(C::StepMovePad));
  EXPECT_EQ(runtime::GetControlColour(C::ObjectControlCancelLink, runtime::ColourText), 0x00FFFF);
}

// Guards against texts that no longer fit after a change of font, wording or control size.
// CutTexts must report nothing in either state of the pad.
TEST_F(ObjectControlWindow, ShowsEveryTextWholeWithAndWithoutTheStepPad) {
  // The window is built hidden, so it is shown first to examine the texts as a user would see
  // them.
  runtime::SetWindowHidden(W::ObjectControl, false);
  // The pad's own texts come into view only in the second pass, when it is no longer hidden.
  for (const bool padHidden : {true, false}) {
    runtime::SetControlHidden(C::StepMovePad, padHidden);
    EXPECT_EQ(testsupport::CutTexts(runtime::GetWindowHandle(W::ObjectControl)), "") << padHidden;
  }
}

} // namespace
