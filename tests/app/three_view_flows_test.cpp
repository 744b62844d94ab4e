// A three-view sheet as a pupil makes one: the sheet items of the menu, then "Zeichenblatt
// anlegen", "Eingabe ändern", "Jetzt zeichnen" or "Abbrechen" in the three-view set-up window.
#include "app/program_procedures_install.h"
#include "runtime/controls.h"
#include "runtime/core/list.h"
#include "runtime/core/text.h"
#include "runtime/images.h"
#include "runtime/menus.h"
#include "runtime/windows.h"
#include "sheets/scale_calculator.h"
#include "sheets/sheet_properties_window.h"
#include "sheets/three_view_window.h"
#include "shell/board_scale.h"
#include "shell/codes.h"
#include "shell/global_state.h"
#include "shell/numbers.h"
#include "shell/object_kinds.h"
#include "shell/object_lists.h"
#include "shell/program_procedures.h"
#include "tests/app/event_fixture.h"
#include "tests/app/main_window_fixture.h"
#include "tests/app/start_up_windows.h"

#include <QWidget>
#include <vector>

namespace mainwindowtest {
namespace {

namespace C = shell::ControlNumbers;
namespace Items = shell::ItemNumbers;
namespace W = shell::WindowNumbers;
namespace Doc = shell::DocumentTypeCodes;
namespace K = shell::ObjectKindCodes;
using shell::Globals;

constexpr int kWorksheetMenuBar = shell::MenuNumbers::MainMenu;
// A fixed resolution, so that the pixel positions expected below do not depend on the screen the
// tests run on.
constexpr int kFlowsScreenDpi = 96;

// Compared as a whole with the label's text, so spelling and punctuation must match the window's
// exactly.
const QString kThreeViewInstruction = QStringLiteral(
    "Um die Zeichenachse zu ermitteln muß eine Maßeinheit festgelegt, die wahre Länge, Breite und "
    "Höhe des Zeichenobjektes, sowie ein Maßstab festgelegt werden");

// Reads the flag from the Qt window itself. The handle is used unchecked, so the window must exist
// when this is called.
bool IsKeptOnTop(int window) {
  return runtime::GetWindowHandle(window)->windowFlags().testFlag(Qt::WindowStaysOnTopHint);
}

// Copies every record of the object list, without filtering by kind or page. The caller can
// therefore compare the complete list of kinds, and a record that should not be there fails the
// test.
std::vector<shell::DrawingObject> PageSetupRecords() {
  std::vector<shell::DrawingObject> records;
  for (const shell::DrawingObject &record : shell::ObjectList) {
    records.push_back(record);
  }
  return records;
}

// Builds the main window with the start-up windows around it and an open assignment of two pages,
// the second one current. The tests then act through menu and button events and read the result
// from controls, windows and Globals.
class ThreeViewFlows : public MainWindowTest {
protected:
  void SetUp() override {
    MainWindowTest::SetUp();
    // The pictures are staged before the main window is built, so that they are there when its
    // controls ask for them.
    stagePictures();
    build();
    BuildStartUpWindows();
    sheets::CreateScaleCalculatorWindow();
    shell::ApplyDisplayScale(kFlowsScreenDpi);
    shell::program::InstallProgramProcedures();
    // With two pages present, a sheet started from the menu becomes page 3 of 3.
    Globals.PageCount = 2;
    Globals.CurrentPage = 2;
    // The file name turns up in brackets in the main window's caption, where the sheet test
    // expects it.
    Globals.WorksheetPath = QStringLiteral("Quader.smz");
    Globals.AssignmentOpen = 1;
    // Cleared as the last step, so that TakeDialogs returns just what the test itself brings up.
    runtime::ClearDialogLog();
  }
  void TearDown() override {
    shell::ResetProgramProcedures();
    for (const int window : {W::AssignmentData, W::SheetProperties, W::ThreeViewSetup, W::ScaleCalculator}) {
      // A test need not leave all four windows open, so each is checked before it is closed. This
      // comes before the base class takes down the main window.
      if (runtime::IsWindowValid(window)) {
        runtime::CloseAppWindow(window);
      }
    }
    MainWindowTest::TearDown();
  }

  static void Choose(int item) { programtest::Deliver(programtest::MenuItem(W::Main, item)); }
  // Delivers the button's event directly instead of clicking the widget. Whether the button is on
  // show at that moment has to be checked separately, as ExpectValidated does.
  static void Press(int button) {
    programtest::Deliver(programtest::ControlEvent(W::ThreeViewSetup, button));
  }

  // The body typed in centimetres at a scale.
  static void TypeBody(const char *length, const char *width, const char *height, int scale) {
    // Setting the option and delivering its event are two steps: the state alone marks the unit,
    // and the event lets the program react to the choice.
    runtime::SetControlState(C::UnitCentimetre, 1);
    programtest::Deliver(programtest::ControlEvent(W::ThreeViewSetup, C::UnitCentimetre));
    runtime::SetControlText(C::BodyLength, QString::fromLatin1(length));
    runtime::SetControlText(C::BodyWidth, QString::fromLatin1(width));
    runtime::SetControlText(C::BodyHeight, QString::fromLatin1(height));
    // The scale is a place in the combo's list, counted from 0: 0 is M 1:1 and 1 is M 1:2.
    runtime::SetControlState(C::ThreeViewScaleCombo, scale);
  }

  // Checks the two states of the set-up window. While the inputs are open, only the create button
  // is on show; once they are validated, the inputs are locked and the buttons for changing and
  // drawing take its place. Checking all four controls together rules out a mixture of the two.
  static void ExpectValidated(bool validated) {
    EXPECT_EQ(runtime::IsControlDisabled(C::ThreeViewInputs), validated);
    EXPECT_EQ(runtime::IsControlHidden(C::ThreeViewCreate), validated);
    EXPECT_EQ(runtime::IsControlHidden(C::ThreeViewChange), !validated);
    EXPECT_EQ(runtime::IsControlHidden(C::ThreeViewDrawNow), !validated);
  }
};

// Runs the three sheet items one after the other in the same windows. Before each choice the
// values are set to something other than what is expected, so a step that the item leaves out
// shows up.
TEST_F(ThreeViewFlows, EachSheetItemStartsItsSheetInAFreshSetUpWindow) {
  struct Case {
    const char *Name;
    int Item;
    int DocumentType;
    QString Limits;
    int HintPicture;
    bool TaskBoxToolHidden;
  };
  // The line breaks and double spaces in these texts are part of the comparison. The A3 text
  // differs from the A4 ones in its spacing as well as its numbers.
  const QString a4Heading =
      QStringLiteral("DIN A 4\nDie max. Blatthöhe für Drauf- und Vorderansicht beträgt:\n");
  const QString secondHeading =
      QStringLiteral("\nDie max. Blattbreite für Seiten- und Vorderansicht beträgt: \n");
  const Case cases[] = {
      {"upright", Items::ThreeViewPortrait, Doc::A4PortraitThreeView,
       a4Heading + QStringLiteral("21 cm incl. Platz für  Bemaßung.") + secondHeading +
           QStringLiteral("15 cm incl. Platz für Bemaßung."),
       shell::ImageNumbers::ThreeViewHintA4, true},
      {"across", Items::ThreeViewLandscape, Doc::A4LandscapeThreeView,
       a4Heading + QStringLiteral("15 cm incl. Platz für  Bemaßung.") + secondHeading +
           QStringLiteral("21 cm incl. Platz für Bemaßung."),
       shell::ImageNumbers::ThreeViewHintA4, false},
      {"A3", Items::ThreeViewA3, Doc::A3LandscapeThreeView,
       QStringLiteral(
           "DIN A 3\nDie max. Blatthöhe für Drauf- und Vorderansicht beträgt:\n24 cm incl. Platz für  "
           "Bemaßung.") +
           secondHeading + QStringLiteral("34 cm incl. Platz für  Bemaßung."),
       shell::ImageNumbers::ThreeViewHintA3, true},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.Name);
    // Each choice adds a page, so the count goes back to 2 for each row; without this the second
    // row would end on page 4.
    Globals.PageCount = 2;
    Globals.AssignmentOpen = 1;
    Globals.RulingClass = shell::RulingClassCodes::Class2;
    Globals.PaperStyle = shell::PaperStyleCodes::Squared;
    Globals.TaskNumber = 4;
    // The tool is on show before each choice. The upright and A3 sheets must hide it, and the
    // sheet across must leave it on show.
    runtime::SetControlHidden(C::TaskBoxButton, false);
    // What an earlier sheet left in the set-up window.
    TypeBody("12", "7", "3", 4);
    runtime::SetControlDisabled(C::ThreeViewInputs, true);
    // The set-up window of the row before left the main window disabled, which would make the
    // check further down pass by itself.
    runtime::SetWindowDisabled(W::Main, false);

    Choose(c.Item);
    EXPECT_EQ(Globals.DocumentType, c.DocumentType);
    EXPECT_EQ(Globals.RulingClass, shell::RulingClassCodes::NormalPaper);
    EXPECT_EQ(Globals.PaperStyle, shell::PaperStyleCodes::Plain);
    EXPECT_EQ(Globals.AssignmentOpen, 0);
    EXPECT_EQ(Globals.TaskNumber, 0);
    EXPECT_EQ(Globals.PageCount, 3);
    EXPECT_EQ(Globals.CurrentPage, 3);
    EXPECT_EQ(runtime::GetWindowCaption(W::Main),
              QStringLiteral("Brettolo-Arbeitsblätter (Quader.smz)  Seite 3 von 3"));
    EXPECT_EQ(runtime::GetControlText(C::PageLabel), QStringLiteral("Seite 3 von 3"));
    EXPECT_TRUE(runtime::MenuHasItem(kWorksheetMenuBar, Items::ThreeViewA3)) << "the full worksheet menu";

    ASSERT_TRUE(runtime::IsWindowValid(W::ThreeViewSetup));
    EXPECT_FALSE(runtime::IsWindowHidden(W::ThreeViewSetup));
    EXPECT_TRUE(IsKeptOnTop(W::ThreeViewSetup));
    // From here to the inputs check, the values typed before the choice must be gone: no length,
    // millimetres instead of centimetres, the first scale instead of entry 4, and the inputs open
    // again.
    EXPECT_TRUE(runtime::GetControlText(C::BodyLength).isEmpty());
    EXPECT_EQ(runtime::GetControlState(C::UnitMillimetre), 1);
    EXPECT_EQ(runtime::GetControlState(C::ThreeViewScaleCombo), 0);
    EXPECT_FALSE(runtime::IsControlDisabled(C::ThreeViewInputs));
    EXPECT_EQ(runtime::GetControlText(C::ThreeViewLimits), c.Limits);
    EXPECT_EQ(runtime::GetControlText(C::ThreeViewInstruction), kThreeViewInstruction);
    // The state of a picture control is the number of the image it shows.
    EXPECT_EQ(runtime::GetControlState(C::ThreeViewHintPicture), c.HintPicture);
    // The start-up left the hint pictures blank; the sheet's window shows its picture drawn.
    EXPECT_GT(ColoursOfPicture(c.HintPicture), 3);
    EXPECT_FALSE(runtime::IsControlHidden(C::ThreeViewCreate));

    // The main window is locked while the set-up window is open, so the pupil has to finish or
    // cancel there first.
    EXPECT_FALSE(runtime::GetWindowHandle(W::Main)->isEnabled());
    EXPECT_TRUE(runtime::IsWindowHidden(W::SheetProperties));
    EXPECT_TRUE(runtime::IsControlHidden(C::BoardArea));
    for (const int control : {C::TextCalcToolBar, C::PageNavigator, C::ToolRow}) {
      EXPECT_TRUE(runtime::IsControlHidden(control)) << control;
    }
    EXPECT_FALSE(runtime::IsControlHidden(C::TextBoxButton));
    EXPECT_EQ(runtime::IsControlHidden(C::TaskBoxButton), c.TaskBoxToolHidden);
    EXPECT_EQ(runtime::CountListElements(shell::ObjectList), 0) << "the page's set-up is stored later";
  }
}

// Too large a body keeps the inputs open; a fitting one validates them, "Eingabe ändern" opens
// them again, and a changed body is checked anew.
TEST_F(ThreeViewFlows, ZeichenblattAnlegenValidatesTheInputsAndEingabeAendernReopensThem) {
  Choose(Items::ThreeViewLandscape);
  // Entry 8 of the scale list makes this body too large for the sheet, whereas the same body fits
  // at entry 0 below.
  TypeBody("10", "5", "5", 8);
  // The answer must be queued before the button is pressed, because the message box asks for it
  // while Press is still running.
  runtime::QueueButtonAnswer(runtime::ResultOk);
  Press(C::ThreeViewCreate);
  EXPECT_EQ(programtest::TakeDialogs(),
            QStringList{QStringLiteral("Zeichenblatt: Bitte einen kleineren Maßstab wählen!\nDie "
                                       "eingegebenen Maße passen nicht in den Zeichenbereich.")});
  EXPECT_TRUE(runtime::IsControlHidden(C::BoardCanvas));
  ExpectValidated(false);

  // Only the scale changes. The measures are still in the fields after the refusal, so the same
  // body is checked again at M 1:1.
  runtime::SetControlState(C::ThreeViewScaleCombo, 0);
  Press(C::ThreeViewCreate);
  EXPECT_TRUE(programtest::TakeDialogs().isEmpty());
  ExpectValidated(true);
  EXPECT_EQ(runtime::GetControlText(C::ScaleUnitLabel), QStringLiteral("M 1:1 in mm"));
  EXPECT_FALSE(runtime::IsControlHidden(C::BoardCanvas));
  EXPECT_FALSE(runtime::IsControlHidden(C::BoardArea));
  EXPECT_TRUE(runtime::IsControlDisabled(C::BoardArea)) << "the empty sheet is shown, not usable";
  // The canvas is larger than the sheet by half the border in each direction, rounded to whole
  // pixels.
  const float halfBorder = Globals.SheetBorder / 2;
  EXPECT_EQ(runtime::GetControlWidth(C::BoardCanvas),
            runtime::RoundToInteger(Globals.SheetWidth + halfBorder));
  EXPECT_EQ(runtime::GetControlHeight(C::BoardCanvas),
            runtime::RoundToInteger(Globals.SheetHeight + halfBorder));
  // The formula for the second body below also fits here. Width 5 and length 10 give 5 + 6.6 +
  // (22.1 - 15) / 2 = 15.15, doubled 30.3 cells; at 15 pixels a cell that is 454.5.
  EXPECT_NEAR(Globals.ViewDividerX, 454.5F, 1e-3F);

  Press(C::ThreeViewChange);
  ExpectValidated(false);
  // Only the width differs from the first body, 8 instead of 5. The divider must therefore move
  // from 30.3 to 33.3 cells, which shows that the second press computed it anew.
  TypeBody("10", "8", "5", 0);
  Press(C::ThreeViewCreate);
  ExpectValidated(true);
  // 18 is the length and width together, 10 + 8; half of what remains of 22.1 is added to the
  // width and the fixed 6.6.
  EXPECT_NEAR(Globals.ViewDividerX, (8 + 6.6F + (22.1F - 18) / 2) * 2 * Globals.BaseCellPixels, 1e-3F);
}

TEST_F(ThreeViewFlows, JetztZeichnenStoresThePagesSetUpAndOpensTheSheet) {
  Choose(Items::ThreeViewLandscape);
  TypeBody("20", "10", "10", 1);
  // The drawing button comes on show only after the inputs are validated, so the sheet has to be
  // created first.
  Press(C::ThreeViewCreate);
  Press(C::ThreeViewDrawNow);

  EXPECT_EQ(Globals.CurrentPage, Globals.PageCount);
  EXPECT_EQ(Globals.WorkMode, shell::WorkModeCodes::Idle);
  // Starting the sheet set this to 0, so the 1 comes from confirming the set-up.
  EXPECT_EQ(Globals.AssignmentOpen, 1);
  EXPECT_TRUE(Globals.TypedText.isEmpty());
  // The sheet-properties window is shown over the main window until it is closed.
  EXPECT_FALSE(runtime::GetWindowHandle(W::Main)->isEnabled());
  EXPECT_TRUE(runtime::IsWindowHidden(W::ThreeViewSetup));
  EXPECT_FALSE(IsKeptOnTop(W::ThreeViewSetup));
  for (const int control : {C::BoardArea, C::BoardCanvas}) {
    // The main window is disabled at this point, so isEnabled would be false for every control in
    // it. isEnabledTo leaves the main window's own state out and asks whether the control would be
    // usable once that window is enabled again.
    EXPECT_TRUE(runtime::GetControlHandle(control)->isEnabledTo(runtime::GetWindowHandle(W::Main)))
        << control;
  }
  EXPECT_FALSE(runtime::IsWindowHidden(W::SheetProperties));
  EXPECT_EQ(runtime::GetControlText(C::SheetTitle), QStringLiteral("Seite 3"));
  EXPECT_EQ(runtime::GetControlText(C::ScaleCombo), QStringLiteral("M 1:2"));
  EXPECT_EQ(runtime::GetControlText(C::UnitCombo), QStringLiteral("cm"));
  // The input field already reads 0 again, while the measures 20, 10 and 10 are kept in the scale
  // record checked below.
  EXPECT_EQ(runtime::GetControlText(C::BodyHeight), QStringLiteral("0"));

  // The page's set-up records, with the height the pupil typed and the axes.
  std::vector<int> kinds;
  for (const shell::DrawingObject &record : PageSetupRecords()) {
    kinds.push_back(record.Kind);
    EXPECT_EQ(record.Page, 3);
    EXPECT_EQ(record.PageDocType, Doc::A4LandscapeThreeView);
    if (record.Kind == K::SheetSetupScale) {
      // The scale is stored as its place in the list, not as a ratio: "1" stands for M 1:2.
      EXPECT_EQ(record.Text, QStringLiteral("1"));
      EXPECT_EQ(record.X1, 20);
      EXPECT_EQ(record.Y1, 10);
      EXPECT_EQ(record.X2, 10);
      // The record keeps this position as a whole number, so the divider is rounded before the
      // comparison; the other two values are compared as they are.
      EXPECT_EQ(record.IntParam, runtime::RoundToInteger(Globals.ViewDividerX));
      EXPECT_EQ(record.Y2, Globals.ViewDividerY);
      EXPECT_EQ(record.X3, Globals.MitreLineExtent);
    }
  }
  // The page's empty full-page text (a head and one line) comes first.
  EXPECT_EQ(kinds, (std::vector<int>{K::FullPageText, K::FullPageText, K::SheetSetupTitle, K::SheetSetupDate,
                                     K::SheetSetupScale, K::SheetSetupUnit}));
}

// A new sheet gets its empty full-page text when its set-up is confirmed; a sheet already
// stored gets none.
TEST_F(ThreeViewFlows, ConfirmingANewSheetsSetUpGivesItsEmptyFullPageText) {
  for (const bool newSheet : {true, false}) {
    SCOPED_TRACE(newSheet);
    // Emptied for each pass, otherwise the text stored for the new sheet would still be found in
    // the pass for the stored one.
    shell::ObjectList.items().clear();
    Globals.AssignmentOpen = newSheet ? 0 : 1;
    // Text left over from earlier typing. It must not get into the new page, whose one line is
    // expected to be empty.
    Globals.TypedText = QStringLiteral("alt");
    sheets::OpenSheetPropertiesWindow(newSheet ? 0 : 1);
    // Closing the window is what confirms the set-up; there is no separate button press.
    programtest::Deliver({.Code = runtime::EventCloseRequest, .Window = W::SheetProperties});
    std::vector<QString> texts;
    for (const shell::DrawingObject &record : shell::ObjectList) {
      if (record.Kind == K::FullPageText && record.Page == Globals.CurrentPage) {
        // A record whose Id equals its GroupId is the head of its group and is noted by a word.
        // Other records give their text, so an empty page reads "head" and then "".
        texts.push_back(record.Id == record.GroupId ? QStringLiteral("head") : record.Text);
      }
    }
    const std::vector<QString> expected =
        newSheet ? std::vector<QString>{"head", ""} : std::vector<QString>{};
    EXPECT_EQ(texts, expected);
  }
}

// The first sheet of a new assignment: "Abbrechen" goes back to the start screen with an empty
// set-up window in millimetres.
TEST_F(ThreeViewFlows, AbbrechenOnTheFirstSheetReturnsToTheStartScreen) {
  // No page exists yet, so the sheet started next is the first one and cancelling it leaves
  // nothing to return to but the start screen.
  Globals.PageCount = 0;
  Globals.CurrentPage = 0;
  Choose(Items::ThreeViewPortrait);
  TypeBody("10", "5", "5", 2);
  // TypeBody leaves the decimals alone, so one is filled here; otherwise its check at the end
  // would pass without any clearing.
  runtime::SetControlText(C::BodyLengthDecimals, QStringLiteral("5"));
  Press(C::ThreeViewCancel);
  EXPECT_TRUE(programtest::TakeDialogs().isEmpty()) << "nothing to save";
  EXPECT_TRUE(runtime::IsWindowHidden(W::ThreeViewSetup));
  EXPECT_TRUE(runtime::GetWindowHandle(W::Main)->isEnabled());
  EXPECT_EQ(runtime::GetWindowCaption(W::Main), QStringLiteral("Brettolo-Arbeitsblätter"));
  // TypeBody switched the unit to centimetres, so this shows that cancelling puts it back.
  EXPECT_EQ(Globals.UnitText, QStringLiteral("mm"));
  EXPECT_EQ(runtime::GetControlState(C::ThreeViewScaleCombo), 0);
  for (const int field : {C::BodyLength, C::BodyWidth, C::BodyHeight, C::BodyLengthDecimals}) {
    EXPECT_TRUE(runtime::GetControlText(field).isEmpty()) << field;
  }
}

TEST_F(ThreeViewFlows, TheScaleCalculatorsButtonAndReturnKeyConvert) {
  sheets::OpenSheetPropertiesWindow(1);
  // Entry 3 of the scale list divides by ten, so that 125 must give 12.5.
  runtime::SetControlState(C::ScaleCombo, 3);
  // The button and the Return key must give the same result. Entry and result are set anew for
  // each event, so the second cannot pass on what the first one left.
  for (const runtime::Event &event :
       {programtest::ControlEvent(W::ScaleCalculator, C::ScaleConvertButton),
        programtest::MenuItem(W::ScaleCalculator, Items::ScaleCalculatorReturn)}) {
    runtime::SetControlText(C::ScaleEntry, QStringLiteral("125"));
    runtime::SetControlText(C::ScaleResult, QString());
    programtest::Deliver(event);
    EXPECT_EQ(runtime::GetControlText(C::ScaleResult), QStringLiteral("12.5"));
  }
}

} // namespace
} // namespace mainwindowtest
