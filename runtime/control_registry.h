#pragma once
// Internal: the records behind runtime/controls.h. Every control kind is a Control with
// its widget; the kind overrides what it supports, the rest does nothing.
#include "runtime/events.h"

#include <QPointer>
#include <QString>
#include <QStringList>
#include <QWidget>
#include <functional>
#include <map>
#include <memory>
#include <span>
#include <vector>

namespace runtime {

struct ControlItem; // control_items.h

enum class ControlKind {
  Label,
  Button,
  Link,
  ImageButton,
  CheckBox,
  Option,
  TextField,
  Editor,
  ComboBox,
  Spin,
  Container,
  ScrollArea,
  Splitter,
  TabPanel,
  Tree,
  DatePicker,
  Image,
  Canvas,
  HelpView,
};

class Control {
public:
  Control(int number, int window, ControlKind kind) : number_(number), window_(window), kind_(kind) {}
  virtual ~Control();
  Control(const Control &) = delete;
  Control &operator=(const Control &) = delete;

  int number() const { return number_; }
  int window() const { return window_; }
  ControlKind kind() const { return kind_; }
  QWidget *widget() const { return widget_; }

  virtual QString text() const { return {}; }
  virtual void setText(const QString &) {}
  // The text as the user types it: false when the control's keys refuse it (a numeric field
  // takes no letters, a spin nothing its range cannot hold); the text then stays as it was.
  virtual bool typeText(const QString &text) {
    setText(text);
    return true;
  }
  virtual qint64 state() const { return 0; }
  virtual void setState(qint64) {}
  virtual qint64 attribute(int) const { return 0; }
  virtual void setAttribute(int, qint64) {}
  virtual void addItem(int position, const QString &text, int picture, int level);
  // Appends the items in their order with their data; by default one by one through addItem.
  virtual void appendItems(std::span<const ControlItem> items);
  virtual void removeItem(int) {}
  virtual void clearItems() {}
  virtual int countItems() const { return 0; }
  virtual QString itemText(int) const { return {}; }
  virtual void setItemText(int, const QString &) {}
  // The text in the lines the control shows it in: an editor that wraps a long line shows it
  // as several. By default the control's items, one a line.
  virtual QStringList shownLines() const;
  // Where BeginChildControls puts new controls; nullptr for kinds without children.
  virtual QWidget *childArea() const { return nullptr; }
  virtual void setColour(int kind, int colour);
  virtual void editorCommand(int) {}
  virtual void setSelection(int, int) {}
  virtual QString selectedText() const { return {}; }
  virtual void insertText(const QString &) {}
  // Called once the widget has its place and size.
  virtual void placed() {}

  int colour(int kind) const;
  qint64 UserData = 0;
  int OptionGroup = 0;
  std::vector<qint64> ItemData;

protected:
  // The receiver of the widget's signal connections: they end with the control.
  QObject *context() const { return context_.get(); }
  // Takes the kind's widget (parented to the control's parent) and marks it.
  void adopt(QWidget *widget);
  // Appends a control event of this control (dropped while the program changes it).
  void raise(int type) const;

private:
  int number_;
  int window_;
  ControlKind kind_;
  QPointer<QWidget> widget_;
  std::unique_ptr<QObject> context_ = std::make_unique<QObject>();
  std::map<int, int> colours_;
};

// The object names of a sideways bar's arrows.
inline constexpr char kLeftArrowName[] = "ScrollLeftButton";
inline constexpr char kRightArrowName[] = "ScrollRightButton";

// The property that marks a control's widget with its number.
inline constexpr char kControlNumberProperty[] = "brettoloControl";

Control *FindControl(int control);
// The numbers of all controls, ascending.
std::vector<int> ControlNumbers();
// The kind's name in lower case ("button", "canvas", ...).
QString ControlKindName(ControlKind kind);
// The control whose widget is the given widget or holds it, or nullptr.
Control *ControlOfWidget(const QWidget *widget);
// Where and in which window a new control goes.
void SetControlCreationTarget(int window, QWidget *parent);
// Runs `make`, then puts back where and in which window new controls go.
void KeepingCreationTarget(const std::function<void()> &make);
void ForgetControlsOfWindow(int window);

// A control colour 0xBBGGRR as a Qt colour, and back.
QColor QtColourOfControl(int colour);
int ControlColourOf(const QColor &colour);

// The numbered picture (images.h) as a pixmap; null when the number holds none.
QPixmap PictureOf(int picture);

// Per-kind factories: each makes the kind's Control with its widget inside `parent`.
using ControlPtr = std::unique_ptr<Control>;
ControlPtr MakeLabelControl(int number, int window, QWidget *parent, const QString &text, int flags);
ControlPtr MakeButtonControl(int number, int window, QWidget *parent, const QString &text, int flags);
ControlPtr MakeLinkControl(int number, int window, QWidget *parent, const QString &text);
ControlPtr MakeImageButtonControl(int number, int window, QWidget *parent, int picture, int flags);
ControlPtr MakeCheckBoxControl(int number, int window, QWidget *parent, const QString &text);
ControlPtr MakeOptionControl(int number, int window, QWidget *parent, const QString &text, int group);
ControlPtr MakeTextFieldControl(int number, int window, QWidget *parent, const QString &text, int flags);
ControlPtr MakeEditorControl(int number, int window, QWidget *parent, int flags);
ControlPtr MakeComboBoxControl(int number, int window, QWidget *parent, int flags);
ControlPtr MakeSpinControl(int number, int window, QWidget *parent, int minimum, int maximum, int flags);
ControlPtr MakeContainerControl(int number, int window, QWidget *parent, int flags);
ControlPtr MakeScrollAreaControl(int number, int window, QWidget *parent, int innerWidth, int innerHeight,
                                 int step, int flags);
ControlPtr MakeSplitterControl(int number, int window, QWidget *parent, int first, int second, int flags);
ControlPtr MakeTabPanelControl(int number, int window, QWidget *parent);
ControlPtr MakeTreeControl(int number, int window, QWidget *parent);
ControlPtr MakeDatePickerControl(int number, int window, QWidget *parent, const QString &mask, qint64 date);
ControlPtr MakeImageControl(int number, int window, QWidget *parent, int picture, int flags);
ControlPtr MakeCanvasControl(int number, int window, QWidget *parent, int flags);
ControlPtr MakeHelpViewControl(int number, int window, QWidget *parent, const QString &address);

// The option group of an option box (options made one after another share one).
int OptionGroupOf(const Control &control);
// Unchecks the other options of the group after the user checked one.
void ReleaseOtherOptions(const Control &checked);

} // namespace runtime
