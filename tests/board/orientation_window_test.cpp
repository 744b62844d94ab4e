// The orientation window: one thumbnail size at every zoom level, opened only while the
// board is idle, and never twice.
#include "board/orientation_thumbnail.h"
#include "runtime/windows.h"
#include "tests/board/tool_frame_fixture.h"

namespace {

namespace C = shell::ControlNumbers;
namespace W = shell::WindowNumbers;
using boardtest::ToolFrameTest;
using shell::Globals;

class OrientationWindow : public ToolFrameTest {};

// The sheet is set up anew at each zoom level and its measures are passed on with that level, so
// the thumbnail calculation has to cancel the zoom out again.
TEST_F(OrientationWindow, TheThumbnailOfAnA4PortraitSheetHasOneSizeAtEveryZoomLevel) {
  // Holds the size found at zoom 5, against which the sizes at 10 and 20 are compared.
  QSize first;
  for (const int zoom : {5, 10, 20}) {
    UseSheet({.DocumentType = shell::DocumentTypeCodes::A4Portrait, .ZoomLevel = zoom});
    const QSize size = board::OrientationThumbnailSize(Globals.SheetWidth, Globals.SheetHeight,
                                                       Globals.SheetBorder, Globals.ZoomLevel);
    // The portrait check is needed just once, since the later sizes must equal this one. On this
    // first pass the comparison below holds by itself.
    if (zoom == 5) {
      first = size;
      EXPECT_GT(size.height(), size.width()) << "portrait";
    }
    EXPECT_EQ(size, first) << zoom;
  }
}

TEST_F(OrientationWindow, OpensOnlyWhileTheBoardIsIdleAndOnlyOnce) {
  // Stands for a board in use: the menu item must then leave no window behind.
  Globals.WorkMode = shell::WorkModeCodes::SetSquare;
  board::ShowOrientationWindowItem();
  EXPECT_FALSE(runtime::IsWindowValid(W::Orientation));

  Globals.WorkMode = shell::WorkModeCodes::Idle;
  board::ShowOrientationWindowItem();
  // The checks that follow read the window and its picture, so the test stops if none was opened.
  ASSERT_TRUE(runtime::IsWindowValid(W::Orientation));
  EXPECT_EQ(runtime::GetWindowCaption(W::Orientation), "Orientierungsfenster");
  // Calculated from the same sheet values the window was opened with, so window and picture are
  // held to the calculation instead of to fixed numbers.
  const QSize size = board::OrientationThumbnailSize(Globals.SheetWidth, Globals.SheetHeight,
                                                     Globals.SheetBorder, Globals.ZoomLevel);
  EXPECT_EQ(runtime::GetWindowClientWidth(W::Orientation), size.width());
  EXPECT_EQ(runtime::GetImageWidth(shell::ImageNumbers::OrientationPicture), size.width());
  EXPECT_EQ(runtime::GetImageHeight(shell::ImageNumbers::OrientationPicture), size.height());

  // A second choice raises the open window instead of making another.
  runtime::SetWindowCaption(W::Orientation, QStringLiteral("schon offen"));
  board::ShowOrientationWindowItem();
  // A window built anew would carry its usual caption again, so the changed one proves that the
  // first window is still there.
  EXPECT_EQ(runtime::GetWindowCaption(W::Orientation), "schon offen");
}

} // namespace
