#pragma once
// Full-page guide lines at the page rulers "LinealW" (horizontal) and "LinealS" (vertical):
// the tool's start, the ruler panel's controls and the line at the ruler's mark.
#include "board/tool_frame/tool_descriptor.h"

namespace board {

// The guide lines' descriptor: their tool button with its settings, the commit at the mark.
extern const ToolDescriptor kGuideLinesTool;

// Starts the page rulers for full-page guide lines (refused on a transparent layer).
void StartGuideLineTool();
// Adds the full-page guide line at the mark of the ruler in use; a ruler at "0" adds
// nothing but still uses up an object id.
void AddGuideLineAtRulerMark();

// The ruler panel's controls.
// The ruler switch: released, the horizontal ruler is in use, pressed the vertical one.
void SwitchPageRuler();
// The arrows of the two position spins: a tenth of a millimetre per step.
void StepHorizontalPageRuler();
void StepVerticalPageRuler();
// "Linie einfügen": adds the line and disables itself.
void InsertGuideLineAtRuler();

} // namespace board
