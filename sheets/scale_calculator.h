#pragma once
// The scale calculator ("Massstabsrechner"): converts a length on the sheet into the real
// length at the sheet's scale and back.
#include <QString>

namespace sheets {

// Builds the scale calculator's window with its fields and binds its Return key; the
// window stays hidden until its menu item shows it.
void CreateScaleCalculatorWindow();

// The "=" button: converts the length typed into the result field's counterpart.
void ConvertScaleCalculatorValue();

// Names the scale calculator's window after the sheet's scale ("Umrechner M 1:10"), when
// the window exists.
void SetScaleCalculatorCaption(const QString &scaleText);

} // namespace sheets
