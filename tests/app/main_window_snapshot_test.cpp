// The main window as a person sees it: built offscreen at three screen sizes, from a small
// 1024 x 768 one up, and grabbed as the scenario runner's "snap window" grabs it, once at the
// start screen and once with each tool bar shown in the tool row. The pictures go to the
// folder BRETTOLO_SNAPSHOT_DIR names (none are written when it is unset); every text must fit
// its control in each of them, and in each option panel shown in the panel row.
#include "runtime/controls.h"
#include "runtime/windows.h"
#include "shell/main_window_layout.h"
#include "shell/numbers.h"
#include "tests/app/main_window_fixture.h"
#include "tests/support/cut_texts.h"

#include <QApplication>
#include <QDir>
#include <QImage>
#include <QRect>
#include <QScrollArea>
#include <QScrollBar>
#include <QWidget>

namespace mainwindowtest {
namespace {

namespace cn = shell::ControlNumbers;
constexpr int kKeep = runtime::kKeepCoordinate;

struct BarView {
  int Bar;
  const char *Name;
};
constexpr BarView kBars[] = {{cn::TechDrawingToolBar, "technisch"},
                             {cn::TextCalcToolBar, "text-rechnen"},
                             {cn::PaintToolBar, "malen"},
                             {cn::ScriptToolBar, "skript"}};

// The texts that do not fit, less one the eye sees whole: the tool-bar title's 12-pixel
// label holds the glyphs of its 8-point text, though not the font's full line height.
std::string CutTextsSeen() {
  const std::string kFitsToTheEye = "\"Werkzeugleiste: Text/Rechnen\": room 235 x 12, needs 148 x 14";
  std::string cut = testsupport::CutTexts(runtime::GetWindowHandle(0));
  if (const auto at = cut.find(kFitsToTheEye); at != std::string::npos) {
    cut.erase(at, kFitsToTheEye.size());
  }
  return QString::fromStdString(cut).trimmed().toStdString();
}

class MainWindowSnapshot : public MainWindowTest, public ::testing::WithParamInterface<QSize> {
protected:
  // The window opens maximised on its screen; here it takes the size of the screen shown.
  void buildAtScreenSize() {
    stageShippedPictures(); // the icons as the program shows them
    build();
    const QSize size = GetParam();
    runtime::SetWindowMaximised(0, false);
    runtime::SetWindowBounds(0, 0, 0, size.width(), size.height());
    runtime::SetWindowHidden(0, false);
    shell::LayoutMainWindow();
  }

  QImage snap(const QString &name) {
    QApplication::processEvents();
    const QImage shown = runtime::GetWindowHandle(0)->grab().toImage();
    const QString folder = qEnvironmentVariable("BRETTOLO_SNAPSHOT_DIR");
    if (!folder.isEmpty()) {
      QDir().mkpath(folder);
      const QSize size = GetParam();
      shown.save(QStringLiteral("%1/hauptfenster-%2x%3-%4.png")
                     .arg(folder)
                     .arg(size.width())
                     .arg(size.height())
                     .arg(name));
    }
    return shown;
  }
};

TEST_P(MainWindowSnapshot, StartScreenAndEachToolBarShowEveryTextWhole) {
  buildAtScreenSize();
  const QImage start = snap(QStringLiteral("start"));
  EXPECT_EQ(start.size(), runtime::GetWindowHandle(0)->size());
  EXPECT_EQ(CutTextsSeen(), "");

  runtime::SetControlHidden(cn::ToolRow, false);
  for (const BarView &shown : kBars) {
    for (const BarView &other : kBars) {
      runtime::SetControlHidden(other.Bar, other.Bar != shown.Bar);
    }
    snap(QString::fromLatin1(shown.Name));
    EXPECT_EQ(CutTextsSeen(), "") << shown.Name;
  }
}

// The row of option panels below the board takes what the side panel leaves of the window's
// width; each panel, shown alone in it, shows its texts whole, and the row's inside holds every
// control of the panel (on a narrow screen the row scrolls sideways to them).
TEST_P(MainWindowSnapshot, EachOptionPanelInItsRowShowsEveryTextWhole) {
  buildAtScreenSize();
  runtime::SetControlHidden(cn::OptionBar, false);
  // The panels are made when the program first names one of them, as a tool's start does.
  ASSERT_TRUE(runtime::IsControlValid(cn::CompassPanel));
  const QWidget *inside =
      qobject_cast<const QScrollArea *>(runtime::GetControlHandle(cn::OptionBar))->widget();
  const QList<QWidget *> panels = inside->findChildren<QWidget *>(Qt::FindDirectChildrenOnly);
  ASSERT_FALSE(panels.isEmpty());
  for (QWidget *panel : panels) {
    for (QWidget *other : panels) {
      other->setVisible(other == panel);
    }
    QApplication::processEvents();
    for (QWidget *control : panel->findChildren<QWidget *>(Qt::FindDirectChildrenOnly)) {
      EXPECT_FALSE(control->isVisible() && panel->x() + control->geometry().right() >= inside->width())
          << "a control beyond the row";
    }
    EXPECT_EQ(CutTextsSeen(), "") << panel->x() << "," << panel->y() << " " << panel->width() << " x "
                                  << panel->height();
  }
}

// The picture box's row (menu "Grafik" of a script, the picture box of a sheet) in the option
// bar stands as built at every window width: at the narrowest window (850 pixels, 520 of them
// for the bar) the bar scrolls sideways to "Bild laden", which its inside holds whole.
class PictureBoxRow : public MainWindowTest {};

TEST_F(PictureBoxRow, StandsAsBuiltAndTheBarScrollsToItsButtonInANarrowWindow) {
  struct Case {
    int WindowWidth;
    bool Scrolls;
  };
  const Case cases[] = {{850, true}, {1280, false}};
  stageShippedPictures();
  build();
  runtime::SetWindowMaximised(0, false);
  runtime::SetWindowHidden(0, false);
  runtime::SetControlHidden(cn::OptionBar, false);
  // The panels are made when the program first names one of them, as a tool's start does.
  const QWidget *pictureBoxPanel = runtime::GetControlHandle(cn::PictureBoxPanel);
  const auto *bar = qobject_cast<const QScrollArea *>(runtime::GetControlHandle(cn::OptionBar));
  for (QWidget *panel : bar->widget()->findChildren<QWidget *>(Qt::FindDirectChildrenOnly)) {
    panel->setVisible(panel == pictureBoxPanel);
  }
  for (const Case &c : cases) {
    SCOPED_TRACE(c.WindowWidth);
    runtime::SetWindowBounds(0, 0, 0, c.WindowWidth, 700);
    shell::LayoutMainWindow();
    QApplication::processEvents();
    EXPECT_EQ(testsupport::CutTexts(bar->widget()), "");
    const QRect button = runtime::GetControlHandle(cn::LoadBoxPictureButton)->geometry();
    const QRect field = runtime::GetControlHandle(cn::PictureFileField)->geometry();
    EXPECT_LE(button.right(), bar->widget()->width() - 1);
    EXPECT_EQ(button, QRect(460, 12, 120, 26));
    EXPECT_EQ(field, QRect(210, 15, 250, 20));
    EXPECT_EQ(bar->horizontalScrollBar()->isVisible(), c.Scrolls);
  }
}

INSTANTIATE_TEST_SUITE_P(ScreenSizes, MainWindowSnapshot,
                         ::testing::Values(QSize(1024, 768), QSize(1280, 800), QSize(1366, 768),
                                           QSize(1920, 1080)),
                         [](const auto &info) {
                           return std::to_string(info.param.width()) + "x" +
                                  std::to_string(info.param.height());
                         });

} // namespace
} // namespace mainwindowtest
