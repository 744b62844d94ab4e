// The main window's panel and tool-window controls: each control event reaches the
// procedures of its row, with the changes to controls and globals that row makes.
#include "app/event_loop.h"
#include "app/gallery_previews.h"
#include "board/render/object_drawing.h"
#include "board/render/script_object_drawing.h"
#include "board/tool_frame/canvas_state.h"
#include "board/tool_sprites.h"
#include "runtime/controls.h"
#include "runtime/core/list.h"
#include "runtime/core/seams.h"
#include "runtime/event_injection.h"
#include "runtime/events.h"
#include "runtime/images.h"
#include "runtime/menus.h"
#include "runtime/windows.h"
#include "sheets/sheet_properties_window.h"
#include "sheets/three_view_window.h"
#include "shell/board_items.h"
#include "shell/codes.h"
#include "shell/global_tables.h"
#include "shell/object_kinds.h"
#include "shell/object_lists.h"
#include "shell/script_steps.h"
#include "tests/app/main_window_fixture.h"
#include "tests/app/start_up_windows.h"
#include "tests/board/board_fixture.h"
#include "worksheet/assignment_window.h"

#include <QApplication>
#include <QDate>
#include <QDateTime>
#include <QKeyEvent>
#include <cmath>
#include <functional>
#include <optional>

namespace mainwindowtest {
namespace {

namespace C = shell::ControlNumbers;
namespace Items = shell::ItemNumbers;
namespace Windows = shell::WindowNumbers;
using shell::Globals;

constexpr int kMainMenu = shell::MenuNumbers::MainMenu;

// Sends one control event through the real dispatcher. The queue is emptied first because
// WaitForEvent would otherwise hand over an older event, such as one caused by the test's own
// preparation. The event carries no value: a test that picks an item or enters a text sets the
// control's state itself before calling this.
void DeliverControl(int window, int control, int type = runtime::ControlLeftClick) {
  runtime::ClearEventQueue();
  runtime::PostEvent({.Code = runtime::EventControl, .Window = window, .Control = control, .Type = type});
  shell::program::DispatchEvent(runtime::WaitForEvent());
}

// Tells whether the named seam was reached since the last ClearSeamsHit; tests that loop over
// cases therefore clear the record at the top of the loop.
bool Hit(const char *seam) {
  return runtime::SeamsHit().contains(QString::fromLatin1(seam));
}

// The dialogs shown since the log was last cleared, as "title: text".
QStringList TakeDialogs() {
  QStringList shown;
  for (const runtime::DialogRecord &dialog : runtime::DialogLog()) {
    shown.append(dialog.Title + QStringLiteral(": ") + dialog.Text);
  }
  // Emptying the log makes each call report just what came since the last one, so a case in a loop
  // does not see the dialogs of the case before.
  runtime::ClearDialogLog();
  return shown;
}

// The base of the fixtures below: a built main window plus a small object-control window, with the
// logs of seams and dialogs emptied after building, so that a test sees just what its own events
// cause.
class PanelControls : public MainWindowTest {
protected:
  void SetUp() override {
    MainWindowTest::SetUp();
    stagePictures();
    build();
    // The object-control window, whose builder comes later: its arrows and its commit button.
    runtime::OpenAppWindow(Windows::ObjectControl, 0, 0, 200, 100, QStringLiteral("Objektsteuerung"),
                           runtime::WindowHidden);
    // These calls name no window; the controls go to the window opened just before. That is why
    // the main window is made current again afterwards, for controls that a test or a handler
    // creates later.
    runtime::CreateContainerControl(C::ObjectControlArrows, 0, 0, 60, 40);
    runtime::CreateButtonControl(C::ObjectControlApplyButton, 0, 50, 100, 25, QStringLiteral("Übernehmen"));
    runtime::UseWindowForControls(Windows::Main);
    runtime::ClearSeamsHit();
    runtime::ClearDialogLog();
  }
  void TearDown() override {
    // GalleryPreviews installs procedures that hold a pointer to its fixture object. An empty set
    // replaces them here, before that object is destroyed, so no later event can call into it.
    shell::program::InstallGalleryPreviewProcedures({});
    // The tests open different ones of these windows, so each number is checked before it is
    // closed.
    for (const int window : {Windows::ObjectControl, Windows::AssignmentData, Windows::SheetProperties,
                             Windows::StepPhotoViewer, Windows::ScaleCalculator, Windows::ThreeViewSetup}) {
      if (runtime::IsWindowValid(window)) {
        runtime::CloseAppWindow(window);
      }
    }
    runtime::ClearEventQueue();
    MainWindowTest::TearDown();
  }
};

// The hammer reopens the marked element and the camera button opens the photo viewer.
TEST_F(PanelControls, TheHammerAndTheCameraButtonOpenWhatTheyShow) {
  // New elements go in after the current one, so stepping to the last element makes the chapter
  // head the end of the list.
  runtime::StepToLastElement(shell::ObjectList);
  shell::DrawingObject &head = *runtime::AddElementAfterCurrent(shell::ObjectList);
  // The element is its own group's head: Id and GroupId are both 7, the number that
  // SelectedObjectId names below as the marked element.
  head.Id = head.GroupId = 7;
  head.Kind = shell::ObjectKindCodes::ScriptChapter;
  Globals.DocumentType = shell::DocumentTypeCodes::Script;
  Globals.SelectedObjectId = 7;
  DeliverControl(Windows::Main, C::EditMarkedObjectButton);
  EXPECT_EQ(Globals.ScriptElementEditOpen, 1);
  EXPECT_EQ(Globals.WorkMode, shell::WorkModeCodes::TextBoxEntry);

  Globals.DocumentType = shell::DocumentTypeCodes::A4Landscape;
  DeliverControl(Windows::Main, C::HowToButton);
  EXPECT_TRUE(runtime::IsWindowValid(Windows::StepPhotoViewer));
}

// The fields of places on the board take every value on the sheet in force, on every sheet,
// in both orientations and at every zoom, and follow each change of them; a value off the
// sheet is refused as letters are: the field keeps its text and nothing happens.
TEST_F(PanelControls, FieldsOfPlacesOnTheBoardTakeEveryValueOnTheSheetInForce) {
  namespace Doc = shell::DocumentTypeCodes;
  for (const int sheet : {Doc::A4Landscape, Doc::A4Portrait, Doc::A3LandscapeBlank}) {
    for (const int level : {5, 10, 20}) {
      SCOPED_TRACE(testing::Message() << "sheet " << sheet << " at zoom level " << level);
      boardtest::UseSheet({.DocumentType = sheet, .ZoomLevel = level});
      const auto &g = Globals;
      // The sheet's measures are floating-point numbers while the fields hold whole ones, so the
      // limits are rounded to the nearest whole number and not cut off.
      const auto whole = [](double value) { return static_cast<int>(std::lround(value)); };
      const int right = whole(g.SheetWidth);
      const int bottom = whole(g.SheetHeight);
      // C and B may reach two cells right of the sheet and one below it.
      const int wideRight = whole(g.SheetWidth + 2 * g.CellPixels);
      const int wideBottom = whole(g.SheetHeight + g.CellPixels);
      // Two values per field mark the edge: Far must be taken and Beyond, one more, refused. With
      // a sheet 891 wide, A and D take 891 across and refuse 892, while B and C are refused only
      // beyond 891 plus two cells.
      const struct {
        int Control;
        int Far;    // the farthest value on the sheet
        int Beyond; // the least value off it
      } fields[] = {
          {C::CurveHandleAX, right, right + 1},         {C::CurveHandleAY, bottom, bottom + 1},
          {C::CurveHandleDX, right, right + 1},         {C::CurveHandleDY, bottom, bottom + 1},
          {C::CurveHandleBX, wideRight, wideRight + 1}, {C::CurveHandleBY, wideBottom, wideBottom + 1},
          {C::CurveHandleCX, wideRight, wideRight + 1}, {C::CurveHandleCY, wideBottom, wideBottom + 1},
      };
      // The curve panel shown, as its tool shows it.
      for (const int shown : {C::CurveHandlePanel}) {
        runtime::SetControlHidden(shown, false);
      }
      for (const auto &field : fields) {
        SCOPED_TRACE(field.Control);
        const QString far = QString::number(field.Far);
        // The valid value goes in first, so that the refused texts below have a known text and
        // state to fall back to.
        ASSERT_TRUE(runtime::EnterControlText(field.Control, far));
        EXPECT_EQ(runtime::GetControlText(field.Control), far) << "a value on the sheet is taken";
        EXPECT_EQ(runtime::GetControlState(field.Control), field.Far);
        // Three kinds of refusal: no number at all, one above the upper limit and one below zero.
        for (const QString &refused :
             {QStringLiteral("abc"), QString::number(field.Beyond), QStringLiteral("-1")}) {
          SCOPED_TRACE(refused.toStdString());
          // Removes what the preparation or the previous entry queued, so that the count below
          // belongs to this refused text alone.
          runtime::ClearEventQueue();
          // The call succeeds for a refused text as well; whether the value was taken shows in the
          // field's text and state, not in this result.
          ASSERT_TRUE(runtime::EnterControlText(field.Control, refused));
          EXPECT_EQ(runtime::GetControlText(field.Control), far);
          EXPECT_EQ(runtime::GetControlState(field.Control), field.Far);
          EXPECT_EQ(runtime::CountQueuedEvents(), 0) << "a refused text sends nothing";
        }
        runtime::ClearEventQueue();
      }
    }
  }
}

// A key pressed in a field, as the keyboard sends it to the field that has the focus: a key
// with its modifiers, or the key of each character of a text.
void PressKey(int control, int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier,
              const QString &text = {}) {
  // The events are sent straight to the field's widget, so the test does not depend on which
  // window the desktop has made active. A release follows each press, as from a real keyboard.
  QWidget *field = runtime::GetControlHandle(control);
  ASSERT_NE(field, nullptr);
  QKeyEvent press(QEvent::KeyPress, key, modifiers, text);
  QApplication::sendEvent(field, &press);
  QKeyEvent release(QEvent::KeyRelease, key, modifiers, text);
  QApplication::sendEvent(field, &release);
}
// The change events of a control among the queued events, which are taken.
int TakeChangeEvents(int control) {
  int changes = 0;
  // The count is asked before each WaitForEvent, so an empty queue ends the loop instead of being
  // waited on. Events of other controls and other types are taken and dropped too: afterwards the
  // queue is empty, and a second call returns 0.
  while (runtime::CountQueuedEvents() > 0) {
    const int code = runtime::WaitForEvent();
    const runtime::Event &event = runtime::CurrentEvent();
    if (code == runtime::EventControl && event.Control == control && event.Type == runtime::ControlChanged) {
      ++changes;
    }
  }
  return changes;
}
void PressKeys(int control, const QString &text) {
  for (const QChar c : text) {
    // For digits Qt's key code equals the character's code ("4" is Qt::Key_4), so the character
    // serves as both key and text. The same holds for capital letters, but not for small ones.
    PressKey(control, c.unicode(), Qt::NoModifier, QString(c));
  }
}

// The set square's line length takes every length up to the sheet's width in pixels at the
// start (891 on A4 landscape), typed key by key, whatever sheet and zoom came since. A key
// that the range cannot take is refused as the other number fields refuse it: it does not
// show, the field keeps the number it showed and holds, and nothing is sent.
TEST_F(PanelControls, TheLineLengthTakesEveryLengthTypedKeyByKeyUpToTheSheetsWidth) {
  constexpr int kA4LandscapeWidth = 891;
  ASSERT_EQ(static_cast<int>(std::lround(Globals.SheetWidth)), kA4LandscapeWidth)
      << "the start's sheet: A4 landscape at \"- 50 %\"";
  // Two changes of sheet and zoom before the check: a maximum that followed the sheet in force
  // would have moved with them, but the field's range has to stay at the 891 of the start.
  boardtest::UseSheet({.DocumentType = shell::DocumentTypeCodes::A4Portrait, .ZoomLevel = 20});
  boardtest::UseSheet({.DocumentType = shell::DocumentTypeCodes::A4Landscape, .ZoomLevel = 5});
  EXPECT_EQ(runtime::GetControlAttribute(C::LineLengthSpin, runtime::SpinMaximum), kA4LandscapeWidth);
  for (const int shown : {C::SetSquarePanel, C::LineLengthSpin}) {
    runtime::SetControlHidden(shown, false);
  }
  constexpr int kLength = C::LineLengthSpin;
  for (const char *length : {"400", "300", "891"}) {
    SCOPED_TRACE(length);
    // With the whole number selected, the first digit replaces it. Otherwise the digits would be
    // added to the number already shown and soon exceed the range.
    PressKey(kLength, Qt::Key_A, Qt::ControlModifier); // the length shown, chosen to be typed over
    runtime::ClearEventQueue();
    PressKeys(kLength, QString::fromLatin1(length));
    EXPECT_EQ(runtime::GetControlText(kLength), QString::fromLatin1(length));
    EXPECT_EQ(runtime::GetControlState(kLength), QString::fromLatin1(length).toInt());
    // Each intermediate number lies within the range and is sent as well: typing 891 passes
    // through 8, 89 and 891, which makes three changes.
    EXPECT_EQ(TakeChangeEvents(kLength), 3) << "one change a key";
  }
  // 891 shown: a fourth figure, or the last one made a 2, would give a length beyond the range.
  const auto refused = [](const char *what) {
    EXPECT_EQ(runtime::GetControlText(kLength), QStringLiteral("891")) << what;
    EXPECT_EQ(runtime::GetControlState(kLength), 891) << what;
    EXPECT_EQ(TakeChangeEvents(kLength), 0) << what << ": a refused key sends nothing";
  };
  // End drops the selection and puts the cursor behind the last digit, so the 2 would make 8912.
  PressKey(kLength, Qt::Key_End);
  runtime::ClearEventQueue();
  PressKeys(kLength, QStringLiteral("2"));
  refused("a 2 after 891");
  // Shift with Left selects the final 1, so the 2 would replace it and make 892, one more than the
  // maximum. The length of the number stays the same here, so a mere limit on digits would not
  // catch it.
  PressKey(kLength, Qt::Key_Left, Qt::ShiftModifier); // the last figure chosen
  runtime::ClearEventQueue();
  PressKeys(kLength, QStringLiteral("2"));
  refused("a 2 over the 1 of 891");
  ASSERT_TRUE(runtime::EnterControlText(kLength, QStringLiteral("892")));
  refused("892 put in whole");
}

// "Bild laden" of the picture box and "Bild 1" of the picture choice ask for a picture file.
TEST_F(PanelControls, ThePictureButtonsAskForAPictureFile) {
  for (const int button : {C::LoadBoxPictureButton, C::PictureChoiceFirstButton}) {
    SCOPED_TRACE(button);
    runtime::ClearDialogLog();
    // The answer is queued before the click because the handler asks for the file while it runs.
    // Cancelling ends it without a picture, so no file is needed.
    runtime::QueueCancelAnswer();
    DeliverControl(Windows::Main, button, runtime::ControlLeftClick);
    // Must stop the test when it fails, as the next lines read entry 0 of the log.
    ASSERT_EQ(runtime::DialogLog().size(), 1);
    EXPECT_EQ(runtime::DialogLog()[0].Kind, QStringLiteral("open"));
    EXPECT_EQ(runtime::DialogLog()[0].Title, QStringLiteral("Bild laden"));
  }
}

// The page navigator's buttons go to their page of the open worksheet, page 2 of 3 shown.
TEST_F(PanelControls, ThePageButtonsGoToTheirPage) {
  const std::pair<int, int> cases[] = {
      {C::FirstPageButton, 1}, {C::PreviousPageButton, 1}, {C::NextPageButton, 3}, {C::LastPageButton, 3}};
  for (const auto &[button, page] : cases) {
    SCOPED_TRACE(button);
    // Put back for every button, since the click before has moved the current page. From page 2 of
    // 3, first and previous both lead to 1, and next and last both lead to 3.
    Globals.PageCount = 3;
    Globals.CurrentPage = 2;
    DeliverControl(Windows::Main, button, runtime::ControlLeftClick);
    EXPECT_EQ(Globals.CurrentPage, page);
    EXPECT_EQ(runtime::GetControlText(C::PageLabel), QStringLiteral("Seite %1 von 3").arg(page));
  }
}

// Picking a tab of the start screen fills the gallery with that tab's pictures; a mere click
// on the tab panel builds nothing.
TEST_F(PanelControls, PickingAGalleryTabBuildsThatTabsGallery) {
  // The state is set by hand, as the user's pick would set it. The plain click comes first because
  // the table is still empty then; once the change event has filled it, a click that wrongly built
  // the gallery would go unnoticed.
  runtime::SetControlState(C::StartTabs, 2);
  DeliverControl(Windows::Main, C::StartTabs, runtime::ControlLeftClick);
  EXPECT_TRUE(shell::TableEntry(shell::ExamplePaths, 1).isEmpty());
  DeliverControl(Windows::Main, C::StartTabs, runtime::ControlChanged);
  EXPECT_TRUE(shell::TableEntry(shell::ExamplePaths, 1).endsWith(QStringLiteral("/Zentralperspektive.png")))
      << "the examples were listed";
}

TEST_F(PanelControls, ControlsOfThePanelsChangeWhatTheirRowsSay) {
  // Prepare brings the controls and globals into a state that differs from the expected one; Check
  // reads them after the click. Prepare may be left empty where nothing has to be set up first.
  struct Case {
    const char *Name;
    int Control;
    std::function<void()> Prepare;
    std::function<void()> Check;
  };
  const Case cases[] = {
      {"end of the replay: board usable, panel hidden, full render", C::EndReplayButton,
       [] {
         // Every value is set to the opposite of what the check expects, so a handler that left
         // one out would be noticed.
         runtime::SetControlDisabled(C::BoardArea, true);
         runtime::SetControlHidden(C::StepReplayPanel, false);
         Globals.QuickRedraw = 1;
       },
       [] {
         EXPECT_FALSE(runtime::IsControlDisabled(C::BoardArea));
         EXPECT_TRUE(runtime::IsControlHidden(C::StepReplayPanel));
         EXPECT_EQ(Globals.QuickRedraw, 0);
       }},
      {"text turned: preview drawn quickly, commit enabled", C::TextAngleSpin,
       [] {
         runtime::SetControlDisabled(C::ObjectControlApplyButton, true);
         // The preview notes where the frame stands.
         runtime::EmptyList(shell::BoardSprites);
         shell::BoardSprite *frame = runtime::AddElementAfterCurrent(shell::BoardSprites);
         frame->Name = shell::BoardItemNames::TextBox.toString();
         // The frame stands at 123 and the noted place is cleared to 0, so finding 123 there
         // afterwards proves that the preview ran.
         frame->X = 123;
         board::SpriteReferenceX = 0;
       },
       [] {
         EXPECT_FLOAT_EQ(board::SpriteReferenceX, 123);
         EXPECT_FALSE(runtime::IsControlDisabled(C::ObjectControlApplyButton));
         EXPECT_EQ(Globals.QuickRedraw, 0);
       }},
      {"\"N E U\": rotation 0, editor emptied, the sprite kept in place", C::NewTextBoxButton,
       [] {
         runtime::SetControlText(C::TextAngleSpin, QStringLiteral("45"));
         for (const int control : {C::TextAngleSpin, C::TextFontButton, C::TextColourButton}) {
           runtime::SetControlDisabled(control, true);
         }
         runtime::SetControlHidden(C::NewTextBoxButton, false);
         board::KeepSpriteOnStow = 0;
         // The frame of the last box, parked.
         runtime::EmptyList(shell::BoardSprites);
         shell::BoardSprite *frame = runtime::AddElementAfterCurrent(shell::BoardSprites);
         frame->Name = shell::BoardItemNames::TextBox.toString();
         // The frame is parked far to the right at 5000, with its home at 40. The check asks just
         // for a place left of 5000, so it holds wherever exactly the frame is put back.
         frame->X = 5000;
         frame->HomeX = 40;
         Globals.ActiveSpriteName.clear();
       },
       [] {
         EXPECT_EQ(runtime::GetControlText(C::TextAngleSpin), QStringLiteral("0"));
         EXPECT_EQ(Globals.ActiveSpriteName, shell::BoardItemNames::TextBox) << "the frame is in use again";
         EXPECT_LT(shell::SelectBoardSprite(shell::BoardSprites, shell::BoardItemNames::TextBox)->X, 5000)
             << "back at its home";
         for (const int control : {C::TextAngleSpin, C::TextFontButton, C::TextColourButton}) {
           EXPECT_FALSE(runtime::IsControlDisabled(control)) << control;
         }
         EXPECT_TRUE(runtime::IsControlHidden(C::NewTextBoxButton));
         EXPECT_EQ(board::KeepSpriteOnStow, 1);
       }},
      {"money: the money box's help page",
       C::MoneyButton,
       {},
       [] {
         EXPECT_TRUE(
             runtime::GetControlText(C::HelpView).endsWith(QStringLiteral("Gfx/HTML/Homepage/Geldbox.html")))
             << runtime::GetControlText(C::HelpView).toStdString();
       }},
      {"money: \"Wechseln\" without a picked piece does nothing", C::ExchangeMoneyButton,
       [] { Globals.WorkMode = shell::WorkModeCodes::MoneyBox; },
       [] { EXPECT_EQ(Globals.WorkMode, shell::WorkModeCodes::MoneyBox); }},
      {"money: \"Wenden\" without a picked piece ends in the eraser", C::TurnOverMoneyButton,
       [] { Globals.WorkMode = shell::WorkModeCodes::MoneyBox; },
       [] { EXPECT_EQ(Globals.WorkMode, shell::WorkModeCodes::ObjectSearch); }},
  };
  // The cases run one after another on the same window and globals, and what one leaves behind is
  // still there for the next. Each therefore prepares the values its own check depends on, and a
  // new case should do the same.
  for (const Case &c : cases) {
    SCOPED_TRACE(c.Name);
    runtime::ClearSeamsHit();
    // Calling an empty std::function throws, so cases without preparation are skipped here.
    if (c.Prepare) {
      c.Prepare();
    }
    DeliverControl(Windows::Main, c.Control);
    c.Check();
  }
}

TEST_F(PanelControls, TheFontButtonsSwapTheFullPageFontMarks) {
  struct Case {
    const char *Name;
    int Button;
    bool Handwriting;
  };
  const Case cases[] = {{"handwriting", C::HandwritingButton, true},
                        {"block letters", C::BlockLettersButton, false}};
  for (const Case &c : cases) {
    SCOPED_TRACE(c.Name);
    // Both marks start the wrong way round. For "handwriting" the block letters are marked first,
    // and the click has to set one mark and clear the other.
    runtime::SetMenuItemChecked(kMainMenu, Items::HandwritingFont, !c.Handwriting);
    runtime::SetMenuItemChecked(kMainMenu, Items::BlockLetters, c.Handwriting);
    DeliverControl(Windows::Main, c.Button);
    EXPECT_EQ(runtime::GetMenuItemChecked(kMainMenu, Items::HandwritingFont), c.Handwriting);
    EXPECT_EQ(runtime::GetMenuItemChecked(kMainMenu, Items::BlockLetters), !c.Handwriting);
  }
}

// Three objects of the current page with ids 5, 9 and 12, in that order.
void PutReplayPage() {
  runtime::EmptyList(shell::ObjectList);
  // The ids have gaps on purpose: a step has to find the neighbouring object, not add or subtract
  // one. Back from 12 is 9 and not 11.
  for (const int id : {5, 9, 12}) {
    shell::DrawingObject object;
    object.Id = id;
    object.Page = Globals.CurrentPage;
    object.Kind = shell::ObjectKindCodes::ThinLine;
    shell::ObjectList.items().push_back(object);
  }
}

TEST_F(PanelControls, TheStepButtonsMoveTheReplayPosition) {
  struct Case {
    const char *Name;
    int Button;
    int From;
    int To;
  };
  const Case cases[] = {{"first", C::FirstStepButton, 12, 5},
                        {"previous", C::PreviousStepButton, 12, 9},
                        {"next", C::NextStepButton, 9, 12},
                        {"last", C::LastStepButton, 5, 12}};
  PutReplayPage();
  for (const Case &c : cases) {
    SCOPED_TRACE(c.Name);
    // The starting point goes into LastDrawnObjectId, but the position reached is read from
    // LoadedMaxObjectId. The page itself is not changed by stepping, so one page serves all four
    // cases.
    board::LastDrawnObjectId = c.From;
    DeliverControl(Windows::Main, c.Button);
    EXPECT_EQ(Globals.LoadedMaxObjectId, c.To);
  }
}

TEST_F(PanelControls, CuttingTheReplayBackAsksFirstAndNoChangesNothing) {
  struct Case {
    int Answer;
    bool Cut;
  };
  // The page and the controls are set up anew in each round, because the round answered with Yes
  // removes an object, hides the bar and enables the board.
  for (const Case c : {Case{runtime::ResultNo, false}, Case{runtime::ResultYes, true}}) {
    SCOPED_TRACE(c.Cut);
    PutReplayPage();
    // The replay stands at id 9. Cutting back removes what comes after it, here the object 12, so
    // 5 and 9 remain and the count falls from 3 to 2.
    Globals.LoadedMaxObjectId = 9;
    runtime::SetControlHidden(C::StepReplayPanel, false);
    runtime::SetControlDisabled(C::BoardArea, true);
    runtime::QueueButtonAnswer(c.Answer);
    if (c.Cut) {
      // After Yes a second dialog reports success and needs an answer of its own. On No it does
      // not appear, so nothing is queued for it.
      runtime::QueueButtonAnswer(runtime::ResultOk);
    }
    DeliverControl(Windows::Main, C::CutBackToStepButton);
    QStringList asked{QStringLiteral("Zeichnung zurücksetzen: Sind sie sicher? Die Aktion kann "
                                     "nicht mehr rückgängig gemacht werden!")};
    if (c.Cut) {
      asked << QStringLiteral("Zeichnung zurücksetzen: Zeichnung wurde erfolgreich zurückgesetzt!");
    }
    EXPECT_EQ(TakeDialogs(), asked);
    EXPECT_EQ(runtime::CountListElements(shell::ObjectList), c.Cut ? 2 : 3);
    EXPECT_EQ(runtime::IsControlHidden(C::StepReplayPanel), c.Cut) << "the bar stays open on No";
    EXPECT_EQ(runtime::IsControlDisabled(C::BoardArea), !c.Cut);
  }
}

// Scrolling the board moves the tapes along while they are kept in view, and does nothing
// a click on the board would do: a running line series gets no segment.
TEST_F(PanelControls, ScrollingTheBoardOnlyKeepsTheTapesInView) {
  constexpr int kScrolledTo = 300;
  constexpr float kTapeStart = 0;
  struct Case {
    bool KeepInView;
    float TapeY;
  };
  for (const Case c : {Case{true, kScrolledTo}, Case{false, kTapeStart}}) {
    SCOPED_TRACE(c.KeepInView);
    runtime::EmptyList(shell::BoardSprites);
    shell::BoardSprite *tape = runtime::AddElementAfterCurrent(shell::BoardSprites);
    tape->Name = QString(shell::BoardItemNames::TopTapeMeasure.toString());
    // The tape starts at 0 and the board is scrolled to 300: kept in view it must stand at 300
    // afterwards, otherwise still at 0.
    tape->Y = kTapeStart;
    runtime::EmptyList(shell::EditList);
    // In this mode a click on the board would add a segment to the edit list. The list was emptied
    // just before, so its count of 0 at the end shows that the scrolling was not taken for a
    // click.
    Globals.WorkMode = shell::WorkModeCodes::LineSeries;
    runtime::SetMenuItemChecked(kMainMenu, Items::KeepTapesInView, c.KeepInView);
    // The inner height, 1200, is set before the position, so that 300 lies within the range the
    // area can scroll.
    runtime::SetControlAttribute(C::BoardArea, runtime::ScrollAreaInnerHeight, 4 * kScrolledTo);
    runtime::SetControlAttribute(C::BoardArea, runtime::ScrollAreaY, kScrolledTo);
    DeliverControl(Windows::Main, C::BoardArea, runtime::ControlChanged);
    const shell::BoardSprite *moved =
        shell::SelectBoardSprite(shell::BoardSprites, shell::BoardItemNames::TopTapeMeasure);
    ASSERT_NE(moved, nullptr);
    EXPECT_EQ(moved->Y, c.TapeY);
    EXPECT_EQ(runtime::CountListElements(shell::EditList), 0);
  }
}

struct PreviewCalls {
  QStringList Calls;
};

// Replaces the procedures behind the gallery with recorders that write their name and arguments to
// calls_ in the order they are called. The tests compare the whole list, so an extra call, a
// missing one or a wrong order fails as well.
class GalleryPreviews : public PanelControls {
protected:
  static constexpr int kPreview = C::FirstDynamicControl;

  void SetUp() override {
    PanelControls::SetUp();
    // The counter stands one past the last gallery control in use, so this makes kPreview the
    // single preview of the gallery.
    Globals.NextDynamicControl = kPreview + 1;
    shell::program::InstallGalleryPreviewProcedures({
        .OpenWorksheet =
            [this](std::uint8_t mode, const QString &path) {
              calls_.append(QStringLiteral("OpenWorksheet %1 %2").arg(mode).arg(path));
              return true;
            },
        .BuildHiddenAssignmentEditor =
            [this](int mode) { calls_.append(QStringLiteral("BuildHiddenAssignmentEditor %1").arg(mode)); },
        .ApplyAssignmentData =
            [this] {
              // Records the global as it is at the moment of the call, which shows whether it was
              // reset before this step or after it.
              calls_.append(QStringLiteral("ApplyAssignmentData %1").arg(Globals.AssignmentFileState));
            },
        .NewThreeViewSheetPortrait = [this] { calls_.append(QStringLiteral("NewThreeViewSheetPortrait")); },
        .NewThreeViewSheetLandscape = [this] { calls_.append(QStringLiteral("NewThreeViewSheetLandscape")); },
        .RemoveRecentFileEntry =
            [this](int control, int mode) {
              calls_.append(QStringLiteral("RemoveRecentFileEntry %1 %2").arg(control).arg(mode));
            },
    });
  }

  void showPreview(int tab, const QString &path) {
    // Forgets the calls of the case before, then puts the one preview on the given tab with the
    // given file, which is what the gallery's handler goes by.
    calls_.clear();
    runtime::SetControlState(C::StartTabs, tab);
    ASSERT_TRUE(shell::SetGalleryPath(kPreview, path));
  }

  QStringList calls_;
};

TEST_F(GalleryPreviews, ADoubleClickOpensTheWorksheetOrStartsAThreeViewAssignment) {
  struct Case {
    int Tab;
    const char *Path;
    int TemplateFlag;
    QStringList Calls;
  };
  // Templates and examples (tabs 0 and 2) open with the template flag 2, the user's own worksheets
  // (tab 1) with 0. The two templates whose names begin with 3SA are not opened: they start a
  // three-view assignment in upright or landscape format. Both kinds of slash occur, so the file
  // name must be found behind either.
  const Case cases[] = {
      {0, "Beispiele/Vorlage.smv", 2, {"OpenWorksheet 2 Beispiele/Vorlage.smv"}},
      {1, "/ablage/Meins.smzp", 0, {"OpenWorksheet 2 /ablage/Meins.smzp"}},
      {2, "Beispiele\\Haus.smv", 2, {"OpenWorksheet 2 Beispiele\\Haus.smv"}},
      {0,
       "Beispiele\\3SA-Hoch.smv",
       0,
       {"BuildHiddenAssignmentEditor 0", "ApplyAssignmentData 0", "NewThreeViewSheetPortrait"}},
      {0,
       "Beispiele/3SA-quer.smv",
       0,
       {"BuildHiddenAssignmentEditor 0", "ApplyAssignmentData 0", "NewThreeViewSheetLandscape"}},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.Path);
    showPreview(c.Tab, QString::fromUtf8(c.Path));
    // Starts at 1 while the three-view cases expect "ApplyAssignmentData 0": the handler has to
    // reset the state before it applies the data, not merely at some point.
    Globals.AssignmentFileState = 1;
    // Hidden beforehand, so that every case proves the splitter is brought back, whichever way the
    // double click goes.
    runtime::SetControlHidden(C::Splitter, true);
    DeliverControl(Windows::Main, kPreview, runtime::ControlLeftDoubleClick);
    EXPECT_EQ(calls_, c.Calls);
    EXPECT_EQ(Globals.TemplateFlag, c.TemplateFlag);
    EXPECT_FALSE(runtime::IsControlHidden(C::Splitter));
  }
}

TEST_F(GalleryPreviews, ARightClickOffersRemovalOnlyForTheUsersOwnWorksheets) {
  struct Case {
    const char *Name;
    int Tab;
    // No value means that no question may appear. An answer is queued just for the cases that ask,
    // so that none is left over for a later dialog.
    std::optional<int> Answer;
    QStringList Calls;
  };
  const QString remove = QStringLiteral("RemoveRecentFileEntry %1 1").arg(kPreview);
  const Case cases[] = {
      {"own worksheets, yes", 1, runtime::ResultYes, {remove}},
      {"own worksheets, no", 1, runtime::ResultNo, {}},
      {"templates", 0, std::nullopt, {}},
      {"examples", 2, std::nullopt, {}},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.Name);
    showPreview(c.Tab, QStringLiteral("/ablage/Meins.smzp"));
    if (c.Answer) {
      runtime::QueueButtonAnswer(*c.Answer);
    }
    DeliverControl(Windows::Main, kPreview, runtime::ControlRightClick);
    EXPECT_EQ(calls_, c.Calls);
    const QStringList expected =
        c.Answer ? QStringList{QStringLiteral("Entfernen: Soll das Vorschaubild entfernt werden?")}
                 : QStringList{};
    EXPECT_EQ(TakeDialogs(), expected);
  }
}

// The same controls with a script as the open document and the start-up windows built, which the
// element editors and the script's tool bar work with.
class ScriptControls : public PanelControls {
protected:
  void SetUp() override {
    PanelControls::SetUp();
    BuildStartUpWindows();
    Globals.DocumentType = shell::DocumentTypeCodes::Script;
  }
};

TEST_F(ScriptControls, WithoutChaptersOnlyTheChapterButtonPlacesAnElement) {
  const QString warning = QStringLiteral("ACHTUNG!: Es ist noch kein Kapitel vorhanden.");
  for (const int button : {C::SectionButton, C::TextBlockButton, C::BoldTextBlockButton, C::QuoteButton,
                           C::FootnoteButton, C::PictureTextButton, C::TaskFormulaButton}) {
    SCOPED_TRACE(button);
    runtime::ClearSeamsHit();
    Globals.WorkMode = shell::WorkModeCodes::NoTool;
    // The one answer for the warning. The chapter button further down gets none, because it must
    // not show a dialog.
    runtime::QueueButtonAnswer(runtime::ResultOk);
    DeliverControl(Windows::Main, button);
    EXPECT_EQ(TakeDialogs(), QStringList{warning});
    EXPECT_EQ(Globals.WorkMode, shell::WorkModeCodes::NoTool);
  }
  runtime::ClearSeamsHit();
  Globals.BackupFolder = storage() + QStringLiteral("/");
  // A value other than the expected 0, so that the check shows the button setting the kind.
  Globals.ScriptElementKind = 3;
  DeliverControl(Windows::Main, C::ChapterButton);
  EXPECT_TRUE(TakeDialogs().isEmpty());
  EXPECT_EQ(Globals.ScriptElementKind, 0);
  EXPECT_EQ(Globals.WorkMode, shell::WorkModeCodes::TextBoxEntry) << "the chapter's editor is open";
}

TEST_F(ScriptControls, TheRowMarkerStaysWithinTheRows) {
  struct Case {
    const char *Name;
    int Button;
    int From;
    int To;
  };
  constexpr int kRows = 3;
  const Case cases[] = {
      {"up from row 2", C::MarkerUpButton, 2, 1},
      {"up at row 1", C::MarkerUpButton, 1, 1},
      {"down from row 2", C::MarkerDownButton, 2, 3},
      {"down at the last row", C::MarkerDownButton, kRows, kRows},
  };
  constexpr std::int32_t kFirstRowId = 50;
  board::ScriptRowCount = kRows;
  for (int row = 1; row <= kRows; ++row) {
    // The rows 1, 2 and 3 get the ids 51, 52 and 53, so that the id selected later tells which row
    // it came from: up from row 2 gives 51, down from row 2 gives 53.
    ASSERT_TRUE(shell::SetScriptRowId(row, kFirstRowId + row));
  }
  for (const Case &c : cases) {
    SCOPED_TRACE(c.Name);
    Globals.ScriptMarkerRow = c.From;
    Globals.SelectedObjectId = 0;
    DeliverControl(Windows::Main, c.Button);
    EXPECT_EQ(Globals.ScriptMarkerRow, c.To);
    // At the first and last row the marker stays put; for those cases the test fixes the row alone
    // and says nothing about the selection.
    if (c.From != c.To) {
      EXPECT_EQ(Globals.SelectedObjectId, kFirstRowId + c.To)
          << "the marker's move selects the row's element";
    }
  }
  // The row count and the row table are shared by the whole program, so they are emptied here and
  // do not reach the next test.
  board::ScriptRowCount = 0;
  shell::ClearScriptRows();
}

// "Objekt entfernen" takes the marked element away and with it only the picture box's own
// frame item; an instrument or the text editor's frame that happens to be the current board
// item stays.
TEST_F(ScriptControls, RemovingTheMarkedElementLeavesTheInstrumentsAndTheTextFrameOnTheBoard) {
  struct Case {
    QStringView Current;
    bool Removed;
  };
  constexpr int kRow = 2;
  constexpr std::int32_t kElementId = 41;
  const Case cases[] = {{shell::BoardItemNames::SetSquare, false},
                        {shell::BoardItemNames::Compass, false},
                        {shell::BoardItemNames::TextBox, false},
                        {shell::BoardItemNames::PictureBox, true}};
  for (const Case &c : cases) {
    SCOPED_TRACE(c.Current.toString().toStdString());
    runtime::ClearSeamsHit();
    runtime::EmptyList(shell::BoardSprites);
    // The tape goes in first and the case's item second, which makes the latter the current one.
    // The tape is the bystander that must survive in all four cases, including the one where the
    // current item is removed.
    for (const QStringView name : {shell::BoardItemNames::TopTapeMeasure, c.Current}) {
      shell::BoardSprite *sprite = runtime::AddElementAfterCurrent(shell::BoardSprites);
      sprite->Name = name.toString();
      sprite->Image = runtime::MakeImage(runtime::kAnyNumber, 4, 4);
    }
    ASSERT_TRUE(shell::SetScriptRowId(kRow, kElementId));
    // The button works on the marker's row: row 2 leads to id 41 through the row table, and that
    // id must then be both selected and marked as deleted.
    Globals.ScriptMarkerRow = kRow;
    runtime::SetControlText(C::PictureFileField, QStringLiteral("bild.png"));
    DeliverControl(Windows::Main, C::RemoveMarkedObjectButton);
    EXPECT_TRUE(shell::IsGroupSoftDeleted(kElementId));
    EXPECT_EQ(Globals.SelectedObjectId, kElementId);
    EXPECT_TRUE(runtime::GetControlText(C::PictureFileField).isEmpty());
    // Compares two truth values: the item must be gone exactly when Removed is set, so this one
    // line covers both outcomes.
    EXPECT_EQ(shell::SelectBoardSprite(shell::BoardSprites, c.Current) == nullptr, c.Removed);
    EXPECT_NE(shell::SelectBoardSprite(shell::BoardSprites, shell::BoardItemNames::TopTapeMeasure), nullptr);
    EXPECT_FALSE(runtime::IsControlDisabled(C::ScriptToolBar));
  }
  runtime::EmptyList(shell::BoardSprites);
  shell::ClearScriptRows();
}

// Adds the start-up windows and the sheet properties window, the places where the controls of the
// tests below live. The teardown inherited from PanelControls closes the properties window again.
class SetupWindows : public PanelControls {
protected:
  void SetUp() override {
    PanelControls::SetUp();
    BuildStartUpWindows();
    sheets::OpenSheetPropertiesWindow(1);
  }
};

TEST_F(SetupWindows, TheDatePickersShowThePickedDateAsDayMonthYear) {
  // The pickers hold seconds since the epoch. Noon local time lies far from midnight, so a shift
  // of an hour or so in the conversion would not move the date to a neighbouring day.
  const qint64 picked = QDateTime(QDate(2026, 3, 7), QTime(12, 0)).toSecsSinceEpoch();
  worksheet::OpenAssignmentEditor(worksheet::AssignmentEditorModes::NewAssignment);
  for (const auto &[window, picker] : {std::pair{Windows::AssignmentData, C::AssignmentDate},
                                       std::pair{Windows::SheetProperties, C::SheetDate}}) {
    SCOPED_TRACE(picker);
    // Setting the state stands for the user's pick; the text is looked at after the change event
    // has passed through the handler.
    runtime::SetControlState(picker, picked);
    DeliverControl(window, picker, runtime::ControlChanged);
    EXPECT_EQ(runtime::GetControlText(picker), QStringLiteral("07.03.2026"));
  }
}

TEST_F(SetupWindows, TheUnitComboPressesTheThreeViewOptionWithoutItsHandler) {
  struct Case {
    int Item;
    int Pressed;
    const char *Unit;
  };
  const Case cases[] = {{0, C::UnitMetre, "m"}, {1, C::UnitCentimetre, "cm"}, {2, C::UnitMillimetre, "mm"}};
  runtime::SetWindowHidden(Windows::ThreeViewSetup, true);
  for (const Case &c : cases) {
    SCOPED_TRACE(c.Unit);
    // The probe for the handler that must not run: hidden here, and it would be shown again for
    // "m" and "cm" if pressing the option also ran the option's own procedure.
    runtime::SetControlHidden(C::BodyLengthDecimals, true);
    runtime::SetControlState(C::UnitCombo, c.Item);
    DeliverControl(Windows::SheetProperties, C::UnitCombo, runtime::ControlChanged);
    // The three options form one choice. Item 1 has to leave centimetres at 1 and the other two at
    // 0, so the option pressed in the round before must be released.
    for (const int option : {C::UnitMetre, C::UnitCentimetre, C::UnitMillimetre}) {
      EXPECT_EQ(runtime::GetControlState(option), option == c.Pressed ? 1 : 0) << option;
    }
    EXPECT_EQ(Globals.UnitText, QString::fromLatin1(c.Unit));
    // the option's own handler would show the decimal fields for "m" and "cm"
    EXPECT_TRUE(runtime::IsControlHidden(C::BodyLengthDecimals));
  }
}

TEST_F(SetupWindows, TheScaleComboOfThePropertiesSetsTheThreeViewScale) {
  constexpr int kScaleItem = 3;
  runtime::SetControlState(C::ScaleCombo, kScaleItem);
  // The properties window and the three-view set-up have a scale combo each; the chosen position
  // is carried over unchanged from one to the other.
  DeliverControl(Windows::SheetProperties, C::ScaleCombo, runtime::ControlChanged);
  EXPECT_EQ(runtime::GetControlState(C::ThreeViewScaleCombo), kScaleItem);
}

TEST_F(SetupWindows, TheUnitOptionsShowTheDecimalFieldsForTheirUnit) {
  struct Case {
    int Option;
    bool Shown;
    int Length;
  };
  // Length is the number of characters the decimal fields accept: two for metres, one for
  // centimetres. Millimetres hide the fields, so the 0 there is not compared with anything.
  const Case cases[] = {{C::UnitMetre, true, 2}, {C::UnitCentimetre, true, 1}, {C::UnitMillimetre, false, 0}};
  for (const Case &c : cases) {
    SCOPED_TRACE(c.Option);
    DeliverControl(Windows::ThreeViewSetup, c.Option);
    for (const int field : {C::BodyLengthDecimals, C::BodyWidthDecimals, C::BodyHeightDecimals}) {
      EXPECT_EQ(runtime::IsControlHidden(field), !c.Shown) << field;
      if (c.Shown) {
        EXPECT_EQ(runtime::GetControlAttribute(field, runtime::TextFieldMaxLength), c.Length) << field;
      }
    }
  }
}

TEST_F(SetupWindows, WithoutAScaleNeitherSheetButtonGoesOn) {
  constexpr int kNoScale = 11;
  for (const int button : {C::ThreeViewCreate, C::ThreeViewDrawNow}) {
    SCOPED_TRACE(button);
    runtime::ClearSeamsHit();
    // Selects the entry that stands for no scale chosen. It is set again for each button, so both
    // start from the same choice.
    runtime::SetControlState(C::ThreeViewScaleCombo, kNoScale);
    runtime::QueueButtonAnswer(runtime::ResultOk);
    DeliverControl(Windows::ThreeViewSetup, button);
    EXPECT_EQ(TakeDialogs(), QStringList{QStringLiteral("Falsche Auswahl: Bitte einen Maßstab auswählen")});
    // Neither of the steps that would follow may be reached: the warning has to end the handler
    // for both buttons.
    EXPECT_FALSE(Hit("ApplyThreeViewSetup"));
    EXPECT_FALSE(Hit("GoToLastPage"));
  }
}

// "Jetzt zeichnen" stores the page's set-up with the height the user typed; the height
// fields are cleared only afterwards.
TEST_F(SetupWindows, DrawingNowStoresTheTypedHeightInThePageSetUp) {
  Globals.CurrentPage = 1;
  Globals.PaperStyle = shell::PaperStyleCodes::Plain;
  runtime::SetControlState(C::ThreeViewScaleCombo, 0);
  runtime::SetControlText(C::BodyLength, QStringLiteral("80"));
  runtime::SetControlText(C::BodyWidth, QStringLiteral("50"));
  runtime::SetControlText(C::BodyHeight, QStringLiteral("35"));
  // The unit is set through the option's state and not by a click, so the option's own procedure
  // does not run and the fields typed above stay as they are.
  runtime::SetControlState(C::UnitCentimetre, 1);
  DeliverControl(Windows::ThreeViewSetup, C::ThreeViewDrawNow);

  const shell::DrawingObject *scale = nullptr;
  // The loop does not stop at the first match, so with several scale records the last one in the
  // list is the one checked.
  for (const shell::DrawingObject &record : shell::ObjectList) {
    if (record.Kind == shell::ObjectKindCodes::SheetSetupScale) {
      scale = &record;
    }
  }
  ASSERT_NE(scale, nullptr);
  // The typed height is kept in X2. Had the fields been cleared before storing, this would be 0,
  // the number the height field shows afterwards.
  EXPECT_EQ(scale->X2, 35);
  EXPECT_EQ(runtime::GetControlText(C::BodyHeight), QStringLiteral("0"));
  EXPECT_EQ(runtime::GetControlText(C::SheetTitle), QStringLiteral("Seite 1"));
  EXPECT_EQ(Globals.PageTitleText, QStringLiteral("Seite 1"));
  EXPECT_EQ(Globals.AssignmentOpen, 1);
  EXPECT_TRUE(runtime::IsWindowHidden(Windows::ThreeViewSetup));
}

// No worksheet is open (a new assignment's first sheet): back to the start screen.
TEST_F(SetupWindows, CancellingTheThreeViewSetUpReturnsToTheUsersWorksheets) {
  Globals.PageCount = 0;
  Globals.UnitText = QStringLiteral("cm");
  // This and the sevens below are deliberately not the defaults, so that every reset has something
  // to undo: position 4 must return to 0 and "cm" to "mm".
  runtime::SetControlState(C::ThreeViewScaleCombo, 4);
  for (const int field : {C::BodyLength, C::BodyWidth, C::BodyHeight, C::BodyLengthDecimals,
                          C::BodyWidthDecimals, C::BodyHeightDecimals}) {
    runtime::SetControlText(field, QStringLiteral("7"));
  }
  runtime::SetWindowHidden(Windows::ThreeViewSetup, false);
  Globals.NextDynamicControl = C::FirstDynamicControl + 3; // a gallery shown before
  // Cancelling leaves the fields empty, unlike drawing, which sets the height to "0". The gallery
  // counter has to fall from three past the first dynamic control to the first itself, since the
  // user has no worksheets here.
  DeliverControl(Windows::ThreeViewSetup, C::ThreeViewCancel);
  for (const int field : {C::BodyLength, C::BodyWidth, C::BodyHeight, C::BodyLengthDecimals,
                          C::BodyWidthDecimals, C::BodyHeightDecimals}) {
    EXPECT_TRUE(runtime::GetControlText(field).isEmpty()) << field;
  }
  EXPECT_EQ(runtime::GetControlState(C::ThreeViewScaleCombo), 0);
  EXPECT_EQ(runtime::GetControlText(C::ThreeViewScaleCombo), QStringLiteral("M 1:1"));
  EXPECT_EQ(Globals.UnitText, QStringLiteral("mm"));
  EXPECT_EQ(runtime::GetWindowCaption(Windows::Main), QStringLiteral("Brettolo-Arbeitsblätter"));
  EXPECT_EQ(Globals.NextDynamicControl, C::FirstDynamicControl)
      << "the (empty) gallery of the user's worksheets";
  EXPECT_EQ(runtime::GetControlState(C::StartTabs), 1);
  EXPECT_TRUE(runtime::IsWindowHidden(Windows::ThreeViewSetup));
}

TEST_F(SetupWindows, TheScaleCalculatorsEntryEmptiesTheResultWhenFocused) {
  // The test makes this window and its two fields itself, and the fields go to the window just
  // opened. The fixture's teardown closes it.
  runtime::OpenAppWindow(Windows::ScaleCalculator, 0, 0, 200, 100, QStringLiteral("Massstabsrechner"));
  runtime::CreateTextFieldControl(C::ScaleEntry, 0, 0, 100, 20, QStringLiteral("120"));
  runtime::CreateTextFieldControl(C::ScaleResult, 0, 30, 100, 20, QStringLiteral("1200"));
  // A change of the entry comes first and must leave the 1200 standing. The order matters: once
  // the focus event has emptied the result, a change event that wrongly did so could no longer be
  // told apart.
  DeliverControl(Windows::ScaleCalculator, C::ScaleEntry, runtime::ControlChanged);
  EXPECT_EQ(runtime::GetControlText(C::ScaleResult), QStringLiteral("1200"));
  DeliverControl(Windows::ScaleCalculator, C::ScaleEntry, runtime::ControlFocusGot);
  EXPECT_TRUE(runtime::GetControlText(C::ScaleResult).isEmpty());
}

} // namespace
} // namespace mainwindowtest
