// The baseline of the start-up in a fresh process: a plain Qt program with one window of
// the main window's size holding a menu bar and a label, shown, painted once, and ended.
#include <QApplication>
#include <QLabel>
#include <QMainWindow>
#include <QMenuBar>
#include <QTimer>

namespace {

constexpr int kPlainWindowWidth = 1280;
constexpr int kPlainWindowHeight = 800;
constexpr int kMenuBarHeight = 24;

} // namespace

int main(int argc, char **argv) {
  QApplication application(argc, argv);
  QMainWindow window;
  window.setWindowTitle(QStringLiteral("Brettolo"));
  window.resize(kPlainWindowWidth, kPlainWindowHeight);
  window.menuBar()->addMenu(QStringLiteral("Datei"))->addAction(QStringLiteral("Beenden"));
  QLabel label(QStringLiteral("Arbeitsblatt"), &window);
  label.setGeometry(0, kMenuBarHeight, kPlainWindowWidth, kPlainWindowHeight - kMenuBarHeight);
  window.show();
  // Ended once the events of the first show, its paint among them, are handled.
  QTimer::singleShot(0, &application, &QApplication::quit);
  return QApplication::exec();
}
