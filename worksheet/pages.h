#pragma once
// Moving between the pages of the open worksheet, and moving, copying and deleting pages.
namespace worksheet {

// Makes page 1 the current page and shows it.
void GoToFirstPage();
// The next, the previous and the last page.
void GoToNextPage();
void GoToPreviousPage();
void GoToLastPage();
// Swaps the current page with the one after it, or with the one before it.
void MovePageLater();
void MovePageEarlier();
// Deletes the current page after asking. 1 when it was deleted and another page is
// current now; 0 when the user refused or the only page was deleted.
int DeleteCurrentPage();
// Appends a copy of the current page and makes it current.
void DuplicateCurrentPage();

} // namespace worksheet
