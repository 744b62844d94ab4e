/*
 * Keeps one map from number to Control and lets the program create, change, read and dispose of
 * controls by number alone. A creation call goes through Create, which takes the parent from the
 * creation target, frees the number and runs the kind's factory, then through Register, which
 * gives the widget its font, place and size and files the control. Operations on an existing
 * control look it up and pass the work to its kind's virtual methods or to its widget. A creation
 * target with a live parent has to be set before the first control is made, and BeginChildControls
 * and EndChildControls nest further parents on top of it. The map and the target are one static
 * object for the GUI thread.
 */
#include "runtime/controls.h"

#include "runtime/control_items.h"
#include "runtime/control_registry.h"
#include "runtime/first_need.h"
#include "runtime/fonts.h"
#include "runtime/images.h"
#include "runtime/text_fitting.h"
#include "runtime/tool_tip_lines.h"
#include "runtime/window_registry.h"

#include <QApplication>
#include <QBuffer>
#include <QComboBox>
#include <QPixmap>
#include <QPointer>
#include <QStyle>

namespace runtime {

namespace {

// A container opened with BeginChildControls: its area, and the window it lies in.
struct NestedParent {
  // Turns null by itself when the container's widget is destroyed; CurrentParent uses this to drop
  // the entry.
  QPointer<QWidget> Area;
  int Window = -1;
};

struct CreationTarget {
  int Window = -1;
  // The parent used while no container is open. Null before a target is set and after the widget
  // is destroyed, and creation then returns 0.
  QPointer<QWidget> Parent;
  // Parents opened with BeginChildControls, innermost last.
  std::vector<NestedParent> Nested;
  // The last control made in the current parent, for grouping option boxes.
  int LastControl = -1;
  // The number the next new run of option boxes takes. It starts at 1, as 0 is the OptionGroup of
  // a control in no run, and SetControlCreationTarget leaves it counting on.
  int NextOptionGroup = 1;
};

struct ControlSpace {
  // Owns the controls. A record can outlive its widget for a while when a parent widget took it
  // along; FindControl erases such a record when it meets it.
  std::map<int, std::unique_ptr<Control>> Controls;
  CreationTarget Target;
  bool FocusWatched = false;
  ControlSpace() = default;
  ControlSpace(const ControlSpace &) = delete;
  ControlSpace &operator=(const ControlSpace &) = delete;
  // The space is a function's static, so it goes at program exit, when the QApplication may
  // already be gone. Each control passes through AbandonIfApplicationGone before the map destroys
  // the rest, because ~Control works on widgets.
  ~ControlSpace() {
    for (auto &[number, control] : Controls) {
      AbandonIfApplicationGone(control);
    }
  }
};

ControlSpace &Space() {
  // Runs on each access, before the static is touched. The map and the target have no lock, so
  // they may be used from the GUI thread only.
  RequireGuiThread();
  static ControlSpace space;
  return space;
}

// Where the next control goes: the innermost open container that still exists, else the target's
// own parent. Containers destroyed while open are popped on the way, so with A and B open and B's
// widget gone, the control goes into A.
QWidget *CurrentParent() {
  CreationTarget &target = Space().Target;
  while (!target.Nested.empty() && target.Nested.back().Area == nullptr) {
    target.Nested.pop_back();
  }
  return target.Nested.empty() ? target.Parent.data() : target.Nested.back().Area.data();
}

// The window a new control belongs to: that of the container it goes into, whichever
// window new controls go into otherwise.
int CurrentWindow() {
  const CreationTarget &target = Space().Target;
  // Expects CurrentParent to have run just before, as in Create: otherwise the last entry could
  // still be a container that no longer exists.
  return target.Nested.empty() ? target.Window : target.Nested.back().Window;
}

// Only the kinds that take typing report focus changes; buttons and boxes do not, since
// their handlers act on any event of theirs as on a click.
bool ReportsFocus(const Control *control) {
  static const ControlKind kKinds[] = {ControlKind::TextField, ControlKind::Editor,     ControlKind::ComboBox,
                                       ControlKind::Spin,      ControlKind::DatePicker, ControlKind::Canvas};
  return control != nullptr &&
         std::find(std::begin(kKinds), std::end(kKinds), control->kind()) != std::end(kKinds);
}

// Connects once for the whole program. Without an application there is nothing to connect to, so
// the flag stays false and the next Register tries again.
void WatchFocus() {
  if (Space().FocusWatched || QApplication::instance() == nullptr) {
    return;
  }
  Space().FocusWatched = true;
  QObject::connect(qApp, &QApplication::focusChanged, qApp, [](QWidget *old, QWidget *now) {
    const Control *lost = ControlOfWidget(old);
    const Control *got = ControlOfWidget(now);
    // Focus moving between the inner widgets of one control, or between two widgets of no control,
    // is no change for the program.
    if (lost == got) {
      return;
    }
    // The loss is posted before the gain, so a handler of the field left runs first. Going from a
    // text field to a button posts the loss alone, as a button reports no focus.
    if (ReportsFocus(lost)) {
      PostWidgetEvent({.Code = EventControl,
                       .Window = lost->window(),
                       .Control = lost->number(),
                       .Type = ControlFocusLost});
    }
    if (ReportsFocus(got)) {
      PostWidgetEvent(
          {.Code = EventControl, .Window = got->window(), .Control = got->number(), .Type = ControlFocusGot});
    }
  });
}

// The number a new control gets. A number already in use is freed first by disposing of its
// control together with the controls inside it, so creating a number again replaces the old
// control.
int ResolveNumber(int control) {
  if (control == kAnyNumber) {
    return NextFreeNumber(Space().Controls);
  }
  DisposeControl(control);
  return control;
}

// The font a new control starts with: the control font, except for the help view, which
// shows its pages in the desktop's own font whatever font the control around it has.
QFont StartingFont(const Control &control) {
  if (control.kind() != ControlKind::HelpView) {
    return DefaultControlFont();
  }
  QFont page = QApplication::font();
  // Marks every font property as set on purpose; otherwise Qt would fill the unset ones from the
  // parent widget's font.
  page.setResolveMask(QFont::AllPropertiesResolved);
  return page;
}

// Places a new control and files it under its number.
int Register(int requested, int number, ControlPtr control, int x, int y, int w, int h) {
  // A factory that made no control or no widget fails the creation, and nothing is filed.
  if (control == nullptr || control->widget() == nullptr) {
    return 0;
  }
  WatchFocus();
  QWidget *widget = control->widget();
  // The order matters: placed() and FitTextToRoom need the final size, and fitting the text needs
  // the font too. The widget shows only after that, so it does not appear unfitted.
  widget->setFont(StartingFont(*control));
  widget->setGeometry(x, y, w, h);
  control->placed();
  FitTextToRoom(widget);
  widget->show();
  // Read by CreateOptionControl to decide whether an option box continues the run before it.
  Space().Target.LastControl = number;
  // Filed last, so while placed() runs the control cannot yet be found by its number.
  Space().Controls[number] = std::move(control);
  return CreationResult(requested, number);
}

// Makes a control through its factory in the current parent.
template <typename Factory> int Create(int control, int x, int y, int w, int h, Factory &&make) {
  QWidget *parent = CurrentParent();
  // Checked before ResolveNumber, so a creation that cannot succeed for lack of a parent or for a
  // bad number leaves an existing control of that number alone.
  if (parent == nullptr || !IsCreatableNumber(control)) {
    return 0;
  }
  const int number = ResolveNumber(control);
  // Lasts until Register is done, so the events the new widget raises while it gets its first
  // text, size and state are dropped.
  ProgramChangeScope quiet;
  return Register(control, number, make(number, CurrentWindow(), parent), x, y, w, h);
}

// The control an operation names; an unknown number goes to the unknown-number handler.
Control *KnownControl(int control, CallSite where = CallSite::current()) {
  Control *found = FindControl(control);
  if (found == nullptr) {
    ReportUnknownNumber("control", control, where);
  }
  return found;
}

QWidget *KnownWidget(int control, CallSite where = CallSite::current()) {
  const Control *found = KnownControl(control, where);
  return found != nullptr ? found->widget() : nullptr;
}

// The picture of the tool tip made last, as its picture stood then: rows of controls (the
// start gallery's previews) show one icon in every tip.
struct ToolTipPicture {
  // The QImage cache key of the picture. It changes when the pixels change, so an equal key means
  // that Html still fits.
  qint64 Key = 0;
  QString Html;
};

// Turns a picture into an img tag that carries the pixels inside it as base64 PNG. Asked again for
// the same unchanged picture, it returns the text kept from the last call.
QString PictureHtml(const QImage &image) {
  static ToolTipPicture last;
  // A picture being drawn on changes without a new key.
  const bool keyed = !image.isNull() && !image.paintingActive();
  if (keyed && last.Key == image.cacheKey() && !last.Html.isEmpty()) {
    return last.Html;
  }
  const QPixmap pixmap = image.isNull() ? QPixmap() : QPixmap::fromImage(image);
  // An empty tag leaves the tip with its title alone; the picture kept before stays.
  if (pixmap.isNull()) {
    return {};
  }
  QByteArray png;
  QBuffer buffer(&png);
  buffer.open(QIODevice::WriteOnly);
  pixmap.save(&buffer, "PNG");
  QString html =
      QStringLiteral("<img src=\"data:image/png;base64,%1\"> ").arg(QString::fromLatin1(png.toBase64()));
  // A picture still being painted is encoded afresh each time and also empties the memory, as its
  // key could not tell a later state from this one.
  last = keyed ? ToolTipPicture{image.cacheKey(), html} : ToolTipPicture{};
  return html;
}

// The tool tips of a window mostly carry the same few standard icons; each is encoded once
// for the style and pixel ratio it was drawn for.
struct EncodedStandardIcon {
  QPointer<QStyle> Style;
  qreal PixelRatio = 0;
  QString Html;
};

QString StandardIconHtml(int icon) {
  static const std::map<int, QStyle::StandardPixmap> kIcons = {
      {ToolTipInfo, QStyle::SP_MessageBoxInformation},
      {ToolTipWarning, QStyle::SP_MessageBoxWarning},
      {ToolTipError, QStyle::SP_MessageBoxCritical},
  };
  const auto found = kIcons.find(icon);
  if (found == kIcons.end()) {
    // A number outside the three standard icons gives no icon, and the title stands alone.
    return {};
  }
  static std::map<int, EncodedStandardIcon> encoded;
  QStyle *style = QApplication::style();
  const qreal pixelRatio = qApp->devicePixelRatio();
  EncodedStandardIcon &known = encoded[icon];
  // The style pointer turns null when its style is destroyed, so a new style at the same address
  // is not taken for the old one. After a change of style or pixel ratio the entry is encoded
  // again and overwritten.
  if (known.Style != nullptr && known.Style == style && known.PixelRatio == pixelRatio) {
    return known.Html;
  }
  constexpr int kToolTipIconSize = 16;
  const QPixmap pixmap = style->standardIcon(found->second).pixmap(kToolTipIconSize);
  QByteArray png;
  QBuffer buffer(&png);
  buffer.open(QIODevice::WriteOnly);
  pixmap.save(&buffer, "PNG");
  known = {
      style, pixelRatio,
      QStringLiteral("<img src=\"data:image/png;base64,%1\"> ").arg(QString::fromLatin1(png.toBase64()))};
  return known.Html;
}

// A tip's rich text: always rich, so the lines stay as given and "&" or "<" in the text
// show as they are; with a title, the icon and the bold title above the text.
QString ToolTipHtml(const QString &text, const QString &title, const QString &iconHtml) {
  // Escaping comes before the line breaks are put in; the other way round the <br> tags would be
  // escaped and show as text. "a<b" followed by a new line and "c" becomes "a&lt;b<br>c".
  QString lines = text.toHtmlEscaped();
  lines.replace(u'\n', QStringLiteral("<br>"));
  const QString body = QStringLiteral("<p style=\"white-space:pre\">%1</p>").arg(lines);
  if (title.isEmpty()) {
    return body;
  }
  // One arg call fills all three places in a single pass, so a "%1" inside the title or the text
  // stays as it is.
  return QStringLiteral("<p style=\"white-space:pre\">%1<b>%2</b></p>%3")
      .arg(iconHtml, title.toHtmlEscaped(), body);
}

} // namespace

// ---- registry ----

Control::~Control() {
  // Null when a parent already took the widget along. deleteLater keeps the widget alive until the
  // event loop runs again, so a control can be disposed of from a signal of its own widget; hiding
  // makes it vanish from the screen at once.
  if (widget_ != nullptr) {
    widget_->hide();
    widget_->deleteLater();
  }
}

void Control::adopt(QWidget *widget) {
  widget_ = widget;
  // The mark ControlOfWidget looks for when it climbs from a widget to its control.
  widget->setProperty(kControlNumberProperty, number_);
}

void Control::raise(int type) const {
  PostWidgetEvent({.Code = EventControl, .Window = window_, .Control = number_, .Type = type});
}

// Kinds without items add nothing. Callers notice it by countItems not growing and then file no
// item data.
void Control::addItem(int, const QString &, int, int) {}

QStringList Control::shownLines() const {
  QStringList lines;
  const int count = countItems();
  for (int item = 0; item < count; ++item) {
    lines.append(itemText(item));
  }
  return lines;
}

void Control::appendItems(std::span<const ControlItem> items) {
  for (const ControlItem &item : items) {
    const int count = countItems();
    addItem(count, item.Text, item.Picture, item.Level);
    // Data is filed only for an item that was really added. ItemData may be shorter than the list,
    // so it is padded with zeros first: with 3 items and 1 entry it grows to 3, and the new item's
    // data lands at index 3, the item's own index.
    if (countItems() > count) {
      ItemData.resize(count);
      ItemData.push_back(item.Data);
    }
  }
}

// Remembers the colour as given, then writes it into the palette roles that widgets draw text or
// background with. Each kind other than ColourText counts as background.
void Control::setColour(int kind, int colour) {
  colours_[kind] = colour;
  if (widget_ == nullptr) {
    return;
  }
  const QColor qt = QtColourOfControl(colour);
  QPalette palette = widget_->palette();
  if (kind == ColourText) {
    for (const auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText}) {
      palette.setColor(role, qt);
    }
  } else {
    for (const auto role : {QPalette::Window, QPalette::Base, QPalette::Button}) {
      palette.setColor(role, qt);
    }
    // Many widgets leave their background to the parent; without this the new background colour
    // would not show on them.
    widget_->setAutoFillBackground(true);
  }
  widget_->setPalette(palette);
}

// A colour set earlier comes back exactly as it was given. Otherwise the answer is read from the
// palette, by the role the widget itself uses for text or background.
int Control::colour(int kind) const {
  const auto found = colours_.find(kind);
  if (found != colours_.end()) {
    return found->second;
  }
  if (widget_ == nullptr) {
    return 0;
  }
  return ControlColourOf(
      widget_->palette().color(kind == ColourText ? widget_->foregroundRole() : widget_->backgroundRole()));
}

// A returned control has a live widget, and many operations below use widget() without a check
// because of it. The pointer holds only until the control is disposed of, so look it up again
// rather than keep it.
Control *FindControl(int control) {
  auto found = Space().Controls.find(control);
  // Building the control files it in the map, so the number is looked up a second time.
  if (found == Space().Controls.end() && detail::BuildControlOnFirstNeed(control)) {
    found = Space().Controls.find(control);
  }
  if (found == Space().Controls.end()) {
    return nullptr;
  }
  if (found->second->widget() == nullptr) {
    // Its widget went with a parent that was disposed.
    Space().Controls.erase(found);
    return nullptr;
  }
  return found->second.get();
}

// Reads the map itself and not through FindControl, so it neither builds a control on first need
// nor erases a record; controls whose widget is gone are left out. The map's order makes the
// numbers ascend.
std::vector<int> ControlNumbers() {
  std::vector<int> numbers;
  for (const auto &[number, control] : Space().Controls) {
    if (control->widget() != nullptr) {
      numbers.push_back(number);
    }
  }
  return numbers;
}

QString ControlKindName(ControlKind kind) {
  static const std::map<ControlKind, const char *> kNames = {
      {ControlKind::Label, "label"},         {ControlKind::Button, "button"},
      {ControlKind::Link, "link"},           {ControlKind::ImageButton, "imagebutton"},
      {ControlKind::CheckBox, "checkbox"},   {ControlKind::Option, "option"},
      {ControlKind::TextField, "textfield"}, {ControlKind::Editor, "editor"},
      {ControlKind::ComboBox, "combobox"},   {ControlKind::Spin, "spin"},
      {ControlKind::Container, "container"}, {ControlKind::ScrollArea, "scrollarea"},
      {ControlKind::Splitter, "splitter"},   {ControlKind::TabPanel, "tabpanel"},
      {ControlKind::Tree, "tree"},           {ControlKind::DatePicker, "datepicker"},
      {ControlKind::Image, "image"},         {ControlKind::Canvas, "canvas"},
      {ControlKind::HelpView, "helpview"},
  };
  // at() throws for a kind missing from the table, so a new ControlKind needs its name here.
  return QLatin1String(kNames.at(kind));
}

// Climbs from an inner widget, such as the line edit in a spin box, to the nearest marked one. A
// null widget gives nullptr.
Control *ControlOfWidget(const QWidget *widget) {
  for (; widget != nullptr; widget = widget->parentWidget()) {
    const QVariant number = widget->property(kControlNumberProperty);
    if (number.isValid()) {
      Control *control = FindControl(number.toInt());
      // A disposed widget lives on with its mark until the event loop deletes it, and its number
      // may already belong to a new control. Comparing the widgets keeps the old one from being
      // taken for the new.
      return control != nullptr && control->widget() == widget ? control : nullptr;
    }
    // Parents beyond a window's edge belong to another window, so a dialog's widgets never lead to
    // a control of the window that owns the dialog.
    if (widget->isWindow()) {
      break;
    }
  }
  return nullptr;
}

void SetControlCreationTarget(int window, QWidget *parent) {
  CreationTarget &target = Space().Target;
  target.Window = window;
  target.Parent = parent;
  // Containers left open for the former target would otherwise still take the new controls, as
  // they come before Parent.
  target.Nested.clear();
  target.LastControl = -1;
}

void KeepingCreationTarget(const std::function<void()> &make) {
  // The copy includes the open containers and LastControl, so an option box made afterwards still
  // continues the run that was under way before `make`.
  const CreationTarget kept = Space().Target;
  make();
  Space().Target = kept;
}

void ForgetControlsOfWindow(int window) {
  auto &controls = Space().Controls;
  for (auto it = controls.begin(); it != controls.end();) {
    it = it->second->window() == window ? controls.erase(it) : std::next(it);
  }
  if (Space().Target.Window == window) {
    // With no parent set, creation returns 0 until a new target is given, instead of filing
    // controls under a window that has been forgotten.
    SetControlCreationTarget(-1, nullptr);
  }
}

int OptionGroupOf(const Control &control) {
  return control.OptionGroup;
}

// ---- creation ----

int CreateLabelControl(int control, int x, int y, int w, int h, const QString &text, int flags) {
  // Create runs the factory before it returns, so the lambda may capture the arguments by
  // reference.
  return Create(control, x, y, w, h,
                [&](int n, int win, QWidget *p) { return MakeLabelControl(n, win, p, text, flags); });
}

int CreateButtonControl(int control, int x, int y, int w, int h, const QString &text, int flags) {
  return Create(control, x, y, w, h,
                [&](int n, int win, QWidget *p) { return MakeButtonControl(n, win, p, text, flags); });
}

int CreateLinkControl(int control, int x, int y, int w, int h, const QString &text) {
  return Create(control, x, y, w, h,
                [&](int n, int win, QWidget *p) { return MakeLinkControl(n, win, p, text); });
}

int CreateImageButtonControl(int control, int x, int y, int w, int h, int picture, int flags) {
  return Create(control, x, y, w, h, [&](int n, int win, QWidget *p) {
    return MakeImageButtonControl(n, win, p, picture, flags);
  });
}

int CreateCheckBoxControl(int control, int x, int y, int w, int h, const QString &text) {
  return Create(control, x, y, w, h,
                [&](int n, int win, QWidget *p) { return MakeCheckBoxControl(n, win, p, text); });
}

int CreateOptionControl(int control, int x, int y, int w, int h, const QString &text) {
  CreationTarget &target = Space().Target;
  const Control *previous = FindControl(target.LastControl);
  // A run goes on only while the control made just before is an option box with the same parent.
  // For option A, option B, a label and option C, A and B share group 1 and C starts group 2.
  const bool continues = previous != nullptr && previous->kind() == ControlKind::Option &&
                         previous->widget()->parentWidget() == CurrentParent();
  const int group = continues ? OptionGroupOf(*previous) : target.NextOptionGroup++;
  return Create(control, x, y, w, h,
                [&](int n, int win, QWidget *p) { return MakeOptionControl(n, win, p, text, group); });
}

// Walks the controls of all windows, as an option box records only its group number. The events
// that unchecking raises are dropped, so the program hears just of the box the user checked.
void ReleaseOtherOptions(const Control &checked) {
  ProgramChangeScope quiet;
  for (auto &[number, control] : Space().Controls) {
    if (control.get() != &checked && control->kind() == ControlKind::Option &&
        OptionGroupOf(*control) == OptionGroupOf(checked)) {
      control->setState(0);
    }
  }
}

int CreateTextFieldControl(int control, int x, int y, int w, int h, const QString &text, int flags) {
  return Create(control, x, y, w, h,
                [&](int n, int win, QWidget *p) { return MakeTextFieldControl(n, win, p, text, flags); });
}

int CreateEditorControl(int control, int x, int y, int w, int h, int flags) {
  return Create(control, x, y, w, h,
                [&](int n, int win, QWidget *p) { return MakeEditorControl(n, win, p, flags); });
}

int CreateComboBoxControl(int control, int x, int y, int w, int h, int flags) {
  return Create(control, x, y, w, h,
                [&](int n, int win, QWidget *p) { return MakeComboBoxControl(n, win, p, flags); });
}

int CreateSpinControl(int control, int x, int y, int w, int h, int minimum, int maximum, int flags) {
  return Create(control, x, y, w, h, [&](int n, int win, QWidget *p) {
    return MakeSpinControl(n, win, p, minimum, maximum, flags);
  });
}

int CreateContainerControl(int control, int x, int y, int w, int h, int flags) {
  return Create(control, x, y, w, h,
                [&](int n, int win, QWidget *p) { return MakeContainerControl(n, win, p, flags); });
}

int CreateScrollAreaControl(int control, int x, int y, int w, int h, int innerWidth, int innerHeight,
                            int step, int flags) {
  return Create(control, x, y, w, h, [&](int n, int win, QWidget *p) {
    return MakeScrollAreaControl(n, win, p, innerWidth, innerHeight, step, flags);
  });
}

int CreateSplitterControl(int control, int x, int y, int w, int h, int first, int second, int flags) {
  // Create disposes of the control that holds the requested number before the factory runs, which
  // would destroy the very control `first` or `second` names. A splitter 5 with first 5 is
  // therefore refused with 0, and control 5 stays.
  if (control != kAnyNumber && (control == first || control == second)) {
    return 0;
  }
  return Create(control, x, y, w, h, [&](int n, int win, QWidget *p) {
    return MakeSplitterControl(n, win, p, first, second, flags);
  });
}

int CreateTabPanelControl(int control, int x, int y, int w, int h) {
  return Create(control, x, y, w, h,
                [&](int n, int win, QWidget *p) { return MakeTabPanelControl(n, win, p); });
}

int CreateTreeControl(int control, int x, int y, int w, int h) {
  return Create(control, x, y, w, h, [&](int n, int win, QWidget *p) { return MakeTreeControl(n, win, p); });
}

int CreateDatePickerControl(int control, int x, int y, int w, int h, const QString &mask, qint64 date) {
  return Create(control, x, y, w, h,
                [&](int n, int win, QWidget *p) { return MakeDatePickerControl(n, win, p, mask, date); });
}

int CreateImageControl(int control, int x, int y, int w, int h, int picture, int flags) {
  return Create(control, x, y, w, h,
                [&](int n, int win, QWidget *p) { return MakeImageControl(n, win, p, picture, flags); });
}

int CreateCanvasControl(int control, int x, int y, int w, int h, int flags) {
  return Create(control, x, y, w, h,
                [&](int n, int win, QWidget *p) { return MakeCanvasControl(n, win, p, flags); });
}

int CreateHelpViewControl(int control, int x, int y, int w, int h, const QString &address) {
  return Create(control, x, y, w, h,
                [&](int n, int win, QWidget *p) { return MakeHelpViewControl(n, win, p, address); });
}

void BeginChildControls(int control) {
  const Control *found = KnownControl(control);
  if (found != nullptr && found->childArea() != nullptr) {
    Space().Target.Nested.push_back({found->childArea(), found->window()});
    // Option boxes inside the container start a group of their own, and so do those made after
    // EndChildControls.
    Space().Target.LastControl = -1;
  }
}

void EndChildControls() {
  if (!Space().Target.Nested.empty()) {
    Space().Target.Nested.pop_back();
    Space().Target.LastControl = -1;
  }
}

// ---- operations on every kind ----

void DisposeControl(int control) {
  auto &controls = Space().Controls;
  // Looks in the map directly: FindControl could build a waiting control just to destroy it.
  const auto found = controls.find(control);
  if (found == controls.end()) {
    return;
  }
  // Controls inside it go with it.
  QWidget *widget = found->second->widget();
  // The inner widgets are deleted only later, with their parent, so without this pass their
  // controls could still be found by number until then. The control itself is left for the erase
  // after the loop.
  for (auto it = controls.begin(); it != controls.end();) {
    const QWidget *inner = it->second->widget();
    const bool inside =
        widget != nullptr && inner != nullptr && inner != widget && widget->isAncestorOf(inner);
    it = inside ? controls.erase(it) : std::next(it);
  }
  controls.erase(control);
}

bool IsControlValid(int control) {
  return FindControl(control) != nullptr;
}

// An unknown number gives nullptr without a report to the unknown-number handler. The widget stays
// the control's own and goes with it, so a caller that keeps it should hold it in a QPointer.
QWidget *GetControlHandle(int control) {
  const Control *found = FindControl(control);
  QWidget *widget = found != nullptr ? found->widget() : nullptr;
  // Whoever holds the widget may read its tip: a tip whose lines wait for its first showing
  // gets them now.
  if (widget != nullptr) {
    detail::SettleToolTip(widget);
  }
  return widget;
}

int GetControlWindow(int control) {
  const Control *found = KnownControl(control);
  return found != nullptr ? found->window() : -1;
}

void SetControlText(int control, const QString &text) {
  if (Control *found = KnownControl(control)) {
    // Events raised by the change are dropped, so a handler that sets the text of its own control
    // does not set itself off again.
    ProgramChangeScope quiet;
    found->setText(text);
    // The new text may need another fit than the old one had, so it is fitted after the change.
    FitTextToRoom(found->widget());
    if (QWidget *shown = found->widget()) {
      PaintProgressNow(*shown);
    }
  }
}

QString GetControlText(int control) {
  const Control *found = KnownControl(control);
  return found != nullptr ? found->text() : QString();
}

void SetControlState(int control, qint64 state) {
  if (Control *found = KnownControl(control)) {
    ProgramChangeScope quiet;
    found->setState(state);
  }
}

qint64 GetControlState(int control) {
  const Control *found = KnownControl(control);
  return found != nullptr ? found->state() : 0;
}

void SetControlAttribute(int control, int attribute, qint64 value) {
  if (Control *found = KnownControl(control)) {
    ProgramChangeScope quiet;
    found->setAttribute(attribute, value);
  }
}

qint64 GetControlAttribute(int control, int attribute) {
  const Control *found = KnownControl(control);
  return found != nullptr ? found->attribute(attribute) : 0;
}

// A control hidden while it (or a control in it) holds the keyboard focus gets the focus back
// when it shows again. Qt would pass the focus on to the next control, and a scroll area that
// holds that control would scroll to it: the board hidden for a moment while it is redrawn
// would jump.
void SetControlHidden(int control, bool hidden) {
  Control *found = KnownControl(control);
  if (found == nullptr) {
    return;
  }
  QWidget *widget = found->widget();
  static std::map<const QWidget *, QPointer<QWidget>> focusWhileHidden;
  QWidget *focus = QApplication::focusWidget();
  // Only a control that is not hidden yet records the focus, so hiding it twice keeps what the
  // first call recorded.
  if (hidden && focus != nullptr && (focus == widget || widget->isAncestorOf(focus)) && !widget->isHidden()) {
    focusWhileHidden[widget] = focus;
    // Done before hiding: with the focus already gone, Qt has none to pass on to the next control.
    focus->clearFocus();
  }
  widget->setHidden(hidden);
  if (const auto kept = focusWhileHidden.find(widget); !hidden && kept != focusWhileHidden.end()) {
    const QPointer<QWidget> back = kept->second;
    focusWhileHidden.erase(kept);
    // The focus goes back only to a widget that can take it now. If it was deleted or disabled, or
    // a container above it is still hidden, the record is dropped all the same and no later call
    // restores it.
    if (back != nullptr && back->isVisible() && back->isEnabled()) {
      back->setFocus(Qt::OtherFocusReason);
    }
  }
}

bool IsControlHidden(int control) {
  const Control *found = KnownControl(control);
  // Tells the control's own setting: one that was not hidden itself counts as not hidden even
  // inside a hidden container. An unknown number counts as hidden.
  return found == nullptr || found->widget()->isHidden();
}

void SetControlDisabled(int control, bool disabled) {
  if (Control *found = KnownControl(control)) {
    found->widget()->setDisabled(disabled);
  }
}

bool IsControlDisabled(int control) {
  const Control *found = KnownControl(control);
  // Unlike IsControlHidden this takes in the containers: a control inside a disabled one counts as
  // disabled. So does an unknown number.
  return found == nullptr || !found->widget()->isEnabled();
}

void SetControlBounds(int control, int x, int y, int w, int h) {
  Control *found = KnownControl(control);
  if (found == nullptr) {
    return;
  }
  QWidget *widget = found->widget();
  // Each value can be kept on its own: a control at 10, 20 of size 100 by 24 that gets only y = 50
  // ends at 10, 50 with its size unchanged.
  const auto keep = [](int value, int current) { return value == kKeepCoordinate ? current : value; };
  ProgramChangeScope quiet;
  widget->setGeometry(keep(x, widget->x()), keep(y, widget->y()), keep(w, widget->width()),
                      keep(h, widget->height()));
  // As in Register, the kind hears of its new place first, then the text is fitted to the new
  // size.
  found->placed();
  FitTextToRoom(widget);
}

// Left and top count from the parent widget, the same space the creation functions place controls
// in.
int GetControlLeft(int control) {
  const QWidget *widget = KnownWidget(control);
  return widget != nullptr ? widget->x() : 0;
}

int GetControlTop(int control) {
  const QWidget *widget = KnownWidget(control);
  return widget != nullptr ? widget->y() : 0;
}

int GetControlWidth(int control) {
  const QWidget *widget = KnownWidget(control);
  return widget != nullptr ? widget->width() : 0;
}

int GetControlHeight(int control) {
  const QWidget *widget = KnownWidget(control);
  return widget != nullptr ? widget->height() : 0;
}

void SetControlColour(int control, int kind, int colour) {
  if (Control *found = KnownControl(control)) {
    ProgramChangeScope quiet;
    found->setColour(kind, colour);
  }
}

int GetControlColour(int control, int kind) {
  const Control *found = KnownControl(control);
  return found != nullptr ? found->colour(kind) : 0;
}

void SetControlFont(int control, const QFont &font) {
  if (QWidget *widget = KnownWidget(control)) {
    ProgramChangeScope quiet;
    widget->setFont(ControlFontOf(font));
    FitTextToRoom(widget);
  }
}

void SetControlToolTip(int control, const QString &text) {
  if (QWidget *widget = KnownWidget(control)) {
    // A tip still waiting for its first showing would otherwise replace this text later. The text
    // goes to Qt unchanged, which decides by itself whether it is rich text.
    detail::DropPendingToolTip(widget);
    widget->setToolTip(text);
  }
}

void SetControlToolTipWithTitle(int control, const QString &text, const QString &title, int icon) {
  SetControlToolTipWithTitle(control, text, title, icon, nullptr);
}

void SetControlToolTipWithTitle(int control, const QString &text, const QString &title, int icon,
                                const ToolTipLineBreaker &breakLines) {
  QWidget *widget = KnownWidget(control);
  if (widget == nullptr) {
    return;
  }
  detail::DropPendingToolTip(widget);
  // Numbers up to ToolTipError name a standard icon, higher ones a picture. Without a title no
  // icon is shown, whatever the number.
  if (title.isEmpty() || icon <= ToolTipError) {
    const QString iconHtml = title.isEmpty() ? QString() : StandardIconHtml(icon);
    widget->setToolTip(ToolTipHtml(text, title, iconHtml));
    // The tip stands at once with its lines as given; the breaker runs only when the tip is first
    // shown, so tips nobody looks at cost no line breaking.
    if (breakLines) {
      detail::SetToolTipWhenShown(widget, [text, title, iconHtml, breakLines] {
        return ToolTipHtml(breakLines(text), title, iconHtml);
      });
    }
    return;
  }
  // The icon as its picture stands now (a copy shares the pixels until either changes),
  // encoded when the tip is first shown: a window sets many tips with pictures, and most
  // are never shown.
  const QImage *shown = GetImageHandle(icon);
  // A number without a picture gives a null image, and PictureHtml then leaves the icon out.
  const QImage picture = shown != nullptr ? *shown : QImage();
  widget->setToolTip(ToolTipHtml(text, title, QString()));
  // Runs after this function has returned, so it captures everything by value.
  detail::SetToolTipWhenShown(widget, [text, title, picture, breakLines] {
    return ToolTipHtml(breakLines ? breakLines(text) : text, title, PictureHtml(picture));
  });
}

void FocusControl(int control) {
  if (QWidget *widget = KnownWidget(control)) {
    widget->setFocus(Qt::OtherFocusReason);
  }
}

int GetFocusedControl() {
  // The focus often lies on an inner widget, so the control is found by climbing from it. The
  // answer is -1 when nothing has the focus or it is on no control.
  const Control *found = ControlOfWidget(QApplication::focusWidget());
  return found != nullptr ? found->number() : -1;
}

bool IsTextEntryControl(int control) {
  const Control *found = FindControl(control);
  if (found == nullptr) {
    return false;
  }
  switch (found->kind()) {
  case ControlKind::TextField:
  case ControlKind::Editor:
  case ControlKind::Spin:
  case ControlKind::DatePicker:
    return true;
  // A combo box takes typed text only while it is editable, so its widget is asked and not just
  // its kind.
  case ControlKind::ComboBox: {
    const auto *combo = qobject_cast<const QComboBox *>(found->widget());
    return combo != nullptr && combo->isEditable();
  }
  default:
    return false;
  }
}

// ---- items ----

void AddControlItem(int control, int position, const QString &text, int picture, int level) {
  Control *found = KnownControl(control);
  if (found == nullptr) {
    return;
  }
  const int count = found->countItems();
  // A negative position or one past the end appends: with 3 items, both -1 and 7 become 3.
  const int at = position < 0 || position > count ? count : position;
  ProgramChangeScope quiet;
  found->addItem(at, text, picture, level);
  // Keeps the data in step with the items: data 1, 2, 3 becomes 1, 0, 2, 3 after an item goes in
  // at 1. Padding to the old count first makes the insert position valid even where no data was
  // ever set.
  if (found->countItems() > count) {
    found->ItemData.resize(count);
    found->ItemData.insert(found->ItemData.begin() + at, 0);
  }
}

void AddControlItems(int control, std::span<const ControlItem> items) {
  if (Control *found = KnownControl(control)) {
    ProgramChangeScope quiet;
    // ItemData is not touched here, so a kind that overrides appendItems has to file the data
    // itself.
    found->appendItems(items);
  }
}

void RemoveControlItem(int control, int position) {
  Control *found = KnownControl(control);
  if (found == nullptr || position < 0 || position >= found->countItems()) {
    return;
  }
  ProgramChangeScope quiet;
  found->removeItem(position);
  // ItemData may end before this item, when no data was set so far up; there is nothing to erase
  // then, and the items below keep theirs.
  if (position < static_cast<int>(found->ItemData.size())) {
    found->ItemData.erase(found->ItemData.begin() + position);
  }
}

void ClearControlItems(int control) {
  if (Control *found = KnownControl(control)) {
    ProgramChangeScope quiet;
    found->clearItems();
    found->ItemData.clear();
  }
}

int CountControlItems(int control) {
  const Control *found = KnownControl(control);
  return found != nullptr ? found->countItems() : 0;
}

QString GetControlItemText(int control, int position) {
  const Control *found = KnownControl(control);
  return found != nullptr && position >= 0 && position < found->countItems() ? found->itemText(position)
                                                                             : QString();
}

QStringList GetControlShownLines(int control) {
  const Control *found = KnownControl(control);
  return found != nullptr ? found->shownLines() : QStringList();
}

void SetControlItemText(int control, int position, const QString &text) {
  Control *found = KnownControl(control);
  if (found != nullptr && position >= 0 && position < found->countItems()) {
    ProgramChangeScope quiet;
    found->setItemText(position, text);
  }
}

void SetControlItemData(int control, int position, qint64 data) {
  Control *found = KnownControl(control);
  if (found != nullptr && position >= 0 && position < found->countItems()) {
    // The list grows only as far as needed, with zeros between. Setting item 4 when 2 entries
    // exist makes 5, and items 2 and 3 read 0.
    if (position >= static_cast<int>(found->ItemData.size())) {
      found->ItemData.resize(position + 1);
    }
    found->ItemData[position] = data;
  }
}

// An item whose data was never set reads 0, the same as one set to 0, and so does a position out
// of range.
qint64 GetControlItemData(int control, int position) {
  const Control *found = KnownControl(control);
  return found != nullptr && position >= 0 && position < static_cast<int>(found->ItemData.size())
             ? found->ItemData[position]
             : 0;
}

void SetControlUserData(int control, qint64 data) {
  if (Control *found = KnownControl(control)) {
    found->UserData = data;
  }
}

qint64 GetControlUserData(int control) {
  const Control *found = KnownControl(control);
  return found != nullptr ? found->UserData : 0;
}

void SendEditorCommand(int control, int command) {
  if (Control *found = KnownControl(control)) {
    // No ProgramChangeScope is opened here, nor in InsertEditorText, so unlike SetControlText
    // these calls do not themselves silence the events of the change.
    found->editorCommand(command);
  }
}

void SetEditorSelection(int control, int from, int to) {
  if (Control *found = KnownControl(control)) {
    found->setSelection(from, to);
  }
}

QString GetEditorSelectedText(int control) {
  const Control *found = KnownControl(control);
  return found != nullptr ? found->selectedText() : QString();
}

void InsertEditorText(int control, const QString &text) {
  if (Control *found = KnownControl(control)) {
    found->insertText(text);
  }
}

} // namespace runtime
