#pragma once
// The manifest of the program's rendered pictures: one row per output file, read from a
// text file of blank-separated columns (output, source, size, format, look); "#" starts a
// comment line.
#include <QSize>
#include <QString>
#include <optional>
#include <vector>

namespace assets {

enum class PictureLook { On, Off };

struct PictureRow {
  QString Output; // relative to the program folder
  QString Source; // file name in the icon source folder
  QSize Size;
  int Format = 0; // runtime::ImageFileFormat
  PictureLook Look = PictureLook::On;
};

struct Manifest {
  std::vector<PictureRow> Rows;
  QString Error; // the first faulty line, with its number; empty when every row was read
};

Manifest ParseManifest(const QString &text);

} // namespace assets
