// A small program with one window, built on the runtime the way the real program is:
// the scenario runner's tests drive it through its own event loop.
//
// Window 0: a counter label 1 with button 2 "Zählen", text field 3 mirrored into label 4,
// check box 5, label 7 that collects typed characters, and canvas 124 on which the left
// button draws. Menu 10: item 11 asks a Yes/No question (answer into label 4), item 12
// asks for a file (path into label 4), item 13 toggles its check mark, item 14 (also
// Ctrl+Q) ends the program, item 15 calls the seam "ShowPreview" (not built), item 16 writes
// into control 99, which does not exist, item 17 prints two pages (a red box at the top left
// of the first, a blue one on the second) on the printer the dialog names, item 19 asks for a
// file to save as a text or a picture (path, "|" and the chosen pattern into label 4). The
// close box ends the program too; another window's close box closes that window. A dump "state"
// lists the labels, the steps of spin box 8, the choice of combo box 9 and the scroll events
// of scroll area 6; Alt+W toggles item 13 too. Lines that name no window or canvas address
// window 0 and canvas 124.
//
// Buttons no user can press: 21 is hidden, 22 disabled, 24 lies beyond the right edge of its
// container 23 and 25 beyond the window's right edge; item 18 opens window 1 over window 0.
// Below them: tab panel 30 with eight tabs, too narrow for them; tab panel 31 whose arrows its
// container 32 cuts away; spin box 33 whose arrows its container 34 cuts away; button 35 under
// button 36, drawn over it; button 38 in hidden container 37 and button 40 in disabled
// container 39; tree 41 with more rows than it shows; button 42 far down in scroll area 6.
// Menu 50: the popup that the right mouse button opens, with item 51. Item 52 lies in menu bar
// 53, which is hidden; item 54 in the menu bar of window 4, which is not shown; item 55 is
// disabled. Item 56 keeps window 2 "Obenauf" on top over window 0's button 2, item 57 opens
// tool window 3 "Werkzeug" there; item 58 moves window 0 to the right edge of the screen.
// Window 5 "Ohne Schließfeld" beside window 0 has no close box; window 4 is not shown.
#include "runtime/controls.h"
#include "runtime/core/seams.h"
#include "runtime/dialogs.h"
#include "runtime/draw_target.h"
#include "runtime/events.h"
#include "runtime/menus.h"
#include "runtime/printing.h"
#include "runtime/raster_drawing.h"
#include "runtime/runtime_end.h"
#include "runtime/scenario.h"
#include "runtime/windows.h"

#include <QApplication>

namespace {

constexpr int kWindow = 0;
constexpr int kCounter = 1;
constexpr int kCount = 2;
constexpr int kField = 3;
constexpr int kMirror = 4;
constexpr int kCheck = 5;
constexpr int kTyped = 7;
constexpr int kScrollArea = 6;
constexpr int kSpin = 8;
constexpr int kCombo = 9;
constexpr int kCanvas = 124;
constexpr int kMenu = 10;
constexpr int kAskItem = 11;
constexpr int kOpenItem = 12;
constexpr int kSaveItem = 19;
constexpr int kGridItem = 13;
constexpr int kQuitItem = 14;
constexpr int kPreviewItem = 15;
constexpr int kWrongItem = 16;
constexpr int kPrintItem = 17;
constexpr int kOverItem = 18;
constexpr int kOverWindow = 1;
constexpr int kHiddenButton = 21;
constexpr int kDisabledButton = 22;
constexpr int kNarrowContainer = 23;
constexpr int kCutButton = 24;
constexpr int kOutsideButton = 25;
constexpr int kPrintedBox = 50;                         // side of the box on each printed page
constexpr runtime::Colour kSecondPageInk = 0xFFFF0000u; // blue
constexpr int kMissingControl = 99;
constexpr int kTabs = 30;
constexpr int kCutTabs = 31;
constexpr int kTabsHolder = 32;
constexpr int kCutSpin = 33;
constexpr int kSpinHolder = 34;
constexpr int kCoveredButton = 35;
constexpr int kCoveringButton = 36;
constexpr int kHiddenHolder = 37;
constexpr int kInHiddenHolder = 38;
constexpr int kDisabledHolder = 39;
constexpr int kInDisabledHolder = 40;
constexpr int kTree = 41;
constexpr int kScrolledButton = 42;
constexpr int kTabCount = 8;
constexpr int kTreeRows = 12;
constexpr int kPopup = 50;
constexpr int kPopupItem = 51;
constexpr int kHiddenBarItem = 52;
constexpr int kHiddenBar = 53;
constexpr int kUnshownWindowItem = 54;
constexpr int kDisabledItem = 55;
constexpr int kKeptOnTopItem = 56;
constexpr int kToolWindowItem = 57;
constexpr int kToTheEdgeItem = 58;
constexpr int kUnshownWindowBar = 59;
constexpr int kKeptOnTopWindow = 2;
constexpr int kToolWindow = 3;
constexpr int kUnshownWindow = 4;
constexpr int kNoCloseBoxWindow = 5;
constexpr int kScreenEdgeLeft =
    1200; // window 0's left edge after item 58: its right part lies off the screen
constexpr runtime::Colour kInk = 0xFF0000FFu; // red

// What the spin box, the combo box and the scroll area reported.
struct Reports {
  int StepsUp = 0;
  int StepsDown = 0;
  int Chosen = -1;
  int Scrolls = 0;
};

Reports &Reported() {
  static Reports reports;
  return reports;
}

struct Pen {
  bool Down = false;
  int X = 0;
  int Y = 0;
};

void Build() {
  runtime::OpenAppWindow(kUnshownWindow, 500, 0, 200, 100, QStringLiteral("Versteckt"),
                         runtime::WindowTitleBar | runtime::WindowCloseBox | runtime::WindowHidden);
  runtime::CreateMenuBar(kUnshownWindowBar, kUnshownWindow);
  runtime::AddMenuTitle(QStringLiteral("Datei"));
  runtime::AddMenuItem(kUnshownWindowItem, QStringLiteral("Nirgends"));
  runtime::OpenAppWindow(kNoCloseBoxWindow, 500, 200, 200, 100, QStringLiteral("Ohne Schließfeld"),
                         runtime::WindowTitleBar);
  runtime::CreateContextMenu(kPopup);
  runtime::AddMenuItem(kPopupItem, QStringLiteral("Aufklappen"));
  runtime::OpenAppWindow(kWindow, 0, 0, 400, 400, QStringLiteral("Szenario-Test"));
  runtime::CreateLabelControl(kCounter, 10, 10, 100, 20, QStringLiteral("0"));
  runtime::CreateButtonControl(kCount, 120, 10, 100, 24, QStringLiteral("Zählen"));
  runtime::CreateTextFieldControl(kField, 10, 40, 200, 24, QString());
  runtime::CreateLabelControl(kMirror, 10, 70, 380, 20, QString());
  runtime::CreateCheckBoxControl(kCheck, 220, 40, 150, 24, QStringLiteral("Gitter"));
  runtime::CreateLabelControl(kTyped, 10, 95, 380, 20, QString());
  runtime::CreateCanvasControl(kCanvas, 10, 120, 200, 150);
  runtime::CreateSpinControl(kSpin, 230, 120, 80, 24, 0, 10);
  runtime::CreateComboBoxControl(kCombo, 230, 150, 150, 24);
  runtime::AddControlItem(kCombo, -1, QStringLiteral("Hilfslinie"));
  runtime::AddControlItem(kCombo, -1, QStringLiteral("dünne Linie"));
  runtime::CreateScrollAreaControl(kScrollArea, 230, 180, 150, 80, 260, 400);
  runtime::BeginChildControls(kScrollArea);
  runtime::CreateButtonControl(kScrolledButton, 10, 300, 80, 24, QStringLiteral("Tief unten"));
  runtime::EndChildControls();
  runtime::CreateButtonControl(kHiddenButton, 10, 272, 60, 24, QStringLiteral("Versteckt"));
  runtime::SetControlHidden(kHiddenButton, true);
  runtime::CreateButtonControl(kDisabledButton, 80, 272, 60, 24, QStringLiteral("Gesperrt"));
  runtime::SetControlDisabled(kDisabledButton, true);
  runtime::CreateContainerControl(kNarrowContainer, 220, 272, 60, 24);
  runtime::BeginChildControls(kNarrowContainer);
  runtime::CreateButtonControl(kCutButton, 40, 0, 60, 24, QStringLiteral("Abgeschnitten"));
  runtime::EndChildControls();
  runtime::CreateButtonControl(kOutsideButton, 360, 272, 100, 24, QStringLiteral("Draußen"));
  runtime::CreateTabPanelControl(kTabs, 10, 300, 120, 24);
  runtime::CreateContainerControl(kTabsHolder, 140, 300, 100, 24);
  runtime::BeginChildControls(kTabsHolder);
  runtime::CreateTabPanelControl(kCutTabs, 0, 0, 160, 24);
  runtime::EndChildControls();
  for (int tab = 1; tab <= kTabCount; ++tab) {
    runtime::AddControlItem(kTabs, -1, QStringLiteral("Reiter %1").arg(tab));
    runtime::AddControlItem(kCutTabs, -1, QStringLiteral("Reiter %1").arg(tab));
  }
  runtime::CreateContainerControl(kSpinHolder, 250, 300, 50, 24);
  runtime::BeginChildControls(kSpinHolder);
  runtime::CreateSpinControl(kCutSpin, 0, 0, 80, 24, 0, 10);
  runtime::EndChildControls();
  runtime::CreateButtonControl(kCoveredButton, 310, 300, 80, 24, QStringLiteral("Unten"));
  runtime::CreateButtonControl(kCoveringButton, 330, 300, 60, 24, QStringLiteral("Oben"));
  runtime::CreateContainerControl(kHiddenHolder, 10, 330, 80, 24);
  runtime::BeginChildControls(kHiddenHolder);
  runtime::CreateButtonControl(kInHiddenHolder, 0, 0, 80, 24, QStringLiteral("Verdeckt"));
  runtime::EndChildControls();
  runtime::SetControlHidden(kHiddenHolder, true);
  runtime::CreateContainerControl(kDisabledHolder, 100, 330, 80, 24);
  runtime::BeginChildControls(kDisabledHolder);
  runtime::CreateButtonControl(kInDisabledHolder, 0, 0, 80, 24, QStringLiteral("Gesperrt drin"));
  runtime::EndChildControls();
  runtime::SetControlDisabled(kDisabledHolder, true);
  runtime::CreateTreeControl(kTree, 190, 330, 200, 60);
  for (int row = 1; row <= kTreeRows; ++row) {
    runtime::AddControlItem(kTree, -1, QStringLiteral("Zeile %1").arg(row));
  }
  runtime::CreateMenuBar(kMenu, kWindow);
  runtime::AddMenuTitle(QStringLiteral("Datei"));
  runtime::AddMenuItem(kAskItem, QStringLiteral("Fragen"));
  runtime::AddMenuItem(kOpenItem, QStringLiteral("Öffnen..."));
  runtime::AddMenuItem(kSaveItem, QStringLiteral("Speichern..."));
  runtime::AddMenuItem(kGridItem, QStringLiteral("Gitter"));
  runtime::AddMenuItem(kPreviewItem, QStringLiteral("Vorschau"));
  runtime::AddMenuItem(kWrongItem, QStringLiteral("Falsche Nummer"));
  runtime::AddMenuItem(kPrintItem, QStringLiteral("Drucken"));
  runtime::AddMenuItem(kOverItem, QStringLiteral("Fenster darüber"));
  runtime::AddMenuItem(kKeptOnTopItem, QStringLiteral("Obenauf"));
  runtime::AddMenuItem(kToolWindowItem, QStringLiteral("Werkzeug"));
  runtime::AddMenuItem(kToTheEdgeItem, QStringLiteral("An den Rand"));
  runtime::AddMenuItem(kDisabledItem, QStringLiteral("Gesperrt"));
  runtime::SetMenuItemDisabled(kMenu, kDisabledItem, true);
  runtime::AddMenuSeparator();
  runtime::AddMenuItem(kQuitItem, QStringLiteral("Beenden"));
  runtime::CreateMenuBar(kHiddenBar, kWindow);
  runtime::AddMenuTitle(QStringLiteral("Weg"));
  runtime::AddMenuItem(kHiddenBarItem, QStringLiteral("Unsichtbar"));
  runtime::SetMenuBarHidden(kHiddenBar, true);
  runtime::SetScenarioDefaults({.Window = kWindow, .Canvas = kCanvas});
  runtime::AddWindowShortcut(kWindow, runtime::KeyControl | 'Q', kQuitItem);
  runtime::AddWindowShortcut(kWindow, runtime::KeyAlt | 'W', kGridItem);
  runtime::RegisterScenarioDump(QStringLiteral("state"), [] {
    const Reports &reports = Reported();
    return QStringLiteral("counter %1\nmirror %2\ntyped %3\ngrid %4\n")
               .arg(runtime::GetControlText(kCounter), runtime::GetControlText(kMirror),
                    runtime::GetControlText(kTyped))
               .arg(runtime::GetMenuItemChecked(kMenu, kGridItem) ? 1 : 0) +
           QStringLiteral("steps %1 %2\nchosen %3\nscrolls %4\n")
               .arg(reports.StepsUp)
               .arg(reports.StepsDown)
               .arg(reports.Chosen)
               .arg(reports.Scrolls);
  });
}

void DrawTo(Pen &pen, int x, int y) {
  if (runtime::BeginDrawing(runtime::GetCanvasDrawTarget(kCanvas))) {
    runtime::DrawLineBetween(pen.X, pen.Y, x, y, kInk);
    runtime::EndDrawing();
  }
  pen.X = x;
  pen.Y = y;
}

void HandleCanvas(Pen &pen) {
  const int x = static_cast<int>(runtime::GetControlAttribute(kCanvas, runtime::CanvasMouseX));
  const int y = static_cast<int>(runtime::GetControlAttribute(kCanvas, runtime::CanvasMouseY));
  switch (runtime::GetEventType()) {
  case runtime::CanvasLeftButtonDown:
    pen = {true, x, y};
    break;
  case runtime::CanvasMouseMove:
    if (pen.Down) {
      DrawTo(pen, x, y);
    }
    break;
  case runtime::CanvasLeftButtonUp:
    if (pen.Down) {
      DrawTo(pen, x, y);
    }
    pen.Down = false;
    break;
  default:
    break;
  }
}

void PrintBox(runtime::Colour colour) {
  if (runtime::BeginDrawing(runtime::GetPrinterDrawTarget())) {
    runtime::DrawBox(0, 0, kPrintedBox, kPrintedBox, colour);
    runtime::EndDrawing();
  }
}

void PrintTwoPages() {
  if (runtime::AskForPrinter() == 0 || runtime::BeginPrintJob(QStringLiteral("Szenario")) == 0) {
    return;
  }
  PrintBox(kInk);
  runtime::StartNewPrintPage();
  PrintBox(kSecondPageInk);
  runtime::EndPrintJob();
}

// Returns false when the program ends.
bool HandleMenu(int item) {
  switch (item) {
  case kAskItem: {
    const int answer =
        runtime::ShowMessageBox(QStringLiteral("Frage"), QStringLiteral("Weiter?"), runtime::MessageYesNo);
    runtime::SetControlText(kMirror,
                            answer == runtime::ResultYes ? QStringLiteral("ja") : QStringLiteral("nein"));
    break;
  }
  case kOpenItem:
    runtime::SetControlText(kMirror, runtime::AskForOpenFile(QStringLiteral("Öffnen"), QString(),
                                                             QStringLiteral("Arbeitsblatt (*.smz)|*.smz")));
    break;
  case kSaveItem: {
    int pattern = -1;
    const QString path = runtime::AskForSaveFile(QStringLiteral("Speichern"), QString(),
                                                 QStringLiteral("Text|*.txt|Bild|*.png"), 0, &pattern);
    runtime::SetControlText(kMirror, path + u'|' + QString::number(pattern));
    break;
  }
  case kGridItem:
    runtime::SetMenuItemChecked(kMenu, kGridItem, !runtime::GetMenuItemChecked(kMenu, kGridItem));
    break;
  case kPreviewItem:
    runtime::NotBuilt("ShowPreview");
    break;
  case kWrongItem:
    runtime::SetControlText(kMissingControl, QStringLiteral("?"));
    break;
  case kPrintItem:
    PrintTwoPages();
    break;
  case kOverItem:
    runtime::OpenAppWindow(kOverWindow, runtime::GetWindowLeft(kWindow), runtime::GetWindowTop(kWindow),
                           runtime::GetWindowClientWidth(kWindow), runtime::GetWindowClientHeight(kWindow),
                           QStringLiteral("Darüber"));
    break;
  case kKeptOnTopItem:
  case kToolWindowItem: {
    const bool kept = item == kKeptOnTopItem;
    const int window = kept ? kKeptOnTopWindow : kToolWindow;
    runtime::OpenAppWindow(
        window, runtime::GetWindowLeft(kWindow) + 100, runtime::GetWindowClientTop(kWindow), 120, 40,
        kept ? QStringLiteral("Obenauf") : QStringLiteral("Werkzeug"),
        runtime::WindowTitleBar | runtime::WindowCloseBox | (kept ? 0 : runtime::WindowToolWindow));
    runtime::SetWindowTopmost(window, kept);
    break;
  }
  case kToTheEdgeItem:
    runtime::SetWindowBounds(kWindow, kScreenEdgeLeft, runtime::kKeepCoordinate, runtime::kKeepCoordinate,
                             runtime::kKeepCoordinate);
    break;
  case kQuitItem:
    return false;
  default:
    break;
  }
  return true;
}

int Quit() {
  runtime::EndRuntime();
  return 0;
}

} // namespace

int main(int argc, char **argv) {
  QApplication app(argc, argv);
  Build();
  Pen pen;
  for (;;) {
    switch (runtime::WaitForEvent()) {
    case runtime::EventControl:
      if (runtime::GetEventControl() == kCount) {
        runtime::SetControlText(kCounter, QString::number(runtime::GetControlText(kCounter).toInt() + 1));
      } else if (runtime::GetEventControl() == kField) {
        runtime::SetControlText(kMirror, runtime::GetControlText(kField));
      } else if (runtime::GetEventControl() == kCanvas) {
        HandleCanvas(pen);
      } else if (runtime::GetEventControl() == kSpin &&
                 runtime::GetEventType() == runtime::ControlSteppedUp) {
        ++Reported().StepsUp;
      } else if (runtime::GetEventControl() == kSpin &&
                 runtime::GetEventType() == runtime::ControlSteppedDown) {
        ++Reported().StepsDown;
      } else if (runtime::GetEventControl() == kCombo && runtime::GetEventType() == runtime::ControlChanged) {
        Reported().Chosen = static_cast<int>(runtime::GetControlState(kCombo));
      } else if (runtime::GetEventControl() == kScrollArea) {
        ++Reported().Scrolls;
      }
      break;
    case runtime::EventMenu:
      if (!HandleMenu(runtime::GetEventMenuItem())) {
        return Quit();
      }
      break;
    case runtime::EventTypedCharacter:
      runtime::SetControlText(kTyped, runtime::GetControlText(kTyped) +
                                          QChar(static_cast<char16_t>(runtime::GetEventWParam())));
      break;
    case runtime::EventRightButtonDown:
      runtime::PopUpMenuAtMouse(kPopup, kWindow);
      break;
    case runtime::EventCloseRequest:
      if (runtime::GetEventWindow() == kWindow) {
        return Quit();
      }
      runtime::CloseAppWindow(runtime::GetEventWindow());
      break;
    default:
      break;
    }
  }
}
