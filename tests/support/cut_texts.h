#pragma once
// Finds the texts of a window that do not fit their controls, as a person looking at the
// window would see them cut: labels (wrapped as they show them), check boxes, option boxes,
// buttons, list boxes (their widest entry) and rows of tabs that are visible in the window,
// also where a control runs past the edge of its window or of a container around it. A
// control placed wholly outside the container that holds it is never seen and not counted.
#include <string>

class QWidget;

namespace testsupport {

// One line per control whose text needs more room than the control gives it, or is drawn
// partly outside what its window shows of the control: the text with the room it has and
// the room it needs (and, when the window shows less of the control, the part shown). A row
// of tabs is one line, its titles joined by "|". Empty when every text fits.
std::string CutTexts(QWidget *window);

} // namespace testsupport
