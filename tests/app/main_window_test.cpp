// The main window after its construction: every region and tool control in its place, with
// its kind, pictures, hidden state and tool tip.
#include "runtime/controls.h"
#include "runtime/fonts.h"
#include "runtime/images.h"
#include "runtime/menus.h"
#include "runtime/status_bar.h"
#include "runtime/windows.h"
#include "shell/global_state.h"
#include "shell/language_texts.h"
#include "shell/numbers.h"
#include "tests/app/control_kinds.h"
#include "tests/app/main_window_fixture.h"

#include <QLabel>
#include <QTextDocument>
#include <climits>

namespace mainwindowtest {
namespace {

// A container of its own kind in the table, negative so that it cannot be mistaken for a control's
// number.
constexpr int kWindow = -1;       // the control lies in window 0 itself
constexpr int kFollows = INT_MIN; // a size that follows the window's size (checked apart)

// One row describes one control. The table is walked twice: once with pictures to check every
// column, and once without them to check only that each control exists.
struct Expected {
  int Number;
  int Container;
  int X, Y, W, H;
  mainwindowtest::Kind Is;
  bool Hidden;
  int Released = 0; // image buttons: the picture, or the released picture of a toggle button
  int Pressed = 0;
};

using K = Kind;
// Places are relative to the container: button 423 has x 60 inside bar 185, which itself starts at
// 525 in the tool row. The hidden state is the control's own, so the buttons of the hidden bar 187
// count as not hidden. The four bars share one rectangle, which is why just one of them may be
// shown. For toggle buttons the released picture comes before the pressed one.
const Expected kControls[] = {
    // the tool row's shared controls
    {419, 173, 0, 0, 30, 30, K::ToggleImageButton, false, 245, 244},
    {122, 173, 30, 0, 20, 15, K::ImageButton, false, 343},
    {123, 173, 30, 15, 20, 15, K::ImageButton, false, 342},
    {442, 173, 50, 0, 50, 30, K::ToggleImageButton, false, 308, 307},
    {36, 173, 100, 0, 30, 30, K::ImageButton, true, 347},
    {542, 173, 130, 18, 235, 12, K::Label, false},
    {143, 173, 130, 0, 235, 20, K::ComboBox, true},
    {475, 173, 365, 0, 40, 20, K::Spin, true},
    {476, 173, 412, 0, 30, 20, K::Spin, true},
    {430, 173, 430, 0, 30, 30, K::ToggleImageButton, true, 281, 277},
    {431, 173, 460, 0, 30, 30, K::ToggleImageButton, true, 283, 276},
    {432, 173, 490, 0, 30, 30, K::ToggleImageButton, true, 279, 278},
    // the four tool bars: only the technical-drawing bar shown
    {187, 173, 525, 0, 360, 30, K::ScrollArea, true},
    {194, 173, 525, 0, 360, 30, K::ScrollArea, true},
    {185, 173, 525, 0, 360, 30, K::ScrollArea, false},
    {186, 173, 525, 0, 360, 30, K::ScrollArea, true},
    // the script bar
    {574, 187, 0, 0, 30, 30, K::ImageButton, false, 592},
    {575, 187, 30, 0, 30, 30, K::ImageButton, false, 593},
    {577, 187, 60, 0, 30, 30, K::ImageButton, false, 595},
    {578, 187, 90, 0, 30, 30, K::ImageButton, false, 596},
    {579, 187, 120, 0, 30, 30, K::ImageButton, false, 597},
    {580, 187, 150, 0, 30, 30, K::ImageButton, false, 598},
    {581, 187, 180, 0, 30, 30, K::ImageButton, false, 600},
    {583, 187, 210, 0, 30, 30, K::ImageButton, false, 310},
    // the paint bar
    {438, 194, 30, 0, 30, 30, K::ToggleImageButton, false, 269, 268},
    {439, 194, 60, 0, 30, 30, K::ToggleImageButton, false, 275, 272},
    {427, 194, 90, 0, 30, 30, K::ToggleImageButton, false, 262, 263},
    // the technical-drawing bar
    {429, 185, 0, 0, 30, 30, K::ToggleImageButton, false, 281, 280},
    {437, 185, 30, 0, 30, 30, K::ToggleImageButton, false, 285, 284},
    {423, 185, 60, 0, 30, 30, K::ToggleImageButton, false, 255, 254},
    {450, 185, 90, 0, 30, 30, K::ToggleImageButton, false, 328, 327},
    {426, 185, 120, 0, 30, 30, K::ToggleImageButton, false, 261, 260},
    {428, 185, 150, 0, 30, 30, K::ToggleImageButton, false, 262, 263},
    {436, 185, 180, 0, 30, 30, K::ToggleImageButton, false, 287, 286},
    {422, 185, 230, 0, 30, 30, K::ToggleImageButton, false, 253, 252},
    {447, 185, 260, 0, 30, 30, K::ToggleImageButton, false, 314, 313},
    {451, 185, 290, 0, 30, 30, K::ToggleImageButton, false, 257, 258},
    // the text and calculation bar
    {443, 186, 60, 0, 30, 30, K::ToggleImageButton, false, 309, 310},
    {421, 186, 90, 0, 30, 30, K::ToggleImageButton, false, 248, 249},
    {414, 186, 120, 0, 30, 30, K::ToggleImageButton, false, 226, 225},
    {65, 186, 150, 0, 30, 30, K::ImageButton, false, 296},
    {110, 186, 60, 0, 60, 30, K::PushButton, true},
    {30, 186, 120, 0, 60, 30, K::PushButton, true},
    // the page navigator
    {90, 179, 5, 2, 25, 25, K::ImageButton, false, 353},
    {91, 179, 35, 2, 25, 25, K::ImageButton, false, 356},
    {551, 179, 65, 0, 100, 12, K::Label, false},
    {561, 179, 65, 12, 100, 18, K::Label, false},
    {93, 179, 170, 2, 25, 25, K::ImageButton, false, 366},
    {92, 179, 200, 2, 25, 25, K::ImageButton, false, 354},
    // the regions
    {173, kWindow, 0, 0, kFollows, 30, K::Container, true},
    {525, kWindow, 30, 30, kFollows, kFollows, K::Splitter, false},
    {190, 525, kFollows, kFollows, kFollows, kFollows, K::Container, false},
    {453, 190, 0, 0, kFollows, 20, K::TabPanel, false},
    {465, 190, 0, 30, kFollows, kFollows, K::ScrollArea, false}, // shown by the start mode
    {464, kWindow, 30, 30, kFollows, kFollows, K::ScrollArea, true},
    {124, 464, 0, 0, kFollows, kFollows, K::Other, false},
    {174, 525, kFollows, kFollows, kFollows, kFollows, K::Container, false},
    {454, 174, 0, 0, kFollows, 25, K::TabPanel, false},
    {573, 174, 0, 30, kFollows, kFollows, K::HelpView, true},
    {198, 174, 0, 30, kFollows, kFollows, K::Editor, false},
    {217, 174, 0, 30, kFollows, kFollows, K::Tree, true},
    {541, 174, 2, 60, kFollows, kFollows, K::Label, true},
    {31, kWindow, 0, 0, 30, 30, K::ImageButton, true, 236},
    {158, kWindow, 0, kFollows, kFollows, 40, K::ScrollArea, false},
    {179, kWindow, kFollows, kFollows, 235, 33, K::Container, true},
};

// Sizes marked kFollows are passed over, as they depend on the monitor and the window. The number
// and the name of the measure go into the message, since one line here serves every control and
// all four measures.
void ExpectPlace(int control, int got, int expected, const char *what) {
  if (expected != kFollows) {
    EXPECT_EQ(got, expected) << what << " of control " << control;
  }
}

TEST_F(MainWindowTest, EveryControlLiesInItsContainerWithItsPlaceKindPicturesAndHiddenState) {
  // The pictures have to be staged before the build: the checks for valid pictures below rest on
  // the window having found its files.
  stagePictures();
  build();
  for (const Expected &row : kControls) {
    SCOPED_TRACE(row.Number);
    // A missing control ends the test at once, because the queries after this line need one that
    // exists.
    ASSERT_TRUE(runtime::IsControlValid(row.Number));
    EXPECT_EQ(ContainerOf(row.Number), row.Container);
    EXPECT_EQ(KindOf(row.Number), row.Is);
    EXPECT_EQ(runtime::IsControlHidden(row.Number), row.Hidden);
    ExpectPlace(row.Number, runtime::GetControlLeft(row.Number), row.X, "x");
    ExpectPlace(row.Number, runtime::GetControlTop(row.Number), row.Y, "y");
    ExpectPlace(row.Number, runtime::GetControlWidth(row.Number), row.W, "width");
    ExpectPlace(row.Number, runtime::GetControlHeight(row.Number), row.H, "height");
    // Both kinds of image button have a released picture, read through the same attribute. Only
    // toggle buttons have a pressed one as well, so it is checked apart and plain buttons leave
    // that column at 0.
    if (row.Is == K::ToggleImageButton || row.Is == K::ImageButton) {
      EXPECT_EQ(runtime::GetControlAttribute(row.Number, runtime::ImageButtonReleasedPicture), row.Released);
      EXPECT_TRUE(runtime::IsImageValid(row.Released)) << "picture " << row.Released;
    }
    if (row.Is == K::ToggleImageButton) {
      EXPECT_EQ(runtime::GetControlAttribute(row.Number, runtime::ImageButtonPressedPicture), row.Pressed);
      EXPECT_TRUE(runtime::IsImageValid(row.Pressed)) << "picture " << row.Pressed;
    }
  }
}

// No pictures are staged, because captions, states and limits do not depend on them. The language
// file is loaded by the fixture's SetUp, which the caption of button 110 needs.
TEST_F(MainWindowTest, ControlsStartInTheirStatesWithTheirTexts) {
  build();
  EXPECT_EQ(runtime::GetControlState(419), 1) << "the selection tool starts pressed";
  for (const int undoRedo : {122, 123}) {
    EXPECT_TRUE(runtime::IsControlDisabled(undoRedo)) << undoRedo;
  }
  EXPECT_TRUE(runtime::IsControlDisabled(124)) << "the canvas waits for a worksheet";
  EXPECT_EQ(runtime::GetControlText(542), QStringLiteral("Werkzeugleiste: Text/Rechnen"));
  // The two spin controls together give the line width: 475 holds the whole part up to 200, 476
  // the single digit after the comma up to 9. The window therefore starts with 1,0.
  EXPECT_EQ(runtime::GetControlText(475), QStringLiteral("1"));
  EXPECT_EQ(runtime::GetControlText(476), QStringLiteral("0"));
  EXPECT_EQ(runtime::GetControlAttribute(475, runtime::SpinMaximum), 200);
  EXPECT_EQ(runtime::GetControlAttribute(476, runtime::SpinMaximum), 9);
  EXPECT_EQ(runtime::GetControlText(110), shell::GetLangText(16, shell::LangColumn::Caption));
  // The comparison before would also hold if the language table were empty, since both sides would
  // then be empty. This line rules that out.
  EXPECT_FALSE(runtime::GetControlText(110).isEmpty());
  EXPECT_EQ(runtime::GetControlText(30), QStringLiteral("Schrift"));
  EXPECT_EQ(runtime::GetControlColour(542, runtime::ColourText), 0x00FFFF);
  EXPECT_EQ(runtime::GetControlColour(542, runtime::ColourBackground), 0x0000FF);
  EXPECT_EQ(runtime::GetControlColour(561, runtime::ColourText), 0xFF0000);
  EXPECT_EQ(runtime::GetControlColour(464, runtime::ColourBackground), 0xEBEDF1);

  // The two labels without numbers: the decimal comma of the line width and the red hint.
  struct FreeLabel {
    QString Text;
    QRect Bounds;
  };
  // The comma fills the gap between the two spin controls: 475 ends at 365 + 40 = 405 and 476
  // starts at 412. The hint has the x and the width of the tool bars, so it takes the place where
  // one of them would appear.
  const FreeLabel kFreeLabels[] = {{QStringLiteral(","), {406, 10, 5, 16}},
                                   {QStringLiteral("Bitte Werkzeugleiste auswählen!"), {525, 7, 360, 30}}};
  // Labels without a control number can be reached only through the widget tree. The search stays
  // with the direct children of the tool row, so labels deeper inside its controls are not taken
  // for them.
  const QList<QLabel *> labels =
      runtime::GetControlHandle(173)->findChildren<QLabel *>(Qt::FindDirectChildrenOnly);
  for (const FreeLabel &expected : kFreeLabels) {
    const auto found = std::find_if(labels.begin(), labels.end(),
                                    [&](const QLabel *label) { return label->text() == expected.Text; });
    // The iterator is used on the next line, so a label that was not found must end the test here.
    ASSERT_NE(found, labels.end()) << expected.Text.toStdString();
    EXPECT_EQ((*found)->geometry(), expected.Bounds) << expected.Text.toStdString();
  }

  const QString tabs[] = {QStringLiteral("Leere Blätter"), QStringLiteral("Meine Arbeitsaufträge"),
                          QStringLiteral("Beispiele")};
  // The number of tabs is checked first, so that the loop does not ask for an item that does not
  // exist.
  ASSERT_EQ(runtime::CountControlItems(453), 3);
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(runtime::GetControlItemText(453, i), tabs[i]);
  }
  EXPECT_EQ(runtime::GetControlItemText(454, 2), QStringLiteral("Lizenz Brettolo"));
  // The licence page first, then the start mode points the help pane at its page.
  EXPECT_EQ(runtime::GetControlText(573), QStringLiteral("file://") + program() +
                                              QStringLiteral("/Gfx/HTML/Homepage/arbeitsauftrag1.html"));
  EXPECT_TRUE(runtime::GetControlText(198).contains(QStringLiteral("Brettolo")));
  EXPECT_EQ(runtime::GetWindowCaption(0), QStringLiteral("Brettolo-Arbeitsblätter (USB)"));
  // Building does not show the window; that is a separate step, which the snapshot tests for
  // instance take themselves.
  EXPECT_TRUE(runtime::IsWindowHidden(0));
  EXPECT_TRUE(runtime::IsMenuValid(shell::MenuNumbers::EmptyMainMenu));
  EXPECT_EQ(runtime::GetStatusFieldText(496, 1), QStringLiteral("Bitte ein Arbeitsblatt auswählen!"));
  EXPECT_EQ(runtime::GetStatusFieldImage(496, 0), shell::ImageNumbers::Portrait);
}

// The expected values are worked out here from the client area and the sheet's cell size, not
// written as fixed pixels, so the test holds on any monitor. It describes the window straight
// after the build, before LayoutMainWindow has run.
TEST_F(MainWindowTest, RegionsAreSizedFromTheClientAreaAndTheSheet) {
  build();
  const int iw = runtime::GetWindowClientWidth(0);
  // The start menu bar appeared after the regions were made and took its height from the
  // client area.
  const int ih = runtime::GetWindowClientHeight(0) + runtime::GetMenuBarHeight();
  // The height of the menu bar is needed twice: added to today's client height it gives the one
  // the regions were made for, and the scroll area 464 subtracts it again. With 700 left below a
  // bar of 20, ih is 720 and the area is 720 - 20 - 80 = 620 high.
  const int menuBar = runtime::GetMenuBarHeight();
  const shell::GlobalState &g = shell::Globals;
  // The sheet is 59.4 by 42 cells and its border a tenth of the height, so 4.2 cells. With half
  // the border added, the canvas measures 61.5 by 44.1 cells.
  EXPECT_FLOAT_EQ(g.SheetHeight, g.CellPixels * 42);
  EXPECT_FLOAT_EQ(g.SheetWidth, g.CellPixels * 59.4f);
  EXPECT_FLOAT_EQ(g.SheetBorder, g.SheetHeight / 10);
  // The sum is rounded to the nearest whole pixel; the cast alone would cut off the fraction and
  // could come out one pixel short.
  const int canvasWidth = static_cast<int>(std::nearbyint(g.SheetWidth + g.SheetBorder / 2));
  const int canvasHeight = static_cast<int>(std::nearbyint(g.SheetHeight + g.SheetBorder / 2));
  EXPECT_EQ(runtime::GetControlWidth(173), iw - 30);
  EXPECT_EQ(runtime::GetControlWidth(464), iw - 300);
  EXPECT_EQ(runtime::GetControlHeight(464), ih - menuBar - 80);
  // Right after the build the scroll area's inside is exactly as large as the canvas. The extra
  // room around it comes only with LayoutMainWindow.
  EXPECT_EQ(runtime::GetControlAttribute(464, runtime::ScrollAreaInnerWidth), canvasWidth);
  EXPECT_EQ(runtime::GetControlAttribute(464, runtime::ScrollAreaInnerHeight), canvasHeight);
  EXPECT_EQ(runtime::GetControlWidth(124), canvasWidth);
  EXPECT_EQ(runtime::GetControlHeight(124), canvasHeight);
  EXPECT_EQ(runtime::GetControlAttribute(465, runtime::ScrollAreaInnerWidth), 1280);
  EXPECT_EQ(runtime::GetControlAttribute(525, runtime::SplitterFirstMinimum), 20);
  EXPECT_EQ(runtime::GetControlAttribute(525, runtime::SplitterSecondMinimum), 40);
  // The division comes first and drops the rest, so the order of the two steps must stay: 1366 /
  // 100 * 70 is 910, while 1366 * 70 / 100 would be 956.
  EXPECT_EQ(runtime::GetControlState(525), runtime::GetMonitorWidth(0) / 100 * 70);
  // The build leaves a gap of 5 between the splitter and the option bar; LayoutMainWindow later
  // sets the bar directly below the splitter.
  EXPECT_EQ(runtime::GetControlTop(158), runtime::GetControlTop(525) + runtime::GetControlHeight(525) + 5);
  // No picture files were staged for this test, so these two images are ones the build makes
  // itself at a fixed size.
  EXPECT_EQ(runtime::GetImageWidth(shell::ImageNumbers::TextColourSwatch), 100);
  EXPECT_EQ(runtime::GetImageHeight(shell::ImageNumbers::ThreeViewHintA3), 82);
}

// The function works on the number alone, so this test needs no fixture and no window, and it can
// try widths the monitor at hand does not have.
TEST(MainWindowSplitter, FirstDivisionIsSeventyPixelsPerWholeHundredOfTheMonitorWidth) {
  // Only whole hundreds count: 1024 gives 10 * 70 = 700 and 1920 gives 19 * 70 = 1330. Below 100
  // there is no whole hundred, so 99 gives 0.
  const std::pair<int, int> kCases[] = {{1024, 700}, {1366, 910}, {1920, 1330}, {99, 0}};
  for (const auto &[monitor, position] : kCases) {
    EXPECT_EQ(shell::program::SplitterPositionForMonitor(monitor), position) << monitor;
  }
}

// The picture files are left out on purpose. A missing file may cost a button its picture, but
// never the control, the status bar or the tool tip.
TEST_F(MainWindowTest, WithEveryPictureMissingEverythingIsStillMade) {
  build();
  for (const Expected &row : kControls) {
    // The loop goes on after a failure, so one run names every control that is missing.
    EXPECT_TRUE(runtime::IsControlValid(row.Number)) << row.Number;
  }
  // This proves that the files really were absent; without it the test could pass with pictures
  // left over from another one.
  EXPECT_FALSE(runtime::IsImageValid(shell::ImageNumbers::Cursor));
  EXPECT_TRUE(runtime::IsImageValid(shell::ImageNumbers::ArrowRedUp)) << "made, not loaded";
  EXPECT_TRUE(runtime::IsStatusBarValid(496));
  EXPECT_TRUE(runtime::GetControlHandle(419)->toolTip().contains(QStringLiteral("Auswahl")));
}

// ---- tool tips ----

QString ShownText(int control) {
  // The tips are rich text, so the test lets Qt lay them out and compares the words a reader sees,
  // not the markup.
  QTextDocument document;
  document.setHtml(runtime::GetControlHandle(control)->toolTip());
  // An image in the document turns into an object replacement character in the plain text. It is
  // removed first, then simplified() joins line breaks and runs of spaces into single spaces,
  // including those the image leaves behind.
  return document.toPlainText().remove(QChar::ObjectReplacementCharacter).simplified();
}

// Connects a control with the row of the language table that holds its tip's title and text.
struct LangTip {
  int Control;
  int Row;
};
// Two controls may share a row: 426 and 428 both show the tip of row 7. Rows 16 and 17 belong to
// the push buttons 110 and 30.
const LangTip kLangTips[] = {{419, 1},  {442, 2}, {429, 3},  {437, 4},  {423, 5},  {450, 6},
                             {426, 7},  {428, 7}, {436, 8},  {430, 9},  {431, 10}, {432, 11},
                             {143, 12}, {36, 13}, {447, 14}, {110, 16}, {30, 17},  {443, 18}};

TEST_F(MainWindowTest, ToolTipsCarryTheLanguageFileTextsUnderTheirTitles) {
  stagePictures();
  build();
  for (const LangTip &tip : kLangTips) {
    SCOPED_TRACE(tip.Control);
    const QString title = shell::GetLangText(tip.Row, shell::LangColumn::TipTitle);
    const QString text = shell::GetLangText(tip.Row, shell::LangColumn::TipText);
    // An empty title would mean that the language file was not read, and the comparison below
    // would then prove little.
    ASSERT_FALSE(title.isEmpty());
    // The expected words go through simplified() as well, because ShownText has already reduced
    // the spaces and line breaks on its side.
    EXPECT_EQ(ShownText(tip.Control), (title + u' ' + text).simplified());
    // The bold tag surrounds the title, so its presence shows that there is one; the test with the
    // empty language table relies on the same sign.
    EXPECT_TRUE(runtime::GetControlHandle(tip.Control)->toolTip().contains(QStringLiteral("<b>")));
    // every one has an icon beside its title, except the line-type list
    EXPECT_EQ(runtime::GetControlHandle(tip.Control)->toolTip().contains(QStringLiteral("<img")),
              tip.Control != 143);
  }
}

TEST_F(MainWindowTest, FixedTipsKeepTheirTitlesAndUndoRedoHavePlainTips) {
  stagePictures();
  build();
  struct FixedTip {
    int Control;
    const char *Shown;
  };
  // These tips do not come from the language rows checked above. Title and text stand in one
  // string with a single space between them, the form ShownText returns.
  const FixedTip kFixedTips[] = {
      {575, "Abschnitt/Überschrift Ein Abschnitt entspricht einer Überschrift."},
      {583, "Aufgabe/Formel Einfügen eines Aufgabenblocks/Formel"},
      {421, "Ergebnisbox Aufgabe eingeben, erlaubte Zeichen, (0 bis 9, + - : x); Aufgabe mit dem = Zeichen "
            "beenden."},
      {414, "Actionbox Aufgabe eingeben, erlaubte Zeichen, (0 bis 9, + - : x); Aufgabe mit dem = Zeichen "
            "beenden."},
      {65, "Moneybox Einfügen von Münzen und Scheinen"},
      {92, "Navigation Letzte Seite"},
      {31, "HOWTO Anleitung vorhanden"},
  };
  for (const FixedTip &tip : kFixedTips) {
    // The expected strings hold umlauts as UTF-8 bytes, so they must be read with fromUtf8;
    // fromLatin1 would turn each umlaut into two characters.
    EXPECT_EQ(ShownText(tip.Control), QString::fromUtf8(tip.Shown)) << tip.Control;
  }
  // The undo and redo tips are compared as they are, without ShownText, which shows that they
  // carry no markup at all.
  EXPECT_EQ(runtime::GetControlHandle(122)->toolTip(), QStringLiteral("Letzte Aktion rückgängig"));
  EXPECT_EQ(runtime::GetControlHandle(123)->toolTip(),
            QStringLiteral("Letzte Rückgangig-Aktion wiederherstellen"));
  // These buttons have no tip; a text given to one of them has to be added to the expectations
  // here.
  for (const int untipped : {438, 439, 427, 422, 451}) {
    EXPECT_TRUE(runtime::GetControlHandle(untipped)->toolTip().isEmpty()) << untipped;
  }
}

TEST_F(MainWindowTest, WithAnEmptyLanguageTableTheTipsHaveNoTitleAndTheHandwritingButtonNoCaption) {
  // SetUp has already loaded the language file, so the table is emptied again here. This has to
  // happen before the build, which takes the tips and captions from it.
  shell::ResetDataModel();
  build();
  for (const LangTip &tip : kLangTips) {
    // Without a title the bold tag is left out too, so no empty pair of tags remains in the tip.
    EXPECT_FALSE(runtime::GetControlHandle(tip.Control)->toolTip().contains(QStringLiteral("<b>")))
        << tip.Control;
    // The tip's markup itself may still exist; what counts is that no words are left to read in
    // it.
    EXPECT_TRUE(ShownText(tip.Control).isEmpty()) << tip.Control;
  }
  // The caption comes from row 16 of the same table. The button is still made, only without a
  // text.
  EXPECT_TRUE(runtime::GetControlText(110).isEmpty());
}

} // namespace
} // namespace mainwindowtest
