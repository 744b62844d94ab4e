// The money box as a pupil uses it: a 50-euro note chosen from the money button's menu,
// dragged onto the sheet and accepted lies there at its real size as one money piece, and
// undo takes it away again; and a worksheet with every coin and note, front and back, shows
// each of them at every zoom level.
#include "tests/tools/program_scenario_fixture.h"

#include <algorithm>
#include <map>

namespace {

using scenariotest::DumpedObject;
using scenariotest::ProgramScenario;
using scenariotest::RunResult;
namespace K = shell::ObjectKindCodes;

std::vector<DumpedObject> MoneyPieces(const std::vector<DumpedObject> &objects) {
  std::vector<DumpedObject> pieces;
  std::ranges::copy_if(objects, std::back_inserter(pieces), [](const DumpedObject &object) {
    return object.Integer(QStringLiteral("Kind")) == K::MoneyPiece;
  });
  return pieces;
}

// Share of the pixels of `area` that are neither white paper nor the grey around the sheet.
double MoneyInkedShare(const QImage &picture, const QRect &area) {
  int inked = 0;
  for (int y = area.top(); y <= area.bottom(); ++y) {
    for (int x = area.left(); x <= area.right(); ++x) {
      const QColor pixel = picture.pixelColor(x, y);
      inked += pixel.saturation() > 40 ? 1 : 0;
    }
  }
  return static_cast<double>(inked) / (area.width() * area.height());
}

TEST_F(ProgramScenario, AFiftyEuroNoteDraggedOntoTheSheetLiesThereUntilUndo) {
  // The coins and notes are items of the money button's popup.
  const QString start = QStringLiteral("menu 102\nbutton 65\n");

  const QString note = SnapshotPath(QStringLiteral("note"));
  const RunResult run = RunOnQuer(start + QStringLiteral("menu 412\n"
                                                         "canvas down 110 110\n"
                                                         "canvas move 300 250\n"
                                                         "canvas up 300 250\n"
                                                         "button 68\n"
                                                         "snap canvas %1\n"
                                                         "dump objects money.txt\n"
                                                         "button 122\n"
                                                         "dump objects none.txt\n"
                                                         "quit\n"
                                                         "answer no\n")
                                              .arg(note));
  ASSERT_EQ(run.ExitCode, 0) << run.Errors.toStdString();

  const std::vector<DumpedObject> pieces = MoneyPieces(ReadObjectDump(QStringLiteral("money.txt")));
  ASSERT_EQ(pieces.size(), 1U);
  EXPECT_EQ(pieces.front().Number(QStringLiteral("Value")), 12);
  EXPECT_EQ(pieces.front().Text(), QStringLiteral("Gfx/Geldscheine/Euro50.png"));
  // Dragged by (190, 140) from (100, 100) at zoom level 5: a quarter of 1680 x 924 pixels.
  EXPECT_EQ(pieces.front().Number(QStringLiteral("X1")), 290);
  EXPECT_EQ(pieces.front().Number(QStringLiteral("Y1")), 240);
  EXPECT_EQ(pieces.front().Number(QStringLiteral("X2")), 420);
  EXPECT_EQ(pieces.front().Number(QStringLiteral("Y2")), 231);
  EXPECT_TRUE(MoneyPieces(ReadObjectDump(QStringLiteral("none.txt"))).empty());

  const QImage snapped(note);
  ASSERT_FALSE(snapped.isNull());
  EXPECT_GT(MoneyInkedShare(snapped, QRect(300, 250, 400, 211)), 0.5) << "the note in colour where it lies";
  EXPECT_LT(MoneyInkedShare(snapped, QRect(300, 500, 400, 40)), 0.01) << "the paper below it";
}

// Every piece at zoom level 5 (a quarter of its picture), as stored on a worksheet: the notes
// fanned out from the 500-euro note, each smaller one over the one before, the coins in rows.
struct MoneyPieceLook {
  const char *Name;
  int Code;
  int Width, Height; // at zoom level 5
};
constexpr MoneyPieceLook kScenarioNotes[] = {
    {"Euro500", 15, 480, 246}, {"Euro200", 14, 459, 231}, {"Euro100", 13, 441, 231}, {"Euro50", 12, 420, 231},
    {"Euro20", 11, 399, 216},  {"Euro10", 10, 381, 201},  {"Euro5", 9, 360, 186}};
constexpr MoneyPieceLook kScenarioCoins[] = {{"Muenze Cent 1", 1, 48, 48},  {"Muenze Cent 2", 2, 56, 56},
                                             {"Muenze Cent 5", 3, 63, 63},  {"Muenze Cent 10", 4, 59, 59},
                                             {"Muenze Cent 20", 5, 66, 66}, {"Muenze Cent 50", 6, 72, 72},
                                             {"Muenze Euro 1", 7, 69, 69},  {"Muenze Euro 2", 8, 77, 77}};
constexpr int kScenarioMoneyBack = 100;
constexpr QPoint kFirstScenarioNote(70, 100);
constexpr QPoint kScenarioNoteStep(50, 45);
constexpr QPoint kFirstScenarioCoin(80, 120);
constexpr int kScenarioCoinStep = 100;

shell::DrawingObject StoredMoneyPiece(const MoneyPieceLook &piece, bool back, QPoint at, int page) {
  shell::DrawingObject record;
  record.Kind = K::MoneyPiece;
  record.Page = page;
  record.X1 = static_cast<float>(at.x());
  record.Y1 = static_cast<float>(at.y());
  record.X2 = static_cast<float>(piece.Width);
  record.Y2 = static_cast<float>(piece.Height);
  record.Value = static_cast<float>(piece.Code + (back ? kScenarioMoneyBack : 0));
  record.Text =
      QStringLiteral("Gfx/Geldscheine/%1%2.png").arg(QString::fromUtf8(piece.Name), back ? " hinten" : "");
  return record;
}

// Page 1 the notes' fronts, page 2 their backs, page 3 the coins, fronts above backs.
scenariotest::ScenarioAssignment MoneyPurse() {
  scenariotest::ScenarioAssignment purse;
  purse.Title = QStringLiteral("Geld");
  purse.PageCount = 3;
  for (const int page : {1, 2}) {
    QPoint at = kFirstScenarioNote;
    for (const MoneyPieceLook &note : kScenarioNotes) {
      purse.Objects.push_back(StoredMoneyPiece(note, page == 2, at, page));
      at += kScenarioNoteStep;
    }
  }
  for (const bool back : {false, true}) {
    QPoint at = kFirstScenarioCoin + QPoint(0, back ? kScenarioCoinStep : 0);
    for (const MoneyPieceLook &coin : kScenarioCoins) {
      purse.Objects.push_back(StoredMoneyPiece(coin, back, at, 3));
      at.rx() += kScenarioCoinStep;
    }
  }
  return purse;
}

bool IsMoneyPaper(QRgb pixel) {
  return (pixel & 0xFFFFFFu) == 0xFFFFFFu;
}

TEST_F(ProgramScenario, EveryCoinAndNoteShowsOnBothSidesAtEveryZoom) {
  RecordStorageFolder();
  WritePersonalData();
  WriteAssignment(QStringLiteral("Geld"), MoneyPurse());
  // One run per page, so that no run comes near the runner's time limit.
  const std::pair<int, int> zooms[] = {{5, 36}, {10, 37}, {20, 38}};
  for (int page = 1; page <= 3; ++page) {
    SCOPED_TRACE(page);
    QString script = QStringLiteral("menu 33\nanswer file work/Geld.smzp\n");
    for (int next = 1; next < page; ++next) {
      script += QStringLiteral("button 93\n");
    }
    for (const auto &[level, item] : zooms) {
      script += QStringLiteral("menu %1\nsnap canvas %2\n")
                    .arg(item)
                    .arg(SnapshotPath(QStringLiteral("money-page%1-zoom%2").arg(page).arg(level)));
    }
    const RunResult run = Run(script + QStringLiteral("dump dialogs dialogs.txt\nquit\nanswer no\n"));
    ASSERT_EQ(run.ExitCode, 0) << run.Errors.toStdString();
    EXPECT_FALSE(ReadProgramFile(QStringLiteral("dialogs.txt")).contains("Fehler"))
        << "every picture was found";
  }

  // Each piece shows where it lies, at each zoom: the notes by their uncovered top-left
  // corner, the coins by their middle.
  for (const auto &[level, item] : zooms) {
    const int zoom = level / 5;
    SCOPED_TRACE(level);
    // Each page's snapshot read once, not once for every piece looked at.
    std::map<int, QImage> snaps;
    const auto drawn = [&](int page, QPoint stored) {
      auto found = snaps.find(page);
      if (found == snaps.end()) {
        found = snaps
                    .emplace(page,
                             QImage(SnapshotPath(QStringLiteral("money-page%1-zoom%2").arg(page).arg(level))))
                    .first;
      }
      const QImage &snapped = found->second;
      const QPoint pixel = stored * zoom;
      return snapped.rect().contains(pixel) && !IsMoneyPaper(snapped.pixel(pixel));
    };
    for (const int page : {1, 2}) {
      QPoint at = kFirstScenarioNote;
      for (const MoneyPieceLook &note : kScenarioNotes) {
        EXPECT_TRUE(drawn(page, at + QPoint(25, 25))) << note.Name << " on page " << page;
        at += kScenarioNoteStep;
      }
    }
    for (const int row : {0, 1}) {
      QPoint at = kFirstScenarioCoin + QPoint(0, row * kScenarioCoinStep);
      for (const MoneyPieceLook &coin : kScenarioCoins) {
        EXPECT_TRUE(drawn(3, at + QPoint(coin.Width / 2, coin.Height / 2))) << coin.Name << " row " << row;
        at.rx() += kScenarioCoinStep;
      }
    }
  }
}

} // namespace
