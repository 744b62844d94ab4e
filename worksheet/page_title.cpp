/*
 * Builds the page text, such as "Seite 2 von 5", from the global page numbers for the main
 * window's caption and the page label.
 */
#include "worksheet/page_title.h"

#include "runtime/controls.h"
#include "runtime/core/text.h"
#include "runtime/windows.h"
#include "shell/global_state.h"
#include "shell/numbers.h"

namespace worksheet {

namespace {

QString PageOfPages() {
  return QStringLiteral("Seite ") + runtime::FormatInteger(shell::Globals.CurrentPage) +
         QStringLiteral(" von ") + runtime::FormatInteger(shell::Globals.PageCount);
}

} // namespace

QString MainWindowPageTitle() {
  return QStringLiteral("Brettolo-Arbeitsblätter (") + shell::Globals.WorksheetPath + QStringLiteral(")  ") +
         PageOfPages();
}

// Has to be called after the current page, the page count or the worksheet path changes.
void ShowPageTitle() {
  runtime::SetWindowCaption(shell::WindowNumbers::Main, MainWindowPageTitle());
  runtime::SetControlText(shell::ControlNumbers::PageLabel, PageOfPages());
}

} // namespace worksheet
