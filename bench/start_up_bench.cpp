// Start-up to the shown main window against a bare Qt window with the same widgets, in the
// same run:
// - BM_StartUp: the program's start-up (the data model, the splash window and its
//   progress, the display scale, the printer's page, the fonts, the personal settings and
//   the language file, the main window and the tool windows, the shortcuts, the gallery,
//   the help pages) in a prepared program folder, without its 200 ms splash pause;
// - BM_BareWindow: plain Qt widgets of the same classes in the same tree as the main
//   window the start-up built, each with the same place and size, shown or hidden alike,
//   with the same text, font and background, in a window of the same size, made, shown and
//   painted once.
// At the end the ratio (start-up time / bare window time) is printed; the target is < 3.
#include "app/main_program.h"
#include "bench/program_folder.h"
#include "bench/ratio_reporter.h"
#include "runtime/core/files.h"
#include "runtime/core/system.h"
#include "runtime/runtime_end.h"
#include "runtime/windows.h"
#include "shell/numbers.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFontDatabase>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QSpinBox>
#include <QSplitter>
#include <QStatusBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTextBrowser>
#include <QTextEdit>
#include <QToolButton>
#include <QTreeWidget>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <map>
#include <memory>
#include <vector>

namespace {

// One widget of the main window: its class, the index of its parent (-1 for the window),
// and what it shows.
struct WidgetShape {
  QString ClassName;
  int Parent = -1;
  QRect Geometry;
  bool Hidden = false;
  QString Text;
  QStringList Items; // of a combo box
  QFont Font;
  bool FillsBackground = false;
  QPalette Palette;
};

// The main window itself: where it is and whether it is maximised.
struct WindowShape {
  QRect Geometry;
  Qt::WindowStates States;
  QString Title;
  std::vector<WidgetShape> Widgets;
};

void Fail(const char *what) {
  std::fprintf(stderr, "start-up benchmark: %s\n", what);
  std::exit(EXIT_FAILURE);
}

// The text a widget shows, for the kinds that show one (rich text as HTML).
QString TextOf(const QWidget *widget) {
  if (const auto *label = qobject_cast<const QLabel *>(widget)) {
    return label->text();
  }
  if (const auto *button = qobject_cast<const QAbstractButton *>(widget)) {
    return button->text();
  }
  if (const auto *field = qobject_cast<const QLineEdit *>(widget)) {
    return field->text();
  }
  if (const auto *editor = qobject_cast<const QTextEdit *>(widget)) {
    return editor->toHtml();
  }
  return {};
}

QStringList ItemsOf(const QWidget *widget) {
  QStringList items;
  if (const auto *combo = qobject_cast<const QComboBox *>(widget)) {
    for (int i = 0; i < combo->count(); ++i) {
      items << combo->itemText(i);
    }
  }
  return items;
}

void ShowText(QWidget *widget, const WidgetShape &shape) {
  if (auto *label = qobject_cast<QLabel *>(widget)) {
    label->setText(shape.Text);
  } else if (auto *button = qobject_cast<QAbstractButton *>(widget)) {
    button->setText(shape.Text);
  } else if (auto *field = qobject_cast<QLineEdit *>(widget)) {
    field->setText(shape.Text);
  } else if (auto *editor = qobject_cast<QTextEdit *>(widget)) {
    editor->setHtml(shape.Text);
  } else if (auto *combo = qobject_cast<QComboBox *>(widget)) {
    combo->addItems(shape.Items);
  }
}

WindowShape ShapeOf(QWidget *window) {
  WindowShape shape{window->geometry(), window->windowState(), window->windowTitle(), {}};
  std::map<const QObject *, int> index{{window, -1}};
  const auto children = window->findChildren<QWidget *>();
  for (QWidget *child : children) {
    const auto parent = index.find(child->parentWidget());
    index[child] = static_cast<int>(shape.Widgets.size());
    shape.Widgets.push_back({.ClassName = QString::fromUtf8(child->metaObject()->className()),
                             .Parent = parent != index.end() ? parent->second : -1,
                             .Geometry = child->geometry(),
                             .Hidden = child->isHidden(),
                             .Text = TextOf(child),
                             .Items = ItemsOf(child),
                             .Font = child->font(),
                             .FillsBackground = child->autoFillBackground(),
                             .Palette = child->palette()});
  }
  return shape;
}

QWidget *MakeWidget(const QString &className, QWidget *parent) {
  static const std::map<QString, std::function<QWidget *(QWidget *)>> kFactories{
      {"QLabel", [](QWidget *p) { return new QLabel(p); }},
      {"QPushButton", [](QWidget *p) { return new QPushButton(p); }},
      {"QToolButton", [](QWidget *p) { return new QToolButton(p); }},
      {"QCheckBox", [](QWidget *p) { return new QCheckBox(p); }},
      {"QRadioButton", [](QWidget *p) { return new QRadioButton(p); }},
      {"QLineEdit", [](QWidget *p) { return new QLineEdit(p); }},
      {"QTextEdit", [](QWidget *p) { return new QTextEdit(p); }},
      {"QTextBrowser", [](QWidget *p) { return new QTextBrowser(p); }},
      {"QComboBox", [](QWidget *p) { return new QComboBox(p); }},
      {"QSpinBox", [](QWidget *p) { return new QSpinBox(p); }},
      {"QScrollArea", [](QWidget *p) { return new QScrollArea(p); }},
      {"QSplitter", [](QWidget *p) { return new QSplitter(p); }},
      {"QTabWidget", [](QWidget *p) { return new QTabWidget(p); }},
      {"QTreeWidget", [](QWidget *p) { return new QTreeWidget(p); }},
      {"QStatusBar", [](QWidget *p) { return new QStatusBar(p); }},
  };
  const auto found = kFactories.find(className);
  return found != kFactories.end() ? found->second(parent) : new QWidget(parent);
}

const WindowShape &MainWindowShape() {
  static const WindowShape shape = [] {
    shell::program::StartUp();
    QWidget *window = runtime::GetWindowHandle(shell::WindowNumbers::Main);
    if (window == nullptr) {
      Fail("the start-up built no main window");
    }
    auto made = ShapeOf(window);
    runtime::EndRuntime();
    return made;
  }();
  return shape;
}

void BM_StartUp(benchmark::State &state) {
  for (auto _ : state) {
    shell::program::StartUp();
    QApplication::processEvents();
    // Every start begins without windows, as a new process does.
    state.PauseTiming();
    runtime::EndRuntime();
    QApplication::processEvents();
    state.ResumeTiming();
  }
}

// Every font a window shows is loaded at its first use in a process. The start-up pays
// this at every start (it registers its font files, which makes Qt forget the fonts it has
// loaded); a bare window made again in the same process would find its fonts loaded
// already. Adding and removing a font file makes Qt forget them, as at a new start.
void ForgetLoadedFonts() {
  const int id =
      QFontDatabase::addApplicationFont(runtime::GetWorkingFolder() + QStringLiteral("/Brettolo.ttf"));
  if (id < 0 || !QFontDatabase::removeApplicationFont(id)) {
    Fail("the loaded fonts cannot be forgotten");
  }
}

void BM_BareWindow(benchmark::State &state) {
  const WindowShape &shape = MainWindowShape();
  for (auto _ : state) {
    state.PauseTiming();
    ForgetLoadedFonts();
    state.ResumeTiming();
    auto window = std::make_unique<QWidget>();
    window->setWindowTitle(shape.Title);
    window->setGeometry(shape.Geometry);
    std::vector<QWidget *> made;
    made.reserve(shape.Widgets.size());
    for (const WidgetShape &widget : shape.Widgets) {
      QWidget *child = MakeWidget(widget.ClassName, widget.Parent < 0 ? window.get() : made[widget.Parent]);
      child->setFont(widget.Font);
      child->setPalette(widget.Palette);
      child->setAutoFillBackground(widget.FillsBackground);
      ShowText(child, widget);
      child->setGeometry(widget.Geometry);
      child->setHidden(widget.Hidden);
      made.push_back(child);
    }
    window->setWindowState(shape.States);
    window->show();
    QApplication::processEvents();
    benchmark::DoNotOptimize(made.data());
    state.PauseTiming();
    window.reset();
    QApplication::processEvents();
    state.ResumeTiming();
  }
  state.counters["widgets"] = static_cast<double>(shape.Widgets.size());
}

BENCHMARK(BM_StartUp)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BareWindow)->Unit(benchmark::kMillisecond);

void PrintSummary(const benchsupport::RatioReporter &reporter) {
  std::printf("time start-up / bare window with the same widgets: %s (target < 3)\n",
              reporter.TimeRatioText("BM_StartUp", "BM_BareWindow").c_str());
}

} // namespace

int main(int argc, char **argv) {
  // Headless, as every benchmark here: no display is needed, and none is measured.
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication application(argc, argv);
  QTemporaryDir folder;
  if (!folder.isValid()) {
    Fail("no temporary folder");
  }
  benchsupport::PrepareProgramFolder(folder.path());
  // The splash window's 200 ms pause is specified; it is not part of what is measured.
  runtime::SetPausesSkipped(true);
  return benchsupport::RunBenchmarks(argc, argv, PrintSummary);
}
