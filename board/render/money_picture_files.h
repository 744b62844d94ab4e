#pragma once
// The money pictures as the money box and the page's drawing use them, through the picture
// cache, and the pictures that could not be loaded while drawing, reported after the event
// that drew them.
#include <QImage>
#include <QSize>
#include <QString>

namespace board {

// The decoded money picture of a path below the program folder ("Gfx/Geldscheine/Euro5.png");
// a null picture when it cannot be loaded.
QImage MoneyPicture(const QString &relativePath);
// The same picture smoothly scaled to `shown`; a null picture when it cannot be loaded.
QImage ScaledMoneyPicture(const QString &relativePath, QSize shown);

// Notes a money picture the drawing could not load (its full path); the drawing itself never
// opens a message box.
void NoteMissingMoneyPicture(const QString &path);
// Shows, for each path noted since the last call and never shown before, the message box
// "Fehler-Directory$ = " with the path. The event loop calls it after every event.
void ReportMissingMoneyPictures();
// Forgets the paths reported so far (a test starts from none).
void ForgetReportedMoneyPictures();

} // namespace board
