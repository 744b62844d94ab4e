#include "arithmetic/host/solution_box.h"

#include "arithmetic/host/calc_box_text.h"
#include "arithmetic/host/calc_box_texts.h"
#include "arithmetic/solution_path.h"
#include "runtime/controls.h"
#include "runtime/numbers.h"
#include "runtime/windows.h"
#include "shell/codes.h"
#include "shell/global_state.h"
#include "shell/numbers.h"
#include "shell/object_kinds.h"

#include <QGuiApplication>
#include <QRect>
#include <QScreen>
#include <QSize>
#include <algorithm>

namespace arithmetic::host {

namespace {

namespace W = shell::WindowNumbers;
namespace C = shell::ControlNumbers;
using shell::Globals;

// The picture control of the window (the window's own number).
constexpr int kSolutionPicture = 406;
// The window opens at (5, 35), 400 x 400, with its picture control at (10, 10).
constexpr int kWindowLeft = 5;
constexpr int kWindowTop = 35;
constexpr int kWindowSide = 400;
constexpr int kPictureInset = 10;
constexpr int kPictureSide = 10;
// It opens hidden: a window shown and hidden at once may still take the size of its showing
// after it was fitted to its picture.
constexpr int kWindowFlags =
    runtime::WindowTitleBar | runtime::WindowCloseBox | runtime::WindowSizeable | runtime::WindowHidden;
// The path of the evaluation recorded in the step groups up to the first.
constexpr int kLastStepGroup = 0;
// DrawCalcBoxText: the layout by the working mode, not picked.
constexpr std::uint8_t kLayoutByMode = 0;
constexpr std::uint8_t kNotPicked = 0;

// The window as large as its picture, but no larger than the screen's work area right of and
// below the window's place.
QSize SolutionWindowSizeOnScreen(QSize picture) {
  const QScreen *screen = QGuiApplication::primaryScreen();
  if (screen == nullptr) {
    return picture;
  }
  const QRect area = screen->availableGeometry();
  return picture.boundedTo(
      QSize(std::max(1, area.right() - kWindowLeft), std::max(1, area.bottom() - kWindowTop)));
}

void ShowIfBuilt(int control) {
  if (runtime::IsControlValid(control)) {
    runtime::SetControlHidden(control, false);
  }
}

} // namespace

void OpenSolutionWindow() {
  if (runtime::IsWindowValid(W::SolutionBox)) {
    runtime::CloseAppWindow(W::SolutionBox);
  }
  if (runtime::OpenAppWindow(W::SolutionBox, kWindowLeft, kWindowTop, kWindowSide, kWindowSide,
                             QStringLiteral("Lösungsbox"), kWindowFlags) == 0) {
    return;
  }
  runtime::SetWindowHidden(W::SolutionBox, true);
  runtime::CreateImageControl(kSolutionPicture, kPictureInset, kPictureInset, kPictureSide, kPictureSide,
                              shell::ImageNumbers::Portrait);
  runtime::SetWindowTopmost(W::SolutionBox, true);
}

void FitSolutionWindow(int width, int height) {
  if (runtime::IsControlValid(kSolutionPicture)) {
    runtime::SetControlBounds(kSolutionPicture, 0, 0, width, height);
  }
  if (runtime::IsWindowValid(W::SolutionBox)) {
    const QSize fitted = SolutionWindowSizeOnScreen({width, height});
    runtime::SetWindowBounds(W::SolutionBox, runtime::kKeepCoordinate, runtime::kKeepCoordinate,
                             fitted.width(), fitted.height());
  }
}

void ShowSolutionPicture(int image) {
  if (runtime::IsControlValid(kSolutionPicture)) {
    runtime::SetControlState(kSolutionPicture, image);
  }
}

void ShowSolutionPath() {
  auto &g = Globals;
  OpenSolutionWindow();
  // The path is drawn as the solution box's text; the box being typed keeps its own.
  CalcBoxTexts path = TypedCalcBoxTexts();
  path.Term = BuildSolutionPathText(kLastStepGroup);
  g.WorkMode = shell::WorkModeCodes::SolutionPathDrawing;
  DrawCalcBoxText(path, kLayoutByMode, kNotPicked, shell::ObjectKindCodes::SolutionBox);
  g.WorkMode = shell::WorkModeCodes::ResultBoxEntry;
  ShowIfBuilt(C::SolutionPathButton);
  ShowIfBuilt(C::CalcButtonColumn);
  if (runtime::IsControlValid(C::CalcButtonColumn)) {
    runtime::FocusControl(C::CalcButtonColumn);
  }
  if (runtime::IsWindowValid(W::Main)) {
    runtime::ActivateAppWindow(W::Main);
  }
}

} // namespace arithmetic::host
