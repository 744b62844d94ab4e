#pragma once
// The tool option panels in the main window's option bar and the calculation button column
// at its left edge. Both are made once: the column by the main window's construction, the
// panels, which the start screen does not show, when the program first needs them.

#include <span>

namespace shell {

// Fits the rows of the picture box, the set square and the answer bar that would not fit into
// `room` pixels of the option bar; panels that wait are fitted when they are made.
void FitOptionPanels(int room);

// The numbers of every control the option panels make, the panels' own among them.
std::span<const int> OptionPanelControls();

// Sets the start values the panels stand for (the dimension line's orientation and text
// place, the compass radius, the answer field's height), keeps what the panels take from the
// start's sheet, and makes the sixteen option panels inside the option bar, in the main
// window's order: 175, 166, 164, 178, 157, 181, 183, 163, 161, 162, 170, 169, 189, 171, 192,
// 193, each hidden after its contents. The option bar must exist.
void BuildOptionPanels();
// As BuildOptionPanels, but the panels are made when the program first names one of their
// controls: the start values are set and kept at once.
void BuildOptionPanelsOnFirstNeed();

// Makes the calculation button column in the main window (below the splitter's top) with its
// four buttons, all hidden, when the program first names the column or a button of it. The
// splitter must exist then.
void BuildCalcButtonColumn();

} // namespace shell
