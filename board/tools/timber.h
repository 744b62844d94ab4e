#pragma once
// Timber-frame elements.

namespace board {

// Adds the timber element between the markers to the page.
void AddTimberFrameElement();

} // namespace board
