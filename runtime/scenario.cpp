/*
 * Drives the program from a text script in place of a user. The event queue asks the feeder for
 * events; the feeder runs script lines one after another until one has queued an event, so
 * snapshots and dumps between two inputs see the program at rest. Each line is parsed into a Line,
 * which carries the first error, and is dispatched by its first word; inputs are refused where a
 * user could not make them. Script, position and results sit in one shared record, which the
 * feeder, the dialog answer reader and the failure handlers all use. The first failure stops the
 * reading and goes to the handler given at the start.
 */
#include "runtime/scenario.h"

#include "runtime/canvas_backing.h"
#include "runtime/control_reach.h"
#include "runtime/control_registry.h"
#include "runtime/controls.h"
#include "runtime/core/seams.h"
#include "runtime/dialogs.h"
#include "runtime/end_requests.h"
#include "runtime/event_injection.h"
#include "runtime/events.h"
#include "runtime/external_programs.h"
#include "runtime/images.h"
#include "runtime/menu_registry.h"
#include "runtime/menus.h"
#include "runtime/printing.h"
#include "runtime/window_registry.h"
#include "runtime/windows.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QMenu>
#include <QRect>
#include <QRegularExpression>
#include <QScrollArea>
#include <QTextDocumentFragment>
#include <QWidget>
#include <algorithm>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <unistd.h>
#include <utility>
#include <vector>

namespace runtime {

namespace {

// State shared by the command functions and by the handlers installed in StartScenario, which
// capture nothing and reach it through RunningScenario.
struct Scenario {
  ScenarioDefaults Defaults;
  QStringList Lines;
  // Index from 0 of the next unread line. FeedNextLines and ReadAheadAnswers both move it on, so a
  // line read by one is not read again by the other.
  int Next = 0;
  // False before a start, after a stop and after a failure; both readers test it before each line.
  bool Running = false;
  std::function<void(int, const QString &)> OnFailure;
  // Dumps registered by the program, by name. RunDump looks here before its built-in ones, and a
  // new start leaves them in place.
  std::map<QString, std::function<QString()>> Dumps;
  // One line of text per external launch recorded since the last start, written out by "dump
  // launches".
  QStringList Launches;
};

// A local static is built on the first call, so a dump can be registered or defaults set before
// any scenario starts.
Scenario &RunningScenario() {
  static Scenario scenario;
  return scenario;
}

void Fail(int code, const QString &message) {
  Scenario &scenario = RunningScenario();
  // Cleared before the handler is called, so the handler already finds the scenario stopped and no
  // further line is read if it returns.
  scenario.Running = false;
  if (scenario.OnFailure) {
    scenario.OnFailure(code, message);
  }
}

// "\r", "\n", "\t", "\b", "\e" (Escape) and "\\" in typed text.
QString Unescaped(const QString &text) {
  // A backslash before any other character, or at the very end, stays as it is: "\q" remains two
  // characters.
  static const std::map<QChar, QChar> kEscapes = {
      {QLatin1Char('r'), QChar(0x0D)}, {QLatin1Char('n'), QChar(0x0A)},
      {QLatin1Char('t'), QChar(0x09)}, {QLatin1Char('b'), QChar(0x08)},
      {QLatin1Char('e'), QChar(0x1B)}, {QLatin1Char('\\'), QLatin1Char('\\')},
  };
  QString plain;
  for (int i = 0; i < text.size(); ++i) {
    const auto escape =
        i + 1 < text.size() && text[i] == QLatin1Char('\\') ? kEscapes.find(text[i + 1]) : kEscapes.end();
    if (escape != kEscapes.end()) {
      plain += escape->second;
      // Skips the character after the backslash. Thus two backslashes and an "n" give one
      // backslash and an "n", not a line feed.
      ++i;
    } else {
      plain += text[i];
    }
  }
  return plain;
}

// One script line being run. The first problem found is kept as the line's error; the
// accessors give neutral values after it, and commands act only on a line without one.
class Line {
public:
  // Runs of spaces count as one separator, so "button   5" has two words. The raw text is kept
  // beside the words for restAfter.
  explicit Line(const QString &text) : raw_(text), words_(text.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {}

  int size() const { return static_cast<int>(words_.size()); }
  QString word(int index) {
    // A missing word is recorded and read as empty, so a command may fetch all its words first and
    // test the line once.
    if (index >= size()) {
      fail(QStringLiteral("a word is missing"));
      return {};
    }
    return words_[index];
  }
  // The file or folder of snap, dump and printed lines is taken from here as a single word, so
  // such a path cannot hold spaces.
  QString last() const { return words_.isEmpty() ? QString() : words_.back(); }
  int number(int index) {
    bool ok = false;
    const QString text = word(index);
    // Base 0 follows the prefixes of C: "0x10" is 16 and "010" is 8. Text that is no number gives
    // 0 along with the error.
    const int value = text.toInt(&ok, 0);
    if (!ok) {
      // If the word was missing, that error is already recorded and this one is dropped.
      fail(QStringLiteral("\"%1\" is no number").arg(text));
    }
    return value;
  }
  // The rest of the line after the first `count` words, spaces kept.
  QString restAfter(int count) {
    QString rest = raw_;
    // Each pass cuts one word and the spaces after it. With count 2, "set 5   hello  world"
    // becomes "5   hello  world" and then "hello  world": the gap inside the text survives, spaces
    // at its ends do not.
    for (int i = 0; i < count; ++i) {
      rest = rest.section(QLatin1Char(' '), 1).trimmed();
    }
    if (rest.isEmpty()) {
      fail(QStringLiteral("the text is missing"));
    }
    return rest;
  }
  // The count includes the command word itself, so "button 5" is two words.
  void expectWords(int count) {
    if (size() != count) {
      fail(QStringLiteral("expected %1 words").arg(count));
    }
  }
  // Records the problem unless the condition holds; returns the condition.
  bool require(bool condition, const QString &problem) {
    if (!condition) {
      fail(problem);
    }
    return condition;
  }
  // Records that no user could do what the line asks (the control named cannot be pressed).
  void refuse(const QString &why) {
    // Like fail, keeps an earlier error. The exit code changes only together with the message, so
    // the two always belong to the same problem.
    if (error_.isEmpty()) {
      error_ = why;
      code_ = kScenarioRefused;
    }
  }
  bool ok() const { return error_.isEmpty(); }
  const QString &error() const { return error_; }
  // The exit code of the line's error.
  int code() const { return code_; }

private:
  // Later problems are often only consequences of the neutral values handed out after the first
  // one, so they must not replace it.
  void fail(const QString &problem) {
    if (error_.isEmpty()) {
      error_ = problem;
    }
  }

  QString raw_;
  QStringList words_;
  QString error_;
  // Covers every error recorded by fail; only refuse sets another code.
  int code_ = kScenarioScriptError;
};

// Refuses the line unless a user could press the control at the point (in the control's own
// coordinates). A control that does not exist is left to the command, which says so.
void RequirePressable(Line &line, int control, QPoint point) {
  // A line that already failed is not asked about, since its control number may be just the
  // neutral 0.
  if (!line.ok() || FindControl(control) == nullptr) {
    return;
  }
  if (const QString why = WhyControlCannotBePressed(control, point); !why.isEmpty()) {
    line.refuse(why);
  }
}

void RequirePressable(Line &line, int control) {
  // For lines that name no place inside the control, the press is taken to land at its centre.
  RequirePressable(line, control, ControlCentre(control));
}

// Refuses the line with the reason, when there is one.
void RefuseIf(Line &line, const QString &why) {
  // The reason is an argument, so the caller has worked it out before this test, even for a line
  // that has already failed.
  if (line.ok() && !why.isEmpty()) {
    line.refuse(why);
  }
}

// The window and canvas of lines that name none, as the program set them.
int DefaultWindow(Line &line) {
  const int window = RunningScenario().Defaults.Window;
  // The negative number is still returned after the error is recorded, so callers must test the
  // line before they act on the window.
  line.require(window >= 0, QStringLiteral("the program set no default window; name one"));
  return window;
}

int DefaultCanvas(Line &line) {
  const int canvas = RunningScenario().Defaults.Canvas;
  // As with the window, the caller gets the negative number back and has to test the line.
  line.require(canvas >= 0, QStringLiteral("the program set no default canvas; name one"));
  return canvas;
}

bool WriteFile(Line &line, const QString &path, const QByteArray &bytes) {
  QFile file(path);
  // Open is tried first and write only on success. Comparing the count with the size makes a short
  // write a failure too.
  return line.require(file.open(QIODevice::WriteOnly | QIODevice::Truncate) &&
                          file.write(bytes) == bytes.size(),
                      QStringLiteral("cannot write %1").arg(path));
}

bool SavePicture(Line &line, const QImage *image, const QString &what, const QString &path) {
  // The second check runs only if the first held, which keeps a null image from being used. The
  // format is given outright, so the extension of the path does not decide it.
  return line.require(image != nullptr && !image->isNull(), QStringLiteral("%1 has no picture").arg(what)) &&
         line.require(image->save(path, "PNG"), QStringLiteral("cannot write %1").arg(path));
}

QString EscapedText(QString text) {
  // Backslashes must be doubled first. In the other order the backslash just written for a line
  // feed would be doubled too, and a line feed could not be told from a typed "\n". Without line
  // feeds each record stays on one line.
  return text.replace(QLatin1Char('\\'), QLatin1String("\\\\"))
      .replace(QLatin1Char('\n'), QLatin1String("\\n"));
}

// Builds one line per control. The fields up to "disabled" and those from "bounds" on are on every
// line; items, scroll, view and tip appear only where the control has them.
QString ControlsDump() {
  QString dump;
  for (const int number : ControlNumbers()) {
    const Control *control = FindControl(number);
    dump += QStringLiteral("%1 %2 window=%3 text=\"%4\" state=%5 hidden=%6 disabled=%7")
                .arg(number)
                .arg(ControlKindName(control->kind()))
                .arg(control->window())
                .arg(EscapedText(control->text()))
                .arg(control->state())
                .arg(IsControlHidden(number) ? 1 : 0)
                .arg(IsControlDisabled(number) ? 1 : 0);
    // Items are joined by "|" in list order. A "|" inside an item is not escaped.
    if (control->kind() == ControlKind::ComboBox) {
      QStringList items;
      for (int item = 0; item < control->countItems(); ++item) {
        items << EscapedText(control->itemText(item));
      }
      dump += QStringLiteral(" items=\"%1\"").arg(items.join(QLatin1Char('|')));
    } else if (control->kind() == ControlKind::ScrollArea) {
      dump += QStringLiteral(" scroll=%1,%2")
                  .arg(control->attribute(ScrollAreaX))
                  .arg(control->attribute(ScrollAreaY));
      // Where the view stands: the top left corner of the area's inside that is shown.
      if (const auto *area = qobject_cast<const QScrollArea *>(control->widget());
          area != nullptr && area->widget() != nullptr) {
        // The inner widget moves left and up as the view scrolls, so its position is negated: at x
        // = -40 the view starts at 40.
        dump += QStringLiteral(" view=%1,%2").arg(-area->widget()->x()).arg(-area->widget()->y());
      }
    }
    if (const QWidget *widget = GetControlHandle(number); widget != nullptr && !widget->toolTip().isEmpty()) {
      // A tool tip may hold markup. Only its plain text is written, with line breaks and runs of
      // blanks reduced to single spaces.
      const QString tip = QTextDocumentFragment::fromHtml(widget->toolTip()).toPlainText().simplified();
      dump += QStringLiteral(" tip=\"%1\"")
                  .arg(EscapedText(tip).replace(QLatin1Char('"'), QLatin1String("\\\"")));
    }
    dump += QStringLiteral(" bounds=%1,%2,%3,%4")
                .arg(GetControlLeft(number))
                .arg(GetControlTop(number))
                .arg(GetControlWidth(number))
                .arg(GetControlHeight(number));
    // The part that shows, in its window's client area, and the control that holds it.
    dump += QStringLiteral(" shown=");
    // The key is written in any case and its value stays empty when no part of the control shows.
    if (const QRect shown = ShownControlRect(number); !shown.isEmpty()) {
      dump +=
          QStringLiteral("%1,%2,%3,%4").arg(shown.x()).arg(shown.y()).arg(shown.width()).arg(shown.height());
    }
    dump += QStringLiteral(" container=");
    // The search starts at the parent of the control's widget, since starting at the widget itself
    // could find the control instead of its holder. No holder leaves the value empty.
    if (const Control *holder =
            control->widget() != nullptr ? ControlOfWidget(control->widget()->parentWidget()) : nullptr) {
      dump += QString::number(holder->number());
    }
    dump += QLatin1Char('\n');
  }
  return dump;
}

QString DialogsDump() {
  QString dump;
  for (const DialogRecord &dialog : DialogLog()) {
    // The arg call with several strings fills all places in one pass, so a "%1" inside a dialog
    // text is not taken for a place to fill.
    dump += QStringLiteral("%1 \"%2\" \"%3\"\n")
                .arg(dialog.Kind, EscapedText(dialog.Title), EscapedText(dialog.Text));
  }
  return dump;
}

// One line per window shown on the screen, with its place and size and those of its client area
// (where the controls' shown parts are measured from): the program's windows by number, then any
// other (a dialog) by title, with -1 as its number; then the program's windows from the one on
// top down; last the window that is active.
QString WindowsDump() {
  struct ShownWindow {
    int Number;
    QString Title;
    QRect Bounds;
    QRect Client;
  };
  std::vector<ShownWindow> shown;
  for (const QWidget *widget : QApplication::topLevelWidgets()) {
    // Open menus and tool tips are top-level widgets for Qt as well; they are left out here.
    if (widget->isVisible() && !(widget->windowType() == Qt::Popup || widget->windowType() == Qt::ToolTip)) {
      const auto *app = qobject_cast<const AppWindow *>(widget);
      // Only program windows have a separate client area. For any other window the whole widget
      // stands in for it.
      const QWidget *client = app != nullptr ? app->clientArea() : widget;
      // Geometry leaves out the frame that the window system draws. The client corner is mapped to
      // the screen, so both rectangles of a program window can be compared.
      shown.push_back({WindowNumberOfWidget(widget), widget->windowTitle(), widget->geometry(),
                       QRect(client->mapToGlobal(QPoint(0, 0)), client->size())});
    }
  }
  std::sort(shown.begin(), shown.end(), [](const ShownWindow &a, const ShownWindow &b) {
    // Numbers from 0 up come first in ascending order and negative ones after them: 3, -1, 1 is
    // sorted to 1, 3, -1. Equal numbers, as several dialogs with -1 have, are ordered by title,
    // which keeps the dump independent of Qt's widget order.
    return a.Number != b.Number ? (a.Number >= 0 && (b.Number < 0 || a.Number < b.Number))
                                : a.Title < b.Title;
  });
  QString dump;
  for (const ShownWindow &window : shown) {
    dump += QStringLiteral("window=%1 title=\"%2\" bounds=%3,%4,%5,%6 client=%7,%8,%9,%10\n")
                .arg(window.Number)
                .arg(EscapedText(window.Title))
                .arg(window.Bounds.x())
                .arg(window.Bounds.y())
                .arg(window.Bounds.width())
                .arg(window.Bounds.height())
                .arg(window.Client.x())
                .arg(window.Client.y())
                .arg(window.Client.width())
                .arg(window.Client.height());
  }
  QStringList stacked;
  for (const int number : StackedWindowNumbers()) {
    stacked << QString::number(number);
  }
  dump += QStringLiteral("stacked=%1\n").arg(stacked.join(QLatin1Char(',')));
  // Qt gives null when none of the application's windows is active, for instance while another
  // program has the focus.
  const QWidget *active = QApplication::activeWindow();
  dump += active != nullptr ? QStringLiteral("active=%1 title=\"%2\"\n")
                                  .arg(WindowNumberOfWidget(active))
                                  .arg(EscapedText(active->windowTitle()))
                            : QStringLiteral("active=none\n");
  return dump;
}

// One line per program window, ascending: how often the program has shown it since it was opened.
QString ShowsDump() {
  QString dump;
  for (const int number : AppWindowNumbers()) {
    // The numbers come straight from the list of open windows, so the lookup is used without a
    // null test.
    dump += QStringLiteral("window=%1 shows=%2\n").arg(number).arg(FindAppWindow(number)->timesShown());
  }
  return dump;
}

// Sends one mouse gesture to a canvas: "canvas [N] GESTURE X Y", with a step count after it for
// the wheel.
void RunCanvas(Line &line) {
  static const std::map<QString, int> kGestures = {
      {QStringLiteral("down"), CanvasLeftButtonDown},   {QStringLiteral("up"), CanvasLeftButtonUp},
      {QStringLiteral("move"), CanvasMouseMove},        {QStringLiteral("rightdown"), CanvasRightButtonDown},
      {QStringLiteral("rightup"), CanvasRightButtonUp}, {QStringLiteral("wheel"), CanvasWheel},
  };
  int at = 1;
  int canvas = DefaultCanvas(line);
  // A second word that is no gesture has to be the canvas number, and the gesture then follows it.
  // In "canvas down 10 20" the gesture is at 1; in "canvas 3 down 10 20" it is at 2.
  if (!kGestures.contains(line.word(at))) {
    canvas = line.number(at++);
  }
  const auto gesture = kGestures.find(line.word(at));
  if (!line.require(gesture != kGestures.end(), QStringLiteral("unknown canvas gesture"))) {
    return;
  }
  const bool wheel = gesture->second == CanvasWheel;
  // Counted from the gesture's place: "canvas down 10 20" needs 1 + 3 = 4 words, "canvas 3 wheel
  // 10 20 1" needs 2 + 4 = 6.
  line.expectWords(at + (wheel ? 4 : 3));
  const int x = line.number(at + 1);
  const int y = line.number(at + 2);
  const int steps = wheel ? line.number(at + 3) : 0;
  const Control *control = FindControl(canvas);
  if (!line.require(control != nullptr && control->kind() == ControlKind::Canvas,
                    QStringLiteral("control %1 is no canvas").arg(canvas))) {
    return;
  }
  // While a button is held the canvas has the mouse wherever it goes; else the mouse must be
  // over a part of the canvas that shows.
  const bool pressing = gesture->second == CanvasLeftButtonDown || gesture->second == CanvasRightButtonDown;
  // A drag may thus run out of the canvas: after "down", a "move" to a point outside is still
  // accepted, while a new press there is checked.
  if (pressing || HeldInjectedButtons(canvas) == 0) {
    RequirePressable(line, canvas, QPoint(x, y));
  }
  if (line.ok()) {
    // Only a press moves the keyboard focus, and it does so before the canvas gets its event;
    // moves, releases and wheel turns leave the focus alone.
    if (pressing) {
      GiveClickFocus(canvas);
    }
    InjectCanvasEvent(canvas, gesture->second, x, y, steps);
  }
}

// Queues an answer for a dialog still to come. "cancel" and the button words stand alone; the
// other kinds carry the rest of the line as their text.
void RunAnswer(Line &line) {
  static const std::map<QString, int> kButtons = {
      {QStringLiteral("yes"), ResultYes}, {QStringLiteral("no"), ResultNo}, {QStringLiteral("ok"), ResultOk}};
  static const QStringList kTextDialogs = {QStringLiteral("file"), QStringLiteral("folder"),
                                           QStringLiteral("colour"), QStringLiteral("font"),
                                           QStringLiteral("printer")};
  const QString kind = line.word(1);
  if (kind == QLatin1String("cancel")) {
    line.expectWords(2);
    if (line.ok()) {
      QueueCancelAnswer();
    }
    return;
  }
  if (const auto button = kButtons.find(kind); button != kButtons.end()) {
    line.expectWords(2);
    if (line.ok()) {
      QueueButtonAnswer(button->second);
    }
    return;
  }
  // An unknown kind is only recorded here. The checks below still run, but cannot replace the
  // error.
  line.require(kTextDialogs.contains(kind), QStringLiteral("unknown answer \"%1\"").arg(kind));
  const QString text = line.restAfter(2);
  int colour = 0;
  FontChoice font;
  // Each text is parsed only for its own kind and the result is dropped. The parse serves to
  // report a malformed answer at its own script line instead of at the dialog that would use it.
  line.require(kind != QLatin1String("colour") || ParseColourAnswer(text, colour),
               QStringLiteral("no colour"));
  line.require(kind != QLatin1String("font") || ParseFontChoice(text, font), QStringLiteral("no font"));
  QString path;
  int pattern = -1;
  line.require(kind != QLatin1String("file") || ParseFileAnswer(text, path, pattern),
               QStringLiteral("no pattern number after \"|\""));
  if (line.ok()) {
    // The text is queued as written, together with its kind, not the values parsed above.
    QueueDialogAnswer({DialogAnswer::Kind::Text, ResultOk, text, kind});
  }
}

// Writes a picture of one thing as a PNG file. The file is the last word, so an optional number
// before it shifts nothing else.
void RunSnap(Line &line) {
  const QString what = line.word(1);
  if (what == QLatin1String("canvas")) {
    const int canvas = line.size() > 3 ? line.number(2) : DefaultCanvas(line);
    line.require(line.size() == 3 || line.size() == 4, QStringLiteral("expected 3 or 4 words"));
    if (line.ok()) {
      SavePicture(line, CanvasPictureUpToDate(canvas), QStringLiteral("canvas %1").arg(canvas), line.last());
    }
  } else if (what == QLatin1String("window")) {
    line.require(line.size() == 3 || line.size() == 4, QStringLiteral("expected 3 or 4 words"));
    QWidget *window = GetWindowHandle(line.size() == 4 ? line.number(2) : DefaultWindow(line));
    if (line.require(window != nullptr, QStringLiteral("the window does not exist")) && line.ok()) {
      // Grab has the widget paint itself into a picture, so other windows lying over it do not
      // show.
      const QImage shown = window->grab().toImage();
      SavePicture(line, &shown, QStringLiteral("the window"), line.last());
    }
  } else if (what == QLatin1String("control")) {
    line.expectWords(4);
    QWidget *control = GetControlHandle(line.number(2));
    if (line.require(control != nullptr, QStringLiteral("the control does not exist")) && line.ok()) {
      const QImage shown = control->grab().toImage();
      SavePicture(line, &shown, QStringLiteral("the control"), line.last());
    }
  } else if (what == QLatin1String("menu")) {
    // "snap menu ITEM [UP] FILE": UP steps from a sub-menu to the menus it opens from.
    line.require(line.size() == 4 || line.size() == 5, QStringLiteral("expected 4 or 5 words"));
    QWidget *menu = GetItemMenuHandle(line.number(2));
    // With UP 1 the loop goes from the menu holding the item to the menu it opens from. A parent
    // that is no menu gives null, which ends the loop and is reported below.
    for (int up = line.size() == 5 ? line.number(3) : 0; up > 0 && menu != nullptr; --up) {
      menu = qobject_cast<QMenu *>(menu->parentWidget());
    }
    if (line.require(menu != nullptr, QStringLiteral("no menu holds the item")) && line.ok()) {
      // Drawn as it drops down, whether it is open or not.
      menu->ensurePolished();
      // A menu that has not been opened may still lack its proper size, and grab draws just the
      // size the widget has.
      menu->adjustSize();
      const QImage shown = menu->grab().toImage();
      SavePicture(line, &shown, QStringLiteral("the menu"), line.last());
    }
  } else if (what == QLatin1String("image")) {
    line.expectWords(4);
    const int picture = line.number(2);
    if (line.ok()) {
      SavePicture(line, GetImageHandle(picture), QStringLiteral("picture %1").arg(picture), line.last());
    }
  } else {
    // A require that cannot hold is how commands record an error directly, as fail is private to
    // Line.
    line.require(false, QStringLiteral("unknown snapshot \"%1\"").arg(what));
  }
}

// Writes a named text dump into a file, in UTF-8.
void RunDump(Line &line) {
  static const std::map<QString, std::function<QString()>> kBuiltIn = {
      {QStringLiteral("controls"), ControlsDump},
      {QStringLiteral("dialogs"), DialogsDump},
      {QStringLiteral("windows"), WindowsDump},
      {QStringLiteral("shows"), ShowsDump},
      {QStringLiteral("launches"),
       [] {
         const QStringList &launches = RunningScenario().Launches;
         // The closing line feed ends the last record like the others; an empty list gives an
         // empty file, not a blank line.
         return launches.isEmpty() ? QString() : launches.join(QLatin1Char('\n')) + QLatin1Char('\n');
       }},
      {QStringLiteral("seams"),
       [] {
         const QStringList seams = SeamsHit();
         return seams.isEmpty() ? QString() : seams.join(QLatin1Char('\n')) + QLatin1Char('\n');
       }},
  };
  line.expectWords(3);
  const QString name = line.word(1);
  // The program's own dumps are looked up first, so one registered under a built-in name takes its
  // place.
  auto hook = RunningScenario().Dumps.find(name);
  std::function<QString()> dump;
  if (hook != RunningScenario().Dumps.end()) {
    dump = hook->second;
  } else if (const auto builtIn = kBuiltIn.find(name); builtIn != kBuiltIn.end()) {
    dump = builtIn->second;
  }
  // The dump function runs only once the whole line is known to be good. A name found in neither
  // map leaves the function empty, which compares equal to nullptr.
  if (line.require(dump != nullptr, QStringLiteral("nothing to dump under \"%1\"").arg(name)) && line.ok()) {
    WriteFile(line, line.last(), dump().toUtf8());
  }
}

// From here on every page sent to the printer is written into the folder as
// page-N.png (N from 1 within each print job).
void RunPrinted(Line &line) {
  line.expectWords(2);
  const QString folder = line.last();
  if (!line.require(QDir().mkpath(folder), QStringLiteral("cannot make the folder %1").arg(folder)) ||
      !line.ok()) {
    return;
  }
  // The folder is captured by value because the recorder is used long after this line and its
  // strings are gone.
  SetPrintedPageRecorder([folder](int page, const QImage &picture) {
    const QString path = QStringLiteral("%1/page-%2.png").arg(folder).arg(page);
    if (!picture.save(path, "PNG")) {
      // Pages arrive after the "printed" line has ended, so there is no Line left to hold the
      // error and the scenario is failed directly.
      Fail(kScenarioScriptError, QStringLiteral("cannot write the printed page %1").arg(path));
    }
  });
}

// Serves both "right" and "close". Without a number the line means the default window.
void RunWindowEvent(Line &line, bool right) {
  const int window = line.size() > 1 ? line.number(1) : DefaultWindow(line);
  line.require(line.size() <= 2, QStringLiteral("expected at most 2 words"));
  // Whether the window can be closed is asked only for "close" and only for a window that exists.
  if (line.require(IsWindowValid(window), QStringLiteral("window %1 does not exist").arg(window)) && !right) {
    RefuseIf(line, WhyWindowCannotBeClosed(window));
  }
  if (line.ok()) {
    right ? InjectRightButtonDown(window) : InjectCloseRequest(window);
  }
}

void RunButton(Line &line) {
  line.expectWords(2);
  const int control = line.number(1);
  RequirePressable(line, control);
  // A control that does not exist passed the check above unremarked; the failing click reports it.
  // The focus moves only after a click that was accepted.
  if (line.ok() &&
      line.require(ClickControl(control), QStringLiteral("control %1 cannot be clicked").arg(control))) {
    GiveClickFocus(control);
  }
}

// Raises an event of the given type number on a control, under the same conditions as a press at
// its centre.
void RunControl(Line &line) {
  line.expectWords(3);
  const int control = line.number(1);
  const int type = line.number(2);
  RequirePressable(line, control);
  // This test also names a control that does not exist, which RequirePressable skips.
  if (line.require(IsControlValid(control), QStringLiteral("control %1 does not exist").arg(control)) &&
      line.ok()) {
    GiveClickFocus(control);
    InjectControlEvent(control, type);
  }
}

void RunSet(Line &line) {
  const int control = line.number(1);
  // Handed on just as written: unlike "type", this command does not resolve backslash escapes.
  const QString text = line.restAfter(2);
  RequirePressable(line, control);
  if (line.ok() && line.require(EnterControlText(control, text),
                                QStringLiteral("control %1 takes no text").arg(control))) {
    GiveClickFocus(control);
  }
}

void RunSelect(Line &line) {
  line.expectWords(3);
  const int control = line.number(1);
  const int index = line.number(2);
  // A tab out of view: the user clicks the arrow towards it until its own place shows.
  for (QAbstractButton *arrow = line.ok() ? TabArrowTowards(control, index) : nullptr; arrow != nullptr;
       arrow = line.ok() ? TabArrowTowards(control, index) : nullptr) {
    // The place of the tab before the click, to compare with its place after it.
    const QPoint before = ControlItemPoint(control, index);
    RequirePressable(line, control, TabArrowPoint(control, *arrow));
    if (line.ok()) {
      arrow->click();
      // Without this check an arrow that moves nothing would be clicked for ever. The error makes
      // the loop's next step yield no arrow.
      line.require(ControlItemPoint(control, index) != before,
                   QStringLiteral("the arrow of tab panel %1 does not move its tabs").arg(control));
    }
  }
  RefuseIf(line, WhyTreeItemCannotBeChosen(control, index));
  // Asked after the arrows have been clicked, so it concerns the place where the item stands now.
  RequirePressable(line, control, ControlItemPoint(control, index));
  if (line.ok() && line.require(ChooseControlItem(control, index),
                                QStringLiteral("control %1 has no item %2").arg(control).arg(index))) {
    GiveClickFocus(control);
  }
}

// "spin N up|down [COUNT]": COUNT clicks on one arrow.
void RunSpin(Line &line) {
  line.require(line.size() == 3 || line.size() == 4, QStringLiteral("expected 3 or 4 words"));
  const int control = line.number(1);
  const QString direction = line.word(2);
  // A missing count means one click.
  const int count = line.size() == 4 ? line.number(3) : 1;
  line.require(direction == QLatin1String("up") || direction == QLatin1String("down"),
               QStringLiteral("the direction is up or down"));
  line.require(count > 0, QStringLiteral("the count must be positive"));
  // The point checked is that of the arrow to be clicked, not the centre of the control.
  RequirePressable(line, control, SpinArrowPoint(control, direction == QLatin1String("up")));
  // Down is passed as a negative count: "spin 4 down 3" steps control 4 by -3.
  if (line.ok() && line.require(StepSpinControl(control, direction == QLatin1String("up") ? count : -count),
                                QStringLiteral("spin box %1 cannot be stepped").arg(control))) {
    GiveClickFocus(control);
  }
}

// "scroll N POSITION" (vertically) or "scroll N X Y".
void RunScroll(Line &line) {
  line.require(line.size() == 3 || line.size() == 4, QStringLiteral("expected 3 or 4 words"));
  const int control = line.number(1);
  const int first = line.number(2);
  const bool both = line.size() == 4;
  const int second = both ? line.number(3) : 0;
  // A bar that scrolls by arrows: the user clicks the arrow towards the place until the bar
  // gets there or goes no further.
  const int across =
      line.ok() && FindControl(control) != nullptr ? GetControlAttribute(control, ScrollAreaX) : 0;
  // Taken only for a line with two numbers on a control that offers such an arrow. The side is
  // chosen by comparing the target X with the present one, and Y plays no part.
  if (QAbstractButton *arrow = line.ok() && both ? BarScrollArrow(control, first > across) : nullptr) {
    const bool right = first > across;
    // A disabled arrow: the bar is at its end already.
    for (int at = across; line.ok() && arrow->isEnabled() && (right ? at < first : at > first);) {
      RequirePressable(line, control, TabArrowPoint(control, *arrow));
      if (!line.ok()) {
        break;
      }
      arrow->click();
      // Stores the new position in "at" and yields the old one. Equal values mean the click moved
      // nothing, and the loop must end although the target was not reached.
      const int before = std::exchange(at, static_cast<int>(GetControlAttribute(control, ScrollAreaX)));
      if (at == before) {
        break;
      }
    }
    return;
  }
  RequirePressable(line, control, ScrollPoint(control));
  if (line.ok()) {
    // One number scrolls by the overload with a single position, two numbers set X and Y together.
    line.require(both ? ScrollControlTo(control, first, second) : ScrollControlTo(control, first),
                 QStringLiteral("control %1 cannot be scrolled").arg(control));
  }
}

// "key NAME": a key pressed in the default window, as its shortcut binds it.
void RunKey(Line &line) {
  // Shortcut codes join the modifier bits with the code of the capital letter.
  static const std::map<QString, int> kKeys = {
      {QStringLiteral("alt+r"), KeyAlt | 'R'},
      {QStringLiteral("alt+w"), KeyAlt | 'W'},
      {QStringLiteral("alt+y"), KeyAlt | 'Y'},
      {QStringLiteral("left"), KeyLeft},
      {QStringLiteral("right"), KeyRight},
      {QStringLiteral("up"), KeyUp},
      {QStringLiteral("down"), KeyDown},
      {QStringLiteral("delete"), KeyDelete},
      {QStringLiteral("return"), KeyReturn},
      {QStringLiteral("ctrl+z"), KeyControl | 'Z'},
      {QStringLiteral("ctrl+y"), KeyControl | 'Y'},
  };
  line.expectWords(2);
  // The table holds lower-case names, so "Alt+R" in a script is found as "alt+r".
  const QString name = line.word(1).toLower();
  const auto key = kKeys.find(name);
  const int window = DefaultWindow(line);
  if (line.require(key != kKeys.end(), QStringLiteral("unknown key \"%1\"").arg(name)) && line.ok()) {
    // A window that takes no keys at present is a refusal, with its own exit code; a key that the
    // window does not bind is a script error, recorded below.
    if (const QString why = WhyWindowTakesNoKeys(window); !why.isEmpty()) {
      line.refuse(QStringLiteral("the key %1 cannot be pressed: %2").arg(name, why));
      return;
    }
    line.require(PressWindowKey(window, key->second),
                 QStringLiteral("window %1 binds nothing to %2").arg(window).arg(name));
  }
}

void RunMenu(Line &line) {
  line.expectWords(2);
  const int item = line.number(1);
  // Stops before the lookups below, so they are not made with the 0 of an unreadable number.
  if (!line.ok()) {
    return;
  }
  // Chosen in its menu where a menu shows it, else by the key of its shortcut.
  if (const QAction *action = FindMenuItemAction(item)) {
    // The menu entry decides when there is one, even if the item has a shortcut as well. An item
    // with neither passes on to TriggerMenuItem, whose failure reports it.
    RefuseIf(line, WhyMenuItemCannotBeChosen(*action));
  } else if (const int window = FindShortcutWindowOfItem(item); window >= 0) {
    if (const QString why = WhyWindowTakesNoKeys(window); !why.isEmpty()) {
      line.refuse(QStringLiteral("the shortcut of menu item %1 cannot be pressed: %2").arg(item).arg(why));
    }
  }
  if (line.ok() &&
      line.require(TriggerMenuItem(item), QStringLiteral("menu item %1 is not offered").arg(item))) {
    CloseItemPopup(item);
  }
}

void RunType(Line &line) {
  // Blanks at the ends of the text are trimmed. Escapes are resolved only afterwards, so a closing
  // "\t" or "\r" written as an escape is still typed.
  const QString text = line.restAfter(1);
  const int window = DefaultWindow(line);
  RefuseIf(line, WhyWindowTakesNoTyping(window));
  if (line.ok()) {
    InjectTypedText(window, Unescaped(text));
  }
}

// "keys TEXT": real key presses at the widget with the keyboard focus.
void RunKeys(Line &line) {
  const QString text = line.restAfter(1);
  if (line.ok()) {
    // No window is named or defaulted here: the keys go wherever the focus is, and its absence is
    // an error.
    line.require(PressKeysAtFocus(Unescaped(text)), QStringLiteral("no widget has the keyboard focus"));
  }
}

void RunTypeTo(Line &line) {
  const int window = line.number(1);
  const QString text = line.restAfter(2);
  // A window that does not exist gets that plain message, and only an existing one is asked
  // whether it takes typing.
  if (line.require(IsWindowValid(window), QStringLiteral("window %1 does not exist").arg(window))) {
    RefuseIf(line, WhyWindowTakesNoTyping(window));
  }
  if (line.ok()) {
    InjectTypedText(window, Unescaped(text));
  }
}

void RunResize(Line &line) {
  line.expectWords(4);
  const int window = line.number(1);
  const int width = line.number(2);
  const int height = line.number(3);
  if (line.require(IsWindowValid(window), QStringLiteral("window %1 does not exist").arg(window)) &&
      line.ok()) {
    InjectWindowResize(window, width, height);
  }
}

void RunQuit(Line &line) {
  // Takes no window number, unlike "close", and asks the default window to close.
  line.expectWords(1);
  const int window = DefaultWindow(line);
  if (line.ok()) {
    RefuseIf(line, WhyWindowCannotBeClosed(window));
  }
  if (line.ok()) {
    InjectCloseRequest(window);
  }
}

// "signal NAME": the system sends the program a signal. The line ends once the program has
// queued its answer (a KILL ends the process on the spot).
void RunSignal(Line &line) {
  static const std::map<QString, int> kSignals = {
      {QStringLiteral("TERM"), SIGTERM},
      {QStringLiteral("HUP"), SIGHUP},
      {QStringLiteral("INT"), SIGINT},
      {QStringLiteral("KILL"), SIGKILL},
  };
  // Longest wait for the answer before the line counts as failed.
  constexpr int kAnswerWithinMs = 5000;
  // Upper limit for one pass of event handling, so that a steady flow of Qt events cannot hold up
  // the time check.
  constexpr int kPassMs = 50;
  line.expectWords(2);
  const auto sent = kSignals.find(line.word(1));
  if (!line.require(sent != kSignals.end(), QStringLiteral("unknown signal \"%1\"").arg(line.word(1))) ||
      !line.ok()) {
    return;
  }
  // Counted before the signal is sent; an answer queued at once would otherwise be part of the
  // starting count and be waited for in vain.
  const int queued = CountQueuedEvents();
  ::kill(::getpid(), sent->second);
  QElapsedTimer waited;
  waited.start();
  // Qt's events must be handled while waiting, since the answer may need them. A pass returns at
  // once when nothing is pending, and the loop then asks again until the count changes or the time
  // is up.
  while (CountQueuedEvents() == queued && waited.elapsed() < kAnswerWithinMs) {
    QCoreApplication::processEvents(QEventLoop::AllEvents, kPassMs);
  }
  line.require(CountQueuedEvents() > queued, QStringLiteral("the program did not answer the signal"));
}

// "session end": the desktop session ends, as its session manager announces it.
void RunSession(Line &line) {
  line.expectWords(2);
  if (line.require(line.word(1) == QLatin1String("end"), QStringLiteral("only \"session end\" is known")) &&
      line.ok()) {
    RequestSessionEnd();
  }
}

// Runs one line; events it raises are in the queue afterwards.
void RunLine(Line &line) {
  // Command names are matched exactly, in lower case. The two lambdas fix the flag of
  // RunWindowEvent, so "right" and "close" fit the same function type as the rest.
  static const std::map<QString, void (*)(Line &)> kCommands = {
      {QStringLiteral("button"), RunButton},
      {QStringLiteral("control"), RunControl},
      {QStringLiteral("set"), RunSet},
      {QStringLiteral("select"), RunSelect},
      {QStringLiteral("spin"), RunSpin},
      {QStringLiteral("scroll"), RunScroll},
      {QStringLiteral("key"), RunKey},
      {QStringLiteral("menu"), RunMenu},
      {QStringLiteral("type"), RunType},
      {QStringLiteral("keys"), RunKeys},
      {QStringLiteral("typeto"), RunTypeTo},
      {QStringLiteral("right"), [](Line &line) { RunWindowEvent(line, true); }},
      {QStringLiteral("close"), [](Line &line) { RunWindowEvent(line, false); }},
      {QStringLiteral("resize"), RunResize},
      {QStringLiteral("canvas"), RunCanvas},
      {QStringLiteral("answer"), RunAnswer},
      {QStringLiteral("snap"), RunSnap},
      {QStringLiteral("dump"), RunDump},
      {QStringLiteral("printed"), RunPrinted},
      {QStringLiteral("quit"), RunQuit},
      {QStringLiteral("signal"), RunSignal},
      {QStringLiteral("session"), RunSession},
  };
  // Both callers of a Line skip blank lines, so the first word is there.
  const auto command = kCommands.find(line.word(0));
  if (line.require(command != kCommands.end(), QStringLiteral("unknown command"))) {
    command->second(line);
  }
}

// The feeder of the event queue: runs lines until one of them raised an event.
bool FeedNextLines() {
  Scenario &scenario = RunningScenario();
  while (scenario.Running && scenario.Next < scenario.Lines.size()) {
    // Moved on before the line runs. If the line opens a dialog, ReadAheadAnswers then starts at
    // the line after it and not at the same line again.
    const int number = scenario.Next++;
    const QString raw = scenario.Lines[number];
    const QString trimmed = raw.trimmed();
    if (trimmed.isEmpty() || trimmed.startsWith(QLatin1Char('#'))) {
      continue;
    }
    // Only growth of the queue during this one line counts, so events already waiting do not end
    // the loop.
    const int queued = CountQueuedEvents();
    Line line(trimmed);
    RunLine(line);
    if (!line.ok()) {
      Fail(line.code(),
           QStringLiteral("scenario line %1 \"%2\": %3").arg(number + 1).arg(trimmed, line.error()));
      return false;
    }
    // The program must handle the event before the next line runs. A line that raises none, such
    // as "snap" or "answer", is followed by the next in the same call.
    if (CountQueuedEvents() > queued) {
      return true;
    }
  }
  // The end of the script is a failure, since the program asked for another event and none can
  // come. The flag is tested because a handler may have failed the scenario during the last line,
  // and that must not be reported twice.
  if (scenario.Running) {
    Fail(kScenarioNotEnded, QStringLiteral("the scenario has ended, but the program still waits for events"));
  }
  return false;
}

// A dialog found no answer: the answer lines that come next in the script are read now,
// so that a script may answer a dialog right after the line that opens it (or answer the
// dialogs of the start-up before any event).
void ReadAheadAnswers() {
  Scenario &scenario = RunningScenario();
  while (scenario.Running && scenario.Next < scenario.Lines.size()) {
    // Only looked at, with the position unchanged, so a line that is no answer stays for the
    // feeder.
    const QString trimmed = scenario.Lines[scenario.Next].trimmed();
    const bool skipped = trimmed.isEmpty() || trimmed.startsWith(QLatin1Char('#'));
    if (!skipped && !trimmed.startsWith(QLatin1String("answer "))) {
      return;
    }
    const int number = scenario.Next++;
    if (skipped) {
      continue;
    }
    Line line(trimmed);
    RunAnswer(line);
    if (!line.ok()) {
      Fail(kScenarioScriptError,
           QStringLiteral("scenario line %1 \"%2\": %3").arg(number + 1).arg(trimmed, line.error()));
      return;
    }
    // One queued answer is enough for the waiting dialog. Further answer lines stay unread until
    // another dialog needs them or the feeder reaches them.
    if (PendingDialogAnswers() > 0) {
      return;
    }
  }
}

void EndProcess(int code, const QString &message) {
  std::fprintf(stderr, "%s\n", message.toLocal8Bit().constData());
  // Flushed by hand, because _Exit does not promise to write out buffered output.
  std::fflush(stdout);
  std::fflush(stderr);
  // Quick exit: the windows and Qt objects of the program are not torn down.
  std::_Exit(code);
}

} // namespace

void StartScenario(const QStringList &lines,
                   std::function<void(int code, const QString &message)> onFailure) {
  Scenario &scenario = RunningScenario();
  // Lines, position and launches start afresh; defaults and registered dumps are kept, so the
  // program may set them before the start.
  scenario.Lines = lines;
  scenario.Next = 0;
  scenario.Running = true;
  scenario.Launches.clear();
  scenario.OnFailure = std::move(onFailure);
  SetDialogScriptMode(true);
  // An unanswered dialog would leave the script waiting, so it ends the scenario with its own
  // code. The same goes for the unknown numbers below.
  SetUnansweredDialogHandler([](const DialogRecord &dialog) {
    Fail(kScenarioUnansweredDialog,
         QStringLiteral("unanswered %1 dialog \"%2\": %3").arg(dialog.Kind, dialog.Title, dialog.Text));
  });
  SetExternalLaunchRecorder([](const ExternalLaunch &launch) {
    // A launch is noted as its kind, target and arguments joined by spaces, for example "open
    // TARGET".
    QStringList parts{launch.Kind == ExternalLaunch::Kind::OpenUrl ? QStringLiteral("open")
                                                                   : QStringLiteral("start"),
                      launch.Target};
    parts += launch.Arguments;
    RunningScenario().Launches.append(parts.join(QLatin1Char(' ')));
    return true;
  });
  SetUnknownNumberHandler([](const UnknownNumber &unknown) {
    Fail(kScenarioUnknownNumber,
         QStringLiteral("%1: %2 %3 does not exist").arg(unknown.Operation, unknown.Kind).arg(unknown.Number));
  });
  SetDialogAnswerReader(ReadAheadAnswers);
  SetEventFeeder(FeedNextLines);
}

void SetScenarioDefaults(const ScenarioDefaults &defaults) {
  // Read anew by each line that needs a default, so a change during a scenario applies from the
  // next such line on.
  RunningScenario().Defaults = defaults;
}

void StopScenario() {
  // A stop is no failure, so OnFailure is not called. Lines and recorded launches stay until the
  // next start.
  RunningScenario().Running = false;
  SetEventFeeder(nullptr);
  SetExternalLaunchRecorder(nullptr);
  SetUnansweredDialogHandler(nullptr);
  SetUnknownNumberHandler(nullptr);
  SetDialogAnswerReader(nullptr);
  ResetDialogScript();
}

bool IsScenarioRunning() {
  // Stays true after the last line has run, until the feeder is asked once more and reports the
  // end.
  return RunningScenario().Running;
}

void StartScenarioFromEnvironment() {
  static bool started = false;
  if (started) {
    return;
  }
  // Set before the variable is looked at, so later calls do nothing even if the first found no
  // scenario. A second start would begin the script again from its first line.
  started = true;
  const QString path = qEnvironmentVariable(kScenarioVariable);
  if (path.isEmpty()) {
    return;
  }
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) {
    // Does not return, so the code below has an open file.
    EndProcess(kScenarioScriptError, QStringLiteral("cannot read the scenario %1").arg(path));
  }
  const QString script = QString::fromUtf8(file.readAll());
  // The pair "\r\n" must come first in the pattern. If "\r" came first, each such line end would
  // count twice and the line numbers in messages would be too high.
  StartScenario(script.split(QRegularExpression(QStringLiteral("\r\n|\r|\n"))), EndProcess);
}

void RegisterScenarioDump(const QString &name, std::function<QString()> dump) {
  // Replaces an earlier dump of the same name. The map is searched when a dump line runs, so
  // registering after the start works too.
  RunningScenario().Dumps[name] = std::move(dump);
}

} // namespace runtime
