/*
 * Composes German information texts and puts them into an editor and a web view that take turns
 * being visible. Opening the panel selects the first tab and then goes through the same page
 * switch that serves the other pages. The author and computer pages are built as strings on each
 * showing, so they reflect the globals and system values of that moment. The licence page is
 * loaded from a file in the program folder instead. Version, DPI and display scaling come from
 * Globals, which must be filled before a page is shown.
 */
#include "shell/about_panel.h"

#include "runtime/controls.h"
#include "runtime/core/system.h"
#include "runtime/core/text.h"
#include "runtime/windows.h"
#include "shell/global_state.h"
#include "shell/numbers.h"
#include "shell/program_folder.h"

#include <cmath>

namespace shell {

namespace {

constexpr int kEditor = ControlNumbers::InfoEditor;
constexpr int kWebView = ControlNumbers::HelpView;
constexpr int kTabs = ControlNumbers::SideTabs;
constexpr int kTree = ControlNumbers::Tree;
constexpr float kFullScalePercent = 100;

QString Number(qint64 value) {
  return runtime::FormatInteger(value);
}

// Takes a monitor index counted from 0 but prints it counted from 1, so index 0 reads "Desktop Nr.
// 1". A refresh rate of 0 is shown as "Default" rather than as 0 Hz. The trailing line breaks
// separate one monitor's block from the next.
QString MonitorText(int monitor) {
  const int refreshRate = runtime::GetMonitorRefreshRate(monitor);
  return QStringLiteral("Desktop Nr. ") + Number(monitor + 1) + QStringLiteral("\n\n") +
         QStringLiteral("Format: ") + Number(runtime::GetMonitorWidth(monitor)) + QStringLiteral("*") +
         Number(runtime::GetMonitorHeight(monitor)) + QStringLiteral("\n") + QStringLiteral("Farbtiefe: ") +
         Number(runtime::GetMonitorDepth(monitor)) + QStringLiteral("\n") +
         (refreshRate == 0 ? QStringLiteral("Frequenz: Default\n")
                           : QStringLiteral("Frequenz: ") + Number(refreshRate) + QStringLiteral(" Hz\n")) +
         QStringLiteral("Name: ") + runtime::GetMonitorName(monitor) + QStringLiteral("\n\n\n");
}

// Fills the editor before unhiding it, so the previous page's text does not show.
void ShowEditorText(const QString &text) {
  runtime::SetControlText(kEditor, text);
  runtime::SetControlHidden(kEditor, false);
}

} // namespace

QString AboutAuthorText() {
  return QStringLiteral("\n\nB R E T T O L O\r\n\n") + QStringLiteral("Version ") + Globals.VersionText +
         QStringLiteral("\r\n\n") +
         QStringLiteral("Das Lernprogramm für Schülerinnen, Schüler und Lehrkräfte:\r\n"
                        "Arbeitsblätter, Zeichengeräte, schriftliches Rechnen und Arbeitsaufträge.\r\n\n"
                        "© 2026 das Brettolo-Team\r\n\n"
                        "Brettolo ist freie Software unter der GNU General Public License, "
                        "Version 3 oder später (siehe \"Lizenz Brettolo\").\r\n");
}

void LookUpOsName() {
  Globals.OsName = runtime::GetSystemName();
}

QString ComputerDataText() {
  QString text = QStringLiteral("\n\nC O M P U T E R D A T E N\r\n\n");
  for (int monitor = 0; monitor < runtime::CountMonitors(); ++monitor) {
    text += MonitorText(monitor);
  }
  text += QStringLiteral("Computername: ") + runtime::GetComputerName() + QStringLiteral("\r\n\n");
  // Must come before the next line, which reads the name from Globals.OsName and not from a return
  // value.
  LookUpOsName();
  text += QStringLiteral("Betriebssystem: ") + Globals.OsName + QStringLiteral("\r\n");
  text += QStringLiteral("DPI: ") + Number(Globals.ScreenDpi) + QStringLiteral("\r\n");
  // DisplayScalePercent holds only the part above 100 percent, so the full scale is added before
  // rounding: 25 gives "125 %", 0 gives "100 %".
  text += QStringLiteral("Eingestellte Schriftgröße: ") +
          Number(std::lround(Globals.DisplayScalePercent + kFullScalePercent)) + QStringLiteral(" %\r\n");
  text += QStringLiteral("CPU: ") + runtime::GetProcessorName() + QStringLiteral("\r\n");
  text += QStringLiteral("Benutzer: ") + runtime::GetLoginUserName() + QStringLiteral("\r\n");
  return text;
}

void ShowAboutPage(int page) {
  // Both controls are hidden first because each case unhides only its own; without this, going
  // from the licence to the author page would leave the web view showing.
  runtime::SetControlHidden(kEditor, true);
  runtime::SetControlHidden(kWebView, true);
  switch (page) {
  case AboutPage::Author:
    ShowEditorText(AboutAuthorText());
    break;
  case AboutPage::ComputerData:
    ShowEditorText(ComputerDataText());
    break;
  case AboutPage::Licence:
    // The web view takes its address through the control text, hence the file scheme in front of
    // the local path.
    runtime::SetControlText(kWebView,
                            QStringLiteral("file://") + ProgramFile(QString::fromLatin1(kLicencePageFile)));
    runtime::SetControlHidden(kWebView, false);
    break;
  default:
    break;
  }
}

void OpenAboutPanel() {
  runtime::SetControlHidden(kTree, true);
  runtime::SetControlState(kTabs, AboutPage::Author);
  // Selecting the tab does not fill the page, so it is filled here explicitly, before the tabs
  // appear.
  ShowAboutPage(AboutPage::Author);
  runtime::SetControlHidden(kTabs, false);
  runtime::SetControlHidden(kEditor, false);
}

} // namespace shell
