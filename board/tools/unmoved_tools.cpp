/*
 * Describes several board tools as constant tables: the rows of their work modes, their buttons,
 * option panels and sprites, tied together by one ToolDescriptor for each tool. The row functions
 * start from a shared base row and overwrite only what differs, so a field not set here keeps the
 * base's value. The tables do no work themselves; code that looks up a mode or sprite calls the
 * procedures named in them, as the arrow steps do with a row's StepMove.
 */
#include "board/tools/unmoved_tools.h"

#include "board/drags/canvas_drags.h"
#include "board/drags/frame_drag.h"
#include "board/render/board_redraw.h"
#include "board/tool_frame/tool_commits.h"
#include "board/tool_frame/tool_rows.h"
#include "board/tools/curve.h"
#include "board/tools/eraser.h"
#include "board/tools/fill.h"
#include "board/tools/lines/marker_tool_row.h"
#include "board/tools/series/series.h"
#include "board/tools/series/series_figures.h"
#include "board/tools/series/series_preview.h"
#include "board/tools/timber.h"
#include "shell/board_items.h"
#include "shell/global_tables.h"
#include "shell/numbers.h"
#include "shell/program_procedures.h"

namespace board {

namespace {

namespace M = shell::WorkModeCodes;
namespace C = shell::ControlNumbers;
namespace Names = shell::BoardItemNames;
namespace SettingsRow = shell::ToolSettingsRow;

// Idle mode and the two frames draw a frame from the press point; the frames' release ends
// them, so it offers no "Übernehmen", and the step buttons move the selection.
constexpr ToolRow FrameRow(std::uint8_t mode, ToolProcedure commit, InputProcedure move,
                           InputProcedure release) {
  // The base row is complete in itself; the lines below put the frame drag in place of its press,
  // move and release.
  ToolRow row = SpriteToolRow(mode, commit);
  row.Press = PressFrame;
  row.Move = move;
  row.Release = release;
  row.ResetGesture = ResetFrameDrag;
  // Idle mode keeps the base row's step and commit settings. In the two frame modes the arrows
  // call StepSelectionFrame instead of stepping the active sprite.
  if (mode != M::Idle) {
    row.StepMove = StepSelectionFrame;
    row.ReleaseOffersCommit = false;
  }
  return row;
}

// Only the selection frame has a commit procedure; idle mode and the screenshot frame pass null.
constexpr ToolRow kSelectionModes[] = {
    FrameRow(M::Idle, nullptr, MoveIdleFrame, ReleaseIdleFrame),
    FrameRow(M::SelectionFrame, CommitSelectionEntry, MoveSelectionFrame, ReleaseSelectionFrame),
    FrameRow(M::ScreenshotFrame, nullptr, MoveScreenshotFrame, ReleaseScreenshotFrame),
};
// The selection button starts idle mode, which the program's top layer holds.
constexpr ToolButton kSelectionButtons[] = {{.Button = C::SelectionButton, .GreysMenu = false}};
constexpr int kSelectionPanels[] = {C::EmptyPanel, C::ConfirmPanel};

// The eraser searches the object under the mouse; the deletion modes and the moves of a
// group turn into it with the next press.
constexpr ToolRow ObjectSearchRow() {
  // Has no commit procedure. Move is not set, so it stays as the base row has it.
  ToolRow row = SpriteToolRow(M::ObjectSearch, nullptr);
  row.Press = PressObjectSearch;
  row.Release = ReleaseObjectSearch;
  row.QuickRedrawAfterRefresh = false;
  return row;
}
// The deletion modes draw the group they delete in the highlight colour.
constexpr ToolRow DeletionRow(std::uint8_t mode, HighlightGroup highlighted) {
  // The deletion modes differ only in mode and highlighted group; the search on press comes from
  // the base row, and none of them has a commit procedure.
  ToolRow row = SearchOnPressRow(mode, nullptr);
  row.Highlighted = highlighted;
  return row;
}
// A group move draws the series highlighted, and a found series is opened for moving.
constexpr ToolRow GroupMoveRow() {
  // The same mode that LoadSeriesForEditing switches to when it fills EditList. Unlike the
  // deletion rows it needs a commit procedure, because the moved copies still have to be entered.
  ToolRow row = SearchOnPressRow(M::EditListGroupMove, CommitGroupMoveEntry);
  row.Highlighted = HighlightGroup::Series;
  row.MovesFoundSeries = true;
  return row;
}
// The second argument has to fit the mode: a mismatched pair would compile, but highlight a
// different group from the one the mode names.
constexpr ToolRow kEraserModes[] = {
    ObjectSearchRow(),
    DeletionRow(M::DeleteGuideLines, HighlightGroup::GuideLines),
    DeletionRow(M::DeleteThinLines, HighlightGroup::ThinLines),
    DeletionRow(M::DeleteSolidLines, HighlightGroup::SolidLines),
    DeletionRow(M::DeleteDashedLines, HighlightGroup::DashedLines),
    DeletionRow(M::DeleteDashDotLines, HighlightGroup::DashDotLines),
    DeletionRow(M::DeleteDashDoubleDotLines, HighlightGroup::DashDoubleDotLines),
    DeletionRow(M::DeleteThickLines, HighlightGroup::ThickLines),
    DeletionRow(M::DeleteDimensions, HighlightGroup::Dimensions),
    DeletionRow(M::DeleteTextFields, HighlightGroup::TextBoxes),
    GroupMoveRow(),
};
constexpr ToolButton kEraserButtons[] = {{.Button = C::EraserButton, .Starter = ActivateEraserTool}};
constexpr int kEraserPanels[] = {C::ObjectKindPanel};

constexpr int kPageRulersPanels[] = {C::PageRulerPanel};
// Both rulers share one drag procedure and one stowing rule, so a change to either affects the
// vertical and the horizontal ruler alike.
constexpr ToolSprite kPageRulersSprites[] = {
    {.Name = Names::VerticalPageRuler, .Drag = DragPageRuler, .Stowing = SpriteStowing::SaveHomeAndPark},
    {.Name = Names::HorizontalPageRuler, .Drag = DragPageRuler, .Stowing = SpriteStowing::SaveHomeAndPark},
};

constexpr ToolRow TimberRow() {
  // Timber starts from the marker row, not the sprite row, and gives its commit and feedback
  // procedures there.
  ToolRow row = MarkerToolRow(M::Timber, AddTimberFrameElement, DrawTimberFeedback);
  // Runs when the mode is left; without it the line types would not be given back.
  row.Leave = GiveBackLineTypes;
  return row;
}
constexpr ToolRow kTimberModes[] = {TimberRow()};

// One row serves both curve buttons, so nothing in it may depend on the number of points.
constexpr ToolRow CurveRow() {
  ToolRow row = SpriteToolRow(M::Curve, AddCurveObject);
  row.Release = ReleaseCurveTool;
  row.LiveFeedback = DrawCurveToolFeedback;
  row.ColourChanged = RedrawPreviewQuickly;
  row.LineTypeChanged = CurveTakesLineType;
  // Set for this row alone among the tables here, as the curve is the tool that owns the four
  // handles.
  row.ParksCurveHandles = true;
  return row;
}
constexpr ToolRow kCurveModes[] = {CurveRow()};
constexpr int kCurveToolThreePoints = 3;
constexpr int kCurveToolFourPoints = 4;
// Both buttons use the same starter, so the settings row and CurvePoints are all that tells a
// three-point curve from a four-point one.
constexpr ToolButton kCurveButtons[] = {
    {.Button = C::FourPointCurveButton,
     .SettingsRow = SettingsRow::FourPointCurve,
     .Kept = SettingsKept::LineTypeAndColour,
     .CurvePoints = kCurveToolFourPoints,
     .Starter = StartCurveTool},
    {.Button = C::ThreePointCurveButton,
     .SettingsRow = SettingsRow::ThreePointCurve,
     .Kept = SettingsKept::LineTypeAndColour,
     .CurvePoints = kCurveToolThreePoints,
     .Starter = StartCurveTool},
};
constexpr int kCurvePanels[] = {C::CurveHandlePanel};
// The handles name no Step rule: StepSpriteInUse recognises these four names before it looks at
// Step and moves them as a group. A new handle would therefore need an entry in kCurveHandles as
// well.
constexpr ToolSprite kCurveSprites[] = {
    {.Name = Names::CurveHandleA, .Drag = DragCurveHandle},
    {.Name = Names::CurveHandleB, .Drag = DragCurveHandle},
    {.Name = Names::CurveHandleC, .Drag = DragCurveHandle},
    {.Name = Names::CurveHandleD, .Drag = DragCurveHandle},
};

// The fill points draw their figure over the quick redraw and keep their colours when the
// colour changes.
constexpr ToolRow FillRow() {
  // Fills are committed through the series entry, not through a procedure of their own.
  ToolRow row = SpriteToolRow(M::ColourFill, CommitSeriesEntry);
  row.Press = PressFillPoint;
  row.Release = ReleaseFillPoint;
  row.FigurePreview = DrawFillPointsPreview;
  // Null on purpose: it removes any reaction the base row may bring, so points already set are not
  // recoloured.
  row.ColourChanged = nullptr;
  row.Highlighted = HighlightGroup::Fills;
  row.QuickRedrawAfterRefresh = false;
  // Stores the address only, so the row refers to the shared figure object and holds no copy of
  // it.
  row.Figure = &kFillPointsFigure;
  return row;
}
constexpr ToolRow kFillModes[] = {FillRow()};
// Keeps the colour only, where the curve buttons keep the line type as well.
constexpr ToolButton kFillButtons[] = {{.Button = C::FillButton,
                                        .SettingsRow = SettingsRow::Fill,
                                        .Kept = SettingsKept::ColourOnly,
                                        .Starter = ActivateFillColourTool}};

// Typing full-page text: the sheet set-up writes the text; a release does nothing.
constexpr ToolRow FullPageTextRow() {
  ToolRow row = SpriteToolRow(M::FullPageText, nullptr);
  row.Release = nullptr;
  row.LiveFeedback = DrawFullPageTextFeedback;
  return row;
}
constexpr ToolRow kFullPageTextModes[] = {FullPageTextRow()};

} // namespace

// These constants are built at compile time, so code that runs during program start can read them
// whatever the order of initialisation. Named fields must follow the order of their declaration in
// ToolDescriptor, and a field left out keeps its default.
constinit const ToolDescriptor kSelectionTool{.Name = "selection",
                                              .Modes = kSelectionModes,
                                              .Buttons = kSelectionButtons,
                                              .OptionPanels = kSelectionPanels};
constinit const ToolDescriptor kEraserTool{
    .Name = "eraser", .Modes = kEraserModes, .Buttons = kEraserButtons, .OptionPanels = kEraserPanels};
// Names no modes and no buttons: the page rulers are described only by their panel and their two
// sprites.
constinit const ToolDescriptor kPageRulersTool{
    .Name = "page rulers", .OptionPanels = kPageRulersPanels, .Sprites = kPageRulersSprites};
// Names no button, so this descriptor offers no starter for the timber mode.
constinit const ToolDescriptor kTimberTool{.Name = "timber", .Modes = kTimberModes};
constinit const ToolDescriptor kCurveTool{.Name = "curve",
                                          .Modes = kCurveModes,
                                          .Buttons = kCurveButtons,
                                          .OptionPanels = kCurvePanels,
                                          .Sprites = kCurveSprites};
constinit const ToolDescriptor kFillTool{.Name = "fill", .Modes = kFillModes, .Buttons = kFillButtons};
constinit const ToolDescriptor kFullPageTextTool{.Name = "full-page text", .Modes = kFullPageTextModes};

} // namespace board
