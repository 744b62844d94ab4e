/*
 * Turns scripted user actions into entries of the event queue. The plain injections build an Event
 * and hand it to PostEvent, while the functions that act on a control look it up through
 * UsableControl first and return false when it yields nothing. Text entry and item choice change
 * the control inside a ProgramChangeScope and then post a single change event themselves; button
 * clicks and spin steps go through the widget's own operation instead. The one state kept between
 * calls is the mask of held mouse buttons per control, which lasts until ReleaseInjectedButtons
 * clears it.
 */
#include "runtime/event_injection.h"

#include "runtime/control_registry.h"
#include "runtime/controls.h"
#include "runtime/events.h"
#include "runtime/menus.h"
#include "runtime/windows.h"

#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QKeyEvent>
#include <QScrollArea>
#include <QScrollBar>
#include <cstdlib>
#include <map>
#include <optional>

namespace runtime {

namespace {

// The bits match those of Event::Buttons, so a held mask can go into an event unchanged.
constexpr int kLeftButton = 1;
constexpr int kRightButton = 2;

// Buttons held on each canvas by injected presses.
std::map<int, int> &HeldButtons() {
  static std::map<int, int> held;
  return held;
}

// Updates the control's mask and returns the state after the event: left down gives 1, a right
// down after it 3, and a left up then leaves 2. Moves and wheel events return the mask as it
// stands.
int ButtonsAfter(int control, int type) {
  int &held = HeldButtons()[control];
  switch (type) {
  case CanvasLeftButtonDown:
    held |= kLeftButton;
    break;
  case CanvasLeftButtonUp:
    held &= ~kLeftButton;
    break;
  case CanvasRightButtonDown:
    held |= kRightButton;
    break;
  case CanvasRightButtonUp:
    held &= ~kRightButton;
    break;
  default:
    break;
  }
  return held;
}

// A control the user can reach: it exists, shows and takes input.
Control *UsableControl(int control) {
  Control *found = FindControl(control);
  // Visibility is judged relative to the window, so a control counts as showing even while its
  // window itself is not shown; a hidden parent in between still rules it out.
  if (found == nullptr || !found->widget()->isVisibleTo(found->widget()->window()) ||
      !found->widget()->isEnabled()) {
    return nullptr;
  }
  return found;
}

} // namespace

void InjectControlEvent(int control, int type) {
  PostEvent({.Code = EventControl, .Window = GetControlWindow(control), .Control = control, .Type = type});
}

void InjectMenuEvent(int window, int item) {
  PostEvent({.Code = EventMenu, .Window = window, .MenuItem = item});
}

void InjectTypedText(int window, const QString &text) {
  for (const QChar c : text) {
    PostEvent({.Code = EventTypedCharacter, .Window = window, .WParam = c.unicode()});
  }
}

void InjectRightButtonDown(int window) {
  PostEvent({.Code = EventRightButtonDown, .Window = window});
}

void InjectCloseRequest(int window) {
  PostEvent({.Code = EventCloseRequest, .Window = window});
}

void InjectWindowResize(int window, int clientWidth, int clientHeight) {
  // The queue length tells whether SetWindowBounds already led to an event. Only when it did not,
  // as may happen with an unchanged size, is the resize event added by hand, so the caller does
  // not get two.
  const int queued = CountQueuedEvents();
  SetWindowBounds(window, kKeepCoordinate, kKeepCoordinate, clientWidth, clientHeight);
  if (CountQueuedEvents() == queued) {
    PostEvent({.Code = EventResized, .Window = window});
  }
}

void ReleaseInjectedButtons() {
  HeldButtons().clear();
}

int HeldInjectedButtons(int control) {
  const auto held = HeldButtons().find(control);
  return held != HeldButtons().end() ? held->second : 0;
}

void InjectCanvasEvent(int control, int type, int x, int y, int wheel, int buttons, int modifiers) {
  // Runs even when the caller passes explicit buttons, so that the mask stays right for later
  // events.
  const int held = ButtonsAfter(control, type);
  // A press gives the canvas the keyboard focus where its policy takes it on a click, as the
  // mouse's own press does.
  if (type == CanvasLeftButtonDown || type == CanvasRightButtonDown) {
    if (const Control *found = FindControl(control);
        found != nullptr && (found->widget()->focusPolicy() & Qt::ClickFocus) != 0) {
      // The focus moves before the press is posted, so anything the focus change queues at once
      // stands ahead of the press.
      found->widget()->setFocus(Qt::MouseFocusReason);
    }
  }
  PostEvent({.Code = EventControl,
             .Window = GetControlWindow(control),
             .Control = control,
             .Type = type,
             .MouseX = x,
             .MouseY = y,
             .Buttons = buttons == kCanvasButtonsFromPress ? held : buttons,
             .Modifiers = modifiers,
             .Wheel = wheel});
}

bool ClickControl(int control) {
  Control *found = UsableControl(control);
  if (found == nullptr) {
    return false;
  }
  if (auto *button = qobject_cast<QAbstractButton *>(found->widget())) {
    // No event is posted here: click() makes the button emit its signals, as a real click does.
    button->click();
    return true;
  }
  if (found->kind() == ControlKind::Image) {
    InjectControlEvent(control, ControlLeftClick);
    return true;
  }
  return false;
}

bool EnterControlText(int control, const QString &text) {
  static const ControlKind kTyped[] = {ControlKind::TextField, ControlKind::Editor, ControlKind::Spin,
                                       ControlKind::ComboBox, ControlKind::DatePicker};
  Control *found = UsableControl(control);
  if (found == nullptr ||
      std::find(std::begin(kTyped), std::end(kTyped), found->kind()) == std::end(kTyped)) {
    return false;
  }
  bool taken = false;
  {
    ProgramChangeScope quiet;
    taken = found->typeText(text);
  }
  // Keys the field refuses change nothing and send nothing.
  if (taken) {
    InjectControlEvent(control, ControlChanged);
  }
  // True means the control could be typed into, even if it refused the text.
  return true;
}

bool ChooseControlItem(int control, int index) {
  static const ControlKind kChosen[] = {ControlKind::ComboBox, ControlKind::TabPanel, ControlKind::Tree,
                                        ControlKind::Spin};
  Control *found = UsableControl(control);
  if (found == nullptr ||
      std::find(std::begin(kChosen), std::end(kChosen), found->kind()) == std::end(kChosen)) {
    return false;
  }
  // For a spin box the index is a value, not a position, so negative numbers pass; the other kinds
  // accept 0 to countItems() - 1.
  if (found->kind() != ControlKind::Spin && (index < 0 || index >= found->countItems())) {
    return false;
  }
  {
    ProgramChangeScope quiet;
    found->setState(index);
  }
  // Posted even when the item was already the chosen one.
  InjectControlEvent(control, ControlChanged);
  return true;
}

bool StepSpinControl(int control, int steps) {
  Control *found = UsableControl(control);
  auto *spin = found != nullptr && found->kind() == ControlKind::Spin
                   ? qobject_cast<QAbstractSpinBox *>(found->widget())
                   : nullptr;
  if (spin == nullptr || steps == 0) {
    return false;
  }
  // One step per call imitates separate clicks: steps of -3 calls stepBy(-1) three times, not
  // stepBy(-3) once.
  for (int click = 0; click < std::abs(steps); ++click) {
    spin->stepBy(steps > 0 ? 1 : -1);
  }
  return true;
}

namespace {

bool ScrollArea(int control, std::optional<int> x, int y) {
  Control *found = UsableControl(control);
  auto *area = found != nullptr && found->kind() == ControlKind::ScrollArea
                   ? qobject_cast<QScrollArea *>(found->widget())
                   : nullptr;
  if (area == nullptr) {
    return false;
  }
  // Without an x the horizontal position stays as it is. The scroll bars clamp values outside
  // their range.
  if (x) {
    area->horizontalScrollBar()->setValue(*x);
  }
  area->verticalScrollBar()->setValue(y);
  InjectControlEvent(control, ControlChanged);
  return true;
}

} // namespace

bool ScrollControlTo(int control, int position) {
  return ScrollArea(control, std::nullopt, position);
}

bool ScrollControlTo(int control, int x, int y) {
  return ScrollArea(control, x, y);
}

bool PressKeysAtFocus(const QString &text) {
  for (const QChar c : text) {
    // Looked up anew for each character, since a key may move the focus. If it is lost midway, the
    // result is false although the earlier keys were delivered.
    QWidget *focus = QApplication::focusWidget();
    if (focus == nullptr) {
      return false;
    }
    const bool isReturn = c == u'\r';
    const bool isEscape = c == QChar(0x1B);
    // Qt's letter key codes are the uppercase characters: "a" is sent with key 0x41 (Key_A), while
    // its text stays "a".
    const int key = isReturn   ? Qt::Key_Return
                    : isEscape ? Qt::Key_Escape
                               : static_cast<int>(c.toUpper().unicode());
    const QString typed = isReturn ? QStringLiteral("\r") : QString(c);
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, typed);
    QApplication::sendEvent(focus, &press);
    QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, typed);
    QApplication::sendEvent(focus, &release);
  }
  return true;
}

bool PressWindowKey(int window, int key) {
  const int item = FindWindowShortcutItem(window, key);
  if (item < 0) {
    return false;
  }
  InjectMenuEvent(window, item);
  return true;
}

} // namespace runtime
