// Placing the main window's regions for its size, after the window is built.
#include "runtime/controls.h"
#include "runtime/images.h"
#include "runtime/numbers.h"
#include "runtime/windows.h"
#include "shell/global_state.h"
#include "shell/main_window_layout.h"
#include "shell/numbers.h"
#include "tests/app/main_window_fixture.h"

#include <cmath>

namespace mainwindowtest {
namespace {

// Passed for a coordinate or a size, this leaves that value of the window or control as it is.
constexpr int kKeep = runtime::kKeepCoordinate;

// The window is built without pictures, since only places and sizes are checked. A test changes
// the window or a control, calls LayoutMainWindow itself and then compares the result.
class MainWindowLayout : public MainWindowTest {
protected:
  void SetUp() override {
    MainWindowTest::SetUp();
    build();
  }
  void resize(int width, int height) { runtime::SetWindowBounds(0, kKeep, kKeep, width, height); }
  // Sheet sizes are floats while controls and images have whole pixels; halves are rounded away
  // from zero, so 10.5 becomes 11.
  static int Rounded(float value) { return static_cast<int>(std::lround(value)); }
};

// The size asked for may lie below the minimum of 850 x 250. The layout then enlarges the window
// itself, each direction on its own: 900 x 100 keeps its width and gets the height 250.
TEST_F(MainWindowLayout, KeepsTheMinimumSizeAndPlacesTheBarsForTheWidth) {
  struct Case {
    int Width, Height;
    int LaidOutWidth, LaidOutHeight;
  };
  const Case kCases[] = {
      {600, 200, 850, 250}, {900, 100, 900, 250}, {1000, 700, 1000, 700}, {850, 250, 850, 250}};
  for (const Case &c : kCases) {
    SCOPED_TRACE(testing::Message() << c.Width << " x " << c.Height);
    resize(c.Width, c.Height);
    shell::LayoutMainWindow();
    // The width is read after the layout, because the places below follow the enlarged window.
    // Asked for 600, it is 850: the splitter 525 is then 840 wide, the bar 158 is 520, and button
    // 31 starts at 820.
    const int w = runtime::GetWindowClientWidth(0);
    ASSERT_EQ(w, c.LaidOutWidth);
    ASSERT_EQ(runtime::GetWindowClientHeight(0), c.LaidOutHeight);
    EXPECT_EQ(runtime::GetControlWidth(525), w - 10);
    EXPECT_EQ(runtime::GetControlWidth(158), w - 330);
    EXPECT_EQ(runtime::GetControlHeight(158), 40);
    EXPECT_EQ(runtime::GetControlTop(158), runtime::GetControlTop(525) + runtime::GetControlHeight(525));
    EXPECT_EQ(runtime::GetControlWidth(173), w - 30);
    EXPECT_EQ(runtime::GetControlLeft(31), w - 30);
    // The page navigator is 235 wide and stops 30 short of the right edge, which leaves the room
    // for button 31. In a window 1000 wide it starts at 735.
    EXPECT_EQ(runtime::GetControlLeft(179), w - 235 - 30);
    EXPECT_EQ(runtime::GetControlTop(179), runtime::GetControlTop(158) + 5);
    // the side panel's panes below its tabs
    EXPECT_EQ(runtime::GetControlWidth(454), runtime::GetControlWidth(174) - 20);
    for (const int pane : {573, 198, 217}) {
      EXPECT_EQ(runtime::GetControlLeft(pane), runtime::GetControlLeft(454) + 5) << pane;
      EXPECT_EQ(runtime::GetControlWidth(pane), runtime::GetControlWidth(454) - 10) << pane;
    }
    // The panes share the height the tabs leave, less 10. Only the tree 217 is 5 higher than the
    // other two.
    const int paneHeight = runtime::GetControlHeight(525) - runtime::GetControlHeight(454) - 10;
    EXPECT_EQ(runtime::GetControlHeight(573), paneHeight);
    EXPECT_EQ(runtime::GetControlHeight(198), paneHeight);
    EXPECT_EQ(runtime::GetControlHeight(217), paneHeight + 5);
    EXPECT_EQ(runtime::GetControlHeight(465), runtime::GetControlHeight(190) - 30);
  }
}

TEST_F(MainWindowLayout, CentresANarrowCanvasAndLeavesRoomAroundAWideOne) {
  const shell::GlobalState &g = shell::Globals;
  struct Case {
    int AreaWidth, CanvasWidth;
    int CanvasX;
    float RoomRight; // added to the sheet and half its border
  };
  // A canvas narrower than its area is centred with whole-number division: (1000 - 900) / 2 is 50,
  // while (1000 - 999) / 2 is 0. Its room on the right is that offset plus 30, so 80 and 30. From
  // equal widths on, the canvas starts at 0 and the room is 60.
  const Case kCases[] = {{1000, 900, 50, 80}, {1000, 999, 0, 30}, {1000, 1000, 0, 60}, {800, 1200, 0, 60}};
  for (const Case &c : kCases) {
    SCOPED_TRACE(testing::Message() << "area " << c.AreaWidth << ", canvas " << c.CanvasWidth);
    // Both widths are set before the layout, which takes them as it finds them; the other values
    // are kept.
    runtime::SetControlBounds(464, kKeep, kKeep, c.AreaWidth, kKeep);
    runtime::SetControlBounds(124, kKeep, kKeep, c.CanvasWidth, kKeep);
    shell::LayoutMainWindow();
    EXPECT_EQ(runtime::GetControlLeft(124), c.CanvasX);
    EXPECT_EQ(runtime::GetControlTop(124), 20);
    EXPECT_EQ(runtime::GetControlWidth(124), c.CanvasWidth) << "the layout never sizes the canvas";
    // The sum is rounded once at the end, not part by part. The height below has the same room of
    // 60 in every case, as the canvas is centred only sideways.
    EXPECT_EQ(runtime::GetControlAttribute(464, runtime::ScrollAreaInnerWidth),
              Rounded(g.SheetWidth + g.SheetBorder / 2 + c.RoomRight));
    EXPECT_EQ(runtime::GetControlAttribute(464, runtime::ScrollAreaInnerHeight),
              Rounded(g.SheetHeight + g.SheetBorder / 2 + 60));
  }
}

TEST_F(MainWindowLayout, RefreshesTheOrientationThumbnailOnlyWhileThatWindowIsOpen) {
  constexpr int kView = 394;
  // Closed: nothing of the orientation window is touched (an unknown number would fail).
  shell::LayoutMainWindow();

  ASSERT_NE(runtime::OpenAppWindow(shell::WindowNumbers::Orientation, 0, 0, 300, 200,
                                   QStringLiteral("Orientierung")),
            0);
  // The picture starts at 50 x 50, so each new size below must come from the layout.
  runtime::MakeImage(shell::ImageNumbers::OrientationPicture, 50, 50);
  runtime::CreateImageControl(kView, 10, 10, 50, 50, 0);
  const shell::GlobalState &g = shell::Globals;
  // The divisor grows with the zoom level, one for every 2.5 of it: 5 gives 2, 10 gives 4 and 20
  // gives 8.
  const std::pair<float, int> kZooms[] = {{5, 2}, {10, 4}, {20, 8}};
  for (const auto &[zoom, divisor] : kZooms) {
    shell::Globals.ZoomLevel = zoom;
    shell::LayoutMainWindow();
    const int width = Rounded((g.SheetWidth + g.SheetBorder / 2) / static_cast<float>(divisor));
    const int height = Rounded((g.SheetHeight + g.SheetBorder / 2) / static_cast<float>(divisor));
    EXPECT_EQ(runtime::GetImageWidth(shell::ImageNumbers::OrientationPicture), width) << zoom;
    EXPECT_EQ(runtime::GetImageHeight(shell::ImageNumbers::OrientationPicture), height) << zoom;
    EXPECT_EQ(runtime::GetControlState(kView), shell::ImageNumbers::OrientationPicture);
    // The thumbnail changes its size with the zoom but keeps its left edge where the window put
    // it.
    EXPECT_EQ(runtime::GetControlLeft(kView), 10);
  }
  // TearDown closes only the main window, so the orientation window must be closed here, or a
  // later test would find it open.
  runtime::CloseAppWindow(shell::WindowNumbers::Orientation);
}

} // namespace
} // namespace mainwindowtest
