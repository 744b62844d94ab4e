#pragma once
// "Objekt bearbeiten" (the hammer button of the object-kind panel): takes the object the
// search has found back into the tool or editor that made it.
namespace board {

// The hammer: on a script page the script editors; for a found line, timber element or
// arc its tool (a found line or curve series opens for moving and restyling); for a
// dimension its removal; for boxes and pictures their editors.
void EditFoundObject();

} // namespace board
