// The Actionbox on a test board with the real answer bar: the start of a written
// calculation, the box's picture with its marks and typed figures, the close of a
// calculation and the commit of the box into records.
#include "arithmetic/term_state.h"
#include "arithmetic/written_dispatch.h"
#include "arithmetic/written_exchange_drawing.h"
#include "arithmetic/written_state.h"
#include "board/tools/boxes/action_box.h"
#include "board/tools/boxes/action_box_geometry.h"
#include "board/tools/boxes/calc_box.h"
#include "board/tools/boxes/calc_box_typing.h"
#include "runtime/controls.h"
#include "runtime/core/list.h"
#include "runtime/fonts.h"
#include "runtime/images.h"
#include "runtime/menus.h"
#include "runtime/raster_drawing.h"
#include "runtime/status_bar.h"
#include "runtime/text_drawing.h"
#include "runtime/windows.h"
#include "shell/board_items.h"
#include "shell/object_kinds.h"
#include "shell/object_lists.h"
#include "shell/option_panel_builders.h"
#include "shell/typing_keys.h"
#include "tests/board/tool_frame_fixture.h"

#include <QFontMetrics>
#include <QWidget>
#include <cmath>

namespace {

using shell::Globals;
namespace C = shell::ControlNumbers;
namespace W = shell::WindowNumbers;
namespace M = shell::WorkModeCodes;
namespace K = shell::ObjectKindCodes;
namespace F = shell::FontNumbers;
namespace Items = shell::ItemNumbers;
namespace Names = shell::BoardItemNames;

// The calculator icon has one flat colour, so a single probed pixel inside the box's picture tells
// whether the icon was drawn there.
constexpr QRgb kTestIconRed = 0xFFFF0000u; // the test's calculator icon, opaque red (0xAARRGGBB)
constexpr int kTestIconSide = 6;
constexpr float kBoxTypedX = 200; // where the box was typed, canvas pixels at zoom 5
constexpr float kBoxTypedY = 120;
constexpr int kNoWindowShortcut = -1;

class ActionBox : public boardtest::ToolFrameTest {
protected:
  void SetUp() override {
    ToolFrameTest::SetUp();
    // The main window has to exist before a calculation starts, because the tests ask it for the
    // keys bound to the Return, Left and Delete shortcuts. The controls made below go onto the
    // board's window instead.
    runtime::OpenAppWindow(W::Main, 0, 0, 200, 100, QStringLiteral("Brettolo"));
    runtime::UseWindowForControls(boardtest::kWindow);
    runtime::CreateHelpViewControl(C::HelpView, 0, 0, 100, 100, QString());
    runtime::MakeFont(F::ComicSans10Bold, QStringLiteral("Comic Sans MS"), 10, runtime::FontBold);
    // The panel's start values are set before the answer bar is built, and the bar is the real
    // one, so the tests can read its fields and their hidden state.
    shell::panels::SetArithmeticPanelStartValues();
    shell::panels::BuildAnswerBar();
    runtime::CreateContainerControl(C::CalcButtonColumn, 0, 0, 30, 120);
    // The main window's layout after a zoom change reads the splitter and the option bar.
    runtime::CreateContainerControl(C::Splitter, 0, 0, 400, 300);
    runtime::CreateContainerControl(C::OptionBar, 0, 0, 400, 40);
    // The column starts hidden, so finding it visible later proves that the start of a calculation
    // showed it.
    runtime::SetControlHidden(C::CalcButtonColumn, true);
    runtime::CreateStatusBar(C::StatusBar, boardtest::kWindow);
    runtime::AddStatusBarField(C::StatusBar, 30);
    // This second field, number 1, takes the rest of the bar and is where the report of a solved
    // task is read.
    runtime::AddStatusBarField(C::StatusBar, runtime::kStatusFieldRest);
    runtime::AddMenuItem(Items::Zoom10, QStringLiteral("10"));
    runtime::AddMenuItem(Items::Zoom20, QStringLiteral("20"));
    const int icon = runtime::MakeImage(shell::ImageNumbers::ActionBox, kTestIconSide, kTestIconSide, 32);
    // A result of 1 is taken to mean that the image was made under the number asked for; any other
    // result is used as the image's number itself.
    runtime::GetImageHandle(icon == 1 ? shell::ImageNumbers::ActionBox : icon)->fill(kTestIconRed);
    // From here on Host() reaches the real Actionbox code, which several tests call directly
    // without starting a calculation.
    board::InstallActionBoxHost();
    // These values are global and outlive a test, so each test sets them back before it begins. A
    // ZoomBeforeCalc of 10 left over would make a box look as if it had been built at zoom 10.
    board::ReopenedBoxId = 0;
    board::ZoomBeforeCalc = 0;
    arithmetic::ResetTermState();
    arithmetic::ResetWrittenState();
  }
  void TearDown() override {
    // The host is taken out first, because a test may have installed one that lived on its own
    // stack and is gone by now.
    arithmetic::SetWrittenCalcHost(nullptr);
    runtime::DisposeImage(shell::ImageNumbers::ActionBox);
    runtime::CloseAppWindow(W::Main);
    ToolFrameTest::TearDown();
  }

  // The board at a zoom with the menu's marks as the program sets them.
  static void UseZoom(int zoom) {
    boardtest::SheetChoice sheet;
    sheet.ZoomLevel = zoom;
    boardtest::UseSheet(sheet);
    // The three marks are set by hand to agree with the sheet's zoom, so at most one is on. A zoom
    // other than 5, 10 or 20 would leave all three off.
    runtime::SetMenuItemChecked(boardtest::kMenu, Items::Zoom5, zoom == 5);
    runtime::SetMenuItemChecked(boardtest::kMenu, Items::Zoom10, zoom == 10);
    runtime::SetMenuItemChecked(boardtest::kMenu, Items::Zoom20, zoom == 20);
  }

  // The task typed at zoom 5 where the calculator icon stands, then "=" at `zoom`: the check
  // and the start, as the event loop runs them.
  static void StartTask(const char *task, int zoom = 10) {
    // The icon is placed at zoom 5, where canvas pixels and unzoomed places agree. A larger zoom
    // is applied only afterwards, so the start has to carry the place over: an X of 200 becomes
    // about 400 at zoom 10.
    UseZoom(5);
    Globals.WorkMode = M::ActionBoxTaskEntry;
    Globals.ActiveSpriteName = Names::CalcBox.toString();
    // The tool's start leaves no records of an earlier task.
    runtime::EmptyList(arithmetic::TermGlobals().TermSteps);
    shell::BoardSprite &icon = AddSprite(Names::CalcBox, kBoxTypedX, kBoxTypedY);
    // Home and place are equal here because the sprite is added at zoom 5.
    icon.HomeX = kBoxTypedX;
    icon.HomeY = kBoxTypedY;
    if (zoom != 5) {
      Globals.ZoomLevel = static_cast<float>(zoom);
      board::ApplyZoomLevel(zoom);
      runtime::SetMenuItemChecked(boardtest::kMenu, Items::Zoom5, false);
      runtime::SetMenuItemChecked(boardtest::kMenu, Items::Zoom10, zoom == 10);
      runtime::SetMenuItemChecked(boardtest::kMenu, Items::Zoom20, zoom == 20);
    }
    shell::BindBoardTypingKeys();
    // A failed ASSERT leaves just this helper, not the test that called it. The calculation is
    // then not started, and the caller's own checks run on without it.
    ASSERT_EQ(board::CheckTermOfCalcBoxInUse(QString::fromUtf8(task)).Rejected, 0);
    board::StartWrittenCalculation();
  }

  // Returns pointers into the live list in list order, so they hold only as long as those sprites
  // stay in it. Fetch them again after a rebuild or a commit.
  static std::vector<shell::BoardSprite *> Named(QStringView name) {
    std::vector<shell::BoardSprite *> found;
    for (shell::BoardSprite &sprite : shell::BoardSprites) {
      if (sprite.Name == name) {
        found.push_back(&sprite);
      }
    }
    return found;
  }
  static shell::BoardSprite &Box() {
    const auto boxes = Named(Names::ActionBox);
    EXPECT_EQ(boxes.size(), 1U);
    // With no box on the board the count check above fails without stopping the test. This empty
    // sprite gives the caller something to read instead of a null pointer.
    static shell::BoardSprite none;
    return boxes.empty() ? none : *boxes.front();
  }
  // This is the live picture, not a snapshot. A test that compares before and after a rebuild
  // takes a copy() first.
  static QImage &BoxPicture() { return *runtime::GetImageHandle(Box().Image); }
  static arithmetic::WrittenCalcHost &Host() { return arithmetic::WrittenHost(); }
  static arithmetic::WrittenCalcState &State() { return arithmetic::WrittenGlobals(); }
  static bool Hidden(int control) { return runtime::IsControlHidden(control); }
  static int ReturnItem() { return runtime::FindWindowShortcutItem(W::Main, runtime::KeyReturn); }
  static bool IsBlueOpaque(QRgb pixel) {
    // The alpha test separates drawn digits from the column mark, which is just as blue but keeps
    // the sheet's alpha of 0x2B. Red below 0x40 shuts out the white sheet, and the thresholds let
    // slightly softened glyph edges count.
    return qAlpha(pixel) == 0xFF && qBlue(pixel) > 0xC0 && qRed(pixel) < 0x40;
  }
  // Opaque blue pixels of the picture inside a rectangle.
  static int BluePixels(const QImage &picture, QRect area) {
    int count = 0;
    // Clipping keeps pixel() within the picture. An area wholly outside becomes empty, the loops
    // do not run and the count is 0.
    area &= picture.rect();
    for (int y = area.top(); y <= area.bottom(); ++y) {
      for (int x = area.left(); x <= area.right(); ++x) {
        count += IsBlueOpaque(picture.pixel(x, y)) ? 1 : 0;
      }
    }
    return count;
  }
  static void AddCell(int x, int y, int size, const char *text) {
    arithmetic::AddActionBoxCell(x, y, size, text);
  }
};

TEST_F(ActionBox, StartingACalculationShowsTheAnswerBarRebindsTheKeysAndPlacesTheBox) {
  StartTask("75-32");
  EXPECT_EQ(Globals.WorkMode, M::WrittenArithmetic);
  EXPECT_FALSE(Hidden(C::CalcButtonColumn));
  EXPECT_FALSE(Hidden(C::AnswerBar));
  EXPECT_FALSE(Hidden(C::AnswerField));
  EXPECT_TRUE(runtime::IsWindowHidden(W::ObjectControl));
  EXPECT_EQ(ReturnItem(), Items::CalcReturn);
  EXPECT_EQ(runtime::FindWindowShortcutItem(W::Main, runtime::KeyLeft), kNoWindowShortcut);
  EXPECT_EQ(runtime::FindWindowShortcutItem(W::Main, runtime::KeyDelete), kNoWindowShortcut);
  EXPECT_EQ(State().WrittenCalcOperator, "-");
  EXPECT_TRUE(runtime::GetControlText(C::HelpView).endsWith(QStringLiteral("minus.html")));
  // The first picture took the calculator icon's place: the box stands where it was typed,
  // at zoom 10 and snapped onto the grid.
  const double c = Globals.CellPixels;
  // The typed place doubles from zoom 5 to zoom 10 and is then rounded to whole cells: 2 * 200 =
  // 400, divided by the cell, rounded and multiplied back.
  EXPECT_FLOAT_EQ(Globals.ToolAnchorX, static_cast<float>(std::round(2 * kBoxTypedX / c) * c));
  // The sprite lies one pixel left of the anchor. The test of the close takes this pixel into
  // account when it halves the place.
  EXPECT_FLOAT_EQ(Box().X, Globals.ToolAnchorX - 1);
  EXPECT_EQ(Globals.ActiveSpriteName, Names::ActionBox);
  EXPECT_EQ(runtime::GetControlState(C::ActionBoxButton), 1);

  // A second "=" only presses the tool button again.
  const auto cells = State().ActionBoxCells.size();
  const int stage = State().WrittenCalcStage;
  // The button is released by hand, so that finding it pressed afterwards can only come from the
  // second call. The unchanged cells and stage show that the calculation was not begun anew.
  runtime::SetControlState(C::ActionBoxButton, 0);
  board::StartWrittenCalculation();
  EXPECT_EQ(runtime::GetControlState(C::ActionBoxButton), 1);
  EXPECT_EQ(State().ActionBoxCells.size(), cells);
  EXPECT_EQ(State().WrittenCalcStage, stage);
}

TEST_F(ActionBox, TheHelpPageFollowsTheOperator) {
  // Each sign leads to its own page. The tasks are read as UTF-8, since the multiplication dot is
  // not an ASCII character.
  const std::pair<const char *, const char *> cases[] = {
      {"3+4", "plus.html"}, {"7-4", "minus.html"}, {"3·4", "multi.html"}, {"8:4", "divi.html"}};
  for (const auto &[task, page] : cases) {
    SCOPED_TRACE(task);
    StartTask(task);
    EXPECT_TRUE(runtime::GetControlText(C::HelpView).endsWith(QString::fromUtf8(page)))
        << runtime::GetControlText(C::HelpView).toStdString();
    Globals.WorkMode = M::Idle;
    // All four tasks share one fixture, so the state and the cells are emptied here; otherwise the
    // next task would start on top of this one's.
    arithmetic::ClearWrittenCalcState();
    State().ActionBoxCells.clear();
  }
}

// A label is measured in its own font: the longest line wide, every line high (an empty
// last line as high as the tallest), and the frame: 2 pixels, or twice the edge when sunken.
TEST_F(ActionBox, ALabelIsMeasuredLineByLineInItsOwnFont) {
  constexpr int kSunken = 0x20000;
  // The text makes three lines: \r\n is one break, and the closing \r opens an empty third line.
  // Counting \r and \n apart would give four.
  runtime::SetControlText(C::DivisionCaption, QStringLiteral(" : 12 = \r\n7\r"));
  const QFontMetrics metrics(runtime::GetControlHandle(C::DivisionCaption)->font());
  int width = 0;
  int height = 0;
  Host().MeasureControl(C::DivisionCaption, width, height, 0);
  EXPECT_EQ(width, metrics.horizontalAdvance(QStringLiteral(" : 12 = ")) + 2);
  // The plain frame adds 2 pixels in all, so what remains must divide evenly among the three
  // lines.
  const int line = height - 2;
  EXPECT_EQ(line % 3, 0) << "three lines of the same height";
  EXPECT_GE(line / 3, metrics.height());
  int sunkenWidth = 0;
  int sunkenHeight = 0;
  Host().MeasureControl(C::DivisionCaption, sunkenWidth, sunkenHeight, kSunken);
  // The sunken frame adds 4 pixels in all where the plain one adds 2, hence 2 more in each
  // direction.
  EXPECT_EQ(sunkenWidth, width + 2);
  EXPECT_EQ(sunkenHeight, height + 2);
}

TEST_F(ActionBox, ThePictureIsATranslucentSheetWithTheIconAndTheCellsInTheirFonts) {
  UseZoom(5);
  AddSprite(Names::CalcBox, kBoxTypedX, kBoxTypedY);
  Globals.ToolAnchorX = kBoxTypedX;
  Globals.ToolAnchorY = kBoxTypedY;
  Host().RebuildActionBoxImage(board::RebuildAtAnchor);
  const int c = static_cast<int>(std::lround(Globals.CellPixels));
  // A box without cells still has a least size: two cells wide and one high, plus 4 pixels for the
  // edge.
  EXPECT_EQ(BoxPicture().width(), 2 * c + 4);
  EXPECT_EQ(BoxPicture().height(), c + 4);
  EXPECT_EQ(BoxPicture().pixel(1, 1), kTestIconRed);
  // The far corner shows the bare sheet: white with an alpha of 0x2B, so the board behind stays
  // visible.
  EXPECT_EQ(BoxPicture().pixel(2 * c, c), 0x2BFFFFFFu);

  std::vector<runtime::DrawnText> drawn;
  // The recorder writes into a local vector by reference. It is removed right after the rebuild,
  // before any ASSERT can leave the test and let it outlive the vector.
  runtime::SetDrawnTextRecorder([&drawn](const runtime::DrawnText &text) { drawn.push_back(text); });
  AddCell(c, c / 3, arithmetic::kDigitFontSize, "7");
  AddCell(2 * c, c / 3, arithmetic::kCarryFontSize, "1");
  Host().RebuildActionBoxImage(board::RebuildInPlace);
  runtime::SetDrawnTextRecorder({});
  // A rebuild draws the cells in the order they were added, so drawn[0] is the large 7 and
  // drawn[1] the small 1.
  ASSERT_EQ(drawn.size(), 2U);
  EXPECT_EQ(drawn[0].Font, *runtime::GetFontHandle(F::ArithmeticLarge));
  EXPECT_EQ(drawn[1].Font, *runtime::GetFontHandle(F::ArithmeticSmall));
  EXPECT_GT(BluePixels(BoxPicture(), QRect(c, c / 3, c, c)), 0);
  // Only the large cell widens the box: one character, one cell more, the edge.
  EXPECT_EQ(BoxPicture().width(), 3 * c + 4);
}

TEST_F(ActionBox, RebuildsKeepTheBoxInPlaceAndInItsListPlace) {
  UseZoom(10);
  AddSprite(Names::CalcBox, kBoxTypedX, kBoxTypedY);
  AddSprite(Names::SetSquare, 0, 0);
  Globals.ToolAnchorX = kBoxTypedX;
  Globals.ToolAnchorY = kBoxTypedY;
  // The order of the names stands for the order of the list, so a box removed and added again at
  // the end would show up as a difference.
  const auto names = [] {
    QStringList order;
    for (const shell::BoardSprite &sprite : shell::BoardSprites) {
      order << sprite.Name;
    }
    return order;
  };
  // The board's items include the box's place from the start.
  const QStringList expected = names();
  ASSERT_EQ(expected.count(Names::ActionBox.toString()), 1);
  // Another sprite is current: the box is found by its name and replaced where it lies.
  runtime::StepToLastElement(shell::BoardSprites);
  Host().RebuildActionBoxImage(board::RebuildAtAnchor);
  EXPECT_EQ(names(), expected);
  // The place is noted after the first rebuild, which set it from the anchor. Two rebuilds in
  // place follow, so a pixel of offset applied anew each time would add up and be noticed.
  const float x = Box().X;
  const float y = Box().Y;
  runtime::StepToLastElement(shell::BoardSprites);
  Host().RebuildActionBoxImage(board::RebuildInPlace);
  Host().RebuildActionBoxImage(board::RebuildInPlace);
  EXPECT_FLOAT_EQ(Box().X, x);
  EXPECT_FLOAT_EQ(Box().Y, y);
  EXPECT_EQ(names(), expected);
}

TEST_F(ActionBox, TheReturnToZoomFiveHalvesEveryCellOfAZoomTenBox) {
  UseZoom(5);
  AddCell(60, 20, arithmetic::kDigitFontSize, "7");
  AddCell(91, 41, arithmetic::kCarryFontSize, "1");
  // This value tells the rebuild that the cells were laid out at zoom 10 and have to be halved.
  board::ZoomBeforeCalc = 10;
  Host().RebuildActionBoxImage(board::RebuildForZoomFive);
  const auto &cells = State().ActionBoxCells;
  EXPECT_EQ(cells[0].X, 30);
  EXPECT_EQ(cells[0].Y, 10);
  // The halves are whole numbers and the remainder is dropped: 91 becomes 45 and 41 becomes 20.
  EXPECT_EQ(cells[1].X, 45);
  EXPECT_EQ(cells[1].Y, 20);
}

// The mark leaves the picture's alpha: its background turns a faint blue, and the digits in
// it stay solid blue; the next rebuild takes it away.
TEST_F(ActionBox, TheMarkedColumnTurnsFaintBlueAndKeepsTheAlpha) {
  UseZoom(10);
  Globals.ToolAnchorX = kBoxTypedX;
  Globals.ToolAnchorY = kBoxTypedY;
  const int c = static_cast<int>(std::lround(Globals.CellPixels));
  AddCell(2 * c, c, arithmetic::kDigitFontSize, "8");
  Host().RebuildActionBoxImage(board::RebuildAtAnchor);
  // The digit's solid pixels are counted before the mark is set. The same count afterwards shows
  // that the mark neither covered nor thinned the figure.
  const int digits = BluePixels(BoxPicture(), QRect(2 * c, c, c, c));
  ASSERT_GT(digits, 0);
  Host().HighlightActionBoxCell(2 * c, c, c, 2 * c, 1);
  // The mark begins a fifth of a cell above the cell's top. With a cell of 30 this probe lies at
  // (61, 25), in the corner of the mark and clear of the digit.
  const QRgb faint = BoxPicture().pixel(2 * c + 1, c - c / 5 + 1);
  EXPECT_EQ(qAlpha(faint), 0x2B);
  EXPECT_EQ(qBlue(faint), 0xFF);
  EXPECT_EQ(qRed(faint), 0);
  EXPECT_EQ(BluePixels(BoxPicture(), QRect(2 * c, c, c, c)), digits);
  Host().RebuildActionBoxImage(board::RebuildInPlace);
  // Red is back at 0xFF, the white of the sheet, so the mark lives only in the picture and is not
  // kept with the cells.
  EXPECT_EQ(qRed(BoxPicture().pixel(2 * c + 1, c - c / 5 + 1)), 0xFF);
}

// The real host, logging its rebuilds, typed figures and board redraws.
struct LoggingActionBoxHost : board::ActionBoxHost {
  // Each override writes its entry before it calls the real method, so a rebuild stands in the log
  // ahead of the figures drawn after it.
  QStringList Log;
  void RedrawBoard() override {
    Log << QStringLiteral("redraw");
    ActionBoxHost::RedrawBoard();
  }
  void RebuildActionBoxImage(int mode) override {
    Log << QStringLiteral("rebuild");
    ActionBoxHost::RebuildActionBoxImage(mode);
  }
  void DrawTextIntoActionBox(int x, int y, int fontSize, const std::string &text) override {
    Log << QString::fromStdString(text);
    ActionBoxHost::DrawTextIntoActionBox(x, y, fontSize, text);
  }
};

// The figures typed into the exchange fields appear in the picture with their strike marks,
// and the board is redrawn after them; an unchanged reduced digit only redraws.
TEST_F(ActionBox, TypedExchangeFiguresAppearInThePictureAtOnce) {
  // The ones need an exchange, since 2 is less than 8: the 2 becomes 12 and the 5 is reduced to 4.
  // Those are the figures typed below.
  StartTask("52-38");
  LoggingActionBoxHost host;
  // The logging host goes in after the start, so the log holds nothing of the first picture.
  arithmetic::SetWrittenCalcHost(&host);
  runtime::SetControlText(C::BorrowNewField, QStringLiteral("12"));
  runtime::SetControlText(C::BorrowLendField, QString());
  arithmetic::DrawSubtractionEntries();
  const QImage marked = BoxPicture().copy();
  // Whatever was logged before the typed 12 is cut off. What remains shows the order: the figure,
  // its strike mark, then one redraw of the board.
  EXPECT_EQ(host.Log.mid(host.Log.indexOf(QStringLiteral("12"))),
            QStringList({QStringLiteral("12"), QStringLiteral("/"), QStringLiteral("redraw")}));

  runtime::SetControlText(C::BorrowLendField, QStringLiteral("4"));
  host.Log.clear();
  // The lend field has changed from empty to 4, so the picture is built anew and the typed figures
  // are drawn again on top.
  arithmetic::DrawSubtractionEntriesIfChanged();
  EXPECT_EQ(host.Log.front(), QStringLiteral("rebuild"));
  EXPECT_EQ(host.Log.back(), QStringLiteral("redraw"));
  EXPECT_TRUE(host.Log.contains(QStringLiteral("4")));
  const QImage reduced = BoxPicture().copy();
  EXPECT_NE(reduced, marked);
  EXPECT_GT(BluePixels(reduced, reduced.rect()), BluePixels(marked, marked.rect()));
  host.Log.clear();
  arithmetic::DrawSubtractionEntriesIfChanged();
  // With the same 4 still in the field there is no rebuild and no figure in the log, and the
  // picture stays the same to the pixel.
  EXPECT_EQ(host.Log, QStringList({QStringLiteral("redraw")}));
  EXPECT_EQ(BoxPicture(), reduced);
}

struct ActionBoxCommitCase {
  const char *Name;
  int Zoom;
};

TEST_F(ActionBox, TheCommitWritesTheHeadAndOneRecordPerCellUnzoomed) {
  for (const ActionBoxCommitCase &c :
       {ActionBoxCommitCase{"zoom 5", 5}, ActionBoxCommitCase{"zoom 10", 10}}) {
    SCOPED_TRACE(c.Name);
    // Both zooms run in one fixture, so the records are emptied for the count of four to hold in
    // the second round too.
    shell::ResetDataModel();
    UseZoom(c.Zoom);
    Globals.CurrentPage = 1;
    Globals.ToolAnchorX = kBoxTypedX;
    Globals.ToolAnchorY = kBoxTypedY;
    Globals.WorkMode = M::WrittenArithmetic;
    State().ActionBoxCells.clear();
    AddCell(40, 20, arithmetic::kDigitFontSize, "7");
    AddCell(60, 20, arithmetic::kDigitFontSize, "5");
    AddCell(58, 6, arithmetic::kCarryFontSize, "1");
    Host().RebuildActionBoxImage(board::RebuildAtAnchor);
    AddSprite(Names::CalcBox, 10, 10);
    // The first icon in the list is the one checked after the commit. Its place is set outright,
    // so a sprite moved in an earlier round starts from 10 again.
    shell::BoardSprite &icon = *Named(Names::CalcBox).front();
    icon.X = 10;
    icon.Y = 10;
    // This is a copy on purpose: the commit changes the sprite, and the records are compared with
    // the values from before it.
    const shell::BoardSprite box = Box();
    const float zoom = static_cast<float>(Globals.ZoomFactor);
    Globals.TermText = QStringLiteral("75-32");
    // A parked digit and a term text are put in, so that finding them empty after the commit means
    // something.
    State().ArithCellTable[arithmetic::kParkedDigitRow][arithmetic::kCellColumnText] = "5";
    Calls().clear();
    board::CommitActionBox();

    std::vector<shell::DrawingObject> records(shell::ObjectList.begin(), shell::ObjectList.end());
    // One head and three cells make four records. The ASSERT stops the test before records[0] is
    // read from an empty list.
    ASSERT_EQ(records.size(), 4U);
    const shell::DrawingObject &head = records[0];
    EXPECT_EQ(head.GroupId, head.Id);
    EXPECT_EQ(head.Kind, K::ActionBox);
    EXPECT_FLOAT_EQ(head.X1, box.X / zoom);
    EXPECT_FLOAT_EQ(head.Y1, box.Y / zoom);
    // In the head X2 and Y2 hold the width and the height, not the far corner.
    EXPECT_FLOAT_EQ(head.X2, box.Width / zoom);
    EXPECT_FLOAT_EQ(head.Y2, box.Height / zoom);
    EXPECT_EQ(head.Colour, 0xFF0000);
    // The font sizes are recorded alike at both zooms; only places and extents are divided by the
    // zoom.
    const int sizes[] = {11, 11, 7};
    const float xs[] = {40, 60, 58};
    for (std::size_t i = 1; i < records.size(); ++i) {
      EXPECT_EQ(records[i].Id, head.Id + static_cast<int>(i));
      EXPECT_EQ(records[i].GroupId, head.Id);
      EXPECT_EQ(records[i].Kind, K::ActionBox);
      EXPECT_EQ(records[i].IntParam, sizes[i - 1]);
      // A cell's X is recorded relative to the box, without the box's own place. With a zoom
      // factor of 2, the carry at 58 is stored as 29.
      EXPECT_FLOAT_EQ(records[i].X1, xs[i - 1] / zoom);
    }
    EXPECT_EQ(records[3].Text, QStringLiteral("1"));
    // The whole box is recorded as added, as one action.
    const auto &recorded = shell::UndoList.items();
    ASSERT_EQ(recorded.size(), records.size());
    for (const shell::DrawingObject &record : recorded) {
      EXPECT_EQ(record.Suppressed, shell::UndoMarkers::ObjectAdded);
      EXPECT_EQ(record.UndoAction, recorded.front().UndoAction);
      EXPECT_EQ(record.GroupId, head.Id);
    }
    EXPECT_FLOAT_EQ(Box().HomeX, box.X / zoom);
    EXPECT_FLOAT_EQ(Named(Names::CalcBox).front()->X, box.X / zoom);
    // The icon moves to the box's unzoomed place, while its home comes from where it stood before,
    // the 10 set above.
    EXPECT_FLOAT_EQ(Named(Names::CalcBox).front()->HomeX, 10 / zoom);
    EXPECT_TRUE(State().ActionBoxCells.empty());
    EXPECT_TRUE(State().ArithCellTable[arithmetic::kParkedDigitRow][arithmetic::kCellColumnText].empty());
    EXPECT_TRUE(Globals.TermText.isEmpty());
    EXPECT_TRUE(Globals.ActiveSpriteName.isEmpty());
    EXPECT_TRUE(Calls().contains(QStringLiteral("EnterIdleMode")));
  }
}

// The close of a finished calculation at zoom 10 returns to zoom 5 with the box at its
// unzoomed place; with another item in use it only cleans up; at zoom 5 it keeps the zoom.
// Only a task worked to its end is reported solved.
TEST_F(ActionBox, ClosingAFinishedCalculationReturnsToZoomFiveOnlyForTheActionbox) {
  struct ActionBoxCloseCase {
    const char *Name;
    int Zoom;
    bool ActionBoxInUse;
    bool Solved = true; // closed as a solved task, or left unfinished
  };
  for (const ActionBoxCloseCase &c :
       {ActionBoxCloseCase{"box at zoom 10", 10, true}, ActionBoxCloseCase{"another item", 10, false},
        ActionBoxCloseCase{"box at zoom 5", 5, true},
        ActionBoxCloseCase{"box at zoom 10 left unfinished", 10, true, false}}) {
    SCOPED_TRACE(c.Name);
    // A round that returned from zoom 10 leaves 10 here, and a solved one leaves its report in the
    // status bar. Both are reset so that each case is judged on its own.
    board::ZoomBeforeCalc = 0;
    runtime::SetStatusFieldText(C::StatusBar, 1, QString());
    StartTask("75-32", c.Zoom);
    runtime::SetControlText(C::AnswerField, QStringLiteral("4"));
    runtime::SetControlText(C::BorrowNewField, QStringLiteral("12"));
    const float boxX = Box().X;
    const QSize size = BoxPicture().size();
    if (!c.ActionBoxInUse) {
      Globals.ActiveSpriteName = Names::SetSquare.toString();
    }
    // The close is called twice because a repeated call must change nothing more: a second halving
    // would put the box at a quarter of its place.
    for (int call = 0; call < 2; ++call) {
      if (c.Solved) {
        Host().CloseSolvedCalculation();
      } else {
        Host().CloseArithmeticInput();
      }
    }
    const bool zoomed = c.ActionBoxInUse && c.Zoom != 5;
    EXPECT_EQ(runtime::GetStatusFieldText(C::StatusBar, 1) == QStringLiteral("Aufgabe gelöst"),
              c.ActionBoxInUse && c.Solved);
    EXPECT_EQ(Globals.ZoomLevel, zoomed ? 5.0F : static_cast<float>(c.Zoom));
    // After a return the value still holds 10, the zoom the calculation was worked at; without a
    // return it stays 0.
    EXPECT_EQ(board::ZoomBeforeCalc, zoomed ? 10 : 0);
    EXPECT_EQ(runtime::GetMenuItemChecked(boardtest::kMenu, Items::Zoom5), zoomed || c.Zoom == 5);
    if (zoomed) {
      // The pixel between sprite and anchor is added before halving and taken off after it: 399
      // gives 400 / 2 - 1 = 199. A cell of tolerance leaves room for snapping onto the grid.
      EXPECT_NEAR(Box().X, (boxX + 1) / 2 - 1, Globals.CellPixels);
      EXPECT_LT(BoxPicture().width(), size.width());
    } else if (c.ActionBoxInUse) {
      EXPECT_FLOAT_EQ(Box().X, boxX);
      EXPECT_EQ(BoxPicture().size(), size);
    }
    // The fields are emptied and hidden and the Return key is released in all four cases, even
    // when another item is in use.
    EXPECT_TRUE(runtime::GetControlText(C::AnswerField).isEmpty());
    EXPECT_TRUE(runtime::GetControlText(C::BorrowNewField).isEmpty());
    EXPECT_TRUE(Hidden(C::AnswerField));
    EXPECT_TRUE(Hidden(C::BorrowRow));
    EXPECT_EQ(ReturnItem(), kNoWindowShortcut);
    arithmetic::ClearWrittenCalcState();
    State().ActionBoxCells.clear();
    // The sprites are dropped as well, because Box() expects exactly one box on the board in the
    // next round.
    shell::BoardSprites = shell::BoardSpriteList();
    Globals.WorkMode = M::Idle;
  }
}

} // namespace
