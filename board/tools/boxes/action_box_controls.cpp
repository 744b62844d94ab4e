// The Actionbox host's answer bar, status bar, message boxes, aid windows and Return key.
#include "board/tools/boxes/action_box.h"
#include "runtime/controls.h"
#include "runtime/dialogs.h"
#include "runtime/numbers.h"
#include "runtime/status_bar.h"
#include "runtime/windows.h"
#include "shell/global_state.h"
#include "shell/numbers.h"
#include "shell/option_panel_builders.h"
#include "shell/typing_keys.h"

#include <QFontMetrics>
#include <QString>
#include <QStringList>
#include <QWidget>
#include <algorithm>

namespace board {

namespace {

namespace C = shell::ControlNumbers;
namespace W = shell::WindowNumbers;
using shell::Globals;

constexpr int kAnswerStatusPictureField = 0;
constexpr int kAnswerStatusTextField = 1;
// The sunken border adds the edge on each side; without it the text gets a pixel each way.
constexpr int kMeasureSunkenBorderFlag = 0x20000;
constexpr int kMeasureSunkenEdgePixels = 2;
constexpr int kMeasurePlainFramePixels = 2;

// SetControlBounds passes the engine's numbers on unchanged, so the engine's mark for a bound to
// be kept must equal the runtime's.
static_assert(arithmetic::kKeepBound == runtime::kKeepCoordinate);

// The guard for the control calls below: on a control that does not exist a setter does nothing
// and a getter returns an empty text or 0. The engine can therefore address fields without
// checking whether the answer bar has been built.
bool AnswerControlExists(int control) {
  return runtime::IsControlValid(control);
}

// The engine's strings are read as UTF-8, and ControlText returns UTF-8. An umlaut takes two bytes
// there, so a string's size is not its count of characters.
QString AnswerText(const std::string &text) {
  return QString::fromStdString(text);
}

} // namespace

// Read from Globals at each call, so the engine sees a new cell size as soon as a zoom change has
// stored it.
double ActionBoxHost::CellPixels() const {
  return Globals.CellPixels;
}

double ActionBoxHost::DisplayScalePercent() const {
  return Globals.DisplayScalePercent;
}

double ActionBoxHost::ZoomLevel() const {
  return Globals.ZoomLevel;
}

void ActionBoxHost::SetControlText(int control, const std::string &text) {
  if (AnswerControlExists(control)) {
    runtime::SetControlText(control, AnswerText(text));
  }
}

std::string ActionBoxHost::ControlText(int control) const {
  return AnswerControlExists(control) ? runtime::GetControlText(control).toStdString() : std::string();
}

void ActionBoxHost::SetControlHidden(int control, bool hidden) {
  if (AnswerControlExists(control)) {
    runtime::SetControlHidden(control, hidden);
  }
}

void ActionBoxHost::SetControlTextColour(int control, int colour) {
  if (AnswerControlExists(control)) {
    runtime::SetControlColour(control, runtime::ColourText, colour);
  }
}

// The 0 for a missing control is also a possible colour value, so the result does not tell whether
// the control exists.
int ActionBoxHost::ControlTextColour(int control) const {
  return AnswerControlExists(control) ? runtime::GetControlColour(control, runtime::ColourText) : 0;
}

void ActionBoxHost::SetControlBackColour(int control, int colour) {
  if (AnswerControlExists(control)) {
    runtime::SetControlColour(control, runtime::ColourBackground, colour);
  }
}

void ActionBoxHost::SetControlUserData(int control, int value) {
  if (AnswerControlExists(control)) {
    runtime::SetControlUserData(control, value);
  }
}

// Values are set as int through SetControlUserData, so narrowing the runtime's wider value gives
// them back unchanged. CloseArithmeticInput puts the answer fields back to 0.
int ActionBoxHost::ControlUserData(int control) const {
  return AnswerControlExists(control) ? static_cast<int>(runtime::GetControlUserData(control)) : 0;
}

void ActionBoxHost::FocusControl(int control) {
  if (AnswerControlExists(control)) {
    runtime::FocusControl(control);
  }
}

int ActionBoxHost::FocusedControl() const {
  return runtime::GetFocusedControl();
}

void ActionBoxHost::SetControlBounds(int control, int x, int y, int width, int height) {
  if (AnswerControlExists(control)) {
    runtime::SetControlBounds(control, x, y, width, height);
  }
  // The row of the digit written and the digit noted keeps within the option bar where it is put.
  if (control == C::SplitRow && runtime::IsControlValid(C::OptionBar)) {
    // The fit comes after the bounds are set, because it corrects the place just given; run
    // earlier, it would be overwritten. It needs the option bar's width, hence the check for that
    // bar.
    shell::panels::FitSplitRow(runtime::GetControlWidth(C::OptionBar));
  }
}

int ActionBoxHost::ControlLeft(int control) const {
  return AnswerControlExists(control) ? runtime::GetControlLeft(control) : 0;
}

int ActionBoxHost::ControlWidth(int control) const {
  return AnswerControlExists(control) ? runtime::GetControlWidth(control) : 0;
}

void ActionBoxHost::SetControlMaxLength(int control, int length) {
  if (AnswerControlExists(control)) {
    runtime::SetControlAttribute(control, runtime::TextFieldMaxLength, length);
  }
}

// The text's extent in the control's own font: the longest line wide, the lines' heights
// added, an empty line as high as the tallest; then the frame.
void ActionBoxHost::MeasureControl(int control, int &width, int &height, int flags) {
  // Both results start at 0, so a missing control measures as the bare frame: 2 by 2 pixels, or 4
  // by 4 with the sunken border.
  width = 0;
  height = 0;
  if (AnswerControlExists(control)) {
    const QWidget *widget = runtime::GetControlHandle(control);
    // Without a widget the application's default font stands in.
    const QFontMetrics metrics(widget != nullptr ? widget->font() : QFont());
    QString text = runtime::GetControlText(control);
    // Lines are parted by the carriage return alone: "12\r\n34" gives two lines, while a line feed
    // by itself parts nothing. An empty text still yields one empty line.
    text.remove(u'\n');
    const QStringList lines = text.split(u'\r');
    int tallest = 0;
    int emptyLines = 0;
    for (const QString &line : lines) {
      if (line.isEmpty()) {
        ++emptyLines;
        continue;
      }
      const QRect extent = metrics.boundingRect(line);
      // The advance width also counts spaces at the line's end, which the bounding rectangle of
      // the drawn figures can leave out.
      width = std::max(width, metrics.horizontalAdvance(line));
      const int lineHeight = std::max(extent.height(), metrics.height());
      height += lineHeight;
      tallest = std::max(tallest, lineHeight);
    }
    // Empty lines are added after the loop because the tallest line is known only then. Two lines
    // of 16 pixels with an empty one between them give 16 + 16 + 16 = 48; a text of empty lines
    // only stays at 0.
    height += emptyLines * tallest;
  }
  // The frame counts once in each direction for both sides together: a text of 40 by 48 becomes 42
  // by 50 plain, or 44 by 52 with the sunken border.
  const int frame =
      (flags & kMeasureSunkenBorderFlag) != 0 ? 2 * kMeasureSunkenEdgePixels : kMeasurePlainFramePixels;
  width += frame;
  height += frame;
}

// The status bar has its own validity check, so these two calls do not go through
// AnswerControlExists.
void ActionBoxHost::SetStatusPicture(int picture) {
  if (runtime::IsStatusBarValid(C::StatusBar)) {
    runtime::SetStatusFieldImage(C::StatusBar, kAnswerStatusPictureField, picture);
  }
}

void ActionBoxHost::SetStatusText(const std::string &text) {
  if (runtime::IsStatusBarValid(C::StatusBar)) {
    runtime::SetStatusFieldText(C::StatusBar, kAnswerStatusTextField, AnswerText(text));
  }
}

void ActionBoxHost::ShowMessage(const std::string &title, const std::string &text) {
  runtime::ShowMessageBox(AnswerText(title), AnswerText(text));
}

// A window that is hidden but not closed still counts as open here.
bool ActionBoxHost::IsAidWindowOpen(int window) const {
  return runtime::IsWindowValid(window);
}

void ActionBoxHost::CloseAidWindow(int window) {
  if (runtime::IsWindowValid(window)) {
    runtime::CloseAppWindow(window);
  }
}

// This only uncovers a window that still exists, the counterpart of the hiding in
// ShowWrittenCalcControls; it does not create one.
void ActionBoxHost::ShowObjectControlWindow() {
  if (runtime::IsWindowValid(W::ObjectControl)) {
    runtime::SetWindowHidden(W::ObjectControl, false);
  }
}

void ActionBoxHost::BindReturnKey() {
  // The same condition guards the unbinding in CloseArithmeticInput, so binding and release both
  // depend on the main window.
  if (runtime::IsWindowValid(W::Main)) {
    shell::BindCalcReturnKey();
  }
}

} // namespace board
