#pragma once
// The solution box window with the solution path of a term.
namespace arithmetic::host {

// Opens the solution box window and fills it with the solution path of the last
// evaluation; leaves the path in TermText.
void ShowSolutionPath();

} // namespace arithmetic::host
