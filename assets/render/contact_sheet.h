#pragma once
// One sheet with every icon source of the manifest, for looking at the set: each icon on and
// off, at 16 and 24 pixels, magnified pixel for pixel, under its file name.
#include "assets/render/picture_manifest.h"

#include <QImage>
#include <QString>
#include <vector>

namespace assets {

// Sources missing from `sourceFolder` are left off the sheet and named in `missing`.
QImage MakeContactSheet(const std::vector<PictureRow> &rows, const QString &sourceFolder,
                        std::vector<QString> &missing);

} // namespace assets
