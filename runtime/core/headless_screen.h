#pragma once
// The headless display (Qt's offscreen platform) with one screen of a chosen size, for the
// programs that run Brettolo's windows without a display: the scenario runner and the help
// pictures' maker.
#include <QSize>
#include <QString>

namespace runtime {

// The value of QT_QPA_PLATFORM for the headless display with one screen of `size` at the
// headless display's own 96 dots per inch; the screen's configuration is written into
// `folder`. Empty when the configuration cannot be written.
QString HeadlessPlatformWithScreen(QSize size, const QString &folder);

} // namespace runtime
