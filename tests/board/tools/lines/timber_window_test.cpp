// The construction window "Holzbau": every control with its place, text and start value,
// the tab pages shown one at a time, no close box, and the inputs kept when the window is
// opened again. Only the "Holzrahmen" tab is read.
#include "board/tools/lines/timber_window.h"
#include "runtime/controls.h"
#include "runtime/fonts.h"
#include "runtime/windows.h"
#include "tests/board/board_fixture.h"
#include "tests/support/cut_texts.h"

#include <QLabel>
#include <QLineEdit>
#include <QRect>
#include <QStringList>
#include <QTabBar>
#include <QValidator>
#include <QWidget>
#include <array>

namespace {

namespace C = shell::ControlNumbers;
namespace TimberWindows = shell::WindowNumbers;
namespace Tabs = board::TimberTabs;

// Stands for "directly on the window" where a tab index is expected; -1 cannot collide with a tab,
// as these count from 0.
constexpr int kOnWindow = -1;
// The tab panels are their rows of tabs (25 high); the pages fill the rest of the 450 below.
constexpr QRect kPageBounds{10, 225, 180, 425};

// The pages of the tabs have no control numbers of their own. The helpers find them through a
// numbered control that lies on each, which works only while the window is open.
class TimberWindow : public boardtest::BoardTest {
public:
  // Opening the window again keeps its inputs, so a window left over from one test would give the
  // next one changed start values.
  void TearDown() override {
    runtime::CloseAppWindow(TimberWindows::Timber);
    BoardTest::TearDown();
  }

  static QWidget *Widget(int control) { return runtime::GetControlHandle(control); }

  // The page of a tab, known by a control on it.
  static QWidget *Page(int tab) {
    // One control for each tab, in the order of the tab indices: frame, windows and doors, ceiling
    // beams, roof. A new tab needs an entry here; an index outside the array makes at() throw.
    constexpr std::array kControlOnTab{C::TimberWidthCombo, C::TimberWindowHeightField,
                                       C::TimberBeamHeightField, C::TimberMonoPitchOption};
    QWidget *control = Widget(kControlOnTab.at(static_cast<std::size_t>(tab)));
    // Null while the window is closed, so callers can assert on it before using the page.
    return control != nullptr ? control->parentWidget() : nullptr;
  }

  // For kOnWindow the widget is used without a check, so the window has to be open before this is
  // called.
  static QWidget *ParentOf(int tab) {
    // The window's client area, known by the ground-area field.
    return tab == kOnWindow ? Widget(C::TimberAreaWidthField)->parentWidget() : Page(tab);
  }
};

struct NumberedCase {
  int Number;
  int Tab;
  // Relative to the parent, which is the window or the page of the tab. The thickness list at (35,
  // 40) on a page that begins at (10, 225) therefore lies at (45, 265) in the window.
  QRect Bounds;
  const char *Text; // the text of a field, the selected entry of a list
};

// For a list or a row of tabs the text is that of the selected entry, so these rows also fix the
// selection at the start: "160" is the fourth thickness and "Fenster und Türen" the second tab.
const NumberedCase kNumbered[] = {
    {C::TimberAreaWidthField, kOnWindow, {115, 70, 45, 20}, "900"},
    {C::TimberAreaLengthField, kOnWindow, {115, 90, 45, 20}, "1200"},
    {C::TimberCreateButton, kOnWindow, {0, 120, 115, 25}, "A n l e g e n"},
    {C::TimberTabs, kOnWindow, {10, 200, 180, 25}, "Fenster und Türen"},
    {C::TimberWidthCombo, Tabs::Frame, {35, 40, 45, 20}, "160"},
    {C::TimberFrameHeightCombo, Tabs::Frame, {115, 40, 45, 20}, "60"},
    {C::TimberSillHeightCombo, Tabs::Frame, {115, 80, 45, 20}, "60"},
    {C::TimberSecondTopPlateCheck, Tabs::Frame, {0, 100, 115, 20}, "2. Rähm"},
    {C::TimberWallHeightField, Tabs::Frame, {115, 130, 45, 20}, "250"},
    {C::TimberFloorHeightField, Tabs::Frame, {115, 160, 45, 20}, "15"},
    {C::TimberWindowHeightField, Tabs::WindowsAndDoors, {115, 60, 45, 20}, "120"},
    {C::TimberWindowWidthField, Tabs::WindowsAndDoors, {115, 80, 45, 20}, "80"},
    {C::TimberDoorHeightField, Tabs::WindowsAndDoors, {115, 120, 45, 20}, "200"},
    {C::TimberDoorWidthField, Tabs::WindowsAndDoors, {115, 140, 45, 20}, "80"},
    {C::TimberBeamHeightField, Tabs::CeilingBeams, {115, 60, 45, 20}, "220"},
    {C::TimberBeamWidthField, Tabs::CeilingBeams, {115, 80, 45, 20}, "80"},
    {C::TimberBeamSpacingField, Tabs::CeilingBeams, {115, 100, 45, 20}, "80"},
    {C::TimberMonoPitchOption, Tabs::Roof, {0, 40, 115, 25}, "Pultdach"},
    {C::TimberGableRoofOption, Tabs::Roof, {0, 60, 115, 25}, "Satteldach"},
    {C::TimberHipRoofOption, Tabs::Roof, {0, 80, 115, 25}, "Walmdach"},
    {C::TimberTabsInner, Tabs::Roof, {0, 100, 170, 25}, "Pult"},
};

// Number, window, position, parent and text are checked together for each control. The parent
// matters because the same bounds occur on several pages, and a control on the wrong page would
// pass by its position alone.
TEST_F(TimberWindow, EveryNumberedControlHasItsPlaceAndStartValue) {
  board::OpenTimberConstructionWindow();
  ASSERT_TRUE(runtime::IsWindowValid(TimberWindows::Timber));
  for (const NumberedCase &c : kNumbered) {
    SCOPED_TRACE(c.Number);
    ASSERT_TRUE(runtime::IsControlValid(c.Number));
    EXPECT_EQ(runtime::GetControlWindow(c.Number), TimberWindows::Timber);
    EXPECT_EQ(Widget(c.Number)->geometry(), c.Bounds);
    EXPECT_EQ(Widget(c.Number)->parentWidget(), ParentOf(c.Tab));
    EXPECT_EQ(runtime::GetControlText(c.Number), QString::fromUtf8(c.Text));
  }
  // The text of a check box is its caption, so the table says nothing about the tick.
  EXPECT_EQ(runtime::GetControlState(C::TimberSecondTopPlateCheck), 0);
  for (const int field : {C::TimberAreaWidthField, C::TimberAreaLengthField, C::TimberWallHeightField,
                          C::TimberFloorHeightField, C::TimberDoorWidthField, C::TimberBeamSpacingField}) {
    SCOPED_TRACE(field);
    const auto *edit = qobject_cast<const QLineEdit *>(Widget(field));
    ASSERT_NE(edit, nullptr);
    ASSERT_NE(edit->validator(), nullptr) << "takes digits only";
    // The digit in front is acceptable, so the letter alone is to blame. The answer must be
    // Invalid and not Intermediate, since a line edit refuses a keystroke only for Invalid. The
    // text is a variable because validate takes it by reference.
    QString typed = QStringLiteral("1a");
    int position = 0;
    EXPECT_EQ(edit->validator()->validate(typed, position), QValidator::Invalid);
  }
}

// Kept on top, the window leaves the main window's tool row free: the cursor button that ends
// the tool, undo, redo and the eraser beside it.
TEST_F(TimberWindow, ItOpensBelowTheMainWindowsToolRow) {
  // Main window and tool row have to exist before the construction window opens, as its place is
  // taken from the row at that moment.
  runtime::OpenAppWindow(TimberWindows::Main, 0, 0, 400, 300, QStringLiteral("Brettolo"));
  runtime::CreateContainerControl(C::ToolRow, 0, 0, 400, 30);
  board::OpenTimberConstructionWindow();
  const QWidget *row = Widget(C::ToolRow);
  // The row's height is the first y below it, since its own pixels end one earlier. Mapped to the
  // screen it can be compared with the other window.
  const int rowBottom = row->mapToGlobal(QPoint(0, row->height())).y();
  // The frame geometry includes the title bar, which would cover the buttons just as the contents
  // would. Touching the row is allowed.
  EXPECT_GE(runtime::GetWindowHandle(TimberWindows::Timber)->frameGeometry().top(), rowBottom);
  // The teardown closes only the construction window, so this test has to close the one it opened
  // itself.
  runtime::CloseAppWindow(TimberWindows::Main);
}

struct TimberListCase {
  int Number;
  QStringList Entries;
};

// The order counts as much as the texts, because entries are selected by position: state 5 of the
// thickness list means "200". The entries of the first three lists are also read as numbers for
// the frame, so they must stay plain digits.
TEST_F(TimberWindow, TheListsAndTabsHoldTheirEntriesInOrder) {
  board::OpenTimberConstructionWindow();
  const TimberListCase cases[] = {
      {C::TimberWidthCombo, {"100", "120", "140", "160", "180", "200", "220"}},
      {C::TimberFrameHeightCombo, {"60", "80"}},
      {C::TimberSillHeightCombo, {"60", "80"}},
      {C::TimberTabs, {"Holzrahmen", "Fenster und Türen", "Deckenbalken", "Dachstuhl"}},
      {C::TimberTabsInner, {"Pult", "Sattel", "Walm"}},
  };
  for (const TimberListCase &c : cases) {
    SCOPED_TRACE(c.Number);
    QStringList entries;
    for (int i = 0; i < runtime::CountControlItems(c.Number); ++i) {
      entries << runtime::GetControlItemText(c.Number, i);
    }
    EXPECT_EQ(entries, c.Entries);
  }
}

// Labels have no control number, so one is identified by the page it lies on, its bounds and its
// text.
struct LabelCase {
  int Tab;
  QRect Bounds;
  const char *Text;
};

// The text alone is not enough to find a label: "Höhe:" and "Breite:" stand twice on the page of
// windows and doors, once for the window at 60 and 80 and once for the door at 120 and 140.
const LabelCase kLabels[] = {
    {kOnWindow, {0, 0, 200, 25}, "ALLE Massangaben in cm!"},
    {kOnWindow, {0, 40, 160, 20}, "GEBÄUDEGRUNDFLÄCHE"},
    {kOnWindow, {0, 70, 115, 20}, "Grundfläche Breite:"},
    {kOnWindow, {0, 90, 115, 20}, "Grundfläche Länge:"},
    {Tabs::Frame, {0, 20, 200, 25}, "Holzrahmenquerschnitt"},
    {Tabs::Frame, {0, 40, 35, 25}, "Breite:"},
    {Tabs::Frame, {85, 40, 35, 25}, "Höhe:"},
    {Tabs::Frame, {0, 80, 115, 25}, "Höhe der Fußschwelle:"},
    {Tabs::Frame, {0, 130, 115, 30}, "Wandhöhe OK-Belag bis UK-Decke:"},
    {Tabs::Frame, {0, 160, 115, 30}, "Bodenhöhe OK-Beton bis OK-Belag:"},
    {Tabs::WindowsAndDoors, {0, 40, 115, 25}, "FENSTER"},
    {Tabs::WindowsAndDoors, {0, 60, 115, 25}, "Höhe:"},
    {Tabs::WindowsAndDoors, {0, 80, 115, 25}, "Breite:"},
    {Tabs::WindowsAndDoors, {0, 100, 115, 25}, "TÜR"},
    {Tabs::WindowsAndDoors, {0, 120, 115, 25}, "Höhe:"},
    {Tabs::WindowsAndDoors, {0, 140, 115, 25}, "Breite:"},
    {Tabs::CeilingBeams, {0, 40, 115, 25}, "Deckenbalken"},
    {Tabs::CeilingBeams, {0, 60, 115, 25}, "Höhe:"},
    {Tabs::CeilingBeams, {0, 80, 115, 25}, "Breite:"},
    {Tabs::CeilingBeams, {0, 100, 115, 25}, "Abstand:"},
};

TEST_F(TimberWindow, EveryLabelStandsInItsPlace) {
  board::OpenTimberConstructionWindow();
  for (const LabelCase &c : kLabels) {
    SCOPED_TRACE(c.Text);
    const QWidget *parent = ParentOf(c.Tab);
    ASSERT_NE(parent, nullptr);
    int found = 0;
    // Only direct children are searched. Otherwise a search from the window would also go down
    // into the pages and could count a label that lies on one of them.
    for (const QLabel *label : parent->findChildren<QLabel *>(Qt::FindDirectChildrenOnly)) {
      found += label->text() == QString::fromUtf8(c.Text) && label->geometry() == c.Bounds ? 1 : 0;
    }
    // Exactly one, so a label created twice in the same place fails as well as a missing one.
    EXPECT_EQ(found, 1);
  }
  const QLabel *warning = nullptr;
  for (const QLabel *label : ParentOf(kOnWindow)->findChildren<QLabel *>(Qt::FindDirectChildrenOnly)) {
    // Keeps an earlier hit when the label does not match, so the result does not depend on the
    // order of the children.
    warning = label->text() == QStringLiteral("ALLE Massangaben in cm!") ? label : warning;
  }
  ASSERT_NE(warning, nullptr);
  EXPECT_EQ(warning->palette().color(QPalette::WindowText), QColor(Qt::red));
}

// The pages start at 225, just below the row of tabs, and are 425 high, so they reach 650 while
// the client area ends at 490. The lowest label on a page ends at 190, which is 415 in the window,
// so the listed controls all lie inside.
TEST_F(TimberWindow, HasNoCloseBoxStaysOnTopAndOpensOnTheSecondTab) {
  board::OpenTimberConstructionWindow();
  EXPECT_EQ(runtime::GetWindowCaption(TimberWindows::Timber), QStringLiteral("Holzbau"));
  EXPECT_EQ(runtime::GetWindowClientWidth(TimberWindows::Timber), 200);
  EXPECT_EQ(runtime::GetWindowClientHeight(TimberWindows::Timber), 490);
  const Qt::WindowFlags flags = runtime::GetWindowHandle(TimberWindows::Timber)->windowFlags();
  EXPECT_FALSE(flags.testFlag(Qt::WindowCloseButtonHint));
  EXPECT_TRUE(flags.testFlag(Qt::WindowStaysOnTopHint));
  EXPECT_EQ(runtime::GetControlState(C::TimberTabs), Tabs::WindowsAndDoors);
  for (int tab = 0; tab < Tabs::Count; ++tab) {
    SCOPED_TRACE(tab);
    ASSERT_NE(Page(tab), nullptr);
    EXPECT_EQ(Page(tab)->geometry(), kPageBounds);
    // The pages lie on top of each other with the same bounds, so all but the chosen one must be
    // hidden. isHidden asks for the page's own state and does not depend on whether its window is
    // on screen.
    EXPECT_EQ(Page(tab)->isHidden(), tab != Tabs::WindowsAndDoors);
  }
}

// The window opens on the second tab. The sequence leaves it, visits the others out of order and
// comes back, so each page is both shown and hidden again after another one was shown.
TEST_F(TimberWindow, ATabShowsItsPageAlone) {
  board::OpenTimberConstructionWindow();
  for (const int shown : {Tabs::Frame, Tabs::Roof, Tabs::CeilingBeams, Tabs::WindowsAndDoors}) {
    board::ShowTimberTabPage(shown);
    for (int tab = 0; tab < Tabs::Count; ++tab) {
      EXPECT_EQ(Page(tab)->isHidden(), tab != shown) << "page " << tab << " with tab " << shown << " chosen";
    }
  }
}

// The texts that do not fit, less the row of tabs: its four tabs need about twice the width of
// the 180-pixel panel the window is laid out with, so the row scrolls them with its arrows
// and keeps the tab shown whole (checked on its own).
std::string CutTextsBesideTheTabRow() {
  // The beginning of the line reported for the row of tabs, with the tab texts joined by bars. It
  // has to follow the tab texts when these change, or the row would turn up among the cut texts.
  const QString kTabRow = QStringLiteral("\"Holzrahmen|Fenster und Türen|Deckenbalken|Dachstuhl\"");
  QStringList cut =
      QString::fromStdString(testsupport::CutTexts(runtime::GetWindowHandle(TimberWindows::Timber)))
          .split(u'\n', Qt::SkipEmptyParts);
  // Compared by its beginning only, so whatever the report adds after the texts does not matter.
  cut.removeIf([&](const QString &line) { return line.startsWith(kTabRow); });
  // Returned as one text, so a failed comparison with "" prints the texts that are cut.
  return cut.join(u'\n').toStdString();
}

TEST_F(TimberWindow, EachTabShowsEveryTextWhole) {
  // The tabs take the program's bold tab font, as after start-up.
  ASSERT_NE(runtime::MakeFont(shell::FontNumbers::ComicSans10Bold, QStringLiteral("Comic Sans MS"), 10,
                              runtime::FontBold),
            0);
  // Opened only after the font exists, so that the tabs are measured with the bold font and not
  // with a narrower substitute.
  board::OpenTimberConstructionWindow();
  const auto *tabs = qobject_cast<const QTabBar *>(Widget(C::TimberTabs));
  ASSERT_NE(tabs, nullptr);
  for (int tab = 0; tab < Tabs::Count; ++tab) {
    SCOPED_TRACE(tab);
    // The state moves the row of tabs and the call below changes the page. Both are needed, as the
    // row has to scroll to the tab and the page has to be visible for its texts to be judged.
    runtime::SetControlState(C::TimberTabs, tab);
    board::ShowTimberTabPage(tab);
    EXPECT_EQ(CutTextsBesideTheTabRow(), "");
    // While the row is scrolled, a tab can begin left of 0 or end beyond the width. right() is the
    // last pixel inside the rectangle, so it has to be less than the width and not equal to it.
    const QRect shownTab = tabs->tabRect(tab);
    EXPECT_TRUE(shownTab.left() >= 0 && shownTab.right() < tabs->width()) << "the tab shown is whole";
  }
  // The font is registered under a number and not owned by the window, so closing the window would
  // not remove it.
  runtime::DisposeFont(shell::FontNumbers::ComicSans10Bold);
}

TEST_F(TimberWindow, OpenedAgainItIsShownWithTheInputsItHad) {
  board::OpenTimberConstructionWindow();
  runtime::SetControlState(C::TimberWidthCombo, 5);
  runtime::SetControlText(C::TimberWallHeightField, QStringLiteral("240"));
  // Hides the window and does not close it, as the second start of the timber tool does. The
  // controls live on with their contents, and the next opening only has to show them.
  runtime::SetWindowHidden(TimberWindows::Timber, true);

  board::OpenTimberConstructionWindow();

  EXPECT_FALSE(runtime::IsWindowHidden(TimberWindows::Timber));
  EXPECT_EQ(runtime::GetControlText(C::TimberWidthCombo), QStringLiteral("200"));
  EXPECT_EQ(runtime::GetControlText(C::TimberWallHeightField), QStringLiteral("240"));
}

// The first reading takes the start values; the second comes after all six inputs were changed to
// something else, so a field that is read from the wrong control or kept from before shows up. The
// tick becomes 1 or 0, because the frame is stored in number fields.
TEST_F(TimberWindow, TheFrameIsReadFromTheFrameTabAsWholeNumbers) {
  board::OpenTimberConstructionWindow();
  board::TimberFrame frame = board::ReadTimberFrame();
  EXPECT_FLOAT_EQ(frame.Thickness, 160);
  EXPECT_FLOAT_EQ(frame.FrameHeight, 60);
  EXPECT_FLOAT_EQ(frame.SillHeight, 60);
  EXPECT_FLOAT_EQ(frame.SecondTopPlate, 0);
  EXPECT_FLOAT_EQ(frame.WallHeight, 250);
  EXPECT_FLOAT_EQ(frame.FloorHeight, 15);

  // Lists are read by the text of the selected entry and not by its position: state 0 gives 100
  // and, below, state 1 gives 80.
  runtime::SetControlState(C::TimberWidthCombo, 0);
  runtime::SetControlState(C::TimberFrameHeightCombo, 1);
  runtime::SetControlState(C::TimberSillHeightCombo, 1);
  runtime::SetControlState(C::TimberSecondTopPlateCheck, 1);
  runtime::SetControlText(C::TimberWallHeightField, QStringLiteral("275"));
  runtime::SetControlText(C::TimberFloorHeightField, QString());
  frame = board::ReadTimberFrame();
  EXPECT_FLOAT_EQ(frame.Thickness, 100);
  EXPECT_FLOAT_EQ(frame.FrameHeight, 80);
  EXPECT_FLOAT_EQ(frame.SillHeight, 80);
  EXPECT_FLOAT_EQ(frame.SecondTopPlate, 1);
  EXPECT_FLOAT_EQ(frame.WallHeight, 275);
  EXPECT_FLOAT_EQ(frame.FloorHeight, 0) << "an empty field reads as 0";
}

} // namespace
