/*
 * Builds the main window hidden and fills it with its controls in one fixed sequence. Pictures,
 * fonts, drawing defaults and icons are prepared before the window opens; if opening fails, the
 * build stops there and no control is made. The client size is measured once and handed to the
 * start area, board area, side panel and splitter, while the sheet size is passed on through
 * Globals. The finished window is left hidden for the start-up to show.
 */
#include "app/main_window.h"

#include "app/main_window_regions.h"
#include "app/main_window_resources.h"
#include "app/tool_row.h"
#include "paper/sheet_background.h"
#include "runtime/menus.h"
#include "runtime/windows.h"
#include "shell/arrow_icons.h"
#include "shell/global_state.h"
#include "shell/numbers.h"
#include "shell/option_panels.h"
#include "worksheet/start_mode.h"
#include "worksheet/text_context_menu.h"

namespace shell::program {

namespace {

constexpr int kSilver = 0xC0C0C0;
constexpr int kTextBoxFontPoints = 8;
constexpr const char *kTextBoxFontFamily = "Courier New";
constexpr const char *kMainWindowTitle = "Brettolo-Arbeitsblätter (USB)";
constexpr int kFirstMonitor = 0;
constexpr int kMonitorWidthMargin = 60;
constexpr int kMonitorHeightMargin = 100;
constexpr int kOpeningPosition = 25; // overridden by the centring
constexpr int kMainWindowFlags = runtime::WindowTitleBar | runtime::WindowCloseBox | runtime::WindowSizeable |
                                 runtime::WindowMinimiseBox | runtime::WindowMaximiseBox |
                                 runtime::WindowCentred;
// The empty bar the menu builders show while they rebuild the main menu.
constexpr const char *kBlankMenuTitle = " ";
constexpr int kStartModeAfterStartUp = 0;
constexpr int kPixelsPerHundred = 70;
constexpr int kHundred = 100;

void SetDrawingDefaults() {
  Globals.TextBoxFontName = QString::fromLatin1(kTextBoxFontFamily);
  Globals.TextBoxFontSize = kTextBoxFontPoints;
  Globals.DrawColour = kSilver;
  Globals.CurrentFillColour = kSilver;
}

bool OpenMainWindow() {
  // On a 1920 by 1080 monitor this asks for a window of 1860 by 980.
  const int width = runtime::GetMonitorWidth(kFirstMonitor) - kMonitorWidthMargin;
  const int height = runtime::GetMonitorHeight(kFirstMonitor) - kMonitorHeightMargin;
  return runtime::OpenAppWindow(WindowNumbers::Main, kOpeningPosition, kOpeningPosition, width, height,
                                QString::fromUtf8(kMainWindowTitle),
                                kMainWindowFlags | runtime::WindowHidden) != 0;
}

void MakeBlankMenuBar() {
  if (runtime::CreateMenuBar(MenuNumbers::EmptyMainMenu, WindowNumbers::Main) == 0) {
    return;
  }
  runtime::AddMenuTitle(QString::fromLatin1(kBlankMenuTitle));
  runtime::SetMenuBarHidden(MenuNumbers::EmptyMainMenu, true);
}

void SetSheetSize() {
  // The border is a part of the height just computed, so the height has to be set first; both
  // sides scale with CellPixels, which must already hold its value.
  Globals.SheetHeight = Globals.CellPixels * SheetShortSideCells;
  Globals.SheetWidth = Globals.CellPixels * SheetLongSideCells;
  Globals.SheetBorder = Globals.SheetHeight * StartScreenBorderPart;
}

} // namespace

int SplitterPositionForMonitor(int monitorWidth) {
  // The integer division comes first and drops the part hundred: 1366 gives 13 * 70 = 910, and a
  // width below 100 gives 0.
  return monitorWidth / kHundred * kPixelsPerHundred;
}

void BuildMainWindow() {
  LoadMainWindowPictures();
  MakeMainWindowFonts();
  SetDrawingDefaults();
  MakeArrowIcons();
  MakeScratchImages();
  if (!OpenMainWindow()) {
    return;
  }
  // This is the client area at the opening size, since the window is maximised only at the end;
  // StartUp calls LayoutMainWindow after the build.
  const InnerSize inner{runtime::GetWindowClientWidth(WindowNumbers::Main),
                        runtime::GetWindowClientHeight(WindowNumbers::Main)};
  MakeBlankMenuBar();
  worksheet::BuildTextContextMenu();
  runtime::UseWindowForControls(WindowNumbers::Main);
  BuildStartArea(inner);
  SetSheetSize();
  BuildToolRow();
  BuildBoardArea(inner);
  BuildSidePanel(inner);
  BuildSplitter(inner);
  BuildHowToButton();
  BuildOptionBar();
  BuildCalcButtonColumn();
  BuildPageNavigator();
  worksheet::EnterStartMode(kStartModeAfterStartUp);
  BuildStatusBar();
  Globals.LastObjectId = 0;
  sheets::DrawSheetBackground();
  Globals.DrawColour = kSilver;
  // Qt paints the window double-buffered: no flicker-reduced erasing to switch on.
  runtime::SetWindowMaximised(WindowNumbers::Main, true);
  runtime::SetWindowHidden(WindowNumbers::Main, true);
}

} // namespace shell::program
