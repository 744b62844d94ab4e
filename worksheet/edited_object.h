#pragma once
// The object taken into an editor (a box, a picture, a series built up in steps).
namespace worksheet {

// Lets the object taken into an editor go when the editing ends without a commit: its records
// are shown again (a picture box names its picture in MovedObjectId), the board and the main
// window are enabled and the board is redrawn in full.
void ReleaseEditedObject();

} // namespace worksheet
