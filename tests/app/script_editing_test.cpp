// Reopening a script element with "Objekt bearbeiten": each kind back in the tool that made
// it, with its lines, caption or fields, and its commit replacing the element as one step;
// the picture-choice window with its controls, its way out and its refusal of one picture.
#include "app/event_loop.h"
#include "runtime/controls.h"
#include "runtime/core/list.h"
#include "runtime/core/text.h"
#include "runtime/dialogs.h"
#include "runtime/events.h"
#include "runtime/fonts.h"
#include "runtime/images.h"
#include "runtime/windows.h"
#include "shell/board_items.h"
#include "shell/board_scale.h"
#include "shell/codes.h"
#include "shell/global_state.h"
#include "shell/object_kinds.h"
#include "shell/object_lists.h"
#include "shell/script_steps.h"
#include "tests/app/event_fixture.h"
#include "tests/app/main_window_fixture.h"
#include "tests/app/start_up_windows.h"
#include "tests/support/temp_folder.h"
#include "worksheet/script_elements.h"
#include "worksheet/script_pictures.h"

#include <QDir>
#include <QImage>
#include <algorithm>

namespace {

namespace C = shell::ControlNumbers;
namespace K = shell::ObjectKindCodes;
namespace Modes = shell::WorkModeCodes;
namespace Windows = shell::WindowNumbers;
using programtest::CloseBox;
using programtest::ControlEvent;
using programtest::Deliver;
using programtest::TakeDialogs;
using runtime::RoundToInteger;
using shell::DrawingObject;
using shell::Globals;

// Drives the reopening, replacing and creating of script elements through window events. A test
// fills shell::ObjectList with records, names one in Globals.SelectedObjectId and delivers the
// edit button's event, then reads the controls and Globals that the handler has set. Commits are
// judged by the Suppressed flags: the replaced records stay in the list, hidden, with the new ones
// behind them, and undo swaps the two sets. The tests of two pictures go through the PictureChoice
// window instead of the board's text editor. Windows, event queue and Globals are shared state, so
// the fixture sets them up and clears windows and queue afterwards.
constexpr int kScreenDpi = 96;

class ScriptEditing : public mainwindowtest::MainWindowTest {
public:
  // Appends one record on page 1 and returns a reference to it, so that a caller can set further
  // fields in place. It is public and static because PutPair, a free function outside the fixture,
  // calls it too.
  static DrawingObject &Put(std::int32_t id, std::int32_t group, std::uint8_t kind,
                            const QString &text = {}) {
    // The new record goes in behind the list's current element, so the last one is made current
    // first; otherwise the order of the records would depend on where earlier code left the
    // current element.
    runtime::StepToLastElement(shell::ObjectList);
    DrawingObject &record = *runtime::AddElementAfterCurrent(shell::ObjectList);
    record.Id = id;
    record.GroupId = group;
    record.Kind = kind;
    record.Page = 1;
    record.Text = text;
    // Stays at the highest id put so far, whatever the order of the calls: after ids 1, 2 and 3 it
    // is 3, and putting id 2 later would not lower it.
    Globals.LastObjectId = std::max(Globals.LastObjectId, id);
    return record;
  }

protected:
  // The order counts: the windows are built first, then the display scale and the zoom are set,
  // and only then are the sheet's measures worked out in cells. A failed ASSERT here ends the
  // set-up, and the test's body is not run.
  void SetUp() override {
    MainWindowTest::SetUp();
    stagePictures();
    build();
    mainwindowtest::BuildStartUpWindows();
    // Opened hidden, so that the formula test can tell that reopening a formula is what shows it.
    runtime::OpenAppWindow(Windows::ObjectControl, 0, 0, 200, 100, QStringLiteral("Objektsteuerung"),
                           runtime::WindowHidden);
    runtime::CreateContainerControl(C::ObjectControlArrows, 0, 0, 60, 40);
    runtime::CreateButtonControl(C::ObjectControlApplyButton, 0, 50, 100, 25, QStringLiteral("Übernehmen"));
    // The two controls above went into the window just opened; this turns back to the main window
    // for whatever is created next.
    runtime::UseWindowForControls(Windows::Main);
    shell::ApplyDisplayScale(kScreenDpi);
    ASSERT_TRUE(shell::SetZoomScale(shell::StartZoomLevel));
    // Read after the zoom is set, because each sheet measure below is a multiple of it and would
    // not fit the zoom if taken earlier.
    const float cell = Globals.CellPixels;
    Globals.DocumentType = shell::DocumentTypeCodes::Script;
    Globals.SheetWidth = shell::SheetShortSideCells * cell;
    Globals.SheetHeight = shell::SheetLongSideCells * cell;
    Globals.SheetBorder = shell::WorksheetBorderCells * cell;
    Globals.MarginLeft = shell::PortraitMarginCells.Left * cell;
    Globals.MarginTop = shell::PortraitMarginCells.Top * cell;
    Globals.CurrentPage = 1;
    Globals.PageCount = 1;
    // The folder name ends in a slash, while the picture records of the tests hold bare names such
    // as "haus.png"; WritePicture saves into this same folder, so the two fit together.
    Globals.PictureFolder = pictures_.path() + u'/';
    Globals.BackupFolder = pictures_.path() + QStringLiteral("/backup/");
    ASSERT_TRUE(QDir().mkpath(Globals.BackupFolder));
    shell::ResetDeletedGroupIds();
    // Dialogs logged up to here are dropped, so that TakeDialogs returns only those of the test
    // itself.
    runtime::ClearDialogLog();
  }
  void TearDown() override {
    for (const int window : {Windows::PictureChoice, Windows::ObjectControl, Windows::AssignmentData,
                             Windows::ThreeViewSetup, Windows::PersonalSettings}) {
      // Tests differ in which windows they leave open; the picture choice, for one, is often
      // closed already by its commit or cancel button.
      if (runtime::IsWindowValid(window)) {
        runtime::CloseAppWindow(window);
      }
    }
    // Cleared after the windows are closed, so that no event for one of them is left over for
    // later.
    runtime::ClearEventQueue();
    MainWindowTest::TearDown();
  }

  // A text element: its head and its lines "Zeile 1" ... at y 10, 20, ...
  static void PutText(std::int32_t head, std::uint8_t kind, int lines) {
    // The head's id doubles as the group id of the whole element, and its Value holds the number
    // of lines. An element takes lines + 1 ids: PutText(3, kind, 3) uses 3 to 6, so the next head
    // must be 7 or higher.
    Put(head, head, kind, QStringLiteral("-1")).Value = static_cast<float>(lines);
    for (int i = 1; i <= lines; ++i) {
      Put(head + i, head, kind, QStringLiteral("Zeile %1").arg(i)).Y1 = static_cast<float>(10 * i);
    }
  }
  // Fills the whole picture with one colour, so that a single pixel is enough to tell which file
  // was loaded. The save is checked with EXPECT, since ASSERT cannot be used in a function that
  // returns a value.
  QString WritePicture(const QString &name, Qt::GlobalColor colour) const {
    QImage picture(64, 40, QImage::Format_RGB32);
    picture.fill(colour);
    const QString path = QDir(pictures_.path()).filePath(name);
    EXPECT_TRUE(picture.save(path));
    return path;
  }
  // The event names only the window and the button, not the element, so the selection has to be
  // set before it is delivered.
  static void Hammer(std::int32_t id) {
    Globals.SelectedObjectId = id;
    Deliver(ControlEvent(Windows::Main, C::EditMarkedObjectButton));
  }
  static const DrawingObject *Find(std::int32_t id) {
    const auto found = std::ranges::find(shell::ObjectList, id, &DrawingObject::Id);
    return found != shell::ObjectList.end() ? &*found : nullptr;
  }
  // Gives one flag for each record in list order, 1 for hidden. Comparing the whole vector checks
  // the number of records, their order and their visibility at once.
  static std::vector<std::uint8_t> Hidden() {
    std::vector<std::uint8_t> flags;
    for (const DrawingObject &record : shell::ObjectList) {
      flags.push_back(record.Suppressed);
    }
    return flags;
  }

  // Holds the test pictures and the backup folder. Each test has a fixture object of its own and
  // so starts with a new folder.
  testsupport::TempFolder pictures_;
};

TEST_F(ScriptEditing, AReopenedTextCommitsAsAReplacementThatUndoTakesBack) {
  PutText(1, K::ScriptChapter, 1);
  PutText(3, K::ScriptText, 3);
  Hammer(3);
  // Only the three lines are joined; the head's own text "-1" must not turn up in the editor.
  EXPECT_EQ(runtime::GetControlText(C::BoardTextEditor), QStringLiteral("Zeile 1\nZeile 2\nZeile 3"));
  EXPECT_EQ(Globals.WorkMode, Modes::TextBoxEntry);
  EXPECT_EQ(Globals.ScriptElementKind, shell::ScriptElementKindCodes::Text);
  // Both bars are locked while the element is open, so that no other tool can be started from
  // them; the commit unlocks the tool bar again.
  EXPECT_TRUE(runtime::IsControlDisabled(C::ScriptToolBar));
  EXPECT_TRUE(runtime::IsControlDisabled(C::ScriptMarkerPanel));

  runtime::SetControlText(C::BoardTextEditor, QStringLiteral("eins\nzwei\ndrei"));
  worksheet::CommitScriptElement(0);
  // the old text stays hidden right before the new one
  ASSERT_EQ(runtime::CountListElements(shell::ObjectList), 2 + 4 + 4);
  // Places 0 and 1 are the chapter, 2 to 5 the old text with its head, 6 to 9 the new one.
  EXPECT_EQ(Hidden(), (std::vector<std::uint8_t>{0, 0, 1, 1, 1, 1, 0, 0, 0, 0}));
  // Place 6 is the new head, so the first typed line is at place 7.
  EXPECT_EQ(std::next(shell::ObjectList.begin(), 7)->Text, QStringLiteral("eins"));
  EXPECT_EQ(Globals.ScriptElementEditOpen, 0);
  EXPECT_FALSE(runtime::IsControlDisabled(C::ScriptToolBar));

  Deliver(ControlEvent(Windows::Main, C::UndoButton));
  // Undo removes no record: the count stays 10 and only the flags of the two texts change places.
  EXPECT_EQ(Hidden(), (std::vector<std::uint8_t>{0, 0, 0, 0, 0, 0, 1, 1, 1, 1}));
}

TEST_F(ScriptEditing, EachTextKindReopensItsEditorWhereItsKindIsTyped) {
  struct Case {
    const char *Name;
    std::uint8_t Kind;
    bool AtLastLine;   // else at the top of the writing area
    float HeightCells; // 0: the sheet's height less two borders
  };
  const Case cases[] = {
      {"chapter", K::ScriptChapter, false, 6},
      {"section", K::ScriptSection, true, 6},
      {"text", K::ScriptText, false, 0},
      {"footnote", K::ScriptFootnote, true, 4},
  };
  const float cell = Globals.CellPixels;
  const float margin = 1.5F * Globals.SheetBorder;
  for (const Case &c : cases) {
    SCOPED_TRACE(c.Name);
    // Each round uses the ids 1 and 3 again, so the records of the round before have to go first.
    runtime::EmptyList(shell::ObjectList);
    PutText(1, K::ScriptChapter, 1);
    PutText(3, c.Kind, 2);
    // The chapter round reopens the first chapter, id 1, whose only line is at y 10; the other
    // rounds reopen the element with head 3, whose second and last line is at y 20.
    const std::int32_t head = c.Kind == K::ScriptChapter ? 1 : 3;
    const float lastY = c.Kind == K::ScriptChapter ? 10 : 20;
    Hammer(head);
    EXPECT_EQ(runtime::GetControlLeft(C::BoardTextEditor), RoundToInteger(margin));
    // For a section or footnote the editor starts at margin + 20, the y of the last line; for a
    // chapter or text it starts at the margin itself.
    EXPECT_EQ(runtime::GetControlTop(C::BoardTextEditor),
              RoundToInteger(c.AtLastLine ? margin + lastY : margin));
    EXPECT_EQ(runtime::GetControlHeight(C::BoardTextEditor),
              RoundToInteger(c.HeightCells > 0 ? c.HeightCells * cell
                                               : Globals.SheetHeight - 2 * Globals.SheetBorder));
    EXPECT_EQ(runtime::GetControlWidth(C::BoardTextEditor),
              RoundToInteger(Globals.SheetWidth - 2 * Globals.SheetBorder));
  }
}

TEST_F(ScriptEditing, APictureReopensInThePictureBoxWithEachCaptionLineOnALineOfItsOwn) {
  PutText(1, K::ScriptChapter, 1);
  WritePicture(QStringLiteral("haus.png"), Qt::blue);
  DrawingObject &picture = Put(3, 3, K::Picture, QStringLiteral("haus.png"));
  // X2 and Y2 hold the width and height here, not the opposite corner: they equal the 64 by 40
  // pixels of the file, and the expected editor width below is worked out from 64 alone.
  picture.X1 = 60;
  picture.Y1 = 80;
  picture.X2 = 64;
  picture.Y2 = 40;
  // Caption lines are records of the picture's own group, so their GroupId is the picture's id 3;
  // their order in the list gives the order of the lines in the editor.
  Put(4, 3, K::ScriptPictureCaption, QStringLiteral("Ein Haus"));
  Put(5, 3, K::ScriptPictureCaption, QStringLiteral("am Meer"));
  Hammer(3);
  EXPECT_EQ(Globals.WorkMode, Modes::PictureBox);
  EXPECT_EQ(Globals.ScriptElementEditOpen, 1);
  EXPECT_EQ(runtime::GetControlText(C::BoardTextEditor), QStringLiteral("Ein Haus\nam Meer"));
  EXPECT_FALSE(runtime::IsControlHidden(C::BoardTextEditor));
  EXPECT_TRUE(runtime::GetControlText(C::PictureFileField).endsWith(QStringLiteral("haus.png")));
  const QFont font = runtime::GetControlHandle(C::BoardTextEditor)->font();
  EXPECT_EQ(font.family(), QStringLiteral("Verdana"));
  EXPECT_TRUE(font.italic());
  // at the top of the writing area, over the picture's width less 4/15 cell on each side
  const float zoom = static_cast<float>(std::max(shell::ZoomFactorForLevel(Globals.ZoomLevel), 1));
  const float cell = Globals.CellPixels;
  // With a cell of 30 pixels the inset would be 8 pixels, and the width below would lose 16, the
  // inset of both sides.
  EXPECT_EQ(runtime::GetControlLeft(C::BoardTextEditor), RoundToInteger(60 * zoom + cell * 4 / 15));
  EXPECT_EQ(runtime::GetControlTop(C::BoardTextEditor), RoundToInteger(1.5F * Globals.SheetBorder));
  EXPECT_EQ(runtime::GetControlWidth(C::BoardTextEditor), RoundToInteger(64 * zoom - cell * 8 / 15));
  EXPECT_EQ(runtime::GetControlHeight(C::BoardTextEditor), RoundToInteger(6 * cell));
}

TEST_F(ScriptEditing, AFormulaReopensWithItsLinesInTheCalculationBoxFields) {
  PutText(1, K::ScriptChapter, 1);
  DrawingObject &head = Put(3, 3, K::TaskBox);
  head.X1 = 40;
  head.Y1 = 60;
  Put(4, 3, K::TaskBox, QStringLiteral("3+4="));
  Put(5, 3, K::TaskBox, QStringLiteral("7"));
  Put(6, 3, K::TaskBoxLayer1, QStringLiteral("ab"));
  Put(7, 3, K::TaskBoxLayer5, QStringLiteral("___"));
  // Filled with other text beforehand, to show that reopening replaces the field instead of adding
  // to it.
  Globals.TermText = QStringLiteral("alt");
  Hammer(3);
  // The lines of a formula are joined with a carriage return, unlike those of a text or caption,
  // which are joined with a line feed.
  EXPECT_EQ(Globals.TermText, QStringLiteral("3+4=\r7"));
  // "3+4=" has four characters, so the cursor stands right before the carriage return.
  EXPECT_EQ(Globals.TypedTextCursor, 4) << "at the end of the first line";
  EXPECT_EQ(Globals.LargeCharText, QStringLiteral("ab"));
  EXPECT_EQ(Globals.LargeLetterCursor, 2);
  EXPECT_EQ(Globals.FractionBarText, QStringLiteral("___"));
  // No record of the group belongs to this field, so it has to come back empty.
  EXPECT_TRUE(Globals.TwoPerCellText.isEmpty());
  EXPECT_EQ(Globals.BoxKind, K::TaskBox);
  EXPECT_EQ(Globals.ScriptElementEditOpen, 1);
  EXPECT_EQ(Globals.ScriptElementKind, shell::ScriptElementKindCodes::Formula);
  EXPECT_FALSE(runtime::IsWindowHidden(Windows::ObjectControl));
}

// A pair of pictures: the head (the left picture) and the right one, with a caption.
void PutPair() {
  // Both pictures carry IntParam 2 and are told apart by Value, 1 for the left and 2 for the
  // right. The ids 3 to 5 are fixed, so callers put a chapter with ids 1 and 2 first, and write
  // links.png and rechts.png before reopening the pair.
  DrawingObject &left = ScriptEditing::Put(3, 3, K::Picture, QStringLiteral("links.png"));
  left.IntParam = 2;
  left.Value = 1;
  DrawingObject &right = ScriptEditing::Put(4, 3, K::Picture, QStringLiteral("rechts.png"));
  right.IntParam = 2;
  right.Value = 2;
  ScriptEditing::Put(5, 3, K::ScriptPictureCaption, QStringLiteral("Links und rechts"));
}

TEST_F(ScriptEditing, APairReopensInThePictureChoiceWindowAndCommitsAsOneStep) {
  PutText(1, K::ScriptChapter, 1);
  const QString left = WritePicture(QStringLiteral("links.png"), Qt::red);
  const QString right = WritePicture(QStringLiteral("rechts.png"), Qt::green);
  PutPair();
  Hammer(3);
  ASSERT_TRUE(runtime::IsWindowValid(Windows::PictureChoice));
  // The records hold bare file names, but the fields show full paths, the same ones WritePicture
  // returned.
  EXPECT_EQ(runtime::GetControlText(C::PictureChoiceFirstField), left);
  EXPECT_EQ(runtime::GetControlText(C::PictureChoiceSecondField), right);
  EXPECT_EQ(runtime::GetControlText(C::CaptionEditor), QStringLiteral("Links und rechts"));
  EXPECT_EQ(runtime::GetControlState(C::PictureChoiceFirstView), shell::ImageNumbers::PictureChoiceFirst);
  // Green is the colour of rechts.png alone, so this pixel proves that the right picture was
  // loaded into the second image and not the left one again.
  EXPECT_EQ(runtime::GetImageHandle(shell::ImageNumbers::PictureChoiceSecond)->pixel(5, 5),
            QColor(Qt::green).rgb());

  Deliver(ControlEvent(Windows::PictureChoice, C::PictureChoiceCommit));
  EXPECT_TRUE(TakeDialogs().isEmpty());
  EXPECT_FALSE(runtime::IsWindowValid(Windows::PictureChoice));
  EXPECT_EQ(Globals.EmbeddedPictureLayout, 0);
  EXPECT_EQ(Globals.ScriptElementEditOpen, 0);
  EXPECT_TRUE(runtime::GetWindowHandle(Windows::Main)->isEnabled());
  // the old pair hidden, the new one after it: two pictures and the caption
  const std::vector<std::uint8_t> replaced{0, 0, 1, 1, 1, 0, 0, 0};
  ASSERT_EQ(Hidden(), replaced);
  // The new pair starts at place 5, behind two records of the chapter and three of the old pair;
  // its caption is at place 7.
  const DrawingObject &pair = *std::next(shell::ObjectList.begin(), 5);
  EXPECT_EQ(pair.Kind, K::Picture);
  EXPECT_EQ(pair.IntParam, 2);
  EXPECT_EQ(std::next(shell::ObjectList.begin(), 7)->Text, QStringLiteral("Links und rechts"));

  Deliver(ControlEvent(Windows::Main, C::UndoButton));
  EXPECT_EQ(Hidden(), (std::vector<std::uint8_t>{0, 0, 0, 0, 0, 1, 1, 1}));
}

TEST_F(ScriptEditing, ThePictureChoiceWindowHasItsControlsAndKeepsTheMainWindowWaiting) {
  // The tool is started directly here, so the test sets the layout that choosing the menu item for
  // two pictures would leave behind.
  Globals.EmbeddedPictureLayout = 2;
  worksheet::StartEmbeddedPictureTool(2);
  ASSERT_TRUE(runtime::IsWindowValid(Windows::PictureChoice));
  EXPECT_EQ(runtime::GetWindowCaption(Windows::PictureChoice), QStringLiteral("Bildauswahl"));
  EXPECT_EQ(runtime::GetWindowClientWidth(Windows::PictureChoice), 700);
  EXPECT_EQ(runtime::GetWindowClientHeight(Windows::PictureChoice), 380);
  struct Row {
    int Control, X, Y, Width, Height;
    const char *Text;
  };
  // The two columns fill the client width of 700: 20 + 320 + 20 + 320 + 20. The caption and the
  // two buttons below span both columns, 320 + 20 + 320 = 660.
  const Row rows[] = {
      {C::PictureChoiceFirstView, 20, 20, 320, 200, nullptr},
      {C::PictureChoiceSecondView, 360, 20, 320, 200, nullptr},
      {C::PictureChoiceFirstField, 20, 220, 320, 20, "Bild 1"},
      {C::PictureChoiceSecondField, 360, 220, 320, 20, "Bild 2"},
      {C::PictureChoiceFirstButton, 20, 240, 320, 20, "Bild 1"},
      {C::PictureChoiceSecondButton, 360, 240, 320, 20, "Bild 2"},
      {C::CaptionEditor, 20, 260, 660, 40, "Bild links:...Bild rechts:..."},
      {C::PictureChoiceCancel, 20, 310, 660, 20, "Abbrechen"},
      {C::PictureChoiceCommit, 20, 330, 660, 40, "Ü B E R N E H M E N"},
  };
  for (const Row &row : rows) {
    SCOPED_TRACE(row.Control);
    EXPECT_EQ(runtime::GetControlWindow(row.Control), Windows::PictureChoice);
    EXPECT_EQ(runtime::GetControlLeft(row.Control), row.X);
    EXPECT_EQ(runtime::GetControlTop(row.Control), row.Y);
    EXPECT_EQ(runtime::GetControlWidth(row.Control), row.Width);
    EXPECT_EQ(runtime::GetControlHeight(row.Control), row.Height);
    // The two picture views have no text in the table, so only their window, place and size are
    // checked.
    if (row.Text != nullptr) {
      EXPECT_EQ(runtime::GetControlText(row.Control), QString::fromUtf8(row.Text));
    }
  }
  const QFont font = runtime::GetControlHandle(C::CaptionEditor)->font();
  EXPECT_EQ(font.family(), QStringLiteral("Verdana"));
  EXPECT_TRUE(font.italic());
  EXPECT_EQ(font.pixelSize(), runtime::PointsToPixels(11));
  EXPECT_EQ(runtime::GetControlColour(C::CaptionEditor, runtime::ColourText), 0xFF0000);
  EXPECT_TRUE(runtime::GetWindowHandle(Windows::PictureChoice)->windowFlags() & Qt::WindowStaysOnTopHint);
  // The main window is disabled while the choice is open, and both the commit and the cancel
  // button must enable it again.
  EXPECT_FALSE(runtime::GetWindowHandle(Windows::Main)->isEnabled());

  Deliver(CloseBox(Windows::PictureChoice));
  EXPECT_TRUE(runtime::IsWindowValid(Windows::PictureChoice)) << "the close box does nothing";
}

TEST_F(ScriptEditing, CancellingOrChoosingOnePictureLeavesNoElementAndNoFile) {
  PutText(1, K::ScriptChapter, 1);
  Globals.SelectedObjectId = 1;
  WritePicture(QStringLiteral("quelle.png"), Qt::red);
  // Taken after quelle.png is written, so any file name added later shows up as a difference.
  // Folders are not listed, which keeps the backup folder out of the comparison.
  const QStringList filesBefore = QDir(pictures_.path()).entryList(QDir::Files);
  for (const bool onePicture : {false, true}) {
    SCOPED_TRACE(onePicture ? "one picture chosen" : "cancelled");
    Globals.EmbeddedPictureLayout = 2;
    worksheet::StartEmbeddedPictureTool(2);
    if (onePicture) {
      // Answers are queued before the event that opens the dialog, because the dialog is run while
      // the event is being delivered.
      runtime::QueueTextAnswer(QDir(pictures_.path()).filePath(QStringLiteral("quelle.png")));
      Deliver(ControlEvent(Windows::PictureChoice, C::PictureChoiceFirstButton));
      // Takes the dialogs of choosing the file out of the log, so that the check after the commit
      // sees the refusal alone.
      TakeDialogs();
      runtime::QueueButtonAnswer(runtime::ResultOk);
      Deliver(ControlEvent(Windows::PictureChoice, C::PictureChoiceCommit));
      EXPECT_EQ(TakeDialogs(), QStringList{QStringLiteral("Bildauswahl: Bitte zwei Bilder auswählen.")});
      EXPECT_TRUE(runtime::IsWindowValid(Windows::PictureChoice)) << "the choice goes on";
    }
    // Both rounds leave by this button: a refused commit keeps the window open, so the round with
    // one picture still has to be cancelled.
    Deliver(ControlEvent(Windows::PictureChoice, C::PictureChoiceCancel));
    EXPECT_FALSE(runtime::IsWindowValid(Windows::PictureChoice));
    EXPECT_EQ(Globals.EmbeddedPictureLayout, 0);
    EXPECT_TRUE(runtime::GetWindowHandle(Windows::Main)->isEnabled());
    EXPECT_EQ(runtime::CountListElements(shell::ObjectList), 2);
    EXPECT_EQ(QDir(pictures_.path()).entryList(QDir::Files), filesBefore);
  }
}

TEST_F(ScriptEditing, ThePictureItemsStartOnePictureInTheBoxOrTwoInTheChoiceWindow) {
  PutText(1, K::ScriptChapter, 1);
  const auto choose = [](int item) {
    // The queue is emptied first, so that WaitForEvent returns the event posted here and not an
    // older one.
    runtime::ClearEventQueue();
    runtime::PostEvent({.Code = runtime::EventMenu, .Window = Windows::Main, .MenuItem = item});
    shell::program::DispatchEvent(runtime::WaitForEvent());
  };
  choose(shell::ItemNumbers::SinglePicture);
  EXPECT_EQ(Globals.EmbeddedPictureLayout, 1);
  EXPECT_EQ(Globals.WorkMode, Modes::PictureBox);
  EXPECT_EQ(Globals.ScriptElementKind, shell::ScriptElementKindCodes::Graphic);
  const shell::BoardSprite *frame =
      shell::SelectBoardSprite(shell::BoardSprites, shell::BoardItemNames::PictureBox);
  // The checks below read the frame through this pointer, so the test has to stop if there is
  // none.
  ASSERT_NE(frame, nullptr);
  // the caption is typed under the frame, as wide as it and 4 cells high
  EXPECT_EQ(runtime::GetControlLeft(C::BoardTextEditor), RoundToInteger(frame->X));
  EXPECT_EQ(runtime::GetControlTop(C::BoardTextEditor), RoundToInteger(frame->Y + frame->Height));
  EXPECT_EQ(runtime::GetControlWidth(C::BoardTextEditor), RoundToInteger(frame->Width));
  EXPECT_EQ(runtime::GetControlHeight(C::BoardTextEditor), RoundToInteger(4 * Globals.CellPixels));
  EXPECT_TRUE(runtime::GetControlText(C::BoardTextEditor).isEmpty());
  EXPECT_TRUE(runtime::IsControlDisabled(C::SelectionButton));

  // Chosen while the single picture is still being placed: the layout must go from 1 to 2 without
  // a cancel in between.
  choose(shell::ItemNumbers::TwoPicturesSideBySide);
  EXPECT_EQ(Globals.EmbeddedPictureLayout, 2);
  EXPECT_TRUE(runtime::IsWindowValid(Windows::PictureChoice));
}

} // namespace
