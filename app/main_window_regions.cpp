/*
 * Creates the controls that fill the main window around the board, from the start area down to the
 * status bar. The functions pass nothing to one another directly; a later one asks the runtime for
 * the position or size of a control that an earlier one made, so the order of calls matters. The
 * board area comes before the side panel, the start area and side panel before the splitter that
 * takes them as its panes, and the splitter before the how-to button and the option bar. The page
 * navigator is merely registered here and reads the side panel's place when it is built.
 */
#include "app/main_window_regions.h"

#include "app/control_rows.h"
#include "app/main_window.h"
#include "runtime/controls.h"
#include "runtime/first_need.h"
#include "runtime/fonts.h"
#include "runtime/status_bar.h"
#include "runtime/windows.h"
#include "shell/about_panel.h"
#include "shell/global_state.h"
#include "shell/main_window_layout.h"
#include "shell/numbers.h"
#include "shell/option_panels.h"
#include "shell/program_folder.h"
#include "shell/tool_tips.h"
#include "worksheet/start_mode.h"

#include <cmath>
#include <vector>

namespace shell::program {

namespace {

namespace cn = ControlNumbers;
namespace im = ImageNumbers;

constexpr int kNoParent = 0;
constexpr int kRegionMargin = 30;

// The start area and its gallery
constexpr int kStartAreaShrink = 60;
constexpr int kStartTabsHeight = 20;
constexpr const char *kStartTabs[] = {"Leere Blätter", "Meine Arbeitsaufträge", "Beispiele"};
// The tabs are 20 high, so this leaves a gap of 10 pixels between them and the gallery.
constexpr int kGalleryTop = 30;
constexpr int kGalleryNarrowing = 60;
constexpr int kGalleryFirstInnerWidth = 1000;
constexpr int kGalleryFirstInnerHeight = 350;
constexpr int kGalleryStep = 349;
// Replaces the two first inner sizes as soon as the gallery exists, so its scrollable content ends
// up 1280 by 1280.
constexpr int kGalleryInnerSide = 1280;
constexpr int kSunkenBorder = 0;

// The board area
constexpr int kBoardAreaNarrowing = 300;
constexpr int kBoardAreaShortening = 80; // and the menu bar
// In 0xBBGGRR order this is red 0xF1, green 0xED and blue 0xEB, a light grey.
constexpr int kBoardAreaBackground = 0xEBEDF1;
// Multiplied by the cell size to give the scroll step: with cells of 20 pixels one step is 200
// pixels.
constexpr float kScrollStepCells = 10;

// The side panel
constexpr int kSidePanelGap = 10;
constexpr int kSideTabsHeight = 25;
constexpr const char *kSideTabs[] = {"Über", "Computerdaten", "Lizenz Brettolo"};
// Shared by the panes below the side tabs; 5 pixels stay free under tabs that are 25 high.
constexpr int kSidePaneTop = 30;
constexpr int kInstructionX = 2;
constexpr int kInstructionY = 60;
// The tool instructions cover the help page they are shown over (0xBBGGRR).
constexpr int kInstructionBackground = 0xFFFFFF;
constexpr int kInfoEditorFlags = runtime::EditorCentred | runtime::EditorReadOnly | runtime::EditorBorderless;

// The splitter
constexpr int kSplitterFlags = runtime::SplitterSideBySide | runtime::SplitterSeparator;
constexpr int kFirstPaneMinimum = 20;
constexpr int kSecondPaneMinimum = 40;
constexpr int kFirstMonitor = 0;

// Below the splitter
constexpr int kHowToSide = 30;
constexpr const char *kHowToTip = "Anleitung vorhanden";
constexpr const char *kHowToTitle = "HOWTO";
constexpr int kOptionBarGap = 5;
constexpr int kOptionBarHeight = 40;
constexpr int kOptionBarScrollStep = 10;

// The page navigator
constexpr int kNavigatorLeft = 30;
constexpr int kNavigatorGap = 5;
constexpr int kNavigatorWidth = 235;
constexpr int kNavigatorHeight = 33;
constexpr int kBlue = 0xFF0000; // 0xBBGGRR

constexpr RowTip NavigationTip(const char *text) {
  return {.Kind = TipKind::Balloon, .Text = text, .Title = "Navigation", .Icon = runtime::ToolTipInfo};
}
// Position, picture and tip vary, the rest is fixed. Buttons are 25 wide and neighbours start 30
// apart, so the first ends at 30 and the second begins at 35.
constexpr ControlRow PageButton(int number, int x, int picture, const char *tip) {
  return {.Number = number,
          .Kind = RowKind::ImageButton,
          .X = x,
          .Y = 2,
          .W = 25,
          .H = 25,
          .Picture = picture,
          .Tip = NavigationTip(tip)};
}

// The two labels fill x 65 to 165 between the inner buttons, which end at 60 and start at 170. The
// title begins at y 12, where the page label ends. The last button ends at 225, inside the
// navigator's width of 235; moving a row means checking these sums again.
const ControlRow kPageNavigator[] = {
    PageButton(cn::FirstPageButton, 5, im::FirstStep, "Erste Seite"),
    PageButton(cn::PreviousPageButton, 35, im::Back, "Eine Seite zurück"),
    {.Number = cn::PageLabel,
     .Kind = RowKind::Label,
     .X = 65,
     .Y = 0,
     .W = 100,
     .H = 12,
     .Flags = runtime::LabelCentred},
    {.Number = cn::PageTitleLabel,
     .Kind = RowKind::Label,
     .X = 65,
     .Y = 12,
     .W = 100,
     .H = 18,
     .Flags = runtime::LabelCentred,
     .TextColour = kBlue},
    PageButton(cn::NextPageButton, 170, im::Forward, "Eine Seite vor"),
    PageButton(cn::LastPageButton, 200, im::LastStep, "Letzte Seite"),
};

// The status bar: a picture field and the text field taking the rest.
constexpr int kStatusPictureWidth = 20;

// Rounds to the nearest pixel, halves away from zero, where a plain cast would cut the fraction
// off: 10.5 gives 11, not 10.
int Rounded(float value) {
  return static_cast<int>(std::lround(value));
}

// The texts are decoded as UTF-8 because some hold umlauts, which take two bytes there; read as
// Latin-1, each umlaut would show as two characters.
void AddItems(int control, std::span<const char *const> texts) {
  for (const char *text : texts) {
    runtime::AddControlItem(control, -1, QString::fromUtf8(text));
  }
}

// A font number without a handle leaves the control in the font it already has.
void UseFont(int control, int font) {
  if (const QFont *handle = runtime::GetFontHandle(font)) {
    runtime::SetControlFont(control, *handle);
  }
}

} // namespace

// The shrink of 60 is the margin of 30 on both sides: a client width of 1000 gives an area 940
// wide, from 30 to 970. If the container cannot be made, the function returns before opening it
// for children, so the tabs and gallery are not created at all.
void BuildStartArea(InnerSize inner) {
  if (runtime::CreateContainerControl(cn::StartArea, kRegionMargin, kRegionMargin,
                                      inner.Width - kStartAreaShrink, inner.Height - kStartAreaShrink) == 0) {
    return;
  }
  // Controls made from here to EndChildControls belong to the container, and their coordinates
  // count from its corner. The two calls must stay paired, or later controls would land in this
  // container too.
  runtime::BeginChildControls(cn::StartArea);
  const int width = runtime::GetControlWidth(cn::StartArea);
  const int height = runtime::GetControlHeight(cn::StartArea);
  runtime::CreateTabPanelControl(cn::StartTabs, 0, 0, width, kStartTabsHeight);
  AddItems(cn::StartTabs, kStartTabs);
  runtime::CreateScrollAreaControl(cn::GalleryArea, 0, kGalleryTop, width - kGalleryNarrowing,
                                   height - kGalleryTop, kGalleryFirstInnerWidth, kGalleryFirstInnerHeight,
                                   kGalleryStep, kSunkenBorder);
  runtime::SetControlAttribute(cn::GalleryArea, runtime::ScrollAreaInnerWidth, kGalleryInnerSide);
  runtime::SetControlAttribute(cn::GalleryArea, runtime::ScrollAreaInnerHeight, kGalleryInnerSide);
  runtime::SetControlHidden(cn::GalleryArea, true);
  runtime::EndChildControls();
}

// Half the sheet border is added to the scrollable size on both axes: a sheet 800 wide with a
// border of 10 scrolls over 805 pixels. The visible height leaves out the menu bar and 80 pixels
// more, so 700 with a menu bar of 20 gives 600.
void BuildBoardArea(InnerSize inner) {
  const float halfBorder = Globals.SheetBorder / 2;
  runtime::CreateScrollAreaControl(
      cn::BoardArea, kRegionMargin, kRegionMargin, inner.Width - kBoardAreaNarrowing,
      inner.Height - runtime::GetMenuBarHeight() - kBoardAreaShortening,
      Rounded(Globals.SheetWidth + halfBorder), Rounded(Globals.SheetHeight + halfBorder),
      Rounded(Globals.CellPixels * kScrollStepCells), runtime::ScrollAreaFlat);
  runtime::SetControlColour(cn::BoardArea, runtime::ColourBackground, kBoardAreaBackground);
  runtime::SetControlHidden(cn::BoardArea, true);
}

// Takes its top and height from the board area, which must exist by now. A board area 700 wide
// puts the panel's left edge at 710.
void BuildSidePanel(InnerSize inner) {
  const int boardHeight = runtime::GetControlHeight(cn::BoardArea);
  if (runtime::CreateContainerControl(cn::SidePanel, runtime::GetControlWidth(cn::BoardArea) + kSidePanelGap,
                                      runtime::GetControlTop(cn::BoardArea), inner.Width, boardHeight) == 0) {
    return;
  }
  runtime::BeginChildControls(cn::SidePanel);
  runtime::CreateTabPanelControl(cn::SideTabs, 0, 0, runtime::GetControlWidth(cn::SidePanel),
                                 kSideTabsHeight);
  // The tabs first, then their font: a tab bar lays its tabs out as its first tab comes, and
  // hidden until the About panel shows it, it lays them out in its own font only then.
  AddItems(cn::SideTabs, kSideTabs);
  UseFont(cn::SideTabs, FontNumbers::ComicSans10Bold);
  // The help view, the info editor and the tree get one and the same rectangle, so one of them at
  // most should be visible. The editor is the one left showing here; code that shows another has
  // to hide it.
  const int paneWidth = runtime::GetControlWidth(cn::SideTabs);
  const int paneHeight = boardHeight - kSidePaneTop;
  runtime::CreateHelpViewControl(cn::HelpView, 0, kSidePaneTop, paneWidth, paneHeight,
                                 QStringLiteral("file://") +
                                     ProgramFile(QString::fromLatin1(kLicencePageFile)));
  runtime::SetControlHidden(cn::HelpView, true);
  runtime::CreateEditorControl(cn::InfoEditor, 0, kSidePaneTop, paneWidth, paneHeight, kInfoEditorFlags);
  UseFont(cn::InfoEditor, FontNumbers::Verdana16);
  runtime::SetControlText(cn::InfoEditor, AboutAuthorText());
  runtime::CreateTreeControl(cn::Tree, 0, kSidePaneTop, paneWidth, paneHeight);
  runtime::SetControlHidden(cn::Tree, true);
  runtime::CreateLabelControl(cn::InstructionLabel, kInstructionX, kInstructionY,
                              runtime::GetControlWidth(cn::SidePanel) - kInstructionX, boardHeight,
                              QString());
  UseFont(cn::InstructionLabel, FontNumbers::ComicSans10Bold);
  runtime::SetControlColour(cn::InstructionLabel, runtime::ColourBackground, kInstructionBackground);
  runtime::SetControlHidden(cn::InstructionLabel, true);
  runtime::EndChildControls();
}

// The panes are the start area and the side panel; the board area is made separately with the same
// origin and the same height formula. A change to that formula belongs in both functions.
void BuildSplitter(InnerSize inner) {
  if (runtime::CreateSplitterControl(cn::Splitter, kRegionMargin, kRegionMargin, inner.Width,
                                     inner.Height - runtime::GetMenuBarHeight() - kBoardAreaShortening,
                                     cn::StartArea, cn::SidePanel, kSplitterFlags) == 0) {
    return;
  }
  runtime::SetControlAttribute(cn::Splitter, runtime::SplitterFirstMinimum, kFirstPaneMinimum);
  runtime::SetControlAttribute(cn::Splitter, runtime::SplitterSecondMinimum, kSecondPaneMinimum);
  // The divider's place is chosen from the width of the first monitor, not from the window's
  // width.
  runtime::SetControlState(cn::Splitter, SplitterPositionForMonitor(runtime::GetMonitorWidth(kFirstMonitor)));
}

// Its top is the splitter's top less its own height, so the button's lower edge touches the
// splitter: with the splitter at 30 it runs from 0 to 30.
void BuildHowToButton() {
  if (runtime::CreateImageButtonControl(cn::HowToButton, 0, runtime::GetControlTop(cn::Splitter) - kHowToSide,
                                        kHowToSide, kHowToSide, im::HowToCamera) == 0) {
    return;
  }
  SetToolTipText(kNoParent, cn::HowToButton, QString::fromLatin1(kHowToTip), QString::fromLatin1(kHowToTitle),
                 im::HowToCamera);
  runtime::SetControlHidden(cn::HowToButton, true);
}

// Starts 5 pixels below the splitter: a splitter at 30 with a height of 600 puts the bar at 635.
// Outer and inner width start out equal, so there is nothing to scroll until one of them changes.
void BuildOptionBar() {
  const int top =
      runtime::GetControlTop(cn::Splitter) + runtime::GetControlHeight(cn::Splitter) + kOptionBarGap;
  // Where the window is too narrow for the panel shown, the bar scrolls sideways.
  const int width = runtime::GetControlWidth(cn::Splitter);
  if (runtime::CreateScrollAreaControl(cn::OptionBar, 0, top, width, kOptionBarHeight, width,
                                       kOptionBarHeight, kOptionBarScrollStep,
                                       runtime::ScrollAreaBorderless | runtime::ScrollAreaSideways) == 0) {
    return;
  }
  // Reached only with a bar in place, since the panels have no parent without it.
  BuildOptionPanelsOnFirstNeed();
}

void BuildPageNavigator() {
  // The numbers are taken from the table that also creates the controls, so a row added there
  // triggers the build as well.
  std::vector<int> controls{cn::PageNavigator};
  for (const ControlRow &row : kPageNavigator) {
    controls.push_back(row.Number);
  }
  // Made in window 0 wherever the program first named it, and placed as the layout places it.
  runtime::BuildOnFirstNeed({{}, std::move(controls)}, [] {
    runtime::UseWindowForControls(WindowNumbers::Main);
    // Read when the navigator is built rather than when it is registered, so a side panel moved in
    // between still gives the right place.
    const int x = runtime::GetControlLeft(cn::SidePanel) + kNavigatorLeft;
    const int y =
        runtime::GetControlTop(cn::SidePanel) + runtime::GetControlHeight(cn::SidePanel) + kNavigatorGap;
    if (runtime::CreateContainerControl(cn::PageNavigator, x, y, kNavigatorWidth, kNavigatorHeight,
                                        runtime::ContainerRaised) == 0) {
      return;
    }
    runtime::BeginChildControls(cn::PageNavigator);
    CreateControlRows(kPageNavigator);
    runtime::EndChildControls();
    runtime::SetControlHidden(cn::PageNavigator, true);
    PlacePageNavigator();
  });
}

void BuildStatusBar() {
  if (runtime::CreateStatusBar(cn::StatusBar, WindowNumbers::Main) == 0) {
    return;
  }
  // Fields count from 0 in the order they are added. The layer messages in menu_events.cpp go to
  // field 1, the one taking the rest, so swapping these two lines would send them to the picture
  // field.
  runtime::AddStatusBarField(cn::StatusBar, kStatusPictureWidth);
  runtime::AddStatusBarField(cn::StatusBar, runtime::kStatusFieldRest);
  // Comes last because the start status needs the fields to be there.
  worksheet::ShowStartStatus();
}

} // namespace shell::program
