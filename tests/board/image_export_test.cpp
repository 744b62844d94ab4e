// Board pictures saved as files: the extension the chosen pattern adds to the name, and the
// screenshot frame's export of what lies inside the frame.
#include "board/image_export.h"
#include "board/tool_frame/canvas_state.h"
#include "runtime/canvas_backing.h"
#include "runtime/external_programs.h"
#include "runtime/images.h"
#include "shell/program_procedures.h"
#include "tests/board/board_fixture.h"
#include "tests/support/dialog_script.h"
#include "tests/support/temp_folder.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QUrl>
#include <optional>

namespace {

// Positions in the file dialog's pattern list. The scripted answers below carry the same number
// after the bar, as in "Auswahl|2" for PNG.
constexpr int kBmpPattern = 0;
constexpr int kJpegPattern = 1;
constexpr int kPngPattern = 2;

TEST(ImageExport, TheChosenPatternsExtensionIsAppendedUnlessTheNameHasIt) {
  struct Case {
    const char *Chosen;
    int Pattern;
    const char *Written;
  };
  // The extension is compared without regard to case, so ".PNG" and ".Jpg" stay. Only the
  // pattern's own spelling counts: ".jpeg" still gets ".jpg" added, and so does ".png" get ".bmp".
  // A dot in a folder's name, as in "/ab.lage/Bild", is no extension.
  const Case cases[] = {
      {"/ablage/Bild.PNG", kPngPattern, "/ablage/Bild.PNG"},
      {"/ablage/Bild", kJpegPattern, "/ablage/Bild.jpg"},
      {"/ablage/Bild.png", kBmpPattern, "/ablage/Bild.png.bmp"},
      {"/ablage/Bild.Jpg", kJpegPattern, "/ablage/Bild.Jpg"},
      {"/ablage/Bild.jpeg", kJpegPattern, "/ablage/Bild.jpeg.jpg"},
      {"/ab.lage/Bild", kBmpPattern, "/ab.lage/Bild.bmp"},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.Chosen);
    EXPECT_EQ(board::ExportFileName(QString::fromUtf8(c.Chosen), c.Pattern), QString::fromUtf8(c.Written));
  }
}

constexpr QRgb kFramedGreen = 0xFF20C040u;
constexpr QRgb kFrameEdgeRed = 0xFFE02020u;

// The board with a framed green rectangle painted on its canvas; the frame's edge is red.
class SelectionExport : public boardtest::BoardTest {
protected:
  static constexpr board::FrameRect kFrame{40, 30, 60, 25};

  void SetUp() override {
    BoardTest::SetUp();
    shell::ProgramProcedures fakes;
    fakes.EnterIdleMode = [this] { ++idleModes_; };
    shell::InstallProgramProcedures(fakes);
    // Takes the place of a real launch: the target is noted and true reports it as started, so the
    // test opens no viewer.
    runtime::SetExternalLaunchRecorder([this](const runtime::ExternalLaunch &launch) {
      launches_.append(launch.Target);
      return true;
    });
    // The canvas picture is dereferenced straight away, so BoardTest::SetUp has to run first.
    QImage &canvas = *runtime::CanvasBackingImage(boardtest::kCanvas);
    canvas.fill(Qt::white);
    QPainter painter(&canvas);
    const QRect frame(static_cast<int>(kFrame.X), static_cast<int>(kFrame.Y), static_cast<int>(kFrame.Width),
                      static_cast<int>(kFrame.Height));
    painter.fillRect(frame, QColor::fromRgba(kFrameEdgeRed));
    // Leaves a red edge one pixel wide around the green.
    painter.fillRect(frame.adjusted(1, 1, -1, -1), QColor::fromRgba(kFramedGreen));
    board::FreeSelectionRect = kFrame;
  }
  void TearDown() override {
    // The recorder and the fake procedure both hold this fixture's address, so they are removed
    // before the fixture goes away.
    runtime::SetExternalLaunchRecorder(nullptr);
    shell::ResetProgramProcedures();
    BoardTest::TearDown();
  }

  testsupport::ScriptedDialogs dialogs_;
  testsupport::TempFolder folder_;
  int idleModes_ = 0;
  QStringList launches_;
};

TEST_F(SelectionExport, SavesTheInsideOfTheFrameAndOpensIt) {
  const QString path = folder_.file(QStringLiteral("Auswahl.png"));
  // The answer has no extension; pattern 2 adds ".png", which leads to the path read back below.
  runtime::QueueTextAnswer(folder_.file(QStringLiteral("Auswahl|2")));
  runtime::QueueButtonAnswer(runtime::ResultOk);
  board::ExportSelectionAsImage();
  const QImage saved(path);
  ASSERT_FALSE(saved.isNull()) << "nothing saved as " << path.toStdString();
  // One pixel of edge is dropped on each side: a frame of 60 x 25 is saved as 58 x 23.
  ASSERT_EQ(saved.size(), QSize(static_cast<int>(kFrame.Width) - 2, static_cast<int>(kFrame.Height) - 2));
  // With the size settled, two opposite corners are enough: a cut shifted by one pixel in any
  // direction would bring a red edge pixel into one of them. The exact comparison needs PNG, as
  // JPEG may alter colours.
  for (const QPoint corner : {QPoint(0, 0), QPoint(saved.width() - 1, saved.height() - 1)}) {
    EXPECT_EQ(saved.pixel(corner), kFramedGreen) << "the frame's edge is left out";
  }
  EXPECT_EQ(launches_, QStringList{QUrl::fromLocalFile(path).toString()});
  EXPECT_FALSE(runtime::IsImageValid(shell::ImageNumbers::BoardCopy)) << "the board copy is freed";
}

// However the dialog ends, the user is told and the board returns to the idle mode.
TEST_F(SelectionExport, EveryEndIsToldAndReturnsToTheIdleMode) {
  // A folder with the target's name makes the save fail. The answer already ends in ".png", so the
  // name is not extended and meets the folder.
  QDir(folder_.path()).mkpath(QStringLiteral("Ordner.png"));
  struct Case {
    const char *Name;
    std::optional<QString> Answer; // none: cancelled
    const char *Told;
    bool Opened;
  };
  const Case cases[] = {
      {"saved", folder_.file(QStringLiteral("a.bmp|0")), "Speichern erfolgreich", true},
      {"cancelled", std::nullopt, "Abbruch", false},
      {"a folder as the target", folder_.file(QStringLiteral("Ordner.png|2")), "Speichern fehlgeschlagen",
       false},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.Name);
    // All cases share one fixture, so the counter, the launches and the dialog log start afresh
    // for each.
    idleModes_ = 0;
    launches_.clear();
    runtime::ClearDialogLog();
    if (c.Answer) {
      runtime::QueueTextAnswer(*c.Answer);
    } else {
      runtime::QueueCancelAnswer();
    }
    // Answers the closing message, which follows the file dialog even after a cancel.
    runtime::QueueButtonAnswer(runtime::ResultOk);
    board::ExportSelectionAsImage();
    // Must stop the test if it fails, since the entries are indexed next.
    ASSERT_EQ(runtime::DialogLog().size(), 2);
    EXPECT_EQ(runtime::DialogLog()[0].Title, QStringLiteral("Bitte Datei zum Speichern auswählen"));
    EXPECT_EQ(runtime::DialogLog()[1].Title, QStringLiteral("Information"));
    EXPECT_EQ(runtime::DialogLog()[1].Text, QString::fromUtf8(c.Told));
    EXPECT_EQ(launches_.size(), c.Opened ? 1 : 0);
    EXPECT_EQ(idleModes_, 1);
  }
}

// The export needs a copy of the board before it asks for a name. With that allocation failing,
// the log holds one dialog, the failure message, and the idle mode is still entered once.
TEST_F(SelectionExport, WithoutABoardCopyItFailsWithoutAskingForAFile) {
  runtime::QueueButtonAnswer(runtime::ResultOk);
  runtime::FailNextImageAllocations(1);
  board::ExportSelectionAsImage();
  // Withdraws a failure that was not used up, so that it cannot hit a later test.
  runtime::FailNextImageAllocations(0);
  ASSERT_EQ(runtime::DialogLog().size(), 1);
  EXPECT_EQ(runtime::DialogLog()[0].Text, QStringLiteral("Speichern fehlgeschlagen"));
  EXPECT_EQ(idleModes_, 1);
}

} // namespace
