#pragma once
// Each tool's own line type, colour and orientation (the ToolSettings rows): written when
// the tool is left, brought back when it is chosen again.

namespace board {

// The ToolSettings row of a tool button, or -1 for a button without one.
int ToolSettingsRowOf(int button);
// Writes the current settings into the row of the button being left.
void SaveToolSettings(int button);
// Loads the row of the chosen button into the line-type list, DrawColour and
// LineOrientation (the dimensioning tool: its orientation and number placement).
void RestoreToolSettings(int button);

} // namespace board
