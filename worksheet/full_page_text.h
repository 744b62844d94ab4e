#pragma once
// The full-page text of a page: the text typed over the whole sheet.

namespace worksheet {

// Stores TypedText as the full-page text of the current page (mode 0: replaces it).
void CommitFullPageText(int mode);

} // namespace worksheet
