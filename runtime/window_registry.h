#pragma once
// Internal: the window records behind runtime/windows.h.
#include <QMainWindow>
#include <utility>
#include <vector>

namespace runtime {

// A program window: a main window whose central widget is the client area that holds
// the controls at absolute positions. Its close box and size changes only post events.
class AppWindow : public QMainWindow {
  Q_OBJECT
public:
  AppWindow(int number, int flags);
  int number() const { return number_; }
  QWidget *clientArea() const { return client_; }
  // Height of the menu bars shown above the client area. The status bar lies inside the
  // client area, at its bottom (the program's layout leaves room for it).
  int frameExtraHeight() const;
  // When the program last kept the window above all others; 0 while it is not kept there.
  unsigned long long keptOnTopSince() const { return keptOnTopSince_; }
  void setKeptOnTopSince(unsigned long long since) { keptOnTopSince_ = since; }
  // When the window last became the active window while shown, or the program last asked
  // for it to become it; 0 while neither happened.
  unsigned long long activeSince() const { return activeSince_; }
  void noteActivation();
  void setClosedByEscape(bool closed) { closedByEscape_ = closed; }
  // How often the program has shown the window since it was opened.
  int timesShown() const { return timesShown_; }
  // When the window was last shown, raised or activated, which puts it on top of the windows
  // of its layer (those kept on top, the tool windows, the others).
  unsigned long long raisedSince() const { return raisedSince_; }
  void noteRaised();
  // Opened with WindowShowsProgress.
  bool showsProgress() const { return showsProgress_; }
  // Asks the desktop to show the window no more than once; false when it was asked already.
  bool takeFirstShowWait() { return !std::exchange(firstShowAwaited_, true); }

protected:
  void changeEvent(QEvent *event) override;
  void showEvent(QShowEvent *event) override;
  void closeEvent(QCloseEvent *event) override;
  void keyPressEvent(QKeyEvent *event) override;
  void resizeEvent(QResizeEvent *event) override;

private:
  int number_;
  QWidget *client_;
  unsigned long long keptOnTopSince_ = 0;
  unsigned long long activeSince_ = 0;
  bool closedByEscape_ = false;
  int timesShown_ = 0;
  unsigned long long raisedSince_ = 0;
  bool showsProgress_ = false;
  bool firstShowAwaited_ = false;
};

AppWindow *FindAppWindow(int window);
// A control of a shown window that shows progress changed: it is painted now, the first time
// once the desktop shows the window (for a while at most), without the program's loop.
void PaintProgressNow(QWidget &changed);
// Of the shown windows that the program keeps above all others, the one kept there last;
// nullptr when none is shown.
AppWindow *LastWindowKeptOnTop();
// The numbers of all open windows, ascending.
std::vector<int> AppWindowNumbers();
// The number of the program window that holds the widget, or -1.
int WindowNumberOfWidget(const QWidget *widget);
// The property that marks a program window's widget with its number.
inline constexpr char kWindowNumberProperty[] = "brettoloWindow";

// The program hides or closes `leaving`: when it is shown, it may hold the activation or be
// about to get it, and the activation is owed to the program's other windows.
void NoteWindowLeaving(const AppWindow &leaving);
// At each wait for an event, once the desktop's news is in: when the active window is one the
// program hid, or none is after the program hid or closed a shown window, the shown window
// of the program that was active last becomes the active window (true: it was asked to).
// Without a window manager, or with one that gives the focus to the window under the mouse
// (twm), nothing else gives it back, and the keyboard, the shortcuts and the tool tips of
// the windows the user sees would stay dead until a click. Done at the wait rather than at
// the hiding, so that a window or dialog the program opens meanwhile keeps the focus it takes.
bool GiveActivationBackIfOwed();

// Starts watching typed characters and right-button presses of all program windows.
void EnsureInputWatcher();

} // namespace runtime
