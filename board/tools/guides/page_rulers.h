#pragma once
// The page rulers "LinealS" (vertical, moved sideways) and "LinealW" (horizontal, moved up
// and down), which the guide lines tool lays along the sheet, and the tape measures
// "MassbandOben" and "MassbandLinks" along the edges of the view: their drags, steps, the
// move to the last click, the cursor of a press and what stowing and the full refresh do
// with the tapes.
#include "board/tool_frame/tool_descriptor.h"

namespace board {

// The page rulers' descriptor: the ruler panel, the two rulers and the two tapes.
extern const ToolDescriptor kPageRulersTool;

// One drag step of "LinealS" sideways / "LinealW" up and down, with the millimetre readings.
void DragVerticalPageRuler(const BoardInput &input);
void DragHorizontalPageRuler(const BoardInput &input);

} // namespace board
