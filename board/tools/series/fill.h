#pragma once
// The fill tool: clicks into closed areas become fill points, stored by "Übernehmen".

namespace board {

// Starts the fill tool from its button, or presses its button again while it runs.
void ActivateFillColourTool();

} // namespace board
