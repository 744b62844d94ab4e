#pragma once
// "Objekt bearbeiten" (the hammer button of the object-kind panel): takes the object the
// search has found back into the tool or editor that made it.
namespace board {

// The hammer: on a script page the script editors; for a found line, timber element or
// arc its tool (a found line or curve series opens for moving and restyling); for a
// dimension its removal; for boxes and pictures their editors.
void EditFoundObject();

// A found line or curve series opened for moving and restyling (the series-move mode), shown
// in its own line type and colour; the step arrows then move it.
void OpenSeriesForMoving();

} // namespace board
