// Combo boxes, spin boxes, tab panels, trees and date pickers.
#include "runtime/control_items.h"
#include "runtime/control_registry.h"
#include "runtime/controls.h"
#include "runtime/images.h"

#include <QAbstractSpinBox>
#include <QComboBox>
#include <QDateEdit>
#include <QHeaderView>
#include <QLineEdit>
#include <QTabBar>
#include <QTimeZone>
#include <QTreeWidget>
#include <map>
#include <span>

namespace runtime {

namespace {

class ComboBoxControl : public Control {
public:
  ComboBoxControl(int number, int window, QWidget *parent, int flags)
      : Control(number, window, ControlKind::ComboBox), combo_(new QComboBox(parent)) {
    adopt(combo_);
    combo_->setEditable((flags & ComboBoxEditable) != 0);
    QObject::connect(combo_, &QComboBox::activated, context(), [this] { raise(ControlChanged); });
    if (combo_->isEditable()) {
      QObject::connect(combo_->lineEdit(), &QLineEdit::textEdited, context(),
                       [this] { raise(ControlChanged); });
    }
  }
  QString text() const override { return combo_->currentText(); }
  void setText(const QString &text) override {
    if (combo_->isEditable()) {
      combo_->setEditText(text);
    } else {
      combo_->setCurrentIndex(combo_->findText(text));
    }
  }
  qint64 state() const override { return combo_->currentIndex(); }
  void setState(qint64 state) override {
    combo_->setCurrentIndex(state >= 0 && state < combo_->count() ? static_cast<int>(state) : -1);
  }
  void addItem(int position, const QString &text, int picture, int) override {
    combo_->insertItem(position, QIcon(PictureOf(picture)), text);
    if (combo_->count() == 1 && !combo_->isEditable()) {
      // A new list starts without a choice until the program or the user makes one.
      combo_->setCurrentIndex(-1);
    }
  }
  void removeItem(int position) override { combo_->removeItem(position); }
  void clearItems() override { combo_->clear(); }
  int countItems() const override { return combo_->count(); }
  QString itemText(int position) const override { return combo_->itemText(position); }
  void setItemText(int position, const QString &text) override { combo_->setItemText(position, text); }

private:
  QComboBox *combo_;
};

// A spin box whose text is the program's (it may show "0.5" over a whole-number state);
// with the numeric flag a step writes the new value as its text. The arrows raise steps
// 4 (up) and 5 (down) and stay usable at the ends of the range.
class SpinBox : public QAbstractSpinBox {
public:
  SpinBox(QWidget *parent, int minimum, int maximum, bool numeric, std::function<void(int)> stepped)
      : QAbstractSpinBox(parent), minimum_(minimum), maximum_(maximum), numeric_(numeric),
        stepped_(std::move(stepped)) {}

  void stepBy(int steps) override {
    setValue(value_ + steps);
    stepped_(steps > 0 ? ControlSteppedUp : ControlSteppedDown);
  }
  int value() const { return value_; }
  void setValue(qint64 value) {
    value_ = static_cast<int>(std::clamp<qint64>(value, minimum_, maximum_));
    if (numeric_) {
      lineEdit()->setText(QString::number(value_));
    }
  }
  void setRange(int minimum, int maximum) {
    minimum_ = minimum;
    maximum_ = std::max(minimum, maximum);
    setValue(value_);
  }
  int minimum() const { return minimum_; }
  int maximum() const { return maximum_; }
  // Text set by the program: with the numeric flag it also gives the value, held within the
  // range.
  void takeSetText() {
    bool ok = false;
    const int set = lineEdit()->text().toInt(&ok);
    if (numeric_ && ok) {
      value_ = std::clamp(set, minimum_, maximum_);
    }
  }
  // Text typed by the user: with the numeric flag a number of the range gives the value; one on
  // its way to it (short of the least) leaves the value as it was, never another number.
  void takeTypedText() {
    bool ok = false;
    const int typed = lineEdit()->text().toInt(&ok);
    if (numeric_ && ok && typed >= minimum_ && typed <= maximum_) {
      value_ = typed;
    }
  }
  // A number set as the text that the range cannot hold gives way to the value the spin
  // holds: the field shows the value in use, never one it does not report.
  void showHeldValueForNumber() {
    bool ok = false;
    const qint64 shown = lineEdit()->text().trimmed().toLongLong(&ok);
    if (numeric_ && ok && shown != value_) {
      lineEdit()->setText(QString::number(value_));
    }
  }
  bool numeric() const { return numeric_; }
  // How far a typed text is a number of the range (Acceptable); on the way to one (an empty
  // field, a sign, a number still short of the least); or refused.
  QValidator::State typedState(const QString &text) const {
    if (!numeric_) {
      return QValidator::Acceptable;
    }
    const QString trimmed = text.trimmed();
    if (trimmed.isEmpty() || (minimum_ < 0 && trimmed == QLatin1String("-"))) {
      return QValidator::Intermediate;
    }
    bool ok = false;
    const qint64 typed = trimmed.toLongLong(&ok);
    if (!ok || typed > maximum_ || (typed < minimum_ && typed < 0)) {
      return QValidator::Invalid;
    }
    return typed < minimum_ ? QValidator::Intermediate : QValidator::Acceptable;
  }
  QLineEdit *edit() const { return lineEdit(); }
  // The control is going: its steps go nowhere from now on.
  void detach() {
    stepped_ = [](int) {};
  }

protected:
  StepEnabled stepEnabled() const override { return StepUpEnabled | StepDownEnabled; }
  // A numeric spin takes from the keys only what its range holds.
  QValidator::State validate(QString &text, int &) const override { return typedState(text); }
  // Left unfinished (empty, or short of the least number), the field shows its value again.
  void fixup(QString &text) const override {
    if (numeric_) {
      text = QString::number(value_);
    }
  }

private:
  int value_ = 0;
  int minimum_;
  int maximum_;
  bool numeric_;
  std::function<void(int)> stepped_;
};

class SpinControl : public Control {
public:
  SpinControl(int number, int window, QWidget *parent, int minimum, int maximum, int flags)
      : Control(number, window, ControlKind::Spin),
        spin_(new SpinBox(parent, minimum, maximum, (flags & SpinNumeric) != 0,
                          [this](int type) { raise(type); })) {
    adopt(spin_);
    spin_->edit()->setReadOnly((flags & SpinReadOnly) != 0);
    spin_->setValue(minimum);
    QObject::connect(spin_->edit(), &QLineEdit::textEdited, context(), [this] {
      typed_ = true;
      spin_->takeTypedText();
      raise(ControlChanged);
    });
  }
  ~SpinControl() override {
    if (spin_ != nullptr) {
      spin_->detach();
    }
  }
  // A numeric spin typed empty (or short of its least number) reads as its value, never as 0.
  QString text() const override {
    const QString shown = spin_->edit()->text();
    if (typed_ && spin_->typedState(shown) != QValidator::Acceptable) {
      return QString::number(spin_->value());
    }
    return shown;
  }
  // A numeric spin's value follows a number set as its text, as it follows a typed one.
  void setText(const QString &text) override {
    typed_ = false;
    spin_->edit()->setText(text);
    spin_->takeSetText();
    spin_->showHeldValueForNumber();
  }
  bool typeText(const QString &text) override {
    if (spin_->typedState(text) == QValidator::Invalid) {
      return false;
    }
    spin_->edit()->setText(text);
    typed_ = true;
    spin_->takeTypedText();
    return true;
  }
  qint64 state() const override { return spin_->value(); }
  void setState(qint64 state) override { spin_->setValue(state); }
  qint64 attribute(int attribute) const override {
    return attribute == SpinMinimum ? spin_->minimum() : attribute == SpinMaximum ? spin_->maximum() : 0;
  }
  void setAttribute(int attribute, qint64 value) override {
    if (attribute == SpinMinimum) {
      spin_->setRange(static_cast<int>(value), spin_->maximum());
    } else if (attribute == SpinMaximum) {
      spin_->setRange(spin_->minimum(), static_cast<int>(value));
    }
  }

private:
  QPointer<SpinBox> spin_;
  bool typed_ = false; // the text shown was typed, not set by the program
};

class TabPanelControl : public Control {
public:
  TabPanelControl(int number, int window, QWidget *parent)
      : Control(number, window, ControlKind::TabPanel), tabs_(new QTabBar(parent)) {
    adopt(tabs_);
    tabs_->setExpanding(false);
    QObject::connect(tabs_, &QTabBar::currentChanged, context(), [this] { raise(ControlChanged); });
  }
  QString text() const override { return tabs_->tabText(tabs_->currentIndex()); }
  qint64 state() const override { return tabs_->currentIndex(); }
  void setState(qint64 state) override {
    if (state >= 0 && state < tabs_->count()) {
      tabs_->setCurrentIndex(static_cast<int>(state));
    }
  }
  void addItem(int position, const QString &text, int picture, int) override {
    tabs_->insertTab(position, QIcon(PictureOf(picture)), text);
  }
  void removeItem(int position) override { tabs_->removeTab(position); }
  void clearItems() override {
    while (tabs_->count() > 0) {
      tabs_->removeTab(0);
    }
  }
  int countItems() const override { return tabs_->count(); }
  QString itemText(int position) const override { return tabs_->tabText(position); }
  void setItemText(int position, const QString &text) override { tabs_->setTabText(position, text); }

private:
  QTabBar *tabs_;
};

// A tree kept as a flat list of items with levels: an item of level n belongs to the
// nearest item of level n - 1 above it.
class TreeControl : public Control {
public:
  TreeControl(int number, int window, QWidget *parent)
      : Control(number, window, ControlKind::Tree), tree_(new QTreeWidget(parent)) {
    adopt(tree_);
    tree_->setHeaderHidden(true);
    tree_->setColumnCount(1);
    QObject::connect(tree_, &QTreeWidget::currentItemChanged, context(), [this] { raise(ControlChanged); });
    QObject::connect(tree_, &QTreeWidget::itemDoubleClicked, context(),
                     [this] { raise(ControlLeftDoubleClick); });
  }
  QString text() const override {
    const int index = static_cast<int>(state());
    return index >= 0 ? items_[index].Text : QString();
  }
  qint64 state() const override {
    const auto found = std::find(shown_.begin(), shown_.end(), tree_->currentItem());
    return found == shown_.end() || tree_->currentItem() == nullptr ? -1 : found - shown_.begin();
  }
  void setState(qint64 state) override {
    tree_->setCurrentItem(state >= 0 && state < static_cast<qint64>(shown_.size()) ? shown_[state] : nullptr);
  }
  void addItem(int position, const QString &text, int picture, int level) override {
    items_.insert(items_.begin() + position, Item{text, picture, std::max(0, level)});
    if (position + 1 == static_cast<int>(items_.size())) {
      append(std::span(items_).last(1)); // the items above keep their places
    } else {
      rebuild();
    }
  }
  void appendItems(std::span<const ControlItem> items) override {
    const std::size_t first = items_.size();
    ItemData.resize(first);
    items_.reserve(first + items.size());
    ItemData.reserve(first + items.size());
    for (const ControlItem &item : items) {
      items_.push_back(Item{item.Text, item.Picture, std::max(0, item.Level)});
      ItemData.push_back(item.Data);
    }
    append(std::span(items_).subspan(first));
  }
  void removeItem(int position) override {
    items_.erase(items_.begin() + position);
    rebuild();
  }
  void clearItems() override {
    items_.clear();
    rebuild();
  }
  int countItems() const override { return static_cast<int>(items_.size()); }
  QString itemText(int position) const override { return items_[position].Text; }
  void setItemText(int position, const QString &text) override {
    items_[position].Text = text;
    shown_[position]->setText(0, text);
  }

private:
  struct Item {
    QString Text;
    int Picture;
    int Level;
  };

  void rebuild() {
    const qint64 selected = state();
    tree_->clear();
    shown_.clear();
    parents_.clear();
    icons_.clear();
    append(items_);
    setState(selected);
  }

  // Shows `items` below the last shown one, each in the branch its level puts it, with every
  // branch above it open. The new items are put together apart from the shown tree (text and
  // icon set, children added, without the view taking note of each) and handed to it in one
  // call per branch they join: the view then takes them in one go instead of item by item.
  void append(std::span<const Item> items) {
    const std::vector<QTreeWidgetItem *> shownParents = parents_;
    // New items that join the top level (0) or a branch shown before (level n: shownParents[n - 1]).
    std::vector<QList<QTreeWidgetItem *>> joining(shownParents.size() + 1);
    std::size_t shownLevels = shownParents.size(); // parents_ up to here were shown before
    std::size_t openedLevels = 0;                  // parents_ up to here are in `opening`
    std::vector<QTreeWidgetItem *> opening;
    for (const Item &item : items) {
      const std::size_t level = std::min(static_cast<std::size_t>(item.Level), parents_.size());
      auto *node = new QTreeWidgetItem(QStringList(item.Text));
      node->setIcon(0, iconOf(item.Picture));
      if (level <= shownLevels) {
        joining[level].append(node);
      } else {
        parents_[level - 1]->addChild(node);
      }
      if (openedLevels < level) {
        const auto newlyOpened = std::span(parents_).subspan(openedLevels, level - openedLevels);
        opening.insert(opening.end(), newlyOpened.begin(), newlyOpened.end());
      }
      openedLevels = level;
      shownLevels = std::min(shownLevels, level);
      parents_.resize(level);
      parents_.push_back(node);
      shown_.push_back(node);
    }
    for (std::size_t level = 1; level < joining.size(); ++level) {
      if (!joining[level].isEmpty()) {
        shownParents[level - 1]->addChildren(joining[level]);
      }
    }
    if (!joining.front().isEmpty()) {
      tree_->addTopLevelItems(joining.front());
    }
    for (QTreeWidgetItem *branch : opening) {
      if (!branch->isExpanded()) {
        branch->setExpanded(true);
      }
    }
  }

  // One icon per picture, shared by every item that shows it, made again when the
  // picture was changed.
  const QIcon &iconOf(int picture) {
    const QImage *image = picture > 0 ? GetImageHandle(picture) : nullptr;
    const qint64 imageKey = image != nullptr ? image->cacheKey() : 0;
    SharedIcon &shared = icons_[picture];
    if (shared.ImageKey != imageKey || shared.Icon.isNull()) {
      shared = {imageKey, QIcon(PictureOf(picture))};
    }
    return shared.Icon;
  }

  QTreeWidget *tree_;
  std::vector<Item> items_;
  std::vector<QTreeWidgetItem *> shown_;
  std::vector<QTreeWidgetItem *> parents_; // the last shown item of each level
  struct SharedIcon {
    qint64 ImageKey = 0;
    QIcon Icon;
  };
  std::map<int, SharedIcon> icons_;
};

// "%dd.%mm.%yyyy" and the like as a Qt date format.
QString QtDateFormat(const QString &mask) {
  static const std::pair<const char *, const char *> kTokens[] = {
      {"%yyyy", "yyyy"}, {"%yy", "yy"}, {"%mm", "MM"}, {"%dd", "dd"},
      {"%hh", "HH"},     {"%ii", "mm"}, {"%ss", "ss"},
  };
  QString format;
  for (int i = 0; i < mask.size();) {
    bool matched = false;
    for (const auto &[token, qt] : kTokens) {
      if (mask.mid(i).startsWith(QLatin1String(token))) {
        format += QLatin1String(qt);
        i += static_cast<int>(qstrlen(token));
        matched = true;
        break;
      }
    }
    if (!matched) {
      const QChar c = mask[i++];
      format += c.isLetter() ? QStringLiteral("'%1'").arg(c) : QString(c);
    }
  }
  return format;
}

class DatePickerControl : public Control {
public:
  DatePickerControl(int number, int window, QWidget *parent, const QString &mask, qint64 date)
      : Control(number, window, ControlKind::DatePicker), picker_(new QDateEdit(parent)) {
    adopt(picker_);
    picker_->setCalendarPopup(true);
    picker_->setDisplayFormat(QtDateFormat(mask));
    setState(date);
    QObject::connect(picker_, &QDateEdit::dateChanged, context(), [this] { raise(ControlChanged); });
  }
  QString text() const override { return picker_->text(); }
  void setText(const QString &text) override {
    const QDate date = QDate::fromString(text, picker_->displayFormat());
    if (date.isValid()) {
      picker_->setDate(date);
    }
  }
  // Seconds since 1970-01-01 at midnight of the picked day.
  qint64 state() const override { return picker_->date().startOfDay(Qt::UTC).toSecsSinceEpoch(); }
  void setState(qint64 date) override {
    picker_->setDate(date == 0 ? QDate::currentDate() : QDateTime::fromSecsSinceEpoch(date, Qt::UTC).date());
  }

private:
  QDateEdit *picker_;
};

} // namespace

ControlPtr MakeComboBoxControl(int number, int window, QWidget *parent, int flags) {
  return std::make_unique<ComboBoxControl>(number, window, parent, flags);
}

ControlPtr MakeSpinControl(int number, int window, QWidget *parent, int minimum, int maximum, int flags) {
  return std::make_unique<SpinControl>(number, window, parent, minimum, maximum, flags);
}

ControlPtr MakeTabPanelControl(int number, int window, QWidget *parent) {
  return std::make_unique<TabPanelControl>(number, window, parent);
}

ControlPtr MakeTreeControl(int number, int window, QWidget *parent) {
  return std::make_unique<TreeControl>(number, window, parent);
}

ControlPtr MakeDatePickerControl(int number, int window, QWidget *parent, const QString &mask, qint64 date) {
  return std::make_unique<DatePickerControl>(number, window, parent, mask, date);
}

} // namespace runtime
