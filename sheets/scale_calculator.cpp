/*
 * Builds a small window that converts a true length in millimetres to its drawn length at the
 * current sheet scale. The scale is not chosen here: it is read from the scale combo, a control
 * this window does not create. A conversion takes the entry's text, parses it, applies the scale
 * and writes the result field. CreateScaleCalculatorWindow has to run first, since the conversion
 * and the two functions that show the scale's text do nothing without the window.
 */
#include "sheets/scale_calculator.h"

#include "runtime/controls.h"
#include "runtime/core/text.h"
#include "runtime/fonts.h"
#include "runtime/menus.h"
#include "runtime/windows.h"
#include "shell/numbers.h"

#include <array>
#include <cstddef>

namespace sheets {

namespace {

namespace C = shell::ControlNumbers;

constexpr int kWindow = shell::WindowNumbers::ScaleCalculator;
constexpr int kWindowLeft = 10;
constexpr int kWindowTop = 10;
constexpr int kWindowWidth = 240;
constexpr int kWindowHeight = 90;
constexpr int kFieldWidth = 100;
constexpr int kLabelTop = 30;
constexpr int kLabelHeight = 20;
constexpr int kFieldTop = 48;
constexpr int kFieldHeight = 30;
// The result field ends at 140 + 100 = 240, the window's full width, so these measures have to
// change together.
constexpr int kResultLeft = 140;
// The button spans 105 to 135, which leaves 5 pixels to the entry on its left and to the result on
// its right.
constexpr int kButtonLeft = 105;
constexpr int kButtonSide = 30;
constexpr int kRed = 0x0000FF; // 0xBBGGRR

// The entry's tip: how the other units convert to millimetres, beside the ruler's icon.
constexpr int kEntryTipIcon = shell::ImageNumbers::RulerHorizontal;

// A scale as the ratio drawn : true, by the index of the scale combo.
struct CalculatorScale {
  float Drawn;
  float True;
};
// The position of a row is its meaning: it must match the combo's entry order, so inserting or
// moving a row changes the scale applied to existing choices.
constexpr std::array kCalculatorScales{
    CalculatorScale{1, 1},  CalculatorScale{1, 2},  CalculatorScale{1, 5},   CalculatorScale{1, 10},
    CalculatorScale{1, 20}, CalculatorScale{1, 50}, CalculatorScale{1, 100}, CalculatorScale{1, 1000},
    CalculatorScale{2, 1},  CalculatorScale{5, 1},  CalculatorScale{10, 1}};

constexpr int kOneDecimal = 1;
constexpr int kWholeNumber = 0;

// A control keeps the font it has when the number has no made font.
void UseCalculatorFont(int control) {
  if (const QFont *font = runtime::GetFontHandle(shell::FontNumbers::Verdana16)) {
    runtime::SetControlFont(control, *font);
  }
}

} // namespace

void CreateScaleCalculatorWindow() {
  // The window starts hidden. If it cannot be opened, no controls are made.
  if (runtime::OpenAppWindow(
          kWindow, kWindowLeft, kWindowTop, kWindowWidth, kWindowHeight, QStringLiteral("Massstabsrechner"),
          runtime::WindowTitleBar | runtime::WindowCloseBox | runtime::WindowHidden) == 0) {
    return;
  }
  // This label needs no number of its own because its text stays fixed; the next one has a number
  // so that SetScaleCalculatorResultLabel can rewrite it.
  runtime::CreateLabelControl(runtime::kAnyNumber, 0, kLabelTop, kFieldWidth, kLabelHeight,
                              QStringLiteral("Originalmass in mm "));
  runtime::CreateLabelControl(C::ScaleUnitLabel, kResultLeft, kLabelTop, kFieldWidth, kLabelHeight,
                              QStringLiteral("Umrechnung in mm "));
  runtime::CreateTextFieldControl(C::ScaleEntry, 0, kFieldTop, kFieldWidth, kFieldHeight, QStringLiteral("0"),
                                  runtime::TextFieldNumeric);
  runtime::SetControlToolTipWithTitle(C::ScaleEntry,
                                      QStringLiteral("1 cm = 10 mm\n1 dm = 100 mm\n1 m = 1000 mm"),
                                      QStringLiteral("Umrechnung"), kEntryTipIcon);
  runtime::CreateButtonControl(C::ScaleConvertButton, kButtonLeft, kFieldTop, kButtonSide, kButtonSide,
                               QStringLiteral("="));
  runtime::SetControlToolTip(C::ScaleConvertButton,
                             QStringLiteral("Es kann auch die ENTER-Taste gedrückt werden"));
  runtime::CreateTextFieldControl(C::ScaleResult, kResultLeft, kFieldTop, kFieldWidth, kFieldHeight,
                                  QStringLiteral("0"), runtime::TextFieldReadOnly);
  runtime::SetControlColour(C::ScaleResult, runtime::ColourText, kRed);
  for (const int control : {C::ScaleEntry, C::ScaleConvertButton, C::ScaleResult}) {
    UseCalculatorFont(control);
  }
  runtime::AddWindowShortcut(kWindow, runtime::KeyReturn, shell::ItemNumbers::ScaleCalculatorReturn);
}

// At 1:50 a length of 1234 gives 24.68, shown as 24.7, and at 1:20 a length of 2500 gives 125,
// shown without a decimal. An index outside the table leaves the result at 0.
QString ConvertScaleLength(qint64 millimetres, int scaleIndex) {
  float result = 0;
  if (scaleIndex >= 0 && scaleIndex < static_cast<int>(kCalculatorScales.size())) {
    const CalculatorScale scale = kCalculatorScales[static_cast<std::size_t>(scaleIndex)];
    result = static_cast<float>(millimetres) * scale.Drawn / scale.True;
  }
  // The ending is tested on the rounded text, not on the value: 1249 at 1:50 is 24.98, which
  // becomes 25.0 and so shows as 25.
  const QString oneDecimal = runtime::FormatFloat(result, kOneDecimal);
  // Rounded as text, not to a 32-bit whole number: a long entry keeps its digits.
  return oneDecimal.endsWith(u'0') ? runtime::FormatFloat(result, kWholeNumber) : oneDecimal;
}

void ConvertScaleCalculatorValue() {
  if (!runtime::IsWindowValid(kWindow)) {
    return;
  }
  // The scale chosen for the page; none before the sheet-properties window is built.
  const int scaleIndex =
      runtime::IsControlValid(C::ScaleCombo) ? static_cast<int>(runtime::GetControlState(C::ScaleCombo)) : -1;
  // Without a combo the index is -1, which ConvertScaleLength turns into 0 whatever the entry
  // holds.
  runtime::SetControlText(
      C::ScaleResult,
      ConvertScaleLength(runtime::ParseInteger(runtime::GetControlText(C::ScaleEntry)), scaleIndex));
}

// Text passed while the window does not exist is dropped, not kept for later: a window made
// afterwards opens with its plain title until this is called again.
void SetScaleCalculatorCaption(const QString &scaleText) {
  if (runtime::IsWindowValid(kWindow)) {
    runtime::SetWindowCaption(kWindow, QStringLiteral("Umrechner ") + scaleText);
  }
}

void SetScaleCalculatorResultLabel(const QString &scaleText) {
  if (runtime::IsWindowValid(kWindow)) {
    runtime::SetControlText(C::ScaleUnitLabel, scaleText + QStringLiteral(" in mm"));
  }
}

} // namespace sheets
