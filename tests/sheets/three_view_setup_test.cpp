// "Zeichenblatt anlegen" reads the three-view set-up window, and the scale calculator's window
// converts at the page's scale.
#include "runtime/control_registry.h"
#include "runtime/core/seams.h"
#include "runtime/dialogs.h"
#include "runtime/fonts.h"
#include "runtime/menus.h"
#include "sheets/scale_calculator.h"
#include "sheets/three_view_window.h"
#include "shell/codes.h"
#include "tests/support/worksheet_fixture.h"

#include <QLineEdit>
#include <QWidget>
#include <algorithm>
#include <span>
#include <vector>

namespace {

using namespace worksheettest;
using shell::Globals;
namespace Doc = shell::DocumentTypeCodes;

constexpr int kCalculatorWindow = shell::WindowNumbers::ScaleCalculator;
constexpr int kCalculatorFont = shell::FontNumbers::Verdana16;
// Fixing the cell size keeps the expected axis positions independent of the screen the tests run
// on.
constexpr float kCellPixelsAt96Dpi = 14.999999F;

// Returns the logged dialogs as "Title: Text" and empties the log, so that each case compares only
// the messages it caused itself.
QStringList TakeDialogs() {
  QStringList shown;
  for (const runtime::DialogRecord &dialog : runtime::DialogLog()) {
    shown.append(dialog.Title + QStringLiteral(": ") + dialog.Text);
  }
  runtime::ClearDialogLog();
  return shown;
}

// Gives each test both windows, already built, and a fixed cell size. The tests then work on the
// controls through the runtime by number, as no user is there to type or click.
class ThreeViewSetup : public WorksheetTest {
protected:
  void SetUp() override {
    WorksheetTest::SetUp();
    // The font has to exist before the calculator's window is created, because that window's
    // controls are expected to carry it.
    runtime::MakeFont(kCalculatorFont, QStringLiteral("Verdana"), 16);
    sheets::CreateScaleCalculatorWindow();
    sheets::OpenThreeViewSetupWindow();
    Globals.BaseCellPixels = kCellPixelsAt96Dpi;
    Globals.CellPixels = kCellPixelsAt96Dpi;
    // Cleared last, so that nothing logged while the windows were built counts as a message of the
    // test.
    runtime::ClearDialogLog();
  }
  void TearDown() override {
    // The window goes before the font its controls use, and the base fixture is torn down last, in
    // the reverse of the set-up.
    runtime::CloseAppWindow(kCalculatorWindow);
    runtime::DisposeFont(kCalculatorFont);
    WorksheetTest::TearDown();
  }

  // Fills three fields by position, so both arrays must keep the order length, width, height.
  static void Type(const std::array<int, 3> &fields, const std::array<const char *, 3> &texts) {
    for (std::size_t i = 0; i < fields.size(); ++i) {
      runtime::SetControlText(fields[i], QString::fromUtf8(texts[i]));
    }
  }
};

// The controls with numbers of their own in a window, ascending.
std::vector<int> NumberedControlsOf(int window) {
  std::vector<int> found;
  for (const int control : runtime::ControlNumbers()) {
    // Numbers from kFirstFreeNumber upward are left out, as the lists compared with hold fixed
    // numbers only. The looked-up control is used without a null check because its number comes
    // straight from the registry.
    if (control < runtime::kFirstFreeNumber && runtime::FindControl(control)->window() == window) {
      found.push_back(control);
    }
  }
  return found;
}

// Sorts a copy, so the order in which a window lists its controls does not matter. Duplicates stay
// in, so a number listed twice makes the comparison fail.
std::vector<int> Ascending(std::span<const int> numbers) {
  std::vector<int> sorted(numbers.begin(), numbers.end());
  std::sort(sorted.begin(), sorted.end());
  return sorted;
}

constexpr std::array kWholeFields{C::BodyLength, C::BodyWidth, C::BodyHeight};
constexpr std::array kDecimalFields{C::BodyLengthDecimals, C::BodyWidthDecimals, C::BodyHeightDecimals};

// Both windows are built when the program first names them or a control of theirs: the
// controls each is said to make are the ones it makes.
TEST_F(ThreeViewSetup, EachWindowMakesTheControlsItIsBuiltFor) {
  // Equality works in both directions: a control that is made but not listed fails, and so does
  // one that is listed but not made.
  EXPECT_EQ(NumberedControlsOf(kCalculatorWindow), Ascending(sheets::kScaleCalculatorControls));
  EXPECT_EQ(NumberedControlsOf(shell::WindowNumbers::ThreeViewSetup),
            Ascending(sheets::kThreeViewSetupControls));
}

// Each case fills the window, applies it and compares the return value, the message, the decimal
// fields and the state of the buttons. ApplyThreeViewSetup returns 0 when the set-up is applied
// and 1 when it is refused.
TEST_F(ThreeViewSetup, TheSetUpIsAppliedOnlyWhenTheViewsFit) {
  struct Case {
    const char *Name;
    // The number of the unit's control, used both to mark that control and to select the unit.
    int Unit;
    std::array<const char *, 3> Whole;
    std::array<const char *, 3> Decimals;
    int Scale;
    int DocumentType;
    const char *Refusal; // the message shown, or nullptr when the set-up is applied
    // What the decimal fields show afterwards, since applying a set-up in metres writes a single
    // digit back as two.
    std::array<const char *, 3> DecimalsAfter;
  };
  // The metre case is 1.5 x 1.05 x 0.5 m, drawn at 1:10 as 15 x 10.5 x 5 cm. Its sums of 25.5 and
  // 20 cm stay within the 34 and 25 of A3. The 2:1 case needs 20 + 10 = 30 cm, which A4 across
  // does not have.
  const Case cases[] = {
      {"10 x 5 x 5 cm at M 1:1 on A4 across",
       C::UnitCentimetre,
       {"10", "5", "5"},
       {"", "", ""},
       0,
       Doc::A4LandscapeThreeView,
       nullptr,
       {"", "", ""}},
      {"the same at M 2:1",
       C::UnitCentimetre,
       {"10", "5", "5"},
       {"", "", ""},
       8,
       Doc::A4LandscapeThreeView,
       "Zeichenblatt: Bitte einen kleineren Maßstab wählen!\nDie eingegebenen Maße passen nicht in den "
       "Zeichenbereich.",
       {"", "", ""}},
      {"metres on A3 at M 1:10, a single digit after the comma written as two",
       C::UnitMetre,
       {"1", "1", "0"},
       {"5", "05", "5"},
       3,
       Doc::A3LandscapeThreeView,
       nullptr,
       {"50", "05", "50"}},
      {"a 12-digit length in millimetres",
       C::UnitMillimetre,
       {"123456789012", "50", "50"},
       {"", "", ""},
       0,
       Doc::A4PortraitThreeView,
       "Zeichenblatt: Bitte einen kleineren Maßstab wählen!\nDie eingegebenen Maße passen nicht in den "
       "Zeichenbereich.",
       {"", "", ""}},
      {"an empty height",
       C::UnitMillimetre,
       {"100", "50", ""},
       {"", "", ""},
       0,
       Doc::A4LandscapeThreeView,
       "Zeichenblatt: Bitte einen größeren Maßstab wählen!",
       {"", "", ""}},
      {"\"Kein Maßstab\"",
       C::UnitMillimetre,
       {"100", "50", "50"},
       {"", "", ""},
       11,
       Doc::A4LandscapeThreeView,
       "Falsche Auswahl: Bitte einen Maßstab auswählen",
       {"", "", ""}},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.Name);
    // Opened anew for each case, because an applied set-up leaves the inputs locked and the
    // buttons exchanged.
    sheets::OpenThreeViewSetupWindow();
    Globals.DocumentType = c.DocumentType;
    // -1 is a marker no applied set-up produces. If ViewDividerX is still negative after the call,
    // the refusal has left the axis alone.
    Globals.ViewDividerX = Globals.ViewDividerY = Globals.MitreLineExtent = -1;
    // The state marks the unit's control and the call then selects the unit, so the test does not
    // depend on the first causing the second.
    runtime::SetControlState(c.Unit, 1);
    sheets::SelectThreeViewUnit(c.Unit);
    Type(kWholeFields, c.Whole);
    Type(kDecimalFields, c.Decimals);
    runtime::SetControlState(C::ThreeViewScaleCombo, c.Scale);
    if (c.Refusal != nullptr) {
      // The answer has to wait in the queue before the call that shows the message. It is queued
      // for refusals only, so that no unused answer is left for a later case.
      runtime::QueueButtonAnswer(runtime::ResultOk);
    }

    const bool applied = c.Refusal == nullptr;
    EXPECT_EQ(sheets::ApplyThreeViewSetup(), applied ? 0 : 1);
    // The whole list is compared, so a second message after a refusal, or one beside a successful
    // set-up, fails too.
    EXPECT_EQ(TakeDialogs(), applied ? QStringList{} : QStringList{QString::fromUtf8(c.Refusal)});
    for (std::size_t i = 0; i < kDecimalFields.size(); ++i) {
      EXPECT_EQ(Text(kDecimalFields[i]), QString::fromUtf8(c.DecimalsAfter[i])) << kDecimalFields[i];
    }
    // Applied: the inputs are locked and the sheet can be drawn or the input changed.
    EXPECT_EQ(runtime::IsControlDisabled(C::ThreeViewInputs), applied);
    EXPECT_EQ(runtime::IsControlHidden(C::ThreeViewCreate), applied);
    EXPECT_EQ(runtime::IsControlHidden(C::ThreeViewChange), !applied);
    EXPECT_EQ(runtime::IsControlHidden(C::ThreeViewDrawNow), !applied);
    EXPECT_EQ(Globals.ViewDividerX >= 0, applied);
  }
}

// A4 across, 10 x 5 x 5 cm at M 1:1; then, the input changed, twice the size at M 1:2.
TEST_F(ThreeViewSetup, AnAppliedSetUpPlacesTheAxesAndNamesTheScaleInTheCalculator) {
  // No scale is chosen for the first set-up. The expected "M 1:1" therefore also relies on the
  // window opening with the first entry selected.
  Globals.DocumentType = Doc::A4LandscapeThreeView;
  runtime::SetControlState(C::UnitCentimetre, 1);
  sheets::SelectThreeViewUnit(C::UnitCentimetre);
  Type(kWholeFields, {"10", "5", "5"});
  ASSERT_EQ(sheets::ApplyThreeViewSetup(), 0);
  // At 30 pixels per centimetre these are 15.15, 10 and 12 cm.
  EXPECT_NEAR(Globals.ViewDividerX, 454.5F, 1e-3F);
  EXPECT_NEAR(Globals.ViewDividerY, 300.0F, 1e-3F);
  EXPECT_NEAR(Globals.MitreLineExtent, 360.0F, 1e-3F);
  EXPECT_EQ(Text(C::ScaleUnitLabel), QStringLiteral("M 1:1 in mm"));

  // Twice the size at half the scale draws the same 10 x 5 x 5 cm, so the divider must stay at
  // 454.5 while the label changes to the new scale. Entry 1 of the list is 1:2.
  Type(kWholeFields, {"20", "10", "10"});
  runtime::SetControlState(C::ThreeViewScaleCombo, 1);
  ASSERT_EQ(sheets::ApplyThreeViewSetup(), 0);
  EXPECT_NEAR(Globals.ViewDividerX, 454.5F, 1e-3F);
  EXPECT_EQ(Text(C::ScaleUnitLabel), QStringLiteral("M 1:2 in mm"));
}

TEST_F(ThreeViewSetup, TheScaleCalculatorsWindowIsBuiltHiddenWithItsControls) {
  // An assertion, because everything after it reads from this window.
  ASSERT_TRUE(runtime::IsWindowValid(kCalculatorWindow));
  EXPECT_TRUE(runtime::IsWindowHidden(kCalculatorWindow));
  EXPECT_EQ(runtime::GetWindowCaption(kCalculatorWindow), QStringLiteral("Massstabsrechner"));
  EXPECT_EQ(runtime::GetWindowClientWidth(kCalculatorWindow), 240);
  EXPECT_EQ(runtime::GetWindowClientHeight(kCalculatorWindow), 90);
  struct Expected {
    int Control;
    const char *Text;
    std::array<int, 4> Bounds;
  };
  // Bounds are left, top, width and height. The entry, button and result share one row: 0 to 100,
  // 105 to 135 and 140 to 240, with gaps of 5, which ends exactly at the client width of 240. The
  // label's text is the one it has before a set-up names a scale.
  const Expected controls[] = {
      {C::ScaleUnitLabel, "Umrechnung in mm ", {140, 30, 100, 20}},
      {C::ScaleEntry, "0", {0, 48, 100, 30}},
      {C::ScaleConvertButton, "=", {105, 48, 30, 30}},
      {C::ScaleResult, "0", {140, 48, 100, 30}},
  };
  for (const Expected &e : controls) {
    SCOPED_TRACE(e.Control);
    EXPECT_EQ(runtime::GetControlWindow(e.Control), kCalculatorWindow);
    EXPECT_EQ(Text(e.Control), QString::fromUtf8(e.Text));
    EXPECT_EQ((std::array{runtime::GetControlLeft(e.Control), runtime::GetControlTop(e.Control),
                          runtime::GetControlWidth(e.Control), runtime::GetControlHeight(e.Control)}),
              e.Bounds);
  }
  const QFont *font = runtime::GetFontHandle(kCalculatorFont);
  ASSERT_NE(font, nullptr);
  // The label is not in this list, so its font is left unchecked.
  for (const int control : {C::ScaleEntry, C::ScaleConvertButton, C::ScaleResult}) {
    EXPECT_EQ(runtime::GetControlHandle(control)->font().family(), font->family()) << control;
    EXPECT_EQ(runtime::GetControlHandle(control)->font().pointSizeF(), font->pointSizeF()) << control;
  }
  const auto *result = qobject_cast<QLineEdit *>(runtime::GetControlHandle(C::ScaleResult));
  // The cast gives null if the control is not a line edit, so this must hold before the pointer is
  // used.
  ASSERT_NE(result, nullptr);
  EXPECT_TRUE(result->isReadOnly());
  EXPECT_EQ(runtime::GetControlColour(C::ScaleResult, runtime::ColourText), 0x0000FF);
  const QString entryTip = runtime::GetControlHandle(C::ScaleEntry)->toolTip();
  // Only parts of the tip are looked for, which leaves its line breaks and layout free to change.
  for (const char *part : {"Umrechnung", "1 cm = 10 mm", "1 dm = 100 mm", "1 m = 1000 mm"}) {
    EXPECT_TRUE(entryTip.contains(QString::fromUtf8(part))) << part << " in " << entryTip.toStdString();
  }
  EXPECT_EQ(runtime::GetControlHandle(C::ScaleConvertButton)->toolTip(),
            QStringLiteral("Es kann auch die ENTER-Taste gedrückt werden"));
  EXPECT_EQ(runtime::FindWindowShortcutItem(kCalculatorWindow, runtime::KeyReturn),
            shell::ItemNumbers::ScaleCalculatorReturn);
}

// The second value is an entry of the scale list: 125 mm gives 12.5 at entry 3 (1:10) and 250 at
// entry 8 (2:1). Tenths are kept, with a point and without a trailing zero; 1999 at entry 6 is
// rounded to 20. Entry 11 and -1 give no scale and so "0". The last case starts one above the
// largest signed 32-bit number.
TEST_F(ThreeViewSetup, TheCalculatorConvertsAtTheScaleOfThePage) {
  struct Case {
    qint64 Millimetres;
    int Scale;
    const char *Result;
  };
  const Case cases[] = {
      {125, 3, "12.5"}, {125, 2, "25"},
      {125, 8, "250"},  {7, 7, "0"},
      {1999, 6, "20"},  {125, 0, "125"},
      {125, 11, "0"},   {125, -1, "0"},
      {0, 9, "0"},      {2147483648, 8, "4294967296"}, // no 32-bit limit on the whole number
  };
  for (const Case &c : cases) {
    EXPECT_EQ(sheets::ConvertScaleLength(c.Millimetres, c.Scale), QString::fromLatin1(c.Result))
        << c.Millimetres << " at scale " << c.Scale;
  }
}

// The page's scale is the one of the sheet-properties window; an entry that is no number is 0.
TEST_F(ThreeViewSetup, TheCalculatorsButtonReadsTheEntryAndThePagesScale) {
  struct Case {
    const char *Entry;
    // When false, the sheet-properties window does not exist and Scale goes unused. Entry 0 would
    // turn 125 into "125", so the expected "0" shows that no scale was assumed.
    bool PropertiesBuilt;
    int Scale;
    const char *Result;
  };
  const Case cases[] = {
      {"125", true, 3, "12.5"}, {"abc", true, 3, "0"}, {"125", true, 11, "0"}, {"125", false, 0, "0"}};
  for (const Case &c : cases) {
    SCOPED_TRACE(c.Entry);
    // Closed first, or the window of the previous case would still supply its scale to the case
    // that expects none.
    runtime::CloseAppWindow(shell::WindowNumbers::SheetProperties);
    if (c.PropertiesBuilt) {
      sheets::OpenSheetPropertiesWindow(1);
      runtime::SetControlState(C::ScaleCombo, c.Scale);
    }
    runtime::SetControlText(C::ScaleEntry, QString::fromLatin1(c.Entry));
    sheets::ConvertScaleCalculatorValue();
    // The "abc" case follows one that left "12.5" in the result, so the button has to overwrite
    // the old value with "0" and not just ignore the entry.
    EXPECT_EQ(Text(C::ScaleResult), QString::fromLatin1(c.Result));
  }
}

} // namespace
