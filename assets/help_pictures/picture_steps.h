#pragma once
// The picture steps of a help-picture script: lines starting with "#>" that the scenario
// runner skips as comments and the generator carries out after the script's run.
//
//   #> copy SNAPSHOT PICTURE            the whole snapshot as the picture
//   #> crop SNAPSHOT X Y WIDTH HEIGHT PICTURE
//                                       a rectangle of the snapshot (cut to the snapshot)
//   #> waits-for NAME                   the group's pictures are left out while the run
//                                       reaches the procedure NAME, which is not built yet
//                                       (the program says so on its error output)
//   #> screen WIDTHxHEIGHT              the run's screen instead of the generator's (the
//                                       program's maximised window fills it)
//
// SNAPSHOT is a path relative to the run's program folder; PICTURE a file name in "Gfx/HTML/".
#include <QRect>
#include <QSize>
#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

namespace assets {

struct PictureStep {
  QString Snapshot;
  std::optional<QRect> Area; // none: the whole snapshot
  QString Picture;
};

struct PictureScript {
  std::vector<PictureStep> Steps;
  QStringList WaitsFor;
  std::optional<QSize> Screen;
  QStringList Errors; // one per wrong step line, with its line number
};

PictureScript ReadPictureSteps(const QString &scriptText);

// Carries out one step: the snapshot read from `runFolder`, cut, scaled down (smoothly, its
// sides in proportion) to `shownHeight` where it is taller, and written as PNG into
// `pictureFolder`. Returns an error text, empty on success.
QString MakePicture(const PictureStep &step, const QString &runFolder, const QString &pictureFolder,
                    std::optional<int> shownHeight);

// A picture under "Gfx/HTML/" that a written help page shows: its file name and the height
// the page shows it at (none: the picture's own).
struct ShownPicture {
  QString Name;
  std::optional<int> Height;
};

std::vector<ShownPicture> PicturesOfPage(const QString &html);

} // namespace assets
