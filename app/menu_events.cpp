/*
 * Carries out the menu commands for A3 sheets, layers, the clipboard picture and the selection.
 * The selection commands start from SelectionList and do nothing while it is empty; the layer
 * commands work on the layer count, current layer and layer view in Globals. Menu states go
 * through EditMenuDisableFlags, which take effect once ApplyEditMenuStates is called. Pasting and
 * repositioning both prepare the placing controls and the selection mode, and RepositionPending
 * tells the later step which of the two is meant.
 */
#include "app/menu_events.h"

#include "app/idle_mode.h"
#include "app/worksheet_menus.h"
#include "board/board_copy.h"
#include "board/render/board_redraw.h"
#include "board/render/quick_redraw.h"
#include "board/selection_image.h"
#include "board/tools/selection/selection_frame.h"
#include "help/help_places.h"
#include "runtime/clipboard.h"
#include "runtime/controls.h"
#include "runtime/core/datetime.h"
#include "runtime/core/files.h"
#include "runtime/core/paths.h"
#include "runtime/core/text.h"
#include "runtime/dialogs.h"
#include "runtime/draw_target.h"
#include "runtime/image_files.h"
#include "runtime/images.h"
#include "runtime/menus.h"
#include "runtime/picture_drawing.h"
#include "runtime/status_bar.h"
#include "runtime/windows.h"
#include "sheets/three_view_sheets.h"
#include "shell/board_items.h"
#include "shell/global_state.h"
#include "shell/global_tables.h"
#include "shell/menu_enabling.h"
#include "shell/numbers.h"
#include "shell/object_lists.h"
#include "shell/undo_steps.h"
#include "worksheet/box_tools.h"
#include "worksheet/layers.h"
#include "worksheet/new_pages.h"

#include <array>

namespace shell::program {

namespace {

namespace C = ControlNumbers;
namespace Items = ItemNumbers;
namespace W = WindowNumbers;
namespace Images = ImageNumbers;
using EditFlags = std::array<std::int32_t, EditMenuFlag::Count>;

constexpr int kMainMenu = MenuNumbers::MainMenu;
// The second field of the status bar; the first, number 0, is the narrow picture field.
constexpr int kStatusTextField = 1;

// The limits of the blank DIN A3 sheet in the three-view set-up window.
constexpr char kBlankA3Limits[] = "DIN A 3\n"
                                  "Die max. Blatthöhe beträgt:\n"
                                  "26 cm incl. Platz für Bemaßung.\n"
                                  "Die max. Blattbreite beträgt: \n"
                                  "36 cm incl. Platz für  Bemaßung.";
constexpr char kBlankA3Instruction[] = "Um die Zeichenachse zu ermitteln muß eine Maßeinheit festgelegt, die "
                                       "wahre Länge und Breite des Zeichenobjektes, sowie ein Maßstab "
                                       "festgelegt werden";

// The clipboard picture.
constexpr char kPictureNamePrefix[] = "Bild_";
constexpr char kPictureSuffix[] = ".png";
// The name without a number counts as the first, so the first repeat is 2.
constexpr int kFirstRepeatNumber = 2;
constexpr int kPictureDepth = runtime::kImageDepth32;
constexpr float kPictureBoxInsetCells = 4.0F / 5.0F;

// The edit flags after copying or cutting, and after deleting, the selection.
constexpr EditFlags kAfterCopyFlags{0, 1, 1, 0, 1, 1};
// Differs from the flags after copying in entry 3 alone, which is 1 here and 0 there. The entries
// follow the order of EditMenuFlag, and a 1 disables.
constexpr EditFlags kAfterDeleteFlags{0, 1, 1, 1, 1, 1};

// The paste preview: the picture translucent over the hatched frame.
constexpr int kPastePreviewOpacity = 120;

void ShowLayerHelp() {
  help::ShowHelpPageOf(help::HelpPlace::LayerMenuItem);
}

void SetStatusText(const QString &text) {
  runtime::SetStatusFieldText(C::StatusBar, kStatusTextField, text);
}

void SetHints(const char *limits, const char *instruction) {
  runtime::SetControlText(C::ThreeViewLimits, QString::fromUtf8(limits));
  runtime::SetControlText(C::ThreeViewInstruction, QString::fromUtf8(instruction));
}

// Replaces the whole set, not single entries, and then applies it. Setting the array alone would
// leave the menu as it was.
void SetEditFlags(const EditFlags &flags) {
  EditMenuDisableFlags = flags;
  ApplyEditMenuStates();
}

bool IsSelectionEmpty() {
  return runtime::CountListElements(SelectionList) == 0;
}

void NavigateWithHelp(int step) {
  ShowLayerHelp();
  worksheet::NavigateLayers(step);
}

// Window 10's step-move arrows, "Übernehmen" and its panel for placing the selection. The
// window is made by the object-control window's builder; before that there is nothing to show.
void ShowPlacingControls(bool withStepControls) {
  // Controls of a window that does not exist cannot be shown, so the call ends here without a
  // message.
  if (!runtime::IsWindowValid(W::ObjectControl)) {
    return;
  }
  for (const int arrow : {C::StepMoveLeft, C::StepMoveUp, C::StepMoveDown, C::StepMoveRight}) {
    runtime::SetControlHidden(arrow, false);
  }
  runtime::SetControlHidden(C::ObjectControlApplyButton, false);
  runtime::SetControlDisabled(C::ObjectControlApplyButton, false);
  // Repositioning asks for the step width controls and pasting does not. This branch never hides
  // them, so a caller that wants them gone has to see to that itself.
  if (withStepControls) {
    for (const int control :
         {C::StepLabel, C::StepThirtyButton, C::StepOneButton, C::StepWidthLabel, C::StepSpin}) {
      runtime::SetControlHidden(control, false);
    }
  }
  runtime::SetControlHidden(C::StepMovePad, false);
  runtime::SetControlHidden(C::MoveToLastClickButton, true);
  // Shown last, so the window appears with its controls already arranged.
  runtime::SetWindowHidden(W::ObjectControl, false);
}

struct Frame {
  int Left, Top, Width, Height;
};

Frame SelectionFrame() {
  const auto &g = Globals;
  return {static_cast<int>(g.SelectionBoxLeft), static_cast<int>(g.SelectionBoxTop),
          static_cast<int>(g.SelectionBoxRight - g.SelectionBoxLeft),
          static_cast<int>(g.SelectionBoxBottom - g.SelectionBoxTop)};
}

// The board inside the frame becomes the selection picture; it stays as it was when the
// board copy cannot be made.
void CopyFrameOfBoard(const Frame &frame) {
  if (board::MakeBoardCopy()) {
    runtime::CopyImageRegion(Images::BoardCopy, Images::SelectionCopy, frame.Left, frame.Top, frame.Width,
                             frame.Height);
  }
}

void DrawPastePreview(const Frame &frame) {
  // The image is tested first, so drawing is not begun without one, and EndDrawing is reached only
  // after a BeginDrawing that succeeded.
  if (runtime::IsImageValid(Images::SelectionCopy) &&
      runtime::BeginDrawing(runtime::GetCanvasDrawTarget(C::BoardCanvas))) {
    runtime::DrawImageBlended(runtime::GetImageHandle(Images::SelectionCopy), frame.Left, frame.Top,
                              kPastePreviewOpacity);
    runtime::EndDrawing();
  }
}

void RedrawBoardQuickly() {
  // The flag must be set before the call, because RedrawBoard is not told otherwise that a quick
  // redraw is wanted.
  Globals.QuickRedraw = 1;
  board::RedrawBoard(C::BoardCanvas, BoardSprites);
}

// The pasted picture scaled to the picture box, less 4/5 of a cell each way.
void ScalePictureToBox() {
  auto &g = Globals;
  // Scaling works on a duplicate, so the pasted picture keeps its full size and can be scaled
  // afresh without adding up losses.
  runtime::DuplicateImage(Images::BoxPicture, Images::BoxPictureScaled);
  // The box measured is the current element of the sprite list. Without one the duplicate stays
  // unscaled and the two scaled sizes keep their old values.
  const BoardSprite *box = runtime::CurrentElement(BoardSprites);
  if (box == nullptr) {
    return;
  }
  // With cells of 20 pixels the inset is 16, so a box of 200 by 100 gives a picture of 184 by 84.
  // The width and height are fitted separately, so the picture's proportions follow the box.
  const float inset = g.CellPixels * kPictureBoxInsetCells;
  g.PictureBoxScaledWidth = static_cast<std::int32_t>(box->Width - inset);
  g.PictureBoxScaledHeight = static_cast<std::int32_t>(box->Height - inset);
  // A box no larger than the inset gives zero or a negative size, which is no size to scale to.
  if (g.PictureBoxScaledWidth > 0 && g.PictureBoxScaledHeight > 0) {
    runtime::ScaleImage(Images::BoxPictureScaled, g.PictureBoxScaledWidth, g.PictureBoxScaledHeight);
  }
}

} // namespace

void AddThreeViewA3Sheet() {
  sheets::NewThreeViewSheet(DocumentTypeCodes::A3LandscapeThreeView);
}

void AddBlankA3Sheet() {
  auto &g = Globals;
  // AddA3LandscapePage takes no arguments, so ruling, document type and paper style have to be in
  // Globals before it runs. The hints are written after it and are thus the texts that remain.
  g.RulingClass = RulingClassCodes::NormalPaper;
  g.DocumentType = DocumentTypeCodes::A3LandscapeBlank;
  g.PaperStyle = PaperStyleCodes::Plain;
  worksheet::AddA3LandscapePage();
  SetHints(kBlankA3Limits, kBlankA3Instruction);
}

void AddLayer() {
  auto &g = Globals;
  ShowLayerHelp();
  // A new layer goes behind the last one, wherever the user was, and becomes the current one: with
  // three layers and layer 1 current, the result is layer 4 of 4.
  g.LayerCount += 1;
  g.CurrentLayer = g.LayerCount;
  shell::UpdateUndoRedoControls();
  SetStatusText(QStringLiteral("ObjektTransparentebene ") + QString::number(g.CurrentLayer) +
                QStringLiteral(" von ") + QString::number(g.LayerCount));
  board::RefreshBoardFull();
}

void ToggleOpaqueLayerView() {
  // Layer 0 is the bare sheet, as ShowSheetOnly sets it, so there is no layer view to switch.
  if (Globals.CurrentLayer == 0) {
    return;
  }
  ShowLayerHelp();
  const bool checked = runtime::GetMenuItemChecked(kMainMenu, Items::OpaqueLayerView);
  runtime::SetMenuItemChecked(kMainMenu, Items::OpaqueLayerView, !checked);
  // `checked` is the state before the click, so the view is reset when the tick is being set and
  // left alone when it is being removed.
  if (!checked) {
    Globals.LayerView = 0;
  }
  board::RefreshBoardAfterViewChange();
}

void ShowSheetOnly() {
  auto &g = Globals;
  // Selecting everything is allowed again on the sheet. The layer count is left alone, so the
  // layers still exist and the status text can name their number.
  EditMenuDisableFlags[EditMenuFlag::SelectAll] = 0;
  g.LayerView = 0;
  g.CurrentLayer = 0;
  ApplyEditMenuStates();
  shell::UpdateUndoRedoControls();
  ShowLayerHelp();
  SetStatusText(QStringLiteral("Das Arbeitsblatt enthält ") + QString::number(g.LayerCount) +
                QStringLiteral(" Transparentfolien."));
  board::RefreshBoardFull();
}

void GoToFirstLayer() {
  ShowLayerHelp();
  constexpr int kAllLayersAsOne = -1;
  // The view is chosen before navigating: with the opaque tick it is 0, without it -1, which takes
  // the layers as one.
  Globals.LayerView = runtime::GetMenuItemChecked(kMainMenu, Items::OpaqueLayerView) ? 0 : kAllLayersAsOne;
  worksheet::NavigateLayers(worksheet::LayerSteps::First);
}

void GoToNextLayer() {
  NavigateWithHelp(worksheet::LayerSteps::Next);
}

void GoToPreviousLayer() {
  NavigateWithHelp(worksheet::LayerSteps::Previous);
}

void GoToLastLayer() {
  NavigateWithHelp(worksheet::LayerSteps::Last);
}

// Returns a name without folder or suffix that no file in the folder has yet. For 1000 seconds it
// tries Bild_1000, then Bild_1000_2, then Bild_1000_3. The file is not created here, so the caller
// has to save it before asking for another name in the same second.
QString FreePictureName(const QString &folder, qint64 seconds) {
  const QString base = QString::fromLatin1(kPictureNamePrefix) + QString::number(seconds);
  const QString suffix = QString::fromLatin1(kPictureSuffix);
  QString name = base;
  for (int repeat = kFirstRepeatNumber; runtime::FileExists(runtime::JoinPath(folder, name + suffix));
       ++repeat) {
    name = base + u'_' + QString::number(repeat);
  }
  return name;
}

void PasteClipboardPicture() {
  auto &g = Globals;
  if (!runtime::ClipboardHasImage()) {
    runtime::ShowMessageBox(QStringLiteral("Einfügen"),
                            QStringLiteral("Keine Grafik in der Zwischenablage!"));
    return;
  }
  g.MovedObjectId = kNoMovedObject;
  // The tool's start empties the box; the clipboard's picture goes in after it.
  worksheet::StartPictureBoxTool();
  // The result 0 means that no picture arrived, and nothing is then written to the picture folder.
  if (runtime::GetClipboardImage(Images::BoxPicture, kPictureDepth) == 0) {
    return;
  }
  g.PictureBoxFileName = FreePictureName(g.PictureFolder, runtime::GetCurrentDateTime());
  g.PictureBoxFilePath =
      runtime::JoinPath(g.PictureFolder, g.PictureBoxFileName + QString::fromLatin1(kPictureSuffix));
  runtime::SaveImageFile(Images::BoxPicture, g.PictureBoxFilePath, runtime::ImageFormatPng);
  // The field need not exist when a picture is pasted, while the path in Globals is set either
  // way.
  if (runtime::IsControlValid(C::PictureFileField)) {
    runtime::SetControlText(C::PictureFileField, g.PictureBoxFilePath);
  }
  // Measured on the unscaled picture, before the box size comes into play.
  g.PictureBoxSourceHeight = runtime::GetImageHeight(Images::BoxPicture);
  g.PictureBoxSourceWidth = runtime::GetImageWidth(Images::BoxPicture);
  ScalePictureToBox();
  RedrawBoardQuickly();
}

// Captures the picture of the selection but leaves SelectionList as it is. PasteSelection depends
// on that list being filled.
void CopySelection() {
  if (IsSelectionEmpty()) {
    return;
  }
  SetEditFlags(kAfterCopyFlags);
  board::CaptureSelectionImage();
}

void CutSelection() {
  if (IsSelectionEmpty()) {
    return;
  }
  // The picture has to be captured while the objects are still on the board, hence the copy before
  // the deletion. Unlike DeleteSelection, this function does not empty the list itself, since
  // pasting needs it.
  CopySelection();
  board::DeleteSelectedObjects();
}

void PasteSelection() {
  if (IsSelectionEmpty()) {
    return;
  }
  Globals.RepositionPending = 0; // a paste makes copies, also after an abandoned repositioning
  // Taken once at the start, so that the copied region and the preview use the same rectangle.
  const Frame frame = SelectionFrame();
  // The whole canvas is brought up to date before the hatching and after it, so that no part
  // caught up later (when the canvas is read or scrolled into view) paints over the hatching
  // or the picture of the block: the block shows at once, before the first arrow is pressed.
  board::RedrawWholeCanvasQuickly();
  board::HatchSelectionFrameOnBoard();
  CopyFrameOfBoard(frame);
  board::RedrawWholeCanvasQuickly();
  // Drawn after the last redraw, which would otherwise paint over it.
  DrawPastePreview(frame);
  ShowPlacingControls(false);
  Globals.WorkMode = WorkModeCodes::SelectionFrame;
  EditMenuDisableFlags[EditMenuFlag::SelectAll] = 0;
  // Paste stays enabled, so the same block can be pasted again.
  EditMenuDisableFlags[EditMenuFlag::Paste] = 0;
  ApplyEditMenuStates();
}

void DeleteSelection() {
  if (IsSelectionEmpty()) {
    return;
  }
  SetEditFlags(kAfterDeleteFlags);
  board::DeleteSelectedObjects();
  // Emptied after the deletion, which needs the selection. From then on copying, cutting, pasting
  // and repositioning return at once until something is selected again.
  runtime::EmptyList(SelectionList);
}

void RepositionSelection() {
  if (IsSelectionEmpty()) {
    return;
  }
  Globals.WorkMode = WorkModeCodes::SelectionFrame;
  // Marks the coming placement as a move of the objects themselves; PasteSelection sets 0 for
  // copies.
  Globals.RepositionPending = 1;
  // Hiding comes first, so that the controls shown by the next call stay visible.
  HideStepMoveControls();
  ShowPlacingControls(true);
  board::CaptureSelectionImage();
}

} // namespace shell::program
