#pragma once
// Picture elements of script pages.
namespace worksheet {

// Starts placing a picture element on a script page: `layout` 1 one picture, 2 two
// pictures side by side.
void StartEmbeddedPictureTool(int layout);

} // namespace worksheet
