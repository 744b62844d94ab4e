/*
 * Ties the controls of the panels and tool windows to the functions that answer them, in one
 * constant table handed out as a read-only span. No handler runs here: a row only pairs a control
 * number with a function that takes no arguments. Where the called function needs a fixed
 * argument, or should answer only one type of event, a small template or lambda wraps it into that
 * shape. The drawing, paging and window work is done in the subsystems the rows name.
 */
#include "app/panel_control_rows.h"

#include "app/panel_controls.h"
#include "app/photo_viewer_controls.h"
#include "app/script_controls.h"
#include "app/setup_window_controls.h"
#include "board/tools/boxes/money_box.h"
#include "runtime/events.h"
#include "sheets/scale_calculator.h"
#include "sheets/sheet_properties_window.h"
#include "sheets/three_view_window.h"
#include "shell/main_window_layout.h"
#include "shell/numbers.h"
#include "worksheet/assignment_window.h"
#include "worksheet/pages.h"
#include "worksheet/picture_files.h"
#include "worksheet/step_replay.h"

#include <array>

namespace shell::program {

namespace {

namespace C = ControlNumbers;

// The picture box's picture in LoadPictureFile.
constexpr int kPictureBoxSlot = 0;

// The steps of StepThroughDrawing.
namespace ReplaySteps {
// These numbers are what StepThroughDrawing gets as its argument, so they have to agree with the
// steps it knows; renumbering them here alone would make a replay button take a different step.
constexpr int First = 0;
constexpr int Previous = 1;
constexpr int Next = 2;
constexpr int Last = 3;
} // namespace ReplaySteps

// Runs the handler only for a change event of the control (date pickers, combos).
template <EventHandler Handle> void WhenChanged() {
  // The type is read at the moment the row's handler runs, so it belongs to the event being
  // handled. An event of another type from the same control ends here without any effect.
  if (runtime::GetEventType() == EventTypes::Changed) {
    Handle();
  }
}

// A row has no place for an argument, so each step becomes a function of its own:
// Replay<ReplaySteps::Next> takes no arguments and calls StepThroughDrawing(2).
template <int Step> void Replay() {
  worksheet::StepThroughDrawing(Step);
}

// The option passed on is the number of the option control itself, not an index from 0 to 2. A row
// therefore names the same constant twice, as its control and as the template argument; if the two
// differed, clicking one unit would select another.
template <int Option> void SelectUnit() {
  sheets::SelectThreeViewUnit(Option);
}

// The array's length is deduced from its entries, so a row is added or removed without keeping a
// count. Being constexpr, the table needs no set-up at start-up, and its handlers must be plain
// functions or lambdas without captures. The dates and combos of the assignment and sheet windows
// are filtered by WhenChanged, while the three tab handlers and PreviewTextBoxText test the event
// type themselves and stand here unwrapped.
constexpr std::array kRows{
    // Start gallery, side panel and board area
    NumberedHandler{C::StartTabs, ShowGalleryTab},
    NumberedHandler{C::SideTabs, ShowSidePanelTab},
    NumberedHandler{C::TimberTabs, ShowTimberTab},
    NumberedHandler{C::Splitter, LayoutMainWindow},
    NumberedHandler{C::BoardArea, FollowBoardScroll},
    NumberedHandler{C::HandwritingButton, UseHandwritingFont},
    NumberedHandler{C::BlockLettersButton, UseBlockLetters},
    NumberedHandler{C::EndReplayButton, EndStepReplay},
    // Picture box, money box and pages
    NumberedHandler{C::LoadBoxPictureButton, [] { worksheet::LoadPictureFile(kPictureBoxSlot); }},
    NumberedHandler{C::MoneyButton, ShowMoneyPopup},
    NumberedHandler{C::ExchangeMoneyButton, board::ExchangeMoneyPiece},
    NumberedHandler{C::TurnOverMoneyButton, board::TurnOverMoneyPiece},
    NumberedHandler{C::FirstPageButton, worksheet::GoToFirstPage},
    NumberedHandler{C::PreviousPageButton, worksheet::GoToPreviousPage},
    NumberedHandler{C::NextPageButton, worksheet::GoToNextPage},
    NumberedHandler{C::LastPageButton, worksheet::GoToLastPage},
    // Script tool bar, row marker and picture-choice window
    NumberedHandler{C::ChapterButton, PlaceChapter},
    NumberedHandler{C::SectionButton, PlaceSection},
    NumberedHandler{C::TextBlockButton, PlaceTextBlock},
    NumberedHandler{C::BoldTextBlockButton, PlaceKeySentence},
    NumberedHandler{C::QuoteButton, PlaceQuotation},
    NumberedHandler{C::FootnoteButton, PlaceFootnote},
    NumberedHandler{C::PictureTextButton, OfferPictureLayouts},
    NumberedHandler{C::TaskFormulaButton, PlaceFormula},
    NumberedHandler{C::MarkerUpButton, MoveMarkerUp},
    NumberedHandler{C::MarkerDownButton, MoveMarkerDown},
    NumberedHandler{C::EditMarkedObjectButton, EditMarkedElement},
    NumberedHandler{C::RemoveMarkedObjectButton, RemoveMarkedElement},
    NumberedHandler{C::PictureChoiceFirstButton, LoadFirstChoicePicture},
    NumberedHandler{C::PictureChoiceSecondButton, LoadSecondChoicePicture},
    NumberedHandler{C::PictureChoiceCommit, CommitPictureChoice},
    NumberedHandler{C::PictureChoiceCancel, CancelPictureChoice},
    // Assignment and sheet-properties windows
    NumberedHandler{C::AssignmentDate, WhenChanged<worksheet::ChangeAssignmentDate>},
    NumberedHandler{C::ApplyAssignmentButton, worksheet::ApplyAssignmentData},
    NumberedHandler{C::RenameAssignmentButton, RenameAndHideAssignment},
    NumberedHandler{C::CancelAssignmentButton, worksheet::CancelAssignmentEditor},
    NumberedHandler{C::SheetDate, WhenChanged<sheets::ChangeSheetDate>},
    NumberedHandler{C::UnitCombo, WhenChanged<sheets::ChangeSheetUnit>},
    NumberedHandler{C::ScaleCombo, WhenChanged<sheets::ChangeSheetScale>},
    // Three-view set-up, its unit options and the scale calculator
    NumberedHandler{C::ThreeViewCreate, CreateThreeViewSheet},
    NumberedHandler{C::ThreeViewChange, ChangeThreeViewInput},
    NumberedHandler{C::ThreeViewDrawNow, DrawThreeViewNow},
    NumberedHandler{C::ThreeViewCancel, CancelThreeViewSetup},
    NumberedHandler{C::UnitMetre, SelectUnit<C::UnitMetre>},
    NumberedHandler{C::UnitCentimetre, SelectUnit<C::UnitCentimetre>},
    NumberedHandler{C::UnitMillimetre, SelectUnit<C::UnitMillimetre>},
    NumberedHandler{C::ScaleEntry, ClearScaleResultOnFocus},
    NumberedHandler{C::ScaleConvertButton, sheets::ConvertScaleCalculatorValue},
    // Step photo viewer
    NumberedHandler{C::HowToButton, ShowStepPhotos},
    NumberedHandler{C::PhotoNextButton, ShowNextStepPhoto},
    NumberedHandler{C::PhotoPreviousButton, ShowPreviousStepPhoto},
    // Step replay
    NumberedHandler{C::FirstStepButton, Replay<ReplaySteps::First>},
    NumberedHandler{C::PreviousStepButton, Replay<ReplaySteps::Previous>},
    NumberedHandler{C::NextStepButton, Replay<ReplaySteps::Next>},
    NumberedHandler{C::LastStepButton, Replay<ReplaySteps::Last>},
    NumberedHandler{C::CutBackToStepButton, CutBackToReplayStep},
    // Text box
    NumberedHandler{C::BoardTextEditor, PreviewTextBoxText},
    NumberedHandler{C::TextFontButton, ChooseTextBoxFont},
    NumberedHandler{C::TextAngleSpin, TurnTextBoxText},
    NumberedHandler{C::NewTextBoxButton, StartNewTextBox},
};

} // namespace

// The span refers to kRows itself and copies nothing; the table lives for the whole run, so a
// caller may keep the span.
std::span<const NumberedHandler> PanelControlRows() {
  return kRows;
}

} // namespace shell::program
