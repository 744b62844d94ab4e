#include "board/object_control_window.h"

#include "board/colour_swatches.h"
#include "board/tools/tool_controls.h"
#include "runtime/controls.h"
#include "runtime/core/numbered.h"
#include "runtime/windows.h"
#include "shell/global_state.h"
#include "shell/numbers.h"

namespace board {

namespace {

namespace C = shell::ControlNumbers;
namespace Images = shell::ImageNumbers;
constexpr int kWindow = shell::WindowNumbers::ObjectControl;

// The last-click button "Y" is 20 wide, room for its letter beside the button's margins; the
// window is as much wider.
constexpr int kLastClickLeft = 345;
constexpr int kLastClickWidth = 20;
constexpr int kWidth = kLastClickLeft + kLastClickWidth;
constexpr int kHeight = 40;
constexpr int kRightGap = 380; // from the main window's right inner edge
// The window stands at the bottom right of the main window, above the option bar, which with
// the page navigator beside it and the status bar below takes the bottom of the main window: its
// tools' fields and insert buttons stay free. The gap leaves the board's horizontal scroll bar
// above the option bar free, and room for the window's lower border.
constexpr int kGapAboveOptionBar = 20;
constexpr int kRed = 0x0000FF; // 0xBBGGRR
constexpr int kYellow = 0x00FFFF;
constexpr int kStepMinimum = 1;
constexpr int kStepMaximum = 999;
constexpr char kTitle[] = "Objektsteuerung";

enum class Kind { Button, ImageButton, Label, Spin, Link };

struct WindowControl {
  int Number;
  Kind What;
  int X, Y, W, H;
  const char *Text = "";
  int Picture = 0;
  const char *Tip = "";
  int TextColour = -1;
  int Background = -1;
};

// Inside the step pad, which the tools show or leave hidden.
constexpr WindowControl kStepPad[] = {
    {C::StepMoveLeft, Kind::ImageButton, 0, 0, 20, 40, "", Images::ArrowBlueLeft,
     "Bewegt das Werkzeug um die eingestellte Schrittweite nach links"},
    {C::StepMoveUp, Kind::ImageButton, 20, 0, 20, 20, "", Images::ArrowBlueUp,
     "Bewegt das Werkzeug um die eingestellte Schrittweite nach oben"},
    {C::StepMoveDown, Kind::ImageButton, 20, 20, 20, 20, "", Images::ArrowBlueDown,
     "Bewegt das Werkzeug um die eingestellte Schrittweite nach unten"},
    {C::StepMoveRight, Kind::ImageButton, 40, 0, 20, 40, "", Images::ArrowBlueRight,
     "Bewegt das Werkzeug um die eingestellte Schrittweite nach rechts"},
    {C::StepOneButton, Kind::Button, 65, 0, 20, 18, "1", 0, "Schrittweite wird auf 1 Pica gesetzt"},
    // 23 wide: "30" beside the button's margins, ending before "Abbrechen".
    {C::StepThirtyButton, Kind::Button, 85, 0, 23, 18, "30", 0,
     "Schrittweite wird auf gewünschte Pica gesetzt"},
    {C::StepLabel, Kind::Label, 105, 19, 20, 18, "", 0, "", -1, kRed},
    {C::StepSpin, Kind::Spin, 65, 18, 40, 20, "0", 0,
     "Zoom normal: 3 Pica entsprechen 1 mm; Zoom + 100%: 6 Pica entsprechen 1 mm"},
    {C::ObjectControlCancelLink, Kind::Link, 110, 0, 80, 20, "Abbrechen", 0, "", kYellow, kRed},
    {C::StepTransferButton, Kind::Button, 110, 18, 80, 20, "Pica übertragen", 0,
     "Schrittweite wird übernommen"},
    {C::StepWidthLabel, Kind::Label, 105, 0, 0, 18, "Schrittweite"},
};

void Create(const WindowControl &control) {
  const QString text = QString::fromUtf8(control.Text);
  switch (control.What) {
  case Kind::Button:
    runtime::CreateButtonControl(control.Number, control.X, control.Y, control.W, control.H, text);
    break;
  case Kind::ImageButton:
    runtime::CreateImageButtonControl(control.Number, control.X, control.Y, control.W, control.H,
                                      control.Picture);
    break;
  case Kind::Label:
    runtime::CreateLabelControl(control.Number, control.X, control.Y, control.W, control.H, text);
    break;
  case Kind::Spin:
    // The user chooses a step from 1 to 999; the 0 set at first lies below that range, so the
    // spin holds, reports and shows the least step until it is changed.
    runtime::CreateSpinControl(control.Number, control.X, control.Y, control.W, control.H, kStepMinimum,
                               kStepMaximum, runtime::SpinNumeric);
    runtime::SetControlText(control.Number, text);
    break;
  case Kind::Link:
    runtime::CreateLinkControl(control.Number, control.X, control.Y, control.W, control.H, text);
    break;
  }
  if (*control.Tip != '\0') {
    runtime::SetControlToolTip(control.Number, QString::fromUtf8(control.Tip));
  }
  if (control.TextColour >= 0) {
    runtime::SetControlColour(control.Number, runtime::ColourText, control.TextColour);
  }
  if (control.Background >= 0) {
    runtime::SetControlColour(control.Number, runtime::ColourBackground, control.Background);
  }
}

} // namespace

void OpenObjectControlWindow() {
  if (runtime::OpenAppWindow(kWindow, 0, 0, kWidth, kHeight, QString::fromUtf8(kTitle),
                             runtime::WindowTitleBar | runtime::WindowToolWindow | runtime::WindowHidden) ==
      0) {
    return;
  }
  PlaceObjectControlWindow();
  runtime::SetWindowTopmost(kWindow, true);
  // The window's red ground.
  const int ground = runtime::CreateContainerControl(runtime::kAnyNumber, 0, 0, kWidth, kHeight);
  runtime::SetControlColour(ground, runtime::ColourBackground, kRed);
  runtime::CreateButtonControl(C::ObjectControlApplyButton, 0, 0, 85, 40, QStringLiteral("Übernehmen"));
  runtime::CreateContainerControl(C::StepMovePad, 150, 0, 195, 40);
  runtime::SetControlColour(C::StepMovePad, runtime::ColourBackground, kRed);
  runtime::BeginChildControls(C::StepMovePad);
  for (const WindowControl &control : kStepPad) {
    Create(control);
  }
  runtime::EndChildControls();
  runtime::SetControlHidden(C::StepMovePad, true);
  runtime::CreateButtonControl(C::MoveToLastClickButton, kLastClickLeft, 0, kLastClickWidth, kHeight,
                               QStringLiteral("Y"));
  runtime::SetControlToolTip(
      C::MoveToLastClickButton,
      QStringLiteral("Setzt das aktive Werkzeug auf die letzte Mouseposition. [ALT] + [Y]"));

  const shell::GlobalState &globals = shell::Globals;
  ShowColourSwatch(C::ColourButton, globals.DrawColour, Images::ColourSwatch);
  ShowColourSwatch(C::FillColourButton, globals.CurrentFillColour, Images::FillColourSwatch);
  ShowColourSwatch(C::TextColourButton, globals.TextPreviewColour, Images::TextColourSwatch);
}

void PlaceObjectControlWindow() {
  const int main = shell::WindowNumbers::Main;
  if (!runtime::IsWindowValid(kWindow) || !runtime::IsWindowValid(main)) {
    return;
  }
  const int bottom = runtime::IsControlValid(C::OptionBar) ? runtime::GetControlTop(C::OptionBar)
                                                           : runtime::GetWindowClientHeight(main);
  runtime::SetWindowClientPosition(
      kWindow, runtime::GetWindowClientLeft(main) + runtime::GetWindowClientWidth(main) - kRightGap,
      runtime::GetWindowClientTop(main) + bottom - kGapAboveOptionBar - kHeight);
}

void ShowObjectControlWindow() {
  if (runtime::IsWindowValid(kWindow)) {
    runtime::SetWindowHidden(kWindow, false);
  }
}

void ShowObjectControls(std::span<const int> controls) {
  for (const int control : controls) {
    toolcontrols::Show(control);
  }
  ShowObjectControlWindow();
  if (runtime::IsWindowValid(shell::WindowNumbers::Main)) {
    runtime::ActivateAppWindow(shell::WindowNumbers::Main);
  }
  toolcontrols::Enable(C::ObjectControlApplyButton);
}

} // namespace board
