// The written calculation as the pupil reads it: every full-size figure of the Actionbox
// stands alone in its own grid cell, centred, so that the figures of one place value form one
// column, and every note (a carry, an exchange figure, the division's notes) stands small at
// the place its cell gives it, beside the figures and clear of them: in the live picture while
// the task is worked, in the box taken over with "Übernehmen" at every zoom, and in the box
// opened again from the saved worksheet. The box taken over looks as the live one did, and the
// live picture holds every row of the calculation whole.
#include "tests/tools/program_scenario_fixture.h"

#include <QImage>
#include <algorithm>
#include <cmath>
#include <map>
#include <string>
#include <tuple>
#include <vector>

namespace {

using scenariotest::DumpedObject;
using scenariotest::ProgramScenario;
using scenariotest::RunResult;
namespace K = shell::ObjectKindCodes;
namespace Items = shell::ItemNumbers;

// One grid cell at zoom level 5 in canvas pixels (the staged fonts and the offscreen screen
// give 96 dpi: 5 mm are 15 pixels at "- 50 %").
constexpr int kCellAtZoomFive = 15;
// The calculator icon in the live box's top-left corner, drawn at its own size.
constexpr int kCalculatorIconSide = 24;

// The text and calculation bar, the Actionbox tool, and its marker dragged onto the sheet.
const QString kColumnsBoxStart =
    QStringLiteral("menu 102\nbutton 414\ncanvas down 170 92\ncanvas move 200 150\n"
                   "canvas move 300 200\ncanvas up 300 200\n");

// A figure drawn on the board: one 8-connected patch of blue ink.
struct InkPatch {
  int Left = 0;
  int Right = 0; // inclusive
  int Top = 0;
  int Bottom = 0; // inclusive
  double Centre() const { return (Left + Right) / 2.0; }
};

// Blue ink, its anti-aliased edge included (a quarter covered and more), not the faint blue
// of the column mark, not the black frame.
bool IsColumnInk(QRgb pixel) {
  constexpr int kInkBlue = 0x80;
  constexpr int kInkLead = 0x40;
  return qBlue(pixel) >= kInkBlue && qBlue(pixel) - std::max(qRed(pixel), qGreen(pixel)) >= kInkLead;
}

// The blue ink of a picture within an area: one flag per pixel.
struct InkMap {
  QRect Area;
  std::vector<char> Ink;
  bool At(QPoint p) const {
    return Area.contains(p) &&
           Ink[static_cast<std::size_t>((p.y() - Area.top()) * Area.width() + (p.x() - Area.left()))] != 0;
  }
  void Clear(QPoint p) {
    Ink[static_cast<std::size_t>((p.y() - Area.top()) * Area.width() + (p.x() - Area.left()))] = 0;
  }
};

InkMap InkIn(const QImage &picture, const QRect &area) {
  InkMap map{area.intersected(picture.rect()), {}};
  map.Ink.reserve(static_cast<std::size_t>(map.Area.width() * map.Area.height()));
  for (int y = map.Area.top(); y <= map.Area.bottom(); ++y) {
    for (int x = map.Area.left(); x <= map.Area.right(); ++x) {
      map.Ink.push_back(IsColumnInk(picture.pixel(x, y)) ? 1 : 0);
    }
  }
  return map;
}

// The ink without the rules under the rows: runs of ink longer than one and a half cells (no
// figure or note has one), so that a note close to a rule is seen on its own.
InkMap WithoutRules(InkMap map, int cell) {
  const int longest = cell + cell / 2;
  for (int y = map.Area.top(); y <= map.Area.bottom(); ++y) {
    int x = map.Area.left();
    while (x <= map.Area.right()) {
      int end = x;
      while (end <= map.Area.right() && map.At({end, y})) {
        ++end;
      }
      if (end - x > longest) {
        for (int run = x; run < end; ++run) {
          map.Clear({run, y});
        }
      }
      x = std::max(end, x + 1);
    }
  }
  return map;
}

// The patches of ink of the map (8-connected: ink one pixel from other ink is of its patch).
std::vector<InkPatch> InkPatchesOf(const InkMap &map) {
  const QRect &inside = map.Area;
  std::vector<char> seen(map.Ink.size(), 0);
  const auto index = [&](QPoint p) {
    return static_cast<std::size_t>((p.y() - inside.top()) * inside.width() + (p.x() - inside.left()));
  };
  std::vector<InkPatch> patches;
  for (int y = inside.top(); y <= inside.bottom(); ++y) {
    for (int x = inside.left(); x <= inside.right(); ++x) {
      if (seen[index({x, y})] != 0 || !map.At({x, y})) {
        continue;
      }
      InkPatch patch{x, x, y, y};
      std::vector<QPoint> open{{x, y}};
      seen[index({x, y})] = 1;
      while (!open.empty()) {
        const QPoint p = open.back();
        open.pop_back();
        patch.Left = std::min(patch.Left, p.x());
        patch.Right = std::max(patch.Right, p.x());
        patch.Top = std::min(patch.Top, p.y());
        patch.Bottom = std::max(patch.Bottom, p.y());
        for (const QPoint step : {QPoint(1, 0), QPoint(-1, 0), QPoint(0, 1), QPoint(0, -1), QPoint(1, 1),
                                  QPoint(-1, -1), QPoint(1, -1), QPoint(-1, 1)}) {
          const QPoint q = p + step;
          if (map.At(q) && seen[index(q)] == 0) {
            seen[index(q)] = 1;
            open.push_back(q);
          }
        }
      }
      patches.push_back(patch);
    }
  }
  return patches;
}

// The ink pixels of `shown` with no ink of `other` within `reach` pixels, outside `skip`.
std::vector<QPoint> InkMissingFrom(const InkMap &shown, const InkMap &other, int reach, const QRect &skip) {
  std::vector<QPoint> missing;
  for (int y = shown.Area.top(); y <= shown.Area.bottom(); ++y) {
    for (int x = shown.Area.left(); x <= shown.Area.right(); ++x) {
      if (!shown.At({x, y}) || skip.contains(x, y)) {
        continue;
      }
      bool near = false;
      for (int dy = -reach; dy <= reach && !near; ++dy) {
        for (int dx = -reach; dx <= reach && !near; ++dx) {
          near = other.At({x + dx, y + dy});
        }
      }
      if (!near) {
        missing.emplace_back(x, y);
      }
    }
  }
  return missing;
}

// The place and size of a sprite in a `dump sprites` file.
QRectF ColumnSpriteRect(const QByteArray &dump, const QString &name) {
  const QString line = scenariotest::LineStartingWith(dump, QStringLiteral("Name=") + name + u' ');
  const auto field = [&](const char *key) {
    return line.section(QString::fromLatin1(key) + u'=', 1).section(u' ', 0, 0).toDouble();
  };
  return {field(" X"), field(" Y"), field(" Width"), field(" Height")};
}

const DumpedObject *ActionBoxHead(const std::vector<DumpedObject> &objects) {
  for (const DumpedObject &o : objects) {
    if (o.Integer(QStringLiteral("Kind")) == K::ActionBox &&
        o.Integer(QStringLiteral("Id")) == o.Integer(QStringLiteral("GroupId"))) {
      return &o;
    }
  }
  return nullptr;
}

// The stored box on a board drawn with `factor` canvas pixels per stored pixel: its place, the
// grid line its picture was snapped to (the nearest to its corner) and its picture's corner,
// which stands one canvas pixel left of that grid line and one below the head's place at
// "- 50 %", as the live picture's.
struct StoredBoxPlace {
  QRect Box;
  double GridLine = 0;
  QPointF Corner;
};
StoredBoxPlace StoredPlace(const DumpedObject &head, int factor) {
  const double x = head.Number(QStringLiteral("X1"));
  const double y = head.Number(QStringLiteral("Y1"));
  const QRectF box(x * factor, y * factor, head.Number(QStringLiteral("X2")) * factor,
                   head.Number(QStringLiteral("Y2")) * factor);
  const double gridLine = std::round(x / kCellAtZoomFive) * kCellAtZoomFive * factor;
  return {box.toAlignedRect(), gridLine, {gridLine - 1, (y - 1) * factor + 1}};
}

// How many pixels, and the first of them.
std::string Described(const std::vector<QPoint> &pixels) {
  const QPoint first = pixels.empty() ? QPoint() : pixels.front();
  return std::to_string(pixels.size()) + " pixels, the first at " + std::to_string(first.x()) + "," +
         std::to_string(first.y());
}

// The pixels of ink of a map.
int InkCount(const InkMap &map) {
  return static_cast<int>(std::count(map.Ink.begin(), map.Ink.end(), 1));
}

// A cell record of a stored Actionbox: its place relative to the box's corner in stored
// pixels (zoom 5), whether it is drawn in the large figures' font, and its text.
struct StoredCell {
  double X = 0;
  double Y = 0;
  bool Large = false;
  QString Text;
};

// The size class of the large figures in a stored cell record.
constexpr int kLargeFigureClass = 11;

// The cell records of the stored box whose head is `head`, in list order.
std::vector<StoredCell> StoredCellsOf(const std::vector<DumpedObject> &objects, const DumpedObject &head) {
  std::vector<StoredCell> cells;
  const int group = head.Integer(QStringLiteral("Id"));
  for (const DumpedObject &o : objects) {
    if (o.Integer(QStringLiteral("Kind")) == K::ActionBox && o.Integer(QStringLiteral("GroupId")) == group &&
        o.Integer(QStringLiteral("Id")) != group) {
      cells.push_back({o.Number(QStringLiteral("X1")), o.Number(QStringLiteral("Y1")),
                       o.Integer(QStringLiteral("IntParam")) == kLargeFigureClass, o.Text()});
    }
  }
  return cells;
}

// A picture of the written calculation as the pupil sees it: where its box stands on the
// canvas, where its cells' places start (the box's corner), the zoom factor over stored
// pixels, a grid line and the grid's pitch, and the calculator icon to pass over.
struct CalculationPicture {
  QImage Picture;
  QRect Box;
  QPointF Corner;
  int Factor = 1;
  double GridLine = 0;
  int Cell = 0;
  QRect Icon;
  std::string What;
};

// The ink height of a full-size figure: the most common kind of figure, so the median of the
// patches at least a quarter of a cell high and narrower than a cell.
int FullFigureHeight(const std::vector<InkPatch> &patches, int cell) {
  std::vector<int> heights;
  for (const InkPatch &patch : patches) {
    const int height = patch.Bottom - patch.Top + 1;
    if (height >= cell / 4 && patch.Right - patch.Left + 1 < cell) {
      heights.push_back(height);
    }
  }
  if (heights.empty()) {
    return 0;
  }
  std::nth_element(heights.begin(), heights.begin() + static_cast<std::ptrdiff_t>(heights.size() / 2),
                   heights.end());
  return heights[heights.size() / 2];
}

// A patch lower than this share of a full-size figure is a note's (a carry, an exchange
// figure): the note font's figures are about two thirds as high.
constexpr double kNoteHeightShare = 0.85;
// A note's ink ends within this share of a cell below its place.
constexpr double kNoteDepthShare = 0.8;

// A note's figures are narrower than half a cell each.
constexpr double kNoteFigureWidthShare = 0.5;

// The notes of the box on the picture, in groups of places each closer than a cell to another
// of its group (an enlarged "12" over the reduced figure it replaces, as the exchange after
// another one places it, touches that figure): the leftmost and topmost place of each group,
// the lowest, the rightmost, and how far right its figures may reach.
struct NotePlace {
  QPointF First;
  double Lowest = 0;
  double Last = 0;  // the rightmost place
  double Reach = 0; // the right end of its figures
};
std::vector<NotePlace> NotePlacesOf(const std::vector<StoredCell> &cells, QPointF corner, int factor,
                                    int cell) {
  struct Note {
    QPointF Place;
    double Reach;
  };
  std::vector<Note> places;
  for (const StoredCell &stored : cells) {
    const QString figures = stored.Text.trimmed();
    if (!stored.Large && !figures.isEmpty()) {
      const QPointF place(corner.x() + stored.X * factor, corner.y() + stored.Y * factor);
      places.push_back({place, place.x() + figures.size() * kNoteFigureWidthShare * cell});
    }
  }
  std::vector<NotePlace> groups;
  std::vector<bool> grouped(places.size(), false);
  for (std::size_t i = 0; i < places.size(); ++i) {
    if (grouped[i]) {
      continue;
    }
    NotePlace group{places[i].Place, places[i].Place.y(), places[i].Place.x(), places[i].Reach};
    grouped[i] = true;
    std::vector<std::size_t> open{i};
    while (!open.empty()) {
      const QPointF member = places[open.back()].Place;
      open.pop_back();
      for (std::size_t j = 0; j < places.size(); ++j) {
        const QPointF place = places[j].Place;
        if (!grouped[j] && std::abs(place.x() - member.x()) < cell &&
            std::abs(place.y() - member.y()) < cell) {
          grouped[j] = true;
          open.push_back(j);
          group.First = {std::min(group.First.x(), place.x()), std::min(group.First.y(), place.y())};
          group.Lowest = std::max(group.Lowest, place.y());
          group.Last = std::max(group.Last, place.x());
          group.Reach = std::max(group.Reach, places[j].Reach);
        }
      }
    }
    groups.push_back(group);
  }
  return groups;
}

// The top and bottom of the ink of `map` in the columns `left`..`right` of `area`; top >
// bottom when there is none.
std::pair<int, int> InkRowsIn(const InkMap &map, const QRect &area, int left, int right) {
  int top = area.bottom() + 1;
  int bottom = area.top() - 1;
  for (int y = area.top(); y <= area.bottom(); ++y) {
    for (int x = std::max(left, area.left()); x <= std::min(right, area.right()); ++x) {
      if (map.At({x, y})) {
        top = std::min(top, y);
        bottom = std::max(bottom, y);
      }
    }
  }
  return {top, bottom};
}

// The written calculation reads right. Every note's ink starts at the place its cell gives
// it, beside the figures, and is lower than a full-size figure: its first columns of ink lie
// between the note's place and four fifths of a cell below it. No note's ink comes within one
// pixel of a figure's: a note stands in a patch of ink of its own (notes touching each other
// make a patch as high as a figure: it lies within their places). Every full-size figure
// stands alone in one grid cell, centred in it: two figures in one cell, or a note drawn over
// or against a figure, make a patch that is not centred. The rules under the rows are left
// out, so that a note close to a rule is seen on its own. Gives the number of figures and
// notes checked.
int ExpectCalculationReads(const CalculationPicture &shot, const std::vector<StoredCell> &cells) {
  const InkMap ink = WithoutRules(InkIn(shot.Picture, shot.Box), shot.Cell);
  const std::vector<InkPatch> patches = InkPatchesOf(ink);
  const int full = FullFigureHeight(patches, shot.Cell);
  EXPECT_GT(full, shot.Cell / 4) << shot.What << ": no figures";
  const int noteBelow = static_cast<int>(kNoteHeightShare * full);
  const double slack = std::max(2.0, shot.Cell / 6.0);
  const std::vector<NotePlace> notes = NotePlacesOf(cells, shot.Corner, shot.Factor, shot.Cell);
  const auto noteStarting = [&](const InkPatch &patch) -> const NotePlace * {
    for (const NotePlace &note : notes) {
      if (std::abs(patch.Left - note.First.x()) <= slack && patch.Bottom >= note.First.y() &&
          patch.Top <= note.Lowest + shot.Cell) {
        return &note;
      }
    }
    return nullptr;
  };
  const auto notesOnly = [&](const InkPatch &patch) {
    return std::any_of(notes.begin(), notes.end(), [&](const NotePlace &note) {
      return patch.Left >= note.First.x() - slack && patch.Left <= note.Last + slack &&
             patch.Right <= note.Reach + slack && patch.Top >= note.First.y() - slack &&
             patch.Bottom <= note.Lowest + kNoteDepthShare * shot.Cell + slack;
    });
  };
  const auto asText = [](const InkPatch &patch) {
    return std::to_string(patch.Left) + ".." + std::to_string(patch.Right) + ", y " +
           std::to_string(patch.Top) + ".." + std::to_string(patch.Bottom);
  };
  int checked = 0;
  for (const NotePlace &note : notes) {
    ++checked;
    const InkPatch *start = nullptr;
    for (const InkPatch &patch : patches) {
      if (noteStarting(patch) != &note) {
        continue;
      }
      const QRect area(QPoint(patch.Left, patch.Top), QPoint(patch.Right, patch.Bottom));
      const auto [top, bottom] = InkRowsIn(ink, area, patch.Left, patch.Left + static_cast<int>(slack));
      if (top >= note.First.y() - slack && bottom <= note.Lowest + kNoteDepthShare * shot.Cell &&
          bottom - top + 1 < noteBelow) {
        start = &patch;
        break;
      }
    }
    EXPECT_NE(start, nullptr) << shot.What << ": no note's ink starts at its place x " << note.First.x()
                              << ", y " << note.First.y()
                              << " (a note moved, covered by a figure or drawn full size)";
    if (start != nullptr) {
      EXPECT_TRUE(start->Bottom - start->Top + 1 < noteBelow || notesOnly(*start))
          << shot.What << ": the note at x " << note.First.x() << ", y " << note.First.y()
          << " touches a figure (their ink at x " << asText(*start) << ")";
    }
  }
  for (const InkPatch &patch : patches) {
    const int width = patch.Right - patch.Left + 1;
    const int height = patch.Bottom - patch.Top + 1;
    const QRect area(QPoint(patch.Left, patch.Top), QPoint(patch.Right, patch.Bottom));
    if (height < noteBelow || width >= 2 * shot.Cell || area.intersects(shot.Icon) || notesOnly(patch)) {
      continue; // a note, notes touching each other, a rule's end or the calculator icon
    }
    ++checked;
    const double column = std::floor((patch.Centre() - shot.GridLine) / shot.Cell);
    const double left = shot.GridLine + column * shot.Cell;
    EXPECT_GE(patch.Left, left) << shot.What << ": a figure at x " << asText(patch)
                                << " reaches into the cell left of its own";
    EXPECT_LT(patch.Right, left + shot.Cell)
        << shot.What << ": a figure at x " << asText(patch) << " reaches into the cell right of its own";
    EXPECT_LE(std::abs(patch.Centre() - (left + shot.Cell / 2.0)), 1.0)
        << shot.What << ": a figure at x " << asText(patch) << " is not alone and centred in its cell "
        << left << ".." << left + shot.Cell << (noteStarting(patch) != nullptr ? " (a note touches it)" : "");
  }
  return checked;
}

struct ColumnTask {
  const char *Name;
  const char *Typed;
  const char *Steps; // the pupil's entries up to the task's last one
  const char *Last;  // the last entry, which ends the task
};

// The tasks of the written calculation: each operator, with carries, exchanges (a run of
// zeros, one exchange after another), decimal commas and the division's steps, worked to
// their end.
const ColumnTask kColumnTasks[] = {
    {"times47x36", "47x36",
     "set 504 21\nkey return\nset 503 1\nset 501 2\nkey return\nset 504 12\nkey return\nset 517 14\n"
     "key return\nset 504 42\nkey return\nset 503 2\nset 501 4\nkey return\nset 504 24\nkey return\n"
     "set 517 28\nkey return\nset 504 2\nkey return\nset 504 9\nkey return\nset 504 6\nkey return\n",
     "set 504 1\nkey return\n"},
    {"times2,5x1,2", "2,5x1,2",
     "set 504 5\nkey return\nset 504 2\nkey return\nset 504 10\nkey return\nset 503 0\nset 501 1\n"
     "key return\nset 504 4\nkey return\nset 517 5\nkey return\nset 504 0\nkey return\nset 504 10\n"
     "key return\nset 503 0\nset 501 1\nkey return\nset 504 3\nkey return\n",
     "set 504 3,00\nkey return\n"},
    {"times34x12", "34x12",
     "set 504 4\nkey return\nset 504 3\nkey return\nset 504 8\nkey return\nset 504 6\nkey return\n"
     "set 504 8\nkey return\nset 504 10\nkey return\nset 503 0\nset 501 1\nkey return\n",
     "set 504 4\nkey return\n"},
    {"plus478+356", "478+356",
     "set 504 14\nkey return\nset 503 4\nset 501 1\nkey return\nset 504 13\nkey return\nset 503 3\n"
     "set 501 1\nkey return\n",
     "set 504 8\nkey return\n"},
    {"plus7,5+2,25", "7,5+2,25", "set 504 5\nkey return\nset 504 7\nkey return\nset 504 ,\nkey return\n",
     "set 504 9\nkey return\n"},
    {"minus1000-1", "1000-1",
     "set 518 10\nset 505 9\nkey return\nset 505 9\nkey return\nset 505 0\nkey return\nset 504 9\n"
     "key return\nset 504 9\nkey return\n",
     "set 504 9\nkey return\n"},
    {"minus734-258", "734-258",
     "set 518 14\nset 505 2\nkey return\nset 504 6\nkey return\nset 518 12\nset 505 6\nkey return\n"
     "set 504 7\nkey return\n",
     "set 504 4\nkey return\n"},
    {"divide156:12", "156:12",
     "set 502 15\nset 508 1\nkey return\nset 504 2\nkey return\nset 504 1\nkey return\n"
     "set 504 3\nkey return\nset 504 6\nkey return\nset 508 3\nkey return\nset 504 6\nkey return\n"
     "set 504 3\nkey return\n",
     "set 504 0\nkey return\n"},
    {"divide8,4:4", "8,4:4",
     "set 502 8\nset 508 2\nkey return\nset 504 8\nkey return\nset 504 0\nkey return\nset 504 ,\n"
     "key return\nset 504 4\nkey return\nset 508 1\nkey return\nset 504 4\nkey return\n",
     "set 504 0\nkey return\n"},
};

struct ColumnZoom {
  int Item;
  int Factor;
  const char *Name;
};
constexpr ColumnZoom kColumnZooms[] = {
    {Items::Zoom5, 1, "5"}, {Items::Zoom10, 2, "10"}, {Items::Zoom20, 4, "20"}};

// The written calculation as the pupil reads it, for each task: live at "+ 100 %" before the
// last entry and at "- 50 %" after it, taken over with "Übernehmen" at every zoom, and opened
// again from the saved worksheet at every zoom; the box taken over and opened again as the
// live one was, and every row of it whole. (The printed page leaves the Actionbox out.)
TEST_F(ProgramScenario, EveryFigureStandsAloneInItsCellAndEveryNoteBesideIt) {
  for (const ColumnTask &task : kColumnTasks) {
    SCOPED_TRACE(task.Name);
    const QString name = QString::fromUtf8(task.Name);
    const auto shot = [&](const char *what) { return SnapshotPath(name + QString::fromUtf8(what)); };
    QString script =
        kColumnsBoxStart + QStringLiteral("type %1=\n").arg(QString::fromUtf8(task.Typed)) +
        QString::fromUtf8(task.Steps) +
        QStringLiteral("dump sprites live.txt\nsnap canvas %1\n").arg(shot("-live-zoom10")) +
        QString::fromUtf8(task.Last) +
        QStringLiteral("dump sprites done.txt\nsnap canvas %1\nbutton 68\ndump objects stored.txt\n")
            .arg(shot("-live-zoom5"));
    QString again = QStringLiteral("menu 33\nanswer file work/Quer.smzp\n");
    for (const ColumnZoom &zoom : kColumnZooms) {
      const QString suffix = QStringLiteral("-zoom") + QString::fromUtf8(zoom.Name);
      script += QStringLiteral("menu %1\nsnap canvas %2\n")
                    .arg(zoom.Item)
                    .arg(SnapshotPath(name + "-stored" + suffix));
      again += QStringLiteral("menu %1\nsnap canvas %2\n")
                   .arg(zoom.Item)
                   .arg(SnapshotPath(name + "-opened" + suffix));
    }
    const RunResult run =
        RunOnQuer(script + QStringLiteral("menu %1\nmenu 30\nquit\nanswer no\n").arg(Items::Zoom5));
    ASSERT_EQ(run.ExitCode, 0) << run.Errors.toStdString();
    const std::vector<DumpedObject> stored = ReadObjectDump(QStringLiteral("stored.txt"));
    const DumpedObject *head = ActionBoxHead(stored);
    ASSERT_NE(head, nullptr);
    const std::vector<StoredCell> cells = StoredCellsOf(stored, *head);
    const RunResult reopened = Run(again + QStringLiteral("quit\nanswer no\n"));
    ASSERT_EQ(reopened.ExitCode, 0) << reopened.Errors.toStdString();

    // Live: the box's picture where the board draws its sprite, the cells at their places in it
    // (at "+ 100 %" twice the stored places, less what the return to "- 50 %" rounded away).
    const auto livePicture = [&](const char *dump) {
      const QRectF sprite =
          ColumnSpriteRect(ReadProgramFile(QString::fromLatin1(dump)), QStringLiteral("Actionbox"));
      return QRect(qRound(sprite.x()), qRound(sprite.y()), qRound(sprite.width()), qRound(sprite.height()));
    };
    // Each snapshot read once.
    std::map<QString, QImage> read;
    const auto picture = [&](const QString &path) -> const QImage & {
      auto found = read.find(path);
      return found != read.end() ? found->second : read.emplace(path, QImage(path)).first->second;
    };
    const auto iconOf = [](const QRect &picture, int cell) {
      const int icon = std::min(kCalculatorIconSide, cell);
      return QRect(picture.topLeft(), QSize(icon, icon));
    };
    const struct {
      const char *Dump;
      const char *Shot;
      int Factor;
    } live[] = {{"live.txt", "-live-zoom10", 2}, {"done.txt", "-live-zoom5", 1}};
    for (const auto &solved : live) {
      const QRect box = livePicture(solved.Dump);
      ASSERT_GT(box.width(), 0) << solved.Dump;
      const int cell = kCellAtZoomFive * solved.Factor;
      const QImage &shown = picture(shot(solved.Shot));
      EXPECT_GT(ExpectCalculationReads({shown, box, box.topLeft(), solved.Factor, box.x() + 1.0, cell,
                                        iconOf(box, cell), shot(solved.Shot).toStdString()},
                                       cells),
                2);
      // Every row whole: no figure, note or rule is cut at the picture's lower or right edge.
      const QRect edges[] = {QRect(box.left(), box.bottom(), box.width(), 1),
                             QRect(box.right(), box.top(), 1, box.height())};
      for (const QRect &edge : edges) {
        EXPECT_EQ(InkCount(InkIn(shown, edge)), 0)
            << shot(solved.Shot).toStdString() << ": the picture cuts the calculation at its edge "
            << edge.x() << "," << edge.y() << " " << edge.width() << "x" << edge.height();
      }
    }
    // Taken over and opened again, at every zoom: every row within the head's place.
    for (const ColumnZoom &zoom : kColumnZooms) {
      const StoredBoxPlace place = StoredPlace(*head, zoom.Factor);
      const int cell = kCellAtZoomFive * zoom.Factor;
      for (const char *kind : {"-stored-zoom", "-opened-zoom"}) {
        const QString path = SnapshotPath(name + QString::fromUtf8(kind) + QString::fromUtf8(zoom.Name));
        const QImage &shown = picture(path);
        EXPECT_GT(ExpectCalculationReads({shown, place.Box, place.Corner, zoom.Factor, place.GridLine, cell,
                                          QRect(), path.toStdString()},
                                         cells),
                  2);
        const InkMap around = InkIn(shown, place.Box.adjusted(-cell, -cell, 2 * cell, 2 * cell));
        const std::vector<QPoint> outside = InkMissingFrom(around, InkIn(shown, place.Box), 0, QRect());
        EXPECT_TRUE(outside.empty()) << path.toStdString() << ": ink outside the box's place, "
                                     << Described(outside);
      }
    }
    // The box taken over and opened again shows the ink the live picture showed: at "- 50 %",
    // after the last entry, the same pixels; at "+ 100 %" every pixel of ink of the live
    // picture (one entry before the last) within one pixel, the places being kept at the
    // "- 50 %" scale.
    const QRect done = livePicture("done.txt");
    const QRect solving = livePicture("live.txt");
    for (const char *kind : {"-stored-zoom", "-opened-zoom"}) {
      const QString atFive = SnapshotPath(name + QString::fromUtf8(kind) + QStringLiteral("5"));
      const QRect area =
          done.united(StoredPlace(*head, 1).Box).adjusted(0, 0, 2 * kCellAtZoomFive, 2 * kCellAtZoomFive);
      const InkMap liveInk = InkIn(picture(shot("-live-zoom5")), area);
      const InkMap storedInk = InkIn(picture(atFive), area);
      const QRect icon = iconOf(done, kCellAtZoomFive);
      for (const auto &[one, other, what] : {std::tuple(&liveInk, &storedInk, "live but not taken over"),
                                             std::tuple(&storedInk, &liveInk, "taken over but not live")}) {
        const std::vector<QPoint> missing = InkMissingFrom(*one, *other, 0, icon);
        EXPECT_TRUE(missing.empty()) << atFive.toStdString() << ": ink " << what << ", "
                                     << Described(missing);
      }
      const QString atTen = SnapshotPath(name + QString::fromUtf8(kind) + QStringLiteral("10"));
      const std::vector<QPoint> missing = InkMissingFrom(
          InkIn(picture(shot("-live-zoom10")), solving),
          InkIn(picture(atTen), solving.adjusted(-1, -1, 1, 1)), 1, iconOf(solving, 2 * kCellAtZoomFive));
      EXPECT_TRUE(missing.empty()) << atTen.toStdString() << ": ink live but not taken over, "
                                   << Described(missing);
    }
  }
}

} // namespace

namespace {

// The box dragged far into the sheet, where the zoom to "+ 100 %" puts it beyond the view.
const QString kFarBoxStart = QStringLiteral("menu 102\nbutton 414\ncanvas down 170 92\ncanvas move 300 200\n"
                                            "canvas move 640 420\ncanvas up 640 420\n");

// After "=" the board zooms to "+ 100 %" and scrolls so that the whole box lies in view.
TEST_F(ProgramScenario, AfterTheEqualsSignTheWholeActionboxIsInView) {
  for (const ColumnTask &task : kColumnTasks) {
    SCOPED_TRACE(task.Name);
    const QString snapshot = SnapshotPath(QString::fromUtf8(task.Name) + QStringLiteral("-in-view"));
    const RunResult run = RunOnQuer(QStringLiteral("resize 0 1024 700\n") + kFarBoxStart +
                                    QStringLiteral("type %1=\n"
                                                   "dump sprites sprites.txt\n"
                                                   "dump controls controls.txt\n"
                                                   "snap window 0 %2\n"
                                                   "quit\n"
                                                   "answer no\n")
                                        .arg(QString::fromUtf8(task.Typed), snapshot));
    ASSERT_EQ(run.ExitCode, 0) << run.Errors.toStdString();
    const QRectF box =
        ColumnSpriteRect(ReadProgramFile(QStringLiteral("sprites.txt")), QStringLiteral("Actionbox"));
    ASSERT_GT(box.width(), 0);
    const QByteArray controls = ReadProgramFile(QStringLiteral("controls.txt"));
    const QString area = scenariotest::ControlLine(controls, shell::ControlNumbers::BoardArea);
    const QStringList scroll = area.section(QStringLiteral("scroll="), 1).section(u' ', 0, 0).split(u',');
    const QRect bounds = scenariotest::DumpedBounds(controls, shell::ControlNumbers::BoardArea);
    ASSERT_EQ(scroll.size(), 2) << area.toStdString();
    ASSERT_FALSE(bounds.isEmpty()) << area.toStdString();
    const QRectF view(scroll[0].toDouble(), scroll[1].toDouble(), bounds.width(), bounds.height());
    EXPECT_TRUE(view.contains(box)) << "box " << box.x() << "," << box.y() << " " << box.width() << "x"
                                    << box.height() << " outside the view " << view.x() << "," << view.y()
                                    << " " << view.width() << "x" << view.height();
  }
}

} // namespace
