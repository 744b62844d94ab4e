#pragma once
// The tool option panels in the main window's option bar and the calculation button column
// at its left edge. Both are made once, by the main window's construction.

namespace shell {

// Makes the sixteen option panels inside the option bar, in the main window's order:
// 175, 166, 164, 178, 157, 181, 183, 163, 161, 162, 170, 169, 189, 171, 192, 193, each
// hidden after its contents. The option bar must exist.
void BuildOptionPanels();

// Makes the calculation button column in the main window (below the splitter's top) with its
// four buttons, all hidden. The splitter must exist.
void BuildCalcButtonColumn();

} // namespace shell
