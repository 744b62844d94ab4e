// The runtime's dialogs as they open on the screen when no script answers them: above a
// window that the program keeps on top, with the keyboard focus, and with Qt's German texts.
#include "runtime/dialogs.h"
#include "runtime/standard_dialog_texts.h"
#include "runtime/windows.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QMessageBox>
#include <QTimer>
#include <QWindow>
#include <functional>
#include <gtest/gtest.h>

namespace {

constexpr int kPlainWindow = 0;
constexpr int kKeptWindow = 4; // as the splash and progress window
constexpr int kOtherKeptWindow = 10;
constexpr int kWindowSide = 320;
// Rounds of event handling a shown dialog is given to become the active window.
constexpr int kActivationRounds = 20;

// A dialog as it was while it was open, seen from inside its own event loop.
struct SeenDialog {
  bool Open = false;
  bool KeptOnTop = false;
  QWindow *TransientParent = nullptr;
  bool Enabled = false;
  bool Active = false;
  QStringList Buttons; // the texts of a message box's buttons, without their "&"
};

// Runs `open`, which opens a dialog of the runtime, looks at the dialog once it is open and
// then closes it: a message box with its button `answer` when given, any dialog cancelled.
SeenDialog WhileOpen(const std::function<void()> &open,
                     QMessageBox::StandardButton answer = QMessageBox::NoButton) {
  SeenDialog seen;
  QTimer::singleShot(0, [&seen, answer] {
    auto *dialog = qobject_cast<QDialog *>(QApplication::activeModalWidget());
    if (dialog == nullptr) {
      return;
    }
    for (int round = 0; round < kActivationRounds && QApplication::activeWindow() != dialog; ++round) {
      QCoreApplication::processEvents();
    }
    seen.Open = true;
    seen.KeptOnTop = dialog->windowFlags().testFlag(Qt::WindowStaysOnTopHint);
    seen.TransientParent =
        dialog->windowHandle() != nullptr ? dialog->windowHandle()->transientParent() : nullptr;
    seen.Enabled = dialog->isEnabled();
    seen.Active = QApplication::activeWindow() == dialog;
    auto *box = qobject_cast<QMessageBox *>(dialog);
    if (box != nullptr) {
      for (QAbstractButton *button : box->buttons()) {
        seen.Buttons.append(button->text().remove(u'&'));
      }
    }
    if (box != nullptr && box->button(answer) != nullptr) {
      box->button(answer)->click();
    } else {
      dialog->reject();
    }
  });
  open();
  return seen;
}

QWindow *NativeWindowOf(int window) {
  return runtime::GetWindowHandle(window)->windowHandle();
}

struct DialogOpener {
  const char *Kind;
  std::function<void()> Open;
};

const DialogOpener kDialogOpeners[] = {
    {"message",
     [] {
       runtime::ShowMessageBox(QStringLiteral("Backup"),
                               QStringLiteral("Soll der Backup-Ordner gelöscht werden?"),
                               runtime::MessageYesNo);
     }},
    {"open",
     [] {
       runtime::AskForOpenFile(QStringLiteral("Öffnen"), QDir::tempPath(), QStringLiteral("Bilder|*.png"));
     }},
    {"save", [] { runtime::AskForSaveFile(QStringLiteral("Speichern"), QDir::tempPath(), QString()); }},
    {"folder",
     [] {
       runtime::AskForFolder(QStringLiteral("Bitte wählen Sie einen Speicherpfad aus"), QDir::tempPath());
     }},
    {"colour", [] { runtime::AskForColour(0); }},
    {"font",
     [] {
       runtime::FontChoice font{QStringLiteral("DejaVu Sans"), 10, 0};
       runtime::AskForFont(font);
     }},
};

class DialogStacking : public ::testing::Test {
protected:
  void SetUp() override {
    runtime::ResetDialogScript(); // the dialogs open their windows
    ASSERT_EQ(
        runtime::OpenAppWindow(kPlainWindow, 0, 0, kWindowSide, kWindowSide, QStringLiteral("Brettolo")), 1);
  }
  void TearDown() override {
    for (const int window : {kPlainWindow, kKeptWindow, kOtherKeptWindow}) {
      runtime::CloseAppWindow(window);
    }
  }
  // A window kept above all others and, like the splash window, closed to input.
  static void OpenKeptWindow(int window) {
    ASSERT_EQ(runtime::OpenAppWindow(window, 0, 0, kWindowSide, kWindowSide, QStringLiteral("Über..."),
                                     runtime::WindowBorderless | runtime::WindowCentred),
              1);
    runtime::SetWindowTopmost(window, true);
    runtime::SetWindowDisabled(window, true);
  }
};

TEST_F(DialogStacking, EveryDialogOpensAboveTheWindowKeptOnTopWithTheFocus) {
  OpenKeptWindow(kKeptWindow);
  for (const DialogOpener &opener : kDialogOpeners) {
    const SeenDialog seen = WhileOpen(opener.Open);
    ASSERT_TRUE(seen.Open) << opener.Kind;
    EXPECT_EQ(seen.TransientParent, NativeWindowOf(kKeptWindow))
        << opener.Kind << ": it belongs to the kept window";
    EXPECT_TRUE(seen.KeptOnTop) << opener.Kind << ": it stays above the kept window while it is open";
    EXPECT_TRUE(seen.Enabled) << opener.Kind << ": the kept window's input is closed, the dialog's is not";
    EXPECT_TRUE(seen.Active) << opener.Kind << ": it has the keyboard focus";
  }
}

TEST_F(DialogStacking, TheDialogBelongsToTheShownWindowKeptOnTopLast) {
  struct Case {
    const char *Name;
    std::function<void()> Arrange;
    int Owner; // -1: no window kept on top is shown, the dialog opens as it always did
  };
  const Case cases[] = {
      {"nothing kept on top", [] {}, -1},
      {"the window kept on top", [] { OpenKeptWindow(kKeptWindow); }, kKeptWindow},
      {"of two, the one kept on top last",
       [] {
         OpenKeptWindow(kKeptWindow);
         OpenKeptWindow(kOtherKeptWindow);
       },
       kOtherKeptWindow},
      {"kept on top again, it is the last",
       [] {
         OpenKeptWindow(kKeptWindow);
         OpenKeptWindow(kOtherKeptWindow);
         runtime::SetWindowTopmost(kKeptWindow, true);
       },
       kKeptWindow},
      {"a hidden window kept on top is passed over",
       [] {
         OpenKeptWindow(kKeptWindow);
         OpenKeptWindow(kOtherKeptWindow);
         runtime::SetWindowHidden(kOtherKeptWindow, true);
       },
       kKeptWindow},
      {"a window no longer kept on top is passed over",
       [] {
         OpenKeptWindow(kKeptWindow);
         runtime::SetWindowTopmost(kKeptWindow, false);
       },
       -1},
  };
  for (const Case &c : cases) {
    c.Arrange();
    const SeenDialog seen = WhileOpen(kDialogOpeners[0].Open, QMessageBox::No);
    ASSERT_TRUE(seen.Open) << c.Name;
    if (c.Owner < 0) {
      EXPECT_EQ(seen.TransientParent, nullptr) << c.Name;
      EXPECT_FALSE(seen.KeptOnTop) << c.Name;
    } else {
      EXPECT_EQ(seen.TransientParent, NativeWindowOf(c.Owner)) << c.Name;
      EXPECT_TRUE(seen.KeptOnTop) << c.Name;
    }
    EXPECT_TRUE(seen.Active) << c.Name;
    runtime::CloseAppWindow(kKeptWindow);
    runtime::CloseAppWindow(kOtherKeptWindow);
  }
}

TEST(StandardDialogTexts, AMessageBoxAsksWithJaAndNein) {
  runtime::ResetDialogScript();
  ASSERT_TRUE(runtime::LoadStandardDialogTexts())
      << "Qt's German translation (qtbase_de.qm) is missing: install the package qt6-translations-l10n";
  int result = 0;
  const SeenDialog seen = WhileOpen(
      [&result] {
        result = runtime::ShowMessageBox(QStringLiteral("Backup"),
                                         QStringLiteral("Soll der Backup-Ordner gelöscht werden?"),
                                         runtime::MessageYesNo);
      },
      QMessageBox::No);
  ASSERT_TRUE(seen.Open);
  EXPECT_EQ(seen.Buttons, QStringList({QStringLiteral("Ja"), QStringLiteral("Nein")}));
  EXPECT_EQ(result, runtime::ResultNo);
  runtime::UnloadStandardDialogTexts();
}

} // namespace
