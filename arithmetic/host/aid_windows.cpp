#include "arithmetic/host/aid_windows.h"

#include "arithmetic/host/aid_geometry.h"
#include "arithmetic/host/tens_rods_drawing.h"
#include "arithmetic/written_state.h"
#include "runtime/controls.h"
#include "runtime/draw_target.h"
#include "runtime/fonts.h"
#include "runtime/numbers.h"
#include "runtime/raster_drawing.h"
#include "runtime/text_drawing.h"
#include "runtime/windows.h"
#include "shell/numbers.h"

#include <algorithm>

namespace arithmetic::host {

namespace {

namespace W = shell::WindowNumbers;
namespace C = shell::ControlNumbers;

constexpr int kAidWindowFlags = runtime::WindowTitleBar | runtime::WindowCloseBox;
constexpr int kPrimaryMonitor = 0;
// Without a known screen the pictures stay within this size.
constexpr int kFallbackScreenSide = 4096;

// The times table: 260 × 360, first 630 px left of the main window's client area's right
// edge, reopened at the screen's left edge; both 35 px from the top.
constexpr int kTimesTableWidth = 260;
constexpr int kTimesTableHeight = 360;
constexpr int kTimesTableRightOffset = 630;
constexpr int kReopenedLeft = 5;
constexpr int kAidWindowTop = 35;
constexpr runtime::Colour kTimesTableMark = 0xFF00FFFFu;

// The math kit opens at (5, 35), 400 × 400.
constexpr int kMathKitLeft = 5;

// Opens an aid window with its canvas filling it, kept on top of the other windows. An aid
// open under the same number (the math kit or the solution box) is replaced.
void OpenAidWindow(int window, int canvas, QPoint at, QSize size, const QString &caption) {
  runtime::OpenAppWindow(window, at.x(), at.y(), size.width(), size.height(), caption, kAidWindowFlags);
  runtime::CreateCanvasControl(canvas, 0, 0, size.width(), size.height());
  runtime::SetWindowTopmost(window, true);
}

QSize PrimaryScreen() {
  const int width = runtime::GetMonitorWidth(kPrimaryMonitor);
  const int height = runtime::GetMonitorHeight(kPrimaryMonitor);
  return {width > 0 ? width : kFallbackScreenSide, height > 0 ? height : kFallbackScreenSide};
}

// The left edge at which a window of this client width ends at the right edge of the main
// window's client area.
int LeftEndingAtMainWindowsRight(int clientWidth) {
  return runtime::GetWindowLeft(W::Main) + runtime::GetWindowClientWidth(W::Main) - clientWidth;
}

// The numbers of a task drawn as rows: at most the first kMostTaskRows.
std::vector<int> TaskRows(const AidTask &task) {
  const auto shown = std::min<std::size_t>(task.Numbers.size(), kMostTaskRows);
  return {task.Numbers.begin(), task.Numbers.begin() + static_cast<std::ptrdiff_t>(shown)};
}

void DrawSumPicture(const QString &taskText, const AidTask &task, int result) {
  runtime::DrawTextAt(kPictureTextLeft, kPictureTextTop, taskText, kAidTextColour);
  int y = kPictureTextTop;
  for (const int number : TaskRows(task)) {
    y = DrawUnitCubeRow(number, y);
  }
  DrawTensRodsResult(result, y + kResultDrop);
}

void DrawProductPicture(const QString &taskText, const AidTask &task, int result) {
  runtime::DrawTextAt(kPictureTextLeft, kPictureTextTop, taskText, kAidTextColour);
  const int rows = std::min(task.Numbers.empty() ? 0 : task.Numbers[0], kMostCubesInRow);
  const int cubes = task.Numbers.size() > 1 ? task.Numbers[1] : 0;
  int y = kPictureTextTop;
  for (int row = 1; row <= rows; ++row) {
    y = DrawUnitCubeRow(cubes, y);
    if (row == kProductGapAfterRow) {
      y += kProductRowGap;
    }
  }
  DrawTensRodsResult(result, y + kResultDrop);
}

void DrawDifferencePicture(const AidTask &task, int result) {
  const int minuend = task.Numbers.empty() ? 0 : task.Numbers[0];
  const int y = DrawUnitCubeRow(minuend, kDifferenceRowTop);
  // The cubes left show the result: none below 0, all of them when it exceeds the minuend.
  const int kept = std::clamp(result, 0, minuend);
  CrossOutUnitCubes(kept, minuend - kept, y);
}

} // namespace

void OpenTimesTableWindow() {
  const QPoint at(runtime::IsWindowValid(W::TimesTable)
                      ? kReopenedLeft
                      : LeftEndingAtMainWindowsRight(kTimesTableRightOffset),
                  kAidWindowTop);
  OpenAidWindow(W::TimesTable, C::TimesTableCanvas, at, {kTimesTableWidth, kTimesTableHeight},
                QStringLiteral("1x1 Tabelle"));
}

void DrawTimesTable() {
  if (!runtime::BeginDrawing(runtime::GetCanvasDrawTarget(C::TimesTableCanvas))) {
    return;
  }
  const WrittenCalcState &s = WrittenGlobals();
  runtime::SetDrawingMode(runtime::DrawingModeTransparent);
  runtime::SetDrawingFont(runtime::GetFontHandle(shell::FontNumbers::TaskLayerMedium));
  const int marked = MarkedTimesTableLine(s.WrittenCalcOperator, s.DivisionStep, s.TimesTableRow);
  for (int line = 1; line <= kTimesTableLines; ++line) {
    const int top = TimesTableLineTop(line);
    if (line == marked) {
      runtime::DrawBox(0, top, kTimesTableMarkWidth, kTimesTableMarkHeight, kTimesTableMark);
    }
    runtime::DrawTextAt(kTimesTableTextLeft, top, TimesTableLine(line, s.TimesTableFactor), kAidTextColour);
  }
  runtime::EndDrawing();
}

void OpenMathKitWindow() {
  OpenAidWindow(W::MathKit, C::MathKitCanvas, {kMathKitLeft, kAidWindowTop}, {kMathKitSide, kMathKitSide},
                QStringLiteral("Bertold´s Mathekasten"));
}

void ShowTensRodsResult(const QString &term) {
  const AidTask task = ReadAidTask(term);
  const int result = WrittenGlobals().AidNumber;
  const MathKitLayout layout = MathKitLayoutFor(task, result, PrimaryScreen());
  if (layout.Client.isEmpty()) {
    return; // a quotient, or no task: the window stays as it opened
  }
  const int width = layout.Client.width();
  const int height = layout.Client.height();
  runtime::SetWindowBounds(W::MathKit, LeftEndingAtMainWindowsRight(width), runtime::kKeepCoordinate, width,
                           height);
  runtime::SetControlBounds(C::MathKitCanvas, runtime::kKeepCoordinate, runtime::kKeepCoordinate, width,
                            height);
  if (!runtime::BeginDrawing(runtime::GetCanvasDrawTarget(C::MathKitCanvas))) {
    return;
  }
  runtime::SetDrawingMode(runtime::DrawingModeTransparent);
  runtime::SetDrawingFont(nullptr);
  runtime::DrawBox(0, 0, layout.Background.width(), layout.Background.height(), kAidPaperColour);
  switch (task.Operator) {
  case AidOperator::Sum:
    DrawSumPicture(term, task, result);
    break;
  case AidOperator::Product:
    DrawProductPicture(term, task, result);
    break;
  case AidOperator::Difference:
    DrawDifferencePicture(task, result);
    break;
  case AidOperator::None:
  case AidOperator::Quotient:
    break;
  }
  runtime::EndDrawing();
}

} // namespace arithmetic::host
