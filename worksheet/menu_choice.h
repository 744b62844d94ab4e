#pragma once
// Which worksheet menu the main window gets: the choice by the user's grade (the grade
// combo of the personal settings) and, for page changes, by the paper of the new page.
namespace worksheet {

// Grade "2. Klasse" (entry 0) gets the minimal menu; every other grade the full menu.
// Grade "3. Klasse" (entry 1) would have a reduced menu of its own; the grade combo is
// fixed at "ab 5. Klasse", so no user reaches it and it gets the full menu.
void BuildWorksheetMenuForGrade();

// After a page switch or the deletion of the current page: rebuilds the menu only when
// the paper style differs from `previousPaperStyle`; lined paper gets the minimal menu,
// any other paper the menu of the grade.
void BuildWorksheetMenuForPageChange(int previousPaperStyle);

} // namespace worksheet
