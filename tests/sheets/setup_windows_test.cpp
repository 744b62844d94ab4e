// The sheet properties window (8) and the three-view set-up window (15).
#include "runtime/core/list.h"
#include "runtime/fonts.h"
#include "runtime/images.h"
#include "sheets/page_setup.h"
#include "tests/support/cut_texts.h"
#include "tests/support/worksheet_fixture.h"

#include <QWidget>

namespace {

using namespace worksheettest;
using shell::Globals;
namespace K = shell::ObjectKindCodes;

constexpr int kSheetWindow = shell::WindowNumbers::SheetProperties;
constexpr int kThreeViewWindow = shell::WindowNumbers::ThreeViewSetup;

// Keeps the order of the object list, so a comparison with an expected vector checks the order in
// which records were appended as well as their number.
std::vector<int> Kinds() {
  std::vector<int> kinds;
  for (const shell::DrawingObject &record : shell::ObjectList) {
    kinds.push_back(record.Kind);
  }
  return kinds;
}

// Reads the entries back from the control itself, in index order, so position i in the result is
// the value GetControlState gives when that entry is chosen.
QStringList Items(int control) {
  QStringList items;
  for (int i = 0; i < runtime::CountControlItems(control); ++i) {
    items.append(runtime::GetControlItemText(control, i));
  }
  return items;
}

// Opens the three-view window before each test, because the sheet window exchanges scale and unit
// with its controls. Tests that set those controls rely on it being there already.
class SetupWindowsTest : public WorksheetTest {
protected:
  void SetUp() override {
    WorksheetTest::SetUp();
    sheets::OpenThreeViewSetupWindow();
    Globals.CurrentPage = 1;
  }
};

// Follows one sheet window through opening, closing, reopening with mode 2 and closing again. The
// paper and document type are set before opening because they decide which fields and records
// appear.
TEST_F(SetupWindowsTest, NewPageWindowStartsWithDefaultsAndRecords) {
  Globals.DocumentType = shell::DocumentTypeCodes::A4Landscape;
  Globals.PaperStyle = shell::PaperStyleCodes::Millimetre;
  // a new page reads the assignment's title
  worksheet::OpenAssignmentEditor(worksheet::AssignmentEditorModes::OpenedAssignment);
  sheets::OpenSheetPropertiesWindow(0);
  EXPECT_EQ(runtime::GetWindowCaption(kSheetWindow), QStringLiteral("Arbeitsblatt (Eigenschaften)"));
  EXPECT_EQ(runtime::GetWindowClientWidth(kSheetWindow), 300);
  EXPECT_EQ(Text(C::SheetTitle), QStringLiteral("Seite 1"));
  EXPECT_EQ(Globals.StoredPageTitle, QStringLiteral("Seite 1"));
  EXPECT_EQ(Items(C::ScaleCombo).size(), 12);
  EXPECT_EQ(Text(C::ScaleCombo), QStringLiteral("k.A."));
  EXPECT_EQ(Items(C::UnitCombo), (QStringList{"m", "cm", "mm", "k.A."}));
  EXPECT_EQ(Text(C::UnitCombo), QStringLiteral("k.A."));
  EXPECT_FALSE(runtime::IsControlDisabled(C::ScaleCombo));
  EXPECT_EQ(Kinds(),
            (std::vector<int>{K::SheetSetupTitle, K::SheetSetupDate, K::SheetSetupScale, K::SheetSetupUnit}));

  // Every close brings the page's one set up to date: the page never holds two.
  runtime::SetControlText(C::SheetTitle, QStringLiteral("Grundriss"));
  // Closing only hides the window, so its controls keep their values. That is why the title can
  // still be set below while the window is hidden.
  sheets::CloseSheetPropertiesWindow();
  EXPECT_TRUE(runtime::IsWindowHidden(kSheetWindow));
  EXPECT_EQ(Globals.AssignmentOpen, 1);
  // Still four after the close: the edited title has gone into the page's set and no second set
  // was appended.
  EXPECT_EQ(Kinds().size(), 4u);
  EXPECT_EQ(shell::ObjectList.items().front().Text, QStringLiteral("Grundriss"));
  runtime::SetControlText(C::SheetTitle, QStringLiteral("Aufriss"));
  // Mode 2 shows the hidden window again without resetting the fields. The title typed while it
  // was hidden survives, and the second close writes it to the record.
  sheets::OpenSheetPropertiesWindow(2);
  EXPECT_FALSE(runtime::IsWindowHidden(kSheetWindow));
  sheets::CloseSheetPropertiesWindow();
  EXPECT_EQ(Kinds().size(), 4u);
  // Searches by kind instead of taking the front record, so this check doesn't depend on where the
  // title stands after the second close.
  for (const shell::DrawingObject &record : shell::ObjectList) {
    if (record.Kind == K::SheetSetupTitle) {
      EXPECT_EQ(record.Text, QStringLiteral("Aufriss"));
    }
  }
}

TEST_F(SetupWindowsTest, ThreeViewSheetTakesScaleAndUnitFromThreeViewWindow) {
  Globals.DocumentType = shell::DocumentTypeCodes::A4PortraitThreeView;
  // Both choices must be made before the sheet window opens, since opening is what copies them.
  // Scale index 3 arrives as 3, and the centimetre option arrives as index 1 of the list m, cm,
  // mm.
  runtime::SetControlState(C::ThreeViewScaleCombo, 3);
  runtime::SetControlState(C::UnitCentimetre, 1);
  sheets::OpenSheetPropertiesWindow(0);
  EXPECT_EQ(Items(C::ScaleCombo).size(), 11); // no "k.A." on three-view sheets
  EXPECT_EQ(runtime::GetControlState(C::ScaleCombo), 3);
  EXPECT_EQ(runtime::GetControlState(C::UnitCombo), 1);
  EXPECT_TRUE(runtime::IsControlDisabled(C::ScaleCombo));
  EXPECT_TRUE(runtime::IsControlDisabled(C::UnitCombo));
  EXPECT_FALSE(runtime::IsControlHidden(C::UnitLabel));
  EXPECT_TRUE(Kinds().empty()); // appended by "Jetzt zeichnen" instead
}

// On this lined paper the page gets only a title and a date record, matching the two fields that
// stay visible.
TEST_F(SetupWindowsTest, LinedSheetHidesScaleAndUnit) {
  Globals.DocumentType = shell::DocumentTypeCodes::A4Portrait;
  Globals.PaperStyle = shell::PaperStyleCodes::LinedClass2;
  sheets::OpenSheetPropertiesWindow(0);
  for (const int control : {C::ScaleCombo, C::UnitCombo, C::ScaleLabel, C::UnitLabel}) {
    EXPECT_TRUE(runtime::IsControlHidden(control)) << control;
  }
  EXPECT_EQ(Kinds(), (std::vector<int>{K::SheetSetupTitle, K::SheetSetupDate}));
}

TEST_F(SetupWindowsTest, WindowForOpeningIsEmpty) {
  sheets::OpenSheetPropertiesWindow(1);
  EXPECT_EQ(runtime::GetWindowCaption(kSheetWindow), QStringLiteral("Arbeitsblatt benennen"));
  EXPECT_TRUE(Text(C::SheetTitle).isEmpty());
  // A state of -1 means no entry is selected, unlike mode 0, which preselects an entry.
  EXPECT_EQ(runtime::GetControlState(C::ScaleCombo), -1);
  EXPECT_EQ(runtime::GetControlState(C::UnitCombo), -1);
  EXPECT_TRUE(runtime::IsControlHidden(C::ScaleCombo)); // no assignment open
  EXPECT_TRUE(Kinds().empty());
  // Unlike CloseSheetPropertiesWindow, this removes the window altogether. Mode 2 only brings back
  // an existing window, so the call below must not build one.
  runtime::CloseAppWindow(kSheetWindow);
  sheets::OpenSheetPropertiesWindow(2); // nothing to show
  EXPECT_FALSE(runtime::IsWindowValid(kSheetWindow));
}

TEST_F(SetupWindowsTest, UnitAndScaleChoicesReachThreeViewWindow) {
  Globals.DocumentType = shell::DocumentTypeCodes::A4Landscape;
  sheets::OpenSheetPropertiesWindow(0);
  struct Case {
    int Index;
    int Option;
    const char *Unit;
  };
  // Pairs each combo index with the option it must switch on in the three-view window and with the
  // text it must store.
  for (const Case c :
       {Case{0, C::UnitMetre, "m"}, Case{1, C::UnitCentimetre, "cm"}, Case{2, C::UnitMillimetre, "mm"}}) {
    runtime::SetControlState(C::UnitCombo, c.Index);
    sheets::ChangeSheetUnit();
    for (const int option : {C::UnitMetre, C::UnitCentimetre, C::UnitMillimetre}) {
      // Checks all three options on every pass, so a choice left over from the pass before is
      // caught: after index 1, metre must be back at 0 while centimetre is 1.
      EXPECT_EQ(runtime::GetControlState(option), option == c.Option ? 1 : 0);
    }
    EXPECT_EQ(Globals.UnitText, QString::fromLatin1(c.Unit));
  }
  // Index 3 is "k.A.", which names no unit. UnitText therefore keeps "mm" from the last pass of
  // the loop.
  runtime::SetControlState(C::UnitCombo, 3);
  sheets::ChangeSheetUnit();
  EXPECT_EQ(Globals.UnitText, QStringLiteral("mm"));
  runtime::SetControlState(C::ScaleCombo, 9);
  sheets::ChangeSheetScale();
  EXPECT_EQ(runtime::GetControlState(C::ThreeViewScaleCombo), 9);
}

// Looks at the window just as SetUp left it, so the defaults must come from opening it alone.
TEST_F(SetupWindowsTest, ThreeViewWindowIsBuiltHiddenWithItsDefaults) {
  EXPECT_TRUE(runtime::IsWindowHidden(kThreeViewWindow));
  EXPECT_EQ(runtime::GetWindowCaption(kThreeViewWindow), QStringLiteral("3-Seitenansicht"));
  EXPECT_EQ(runtime::GetWindowClientHeight(kThreeViewWindow), 720);
  EXPECT_EQ(runtime::GetControlState(C::UnitMillimetre), 1);
  EXPECT_EQ(runtime::GetControlState(C::UnitMetre), 0);
  EXPECT_EQ(Items(C::ThreeViewScaleCombo).size(), 12);
  EXPECT_EQ(Items(C::ThreeViewScaleCombo).back(), QStringLiteral("Kein Maßstab"));
  EXPECT_EQ(runtime::GetControlState(C::ThreeViewScaleCombo), 0);
  EXPECT_EQ(Text(C::ThreeViewCreate), QStringLiteral("Zeichenblatt anlegen"));
  EXPECT_TRUE(runtime::IsControlHidden(C::ThreeViewChange));
  EXPECT_TRUE(runtime::IsControlHidden(C::ThreeViewDrawNow));
  EXPECT_TRUE(runtime::IsControlHidden(C::BodyLengthDecimals));
  // Control colours hold red in the lowest byte: 0x9aff is red FF, green 9A, blue 00, the same
  // orange that the hint picture uses for the length. Likewise 0xffae00 is the blue of the height.
  EXPECT_EQ(runtime::GetControlColour(C::BodyLength, runtime::ColourBackground), 0x9aff);
  EXPECT_EQ(runtime::GetControlColour(C::BodyHeight, runtime::ColourBackground), 0xffae00);
  EXPECT_EQ(runtime::GetControlWindow(C::BodyHeight), kThreeViewWindow);

  // "m" shows the decimal fields with room for two digits, "mm" hides them.
  sheets::SelectThreeViewUnit(C::UnitMetre);
  EXPECT_FALSE(runtime::IsControlHidden(C::BodyWidthDecimals));
  EXPECT_EQ(runtime::GetControlAttribute(C::BodyWidthDecimals, runtime::TextFieldMaxLength), 2);
  EXPECT_EQ(Globals.UnitText, QStringLiteral("m"));
  sheets::SelectThreeViewUnit(C::UnitMillimetre);
  EXPECT_TRUE(runtime::IsControlHidden(C::BodyWidthDecimals));

  sheets::ShowThreeViewFormatHints(sheets::ThreeViewFormat::A3Landscape);
  EXPECT_TRUE(Text(C::ThreeViewLimits).startsWith(QStringLiteral("DIN A 3\n")));
  EXPECT_EQ(runtime::GetControlState(C::ThreeViewHintPicture), shell::ImageNumbers::ThreeViewHintA3);
}

TEST_F(SetupWindowsTest, EveryTextFitsItsControl) {
  // The placement hint takes the board's small typewriter font, as after start-up.
  ASSERT_NE(runtime::MakeFont(shell::FontNumbers::ScriptElement, QStringLiteral("Courier New"), 8), 0);
  // SetUp opened the window before this font existed, so it is opened again now that the font can
  // be used.
  sheets::OpenThreeViewSetupWindow();
  runtime::SetWindowHidden(kThreeViewWindow, false); // fitted as it shows
  for (const auto format : {sheets::ThreeViewFormat::A4Portrait, sheets::ThreeViewFormat::A4Landscape,
                            sheets::ThreeViewFormat::A3Landscape}) {
    sheets::ShowThreeViewFormatHints(format);
    // Metre and millimetre cover both layouts, with the decimal fields shown and hidden.
    for (const int unit : {C::UnitMetre, C::UnitMillimetre}) {
      sheets::SelectThreeViewUnit(unit);
      EXPECT_EQ(testsupport::CutTexts(runtime::GetWindowHandle(kThreeViewWindow)), "")
          << static_cast<int>(format) << " " << unit;
    }
  }
  runtime::DisposeFont(shell::FontNumbers::ScriptElement);

  for (const int mode : {0, 1}) {
    // Removes the window left by the previous mode, so each mode is measured on one built afresh.
    runtime::CloseAppWindow(kSheetWindow);
    sheets::OpenSheetPropertiesWindow(mode);
    EXPECT_EQ(testsupport::CutTexts(runtime::GetWindowHandle(kSheetWindow)), "") << mode;
  }
}

TEST_F(SetupWindowsTest, HintPicturesShowTheViewsInTheirColours) {
  // A script caption or a printed script leaves the script element font large and italic; the
  // hints keep their own small face whatever was drawn before.
  ASSERT_NE(runtime::MakeFont(shell::FontNumbers::ScriptElement, QStringLiteral("Verdana"), 40,
                              runtime::FontItalic),
            0);
  // Opening the window again with the oversized font in place is what puts the hint pictures to
  // the test.
  sheets::OpenThreeViewSetupWindow();
  runtime::DisposeFont(shell::FontNumbers::ScriptElement);
  for (const int picture : {shell::ImageNumbers::ThreeViewHintA4, shell::ImageNumbers::ThreeViewHintA3}) {
    const QImage *image = runtime::GetImageHandle(picture);
    ASSERT_NE(image, nullptr);
    EXPECT_EQ(image->size(), QSize(120, 82));
    // QImage::pixel returns alpha in the top byte, and the mask drops it so that only red, green
    // and blue are compared. The sample points are tied to the 120 by 82 layout and must move with
    // it if the drawing changes.
    EXPECT_EQ(image->pixel(110, 45) & 0xFFFFFF, 0xFFFFFFu);           // white ground
    EXPECT_EQ(image->pixel(44, 10) & 0xFFFFFF, 0x00AEFFu);            // height in the front view, blue
    EXPECT_EQ(image->pixel(70, 24) & 0xFFFFFF, 0xFF9A00u);            // length in the side view, orange
    EXPECT_EQ(image->pixel(25, 35) & 0xFFFFFF, 0x60FF00u & 0xFFFFFF); // width in the top view, green
    EXPECT_EQ(image->pixel(100, 30) & 0xFFFFFF, 0xC0C0C0u);           // horizontal divider, grey
  }
}

} // namespace
