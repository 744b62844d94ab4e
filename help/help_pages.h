#pragma once
// The help pages: written into the program folder at every start and shown in the help
// pane, the help view beside the board.
#include "shell/numbers.h"
#include "shell/program_folder.h"

#include <QString>
#include <QStringList>

namespace help {

// Controls of the main window's side panel.
inline constexpr int kHelpPaneControl = shell::ControlNumbers::HelpView;
inline constexpr int kAboutTabPanel = shell::ControlNumbers::SideTabs;
inline constexpr int kInfoEditor = shell::ControlNumbers::InfoEditor;
inline constexpr int kAssignmentTree = shell::ControlNumbers::Tree;
inline constexpr int kToolInstructionText = shell::ControlNumbers::InstructionLabel;

// The page shown right after writing.
inline constexpr const char *kFirstHelpPage = "allgemein.html";

// The pages' folder below a program folder.
QString HelpPageFolder(const QString &programFolder);
// The address the help pane takes for a page: "file://" followed by the page's absolute
// path ("/" separators), as the help view reads it.
QString HelpPageAddress(const QString &programFolder, const QString &pageFile);

// The file names of all pages, in the order they are written.
QStringList HelpPageFileNames();

// Writes every page anew into the pages' folder of the program folder (the working
// folder; the pages' folder must exist, it is not created). Pages that cannot be written
// are named in one message after the run; the others are written all the same. Returns
// whether "allgemein.html" was written. Touches no control: the start-up writes the pages
// before it builds the main window, whose start screen points the help pane at them.
bool WriteHelpPageFiles();
// After the pages are written: points the help pane at "allgemein.html" when that page
// was written, and makes the pane visible.
void ShowWrittenHelpPages(bool firstPageWritten);
// Both in turn.
void WriteHelpPages();

} // namespace help
