// Containers, scroll areas, splitters, image controls and the help view.
#include "runtime/control_registry.h"
#include "runtime/controls.h"
#include "runtime/events.h"
#include "runtime/help_browser.h"
#include "runtime/images.h"

#include <QCoreApplication>
#include <QFrame>
#include <QLabel>
#include <QMouseEvent>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QSplitter>
#include <QStyle>
#include <QTextBrowser>
#include <QToolButton>
#include <QWheelEvent>
#include <algorithm>
#include <functional>
#include <vector>

namespace runtime {

namespace {

class ContainerControl : public Control {
public:
  ContainerControl(int number, int window, QWidget *parent, int flags)
      : Control(number, window, ControlKind::Container), frame_(new QFrame(parent)) {
    adopt(frame_);
    // Like a child window, a container paints its background over what lies beneath it.
    frame_->setAutoFillBackground(true);
    if (flags & ContainerRaised) {
      frame_->setFrameStyle(QFrame::Panel | QFrame::Raised);
    } else if (flags & ContainerSingle) {
      frame_->setFrameStyle(QFrame::Box | QFrame::Plain);
    } else if (flags & ContainerFlat) {
      frame_->setFrameStyle(QFrame::StyledPanel | QFrame::Plain);
    }
  }
  QWidget *childArea() const override { return frame_; }

private:
  QFrame *frame_;
};

// How far right the controls shown in `area` reach, in its coordinates: a container counts by
// the controls shown in it (cut by its own width), any other control by its whole width.
int ShownControlsExtent(const QWidget *area) {
  int extent = 0;
  for (const QObject *object : area->children()) {
    const auto *child = qobject_cast<const QWidget *>(object);
    if (child == nullptr || child->isWindow() || child->isHidden()) {
      continue;
    }
    const Control *control = ControlOfWidget(child);
    const bool container = control != nullptr && control->widget() == child &&
                           control->kind() == ControlKind::Container && control->childArea() == child;
    const int reach = container ? std::min(ShownControlsExtent(child), child->width()) : child->width();
    if (reach > 0) {
      extent = std::max(extent, child->x() + reach);
    }
  }
  return extent;
}

// Watches a sideways bar's controls, its container and its window, and tells of each change
// that may change what the bar needs or shows: a control shown, hidden, moved or resized
// (`shown` for a control shown right inside the bar), the container or window resized, moved
// or shown. A wheel turned over the bar's view scrolls it sideways.
class SidewaysWatch : public QObject {
public:
  SidewaysWatch(QObject *parent, QWidget *inside, QWidget *view, QScrollBar *across,
                std::function<void(bool shown)> changed)
      : QObject(parent), inside_(inside), view_(view), across_(across), changed_(std::move(changed)) {
    watchTree(inside);
    view->installEventFilter(this);
  }
  void watchSurroundings(QWidget *container) {
    for (QWidget *widget : {container, container != nullptr ? container->window() : nullptr}) {
      if (widget != nullptr && !isSurrounding(widget)) {
        surroundings_.push_back(widget);
        widget->installEventFilter(this);
      }
    }
  }

protected:
  bool eventFilter(QObject *watched, QEvent *event) override {
    if (watched == view_ && event->type() == QEvent::Wheel) {
      // The bar scrolls only sideways: every turn of the wheel moves it across.
      QCoreApplication::sendEvent(across_, event);
      return true;
    }
    switch (event->type()) {
    case QEvent::ChildAdded:
      if (auto *child = qobject_cast<QWidget *>(static_cast<QChildEvent *>(event)->child());
          child != nullptr && watched != view_ && !isSurrounding(watched)) {
        watchTree(child);
      }
      break;
    case QEvent::ShowToParent:
      changed_(watched->parent() == inside_);
      break;
    case QEvent::HideToParent:
    case QEvent::Move:
    case QEvent::Resize:
    case QEvent::Show:
      if (watched != view_) {
        changed_(false);
      }
      break;
    default:
      break;
    }
    return false;
  }

private:
  bool isSurrounding(const QObject *object) const {
    return std::ranges::find(surroundings_, object) != surroundings_.end();
  }
  void watchTree(QWidget *widget) {
    widget->installEventFilter(this);
    for (QWidget *child : widget->findChildren<QWidget *>()) {
      child->installEventFilter(this);
    }
  }

  QWidget *inside_;
  QWidget *view_;
  QScrollBar *across_;
  std::function<void(bool)> changed_;
  std::vector<QObject *> surroundings_;
};

// A scroll area whose view can leave room at its ends for a sideways bar's arrows.
class BarScrollArea : public QScrollArea {
public:
  using QScrollArea::QScrollArea;
  using QScrollArea::setViewportMargins;
};

// The width of a sideways bar's arrow.
constexpr int kBarArrowWidth = 16;

class ScrollAreaControl : public Control {
public:
  ScrollAreaControl(int number, int window, QWidget *parent, int innerWidth, int innerHeight, int step,
                    int flags)
      : Control(number, window, ControlKind::ScrollArea), area_(new BarScrollArea(parent)),
        inner_(new QWidget) {
    adopt(area_);
    area_->setWidgetResizable(false);
    inner_->resize(innerWidth, innerHeight);
    area_->setWidget(inner_);
    if (flags & ScrollAreaBorderless) {
      area_->setFrameShape(QFrame::NoFrame);
    } else if (flags & ScrollAreaFlat) {
      area_->setFrameStyle(QFrame::Box | QFrame::Plain);
    } else {
      area_->setFrameStyle(QFrame::StyledPanel | QFrame::Sunken);
    }
    setStep(step);
    if (flags & ScrollAreaSideways) {
      area_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
      area_->setHorizontalScrollBarPolicy((flags & ScrollAreaArrows) ? Qt::ScrollBarAlwaysOff
                                                                     : Qt::ScrollBarAsNeeded);
      if (flags & ScrollAreaArrows) {
        makeArrows();
      }
      watch_ = new SidewaysWatch(context(), inner_, area_->viewport(), area_->horizontalScrollBar(),
                                 [this](bool panelShown) { sidewaysChanged(panelShown); });
    }
    // The user's scrolling (wheel, arrows, page clicks, the slider) raises a change event;
    // the program's own scrolling does not.
    for (QScrollBar *bar : {area_->horizontalScrollBar(), area_->verticalScrollBar()}) {
      QObject::connect(bar, &QScrollBar::actionTriggered, context(), [this] { raise(ControlChanged); });
    }
  }
  QWidget *childArea() const override { return inner_; }
  void placed() override {
    if (watch_ == nullptr) {
      return;
    }
    // The place the program gives the bar; a scroll bar it added below keeps the height given.
    const int height = area_->height() == asked_.height() + addedHeight_ ? asked_.height() : area_->height();
    asked_ = QSize(area_->width(), height);
    watch_->watchSurroundings(area_->parentWidget());
    fitSideways();
  }
  // The part of the inside shown: the area less its frame and the scroll bars its inside
  // needs. Worked out here rather than read from the viewport, whose scroll bars come and go
  // only once the events queued by a change of the inside's size have run.
  QSize shownSize() const {
    const QSize room = area_->contentsRect().size();
    const int extent = area_->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, area_);
    bool across = inner_->width() > room.width();
    bool down = inner_->height() > room.height();
    across = across || (down && inner_->width() > room.width() - extent);
    down = down || (across && inner_->height() > room.height() - extent);
    return {room.width() - (down ? extent : 0), room.height() - (across ? extent : 0)};
  }
  qint64 attribute(int attribute) const override {
    switch (attribute) {
    case ScrollAreaInnerWidth:
      return inner_->width();
    case ScrollAreaInnerHeight:
      return inner_->height();
    case ScrollAreaX:
      return area_->horizontalScrollBar()->value();
    case ScrollAreaY:
      return area_->verticalScrollBar()->value();
    case ScrollAreaStep:
      return step_;
    case ScrollAreaViewWidth:
      return shownSize().width();
    case ScrollAreaViewHeight:
      return shownSize().height();
    default:
      return 0;
    }
  }
  void setAttribute(int attribute, qint64 value) override {
    const int v = static_cast<int>(value);
    switch (attribute) {
    case ScrollAreaInnerWidth:
      inner_->resize(v, inner_->height());
      break;
    case ScrollAreaInnerHeight:
      inner_->resize(inner_->width(), v);
      break;
    case ScrollAreaX:
      area_->horizontalScrollBar()->setValue(v);
      break;
    case ScrollAreaY:
      area_->verticalScrollBar()->setValue(v);
      break;
    case ScrollAreaStep:
      setStep(v);
      break;
    default:
      break;
    }
  }
  void setColour(int kind, int colour) override {
    Control::setColour(kind, colour);
    if (kind == ColourBackground) {
      QPalette palette = inner_->palette();
      palette.setColor(QPalette::Window, QtColourOfControl(colour));
      inner_->setPalette(palette);
      inner_->setAutoFillBackground(true);
    }
  }

private:
  // The arrows at the bar's ends, each a step across; shown while the bar scrolls.
  void makeArrows() {
    const std::pair<QToolButton **, Qt::ArrowType> arrows[] = {{&leftArrow_, Qt::LeftArrow},
                                                               {&rightArrow_, Qt::RightArrow}};
    for (const auto &[arrow, type] : arrows) {
      *arrow = new QToolButton(area_);
      (*arrow)->setArrowType(type);
      (*arrow)->setObjectName(QLatin1String(type == Qt::LeftArrow ? kLeftArrowName : kRightArrowName));
      (*arrow)->setAutoRepeat(true);
      (*arrow)->setFocusPolicy(Qt::NoFocus);
      (*arrow)->hide();
      const int direction = type == Qt::LeftArrow ? -1 : 1;
      QObject::connect(*arrow, &QToolButton::clicked, context(), [this, direction] {
        QScrollBar *across = area_->horizontalScrollBar();
        across->setValue(across->value() + direction * step_);
        raise(ControlChanged);
      });
    }
    QScrollBar *across = area_->horizontalScrollBar();
    QObject::connect(across, &QScrollBar::valueChanged, context(), [this] { enableArrows(); });
    QObject::connect(across, &QScrollBar::rangeChanged, context(), [this] { enableArrows(); });
  }
  void enableArrows() {
    const QScrollBar *across = area_->horizontalScrollBar();
    leftArrow_->setEnabled(across->value() > across->minimum());
    rightArrow_->setEnabled(across->value() < across->maximum());
  }
  // A control of the bar changed or the bar's surroundings did: the bar is fitted anew once the
  // change is done; a panel shown right inside the bar shows from its start.
  void sidewaysChanged(bool panelShown) {
    restart_ = restart_ || panelShown;
    if (fitQueued_) {
      return;
    }
    fitQueued_ = true;
    QMetaObject::invokeMethod(
        context(),
        [this] {
          fitQueued_ = false;
          fitSideways();
        },
        Qt::QueuedConnection);
  }
  // The bar shows as much of the width given as its container and the screen show; its inside
  // is as wide as its shown controls need, and a scroll bar below them, where they need more
  // than shows, makes the bar that much higher.
  void fitSideways() {
    // A hidden window shows nothing yet, and its client area gets its size only when shown:
    // until then the whole width given counts.
    int width = asked_.width();
    if (const QWidget *container = area_->parentWidget();
        container != nullptr && area_->window()->isVisible()) {
      width = std::min(width, container->width() - area_->x());
      if (const QScreen *screen = area_->screen()) {
        const int left = container->mapToGlobal(area_->pos()).x();
        width = std::min(width, screen->geometry().x() + screen->geometry().width() - left);
      }
    }
    width = std::max(width, 0);
    const int needed = ShownControlsExtent(inner_);
    const bool across = needed > width;
    if (leftArrow_ != nullptr) {
      // The arrows take the bar's ends; the view between them scrolls.
      const int arrows = across ? kBarArrowWidth : 0;
      area_->setViewportMargins(arrows, 0, arrows, 0);
      leftArrow_->setGeometry(0, 0, kBarArrowWidth, asked_.height());
      rightArrow_->setGeometry(width - kBarArrowWidth, 0, kBarArrowWidth, asked_.height());
      leftArrow_->setVisible(across);
      rightArrow_->setVisible(across);
      inner_->resize(std::max(needed, width - 2 * arrows), asked_.height());
      area_->resize(width, asked_.height());
      enableArrows();
    } else {
      addedHeight_ = across ? area_->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, area_) : 0;
      inner_->resize(std::max(needed, width), asked_.height());
      area_->resize(width, asked_.height() + addedHeight_);
    }
    if (restart_) {
      restart_ = false;
      area_->horizontalScrollBar()->setValue(0);
    }
  }
  void setStep(int step) {
    step_ = std::max(1, step);
    area_->horizontalScrollBar()->setSingleStep(step_);
    area_->verticalScrollBar()->setSingleStep(step_);
  }

  BarScrollArea *area_;
  QWidget *inner_;
  int step_ = 1;
  QToolButton *leftArrow_ = nullptr;
  QToolButton *rightArrow_ = nullptr;
  // A sideways bar: what watches it, the size the program gave it, the height its scroll bar
  // adds, and whether a fit is queued and must bring the bar back to its start.
  SidewaysWatch *watch_ = nullptr;
  QSize asked_;
  int addedHeight_ = 0;
  bool fitQueued_ = false;
  bool restart_ = false;
};

// Two existing controls as the panes; the state is the size of the first pane.
class SplitterControl : public Control {
public:
  SplitterControl(int number, int window, QWidget *parent, int first, int second, int flags)
      : Control(number, window, ControlKind::Splitter), splitter_(new QSplitter(parent)) {
    adopt(splitter_);
    splitter_->setOrientation((flags & SplitterSideBySide) ? Qt::Horizontal : Qt::Vertical);
    splitter_->setChildrenCollapsible(false);
    if (!(flags & SplitterSeparator)) {
      splitter_->setHandleWidth(splitter_->handleWidth() / 2 + 1);
    }
    panes_[0] = first;
    panes_[1] = second;
    for (int i = 0; i < 2; ++i) {
      if (QWidget *pane = GetControlHandle(panes_[i])) {
        splitter_->insertWidget(i, pane);
        pane->show();
      }
    }
    QObject::connect(splitter_, &QSplitter::splitterMoved, context(), [this](int position) {
      position_ = position;
      raise(ControlChanged);
    });
  }
  qint64 state() const override { return position_; }
  void setState(qint64 state) override {
    position_ = static_cast<int>(std::max<qint64>(0, state));
    applyPosition();
  }
  qint64 attribute(int attribute) const override {
    switch (attribute) {
    case SplitterFirstMinimum:
      return minimum_[0];
    case SplitterSecondMinimum:
      return minimum_[1];
    case SplitterFirstControl:
      return panes_[0];
    case SplitterSecondControl:
      return panes_[1];
    default:
      return 0;
    }
  }
  void setAttribute(int attribute, qint64 value) override {
    switch (attribute) {
    case SplitterFirstMinimum:
    case SplitterSecondMinimum:
      minimum_[attribute - SplitterFirstMinimum] = static_cast<int>(value);
      applyMinimum(attribute - SplitterFirstMinimum);
      applyPosition();
      break;
    case SplitterFirstControl:
    case SplitterSecondControl:
      replacePane(attribute - SplitterFirstControl, static_cast<int>(value));
      break;
    default:
      break;
    }
  }
  void placed() override { applyPosition(); }

private:
  // The pane that leaves the splitter goes back to the splitter's parent, hidden.
  void replacePane(int index, int control) {
    QWidget *incoming = GetControlHandle(control);
    if (incoming == nullptr || incoming == splitter_) {
      return;
    }
    QWidget *outgoing = splitter_->widget(index);
    if (outgoing == incoming) {
      return;
    }
    splitter_->replaceWidget(index, incoming);
    incoming->show();
    if (outgoing != nullptr) {
      outgoing->setParent(splitter_->parentWidget());
      outgoing->hide();
    }
    // The splitter takes the new pane in at once (the handle between the panes shows again
    // when the pane before it does), not at the next pass of events: the program lays the
    // panes' insides out from their sizes right after the swap.
    splitter_->refresh();
    panes_[index] = control;
    applyMinimum(index);
    applyPosition();
  }
  void applyMinimum(int index) {
    if (QWidget *pane = splitter_->widget(index)) {
      // A second pane pushed out of view has no room to keep a minimum in.
      const int minimum = index == 1 && secondPushedOut() ? 0 : minimum_[index];
      if (splitter_->orientation() == Qt::Horizontal) {
        pane->setMinimumWidth(minimum);
      } else {
        pane->setMinimumHeight(minimum);
      }
    }
  }
  int extent() const {
    return splitter_->orientation() == Qt::Horizontal ? splitter_->width() : splitter_->height();
  }
  // How much of the splitter its window shows: a splitter may reach past the window's edge.
  // A hidden window shows nothing yet, and its client area gets its size only when shown:
  // until then the whole splitter counts.
  int shownExtent() const {
    const QWidget *parent = splitter_->parentWidget();
    if (parent == nullptr || !splitter_->window()->isVisible()) {
      return extent();
    }
    const int room = splitter_->orientation() == Qt::Horizontal ? parent->width() - splitter_->x()
                                                                : parent->height() - splitter_->y();
    return std::clamp(room, 0, extent());
  }
  // A position at the edge of what the window shows of the splitter, or past it (the whole
  // monitor, say), pushes the second pane out of view, whatever its minimum: the first pane
  // then ends at that edge. Any nearer position keeps both panes' minimums, and so does the
  // user's dragging.
  bool secondPushedOut() const { return position_ >= shownExtent() - splitter_->handleWidth(); }
  void applyPosition() {
    const int total = extent();
    const int handle = splitter_->handleWidth();
    const bool pushedOut = secondPushedOut();
    splitter_->setCollapsible(1, pushedOut);
    applyMinimum(1);
    const int first = pushedOut
                          ? std::max(minimum_[0], shownExtent() - handle)
                          : std::clamp(position_, minimum_[0], std::max(minimum_[0], total - minimum_[1]));
    splitter_->setSizes({first, std::max(0, total - first - handle)});
  }

  QSplitter *splitter_;
  int panes_[2] = {-1, -1};
  int minimum_[2] = {0, 0};
  int position_ = 0;
};

// Raises 0 left click, 1 right click, 2 left double click, 3 right double click.
class ClickablePicture : public QLabel {
public:
  ClickablePicture(QWidget *parent, std::function<void(int)> clicked)
      : QLabel(parent), clicked_(std::move(clicked)) {}
  void detach() {
    clicked_ = [](int) {};
  }

protected:
  void mousePressEvent(QMouseEvent *event) override {
    report(event, ControlLeftClick, ControlRightClick);
    QLabel::mousePressEvent(event);
  }
  // The second press of a double click reports the double click only.
  void mouseDoubleClickEvent(QMouseEvent *event) override {
    report(event, ControlLeftDoubleClick, ControlRightDoubleClick);
    event->accept();
  }

private:
  void report(const QMouseEvent *event, int left, int right) {
    if (event->button() == Qt::LeftButton) {
      clicked_(left);
    } else if (event->button() == Qt::RightButton) {
      clicked_(right);
    }
  }
  std::function<void(int)> clicked_;
};

class ImageControl : public Control {
public:
  ImageControl(int number, int window, QWidget *parent, int picture, int flags)
      : Control(number, window, ControlKind::Image),
        label_(new ClickablePicture(parent, [this](int type) { raise(type); })), picture_(picture) {
    adopt(label_);
    if (flags & ImageControlBorder) {
      label_->setFrameStyle(QFrame::Box | QFrame::Plain);
    }
  }
  ~ImageControl() override {
    if (label_ != nullptr) {
      label_->detach();
      // The label goes later; its pixmap may share the picture's pixels, let them go now.
      label_->clear();
    }
  }
  qint64 state() const override { return picture_; }
  void setState(qint64 picture) override {
    picture_ = static_cast<int>(picture);
    show();
  }
  void placed() override { show(); }

private:
  // The control takes the size of its picture. The pixmap shares the picture's pixels in
  // their own format (a later change to the picture copies them first), so showing a
  // picture copies and converts nothing.
  void show() {
    const QImage *image = picture_ > 0 ? GetImageHandle(picture_) : nullptr;
    const QPixmap pixmap =
        image != nullptr && !image->isNull() ? QPixmap::fromImage(*image, Qt::NoFormatConversion) : QPixmap();
    label_->setPixmap(pixmap);
    if (!pixmap.isNull()) {
      const int frame = 2 * label_->frameWidth();
      label_->resize(pixmap.width() + frame, pixmap.height() + frame);
    }
  }

  QPointer<ClickablePicture> label_;
  int picture_;
};

class HelpViewControl : public Control {
public:
  HelpViewControl(int number, int window, QWidget *parent, const QString &address)
      : Control(number, window, ControlKind::HelpView), browser_(new detail::HelpBrowser(parent)) {
    adopt(browser_);
    browser_->setOpenExternalLinks(false);
    browser_->setOpenLinks(true);
    setText(address);
  }
  QString text() const override { return shownAddress_.isEmpty() ? browser_->toHtml() : shownAddress_; }
  // A "file://" address shows that local page; any other text is shown as HTML.
  void setText(const QString &text) override {
    if (text.startsWith(QLatin1String("file://"), Qt::CaseInsensitive)) {
      shownAddress_ = text;
      browser_->ShowPage(LocalAddress(text));
    } else {
      shownAddress_.clear();
      browser_->ShowMarkup(text);
    }
  }

private:
  // "file://" + a folder path with "/" or "\" separators, as the program builds it.
  static QUrl LocalAddress(const QString &address) {
    QString path = address.mid(QStringLiteral("file://").size());
    path.replace(QLatin1Char('\\'), QLatin1Char('/'));
    while (path.startsWith(QLatin1String("//"))) {
      path.remove(0, 1);
    }
    return QUrl::fromLocalFile(path);
  }

  detail::HelpBrowser *browser_;
  QString shownAddress_;
};

} // namespace

ControlPtr MakeContainerControl(int number, int window, QWidget *parent, int flags) {
  return std::make_unique<ContainerControl>(number, window, parent, flags);
}

ControlPtr MakeScrollAreaControl(int number, int window, QWidget *parent, int innerWidth, int innerHeight,
                                 int step, int flags) {
  return std::make_unique<ScrollAreaControl>(number, window, parent, innerWidth, innerHeight, step, flags);
}

ControlPtr MakeSplitterControl(int number, int window, QWidget *parent, int first, int second, int flags) {
  return std::make_unique<SplitterControl>(number, window, parent, first, second, flags);
}

ControlPtr MakeImageControl(int number, int window, QWidget *parent, int picture, int flags) {
  return std::make_unique<ImageControl>(number, window, parent, picture, flags);
}

ControlPtr MakeHelpViewControl(int number, int window, QWidget *parent, const QString &address) {
  return std::make_unique<HelpViewControl>(number, window, parent, address);
}

} // namespace runtime
