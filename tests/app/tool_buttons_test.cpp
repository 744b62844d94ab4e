// The tool buttons: each greys the common menu items (or not), writes a restore point (or
// not), sets the curve's point count where it has one, and calls its tool's starter.
#include "app/event_loop.h"
#include "app/tool_button_rows.h"
#include "app/worksheet_menus.h"
#include "board/board_globals.h"
#include "board/object_control_window.h"
#include "runtime/controls.h"
#include "runtime/core/seams.h"
#include "runtime/events.h"
#include "runtime/menus.h"
#include "runtime/windows.h"
#include "shell/board_items.h"
#include "shell/global_state.h"
#include "shell/numbers.h"
#include "shell/object_edits.h"
#include "shell/object_kinds.h"
#include "shell/object_lists.h"
#include "tests/app/main_window_fixture.h"
#include "tests/app/start_up_windows.h"

#include <QDir>
#include <QTemporaryDir>

namespace mainwindowtest {
namespace {

namespace C = shell::ControlNumbers;
using shell::Globals;

// One row per button, holding what the window should look like after a single click. The values
// only make sense against the state the test loop sets before each click: the zoom item usable and
// CurvePointCount at 9.
struct ButtonCase {
  int Button;
  const char *Starter; // the seam the starter is today; nullptr for the built ones
  bool ZoomGreyed;     // "normal" zoom greyed after the start
  bool RestorePoint;
  // 9 is the preset, so it means the button left the count alone; only the two curve buttons
  // expect another value, 4 and 3.
  int CurvePoints; // CurvePointCount after the start
};

// The built starters end in idle mode (the cursor) or re-enable the common items
// themselves (the fill tool), so "normal" zoom is usable after them.
const ButtonCase kButtons[] = {
    {C::SelectionButton, nullptr, false, true, 9},
    {C::EraserButton, nullptr, true, true, 9},
    {C::GuideRulerHorizontalButton, nullptr, true, false, 9},
    {C::GuideRulerVerticalButton, nullptr, true, false, 9},
    {C::GuideRulerObliqueButton, nullptr, true, false, 9},
    {C::GuideLinesButton, nullptr, true, true, 9},
    {C::MarkerLineButton, nullptr, true, true, 9},
    {C::SetSquareButton, nullptr, true, true, 9},
    {C::CompassButton, nullptr, true, true, 9},
    {C::FourPointCurveButton, nullptr, true, true, 4},
    {C::ThreePointCurveButton, nullptr, true, true, 3},
    {C::DimensionButton, nullptr, true, true, 9},
    {C::FillButton, nullptr, false, true, 9},
    {C::TextBoxButton, nullptr, true, true, 9},
    {C::PictureBoxButton, nullptr, false, true, 9},
    {C::LineSeriesButton, nullptr, false, true, 9},
    {C::SingleLineButton, nullptr, false, true, 9},
    {C::CurveSeriesButton, nullptr, false, true, 9},
    {C::TaskBoxButton, nullptr, true, true, 9},
    {C::ResultBoxButton, nullptr, true, true, 9},
    {C::ActionBoxButton, nullptr, true, true, 9},
};

// Puts a full worksheet menu, the start-up windows and the object control window around the tool
// row, with restore points going to a private folder.
class ToolButtons : public MainWindowTest {
protected:
  void SetUp() override {
    MainWindowTest::SetUp();
    stagePictures();
    build();
    BuildStartUpWindows();
    board::OpenObjectControlWindow();
    shell::program::BuildFullWorksheetMenu();
    // An invalid QTemporaryDir has an empty path, which would turn the backup folder set next into
    // "/", so the set-up stops here instead.
    ASSERT_TRUE(backups_.isValid());
    Globals.BackupFolder = backups_.path() + QStringLiteral("/");
    Globals.DocumentType = shell::DocumentTypeCodes::A4Landscape;
  }

  // Counts the files lying directly in the backup folder; subfolders are ignored. The folder fills
  // up during a test, so callers compare a count from before the click with one from after it.
  int RestorePoints() const { return static_cast<int>(QDir(backups_.path()).entryList(QDir::Files).size()); }

  // Sends a button press through the program's real dispatcher. The queue is emptied first so that
  // WaitForEvent returns this press and not an event left by the set-up or by an earlier click.
  static void Click(int control) {
    runtime::ClearEventQueue();
    runtime::PostEvent(
        {.Code = runtime::EventControl, .Window = shell::WindowNumbers::Main, .Control = control});
    shell::program::DispatchEvent(runtime::WaitForEvent());
  }

  // googletest makes a new fixture object for each test, so each starts with an empty folder, and
  // QTemporaryDir deletes it when the fixture goes.
  QTemporaryDir backups_;
};

TEST_F(ToolButtons, EachButtonPreparesTheMenuAndUndoThenCallsItsStarter) {
  // A button added to the program's table without a row here fails at once. Only the counts are
  // compared, not which buttons they are.
  ASSERT_EQ(std::size(kButtons), shell::program::ToolButtonStarts().size());
  for (const ButtonCase &c : kButtons) {
    SCOPED_TRACE(c.Button);
    // The button before leaves its own working mode behind, the fill button for instance
    // ColourFill, so each row starts again from idle.
    Globals.WorkMode = shell::WorkModeCodes::Idle;
    // Made usable again before each click, because the rows that grey it would otherwise decide
    // the result of the rows after them.
    runtime::SetMenuItemDisabled(shell::MenuNumbers::MainMenu, shell::ItemNumbers::Zoom5, false);
    // 9 is neither 3 nor 4, so a count the starter set can be told from one it never touched.
    board::CurvePointCount = 9;
    const int pointsBefore = RestorePoints();
    runtime::ClearSeamsHit();

    Click(c.Button);

    EXPECT_EQ(runtime::IsMenuItemDisabled(shell::MenuNumbers::MainMenu, shell::ItemNumbers::Zoom5),
              c.ZoomGreyed);
    // One restore point is one new file: the eraser must raise the count by 1, the three guide
    // rulers by 0.
    EXPECT_EQ(RestorePoints() - pointsBefore, c.RestorePoint ? 1 : 0);
    EXPECT_EQ(board::CurvePointCount, c.CurvePoints);
    if (c.Starter != nullptr) {
      EXPECT_TRUE(runtime::SeamsHit().contains(QString::fromLatin1(c.Starter))) << c.Starter;
    }
  }
  // This holds because ActionBoxButton is the last row of kButtons; a row added after it changes
  // the mode expected here.
  EXPECT_EQ(Globals.WorkMode, shell::WorkModeCodes::ActionBoxTaskEntry)
      << "the last button starts the Actionbox";
}

// A picture box from its button replaces no picture, whatever was picked before.
TEST_F(ToolButtons, ThePictureBoxButtonStartsAFreshBox) {
  // Any number other than kNoMovedObject would do; it shows that the starter clears the earlier
  // pick rather than finding it already clear.
  Globals.MovedObjectId = 5; // a money piece picked before
  Click(C::PictureBoxButton);
  EXPECT_EQ(Globals.WorkMode, shell::WorkModeCodes::PictureBox);
  EXPECT_EQ(Globals.MovedObjectId, shell::kNoMovedObject);
  EXPECT_EQ(Globals.ActiveSpriteName, shell::BoardItemNames::PictureBox);
  EXPECT_EQ(Globals.ToolStepUndo, 1);
}

// Both clicks share one test because the second has to take back what the first did: the fill
// button's pressed state and the visible object control window.
TEST_F(ToolButtons, TheCursorButtonEndsInIdleAndTheFillButtonStartsTheFillTool) {
  Click(C::FillButton);
  EXPECT_EQ(Globals.WorkMode, shell::WorkModeCodes::ColourFill);
  EXPECT_EQ(runtime::GetControlState(C::FillButton), 1);
  EXPECT_EQ(Globals.ToolStepUndo, 1);
  EXPECT_FALSE(runtime::IsWindowHidden(shell::WindowNumbers::ObjectControl));
  EXPECT_FALSE(runtime::IsControlDisabled(C::ObjectControlApplyButton));
  EXPECT_TRUE(runtime::IsControlHidden(C::StepMovePad)) << "no step moves and no \"Abbrechen\" in this tool";
  Click(C::SelectionButton);
  EXPECT_EQ(Globals.WorkMode, shell::WorkModeCodes::Idle);
  EXPECT_EQ(runtime::GetControlState(C::FillButton), 0);
  EXPECT_EQ(runtime::GetControlState(C::SelectionButton), 1);
  EXPECT_TRUE(runtime::IsWindowHidden(shell::WindowNumbers::ObjectControl));
}

TEST_F(ToolButtons, TheSolutionBoxButtonShowsTheSolutionWindowAgain) {
  // Opened hidden, so only the click can be what makes it visible.
  ASSERT_NE(runtime::OpenAppWindow(shell::WindowNumbers::SolutionBox, 0, 0, 100, 100,
                                   QStringLiteral("Lösung"), runtime::WindowHidden),
            0);
  Click(C::SolutionPathButton);
  EXPECT_FALSE(runtime::IsWindowHidden(shell::WindowNumbers::SolutionBox));
  runtime::CloseAppWindow(shell::WindowNumbers::SolutionBox);
}

// A box found by the object search and left without "Übernehmen" or "Abbrechen" is let go
// when another tool starts (from its button or a menu item), so that tool's commit never
// replaces it.
TEST_F(ToolButtons, ABoxLeftFoundSurvivesTheCommitOfTheNextTool) {
  // Holds a whole event rather than a control number, since two of the tools start from menu
  // items, which Click cannot send.
  struct Case {
    const char *Name;
    runtime::Event Start;
  };
  const Case cases[] = {
      {"text box button",
       {.Code = runtime::EventControl, .Window = shell::WindowNumbers::Main, .Control = C::TextBoxButton}},
      {"task box button",
       {.Code = runtime::EventControl, .Window = shell::WindowNumbers::Main, .Control = C::TaskBoxButton}},
      {"script task item",
       {.Code = runtime::EventMenu,
        .Window = shell::WindowNumbers::Main,
        .MenuItem = shell::ItemNumbers::ScriptTask}},
      {"script text item",
       {.Code = runtime::EventMenu,
        .Window = shell::WindowNumbers::Main,
        .MenuItem = shell::ItemNumbers::FirstScriptText}},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.Name);
    // Each case starts with empty lists, so the count of 2 further down can only be this case's
    // box and line.
    shell::EmptyAllObjectLists();
    Globals.WorkMode = shell::WorkModeCodes::Idle;
    shell::DrawingObject box = shell::NewObjectRecord();
    box.GroupId = box.Id;
    box.Kind = shell::ObjectKindCodes::TextBox;
    shell::AppendObjectWithoutUndo(box);
    Globals.EditedObjectId = box.Id; // found by the search

    runtime::ClearEventQueue();
    runtime::PostEvent(c.Start);
    shell::program::DispatchEvent(runtime::WaitForEvent());
    shell::DrawingObject line = shell::NewObjectRecord();
    line.Kind = shell::ObjectKindCodes::ThinLine;
    // Plays the part of the next tool's commit. Were EditedObjectId still the box's number, the
    // line would take the box's place.
    shell::AddNewObject(line);

    EXPECT_EQ(Globals.EditedObjectId, 0);
    // Box plus line; a count of 1 would mean the line had replaced the box.
    EXPECT_EQ(runtime::CountListElements(shell::ObjectList), 2);
    // The box was appended first, so it must still be at the front.
    EXPECT_EQ(shell::ObjectList.items().front().Id, box.Id) << "the box is still there";
  }
}

} // namespace
} // namespace mainwindowtest
