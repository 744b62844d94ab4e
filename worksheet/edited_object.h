#pragma once
// The object taken into an editor or built up in steps (line and curve series).
namespace worksheet {

// Ends the series being built and lets its object go.
void ReleaseEditedObject();

} // namespace worksheet
