#pragma once
// The editing menu of an editor control.

namespace runtime {

// A right click into editor CONTROL opens only what the program shows for the right-button
// event, never Qt's own editing menu as well.
void LeaveEditorMenuToProgram(int control);

} // namespace runtime
