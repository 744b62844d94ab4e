// The drawing canvas: shows its backing picture (canvas_backing.h) and reports the mouse.
#include "runtime/canvas_backing.h"
#include "runtime/control_registry.h"
#include "runtime/controls.h"

#include <QMouseEvent>
#include <QPainter>
#include <QWheelEvent>

namespace runtime {

namespace {

constexpr int kWheelStep = 120; // angle delta of one wheel notch

// A shape number missing from the table gives the arrow.
Qt::CursorShape QtCursorOf(int shape) {
  static const std::map<int, Qt::CursorShape> kShapes = {
      {CursorArrow, Qt::ArrowCursor},
      {CursorCross, Qt::CrossCursor},
      {CursorIBeam, Qt::IBeamCursor},
      {CursorHand, Qt::PointingHandCursor},
      {CursorBusy, Qt::WaitCursor},
      {CursorDenied, Qt::ForbiddenCursor},
      {CursorMove, Qt::SizeAllCursor},
      {CursorSizeLeftRight, Qt::SizeHorCursor},
      {CursorSizeUpDown, Qt::SizeVerCursor},
      {CursorSizeSlash, Qt::SizeBDiagCursor},
      {CursorSizeBackslash, Qt::SizeFDiagCursor},
      {CursorInvisible, Qt::BlankCursor},
  };
  const auto found = kShapes.find(shape);
  return found == kShapes.end() ? Qt::ArrowCursor : found->second;
}

// Packs the held buttons into bits, so left and middle together give 1 | 4 = 5.
int ButtonsOf(Qt::MouseButtons buttons) {
  return (buttons.testFlag(Qt::LeftButton) ? 1 : 0) | (buttons.testFlag(Qt::RightButton) ? 2 : 0) |
         (buttons.testFlag(Qt::MiddleButton) ? 4 : 0);
}

// The same packing for keys: Shift with Alt gives 1 | 4 = 5.
int ModifiersOf(Qt::KeyboardModifiers modifiers) {
  return (modifiers.testFlag(Qt::ShiftModifier) ? 1 : 0) | (modifiers.testFlag(Qt::ControlModifier) ? 2 : 0) |
         (modifiers.testFlag(Qt::AltModifier) ? 4 : 0);
}

// The widget side of a canvas: it paints the backing picture and turns mouse input into posted
// events. number_ also tells whether the control still exists. After detach sets it to -1, the
// widget paints white, posts nothing and no longer resizes the backing, which would otherwise
// create a new entry for a released canvas.
class CanvasWidget : public QWidget {
public:
  CanvasWidget(QWidget *parent, int number, int window) : QWidget(parent), number_(number), window_(window) {
    // Without tracking, Qt sends move events only while a button is held.
    setMouseTracking(true);
    // Qt does not clear the background first, so paintEvent has to cover the whole exposed
    // rectangle itself.
    setAttribute(Qt::WA_OpaquePaintEvent);
  }
  void detach() { number_ = -1; }

protected:
  void paintEvent(QPaintEvent *event) override {
    if (number_ >= 0) {
      // A part the drawer left behind while it was out of sight catches up before it shows.
      RefreshStaleCanvas(number_, event->rect());
    }
    QPainter painter(this);
    // Fetched only after the refresh, since the refresh handler may draw, and the picture may be
    // replaced or dropped meanwhile.
    const QImage *image = number_ >= 0 ? CanvasBackingImage(number_) : nullptr;
    if (image != nullptr && !image->isNull()) {
      painter.drawImage(event->rect().topLeft(), *image, event->rect());
    } else {
      painter.fillRect(event->rect(), Qt::white);
    }
  }
  void resizeEvent(QResizeEvent *) override {
    // A detached widget must not reach the backing map.
    if (number_ >= 0) {
      ResizeCanvasBacking(number_, size());
    }
  }
  void mousePressEvent(QMouseEvent *event) override {
    if (event->button() == Qt::LeftButton) {
      post(CanvasLeftButtonDown, event);
    } else if (event->button() == Qt::RightButton) {
      post(CanvasRightButtonDown, event);
    }
  }
  // Qt sends this in place of the second press of a quick pair. Reporting it as another button
  // down keeps the sequence down, up, down, up.
  void mouseDoubleClickEvent(QMouseEvent *event) override {
    if (event->button() == Qt::LeftButton) {
      post(CanvasLeftButtonDown, event);
    } else if (event->button() == Qt::RightButton) {
      post(CanvasRightButtonDown, event);
    }
  }
  // Qt has already taken the released button out of buttons(), so letting go of the only held
  // button reports 0 buttons.
  void mouseReleaseEvent(QMouseEvent *event) override {
    if (event->button() == Qt::LeftButton) {
      post(CanvasLeftButtonUp, event);
    } else if (event->button() == Qt::RightButton) {
      post(CanvasRightButtonUp, event);
    }
  }
  void mouseMoveEvent(QMouseEvent *event) override { post(CanvasMouseMove, event); }
  void wheelEvent(QWheelEvent *event) override {
    const QPoint at = event->position().toPoint();
    // The division drops the remainder: a delta of 240 gives 2, -120 gives -1 and 60 gives 0.
    PostCanvasEvent(window_, number_, CanvasWheel, at.x(), at.y(), ButtonsOf(event->buttons()),
                    ModifiersOf(event->modifiers()), event->angleDelta().y() / kWheelStep);
    // An accepted wheel event is not passed on to the parent widget.
    event->accept();
  }

private:
  void post(int type, const QMouseEvent *event) {
    const QPoint at = event->position().toPoint();
    PostCanvasEvent(window_, number_, type, at.x(), at.y(), ButtonsOf(event->buttons()),
                    ModifiersOf(event->modifiers()), 0);
  }
  static void PostCanvasEvent(int window, int control, int type, int x, int y, int buttons, int modifiers,
                              int wheel) {
    // The one place that silences a detached widget; the mouse and wheel handlers need no check of
    // their own.
    if (control < 0) {
      return;
    }
    PostWidgetEvent({.Code = EventControl,
                     .Window = window,
                     .Control = control,
                     .Type = type,
                     .MouseX = x,
                     .MouseY = y,
                     .Buttons = buttons,
                     .Modifiers = modifiers,
                     .Wheel = wheel});
  }

  int number_;
  int window_;
};

// A drawing on any canvas ended: its widget shows the changed picture.
void ShowChangedCanvas(int control) {
  // Looked up by number at each call, so a control that has gone or is of another kind is passed
  // over. update() only schedules a paint, and several drawings in a row can share one.
  const Control *canvas = FindControl(control);
  if (canvas != nullptr && canvas->kind() == ControlKind::Canvas) {
    canvas->widget()->update();
  }
}

bool IsCanvasEventType(int type) {
  // Relies on the canvas event types being numbered in one run from CanvasMouseMove to
  // CanvasWheel.
  return type >= CanvasMouseMove && type <= CanvasWheel;
}

class CanvasControl : public Control {
public:
  CanvasControl(int number, int window, QWidget *parent, int flags)
      : Control(number, window, ControlKind::Canvas), canvas_(new CanvasWidget(parent, number, window)) {
    adopt(canvas_);
    canvas_->setFocusPolicy((flags & CanvasKeyboard) ? Qt::ClickFocus : Qt::NoFocus);
    // The handler captures the number and not the object, so it holds no pointer to this control.
    SetCanvasRepaintHandler(number, [number] { ShowChangedCanvas(number); });
  }
  ~CanvasControl() override {
    // The pointer is null if Qt has already deleted the widget, for example along with its parent.
    if (canvas_ != nullptr) {
      canvas_->detach();
    }
    // Must come before the release: setting a handler creates a missing map entry, so the other
    // order would leave an empty one behind.
    SetCanvasRepaintHandler(number(), {});
    ReleaseCanvasBacking(number());
  }
  // The mouse is known only while an event of this canvas is the current event.
  qint64 attribute(int attribute) const override {
    if (attribute == CanvasCursor) {
      return cursor_;
    }
    // The canvas's own number serves as the picture's handle. Asking can itself create the
    // picture, as CanvasBackingImage makes it on first request.
    if (attribute == CanvasPicture) {
      return CanvasBackingImage(number()) != nullptr ? number() : 0;
    }
    const Event &event = CurrentEvent();
    if (event.Code != EventControl || event.Control != number() || !IsCanvasEventType(event.Type)) {
      return 0;
    }
    switch (attribute) {
    case CanvasMouseX:
      return event.MouseX;
    case CanvasMouseY:
      return event.MouseY;
    case CanvasButtons:
      return event.Buttons;
    case CanvasModifiers:
      return event.Modifiers;
    case CanvasWheelDelta:
      return event.Wheel;
    default:
      return 0;
    }
  }
  void setAttribute(int attribute, qint64 value) override {
    if (attribute == CanvasCursor) {
      // The number is stored as given, so an unknown shape reads back unchanged although the arrow
      // is shown.
      cursor_ = static_cast<int>(value);
      canvas_->setCursor(QtCursorOf(cursor_));
    }
  }
  // Controls can be placed on the canvas (the board's text editor lies on it).
  QWidget *childArea() const override { return canvas_; }
  // Sizes the backing at once, because Qt holds back the resize event of a hidden widget until it
  // is shown.
  void placed() override { ResizeCanvasBacking(number(), canvas_->size()); }

private:
  QPointer<CanvasWidget> canvas_;
  int cursor_ = CursorArrow;
};

} // namespace

ControlPtr MakeCanvasControl(int number, int window, QWidget *parent, int flags) {
  return std::make_unique<CanvasControl>(number, window, parent, flags);
}

} // namespace runtime
