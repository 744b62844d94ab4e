#pragma once
// Finds the texts of a window that do not fit their controls, as a person looking at the
// window would see them cut: labels (wrapped as they show them), check boxes, option boxes
// and buttons that are visible in the window.
#include <string>

class QWidget;

namespace testsupport {

// One line per control whose text needs more room than the control gives it: the text
// with the room it has and the room it needs. Empty when every text fits.
std::string CutTexts(const QWidget *window);

} // namespace testsupport
