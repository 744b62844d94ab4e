#pragma once
// The scale calculator ("Massstabsrechner"): converts a true length in millimetres into the
// length to draw at the scale of the current page.
#include "shell/numbers.h"

#include <QString>
#include <array>

namespace sheets {

// The controls of the scale calculator's window that have numbers of their own.
inline constexpr std::array kScaleCalculatorControls{
    shell::ControlNumbers::ScaleUnitLabel, shell::ControlNumbers::ScaleEntry,
    shell::ControlNumbers::ScaleConvertButton, shell::ControlNumbers::ScaleResult};

// Builds the scale calculator's window, hidden, with its fields and binds its Return key to
// the conversion; the window stays hidden until its menu item shows it.
void CreateScaleCalculatorWindow();

// The "=" button and the Return key: converts the length typed into the entry field at the
// scale chosen for the page and shows the result.
void ConvertScaleCalculatorValue();

// The result text for a true length in millimetres at the scale of the page's scale combo
// (index 0 "M 1:1" to 10 "M 10:1"; any other index, "k.A." among them, gives 0): one decimal
// with a point, or the whole number when that decimal is 0.
QString ConvertScaleLength(qint64 millimetres, int scaleIndex);

// Names the scale calculator's window after the sheet's scale ("Umrechner M 1:10"), when
// the window exists.
void SetScaleCalculatorCaption(const QString &scaleText);

// The label over the result names the scale it converts to ("M 1:10 in mm"), when the window
// exists.
void SetScaleCalculatorResultLabel(const QString &scaleText);

} // namespace sheets
