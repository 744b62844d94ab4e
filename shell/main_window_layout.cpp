/*
 * Computes where the main window's controls go from the client size, the splitter's panes and the
 * sheet measures in Globals. No positions are stored here: a step writes bounds to the runtime and
 * later steps read them back, so the order of calls is part of the result. The splitter is sized
 * first, the bars hang from its lower edge, and the board canvas and the orientation thumbnail
 * then follow the sheet size.
 */
#include "shell/main_window_layout.h"

#include "runtime/controls.h"
#include "runtime/first_need.h"
#include "runtime/images.h"
#include "runtime/numbers.h"
#include "runtime/status_bar.h"
#include "runtime/windows.h"
#include "shell/global_state.h"
#include "shell/numbers.h"
#include "shell/option_panels.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace shell {

namespace {

namespace cn = ControlNumbers;
constexpr int kWindow = WindowNumbers::Main;
constexpr int kKeep = runtime::kKeepCoordinate;

constexpr int kMinimumWidth = 850;
constexpr int kMinimumHeight = 250;
constexpr int kSplitterRightMargin = 10;
constexpr int kSplitterBottomMargin = 70; // below the menu bar and above the status bar
constexpr int kSideTabsMargin = 20;
constexpr int kPaneInset = 5;
constexpr int kPaneMargin = 10;
constexpr int kTreeExtraHeight = 5;
constexpr int kOptionBarRightRoom = 330;
constexpr int kNavigatorRightMargin = 30;
constexpr int kNavigatorDrop = 5;
constexpr int kToolRowRightMargin = 30;
constexpr int kHowToRightMargin = 30;
constexpr int kGalleryTop = 30;
// The canvas in the board area: 20 pixels below the top, with room to scroll around it.
constexpr int kCanvasTop = 20;
constexpr int kRoomRightOfCentred = 30;
constexpr int kRoomAround = 60;

// The orientation window's picture view and the thumbnail's divisor per zoom level.
constexpr int kOrientationView = 394;
struct ThumbnailDivisor {
  float Zoom;
  int Divisor;
};
constexpr std::array<ThumbnailDivisor, 3> kThumbnailDivisors = {{{5, 2}, {10, 4}, {20, 8}}};

int W(int control) {
  return runtime::GetControlWidth(control);
}
int H(int control) {
  return runtime::GetControlHeight(control);
}
int X(int control) {
  return runtime::GetControlLeft(control);
}
int Y(int control) {
  return runtime::GetControlTop(control);
}
int ClientWidth() {
  return runtime::GetWindowClientWidth(kWindow);
}
int ClientHeight() {
  return runtime::GetWindowClientHeight(kWindow);
}
// lround takes halves away from zero, so 2.5 gives 3 where a plain cast would cut it to 2.
int Rounded(float value) {
  return static_cast<int>(std::lround(value));
}

// Each side is raised on its own: a client area of 800 by 600 asks for 850 by 600. A window that
// is large enough is not touched.
void KeepMinimumSize() {
  const int width = ClientWidth();
  const int height = ClientHeight();
  if (width < kMinimumWidth || height < kMinimumHeight) {
    runtime::SetWindowBounds(kWindow, kKeep, kKeep, std::max(width, kMinimumWidth),
                             std::max(height, kMinimumHeight));
  }
}

void PlaceSidePanel() {
  runtime::SetControlBounds(cn::Splitter, kKeep, kKeep, ClientWidth() - kSplitterRightMargin,
                            ClientHeight() - runtime::GetMenuBarHeight() -
                                runtime::GetStatusBarHeight(cn::StatusBar) - kSplitterBottomMargin);
  runtime::SetControlBounds(cn::SideTabs, kKeep, kKeep, W(cn::SidePanel) - kSideTabsMargin, kKeep);
  // Reads back the splitter height set above, so that call has to come first. A splitter of 600
  // with tabs of 30 gives panes of 560, and the tree gets 565.
  const int paneHeight = H(cn::Splitter) - H(cn::SideTabs) - kPaneMargin;
  runtime::SetControlBounds(cn::HelpView, X(cn::SideTabs) + kPaneInset, kKeep, W(cn::SideTabs) - kPaneMargin,
                            paneHeight);
  // The info editor and the tree take their top from the help view, and the tree its height as
  // well, so the help view must be placed before both.
  runtime::SetControlBounds(cn::InfoEditor, X(cn::SideTabs) + kPaneInset, Y(cn::HelpView),
                            W(cn::SideTabs) - kPaneMargin, paneHeight);
  runtime::SetControlBounds(cn::Tree, X(cn::SideTabs) + kPaneInset, Y(cn::HelpView),
                            W(cn::SideTabs) - kPaneMargin, H(cn::HelpView) + kTreeExtraHeight);
}

// Starts from the splitter's lower edge, so PlaceSidePanel must already have run for the current
// window size.
void PlaceBars() {
  runtime::SetControlBounds(cn::OptionBar, kKeep, Y(cn::Splitter) + H(cn::Splitter),
                            ClientWidth() - kOptionBarRightRoom, kKeep);
  if (runtime::IsControlValid(cn::OptionBar)) {
    FitOptionPanels(W(cn::OptionBar));
  }
  // A navigator not built yet is placed as it is built.
  if (!runtime::IsControlWaitingForFirstNeed(cn::PageNavigator)) {
    PlacePageNavigator();
  }
  // A tool row not built yet is built to the window's width when it is first needed.
  if (!runtime::IsControlWaitingForFirstNeed(cn::ToolRow)) {
    runtime::SetControlBounds(cn::ToolRow, kKeep, kKeep, ClientWidth() - kToolRowRightMargin, kKeep);
  }
  runtime::SetControlBounds(cn::HowToButton, ClientWidth() - kHowToRightMargin, kKeep, kKeep, kKeep);
  LayoutStartScreen();
}

} // namespace

void PlacePageNavigator() {
  // The top comes from the option bar, so the bar has to be moved first. Subtracting the
  // navigator's own width keeps its right edge 30 pixels inside the client area.
  runtime::SetControlBounds(cn::PageNavigator, ClientWidth() - W(cn::PageNavigator) - kNavigatorRightMargin,
                            Y(cn::OptionBar) + kNavigatorDrop, kKeep, kKeep);
}

void PlaceBoardCanvas() {
  const float halfBorder = Globals.SheetBorder / 2;
  const int canvasWidth = W(cn::BoardCanvas);
  const int areaWidth = W(cn::BoardArea);
  const int innerHeight = Rounded(Globals.SheetHeight + halfBorder + kRoomAround);
  int innerWidth = 0;
  int canvasX = 0;
  // An area of 1000 and a canvas of 800 put the canvas at 100, and the inner width is the sheet
  // width plus half the border plus 130. A canvas at least as wide as the area starts at 0 with 60
  // to spare.
  if (canvasWidth < areaWidth) {
    canvasX = (areaWidth - canvasWidth) / 2;
    innerWidth = Rounded(Globals.SheetWidth + halfBorder + static_cast<float>(canvasX + kRoomRightOfCentred));
  } else {
    innerWidth = Rounded(Globals.SheetWidth + halfBorder + kRoomAround);
  }
  runtime::SetControlAttribute(cn::BoardArea, runtime::ScrollAreaInnerWidth, innerWidth);
  runtime::SetControlAttribute(cn::BoardArea, runtime::ScrollAreaInnerHeight, innerHeight);
  runtime::SetControlBounds(cn::BoardCanvas, canvasX, kCanvasTop, kKeep, kKeep);
}

namespace {

void RefreshOrientationThumbnail() {
  if (!runtime::IsWindowValid(WindowNumbers::Orientation)) {
    return;
  }
  // The zoom is compared exactly, so at a level other than 5, 10 or 20 the picture and its view
  // stay as they are.
  const auto found = std::find_if(kThumbnailDivisors.begin(), kThumbnailDivisors.end(),
                                  [](const ThumbnailDivisor &row) { return row.Zoom == Globals.ZoomLevel; });
  if (found == kThumbnailDivisors.end()) {
    return;
  }
  const float halfBorder = Globals.SheetBorder / 2;
  // At zoom 10 the divisor is 4, so a sheet width of 2000 with a half border of 20 gives 505.
  // Picture and view get the same size.
  const int width = Rounded((Globals.SheetWidth + halfBorder) / static_cast<float>(found->Divisor));
  const int height = Rounded((Globals.SheetHeight + halfBorder) / static_cast<float>(found->Divisor));
  runtime::ScaleImage(ImageNumbers::OrientationPicture, width, height);
  runtime::SetControlBounds(kOrientationView, kKeep, kKeep, width, height);
  runtime::SetControlState(kOrientationView, ImageNumbers::OrientationPicture);
}

} // namespace

void LayoutStartScreen() {
  PlaceSidePanel();
  // The gallery is sized from the start area, so both must exist; otherwise only the side panel is
  // placed.
  if (runtime::IsControlValid(cn::StartArea) && runtime::IsControlValid(cn::GalleryArea)) {
    runtime::SetControlBounds(cn::GalleryArea, kKeep, kKeep, W(cn::StartArea),
                              H(cn::StartArea) - kGalleryTop);
  }
}

void LayoutMainWindow() {
  // Comes first because the steps after it measure the client area.
  KeepMinimumSize();
  PlaceSidePanel();
  PlaceBars();
  PlaceBoardCanvas();
  RefreshOrientationThumbnail();
}

} // namespace shell
