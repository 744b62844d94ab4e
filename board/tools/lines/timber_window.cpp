/*
 * Builds the timber construction window from tables of control rows and reads the wall settings
 * back out of it. The first opening creates the window, its row of tabs and one container per tab;
 * a later opening only unhides it while it exists, so entered values stay. The row of tabs and the
 * pages are separate controls, and the container numbers kept at file level let a tab change show
 * one page and hide the others. Reading works without the window too and then gives zeros.
 */
#include "board/tools/lines/timber_window.h"

#include "runtime/controls.h"
#include "runtime/core/numbered.h"
#include "runtime/core/text.h"
#include "runtime/fonts.h"
#include "runtime/windows.h"
#include "shell/numbers.h"

#include <QString>
#include <array>
#include <span>

namespace board {

namespace {

namespace C = shell::ControlNumbers;
namespace W = shell::WindowNumbers;

constexpr int kWindowX = 10;
constexpr int kWindowYWithoutToolRow = 10;
constexpr int kWindowWidth = 200;
constexpr int kWindowHeight = 490;
constexpr char kTitle[] = "Holzbau";

constexpr int kTabsX = 10;
constexpr int kTabsY = 200;
// With a client width of 200 the outer panel is 180 wide, and the roof's inner one 170.
constexpr int kTabsNarrowing = 20;      // the panel is the window's width less this
constexpr int kTabsHeight = 450;        // the row of tabs and the pages below it
constexpr int kTabHeaderHeight = 25;    // the row of tabs; the pages begin below it
constexpr int kInnerTabsNarrowing = 10; // the roof's panel is the outer panel's width less this
constexpr int kInnerTabsHeight = 300;   // the row of tabs and its empty white pages
constexpr int kInnerTabsX = 0;
constexpr int kInnerTabsY = 100;
constexpr int kWhite = 0xFFFFFF;
constexpr int kRed = 0x0000FF; // 0xBBGGRR
constexpr int kTabFont = shell::FontNumbers::ComicSans10Bold;
// Doubles as the index into kTabPages and as the state of the tab panel, so both must keep the
// order of TimberTabs.
constexpr int kFirstShownTab = TimberTabs::WindowsAndDoors;
constexpr int kSecondTopPlateSet = 1;

// Selects the runtime call in MakeControl; a RedLabel is an ordinary label coloured after it is
// made.
enum class Made { Label, RedLabel, Field, Button, Combo, Check, Option };

// One control to be made. X and Y count from whatever holds it: the window for kWindowRows, the
// page container for a tab's rows. The width list at (35,40) on a page at (10,225) thus stands at
// (45,265) in the window. Text is the caption or a field's starting value; a Combo row leaves it
// unused and gets its entries from kComboEntries.
struct ControlRow {
  Made Kind;
  int Number; // kAnyNumber for the labels
  int X, Y, Width, Height;
  const char *Text;
};

// The runtime picks the number, so code that needs the control afterwards must use the number the
// create call returns.
constexpr int kFree = runtime::kAnyNumber;

constexpr std::array kWindowRows{
    ControlRow{Made::RedLabel, kFree, 0, 0, 200, 25, "ALLE Massangaben in cm!"},
    // Wider than the captions below it, as far as their fields reach: the heading fits whole.
    ControlRow{Made::Label, kFree, 0, 40, 160, 20, "GEBÄUDEGRUNDFLÄCHE"},
    ControlRow{Made::Label, kFree, 0, 70, 115, 20, "Grundfläche Breite:"},
    ControlRow{Made::Field, C::TimberAreaWidthField, 115, 70, 45, 20, "900"},
    ControlRow{Made::Label, kFree, 0, 90, 115, 20, "Grundfläche Länge:"},
    ControlRow{Made::Field, C::TimberAreaLengthField, 115, 90, 45, 20, "1200"},
    ControlRow{Made::Button, C::TimberCreateButton, 0, 120, 115, 25, "A n l e g e n"},
};

// The controls a wall's settings are read from. Each list here needs an entry in kComboEntries, or
// it stays empty.
constexpr std::array kFrameRows{
    ControlRow{Made::Label, kFree, 0, 20, 200, 25, "Holzrahmenquerschnitt"},
    ControlRow{Made::Label, kFree, 0, 40, 35, 25, "Breite:"},
    ControlRow{Made::Combo, C::TimberWidthCombo, 35, 40, 45, 20, ""},
    ControlRow{Made::Label, kFree, 85, 40, 35, 25, "Höhe:"},
    ControlRow{Made::Combo, C::TimberFrameHeightCombo, 115, 40, 45, 20, ""},
    ControlRow{Made::Label, kFree, 0, 80, 115, 25, "Höhe der Fußschwelle:"},
    ControlRow{Made::Combo, C::TimberSillHeightCombo, 115, 80, 45, 20, ""},
    ControlRow{Made::Check, C::TimberSecondTopPlateCheck, 0, 100, 115, 20, "2. Rähm"},
    // The two long captions take two lines: 30 high, down to the row below.
    ControlRow{Made::Label, kFree, 0, 130, 115, 30, "Wandhöhe OK-Belag bis UK-Decke:"},
    ControlRow{Made::Field, C::TimberWallHeightField, 115, 130, 45, 20, "250"},
    ControlRow{Made::Label, kFree, 0, 160, 115, 30, "Bodenhöhe OK-Beton bis OK-Belag:"},
    ControlRow{Made::Field, C::TimberFloorHeightField, 115, 160, 45, 20, "15"},
};

constexpr std::array kWindowsAndDoorsRows{
    ControlRow{Made::Label, kFree, 0, 40, 115, 25, "FENSTER"},
    ControlRow{Made::Label, kFree, 0, 60, 115, 25, "Höhe:"},
    ControlRow{Made::Field, C::TimberWindowHeightField, 115, 60, 45, 20, "120"},
    ControlRow{Made::Label, kFree, 0, 80, 115, 25, "Breite:"},
    ControlRow{Made::Field, C::TimberWindowWidthField, 115, 80, 45, 20, "80"},
    ControlRow{Made::Label, kFree, 0, 100, 115, 25, "TÜR"},
    ControlRow{Made::Label, kFree, 0, 120, 115, 25, "Höhe:"},
    ControlRow{Made::Field, C::TimberDoorHeightField, 115, 120, 45, 20, "200"},
    ControlRow{Made::Label, kFree, 0, 140, 115, 25, "Breite:"},
    ControlRow{Made::Field, C::TimberDoorWidthField, 115, 140, 45, 20, "80"},
};

constexpr std::array kCeilingBeamRows{
    ControlRow{Made::Label, kFree, 0, 40, 115, 25, "Deckenbalken"},
    ControlRow{Made::Label, kFree, 0, 60, 115, 25, "Höhe:"},
    ControlRow{Made::Field, C::TimberBeamHeightField, 115, 60, 45, 20, "220"},
    ControlRow{Made::Label, kFree, 0, 80, 115, 25, "Breite:"},
    ControlRow{Made::Field, C::TimberBeamWidthField, 115, 80, 45, 20, "80"},
    ControlRow{Made::Label, kFree, 0, 100, 115, 25, "Abstand:"},
    ControlRow{Made::Field, C::TimberBeamSpacingField, 115, 100, 45, 20, "80"},
};

constexpr std::array kRoofRows{
    ControlRow{Made::Option, C::TimberMonoPitchOption, 0, 40, 115, 25, "Pultdach"},
    ControlRow{Made::Option, C::TimberGableRoofOption, 0, 60, 115, 25, "Satteldach"},
    ControlRow{Made::Option, C::TimberHipRoofOption, 0, 80, 115, 25, "Walmdach"},
};

struct TabPage {
  const char *Title;
  std::span<const ControlRow> Rows;
};
// The position of a page is its tab number: BuildTimberConstructionWindow compares it with
// TimberTabs::Roof, and ShowTimberTabPage with the tab asked for. A new page needs its place in
// TimberTabs as well.
const std::array<TabPage, TimberTabs::Count> kTabPages{{
    {"Holzrahmen", kFrameRows},
    {"Fenster und Türen", kWindowsAndDoorsRows},
    {"Deckenbalken", kCeilingBeamRows},
    {"Dachstuhl", kRoofRows},
}};

// Titles only: the three inner tabs share one empty white container.
constexpr std::array kRoofTabs{"Pult", "Sattel", "Walm"};

// The entries of the frame's lists and the one selected at the start.
struct ComboEntries {
  int Number;
  std::span<const char *const> Entries;
  // Zero-based position in Entries, so inserting an entry before the selected one means adjusting
  // it.
  int Selected;
};
// Kept as text because the chosen entry is read back through the control's text and converted
// there, so an entry must stay a plain number without a unit.
constexpr std::array<const char *, 7> kThicknesses{"100", "120", "140", "160", "180", "200", "220"};
constexpr std::array<const char *, 2> kHeights{"60", "80"};
constexpr int kThicknessStart = 3; // "160"
constexpr int kHeightStart = 0;    // "60"
const std::array kComboEntries{
    ComboEntries{C::TimberWidthCombo, kThicknesses, kThicknessStart},
    ComboEntries{C::TimberFrameHeightCombo, kHeights, kHeightStart},
    ComboEntries{C::TimberSillHeightCombo, kHeights, kHeightStart},
};

// The page containers of the tabs, numbered when the window is built.
std::array<int, TimberTabs::Count> PageContainers{};

// A panel keeps the font it was made with when the tab font is not loaded.
void UseTabFont(int control) {
  if (!runtime::IsFontValid(kTabFont)) {
    return;
  }
  if (const QFont *font = runtime::GetFontHandle(kTabFont)) {
    runtime::SetControlFont(control, *font);
  }
}

// A number without an entry in kComboEntries adds nothing and selects nothing. The entries go in
// before the selection, since the selected position must already exist.
void FillCombo(int number) {
  for (const ComboEntries &combo : kComboEntries) {
    if (combo.Number == number) {
      for (const char *entry : combo.Entries) {
        runtime::AddControlItem(number, -1, QString::fromUtf8(entry));
      }
      runtime::SetControlState(number, combo.Selected);
    }
  }
}

// Creates one control in the window or in the container currently opened by BeginChildControls, so
// the caller decides where the row lands.
void MakeControl(const ControlRow &row) {
  const QString text = QString::fromUtf8(row.Text);
  switch (row.Kind) {
  case Made::Label:
  case Made::RedLabel: {
    const int made = runtime::CreateLabelControl(row.Number, row.X, row.Y, row.Width, row.Height, text);
    // The colour goes to the returned number because the row itself only holds kAnyNumber; 0 means
    // no label was made.
    if (row.Kind == Made::RedLabel && made != 0) {
      runtime::SetControlColour(made, runtime::ColourText, kRed);
    }
    break;
  }
  case Made::Field:
    runtime::CreateTextFieldControl(row.Number, row.X, row.Y, row.Width, row.Height, text,
                                    runtime::TextFieldNumeric);
    break;
  case Made::Button:
    runtime::CreateButtonControl(row.Number, row.X, row.Y, row.Width, row.Height, text);
    break;
  case Made::Combo:
    runtime::CreateComboBoxControl(row.Number, row.X, row.Y, row.Width, row.Height);
    // Filled at once, so the list has a selected value from the start and a wall can be placed
    // without touching it.
    FillCombo(row.Number);
    break;
  case Made::Check:
    runtime::CreateCheckBoxControl(row.Number, row.X, row.Y, row.Width, row.Height, text);
    break;
  case Made::Option:
    runtime::CreateOptionControl(row.Number, row.X, row.Y, row.Width, row.Height, text);
    break;
  }
}

// A tab panel of the runtime is the row of tabs alone: it takes the height of the row, and
// the pages lie below it.
void MakeTabPanel(int number, int x, int y, int width, std::span<const char *const> titles) {
  // Only the height of the tab row is used here; the caller places the page containers directly
  // below, at y plus kTabHeaderHeight.
  runtime::CreateTabPanelControl(number, x, y, width, kTabHeaderHeight);
  runtime::SetControlColour(number, runtime::ColourBackground, kWhite);
  UseTabFont(number);
  for (const char *title : titles) {
    runtime::AddControlItem(number, -1, QString::fromUtf8(title));
  }
}

// The window stands at the left, just below the main window's tool row: kept on top, it must
// leave the cursor button free that ends the tool, and the buttons beside it.
int WindowTop() {
  // Both the window and the control must exist before their positions are asked for; otherwise the
  // fixed top is used.
  if (!runtime::IsWindowValid(W::Main) || !runtime::IsControlValid(C::ToolRow)) {
    return kWindowYWithoutToolRow;
  }
  // The control's top counts within the client area, so the client's own top is added: 50 for the
  // client, 5 for the row and a height of 30 give 85.
  return runtime::GetWindowClientTop(W::Main) + runtime::GetControlTop(C::ToolRow) +
         runtime::GetControlHeight(C::ToolRow);
}

// Creates the window, the rows above the tabs, the tab panel and then the pages with their
// controls. It expects that the window does not exist yet, which OpenTimberConstructionWindow
// checks.
void BuildTimberConstructionWindow() {
  // When the window cannot be opened nothing more is made, and PageContainers keeps its former
  // content.
  if (runtime::OpenAppWindow(W::Timber, kWindowX, WindowTop(), kWindowWidth, kWindowHeight,
                             QString::fromUtf8(kTitle), runtime::WindowTitleBar) == 0) {
    return;
  }
  runtime::SetWindowTopmost(W::Timber, true);
  for (const ControlRow &row : kWindowRows) {
    MakeControl(row);
  }
  // Measured on the open window, because the client area can differ from the width asked for.
  const int tabsWidth = runtime::GetWindowClientWidth(W::Timber) - kTabsNarrowing;
  std::array<const char *, TimberTabs::Count> titles{};
  for (std::size_t tab = 0; tab < kTabPages.size(); ++tab) {
    titles.at(tab) = kTabPages.at(tab).Title;
  }
  MakeTabPanel(C::TimberTabs, kTabsX, kTabsY, tabsWidth, titles);
  for (std::size_t tab = 0; tab < kTabPages.size(); ++tab) {
    const int page = runtime::CreateContainerControl(kFree, kTabsX, kTabsY + kTabHeaderHeight, tabsWidth,
                                                     kTabsHeight - kTabHeaderHeight);
    // Stored even when it is 0, so a failed page overwrites a number left from an earlier window
    // and ShowTimberTabPage passes over it.
    PageContainers.at(tab) = page;
    // Leaving before BeginChildControls keeps its calls paired with EndChildControls, and the rows
    // of a failed page do not land in the window itself.
    if (page == 0) {
      continue;
    }
    runtime::SetControlColour(page, runtime::ColourBackground, kWhite);
    // From here to EndChildControls new controls belong to this page, count their positions from
    // its corner and are hidden along with it.
    runtime::BeginChildControls(page);
    for (const ControlRow &row : kTabPages.at(tab).Rows) {
      MakeControl(row);
    }
    // The inner panel is made while the roof page is still open, so it becomes part of that page
    // and appears only with it.
    if (static_cast<int>(tab) == TimberTabs::Roof) {
      const int innerWidth = tabsWidth - kInnerTabsNarrowing;
      MakeTabPanel(C::TimberTabsInner, kInnerTabsX, kInnerTabsY, innerWidth, kRoofTabs);
      const int innerPage =
          runtime::CreateContainerControl(kFree, kInnerTabsX, kInnerTabsY + kTabHeaderHeight, innerWidth,
                                          kInnerTabsHeight - kTabHeaderHeight);
      if (innerPage != 0) {
        runtime::SetControlColour(innerPage, runtime::ColourBackground, kWhite);
      }
    }
    // Without this, the next page would be created inside the present one instead of beside it.
    runtime::EndChildControls();
  }
  // Setting the panel's state marks the tab but moves no page, as the containers are separate
  // controls; the call after it hides all pages but the chosen one.
  runtime::SetControlState(C::TimberTabs, kFirstShownTab);
  ShowTimberTabPage(kFirstShownTab);
}

// A missing control counts as 0, so the wall settings can be read before the window has been
// built.
float WholeNumberOf(int control) {
  return runtime::IsControlValid(control)
             ? static_cast<float>(runtime::ParseInteger(runtime::GetControlText(control)))
             : 0.0F;
}

} // namespace

// Unhiding instead of rebuilding keeps the sizes already entered and avoids creating the numbered
// controls a second time.
void OpenTimberConstructionWindow() {
  if (runtime::IsWindowValid(W::Timber)) {
    runtime::SetWindowHidden(W::Timber, false);
    return;
  }
  BuildTimberConstructionWindow();
}

// Goes through all pages on each call, so no record of the page shown before is needed. A tab
// number outside the table hides them all.
void ShowTimberTabPage(int tab) {
  for (std::size_t each = 0; each < PageContainers.size(); ++each) {
    const int page = PageContainers.at(each);
    // The numbers outlive the window: after it closes, one may be gone or belong to a control
    // elsewhere, so it is used only if it still lies in the timber window.
    if (page != 0 && runtime::IsControlValid(page) && runtime::GetControlWindow(page) == W::Timber) {
      runtime::SetControlHidden(page, static_cast<int>(each) != tab);
    }
  }
}

// Collects the values at the moment of the call, so a later change in the window affects only
// elements added afterwards. The check box becomes 1 or 0 because the record stores it in a float
// field.
TimberFrame ReadTimberFrame() {
  const bool secondTopPlate = runtime::IsControlValid(C::TimberSecondTopPlateCheck) &&
                              runtime::GetControlState(C::TimberSecondTopPlateCheck) == kSecondTopPlateSet;
  return {.Thickness = WholeNumberOf(C::TimberWidthCombo),
          .FrameHeight = WholeNumberOf(C::TimberFrameHeightCombo),
          .SillHeight = WholeNumberOf(C::TimberSillHeightCombo),
          .SecondTopPlate = secondTopPlate ? 1.0F : 0.0F,
          .WallHeight = WholeNumberOf(C::TimberWallHeightField),
          .FloorHeight = WholeNumberOf(C::TimberFloorHeightField)};
}

} // namespace board
