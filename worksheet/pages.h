#pragma once
// Moving between the pages of the open worksheet, and moving, copying and deleting pages.
namespace worksheet {

// Makes page 1 the current page and shows it.
void GoToFirstPage();
// The next, the previous and the last page.
void GoToNextPage();
void GoToPreviousPage();
void GoToLastPage();
// Swaps the current page with the one after it, or with the one before it; the moved page
// stays current.
void MovePageLater();
void MovePageEarlier();
// Deletes the current page after asking. 1 when it was deleted and another page is
// current now; 0 when the user refused or the only page was deleted (the board is hidden).
int DeleteCurrentPage();
// Appends a copy of the current page (new ids, groups kept) and makes it current.
void DuplicateCurrentPage();

// What every page change ends with: the layer and view state of the new page, its sheet
// set-up, the zoom, the layer count and the status text.
void RefreshAfterPageChange();

// True, after telling the user, when the worksheet already holds as many pages as it can:
// the page number is kept in a signed byte.
bool RefuseNewPageAtLimit();

} // namespace worksheet
