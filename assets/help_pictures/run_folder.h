#pragma once
// The program folder one help-picture script runs in: a copy of the staged program folder
// with a storage folder, fixed personal data and the assignments the scripts open, so that
// no first-start dialog waits and no picture shows a clock or a real user's name.
#include <QString>
#include <QStringList>

namespace assets {

// Copies `programFolder` into `runFolder` (the program file linked where the file system
// allows; the help pictures made before left out) and prepares it. Each of `blankPictures`
// is written into "Gfx/HTML/" as an empty picture, so that the help pane in a snapshot shows
// no missing picture and nothing of an earlier generation. Returns an error text, empty on
// success.
QString PrepareRunFolder(const QString &programFolder, const QString &runFolder,
                         const QStringList &blankPictures);

} // namespace assets
