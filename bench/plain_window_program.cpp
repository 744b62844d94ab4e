// The baseline of the start-up in a fresh process: a plain Qt program with one window
// holding a menu bar and a label, shown, painted once, and ended. The window has the size
// BENCH_PLAIN_WINDOW_SIZE gives ("850x796": the program's main window's, which the
// benchmark reads from the program's own start). It ends once its label has painted (exit
// code 0); with BENCH_PLAIN_WINDOW_SNAP set it first writes the window as shown to that
// file as PNG, for the benchmark to check it.
#include <QApplication>
#include <QEvent>
#include <QLabel>
#include <QMainWindow>
#include <QMenuBar>
#include <QPixmap>
#include <QRegularExpression>
#include <QSize>
#include <QTimer>

namespace {

constexpr int kMenuBarHeight = 24;
// Ended with this code when the window has not painted within kGiveUpMs, or its picture
// could not be written: the benchmark refuses the start.
constexpr int kNeverPainted = 3;
constexpr int kGiveUpMs = 10000;

// Ends the program after the label's first paint, once the events of that paint are handled.
class EndAfterFirstPaint : public QObject {
public:
  explicit EndAfterFirstPaint(QMainWindow &window) : window_(window) {}
  bool eventFilter(QObject *watched, QEvent *event) override {
    if (event->type() == QEvent::Paint && !painted_) {
      painted_ = true;
      watched->removeEventFilter(this);
      QTimer::singleShot(0, qApp, [this] { end(); });
    }
    return false;
  }

private:
  void end() {
    const QString snap = qEnvironmentVariable("BENCH_PLAIN_WINDOW_SNAP");
    if (!snap.isEmpty() && !window_.grab().save(snap, "PNG")) {
      QApplication::exit(kNeverPainted);
      return;
    }
    QApplication::exit(0);
  }

  QMainWindow &window_;
  bool painted_ = false;
};

// The window size BENCH_PLAIN_WINDOW_SIZE gives; an empty size when it gives none.
QSize WindowSize() {
  static const QRegularExpression form(QStringLiteral("^(\\d+)x(\\d+)$"));
  const QRegularExpressionMatch size = form.match(qEnvironmentVariable("BENCH_PLAIN_WINDOW_SIZE"));
  return size.hasMatch() ? QSize(size.captured(1).toInt(), size.captured(2).toInt()) : QSize();
}

} // namespace

int main(int argc, char **argv) {
  QApplication application(argc, argv);
  const QSize size = WindowSize();
  if (size.isEmpty()) {
    return kNeverPainted;
  }
  QMainWindow window;
  window.setWindowTitle(QStringLiteral("Brettolo"));
  window.resize(size);
  window.menuBar()->addMenu(QStringLiteral("Datei"))->addAction(QStringLiteral("Beenden"));
  QLabel label(QStringLiteral("Arbeitsblatt"), &window);
  label.setGeometry(0, kMenuBarHeight, size.width(), size.height() - kMenuBarHeight);
  EndAfterFirstPaint ending(window);
  label.installEventFilter(&ending);
  window.show();
  QTimer::singleShot(kGiveUpMs, &application, [] { QApplication::exit(kNeverPainted); });
  return QApplication::exec();
}
