#pragma once
// The cover page and table of contents of a script document.
namespace worksheet {

// Renders the cover page of the open script document on the board.
void RenderCoverPage();
// Renders the table of contents of the open script document on the board.
void RenderTableOfContents();

} // namespace worksheet
