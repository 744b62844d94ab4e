#pragma once
// Pictures made of the board: the worksheet's board photos and the exported board image.
#include "runtime/core/seams.h"

#include <QString>
namespace worksheet {

// Saves the sheet area as a photo of the worksheet; mode 0 with an empty name makes the
// next photo of the current task.
inline void SaveBoardPhoto(int mode, const QString &name) {
  runtime::NotBuilt("SaveBoardPhoto", QString::number(mode) + u',' + name);
}

// Saves the board as the screen shows it, as a picture to print.
inline void ExportBoardImage() {
  runtime::NotBuilt("ExportBoardImage");
}

} // namespace worksheet
