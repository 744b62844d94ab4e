// A small program that opens the windows built so far, one menu item each, so that a
// scenario can snap them and a person can look at them. It stands in for the main program
// until that exists: the main window carries the menu and the side panel's shared controls that
// the About panel fills; the display scale and the fonts those windows use are set as at
// start-up.
//
// Menu items: 1 the personal settings window; 2, 3, 4 the assignment window in modes 0
// (new assignment), 1 (built for an opened worksheet, then shown) and 2 (re-shown);
// 5, 6 the sheet-properties window for a new page and for an opened worksheet; 7 the
// three-view window with the A4 hints, shown; 8, 9, 10 the About panel on its three pages;
// 11 ends the program, as does the close box of the main window; 12 the times table of 7
// with the third row marked, 13, 14 and 15 the math kit with a sum, a difference and a
// product.
#include "arithmetic/host/aid_windows.h"
#include "arithmetic/written_state.h"
#include "runtime/controls.h"
#include "runtime/events.h"
#include "runtime/fonts.h"
#include "runtime/menus.h"
#include "runtime/runtime_end.h"
#include "runtime/scenario.h"
#include "runtime/windows.h"
#include "sheets/sheet_properties_window.h"
#include "sheets/three_view_window.h"
#include "shell/about_panel.h"
#include "shell/board_scale.h"
#include "shell/numbers.h"
#include "shell/settings_window.h"
#include "worksheet/assignment_window.h"

#include <QApplication>
#include <array>

namespace {

namespace C = shell::ControlNumbers;
namespace W = shell::WindowNumbers;

constexpr int kMenu = 1;
constexpr int kWindowWidth = 900;
constexpr int kWindowHeight = 600;
constexpr int kSidePanelLeft = 450;
constexpr int kSidePanelWidth = 440;
constexpr int kSideTabsHeight = 25;
constexpr int kSidePaneTop = 30;
constexpr int kInfoEditorFlags = 0x20801; // read-only, borderless, centred lines

enum Item : int {
  Settings = 1,
  AssignmentNew,
  AssignmentOpened,
  AssignmentShown,
  SheetPropertiesNew,
  SheetPropertiesOpened,
  ThreeView,
  AboutAuthor,
  AboutComputer,
  AboutLicence,
  Quit,
  TimesTable,
  MathKitSum,
  MathKitDifference,
  MathKitProduct,
};

// A step of a written calculation as the aid windows read it.
struct AidStep {
  int Item;
  const char *TaskText;
  int Result;
};
constexpr std::array<AidStep, 3> kAidSteps{{
    {MathKitSum, "7 + 5 + 1 =", 13},
    {MathKitDifference, "12 - 5 =", 7},
    {MathKitProduct, "4 · 6 = ", 24},
}};

struct BoardFont {
  int Number;
  const char *Family;
  double Points;
  int Flags;
};

// The fonts of the start-up table that these windows use.
constexpr std::array<BoardFont, 4> kFonts{{
    {shell::FontNumbers::Verdana16, "Verdana", 16, 0},
    {shell::FontNumbers::ScriptElement, "Courier New", 8, 0},
    {shell::FontNumbers::ComicSans10Bold, "Comic Sans MS", 10, runtime::FontBold},
    {shell::FontNumbers::TaskLayerMedium, "Courier New", 11, runtime::FontHighQuality},
}};

void BuildSidePanel() {
  runtime::CreateContainerControl(C::SidePanel, kSidePanelLeft, 0, kSidePanelWidth, kWindowHeight);
  runtime::BeginChildControls(C::SidePanel);
  runtime::CreateTabPanelControl(C::SideTabs, 0, 0, kSidePanelWidth, kSideTabsHeight);
  for (const char *tab : {"Über", "Computerdaten", "Lizenz Brettolo"}) {
    runtime::AddControlItem(C::SideTabs, -1, QString::fromUtf8(tab));
  }
  runtime::SetControlFont(C::SideTabs, *runtime::GetFontHandle(shell::FontNumbers::ComicSans10Bold));
  const int paneHeight = kWindowHeight - kSidePaneTop;
  runtime::CreateHelpViewControl(C::HelpView, 0, kSidePaneTop, kSidePanelWidth, paneHeight, QString());
  runtime::SetControlHidden(C::HelpView, true);
  runtime::CreateEditorControl(C::InfoEditor, 0, kSidePaneTop, kSidePanelWidth, paneHeight, kInfoEditorFlags);
  runtime::SetControlFont(C::InfoEditor, *runtime::GetFontHandle(shell::FontNumbers::Verdana16));
  runtime::CreateTreeControl(C::Tree, 0, kSidePaneTop, kSidePanelWidth, paneHeight);
  runtime::SetControlHidden(C::Tree, true);
  runtime::EndChildControls();
  runtime::SetControlHidden(C::SidePanel, true);
}

void Build() {
  shell::ApplyDisplayScale(shell::ReadScreenDpi());
  for (const BoardFont &font : kFonts) {
    runtime::MakeFont(font.Number, QString::fromLatin1(font.Family), font.Points, font.Flags);
  }
  runtime::OpenAppWindow(W::Main, 0, 0, kWindowWidth, kWindowHeight, QStringLiteral("Fenster-Galerie"));
  BuildSidePanel();
  runtime::CreateMenuBar(kMenu, W::Main);
  runtime::AddMenuTitle(QStringLiteral("Fenster"));
  const std::array<std::pair<int, const char *>, 15> items{{
      {Settings, "Persönliche Einstellungen"},
      {AssignmentNew, "Arbeitsauftrag (neu)"},
      {AssignmentOpened, "Arbeitsauftrag (geöffnet)"},
      {AssignmentShown, "Arbeitsauftrag (zeigen)"},
      {SheetPropertiesNew, "Arbeitsblatt (neue Seite)"},
      {SheetPropertiesOpened, "Arbeitsblatt (geöffnet)"},
      {ThreeView, "3-Seitenansicht"},
      {AboutAuthor, "Über"},
      {AboutComputer, "Computerdaten"},
      {AboutLicence, "Lizenz"},
      {Quit, "Beenden"},
      {TimesTable, "1x1 Tabelle"},
      {MathKitSum, "Mathekasten (Summe)"},
      {MathKitDifference, "Mathekasten (Differenz)"},
      {MathKitProduct, "Mathekasten (Produkt)"},
  }};
  for (const auto &[item, text] : items) {
    runtime::AddMenuItem(item, QString::fromUtf8(text));
  }
}

void ShowAbout(int page) {
  shell::OpenAboutPanel();
  runtime::SetControlHidden(C::SidePanel, false);
  runtime::SetControlState(C::SideTabs, page);
  shell::ShowAboutPage(page);
}

// Returns false when the program ends.
bool Open(int item) {
  switch (item) {
  case Settings:
    shell::OpenPersonalSettingsWindow();
    break;
  case AssignmentNew:
    runtime::CloseAppWindow(W::AssignmentData);
    worksheet::OpenAssignmentEditor(worksheet::AssignmentEditorModes::NewAssignment);
    break;
  case AssignmentOpened:
    runtime::CloseAppWindow(W::AssignmentData);
    worksheet::OpenAssignmentEditor(worksheet::AssignmentEditorModes::OpenedAssignment);
    runtime::SetWindowHidden(W::AssignmentData, false);
    break;
  case AssignmentShown:
    worksheet::OpenAssignmentEditor(worksheet::AssignmentEditorModes::ShowExisting);
    break;
  case SheetPropertiesNew:
  case SheetPropertiesOpened:
    runtime::CloseAppWindow(W::SheetProperties);
    sheets::OpenSheetPropertiesWindow(item == SheetPropertiesNew ? 0 : 1);
    break;
  case ThreeView:
    sheets::OpenThreeViewSetupWindow();
    sheets::ShowThreeViewFormatHints(sheets::ThreeViewFormat::A4Landscape);
    runtime::SetWindowHidden(W::ThreeViewSetup, false);
    break;
  case AboutAuthor:
  case AboutComputer:
  case AboutLicence:
    ShowAbout(item - AboutAuthor);
    break;
  case Quit:
    return false;
  case TimesTable: {
    auto &step = arithmetic::WrittenGlobals();
    step.WrittenCalcOperator = "·";
    step.TimesTableFactor = 7;
    step.TimesTableRow = 3;
    arithmetic::host::OpenTimesTableWindow();
    arithmetic::host::DrawTimesTable();
    break;
  }
  case MathKitSum:
  case MathKitDifference:
  case MathKitProduct:
    for (const AidStep &step : kAidSteps) {
      if (step.Item == item) {
        arithmetic::WrittenGlobals().AidNumber = step.Result;
        arithmetic::host::OpenMathKitWindow();
        arithmetic::host::ShowTensRodsResult(QString::fromUtf8(step.TaskText));
      }
    }
    break;
  default:
    break;
  }
  return true;
}

} // namespace

int main(int argc, char **argv) {
  QApplication app(argc, argv);
  Build();
  // Lines that name no window (e.g. "quit") address the gallery's main window.
  runtime::SetScenarioDefaults({.Window = W::Main});
  for (;;) {
    const int event = runtime::WaitForEvent();
    const bool quit = (event == runtime::EventMenu && !Open(runtime::GetEventMenuItem())) ||
                      (event == runtime::EventCloseRequest && runtime::GetEventWindow() == W::Main);
    if (quit) {
      runtime::EndRuntime();
      return 0;
    }
    // The windows disable the main window while they are shown; its menu opens the next one.
    runtime::SetWindowDisabled(W::Main, false);
  }
}
