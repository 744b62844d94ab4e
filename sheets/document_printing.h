#pragma once
// Printing the open document: a worksheet page to scale, or the pages of a script.
#include "runtime/core/seams.h"

#include <QString>
namespace sheets {

// Prints the worksheet to scale: in colour (1) or grey, the current page only (1) or all.
inline void PrintWorksheet(int colour, int currentPageOnly) {
  runtime::NotBuilt("PrintWorksheet", QString::number(colour) + u',' + QString::number(currentPageOnly));
}

// Prints the script: every page (0) or the current page only (1).
inline void PrintScript(int currentPageOnly) {
  runtime::NotBuilt("PrintScript", QString::number(currentPageOnly));
}

} // namespace sheets
