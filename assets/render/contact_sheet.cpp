/*
 * Renders the distinct icon sources of the manifest and lays them out as labelled groups of
 * magnified cells on one sheet of fixed width. MakeEntry turns a rendered icon into its cells and
 * works out the room they take. The places are worked out before anything is painted, because the
 * sheet's height is known only after the last entry; places[i] belongs to entries[i].
 */
#include "assets/render/contact_sheet.h"

#include "assets/render/picture_render.h"

#include <QDir>
#include <QFileInfo>
#include <QPainter>
#include <algorithm>
#include <set>

namespace assets {

namespace {

constexpr int kSheetWidth = 1200;
constexpr int kMargin = 8;
constexpr int kGap = 6;
constexpr int kLabelHeight = 14;
constexpr int kLabelPoints = 8;
constexpr int kSmallSide = 16; // menus, status bar, tool-tip titles
constexpr int kZoom = 3;       // pixels drawn kZoom x kZoom, icons only
constexpr int kMaxZoomedSide = 48;
const QColor kBackground(0xFF, 0xFF, 0xFF);
const QColor kButtonFace(0xEF, 0xEF, 0xEF); // what the tool row's buttons are drawn on
const QColor kLabelColour(0x20, 0x20, 0x20);

// Extent covers the label, the cells and the gap after each cell, and the layout relies on it
// alone.
struct Entry {
  QString Name;
  std::vector<QImage> Cells;
  QSize Extent;
};

// A 16 pixel icon becomes 48 pixels wide and one of 48 becomes 144, while a larger one keeps its
// size. The fast transformation repeats pixels without blending, so single pixels can be judged.
QImage Zoomed(const QImage &picture) {
  const int zoom = std::max(picture.width(), picture.height()) <= kMaxZoomedSide ? kZoom : 1;
  return picture.scaled(picture.size() * zoom, Qt::IgnoreAspectRatio, Qt::FastTransformation);
}

// A square icon of 24 pixels gives four cells: on at 16 and 24, then off at 16 and 24. Zoomed they
// are 48, 72, 48 and 72 wide, which with four gaps makes an extent of 264 x 92. A square icon of
// 16 or less has no extra small cell, and one that is not square has just its "on" look.
Entry MakeEntry(const PictureRow &row, const QImage &on) {
  Entry entry{row.Source, {}, {}};
  std::vector<QImage> looks{on};
  if (on.width() == on.height()) {
    looks.push_back(OffLook(on));
  }
  for (const QImage &look : looks) {
    if (on.width() == on.height() && on.width() > kSmallSide) {
      entry.Cells.push_back(
          Zoomed(look.scaled(kSmallSide, kSmallSide, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)));
    }
    entry.Cells.push_back(Zoomed(look));
  }
  int width = 0;
  int height = 0;
  for (const QImage &cell : entry.Cells) {
    width += cell.width() + kGap;
    height = std::max(height, cell.height());
  }
  entry.Extent = QSize(width, kLabelHeight + height + kGap);
  return entry;
}

} // namespace

QImage MakeContactSheet(const std::vector<PictureRow> &rows, const QString &sourceFolder,
                        std::vector<QString> &missing) {
  std::vector<Entry> entries;
  std::set<QString> seen;
  for (const PictureRow &row : rows) {
    // Several rows may name one source; the first decides the size. As the test comes before
    // rendering, a missing source is reported once too.
    if (!seen.insert(row.Source).second) {
      continue;
    }
    const std::optional<QImage> on = RenderSvg(QDir(sourceFolder).filePath(row.Source), row.Size);
    if (!on) {
      missing.push_back(row.Source);
      continue;
    }
    entries.push_back(MakeEntry(row, *on));
  }

  // Entries flow left to right in rows as wide as the sheet.
  std::vector<QPoint> places;
  QPoint at(kMargin, kMargin);
  int rowHeight = 0;
  for (const Entry &entry : entries) {
    // The first test keeps an entry wider than the sheet from leaving an empty row above it.
    // Entries 264 wide start at 8, 284, 560 and 836; the fifth would end at 1376, beyond 1192, and
    // starts the next row.
    if (at.x() > kMargin && at.x() + entry.Extent.width() > kSheetWidth - kMargin) {
      at = QPoint(kMargin, at.y() + rowHeight + kGap);
      rowHeight = 0;
    }
    places.push_back(at);
    at.rx() += entry.Extent.width() + kGap * 2;
    rowHeight = std::max(rowHeight, entry.Extent.height());
  }
  // With no entries the sheet is 16 pixels high, just the two margins.
  QImage sheet(kSheetWidth, at.y() + rowHeight + kMargin, QImage::Format_ARGB32);
  sheet.fill(kBackground);
  QPainter painter(&sheet);
  QFont font = painter.font();
  font.setPointSize(kLabelPoints);
  painter.setFont(font);
  for (size_t i = 0; i < entries.size(); ++i) {
    const Entry &entry = entries[i];
    const QPoint place = places[i];
    painter.setPen(kLabelColour);
    painter.drawText(QRect(place, QSize(entry.Extent.width(), kLabelHeight)),
                     Qt::AlignLeft | Qt::AlignVCenter, QFileInfo(entry.Name).completeBaseName());
    int x = place.x();
    for (const QImage &cell : entry.Cells) {
      const QRect area(QPoint(x, place.y() + kLabelHeight), cell.size());
      // Painted before the cell, so that the button colour shows through the icon's transparent
      // parts.
      painter.fillRect(area, kButtonFace);
      painter.drawImage(area.topLeft(), cell);
      x += cell.width() + kGap;
    }
  }
  return sheet;
}

} // namespace assets
