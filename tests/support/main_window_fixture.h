#pragma once
// The few controls and menu bars of the main window that its menus and its start mode
// work on, for tests that do not build the whole main window: the tool row, the start
// screen (tabs and gallery) and the board area in the splitter, the help pane, and the
// hidden placeholder menu bar. With a way to read menu 412 back as an outline.
#include "runtime/controls.h"
#include "runtime/menus.h"
#include "runtime/windows.h"
#include "shell/numbers.h"

#include <QAction>
#include <QCoreApplication>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QStringList>
#include <gtest/gtest.h>

namespace testsupport {

// Opens the main window with the start screen's container and the splitter it shares
// with the board's scroll area: what start mode needs of a main window that a test does
// not otherwise build.
inline void OpenMainWindowWithStartScreen() {
  namespace C = shell::ControlNumbers;
  ASSERT_NE(runtime::OpenAppWindow(shell::WindowNumbers::Main, 0, 0, 1000, 700, QStringLiteral("Brettolo")),
            0);
  runtime::CreateContainerControl(C::StartArea, 0, 40, 700, 600);
  runtime::CreateContainerControl(C::SidePanel, 700, 40, 300, 600);
  runtime::CreateSplitterControl(C::Splitter, 0, 40, 1000, 600, C::StartArea, C::SidePanel);
}

class MainWindowTest : public ::testing::Test {
protected:
  static constexpr int kMain = shell::WindowNumbers::Main;
  static constexpr int kMainMenu = shell::MenuNumbers::MainMenu;
  static constexpr int kPlaceholder = shell::MenuNumbers::EmptyMainMenu;

  void SetUp() override {
    namespace C = shell::ControlNumbers;
    ASSERT_NE(runtime::OpenAppWindow(kMain, 0, 0, 1000, 700, QStringLiteral("Brettolo")), 0);
    runtime::CreateContainerControl(C::ToolRow, 0, 0, 1000, 40);
    runtime::CreateContainerControl(C::StartArea, 0, 40, 700, 600);
    runtime::BeginChildControls(C::StartArea);
    runtime::CreateTabPanelControl(C::StartTabs, 0, 0, 700, 30);
    for (const char *tab : {"Leere Blätter", "Meine Arbeitsaufträge", "Beispiele"}) {
      runtime::AddControlItem(C::StartTabs, -1, QString::fromUtf8(tab));
    }
    runtime::CreateScrollAreaControl(C::GalleryArea, 0, 30, 700, 570, 1280, 1280);
    runtime::EndChildControls();
    runtime::CreateScrollAreaControl(C::BoardArea, 0, 40, 700, 600, 2000, 2000);
    runtime::CreateContainerControl(C::SidePanel, 700, 40, 300, 600);
    runtime::CreateSplitterControl(C::Splitter, 0, 40, 1000, 600, C::BoardArea, C::SidePanel);
    runtime::CreateHelpViewControl(C::HelpView, 700, 40, 300, 600, QString());
    ASSERT_EQ(runtime::CreateMenuBar(kPlaceholder, kMain), 1);
    runtime::AddMenuTitle(QStringLiteral(" "));
    runtime::SetMenuBarHidden(kPlaceholder, true);
  }
  void TearDown() override {
    runtime::CloseAppWindow(kMain);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }

  // The shown bar of menu 412: the window's bar that is not the placeholder.
  static QMenuBar *MainBar() {
    const auto *window = static_cast<QMainWindow *>(runtime::GetWindowHandle(kMain));
    if (window == nullptr || window->menuWidget() == nullptr) {
      return nullptr;
    }
    for (QMenuBar *bar : window->menuWidget()->findChildren<QMenuBar *>()) {
      const QList<QAction *> titles = bar->actions();
      if (!titles.isEmpty() && titles.first()->text() != QStringLiteral(" ")) {
        return bar;
      }
    }
    return nullptr;
  }

  // Menu 412 as lines: a title unindented, its entries indented by two blanks per level;
  // "---" a separator, "name >" a sub-menu, " [pic]" an item with a picture, " [x]" an
  // item with its check mark.
  static QStringList MainMenuOutline() {
    QStringList lines;
    if (QMenuBar *bar = MainBar()) {
      for (QAction *title : bar->actions()) {
        lines.append(title->text());
        AddEntries(title->menu(), 1, lines);
      }
    }
    return lines;
  }
  // The titles of menu 412.
  static QStringList MainMenuTitles() {
    QStringList titles;
    if (QMenuBar *bar = MainBar()) {
      for (const QAction *title : bar->actions()) {
        titles.append(title->text());
      }
    }
    return titles;
  }
  // The lines of one title's menu (without the title).
  static QStringList MenuOf(const QString &title) {
    const QStringList lines = MainMenuOutline();
    const qsizetype at = lines.indexOf(title);
    QStringList entries;
    for (qsizetype i = at + 1; at >= 0 && i < lines.size() && lines[i].startsWith(u' '); ++i) {
      entries.append(lines[i].mid(2));
    }
    return entries;
  }

private:
  static void AddEntries(const QMenu *menu, int depth, QStringList &lines) {
    if (menu == nullptr) {
      return;
    }
    const QString indent(2 * depth, u' ');
    for (QAction *action : menu->actions()) {
      if (action->isSeparator()) {
        lines.append(indent + QStringLiteral("---"));
      } else if (action->menu() != nullptr) {
        lines.append(indent + action->text() + QStringLiteral(" >"));
        AddEntries(action->menu(), depth + 1, lines);
      } else {
        QString line = indent + action->text();
        if (!action->icon().isNull()) {
          line += QStringLiteral(" [pic]");
        }
        if (action->isCheckable() && action->isChecked()) {
          line += QStringLiteral(" [x]");
        }
        lines.append(line);
      }
    }
  }
};

} // namespace testsupport
