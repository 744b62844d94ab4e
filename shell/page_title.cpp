/*
 * Builds the window title and the page text from the current globals; one helper words the page
 * part, so caption and label agree.
 */
#include "shell/page_title.h"

#include "runtime/controls.h"
#include "runtime/core/text.h"
#include "runtime/windows.h"
#include "shell/global_state.h"
#include "shell/numbers.h"

namespace shell {

namespace {

QString PageOfPages() {
  return QStringLiteral("Seite ") + runtime::FormatInteger(Globals.CurrentPage) + QStringLiteral(" von ") +
         runtime::FormatInteger(Globals.PageCount);
}

} // namespace

QString MainWindowPageTitle() {
  return QStringLiteral("Brettolo-Arbeitsblätter (") + Globals.WorksheetPath + QStringLiteral(")  ") +
         PageOfPages();
}

// Nothing here watches the globals, so call this after the page, the page count or the path
// changes.
void ShowPageTitle() {
  runtime::SetWindowCaption(WindowNumbers::Main, MainWindowPageTitle());
  runtime::SetControlText(ControlNumbers::PageLabel, PageOfPages());
}

} // namespace shell
