/*
 * Maps numbers to Qt status bars and their field labels. Creating a bar enters a record, adding
 * fields appends labels to it, and the calls on a field find their label by bar number and
 * position. Qt may delete a bar together with its window, so records hold guarded pointers and a
 * lookup drops a record whose bar is gone. Calls naming an unknown bar or field do nothing or
 * return an empty result.
 */
#include "runtime/status_bar.h"

#include "runtime/control_registry.h"
#include "runtime/numbers.h"
#include "runtime/window_registry.h"

#include <QLabel>
#include <QStatusBar>
#include <map>
#include <vector>

namespace runtime {

namespace {

struct Field {
  QPointer<QLabel> Label;
  int Picture = 0;
};

struct StatusBarRecord {
  int Window = -1;
  QPointer<QStatusBar> Bar;
  std::vector<Field> Fields;
};

std::map<int, StatusBarRecord> &Bars() {
  RequireGuiThread();
  static std::map<int, StatusBarRecord> bars;
  return bars;
}

StatusBarRecord *FindBar(int bar) {
  const auto found = Bars().find(bar);
  if (found == Bars().end()) {
    return nullptr;
  }
  if (found->second.Bar == nullptr) {
    Bars().erase(found); // went with its window
    return nullptr;
  }
  return &found->second;
}

// Fields are numbered from 0 in the order they were added; with two fields, 2 and -1 both give
// null.
QLabel *FieldLabel(int bar, int field) {
  StatusBarRecord *record = FindBar(bar);
  if (record == nullptr || field < 0 || field >= static_cast<int>(record->Fields.size())) {
    return nullptr;
  }
  return record->Fields[field].Label;
}

} // namespace

int CreateStatusBar(int bar, int window) {
  AppWindow *win = FindAppWindow(window);
  if (win == nullptr) {
    ReportUnknownNumber("window", window);
    return 0;
  }
  if (!IsCreatableNumber(bar)) {
    return 0;
  }
  const int number = bar == kAnyNumber ? NextFreeNumber(Bars()) : bar;
  DisposeStatusBar(number);
  // Drops the record of another bar this window had; its widget goes at setStatusBar below.
  std::erase_if(Bars(), [window](const auto &entry) { return entry.second.Window == window; });
  auto *statusBar = new QStatusBar(win);
  statusBar->setSizeGripEnabled(false);
  win->setStatusBar(statusBar); // replaces (and deletes) a status bar the window had
  Bars()[number] = StatusBarRecord{window, statusBar, {}};
  return CreationResult(bar, number);
}

void AddStatusBarField(int bar, int width) {
  StatusBarRecord *record = FindBar(bar);
  if (record == nullptr) {
    return;
  }
  auto *label = new QLabel(record->Bar);
  if (width == kStatusFieldRest) {
    record->Bar->addWidget(label, 1);
  } else {
    // Negative widths other than kStatusFieldRest end up as 0.
    label->setFixedWidth(std::max(0, width));
    record->Bar->addWidget(label);
  }
  record->Fields.push_back({label, 0});
}

void SetStatusFieldText(int bar, int field, const QString &text) {
  if (QLabel *label = FieldLabel(bar, field)) {
    label->setText(text);
  }
}

QString GetStatusFieldText(int bar, int field) {
  const QLabel *label = FieldLabel(bar, field);
  return label != nullptr ? label->text() : QString();
}

void SetStatusFieldImage(int bar, int field, int picture) {
  if (QLabel *label = FieldLabel(bar, field)) {
    QPixmap pixmap = PictureOf(picture);
    // setFixedWidth made both limits equal, while a field taking the remaining room keeps them
    // apart. In a 16 pixel field a 32x20 picture becomes 16x10.
    const bool fixedWidth = label->minimumWidth() == label->maximumWidth();
    if (fixedWidth && !pixmap.isNull() && pixmap.width() > label->maximumWidth()) {
      pixmap = pixmap.scaledToWidth(label->maximumWidth(), Qt::SmoothTransformation);
    }
    label->setPixmap(pixmap);
    Bars()[bar].Fields[field].Picture = picture > 0 ? picture : 0;
  }
}

int GetStatusFieldImage(int bar, int field) {
  return FieldLabel(bar, field) != nullptr ? Bars()[bar].Fields[field].Picture : 0;
}

int GetStatusBarHeight(int bar) {
  const StatusBarRecord *record = FindBar(bar);
  if (record == nullptr) {
    return 0;
  }
  // A bar not yet shown may not have been laid out, so its preferred height stands in.
  return record->Bar->isVisible() ? record->Bar->height() : record->Bar->sizeHint().height();
}

void DisposeStatusBar(int bar) {
  const auto found = Bars().find(bar);
  if (found == Bars().end()) {
    return;
  }
  if (found->second.Bar != nullptr) {
    // Hidden at once, because deleteLater waits for the event loop.
    found->second.Bar->hide();
    found->second.Bar->deleteLater();
  }
  Bars().erase(found);
}

bool IsStatusBarValid(int bar) {
  return FindBar(bar) != nullptr;
}

} // namespace runtime
