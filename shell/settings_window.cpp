/*
 * Builds the settings window in one pass from a PersonalSettings record, copying its texts and
 * states into controls that hold the values from then on. Start-up can leave a record waiting
 * instead, and the runtime then runs the same build when the window or one of its numbered
 * controls is first needed. Opening and the hidden build fall back on the default record when no
 * window exists. Closing saves, then hides the window, so the controls keep their values for the
 * next opening.
 */
#include "shell/settings_window.h"

#include "runtime/controls.h"
#include "runtime/core/system.h"
#include "runtime/first_need.h"
#include "runtime/fonts.h"
#include "runtime/windows.h"
#include "shell/personal_data.h"
#include "shell/program_folder.h"

#include <QStringList>
#include <array>
#include <optional>

namespace shell {

namespace {

constexpr int kWindow = WindowNumbers::PersonalSettings;
constexpr int kWindowX = 200;
constexpr int kWindowY = 200;
constexpr int kWindowWidth = 320;
constexpr int kWindowHeight = 400;
const QString kWindowTitle = QStringLiteral("Persönliche Einstellungen");

// Colours 0xBBGGRR.
constexpr int kRed = 0x0000FF;
constexpr int kBlue = 0xFF0000;
constexpr int kYellow = 0x00FFFF;
constexpr int kGrey = 0x808080;
constexpr int kWhite = 0xFFFFFF;

constexpr double kLabelPoints = 10;
const QString kHeadingFamily = QStringLiteral("Comic Sans MS");
const QString kNoteFamily = QStringLiteral("Verdana");

// The grade is kept as a position in this list, so reordering or inserting items changes what a
// stored number selects. The same goes for kClassItems.
const QStringList kGradeItems{QStringLiteral("2. Klasse"), QStringLiteral("3. Klasse"),
                              QStringLiteral("4. Klasse"), QStringLiteral("ab 5. Klasse")};
constexpr int kDefaultGrade = 3;
const QStringList kClassItems{QStringLiteral("1. Klasse"), QStringLiteral("2. Klasse"),
                              QStringLiteral("3. Klasse"), QStringLiteral("4. Klasse"),
                              QStringLiteral("Script")};
constexpr int kDefaultClass = 1;
constexpr std::int8_t kWanted = 1;

// Every control the window makes with a number of its own.
constexpr std::array kNumberedControls{
    SettingsControls::HiddenCheck,      SettingsControls::NameField,      SettingsControls::FirstCaption,
    SettingsControls::SchoolField,      SettingsControls::SecondCaption,  SettingsControls::ClassField,
    SettingsControls::LanguageLabel,    SettingsControls::OtherLanguage,  SettingsControls::GradeCombo,
    SettingsControls::WritingCheck,     SettingsControls::ClassCombo,     SettingsControls::ArithmeticCheck,
    SettingsControls::TechDrawingCheck, SettingsControls::BlankSheetCheck};

// Holds the record between BuildPersonalSettingsWindowOnFirstNeed and the build; empty means that
// no window waits.
std::optional<PersonalSettings> &Waiting() {
  static std::optional<PersonalSettings> waiting;
  return waiting;
}

// A free control number with a font of its own.
void SetOwnFont(int control, const QString &family, int flags) {
  // Each call makes a new font under a number the runtime picks. If no handle comes back, the
  // control simply keeps the font it had.
  const int font = runtime::MakeFont(runtime::kAnyNumber, family, kLabelPoints, flags);
  if (const QFont *handle = runtime::GetFontHandle(font)) {
    runtime::SetControlFont(control, *handle);
  }
}

void CreateHeading(int x, int y, int w, int h, const QString &text) {
  // The label's number is needed only to set its font, so it is not kept. Headings therefore
  // cannot be addressed later and are absent from kNumberedControls.
  const int label = runtime::CreateLabelControl(runtime::kAnyNumber, x, y, w, h, text);
  SetOwnFont(label, kHeadingFamily, runtime::FontBold);
}

void CreateValueField(int control, int x, int y, int w, int h, const QString &text) {
  runtime::CreateTextFieldControl(control, x, y, w, h, text);
  runtime::SetControlColour(control, runtime::ColourText, kRed);
}

void CreateCaptionField(int control, int x, int y, int w, int h, const QString &text) {
  runtime::CreateTextFieldControl(control, x, y, w, h, text,
                                  runtime::TextFieldRight | runtime::TextFieldBorderless);
  runtime::SetControlColour(control, runtime::ColourText, kBlue);
}

// Fills the list before choosing the entry, since a selection needs its item to exist. The combo
// ends up hidden and serves as a store for its number.
void CreateCombo(int control, int x, int y, int w, int h, const QStringList &items, int selected) {
  runtime::CreateComboBoxControl(control, x, y, w, h);
  for (const QString &item : items) {
    runtime::AddControlItem(control, -1, item);
  }
  runtime::SetControlState(control, selected);
  runtime::SetControlHidden(control, true);
}

void CreateWorksheetCheck(int control, int x, int y, const QString &text, int state) {
  constexpr int kWidth = 130;
  constexpr int kHeight = 20;
  runtime::CreateCheckBoxControl(control, x, y, kWidth, kHeight, text);
  runtime::SetControlState(control, state);
  // Disabled for the user only: the box still shows its state.
  runtime::SetControlDisabled(control, true);
}

// The window holding `settings`; `shown` is false for a window built hidden, which loads no
// fonts until it shows.
void BuildWindow(bool shown, const PersonalSettings &settings) {
  using namespace SettingsControls;
  // Indexes follow kPersonalTextControls: 0 name, 1 first caption, 2 school, 3 second caption, 4
  // class. Changing one order without the other would put texts into the wrong fields.
  const auto text = [&settings](int index) { return settings.Texts[static_cast<std::size_t>(index)]; };
  // Indexes follow kPersonalStateControls: 0 writing, 1 class combo, 2 arithmetic, 3 technical
  // drawing, 4 blank sheet, 5 hidden check.
  const auto state = [&settings](int index) { return settings.States[static_cast<std::size_t>(index)]; };
  // The window has to be opened before its controls, because the creation calls below name no
  // window. The hidden flag is given at opening, so a window built in advance does not appear
  // briefly.
  runtime::OpenAppWindow(kWindow, kWindowX, kWindowY, kWindowWidth, kWindowHeight, kWindowTitle,
                         runtime::WindowTitleBar | runtime::WindowCloseBox | runtime::WindowToolWindow |
                             (shown ? 0 : static_cast<int>(runtime::WindowHidden)));
  runtime::SetWindowClosedByEscape(kWindow, true);
  runtime::CreateCheckBoxControl(HiddenCheck, 0, 0, 100, 20, QString());
  runtime::SetControlState(HiddenCheck, state(5));
  runtime::SetControlHidden(HiddenCheck, true);

  CreateHeading(5, 30, 290, 20, QStringLiteral("Gib deine Daten ein."));
  runtime::CreateLabelControl(runtime::kAnyNumber, 0, 60, 60, 20, QStringLiteral("Name:"),
                              runtime::LabelRight);
  CreateValueField(NameField, 65, 60, 200, 20, text(0));
  // A caption is 18 high against the field's 20 and starts one lower, so it spans 91 to 109 beside
  // a field from 90 to 110. Its right edge, 5 + 55 = 60, leaves a gap of 5 before the field.
  CreateCaptionField(FirstCaption, 5, 91, 55, 18, text(1));
  CreateValueField(SchoolField, 65, 90, 200, 20, text(2));
  CreateCaptionField(SecondCaption, 5, 121, 55, 18, text(3));
  CreateValueField(ClassField, 65, 120, 200, 20, text(4));

  CreateHeading(5, 150, 310, 20, QStringLiteral("Welche Sprachdatei möchtest Du nutzen?"));
  runtime::CreateLabelControl(LanguageLabel, 5, 180, 190, 20, settings.LanguageFile);
  runtime::SetControlColour(LanguageLabel, runtime::ColourBackground, kWhite);
  runtime::SetControlColour(LanguageLabel, runtime::ColourText, kRed);
  runtime::CreateButtonControl(OtherLanguage, 200, 180, 100, 20, QStringLiteral("andere Sprache"));
  runtime::SetControlToolTip(OtherLanguage,
                             QStringLiteral("Hier kann eine individuelle Sprachdatei eingeladen werden."));
  CreateCombo(GradeCombo, 5, 205, 295, 20, kGradeItems, settings.Grade);

  CreateHeading(5, 240, 290, 20, QStringLiteral("Welche Arbeitsblätter möchtest Du nutzen?"));
  CreateWorksheetCheck(WritingCheck, 5, 270, QStringLiteral("Schreiben:"), state(0));
  // Sits on the row of the writing check, which ends at 5 + 130 = 135, so the combo starts 5
  // further right.
  CreateCombo(ClassCombo, 140, 270, 100, 20, kClassItems, state(1));
  CreateWorksheetCheck(ArithmeticCheck, 5, 290, QStringLiteral("Rechnen:"), state(2));
  CreateWorksheetCheck(TechDrawingCheck, 5, 310, QStringLiteral("Technisches Zeichnen:"), state(3));
  CreateWorksheetCheck(BlankSheetCheck, 5, 330, QStringLiteral("Leeres Blatt:"), state(4));

  const int note = runtime::CreateLabelControl(
      runtime::kAnyNumber, 0, 355, 320, 40,
      QStringLiteral("Die Einstellungen können jederzeit geändert werden!"), runtime::LabelCentred);
  SetOwnFont(note, kNoteFamily, 0);
  runtime::SetControlColour(note, runtime::ColourText, kYellow);
  runtime::SetControlColour(note, runtime::ColourBackground, kGrey);
}

} // namespace

PersonalSettings DefaultPersonalSettings() {
  PersonalSettings settings;
  settings.Texts = {runtime::GetLoginUserName(), QStringLiteral("Schule:"),
                    QStringLiteral("Grundschule Auental"), QStringLiteral("Klasse:"), QString()};
  // The order is that of the state indexes in BuildWindow. The second value is a position in
  // kClassItems, not a tick, and the last belongs to the hidden check.
  settings.States = {kWanted, kDefaultClass, kWanted, kWanted, kWanted, 0};
  settings.LanguageFile = QString::fromLatin1(kDefaultLanguageFile);
  settings.Grade = kDefaultGrade;
  return settings;
}

void BuildPersonalSettingsWindowOnFirstNeed(const PersonalSettings &settings) {
  // Stored before the build is registered, so the callback finds it however soon it runs. A record
  // still waiting is overwritten.
  Waiting() = settings;
  // Any number listed here sets off the build. A control added to the window with a fixed number
  // must also go into kNumberedControls.
  runtime::BuildOnFirstNeed({{kWindow}, {kNumberedControls.begin(), kNumberedControls.end()}}, [] {
    // Copied before the reset, since BuildWindow works on a reference. Resetting before the build
    // means the record no longer counts as waiting while the controls are made. The defaults step
    // in if the record was dropped meanwhile.
    const PersonalSettings held = Waiting().value_or(DefaultPersonalSettings());
    Waiting().reset();
    BuildWindow(false, held);
    runtime::SetWindowTopmost(kWindow, true);
  });
}

PersonalSettings *WaitingPersonalSettings() {
  if (Waiting() && !runtime::IsWindowWaitingForFirstNeed(kWindow)) {
    Waiting().reset(); // the window was opened anew, or the runtime ended
  }
  // Points into the waiting record itself: changes made through it reach the later build, and the
  // pointer must not be kept beyond the build or a new record.
  return Waiting() ? &*Waiting() : nullptr;
}

bool IsPersonalSettingsWindowBuilt() {
  return runtime::IsWindowValid(kWindow);
}

void OpenPersonalSettingsWindow() {
  if (!IsPersonalSettingsWindowBuilt()) {
    BuildWindow(true, DefaultPersonalSettings());
  } else {
    runtime::SetWindowHidden(kWindow, false);
    runtime::ActivateAppWindow(kWindow);
  }
  // Needed on both paths, because closing takes the topmost state away.
  runtime::SetWindowTopmost(kWindow, true);
  // The name first, all of it chosen: what the user types replaces it.
  runtime::FocusControl(SettingsControls::NameField);
  runtime::SetEditorSelection(SettingsControls::NameField, 0, -1);
}

void BuildHiddenPersonalSettingsWindow() {
  if (!IsPersonalSettingsWindowBuilt()) {
    BuildWindow(false, DefaultPersonalSettings());
  } else {
    // Only hidden, not refilled: an existing window keeps the values in its controls.
    runtime::SetWindowHidden(kWindow, true);
  }
  runtime::SetWindowTopmost(kWindow, true);
}

void ClosePersonalSettingsWindow() {
  SavePersonalData();
  // Hidden rather than closed, as closing would destroy the controls that store the settings.
  runtime::SetWindowHidden(kWindow, true);
  runtime::SetWindowTopmost(kWindow, false);
  runtime::SetWindowDisabled(WindowNumbers::Main, false);
}

} // namespace shell
