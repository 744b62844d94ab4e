#pragma once
// Moving between the pages of the open worksheet.
namespace worksheet {

// Makes page 1 the current page and shows it.
void GoToFirstPage();

} // namespace worksheet
