#pragma once
// Moving between the pages of the open worksheet.
namespace worksheet {

// Makes page 1 the current page and shows it.
void GoToFirstPage();
// Makes the page before the current one current and shows it.
void GoToPreviousPage();
// Makes the page after the current one current and shows it.
void GoToNextPage();
// Makes the last page current and shows it.
void GoToLastPage();

} // namespace worksheet
