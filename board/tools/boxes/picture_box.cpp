/*
 * Runs the picture box: a frame on the board holds a loaded picture until it is committed as a
 * drawing object with a PNG in the picture folder. StartPictureBoxTool lays an empty frame,
 * TakePictureIntoBox fills it, EditPictureBox reopens a stored picture through that same start,
 * and CommitPictureBox writes the file and then the record. They share two fixed image numbers,
 * BoxPicture for the source pixels and BoxPictureScaled for the shown size, and the source size in
 * Globals, where zero means an empty box. MovedObjectId names the object that a commit replaces.
 */
#include "board/tools/boxes/picture_box.h"

#include "arithmetic/written_host.h"
#include "board/board_globals.h"
#include "board/instruments/sprite_list.h"
#include "board/instruments/sprite_replacement.h"
#include "board/render/board_redraw.h"
#include "board/render/picture_cache.h"
#include "board/tool_frame/object_deletion.h"
#include "board/tool_frame/tool_state.h"
#include "board/tool_frame/tool_table.h"
#include "board/tools/boxes/box_frame.h"
#include "board/tools/boxes/picture_box_geometry.h"
#include "board/tools/tool_controls.h"
#include "help/help_places.h"
#include "runtime/controls.h"
#include "runtime/core/files.h"
#include "runtime/core/list.h"
#include "runtime/core/numbered.h"
#include "runtime/core/paths.h"
#include "runtime/core/text.h"
#include "runtime/dialogs.h"
#include "runtime/image_files.h"
#include "runtime/images.h"
#include "runtime/status_bar.h"
#include "runtime/windows.h"
#include "shell/board_items.h"
#include "shell/codes.h"
#include "shell/global_state.h"
#include "shell/menu_enabling.h"
#include "shell/numbers.h"
#include "shell/object_edits.h"
#include "shell/object_kinds.h"
#include "shell/object_lists.h"
#include "shell/program_procedures.h"

#include <QDir>
#include <QImage>
#include <algorithm>
#include <array>

namespace board {

namespace {

namespace C = shell::ControlNumbers;
namespace W = shell::WindowNumbers;
namespace Images = shell::ImageNumbers;
namespace Names = shell::BoardItemNames;
namespace M = shell::WorkModeCodes;
using runtime::RoundToInteger;
using shell::Globals;
using toolcontrols::Enable;
using toolcontrols::SetState;
using toolcontrols::Show;

constexpr qint64 kPictureButtonPressed = 1;
constexpr qint64 kCursorButtonReleased = 0;
constexpr int kPictureStatusField = 0;
constexpr int kPictureFrameAlphaTest = 1;
constexpr float kPictureFrameCellsWide = 6;
constexpr float kPictureFrameCellsHigh = 4;
constexpr int kPictureFrameStartX = 50; // the new frame's place on the canvas
constexpr int kPictureFrameStartY = 50;
constexpr double kPictureBoxMmPerCell = 5;
constexpr double kPictureInsideMm = 2;     // from the frame's corner to its inside
constexpr double kPictureInsideLessMm = 4; // the inside is this much smaller than the frame
constexpr double kPictureHalf = 2;
constexpr runtime::Colour kEmptyBoxPicture = 0x00FFFFFFu;

const QString kFallbackPictureName = QStringLiteral("Bild.png");

// The controls of the object-control window the picture box shows and enables.
constexpr std::array kPictureBoxStepControls{C::StepMoveLeft,  C::StepMoveUp,     C::StepMoveDown,
                                             C::StepMoveRight, C::StepLabel,      C::StepThirtyButton,
                                             C::StepOneButton, C::StepWidthLabel, C::StepSpin};
constexpr std::array kPictureBoxReplayButtons{C::PreviousStepButton, C::FirstStepButton, C::NextStepButton,
                                              C::LastStepButton};

// Canvas pixels per millimetre, counting a grid cell as 5 mm: with 40-pixel cells this is 8, so
// the frame's inset is 16 pixels and its inside is 32 pixels smaller than the frame.
double PictureBoxMillimetre() {
  return Globals.CellPixels / kPictureBoxMmPerCell;
}

bool IsPictureOnScriptPage() {
  return Globals.DocumentType == shell::DocumentTypeCodes::Script;
}

void DisposePictureIfValid(int image) {
  if (runtime::IsImageValid(image)) {
    runtime::DisposeImage(image);
  }
}

void FreeBoxPictures() {
  DisposePictureIfValid(Images::BoxPicture);
  DisposePictureIfValid(Images::BoxPictureScaled);
}

// Removes the first picture box frame from the board, with its picture.
void RemovePictureFrame() {
  auto &sprites = shell::BoardSprites;
  const auto frame = FindFirstSprite(sprites, Names::PictureBox);
  if (frame == sprites.end()) {
    return;
  }
  DisposePictureIfValid(frame->Image);
  // The delete works on the list's current element, so the cursor has to be set to the frame
  // first. The image went before that, because its number is read from the element.
  sprites.cursor() = frame;
  runtime::DeleteCurrentElement(sprites);
}

// The pointer leads into the sprite list and must not be used after RemovePictureFrame; null when
// no frame is on the board.
shell::BoardSprite *PictureFrameSprite() {
  auto &sprites = shell::BoardSprites;
  const auto frame = FindFirstSprite(sprites, Names::PictureBox);
  return frame == sprites.end() ? nullptr : &*frame;
}

void AddPictureFrame(const BoxFrameLayout &layout, int x, int y) {
  const int image = MakeBoxFrameImage(layout);
  // If no frame image could be made, no sprite is added, and PictureFrameSprite then reports null
  // to the later steps.
  if (image != 0) {
    runtime::StepToLastElement(shell::BoardSprites);
    AddBoardSprite(shell::BoardSprites, Names::PictureBox, x, y, image, kPictureFrameAlphaTest);
  }
}

// Empty (transparent) box pictures of the frame's inside, until a picture is loaded.
void MakeEmptyBoxPictures(int width, int height) {
  if (width < 1 || height < 1) {
    return;
  }
  QImage empty(width, height, QImage::Format_ARGB32);
  empty.fill(runtime::ColourToQRgb(kEmptyBoxPicture));
  runtime::StoreImage(Images::BoxPicture, empty, runtime::kImageDepth32);
  runtime::StoreImage(Images::BoxPictureScaled, empty, runtime::kImageDepth32);
  // Both images now exist, so the zero source size is what tells BoxHoldsPicture that nothing is
  // loaded and keeps a commit from saving the blank picture.
  Globals.PictureBoxSourceWidth = 0;
  Globals.PictureBoxSourceHeight = 0;
}

// The inside of the frame, where the picture is shown.
QSize FrameInside(const shell::BoardSprite &frame) {
  // With 40-pixel cells, a frame of 240 x 160 has an inside of 208 x 128.
  const double less = kPictureInsideLessMm * PictureBoxMillimetre();
  return {RoundToInteger(frame.Width - less), RoundToInteger(frame.Height - less)};
}

// Image 409 := image 408 scaled to `size`.
void ScaleBoxPicture(QSize size) {
  if (size.width() < 1 || size.height() < 1) {
    return;
  }
  // Each scaling starts from a new copy of the source, so changing the size repeatedly does not
  // add up resampling losses.
  runtime::DuplicateImage(Images::BoxPicture, Images::BoxPictureScaled);
  runtime::ScaleImage(Images::BoxPictureScaled, size.width(), size.height());
  Globals.PictureBoxScaledWidth = size.width();
  Globals.PictureBoxScaledHeight = size.height();
}

bool BoxHoldsPicture() {
  return Globals.PictureBoxSourceWidth > 0 && Globals.PictureBoxSourceHeight > 0 &&
         runtime::IsImageValid(Images::BoxPicture) && runtime::IsImageValid(Images::BoxPictureScaled);
}

// Matches by Id alone, so the result can be an object of another kind; both callers check Kind
// themselves. The pointer leads into the object list and must not outlive a change to that list.
const shell::DrawingObject *FindPictureRecord(std::int32_t id) {
  const auto &items = shell::ObjectList.items();
  const auto found = std::ranges::find_if(items, [id](const shell::DrawingObject &o) { return o.Id == id; });
  return found == items.end() ? nullptr : &*found;
}

// Brings two spellings of a path to one form for comparison: separators are unified, relative
// paths are resolved against the current folder, and "." and ".." parts are removed. Differences
// in letter case remain.
QString CleanAbsolutePath(const QString &path) {
  return QDir::cleanPath(QDir(QDir::currentPath()).absoluteFilePath(runtime::NormaliseSeparators(path)));
}

// Whether a commit may not write `name` in the picture folder: a file of that name exists
// and is not the box's own, or another picture object names it. The box's own file is the
// one of the picture being replaced, or the source itself when it lies in the folder (a
// clipboard picture, saved there when it was pasted).
bool IsPictureNameTaken(const QString &name, const QString &source, const shell::DrawingObject *replaced) {
  const QString path = runtime::JoinPath(Globals.PictureFolder, name);
  // Only an existing file can block a name; a name that is merely mentioned in some record is
  // free.
  if (!runtime::FileExists(path)) {
    return false;
  }
  const bool own = (replaced != nullptr && StoredPictureName(replaced->Text) == name) ||
                   CleanAbsolutePath(source) == CleanAbsolutePath(path);
  if (!own) {
    return true;
  }
  // Even the box's own file is refused while another picture object uses it, since overwriting it
  // would change that object's picture too. The replaced object is left out of the search because
  // the commit deletes it.
  return std::ranges::any_of(shell::ObjectList, [&](const shell::DrawingObject &o) {
    return o.Kind == shell::ObjectKindCodes::Picture && (replaced == nullptr || o.Id != replaced->Id) &&
           StoredPictureName(o.Text) == name;
  });
}

// Saves image 408 resampled to `size` as PNG; false when nothing usable was written.
bool SaveResampledPicture(QSize size, const QString &path) {
  // Scaling works on a temporary copy, so BoxPicture keeps its full resolution and a commit can be
  // tried again after a failed save. The copy is released whether or not saving worked.
  const int copy = runtime::DuplicateImage(Images::BoxPicture, runtime::kAnyNumber);
  if (copy == 0) {
    return false;
  }
  const bool saved = runtime::ScaleImage(copy, size.width(), size.height()) &&
                     runtime::SaveImageFile(copy, path, runtime::ImageFormatPng);
  runtime::DisposeImage(copy);
  return saved;
}

// The places the segment markers take from a committed picture (the script's caption
// goes below it).
void TakeMarkersFromPicture(const shell::BoardSprite &frame, const shell::DrawingObject &record) {
  // The lower bound of 1 keeps the divisions below from dividing by zero.
  const float zoom = static_cast<float>(std::max(Globals.ZoomFactor, 1));
  const float border = Globals.SheetBorder;
  // The horizontal place is worked out from the sheet, not from the record's X1. With a sheet
  // width of 800, a border of 20, a frame width of 240 and zoom 2 it is (800 - 40 - 480) / 2 + 10
  // + 20 = 170, divided by the zoom 85.
  MarkerFrom.X = static_cast<float>(
      RoundToInteger((Globals.SheetWidth - 2 * border - frame.Width * zoom) / kPictureHalf +
                     border / kPictureHalf + border) /
      zoom);
  MarkerFrom.Y = record.Y1;
  MarkerTo.X = frame.Width / zoom;
  // Reads the scaled image, so this function has to run before FreeBoxPictures.
  MarkerTo.Y = static_cast<float>(runtime::GetImageHeight(Images::BoxPictureScaled)) / zoom;
}

void ShowPictureBoxControls() {
  Globals.WorkMode = M::PictureBox;
  Globals.ActiveSpriteName.clear();
  shell::EnableCommonMenuItems();
  shell::HideStepMoveControls();
  Show(C::ObjectControlApplyButton);
  Enable(C::ObjectControlApplyButton);
  if (runtime::IsWindowValid(W::ObjectControl)) {
    runtime::SetWindowHidden(W::ObjectControl, false);
  }
  if (runtime::IsWindowValid(W::Main)) {
    runtime::ActivateAppWindow(W::Main);
  }
  for (const int control : kPictureBoxStepControls) {
    Show(control);
  }
  for (const int control : kPictureBoxReplayButtons) {
    Enable(control);
  }
  Globals.QuickRedraw = 1;
}

} // namespace

// Only the file name in the text counts; the folder is the current picture folder. The result is
// empty when no folder is set, when the text yields no name, or when the joined path would lie
// outside the folder.
QString PictureFolderFile(const QString &text) {
  const QString &folder = Globals.PictureFolder;
  const QString name = StoredPictureName(text);
  if (folder.isEmpty() || name.isEmpty()) {
    return {};
  }
  const QString path = runtime::JoinPath(folder, name);
  return runtime::IsPathInsideFolder(folder, path) ? path : QString();
}

void StartPictureBoxTool() {
  shell::RestrictMenusForTool();
  // Choosing the tool while it is in use only shows its help page; the frame and a loaded picture
  // stay as they are.
  if (IsToolInUse(M::PictureBox)) {
    SetState(C::PictureBoxButton, kPictureButtonPressed);
    help::ShowHelpPageOf(help::HelpPlace::PictureBoxTool);
    return;
  }
  // On a script page the box opens without ResetToolState and without selecting the picture
  // button; only some controls change. Other pages close the arithmetic input and reset the
  // previous tool first.
  if (IsPictureOnScriptPage()) {
    SetState(C::SelectionButton, kCursorButtonReleased);
    shell::HideStepMoveControls();
    Show(C::MoveToLastClickButton, false);
    Show(C::StepMovePad, false);
    if (runtime::IsWindowValid(W::ObjectControl)) {
      runtime::SetWindowHidden(W::ObjectControl, false);
    }
    Show(C::ScriptMarkerPanel, false);
    Globals.WorkMode = M::PictureBox;
    RedrawBoardQuickly();
  } else {
    arithmetic::WrittenHost().CloseArithmeticInput();
    ResetToolState();
    Globals.ToolStepUndo = 1;
    SelectToolButton(C::PictureBoxButton);
  }
  ShowPictureBoxControls();
  // Whatever an earlier use left behind goes before the new frame is laid, so that there is one
  // frame and the fixed image numbers are free for the empty pictures.
  FreeBoxPictures();
  RemovePictureFrame();
  Globals.PictureBoxFilePath.clear();
  Globals.PictureBoxFileName.clear();
  const float cell = Globals.CellPixels;
  const BoxFrameLayout frame = FrameOfSize(RoundToInteger(kPictureFrameCellsWide * cell),
                                           RoundToInteger(kPictureFrameCellsHigh * cell), cell);
  AddPictureFrame(frame, kPictureFrameStartX, kPictureFrameStartY);
  // The blank pictures get the size of the frame's inside: with 40-pixel cells the frame is asked
  // for at 240 x 160, and 32 pixels come off each side.
  const int less = RoundToInteger(kPictureInsideLessMm * PictureBoxMillimetre());
  MakeEmptyBoxPictures(frame.Width - less, frame.Height - less);
  // Set here because ShowPictureBoxControls cleared the active name.
  Globals.ActiveSpriteName = Names::PictureBox.toString();
  Show(C::PictureBoxPanel);
  KeepPictureBoxOnPage();
  RedrawBoardQuickly();
  if (runtime::IsControlValid(C::StatusBar)) {
    runtime::SetStatusFieldImage(C::StatusBar, kPictureStatusField, Images::PictureBox);
  }
  help::ShowHelpPageOf(help::HelpPlace::PictureBoxTool);
}

bool TakePictureIntoBox(const QString &path) {
  // Loaded aside first: a file that cannot be read leaves the box as it was.
  const int loaded = runtime::LoadImageFile(runtime::kAnyNumber, path);
  if (loaded == 0) {
    return false;
  }
  runtime::DuplicateImage(loaded, Images::BoxPicture);
  runtime::DisposeImage(loaded);
  Globals.PictureBoxFilePath = path;
  Globals.PictureBoxSourceWidth = runtime::GetImageWidth(Images::BoxPicture);
  Globals.PictureBoxSourceHeight = runtime::GetImageHeight(Images::BoxPicture);
  // Without a frame there is no size to scale to; the source is then held, but the scaled picture
  // is not renewed.
  if (const shell::BoardSprite *frame = PictureFrameSprite(); frame != nullptr) {
    ScaleBoxPicture(FrameInside(*frame));
  }
  return true;
}

void EditPictureBox(std::int32_t id) {
  const shell::DrawingObject *object = FindPictureRecord(id);
  if (object == nullptr || object->Kind != shell::ObjectKindCodes::Picture) {
    return;
  }
  // CommitPictureBox looks this id up to find the object that the new record takes the place of.
  Globals.MovedObjectId = id;
  const auto zoom = static_cast<float>(Globals.ZoomFactor);
  // Place, size and text are copied out before the tool starts, so the pointer into the object
  // list is not needed after other code has run.
  const float x = object->X1 * zoom;
  const float y = object->Y1 * zoom;
  const QSize shown(RoundToInteger(object->X2 * zoom), RoundToInteger(object->Y2 * zoom));
  const QString text = object->Text;
  StartPictureBoxTool();
  // Takes away the default frame the start has just laid, or, if the tool was already in use and
  // the start returned early, the frame from before.
  RemovePictureFrame();
  // The reopened picture stays out of view until the box is committed or given up.
  shell::SetDisplayMark([id](const shell::DrawingObject &record) { return shell::IsInGroup(record, id); },
                        shell::DisplayMark::Suppressed, 1);
  // The frame's inside covers the picture exactly, so that a commit without changes keeps
  // its place and size.
  const int inset = RoundToInteger(kPictureInsideMm * PictureBoxMillimetre());
  // With 40-pixel cells, a picture 200 wide shown at x = 100 gets a frame asked for at 232 wide
  // and placed at x = 84, so its inside starts at 100 again.
  const int less = RoundToInteger(kPictureInsideLessMm * PictureBoxMillimetre());
  AddPictureFrame(FrameOfSize(shown.width() + less, shown.height() + less, Globals.CellPixels),
                  RoundToInteger(x) - inset, RoundToInteger(y) - inset);
  Globals.ActiveSpriteName = Names::PictureBox.toString();
  // Only the picture folder's own file is opened, whatever the record's Text says.
  const QString path = PictureFolderFile(text);
  // The field has to be filled as well, because the commit reads the source path from it whenever
  // the control exists.
  toolcontrols::SetText(C::PictureFileField, path);
  Globals.PictureBoxFilePath = path;
  if (!path.isEmpty() && TakePictureIntoBox(path)) {
    // TakePictureIntoBox has scaled to the inside worked out from the frame; this sets the size
    // taken from the record instead.
    ScaleBoxPicture(shown);
  }
  KeepPictureBoxOnPage();
  if (IsPictureOnScriptPage()) {
    RedrawBoardQuickly();
  } else {
    RefreshBoardFull();
  }
}

void CommitPictureBox() {
  const shell::UserAction commit; // a reopened picture replaced is one undo step
  shell::BoardSprite *frame = PictureFrameSprite();
  // Nothing has been changed up to here, so a refused commit leaves the page and the box as they
  // were.
  if (frame == nullptr || !BoxHoldsPicture()) {
    runtime::ShowMessageBox(QStringLiteral("Bild speichern"),
                            QStringLiteral("Kein Bild vorhanden, daher Abbruch"));
    return;
  }
  // The path supplies the wanted file name and the test for the box's own file; the pixels come
  // from BoxPicture, so the source file is not read again.
  const QString source = runtime::IsControlValid(C::PictureFileField)
                             ? runtime::GetControlText(C::PictureFileField)
                             : Globals.PictureBoxFilePath;
  // When the id matches no object, or one that is not a picture, the commit adds a new picture and
  // replaces nothing.
  const shell::DrawingObject *replaced = FindPictureRecord(Globals.MovedObjectId);
  if (replaced != nullptr && replaced->Kind != shell::ObjectKindCodes::Picture) {
    replaced = nullptr;
  }
  QString wanted = StoredPictureName(source);
  if (wanted.isEmpty()) {
    wanted = kFallbackPictureName;
  }
  // The test sees the source and the replaced object, so a reopened picture can keep its file name
  // as long as no other picture object uses it.
  const QString name = FreePictureFileName(
      wanted, [&](const QString &candidate) { return IsPictureNameTaken(candidate, source, replaced); });
  const QString path = runtime::JoinPath(Globals.PictureFolder, name);
  const QSize shown(runtime::GetImageWidth(Images::BoxPictureScaled),
                    runtime::GetImageHeight(Images::BoxPictureScaled));
  const StoredPictureMeasures measures = MeasurePictureCommit(
      {frame->X, frame->Y, frame->Width, frame->Height}, shown, Globals.CellPixels, Globals.ZoomFactor);
  // The file is written before any record is touched. If that fails, the old object, the frame and
  // MovedObjectId all remain, and a second try still replaces the right object.
  if (!SaveResampledPicture(measures.FileSize, path)) {
    runtime::ShowMessageBox(QStringLiteral("Speichern"), QStringLiteral("speichern fehlgeschlagen: ") + path);
    return;
  }
  // A replaced picture may have been written under its old name, and a cached copy for that path
  // would still show the old pixels.
  ForgetCachedPicture(path);
  shell::DrawingObject record = shell::NewObjectRecord();
  // The picture forms a group of its own, named by its own Id; reopening and replacing address it
  // through that group.
  record.GroupId = record.Id;
  record.Kind = shell::ObjectKindCodes::Picture;
  record.X1 = measures.X1;
  record.Y1 = measures.Y1;
  record.X2 = measures.X2;
  record.Y2 = measures.Y2;
  record.Text = name;
  // Needs both the frame and the scaled image, so it comes before the two are removed below.
  TakeMarkersFromPicture(*frame, record);
  toolcontrols::SetText(C::PictureFileField, QString());
  FreeBoxPictures();
  RemovePictureFrame();
  Globals.PictureBoxFilePath.clear();
  Globals.PictureBoxSourceWidth = 0;
  Globals.PictureBoxSourceHeight = 0;
  if (replaced != nullptr) {
    // The id is copied because the deletion takes away the record that `replaced` points to.
    const std::int32_t old = replaced->Id;
    // Lifts the suppression EditPictureBox set on the group, so that the old records are not
    // deleted with the mark still on them.
    shell::SetDisplayMark([old](const shell::DrawingObject &o) { return shell::IsInGroup(o, old); },
                          shell::DisplayMark::Suppressed, 0);
    DeleteGroupOnPage(old);
  }
  shell::AddNewObject(record);
  // Ends the link to the replaced object; otherwise the next commit could look up the same id
  // again.
  Globals.MovedObjectId = shell::kNoMovedObject;
  shell::EnterIdleMode();
}

} // namespace board
