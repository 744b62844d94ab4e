#pragma once
// The object taken into an editor (a box, a picture, a series built up in steps).
namespace worksheet {

// Lets the object taken into an editor go when the editing ends without a commit: its records
// are shown again (a picture box names its picture in MovedObjectId), the board and the main
// window are enabled and the board is redrawn in full.
void ReleaseEditedObject();

// Lets go of an object an earlier action left taken (found by the object search, say, and
// neither committed nor cancelled) before another tool starts, so that tool's commit never
// replaces it. Does nothing while a tool reopens an object or when none is taken.
void ReleaseStaleEditedObject();

} // namespace worksheet
