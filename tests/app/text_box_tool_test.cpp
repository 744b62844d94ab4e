// The board text box as the user works it in the whole main window: the tool started, lines
// typed and committed as one group, "N E U" for the next box, a box reopened from the board
// and committed again in place of the old one, undo taking both steps back, an empty editor
// refused, and the live preview laid out as the committed box will stand.
#include "app/event_loop.h"
#include "app/program_procedures_install.h"
#include "board/object_control_window.h"
#include "board/render/board_redraw.h"
#include "board/tools/boxes/text_box.h"
#include "runtime/controls.h"
#include "runtime/core/list.h"
#include "runtime/core/seams.h"
#include "runtime/dialogs.h"
#include "runtime/events.h"
#include "runtime/fonts.h"
#include "runtime/text_drawing.h"
#include "shell/board_items.h"
#include "shell/global_state.h"
#include "shell/object_edits.h"
#include "shell/object_kinds.h"
#include "shell/object_lists.h"
#include "shell/program_procedures.h"
#include "tests/app/main_window_fixture.h"
#include "tests/board/board_fixture.h"
#include "tests/support/dialog_script.h"
#include "worksheet/text_box_tool.h"

#include <QFontMetrics>
#include <QWidget>
#include <algorithm>
#include <gtest/gtest.h>
#include <vector>

namespace {

namespace C = shell::ControlNumbers;
namespace K = shell::ObjectKindCodes;
namespace Names = shell::BoardItemNames;
using shell::Globals;

constexpr int kMain = shell::WindowNumbers::Main;

// Dispatches one event for a control of the main window. The queue is emptied first, so that the
// event taken out is the one posted here.
void Click(int control, int type = runtime::ControlLeftClick) {
  runtime::ClearEventQueue();
  runtime::PostEvent({.Code = runtime::EventControl, .Window = kMain, .Control = control, .Type = type});
  shell::program::DispatchEvent(runtime::WaitForEvent());
}

// "Übernehmen" of the object-control window.
void Commit() {
  // Click cannot serve here, because the apply button belongs to the object-control window and the
  // event has to name that window.
  runtime::ClearEventQueue();
  runtime::PostEvent({.Code = runtime::EventControl,
                      .Window = shell::WindowNumbers::ObjectControl,
                      .Control = C::ObjectControlApplyButton,
                      .Type = runtime::ControlLeftClick});
  shell::program::DispatchEvent(runtime::WaitForEvent());
}

// Sets the text without posting a change event; a test that wants the preview to react posts
// ControlChanged itself.
void Type(const QString &text) {
  runtime::SetControlText(C::BoardTextEditor, text);
}

// Returns copies in list order, so a result taken before a commit or an undo can still be compared
// afterwards.
std::vector<shell::DrawingObject> TextBoxRecords() {
  std::vector<shell::DrawingObject> records;
  std::ranges::copy_if(shell::ObjectList, std::back_inserter(records),
                       [](const shell::DrawingObject &o) { return o.Kind == K::TextBox; });
  return records;
}

// Brackets mark the head of a group, the record whose id is also the group's id. Its text is the
// font name, so a box of two lines reads "[Courier New]", "Seite a", "Seite b".
QStringList Texts(const std::vector<shell::DrawingObject> &records) {
  QStringList texts;
  for (const shell::DrawingObject &r : records) {
    texts.append(r.Id == r.GroupId ? QStringLiteral("[%1]").arg(r.Text) : r.Text);
  }
  return texts;
}

// Empties the log as it reads it, so a second call reports only dialogs shown since the first.
QStringList TakeDialogs() {
  QStringList shown;
  for (const runtime::DialogRecord &dialog : runtime::DialogLog()) {
    shown.append(dialog.Title + QStringLiteral(": ") + dialog.Text);
  }
  runtime::ClearDialogLog();
  return shown;
}

class TextBoxTool : public mainwindowtest::BuiltMainWindowTest {
protected:
  // The base builds the main window before anything else. Controls are directed to the main window
  // again after the object-control window opens, since the tests address the editor and the angle
  // field there.
  void SetUp() override {
    BuiltMainWindowTest::SetUp();
    shell::program::InstallProgramProcedures();
    board::OpenObjectControlWindow();
    runtime::UseWindowForControls(kMain);
    UseLevel(10);
  }
  // The recorder goes first: the tests' recorders hold references to local vectors, and a failed
  // ASSERT leaves a test before it can remove its own. The base is torn down last, in reverse of
  // SetUp.
  void TearDown() override {
    runtime::SetDrawnTextRecorder({});
    runtime::ClearEventQueue();
    if (runtime::IsWindowValid(shell::WindowNumbers::ObjectControl)) {
      runtime::CloseAppWindow(shell::WindowNumbers::ObjectControl);
    }
    shell::ResetProgramProcedures();
    BuiltMainWindowTest::TearDown();
  }

  // A landscape drawing sheet at the zoom level, with the text box font of that level.
  static void UseLevel(int level) {
    boardtest::UseSheet({.ZoomLevel = level});
    // The size grows with the zoom, and a factor below 1 counts as 1. Level 10 has factor 2, which
    // gives the 16 points the tests below expect.
    Globals.TextBoxFontSize = 8 * std::max(Globals.ZoomFactor, 1);
    board::RefreshBoardFull();
    // Cleared after the redraw, so the logs start empty for the steps of the test itself.
    runtime::ClearSeamsHit();
    runtime::ClearDialogLog();
  }

  // The sprite must be in the list, as the result is dereferenced at once. It is looked up at each
  // call, so the tests keep no reference across a commit.
  static shell::BoardSprite &Frame() {
    return *shell::SelectBoardSprite(shell::BoardSprites, Names::TextBox);
  }
  // A control that does not exist counts as not shown; its validity is asked before its hidden
  // state.
  static bool EditorShown() {
    return runtime::IsControlValid(C::BoardTextEditor) && !runtime::IsControlHidden(C::BoardTextEditor);
  }

  // Starts the tool, puts the frame at (x, y) and commits the lines.
  static std::int32_t WriteBox(float x, float y, const QString &lines) {
    // The tool is started before the frame is placed, because starting it brings up the frame and
    // editor used below. The result is the group id of the last text box in the list, or 0 when
    // there is none, so callers check it before reopening the box.
    worksheet::StartTextboxTool();
    Frame().X = x;
    Frame().Y = y;
    Type(lines);
    Commit();
    const std::vector<shell::DrawingObject> records = TextBoxRecords();
    return records.empty() ? 0 : records.back().GroupId;
  }

  testsupport::ScriptedDialogs dialogs_;
};

TEST_F(TextBoxTool, ThreeLinesAreCommittedAsOneGroupAndNeuBringsTheFrameBack) {
  // Level 20 has factor 4, and records are stored without the zoom: the frame at 400, 240 is saved
  // as 100, 60, and 32 points as 8.
  UseLevel(20);
  Globals.TextBoxFontSize = 32;
  Globals.TextBoxColour = 0x00FF00; // green without alpha, as the colour dialog answers
  worksheet::StartTextboxTool();
  EXPECT_EQ(Globals.WorkMode, shell::WorkModeCodes::TextBoxEntry);
  EXPECT_EQ(Globals.ActiveSpriteName, Names::TextBox);
  ASSERT_TRUE(EditorShown());
  EXPECT_FALSE(runtime::IsControlHidden(C::TextBoxPanel));
  Frame().X = 400;
  Frame().Y = 240;
  runtime::SetControlText(C::TextAngleSpin, QStringLiteral("30"));
  Type(QStringLiteral("Dreieck\nmit drei\nSeiten"));
  // Taken before the commit, because the ids expected below count on from it.
  const std::int32_t lastId = Globals.LastObjectId;
  Commit();

  const std::vector<shell::DrawingObject> records = TextBoxRecords();
  // One head and three lines. The ASSERT guards the indexing further down.
  ASSERT_EQ(records.size(), 4u);
  EXPECT_EQ(Texts(records), (QStringList{"[Courier New]", "Dreieck", "mit drei", "Seiten"}));
  for (std::size_t n = 0; n < records.size(); ++n) {
    SCOPED_TRACE(n);
    // Ids run on without a gap, from lastId + 1 for the head to lastId + 4 for the last line, and
    // all four carry the head's id as their group.
    EXPECT_EQ(records[n].Id, lastId + 1 + static_cast<int>(n));
    EXPECT_EQ(records[n].GroupId, lastId + 1);
    EXPECT_FLOAT_EQ(records[n].X1, 100);
    EXPECT_FLOAT_EQ(records[n].Y1, 60);
    EXPECT_EQ(records[n].IntParam, 30);
    // The chosen colour has no alpha, the stored one has FF in the top byte. The cast compares it
    // unsigned, as that byte would make a signed 32-bit value negative.
    EXPECT_EQ(static_cast<std::uint32_t>(records[n].Colour), 0xFF00FF00u) << "stored opaque";
  }
  EXPECT_FLOAT_EQ(records[0].X3, 8) << "32 points at zoom level 20";
  EXPECT_EQ(Globals.WorkMode, shell::WorkModeCodes::TextBoxEntry) << "the tool waits for N E U";
  EXPECT_FALSE(EditorShown());
  EXPECT_GT(Frame().X, Globals.SheetWidth) << "the frame is parked off the sheet";
  EXPECT_FALSE(runtime::IsControlHidden(C::NewTextBoxButton));

  // The new box takes over the place of the last one but not its text or its angle: the 30 set
  // above is back at 0.
  Click(C::NewTextBoxButton);
  EXPECT_FLOAT_EQ(Frame().X, 400) << "N E U starts where the last box stood";
  EXPECT_FLOAT_EQ(Frame().Y, 240);
  EXPECT_TRUE(EditorShown());
  EXPECT_TRUE(runtime::GetControlText(C::BoardTextEditor).isEmpty());
  EXPECT_EQ(runtime::GetControlText(C::TextAngleSpin), "0");
  EXPECT_TRUE(runtime::IsControlHidden(C::NewTextBoxButton));
  EXPECT_TRUE(TakeDialogs().isEmpty());
}

TEST_F(TextBoxTool, AnEmptyEditorAddsNothingAndSaysSo) {
  worksheet::StartTextboxTool();
  // Counts the whole object list, not just text boxes, so a stray record of another kind would
  // show as well.
  const std::size_t before = shell::ObjectList.items().size();
  runtime::QueueButtonAnswer(runtime::ResultOk);
  Commit();
  EXPECT_EQ(TakeDialogs(), QStringList{"Text speichern: Kein Text vorhanden, daher Abbruch"});
  EXPECT_EQ(shell::ObjectList.items().size(), before);
  EXPECT_TRUE(EditorShown()) << "the box stays open for the text";
}

TEST_F(TextBoxTool, AReopenedBoxCommittedAgainReplacesTheOldOneAndOneUndoBringsTheOldBack) {
  const std::int32_t old = WriteBox(300, 200, QStringLiteral("Seite a\nSeite b"));
  ASSERT_NE(old, 0);
  // Kept for the undo at the end, which must restore exactly these texts.
  const QStringList oldTexts = Texts(TextBoxRecords());
  runtime::SetControlText(C::TextAngleSpin, QStringLiteral("0"));
  Globals.TextBoxFontSize = 40; // a font chosen since: the box brings its own back

  board::OpenTextboxForEditing(old);
  EXPECT_EQ(Globals.EditedObjectId, old);
  // Level 10 gave the box 16 points when it was written, so the 40 set above must give way.
  EXPECT_EQ(Globals.TextBoxFontSize, 16);
  EXPECT_EQ(runtime::GetControlText(C::BoardTextEditor), "Seite a\nSeite b");
  EXPECT_FLOAT_EQ(Frame().X, 300);
  EXPECT_FLOAT_EQ(Frame().Y, 200);
  // Two lines make a frame of four and a half cells.
  EXPECT_FLOAT_EQ(Frame().Height, 4 * Globals.CellPixels + Globals.CellPixels / 2) << "half a cell taller";
  EXPECT_TRUE(EditorShown());

  Type(QStringLiteral("Seite a\nSeite b\nSeite c"));
  Commit();
  const std::vector<shell::DrawingObject> replaced = TextBoxRecords();
  EXPECT_EQ(Texts(replaced), (QStringList{"[Courier New]", "Seite a", "Seite b", "Seite c"}));
  // The texts alone could not tell a replaced box from an edited one, as both begin with the same
  // lines; the group id can.
  EXPECT_TRUE(std::ranges::none_of(replaced, [old](const shell::DrawingObject &r) {
    return r.GroupId == old;
  })) << "none of the old records is left";
  EXPECT_EQ(Globals.EditedObjectId, 0);

  // Removing the old records and adding the new ones must count as one step. Were they two, this
  // undo would take back just the new box, and the old one would still be missing.
  shell::UndoLastObjectGroup(); // the commit is one user action
  EXPECT_EQ(Texts(TextBoxRecords()), oldTexts);
  EXPECT_EQ(TextBoxRecords().front().Id, old);
  shell::RedoLastObjectGroup();
  EXPECT_EQ(Texts(TextBoxRecords()), Texts(replaced));
}

TEST_F(TextBoxTool, ABoxReopenedAndRefusedEmptyShowsAgainAndNeuLeavesItInPlace) {
  const std::int32_t old = WriteBox(300, 200, QStringLiteral("Kreis"));
  board::OpenTextboxForEditing(old);
  Type(QString());
  // The refused commit shows a message, whose answer must be waiting before Commit runs.
  runtime::QueueButtonAnswer(runtime::ResultOk);
  Commit();
  EXPECT_EQ(TakeDialogs(), QStringList{"Text speichern: Kein Text vorhanden, daher Abbruch"});
  EXPECT_EQ(Texts(TextBoxRecords()), (QStringList{"[Courier New]", "Kreis"}));
  // The texts match even for records that are hidden, so the Suppressed flag is checked apart.
  EXPECT_TRUE(std::ranges::all_of(TextBoxRecords(), [](const shell::DrawingObject &r) {
    return r.Suppressed == 0;
  })) << "the old box shows again";

  // With EditedObjectId back at 0 the next commit adds a box instead of replacing the reopened
  // one, which is why "Kreis" and "Quadrat" both stand in the list below.
  Click(C::NewTextBoxButton);
  EXPECT_EQ(Globals.EditedObjectId, 0) << "N E U lets the reopened box go";
  Type(QStringLiteral("Quadrat"));
  Commit();
  EXPECT_EQ(Texts(TextBoxRecords()), (QStringList{"[Courier New]", "Kreis", "[Courier New]", "Quadrat"}));
  EXPECT_EQ(TextBoxRecords().front().Id, old);
}

TEST_F(TextBoxTool, ThePreviewStandsWhereTheCommittedLinesWill) {
  struct Case {
    const char *Name;
    int Rotation;
    // The pair picks the axis to measure. Upright text has 0, 1: the step is the difference in Y,
    // and X must not change. Turned by 90 it has 1, 0: the step is the difference in X, and Y must
    // not change.
    int StepX; // the direction from one line to the next
    int StepY;
  };
  const Case cases[] = {{"upright", 0, 0, 1}, {"turned by 90", 90, 1, 0}};
  Globals.TextPreviewColour = 0x0000FF;
  worksheet::StartTextboxTool();
  Frame().X = 300;
  Frame().Y = 200;
  Type(QStringLiteral("erste\nzweite"));
  const int size = Globals.TextBoxFontSize;
  // Declared outside the loop because the places of the last case, turned by 90, are compared with
  // the committed box at the end.
  std::vector<runtime::DrawnText> drawn;
  for (const Case &c : cases) {
    SCOPED_TRACE(c.Name);
    runtime::SetControlText(C::TextAngleSpin, QString::number(c.Rotation));
    drawn.clear();
    runtime::SetDrawnTextRecorder([&drawn](const runtime::DrawnText &text) {
      // Other texts drawn meanwhile are left out, so the count of two below means the two lines
      // and nothing else.
      if (text.Text == "erste" || text.Text == "zweite") {
        drawn.push_back(text);
      }
    });
    worksheet::DrawTextboxPreview();
    runtime::SetDrawnTextRecorder({});
    ASSERT_EQ(drawn.size(), 2u);
    // The next line stands across the text, a whole line of the font further: no touching.
    const int step = (drawn[1].X - drawn[0].X) * c.StepX + (drawn[1].Y - drawn[0].Y) * c.StepY;
    EXPECT_GE(step, QFontMetrics(drawn[0].Font).height());
    // The same sum with the axes swapped: a line must not be shifted along its own writing
    // direction.
    EXPECT_EQ((drawn[1].X - drawn[0].X) * c.StepY + (drawn[1].Y - drawn[0].Y) * c.StepX, 0);
    EXPECT_EQ(drawn[0].Angle, c.Rotation);
    // The mask drops the alpha byte, so only the colour itself is compared.
    EXPECT_EQ(drawn[0].TextColour & 0xFFFFFFu, 0x0000FFu);
    EXPECT_EQ(drawn[0].Font.pixelSize(), runtime::PointsToPixels(size));
  }
  // The committed box, turned by 90, is drawn at the preview's places.
  Commit();
  std::vector<runtime::DrawnText> rendered;
  runtime::SetDrawnTextRecorder([&rendered](const runtime::DrawnText &text) {
    if (text.Text == "erste" || text.Text == "zweite") {
      rendered.push_back(text);
    }
  });
  // A full redraw draws the committed records while the recorder listens; their positions must
  // equal the preview's to the pixel, line by line.
  board::RefreshBoardFull();
  runtime::SetDrawnTextRecorder({});
  ASSERT_EQ(rendered.size(), 2u);
  for (const std::size_t line : {0U, 1U}) {
    EXPECT_EQ(rendered[line].X, drawn[line].X) << line;
    EXPECT_EQ(rendered[line].Y, drawn[line].Y) << line;
  }
}

TEST_F(TextBoxTool, TypingAndTheFontDialogRedrawThePreviewAndACancelChangesNothing) {
  worksheet::StartTextboxTool();
  Type(QStringLiteral("Kreis"));
  std::vector<runtime::DrawnText> drawn;
  runtime::SetDrawnTextRecorder([&drawn](const runtime::DrawnText &text) {
    if (text.Text == "Kreis") {
      drawn.push_back(text);
    }
  });
  // Focus and change reach the same control and differ in type alone, so this shows that the
  // handler looks at the type.
  Click(C::BoardTextEditor, runtime::ControlFocusGot);
  EXPECT_TRUE(drawn.empty()) << "a focus is no change";
  Click(C::BoardTextEditor, runtime::ControlChanged);
  EXPECT_FALSE(drawn.empty());

  // Answers are queued before the click that opens the font dialog. After a cancel, name and size
  // must still be those the tool started with.
  runtime::QueueCancelAnswer();
  Click(C::TextFontButton);
  EXPECT_EQ(Globals.TextBoxFontName, "Courier New");
  EXPECT_EQ(Globals.TextBoxFontSize, 16);

  drawn.clear();
  // Disabled on purpose, so the last check proves that choosing a font enables the button again.
  runtime::SetControlDisabled(C::ObjectControlApplyButton, true);
  runtime::QueueFontAnswer({QStringLiteral("Verdana"), 20, runtime::FontBold});
  Click(C::TextFontButton);
  runtime::SetDrawnTextRecorder({});
  EXPECT_EQ(Globals.TextBoxFontName, "Verdana");
  EXPECT_EQ(Globals.TextBoxFontSize, 20);
  EXPECT_EQ(Globals.TextBoxFontStyle, runtime::FontBold);
  ASSERT_FALSE(drawn.empty());
  // The last drawing counts, as a redraw may draw the text more than once. The editor's own font
  // is checked as well, since it is set apart from the preview.
  EXPECT_EQ(drawn.back().Font.family(), "Verdana");
  EXPECT_TRUE(drawn.back().Font.bold());
  EXPECT_EQ(runtime::GetControlHandle(C::BoardTextEditor)->font().family(), "Verdana");
  EXPECT_FALSE(runtime::IsControlDisabled(C::ObjectControlApplyButton));
}

} // namespace
