// The written calculation as the pupil reads it: every figure of the Actionbox stands in its
// own grid cell, centred, so that the figures of one place value form one column: in the live
// picture while the task is worked, in the box taken over with "Übernehmen" at every zoom,
// and in the box opened again from the saved worksheet.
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

// The patches of one figure joined: the digits of a small two-digit figure over one column
// (an enlarged "12" of an exchange) stand closer than a tenth of a cell, and overlap in height.
std::vector<InkPatch> MergedFigures(std::vector<InkPatch> patches, int cell) {
  const int gap = std::max(2, cell / 10);
  for (bool merged = true; merged;) {
    merged = false;
    for (std::size_t i = 0; i < patches.size() && !merged; ++i) {
      for (std::size_t j = i + 1; j < patches.size() && !merged; ++j) {
        InkPatch &a = patches[i];
        const InkPatch &b = patches[j];
        const bool near = b.Left - a.Right <= gap && a.Left - b.Right <= gap;
        const bool level = b.Top <= a.Bottom && a.Top <= b.Bottom;
        if (near && level) {
          a = {std::min(a.Left, b.Left), std::max(a.Right, b.Right), std::min(a.Top, b.Top),
               std::max(a.Bottom, b.Bottom)};
          patches.erase(patches.begin() + static_cast<std::ptrdiff_t>(j));
          merged = true;
        }
      }
    }
  }
  return patches;
}

// Every figure of the box (the patches narrower than a cell and at least a quarter of a cell
// high: not the rules under the rows, not a comma or the dots of ":" and "·", not the
// calculator icon in the box's first cell) lies inside one grid cell, centred in it
// within a pixel; so the figures of one place value share their column's middle. `gridLine`
// is the x of a grid line, `cell` the grid's pitch. Gives the number of figures checked.
int ExpectFiguresCentredInCells(const QImage &picture, const QRect &box, double gridLine, int cell,
                                const QRect &icon, const std::string &what) {
  int figures = 0;
  for (const InkPatch &patch : MergedFigures(InkPatchesIn(picture, box), cell)) {
    const int width = patch.Right - patch.Left + 1;
    const int height = patch.Bottom - patch.Top + 1;
    if (width >= cell * 9 / 10 || height < cell / 4 ||
        QRect(QPoint(patch.Left, patch.Top), QPoint(patch.Right, patch.Bottom)).intersects(icon)) {
      continue;
    }
    ++figures;
    const double column = std::floor((patch.Centre() - gridLine) / cell);
    const double left = gridLine + column * cell;
    EXPECT_GE(patch.Left, left) << what << ": a figure at x " << patch.Left << ".." << patch.Right << ", y "
                                << patch.Top << " reaches into the cell left of its own";
    EXPECT_LT(patch.Right, left + cell) << what << ": a figure at x " << patch.Left << ".." << patch.Right
                                        << ", y " << patch.Top << " reaches into the cell right of its own";
    EXPECT_LE(std::abs(patch.Centre() - (left + cell / 2.0)), 1.0)
        << what << ": a figure at x " << patch.Left << ".." << patch.Right << ", y " << patch.Top
        << " is not centred in its cell " << left << ".." << left + cell;
  }
  return figures;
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

struct ColumnTask {
  const char *Name;
  const char *Typed;
  const char *Steps; // the pupil's entries up to the end of the task
};

// One task per operator, worked to its end.
const ColumnTask kColumnTasks[] = {
    {"plus", "478+356",
     "set 504 14\nkey return\nset 503 4\nset 501 1\nkey return\nset 504 13\nkey return\nset 503 3\n"
     "set 501 1\nkey return\nset 504 8\nkey return\n"},
    {"minus", "52-38", "set 518 12\nset 505 4\nkey return\nset 504 4\nkey return\nset 504 1\nkey return\n"},
    {"times", "34x12",
     "set 504 4\nkey return\nset 504 3\nkey return\nset 504 8\nkey return\nset 504 6\nkey return\n"
     "set 504 8\nkey return\nset 504 10\nkey return\nset 503 0\nset 501 1\nkey return\n"
     "set 504 4\nkey return\n"},
    {"divide", "156:12",
     "set 502 15\nset 508 1\nkey return\nset 504 2\nkey return\nset 504 1\nkey return\n"
     "set 504 3\nkey return\nset 504 6\nkey return\nset 508 3\nkey return\nset 504 6\nkey return\n"
     "set 504 3\nkey return\nset 504 0\nkey return\n"},
};

struct ColumnZoom {
  int Item;
  int Factor;
  const char *Name;
};
constexpr ColumnZoom kColumnZooms[] = {
    {Items::Zoom5, 1, "5"}, {Items::Zoom10, 2, "10"}, {Items::Zoom20, 4, "20"}};

TEST_F(ProgramScenario, EveryFigureOfTheActionboxStandsCentredInItsGridCell) {
  for (const ColumnTask &task : kColumnTasks) {
    SCOPED_TRACE(task.Name);
    const QString name = QString::fromUtf8(task.Name);
    QString script =
        kColumnsBoxStart + QStringLiteral("type %1=\n").arg(QString::fromUtf8(task.Typed)) +
        QStringLiteral("dump sprites laid.txt\nsnap canvas %1\n")
            .arg(SnapshotPath(name + QStringLiteral("-laid-out-zoom10"))) +
        QString::fromUtf8(task.Steps) +
        QStringLiteral("dump sprites done.txt\nsnap canvas %1\nbutton 68\ndump objects stored.txt\n")
            .arg(SnapshotPath(name + QStringLiteral("-worked-zoom5")));
    for (const ColumnZoom &zoom : kColumnZooms) {
      script += QStringLiteral("menu %1\nsnap canvas %2\n")
                    .arg(zoom.Item)
                    .arg(SnapshotPath(name + QStringLiteral("-stored-zoom") + QString::fromUtf8(zoom.Name)));
    }
    script += QStringLiteral("menu %1\nmenu 30\nquit\nanswer no\n").arg(Items::Zoom5);
    const RunResult run = RunOnQuer(script);
    ASSERT_EQ(run.ExitCode, 0) << run.Errors.toStdString();

    // Live: the task laid out at "+ 100 %", and the worked task back at "- 50 %".
    const struct {
      const char *Dump;
      QString Picture;
      int Factor;
    } live[] = {{"laid.txt", SnapshotPath(name + QStringLiteral("-laid-out-zoom10")), 2},
                {"done.txt", SnapshotPath(name + QStringLiteral("-worked-zoom5")), 1}};
    for (const auto &shot : live) {
      const QRectF sprite =
          ColumnSpriteRect(ReadProgramFile(QString::fromLatin1(shot.Dump)), QStringLiteral("Actionbox"));
      const int cell = kCellAtZoomFive * shot.Factor;
      ASSERT_GT(sprite.width(), 0) << shot.Dump;
      const QRect box = sprite.toAlignedRect();
      const QRect icon(box.topLeft(), QSize(kCalculatorIconSide, kCalculatorIconSide));
      EXPECT_GT(ExpectFiguresCentredInCells(QImage(shot.Picture), box, sprite.x() + 1, cell, icon,
                                            shot.Picture.toStdString()),
                2);
    }

    // Taken over, at every zoom, and opened again from the saved worksheet.
    const std::vector<DumpedObject> stored = ReadObjectDump(QStringLiteral("stored.txt"));
    const DumpedObject *head = ActionBoxHead(stored);
    ASSERT_NE(head, nullptr);
    const auto expectStored = [&](const QString &picture, int factor) {
      const StoredBoxPlace place = StoredPlace(*head, factor);
      EXPECT_GT(ExpectFiguresCentredInCells(QImage(picture), place.Box, place.GridLine,
                                            kCellAtZoomFive * factor, QRect(), picture.toStdString()),
                2);
    };
    for (const ColumnZoom &zoom : kColumnZooms) {
      expectStored(SnapshotPath(name + QStringLiteral("-stored-zoom") + QString::fromUtf8(zoom.Name)),
                   zoom.Factor);
    }
    QString again = QStringLiteral("menu 33\nanswer file work/Quer.smzp\n");
    for (const ColumnZoom &zoom : kColumnZooms) {
      again += QStringLiteral("menu %1\nsnap canvas %2\n")
                   .arg(zoom.Item)
                   .arg(SnapshotPath(name + QStringLiteral("-opened-zoom") + QString::fromUtf8(zoom.Name)));
    }
    const RunResult reopened = Run(again + QStringLiteral("quit\nanswer no\n"));
    ASSERT_EQ(reopened.ExitCode, 0) << reopened.Errors.toStdString();
    for (const ColumnZoom &zoom : kColumnZooms) {
      expectStored(SnapshotPath(name + QStringLiteral("-opened-zoom") + QString::fromUtf8(zoom.Name)),
                   zoom.Factor);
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
    const QString area = scenariotest::ControlLine(ReadProgramFile(QStringLiteral("controls.txt")),
                                                   shell::ControlNumbers::BoardArea);
    const QStringList scroll = area.section(QStringLiteral("scroll="), 1).section(u' ', 0, 0).split(u',');
    const QStringList bounds = area.section(QStringLiteral("bounds="), 1).split(u',');
    ASSERT_EQ(scroll.size(), 2) << area.toStdString();
    ASSERT_EQ(bounds.size(), 4) << area.toStdString();
    const QRectF view(scroll[0].toDouble(), scroll[1].toDouble(), bounds[2].toDouble(), bounds[3].toDouble());
    EXPECT_TRUE(view.contains(box)) << "box " << box.x() << "," << box.y() << " " << box.width() << "x"
                                    << box.height() << " outside the view " << view.x() << "," << view.y()
                                    << " " << view.width() << "x" << view.height();
  }
}

} // namespace
