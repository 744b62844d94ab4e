// The icon tool: saves the small icon of every registered file type into "FileIcons/" of
// the working folder. A small borderless window in the top-left corner shows each icon
// while it is saved.
#include "iconextract/icon_bitmap.h"
#include "iconextract/save_file_type_icons.h"

#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QPixmap>
#include <QThread>

namespace {
constexpr unsigned long kShowIconMilliseconds = 30;
} // namespace

int main(int argc, char **argv) {
  QApplication app(argc, argv);
  QLabel window;
  window.setWindowFlags(Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint);
  window.setFixedSize(iconextract::kIconSize, iconextract::kIconSize);
  window.move(0, 0);
  window.show();

  iconextract::SaveFileTypeIcons(QDir::currentPath(), [&window](const QImage &picture) {
    window.setPixmap(QPixmap::fromImage(picture));
    window.repaint();
    QCoreApplication::processEvents();
    QThread::msleep(kShowIconMilliseconds);
  });
  return 0;
}
