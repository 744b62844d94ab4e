// The written calculation as the pupil reads it: every full-size figure of the Actionbox
// stands alone in its own grid cell, centred, so that the figures of one place value form one
// column, and every note (a carry, an exchange figure, the division's notes) stands small at
// the place its cell gives it, beside the figures: in the live picture while the task is
// worked, in the box taken over with "Übernehmen" at every zoom, and in the box opened again
// from the saved worksheet.
#include "tests/tools/program_scenario_fixture.h"

#include <QImage>
#include <algorithm>
#include <cmath>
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

// The patches of blue ink inside `area` of the picture.
std::vector<InkPatch> InkPatchesIn(const QImage &picture, const QRect &area) {
  const QRect inside = area.intersected(picture.rect());
  std::vector<char> seen(static_cast<std::size_t>(inside.width() * inside.height()), 0);
  const auto index = [&](int x, int y) {
    return static_cast<std::size_t>((y - inside.top()) * inside.width() + (x - inside.left()));
  };
  std::vector<InkPatch> patches;
  for (int y = inside.top(); y <= inside.bottom(); ++y) {
    for (int x = inside.left(); x <= inside.right(); ++x) {
      if (seen[index(x, y)] != 0 || !IsColumnInk(picture.pixel(x, y))) {
        continue;
      }
      InkPatch patch{x, x, y, y};
      std::vector<QPoint> open{{x, y}};
      seen[index(x, y)] = 1;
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
          if (inside.contains(q) && seen[index(q.x(), q.y())] == 0 && IsColumnInk(picture.pixel(q))) {
            seen[index(q.x(), q.y())] = 1;
            open.push_back(q);
          }
        }
      }
      patches.push_back(patch);
    }
  }
  return patches;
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

// The stored box on a board drawn with `factor` canvas pixels per stored pixel: its place and
// the grid line its picture was snapped to.
struct StoredBoxPlace {
  QRect Box;
  double GridLine = 0;
};
StoredBoxPlace StoredPlace(const DumpedObject &head, int factor) {
  const double x = head.Number(QStringLiteral("X1"));
  const double y = head.Number(QStringLiteral("Y1"));
  const QRectF box(x * factor, y * factor, head.Number(QStringLiteral("X2")) * factor,
                   head.Number(QStringLiteral("Y2")) * factor);
  return {box.toAlignedRect(), std::floor(x + 1) * factor};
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

// The notes of the box on the picture, in groups of places each closer than a cell to another
// of its group (an enlarged "12" over the reduced figure it replaces, as the exchange after
// another one places it, touches that figure): the leftmost and topmost place of each group,
// the lowest and the rightmost.
struct NotePlace {
  QPointF First;
  double Lowest = 0;
  double Last = 0; // the rightmost place
};
std::vector<NotePlace> NotePlacesOf(const std::vector<StoredCell> &cells, QPointF corner, int factor,
                                    int cell) {
  std::vector<QPointF> places;
  for (const StoredCell &stored : cells) {
    if (!stored.Large && !stored.Text.trimmed().isEmpty()) {
      places.emplace_back(corner.x() + stored.X * factor, corner.y() + stored.Y * factor);
    }
  }
  std::vector<NotePlace> groups;
  std::vector<bool> grouped(places.size(), false);
  for (std::size_t i = 0; i < places.size(); ++i) {
    if (grouped[i]) {
      continue;
    }
    NotePlace group{places[i], places[i].y(), places[i].x()};
    grouped[i] = true;
    std::vector<std::size_t> open{i};
    while (!open.empty()) {
      const QPointF member = places[open.back()];
      open.pop_back();
      for (std::size_t j = 0; j < places.size(); ++j) {
        if (!grouped[j] && std::abs(places[j].x() - member.x()) < cell &&
            std::abs(places[j].y() - member.y()) < cell) {
          grouped[j] = true;
          open.push_back(j);
          group.First = {std::min(group.First.x(), places[j].x()), std::min(group.First.y(), places[j].y())};
          group.Lowest = std::max(group.Lowest, places[j].y());
          group.Last = std::max(group.Last, places[j].x());
        }
      }
    }
    groups.push_back(group);
  }
  return groups;
}

// The top and bottom of the ink in the columns `left`..`right` of `area`; top > bottom when
// there is none.
std::pair<int, int> InkRowsIn(const QImage &picture, const QRect &area, int left, int right) {
  int top = area.bottom() + 1;
  int bottom = area.top() - 1;
  for (int y = area.top(); y <= area.bottom(); ++y) {
    for (int x = std::max(left, area.left()); x <= std::min(right, area.right()); ++x) {
      if (IsColumnInk(picture.pixel(x, y))) {
        top = std::min(top, y);
        bottom = std::max(bottom, y);
      }
    }
  }
  return {top, bottom};
}

// The written calculation reads right. Every note's ink starts at the place its cell gives
// it, beside the figures, and is lower than a full-size figure: its first columns of ink lie
// between the note's place and four fifths of a cell below it. Every full-size figure stands
// alone in one grid cell, centred in it: two figures in one cell, or a note drawn over a
// figure, make a patch that is not centred. A note drawn close beside a figure may touch it:
// that patch starts at the note's place and ends inside the figure's cell. Notes touching each
// other make a patch as high as a figure: it lies within their places. Gives the number
// of figures and notes checked.
int ExpectCalculationReads(const CalculationPicture &shot, const std::vector<StoredCell> &cells) {
  const std::vector<InkPatch> patches = InkPatchesIn(shot.Picture, shot.Box);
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
  int checked = 0;
  for (const NotePlace &note : notes) {
    ++checked;
    const bool found = std::any_of(patches.begin(), patches.end(), [&](const InkPatch &patch) {
      if (noteStarting(patch) != &note) {
        return false;
      }
      const QRect area(QPoint(patch.Left, patch.Top), QPoint(patch.Right, patch.Bottom));
      const auto [top, bottom] =
          InkRowsIn(shot.Picture, area, patch.Left, patch.Left + static_cast<int>(slack));
      return top >= note.First.y() - slack && bottom <= note.Lowest + kNoteDepthShare * shot.Cell &&
             bottom - top + 1 < noteBelow;
    });
    EXPECT_TRUE(found) << shot.What << ": no note's ink starts at its place x " << note.First.x() << ", y "
                       << note.First.y() << " (a note moved, covered by a figure or drawn full size)";
  }
  for (const InkPatch &patch : patches) {
    const int width = patch.Right - patch.Left + 1;
    const int height = patch.Bottom - patch.Top + 1;
    const QRect area(QPoint(patch.Left, patch.Top), QPoint(patch.Right, patch.Bottom));
    if (height < noteBelow || width >= 2 * shot.Cell || area.intersects(shot.Icon)) {
      continue;
    }
    const bool notesOnly = std::any_of(notes.begin(), notes.end(), [&](const NotePlace &note) {
      return patch.Left >= note.First.x() - slack && patch.Left <= note.Last + slack &&
             patch.Top >= note.First.y() - slack &&
             patch.Bottom <= note.Lowest + kNoteDepthShare * shot.Cell + slack;
    });
    if (notesOnly) {
      continue; // the ink of notes touching each other
    }
    ++checked;
    if (const NotePlace *note = noteStarting(patch)) {
      // A note touching the figure right of it: the figure ends inside its own cell.
      const double cellLeft =
          shot.GridLine + std::round((note->First.x() - shot.GridLine) / shot.Cell) * shot.Cell;
      EXPECT_LT(patch.Right, cellLeft + shot.Cell)
          << shot.What << ": the figure beside the note at x " << patch.Left << " reaches into the next cell";
      continue;
    }
    const double column = std::floor((patch.Centre() - shot.GridLine) / shot.Cell);
    const double left = shot.GridLine + column * shot.Cell;
    EXPECT_GE(patch.Left, left) << shot.What << ": a figure at x " << patch.Left << ".." << patch.Right
                                << ", y " << patch.Top << " reaches into the cell left of its own";
    EXPECT_LT(patch.Right, left + shot.Cell)
        << shot.What << ": a figure at x " << patch.Left << ".." << patch.Right << ", y " << patch.Top
        << " reaches into the cell right of its own";
    EXPECT_LE(std::abs(patch.Centre() - (left + shot.Cell / 2.0)), 1.0)
        << shot.What << ": a figure at x " << patch.Left << ".." << patch.Right << ", y " << patch.Top
        << " is not alone and centred in its cell " << left << ".." << left + shot.Cell;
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
// again from the saved worksheet at every zoom. (The printed page leaves the Actionbox out.)
TEST_F(ProgramScenario, EveryFigureStandsAloneInItsCellAndEveryNoteAtItsPlace) {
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

    // Live: the box's picture at its sprite, the cells at their places in it (at "+ 100 %"
    // twice the stored places, less what the return to "- 50 %" rounded away).
    const struct {
      const char *Dump;
      const char *Shot;
      int Factor;
    } live[] = {{"live.txt", "-live-zoom10", 2}, {"done.txt", "-live-zoom5", 1}};
    for (const auto &picture : live) {
      const QRectF sprite =
          ColumnSpriteRect(ReadProgramFile(QString::fromLatin1(picture.Dump)), QStringLiteral("Actionbox"));
      ASSERT_GT(sprite.width(), 0) << picture.Dump;
      const int cell = kCellAtZoomFive * picture.Factor;
      const QRect box = sprite.toAlignedRect();
      const int icon = std::min(kCalculatorIconSide, cell);
      EXPECT_GT(ExpectCalculationReads({QImage(shot(picture.Shot)), box, sprite.topLeft(), picture.Factor,
                                        sprite.x() + 1, cell, QRect(box.topLeft(), QSize(icon, icon)),
                                        shot(picture.Shot).toStdString()},
                                       cells),
                2);
    }
    // Taken over and opened again, at every zoom.
    for (const ColumnZoom &zoom : kColumnZooms) {
      const StoredBoxPlace place = StoredPlace(*head, zoom.Factor);
      const QPointF corner(head->Number(QStringLiteral("X1")) * zoom.Factor,
                           head->Number(QStringLiteral("Y1")) * zoom.Factor);
      for (const char *kind : {"-stored-zoom", "-opened-zoom"}) {
        const QString picture = SnapshotPath(name + QString::fromUtf8(kind) + QString::fromUtf8(zoom.Name));
        EXPECT_GT(ExpectCalculationReads({QImage(picture), place.Box, corner, zoom.Factor, place.GridLine,
                                          kCellAtZoomFive * zoom.Factor, QRect(), picture.toStdString()},
                                         cells),
                  2);
      }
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
