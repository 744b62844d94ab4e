#pragma once
// The file names the pictures of script elements are stored under in the picture folder.
#include <QString>

namespace worksheet {

// A free name for a picture from `sourcePath` in `folder`: the safe form of the source's
// file stem + ".png", with "_2", "_3" … before the extension while a file of that name
// exists. Empty when the stem has no usable character.
QString FreeScriptPictureName(const QString &folder, const QString &sourcePath);

} // namespace worksheet
