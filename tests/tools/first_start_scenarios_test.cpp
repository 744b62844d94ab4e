// The very first start, from a copy of the program folder with no storage path and no
// personal data: the start-up asks for the storage folder (chosen, or none), opens the
// personal settings in front of the main window, and the tool buttons carry their tips from
// the first worksheet on, as on every later start.
#include "shell/numbers.h"
#include "shell/settings_window.h"
#include "tests/tools/program_scenario_fixture.h"

#include <QImage>
#include <QRegularExpression>

namespace {

using scenariotest::ControlLine;
using scenariotest::ParseShownWindows;
using scenariotest::ProgramScenario;
using scenariotest::RunResult;
namespace C = shell::ControlNumbers;

constexpr int kBlankDrawingSheetThumbnail = C::FirstDynamicControl + 3;
constexpr int kGalleryScrolledFarRight = 99999;
constexpr int kThumbnailDoubleClick = 2;

// The tool buttons whose tips come from the language texts.
constexpr int kToolButtons[] = {
    C::SelectionButton,
    C::EraserButton,
    C::GuideRulerHorizontalButton,
    C::GuideRulerVerticalButton,
    C::GuideRulerObliqueButton,
    C::GuideLinesButton,
    C::MarkerLineButton,
    C::SetSquareButton,
    C::CompassButton,
    C::FourPointCurveButton,
    C::ThreePointCurveButton,
    C::DimensionButton,
    C::TextBoxButton,
    C::TaskBoxButton,
};

QString TipOf(const QByteArray &controls, int control) {
  const QRegularExpressionMatch match = QRegularExpression(QStringLiteral(R"re( tip="((?:[^"\\]|\\.)*)")re"))
                                            .match(ControlLine(controls, control));
  return match.hasMatch() ? match.captured(1) : QString();
}

TEST_F(ProgramScenario, TheToolButtonsHaveTheirTipsFromTheVeryFirstStart) {
  struct Case {
    const char *Name;
    QString Answers; // the folder dialog, and what follows it
    QString Opening; // what the first worksheet asks for
  };
  const Case cases[] = {
      {"a storage folder chosen", QStringLiteral("answer folder %1\n").arg(Storage()), QString()},
      {"no folder chosen", QStringLiteral("answer cancel\nanswer no\n"),
       QStringLiteral("answer folder %1\n").arg(Storage())},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.Name);
    QFile::remove(ProgramFile(QStringLiteral("system/USB_pfad.txt")));
    QFile::remove(ProgramFile(QStringLiteral("system/persdat.txt")));
    const QString snapshot = SnapshotPath(QStringLiteral("first-start-%1").arg(&c - cases));
    // The tool row shows with the first worksheet: the settings are left with Escape, and the
    // blank drawing sheet among the templates opens.
    const RunResult run = Run(c.Answers + QStringLiteral("keys \\e\n"
                                                         "scroll %2 %3 0\n"
                                                         "control %4 %5\n"
                                                         "%6"
                                                         "dump controls controls.txt\n"
                                                         "snap window 0 %1\n"
                                                         "quit\n"
                                                         "answer no\n")
                                              .arg(snapshot)
                                              .arg(C::GalleryArea)
                                              .arg(kGalleryScrolledFarRight)
                                              .arg(kBlankDrawingSheetThumbnail)
                                              .arg(kThumbnailDoubleClick)
                                              .arg(c.Opening));
    ASSERT_EQ(run.ExitCode, 0) << run.Errors.toStdString();
    const QByteArray controls = ReadProgramFile(QStringLiteral("controls.txt"));
    for (const int button : kToolButtons) {
      EXPECT_FALSE(TipOf(controls, button).isEmpty())
          << "tool button " << button << ": " << ControlLine(controls, button).toStdString();
    }
    EXPECT_TRUE(
        TipOf(controls, C::SetSquareButton).contains(QStringLiteral("Holt das Geodreieck auf das Blatt")))
        << TipOf(controls, C::SetSquareButton).toStdString();
    EXPECT_FALSE(QImage(snapshot).isNull());
  }
}

// A first start from the program folder as it is shipped: the folder question comes first
// (no path was ever stored, so none is missing), the help pane shows no page before it is
// written, and the personal settings window stands in front of the main window with the
// keyboard focus, so that what the user types replaces the login name in its name field.
// Escape does what its close box does (without a window manager it has none): the settings
// are saved, the window goes and the main window is the active one.
TEST_F(ProgramScenario, AFirstStartAsksForTheFolderAndLeavesTheSettingsWindowInFrontWithTheFocus) {
  const RunResult run = Run(QStringLiteral("answer folder %1\n"
                                           "dump windows windows.txt\n"
                                           "dump dialogs dialogs.txt\n"
                                           "keys Ben\n"
                                           "dump controls controls.txt\n"
                                           "keys \\e\n"
                                           "dump windows left.txt\n"
                                           "dump controls left-controls.txt\n"
                                           "quit\n")
                                .arg(Storage()));
  ASSERT_EQ(run.ExitCode, 0) << run.Errors.toStdString();
  const QString dialogs = QString::fromUtf8(ReadProgramFile(QStringLiteral("dialogs.txt")));
  EXPECT_TRUE(dialogs.startsWith(QStringLiteral("folder "))) << dialogs.toStdString();
  EXPECT_FALSE(dialogs.contains(QStringLiteral("Speicherpfad\""))) << dialogs.toStdString();
  EXPECT_FALSE(run.Errors.contains(QStringLiteral("No document for"))) << run.Errors.toStdString();

  const QByteArray dump = ReadProgramFile(QStringLiteral("windows.txt"));
  const scenariotest::ShownWindows windows = ParseShownWindows(dump);
  EXPECT_EQ(windows.Shown, (QList<int>{shell::WindowNumbers::Main, shell::WindowNumbers::PersonalSettings}))
      << dump.toStdString();
  EXPECT_EQ(windows.Active, QString::number(shell::WindowNumbers::PersonalSettings)) << dump.toStdString();
  const QString name =
      ControlLine(ReadProgramFile(QStringLiteral("controls.txt")), shell::SettingsControls::NameField);
  EXPECT_TRUE(name.contains(QStringLiteral(" text=\"Ben\" ")))
      << "typed over the login name: " << name.toStdString();

  const QByteArray left = ReadProgramFile(QStringLiteral("left.txt"));
  const scenariotest::ShownWindows afterEscape = ParseShownWindows(left);
  EXPECT_EQ(afterEscape.Shown, QList<int>{shell::WindowNumbers::Main}) << left.toStdString();
  EXPECT_EQ(afterEscape.Active, QString::number(shell::WindowNumbers::Main)) << left.toStdString();
  const QString tabs = ControlLine(ReadProgramFile(QStringLiteral("left-controls.txt")), C::StartTabs);
  EXPECT_TRUE(tabs.contains(QStringLiteral(" state=0 ")))
      << "as after the close box, the blank sheets: " << tabs.toStdString();
}

} // namespace
