/*
 * Opens the personal settings window through OpenPersonalSettingsWindow and asks the runtime, by
 * window and control number, what stands in it. The checks cover the place of the controls, the
 * fit of their texts, their starting values and what a second opening keeps. Each test opens the
 * window itself, because the base fixture closes it and resets the data model after every test.
 */
#include "runtime/controls.h"
#include "runtime/windows.h"
#include "shell/settings_window.h"
#include "tests/shell/program_folder_fixture.h"
#include "tests/support/cut_texts.h"

#include <QFont>
#include <QWidget>

namespace {

namespace sc = shell::SettingsControls;
constexpr int kWindow = shell::WindowNumbers::PersonalSettings;

class SettingsWindow : public shelltest::ProgramFolderTest {};

// One row of the placement table: a control number, then left, top, width and height in the order
// the four getters are compared.
struct Placed {
  int Control;
  int X, Y, W, H;
};

TEST_F(SettingsWindow, EveryNumberedControlSitsAtItsPlace) {
  shell::OpenPersonalSettingsWindow();
  // Without the window every later check would fail too, so the test stops here.
  ASSERT_TRUE(runtime::IsWindowValid(kWindow));
  EXPECT_EQ(runtime::GetWindowCaption(kWindow), QStringLiteral("Persönliche Einstellungen"));
  EXPECT_EQ(runtime::GetWindowClientWidth(kWindow), 320);
  EXPECT_EQ(runtime::GetWindowClientHeight(kWindow), 400);

  // A caption is one lower and two less high than the field beside it, so both share a middle:
  // FirstCaption spans 91 to 109 and SchoolField 90 to 110, each centred on 100.
  const Placed placed[] = {
      {sc::HiddenCheck, 0, 0, 100, 20},        {sc::NameField, 65, 60, 200, 20},
      {sc::FirstCaption, 5, 91, 55, 18},       {sc::SchoolField, 65, 90, 200, 20},
      {sc::SecondCaption, 5, 121, 55, 18},     {sc::ClassField, 65, 120, 200, 20},
      {sc::LanguageLabel, 5, 180, 190, 20},    {sc::OtherLanguage, 200, 180, 100, 20},
      {sc::GradeCombo, 5, 205, 295, 20},       {sc::WritingCheck, 5, 270, 130, 20},
      {sc::ClassCombo, 140, 270, 100, 20},     {sc::ArithmeticCheck, 5, 290, 130, 20},
      {sc::TechDrawingCheck, 5, 310, 130, 20}, {sc::BlankSheetCheck, 5, 330, 130, 20},
  };
  for (const Placed &p : placed) {
    EXPECT_EQ(runtime::GetControlWindow(p.Control), kWindow) << p.Control;
    // Two arrays compare all four numbers in one check, and a failure shows the whole rectangle.
    // The extra parentheses keep the commas inside the braces from splitting the macro's
    // arguments.
    EXPECT_EQ((std::array{runtime::GetControlLeft(p.Control), runtime::GetControlTop(p.Control),
                          runtime::GetControlWidth(p.Control), runtime::GetControlHeight(p.Control)}),
              (std::array{p.X, p.Y, p.W, p.H}))
        << p.Control;
  }
}

TEST_F(SettingsWindow, EveryTextFitsItsControl) {
  shell::OpenPersonalSettingsWindow();
  // An empty result means no text was found cut; otherwise the failure message shows what was
  // returned.
  EXPECT_EQ(testsupport::CutTexts(runtime::GetWindowHandle(kWindow)), "");
}

TEST_F(SettingsWindow, ControlsStartWithTheirDefaults) {
  shell::OpenPersonalSettingsWindow();
  EXPECT_TRUE(runtime::IsControlHidden(sc::HiddenCheck));
  EXPECT_EQ(runtime::GetControlState(sc::HiddenCheck), 0);
  // Both combos are hidden at the start but must already hold their items and a chosen text, which
  // the lines below read.
  for (const int combo : {sc::GradeCombo, sc::ClassCombo}) {
    EXPECT_TRUE(runtime::IsControlHidden(combo)) << combo;
  }
  EXPECT_EQ(runtime::GetControlText(sc::GradeCombo), QStringLiteral("ab 5. Klasse"));
  EXPECT_EQ(runtime::CountControlItems(sc::GradeCombo), 4);
  EXPECT_EQ(runtime::GetControlText(sc::ClassCombo), QStringLiteral("2. Klasse"));
  EXPECT_EQ(runtime::GetControlItemText(sc::ClassCombo, 4), QStringLiteral("Script"));
  // These boxes start ticked and disabled at once, so the tick has to come from the set-up and not
  // from a click.
  for (const int check : {sc::WritingCheck, sc::ArithmeticCheck, sc::TechDrawingCheck, sc::BlankSheetCheck}) {
    EXPECT_EQ(runtime::GetControlState(check), 1) << check;
    EXPECT_TRUE(runtime::IsControlDisabled(check)) << check;
  }
  EXPECT_EQ(runtime::GetControlText(sc::FirstCaption), QStringLiteral("Schule:"));
  EXPECT_EQ(runtime::GetControlText(sc::SecondCaption), QStringLiteral("Klasse:"));
  EXPECT_EQ(runtime::GetControlText(sc::ClassField), QString());
  // Colour numbers carry red in the lowest byte and blue in the third, the reverse of the HTML
  // order: 0x0000FF is red here.
  constexpr int red = 0x0000FF;
  constexpr int blue = 0xFF0000;
  for (const int field : {sc::NameField, sc::SchoolField, sc::ClassField, sc::LanguageLabel}) {
    EXPECT_EQ(runtime::GetControlColour(field, runtime::ColourText), red) << field;
  }
  for (const int caption : {sc::FirstCaption, sc::SecondCaption}) {
    EXPECT_EQ(runtime::GetControlColour(caption, runtime::ColourText), blue) << caption;
  }
  EXPECT_EQ(runtime::GetControlColour(sc::LanguageLabel, runtime::ColourBackground), 0xFFFFFF);
  EXPECT_EQ(runtime::GetControlHandle(sc::OtherLanguage)->toolTip(),
            QStringLiteral("Hier kann eine individuelle Sprachdatei eingeladen werden."));
}

TEST_F(SettingsWindow, OpeningAgainShowsTheSameWindow) {
  shell::OpenPersonalSettingsWindow();
  runtime::SetControlText(sc::NameField, QStringLiteral("Ben"));
  // The window is hidden first, so that the second opening has to show it again and not merely
  // leave it alone.
  runtime::SetWindowHidden(kWindow, true);
  // The pointer is only compared, not followed. A rebuilt window could land on the same address,
  // so the name typed above is the second proof that the window was kept.
  const QWidget *before = runtime::GetWindowHandle(kWindow);

  shell::OpenPersonalSettingsWindow();

  EXPECT_EQ(runtime::GetWindowHandle(kWindow), before);
  EXPECT_FALSE(runtime::IsWindowHidden(kWindow));
  EXPECT_EQ(runtime::GetControlText(sc::NameField), QStringLiteral("Ben"));
}

} // namespace
