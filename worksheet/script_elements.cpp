/*
 * Turns what was typed or chosen in the board's editors into script element records, and puts a
 * marked element back into its editor. An element is a head record whose GroupId is its own Id,
 * plus members that carry the head's Id. CommitScriptElement splits the object list around the
 * marked element, has the maker for the current working mode build the new records and joins the
 * parts again; EditScriptElement goes the other way. Both sides meet in shell::Globals: the
 * working mode picks the maker, and ScriptElementEditOpen decides between adding and replacing.
 * Replaced and deleted elements stay in the list, hidden, and script step entries record the
 * change.
 */
#include "worksheet/script_elements.h"

#include "board/board_globals.h"
#include "board/render/board_redraw.h"
#include "board/tools/boxes/calc_box.h"
#include "board/tools/boxes/picture_box.h"
#include "board/tools/boxes/picture_box_geometry.h"
#include "runtime/controls.h"
#include "runtime/core/numbered.h"
#include "runtime/core/text.h"
#include "runtime/dialogs.h"
#include "runtime/fonts.h"
#include "runtime/image_files.h"
#include "runtime/images.h"
#include "runtime/windows.h"
#include "shell/board_items.h"
#include "shell/board_scale.h"
#include "shell/codes.h"
#include "shell/global_state.h"
#include "shell/menu_enabling.h"
#include "shell/numbers.h"
#include "shell/object_edits.h"
#include "shell/object_kinds.h"
#include "shell/object_lists.h"
#include "shell/program_procedures.h"
#include "shell/script_steps.h"
#include "shell/undo_steps.h"
#include "worksheet/backups.h"
#include "worksheet/script_layout.h"
#include "worksheet/script_pictures.h"
#include "worksheet/text_box_tool.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <algorithm>
#include <array>
#include <optional>
#include <utility>
#include <vector>

namespace worksheet {

namespace {

using shell::DrawingObject;
using shell::Globals;
using shell::GlobalState;
namespace K = shell::ObjectKindCodes;
namespace C = shell::ControlNumbers;
namespace Images = shell::ImageNumbers;
namespace Modes = shell::WorkModeCodes;

using Records = std::vector<DrawingObject>;

// Cannot match a marked element, as MarkedElement accepts only ids above 0.
constexpr std::int32_t kNoMarkedElement = -1;
constexpr float kPictureInsetCells = 0.4F; // the picture box's inner area, inside its frame
constexpr int kStoredPictureScale = 4;     // stored picture files have 4 x the shown pixels
constexpr float kCaptionDropCells = 2;
constexpr std::int32_t kTwoPicturesLayout = 2;
constexpr int kFromPictureWindow = 1;
constexpr float kLeftOfPairValue = 1.0F;
constexpr float kRightOfPairValue = 2.0F;
constexpr QChar kFieldLineEnd = u'\r';
constexpr int kScriptEditorBackground = 0xC5FFFF; // a pale yellow, 0xBBGGRR

// At least 1, because stored positions and sizes are divided by it.
int ElementZoomFactor() {
  return std::max(shell::ZoomFactorForLevel(Globals.ZoomLevel), 1);
}

// Records hold lengths without the zoom: a cell of 40 pixels at factor 2 is stored as 20.
// Multiplying by the factor gives canvas pixels again.
float StoredCell() {
  return Globals.CellPixels / static_cast<float>(ElementZoomFactor());
}

// The lines of an editor's text, whatever its line ends.
QStringList EditorLines(const QString &text) {
  // The pair stands first so that it counts as one line end: "a\r\nb" gives two lines, where a
  // lone \r tried first would give an empty third one between them.
  static const QRegularExpression lineEnd(QStringLiteral("\r\n|\r|\n"));
  return text.split(lineEnd);
}

// The lines of a calculation-box field: CR-separated, the CR after the last line optional.
QStringList FieldLines(const QString &text) {
  // "a\rb\r" and "a\rb" both give a and b, and "a\r\r" gives a and an empty line. Empty text
  // splits into one empty string, which is removed, so an empty field has no lines.
  QStringList lines = text.split(kFieldLineEnd);
  if (!lines.isEmpty() && lines.last().isEmpty()) {
    lines.removeLast();
  }
  return lines;
}

// A control that does not exist reads as empty, so the makers treat it like one with nothing typed
// in.
QString ControlTextOf(int control) {
  return runtime::IsControlValid(control) ? runtime::GetControlText(control) : QString();
}

// A control that does not exist counts as not shown.
bool IsControlShown(int control) {
  return runtime::IsControlValid(control) && !runtime::IsControlHidden(control);
}

// The head's GroupId is its own Id; that is how its members and the whole group are found later.
DrawingObject NewHead(std::uint8_t kind) {
  DrawingObject head = shell::NewObjectRecord();
  head.GroupId = head.Id;
  head.Kind = kind;
  return head;
}

// Needs the finished head, since the member takes over its Id as GroupId. Copying the head into
// the list before or after this makes no difference.
DrawingObject NewMember(const DrawingObject &head, std::uint8_t kind) {
  DrawingObject record = shell::NewObjectRecord();
  record.GroupId = head.Id;
  record.Kind = kind;
  return record;
}

// The check allows a number that holds no image, as after a failed duplication in StorePicture.
void FreeImage(int number) {
  if (runtime::IsImageValid(number)) {
    runtime::DisposeImage(number);
  }
}

// Stores picture `source` as a PNG of the given size in the picture folder under a free
// name for `sourcePath`; the stored file's name, or nothing after telling the user.
std::optional<QString> StorePicture(int source, int width, int height, const QString &sourcePath) {
  const QDir folder(Globals.PictureFolder);
  // An empty stored name leaves `name` empty as well, which skips the saving below and ends in the
  // failure message.
  const QString wanted = board::StoredPictureName(sourcePath);
  const QString name =
      wanted.isEmpty() ? QString() : board::FreePictureFileName(wanted, [&folder](const QString &taken) {
        return QFileInfo::exists(folder.filePath(taken));
      });
  const QString path = QDir(Globals.PictureFolder).filePath(name);
  bool stored = false;
  if (!name.isEmpty() && runtime::IsImageValid(source) && width > 0 && height > 0) {
    // Scaling works on a duplicate, so the source image keeps its size. A result of 0 or less
    // counts as failure, and the chain then stops before scaling or saving.
    const int copy = runtime::DuplicateImage(source, runtime::kAnyNumber);
    stored = copy > 0 && runtime::ScaleImage(copy, width, height) &&
             runtime::SaveImageFile(copy, path, runtime::ImageFormatPng);
    // Reached after a failed scaling or saving too, so the duplicate does not outlive the call.
    FreeImage(copy);
  }
  if (!stored) {
    runtime::ShowMessageBox(QStringLiteral("Speichern"), QStringLiteral("speichern fehlgeschlagen: ") + path,
                            runtime::MessageOk | runtime::MessageIconWarning);
    return std::nullopt;
  }
  return name;
}

// What one commit knows about where the new element goes.
struct Commit {
  int Mode = 0; // 1: two pictures from the picture-choice window
  // True while the marked element is reopened in its editor: the new records then replace it
  // instead of being added beside it.
  bool Editing = false;
  std::int32_t Marked = kNoMarkedElement;
};

// --- Text elements (the board's text editor)

std::optional<Records> MakeTextElement(const Commit &commit) {
  // The text is read before the editor is hidden, and the editor is hidden even when the text is
  // empty and nothing is made.
  const QString text = ControlTextOf(C::BoardTextEditor);
  if (runtime::IsControlValid(C::BoardTextEditor)) {
    runtime::SetControlHidden(C::BoardTextEditor, true);
  }
  if (text.isEmpty()) {
    runtime::ShowMessageBox(QStringLiteral("Text speichern"),
                            QStringLiteral("Kein Text vorhanden, daher Abbruch"),
                            runtime::MessageOk | runtime::MessageIconWarning);
    return std::nullopt;
  }
  // A kind the editor cannot have been opened for makes a plain text, never a stray kind.
  const int element = shell::IsScriptTextElementKind(Globals.ScriptElementKind)
                          ? Globals.ScriptElementKind
                          : shell::ScriptElementKindCodes::Text;
  // ReopenTextElement subtracts the same base to get back from the record's kind to the element
  // kind.
  const auto kind = static_cast<std::uint8_t>(K::ScriptElementBase + element);
  const QStringList lines = EditorLines(text);
  Records made;
  DrawingObject head = NewHead(kind);
  head.IntParam = Globals.ScriptLineCounter;
  head.Value = static_cast<float>(lines.size());
  // For a text element the head's text is the marked element's id, "-1" when there is none; the
  // typed lines are in the members only.
  head.Text = QString::number(commit.Marked);
  made.push_back(head);
  for (const QString &line : lines) {
    DrawingObject record = NewMember(head, kind);
    record.IntParam = Globals.ScriptLineCounter++;
    record.Text = line;
    made.push_back(record);
  }
  return made;
}

// --- Picture elements (the picture box, or two pictures of the picture-choice window)

void AddCaptionLines(Records &made, const DrawingObject &head, int editor, float left, float width,
                     float top) {
  // X2 takes the width, not the right edge. All lines of a caption get the same top and the same
  // line number, and the counter does not advance; an empty caption adds no records.
  const QString caption = ControlTextOf(editor);
  if (caption.isEmpty()) {
    return;
  }
  for (const QString &line : EditorLines(caption)) {
    DrawingObject record = NewMember(head, K::ScriptPictureCaption);
    record.X1 = left;
    record.X2 = width;
    record.Y1 = top;
    record.IntParam = Globals.ScriptLineCounter;
    record.Text = line;
    made.push_back(record);
  }
}

// Stores the picture first and makes records only when that worked. Without a picture box on the
// board there is nothing to measure, so no element is made.
std::optional<Records> MakeSinglePicture() {
  const shell::BoardSprite *box =
      shell::SelectBoardSprite(shell::BoardSprites, shell::BoardItemNames::PictureBox);
  if (box == nullptr) {
    return std::nullopt;
  }
  const float factor = static_cast<float>(ElementZoomFactor());
  const float inset = kPictureInsetCells * Globals.CellPixels;
  // The inset is taken off both sides. A box 216 wide with cells of 20 has an inset of 8 and an
  // inner width of 200; at factor 2 that is 100 without zoom, and the file gets 400 pixels.
  const int width = runtime::RoundToInteger((box->Width - 2 * inset) * kStoredPictureScale / factor);
  const int height = runtime::RoundToInteger((box->Height - 2 * inset) * kStoredPictureScale / factor);
  const QString source = ControlTextOf(C::PictureFileField);
  const std::optional<QString> stored = StorePicture(Images::BoxPicture, width, height, source);
  if (!stored) {
    return std::nullopt;
  }
  DrawingObject head = NewHead(K::Picture);
  head.X1 = (box->X + inset) / factor;
  head.Y1 = (box->Y + inset) / factor;
  // The scaled image gives the size really shown, which can differ from the box; without it the
  // box's inner area stands in.
  const bool scaled = runtime::IsImageValid(Images::BoxPictureScaled);
  head.X2 = (scaled ? static_cast<float>(runtime::GetImageWidth(Images::BoxPictureScaled))
                    : box->Width - 2 * inset) /
            factor;
  head.Y2 = (scaled ? static_cast<float>(runtime::GetImageHeight(Images::BoxPictureScaled))
                    : box->Height - 2 * inset) /
            factor;
  head.Text = *stored;
  head.IntParam = Globals.EmbeddedPictureLayout;
  // The caption spans the picture as the layout centres it.
  const double left = (Globals.SheetWidth - 2 * Globals.SheetBorder - head.X2 * factor) / 2 +
                      Globals.SheetBorder / 2 + Globals.SheetBorder;
  board::MarkerFrom = {static_cast<float>(runtime::RoundToInteger(left)) / factor, head.Y1};
  // Holds the picture's width and height, not its second corner; ReopenPictureElement fills it the
  // same way. The caption below uses it as width and as the height to start under.
  board::MarkerTo = {head.X2, head.Y2};
  Records made{head};
  // A picture started from the script menu has no caption editor of its own.
  if (IsControlShown(C::BoardTextEditor)) {
    AddCaptionLines(made, head, C::BoardTextEditor, board::MarkerFrom.X, board::MarkerTo.X,
                    board::MarkerTo.Y + kCaptionDropCells * StoredCell());
    runtime::SetControlHidden(C::BoardTextEditor, true);
  }
  // Cleared only once the picture is stored: a failed StorePicture has returned above, with the
  // path, both images and the box still there.
  runtime::SetControlText(C::PictureFileField, QString());
  FreeImage(Images::BoxPicture);
  FreeImage(Images::BoxPictureScaled);
  // Deleting acts on the list's current element, so the box is selected again first. Its image is
  // freed before the element that holds the number is gone, and `box` must not be used after this.
  if (shell::SelectBoardSprite(shell::BoardSprites, shell::BoardItemNames::PictureBox) != nullptr) {
    FreeImage(runtime::CurrentElement(shell::BoardSprites)->Image);
    runtime::DeleteCurrentElement(shell::BoardSprites);
  }
  return made;
}

// Both pictures of a pair are stored at four times the previews' size, whatever their shape.
std::optional<QString> StorePairPicture(int picture, int preview, int pathField) {
  // The previews are measured as shown, so the zoom is divided out: 150 x 100 at factor 2 is
  // stored as 300 x 200. The integer division drops a remainder.
  const int factor = ElementZoomFactor();
  return StorePicture(picture, runtime::GetImageWidth(preview) * kStoredPictureScale / factor,
                      runtime::GetImageHeight(preview) * kStoredPictureScale / factor,
                      ControlTextOf(pathField));
}

// Records are made only when both pictures are stored, so a pair never enters the list with one
// half missing.
std::optional<Records> MakePicturePair() {
  const std::optional<QString> first =
      StorePairPicture(Images::ScriptPictureFirst, Images::PictureChoiceFirst, C::PictureChoiceFirstPath);
  if (!first) {
    return std::nullopt;
  }
  const std::optional<QString> second =
      StorePairPicture(Images::ScriptPictureSecond, Images::PictureChoiceSecond, C::PictureChoiceSecondPath);
  if (!second) {
    return std::nullopt;
  }
  DrawingObject head = NewHead(K::Picture);
  head.Text = *first;
  // The value tells the halves apart. The left picture is the head and the right one a member, so
  // the pair is replaced, hidden and reopened as one element.
  head.Value = kLeftOfPairValue;
  head.IntParam = kTwoPicturesLayout;
  DrawingObject right = NewMember(head, K::Picture);
  right.Text = *second;
  right.Value = kRightOfPairValue;
  right.IntParam = kTwoPicturesLayout;
  Records made{head, right};
  // Left edge and width of the caption come from the pair as a whole, not from either picture.
  const PicturePairExtent pair = ScriptPicturePairExtent();
  AddCaptionLines(made, head, C::CaptionEditor, pair.Left, pair.Width, kCaptionDropCells * StoredCell());
  return made;
}

// The layout alone is not enough: a commit that does not come from the picture-choice window makes
// a single picture even while a two-picture layout is set.
std::optional<Records> MakePictureElement(const Commit &commit) {
  if (Globals.EmbeddedPictureLayout >= kTwoPicturesLayout && commit.Mode == kFromPictureWindow) {
    return MakePicturePair();
  }
  return MakeSinglePicture();
}

// --- Formula elements (the calculation box as a task box)

struct FormulaField {
  // Pointers to members of GlobalState let one loop measure, store, clear and refill all the
  // fields. Kind is the record kind of the field's lines, and finds the field again on reopening,
  // so it must differ from row to row.
  QString GlobalState::*Text;
  std::int32_t GlobalState::*Cursor;
  std::uint8_t Kind;
};
// Field 1 (the box's own text) first, then the task box's layers, fields 5 to 9.
constexpr std::array kFormulaFields{
    FormulaField{&GlobalState::TermText, &GlobalState::TypedTextCursor, K::TaskBox},
    FormulaField{&GlobalState::LargeCharText, &GlobalState::LargeLetterCursor, K::TaskBoxLayer1},
    FormulaField{&GlobalState::TwoPerCellText, &GlobalState::TwoPerCellCursor, K::TaskBoxLayer2},
    FormulaField{&GlobalState::LargeLoweredText, &GlobalState::LoweredLetterCursor, K::TaskBoxLayer3},
    FormulaField{&GlobalState::ThreePerCellText, &GlobalState::ThreePerCellCursor, K::TaskBoxLayer4},
    FormulaField{&GlobalState::FractionBarText, &GlobalState::FractionBarCursor, K::TaskBoxLayer5},
};
constexpr int kTaskBoxField = 1;
constexpr int kFirstLayerField = 5;
constexpr int kLastLayerField = 9;

// Fields 2 to 4 are not part of a task box; with one of them active only the box's own text is
// stored.
bool IsTaskBoxField(int field) {
  return field == kTaskBoxField || (field >= kFirstLayerField && field <= kLastLayerField);
}

// Makes one record for each line of the fields, under a head that holds the place and size of the
// whole formula. Without a calculation box the place is 0, 0.
std::optional<Records> MakeFormulaElement(const Commit & /*commit*/) {
  shell::BoardSprite *box = shell::SelectBoardSprite(shell::BoardSprites, shell::BoardItemNames::CalcBox);
  const float factor = static_cast<float>(ElementZoomFactor());
  const float boxX = box != nullptr ? box->X / factor : 0;
  const float boxY = box != nullptr ? box->Y / factor : 0;
  qsizetype longest = 0;
  // Starting at 1 makes the formula at least two cells high. "3+4\r5\r" has two line ends and a
  // longest line of 3, so it is three cells high and three wide.
  qsizetype breaks = 1;
  for (const FormulaField &field : kFormulaFields) {
    const QString &text = Globals.*field.Text;
    breaks = std::max(breaks, text.count(kFieldLineEnd));
    for (const QString &line : text.split(kFieldLineEnd)) {
      longest = std::max(longest, line.size());
    }
  }
  const float cell = StoredCell();
  DrawingObject head = NewHead(K::TaskBox);
  head.X1 = boxX;
  head.Y1 = boxY;
  head.X2 = static_cast<float>(longest) * cell;
  head.Y2 = static_cast<float>(breaks + 1) * cell;
  Records made{head};
  const bool layers = IsTaskBoxField(Globals.CalcBoxField);
  for (const FormulaField &field : kFormulaFields) {
    // Leaving the loop is enough because the box's own text is the first row and only layers
    // follow it.
    if (field.Kind != K::TaskBox && !layers) {
      break;
    }
    const QStringList lines = FieldLines(Globals.*field.Text);
    // An empty line between others gets its record too; the row number i sets the height, so with
    // cells of 20 the third line is 40 below the box.
    for (qsizetype i = 0; i < lines.size(); ++i) {
      DrawingObject record = NewMember(head, field.Kind);
      record.X1 = boxX;
      record.Y1 = boxY + static_cast<float>(i) * cell;
      record.Text = lines[i];
      made.push_back(record);
    }
  }
  for (const FormulaField &field : kFormulaFields) {
    (Globals.*field.Text).clear();
  }
  Globals.TypedTextCursor = 0;
  if (box != nullptr) {
    // The home position keeps the place without zoom before the box moves away. Sheet width plus
    // height lies beyond both the right and the lower edge, so the box is out of sight but still
    // exists.
    box->HomeX = box->X / factor;
    box->HomeY = box->Y / factor;
    box->X = Globals.SheetWidth + Globals.SheetHeight;
    box->Y = Globals.SheetWidth + Globals.SheetHeight;
  }
  Globals.ActiveSpriteName.clear();
  return made;
}

// --- Reopening the marked element (the hammer)

constexpr float kEditorMarginBorders = 1.5F; // the editor starts 1.5 borders into the canvas
constexpr float kShortEditorCells = 6;       // chapters, sections and footnotes
constexpr float kFootnoteEditorCells = 4;
constexpr float kCaptionEditorCells = 6;
// With cells of 30 pixels this is 8 pixels on each side.
constexpr float kCaptionEditorInsetCells = 4.0F / 15; // the caption editor's margin on each side
constexpr int kFirstKindEntry = 1;
constexpr int kTextKindBlack = 0;

// The pointer leads into the object list and holds only until the list changes, so
// EditScriptElement copies the record before going on. An id the list does not hold gives null.
const DrawingObject *FindHead(std::int32_t id) {
  const auto &records = std::as_const(shell::ObjectList);
  const auto found = std::ranges::find(records, id, &DrawingObject::Id);
  return found != records.end() ? &*found : nullptr;
}

// The element's records after its head, in list order.
Records ElementMembers(const DrawingObject &head) {
  // The members are copies, so the callers can go on using them whatever happens to the list. The
  // head is left out by its Id, as it carries the same GroupId.
  Records members;
  for (const DrawingObject &record : shell::ObjectList) {
    if (record.GroupId == head.Id && record.Id != head.Id) {
      members.push_back(record);
    }
  }
  return members;
}

// Leaves the object control window with its apply button shown and enabled, and hides the step and
// move controls, which have no use while an element is being edited.
void ShowCommitWindow() {
  shell::HideStepMoveControls();
  for (const int control : {C::MoveToLastClickButton, C::ObjectControlArrows}) {
    if (runtime::IsControlValid(control)) {
      runtime::SetControlHidden(control, true);
    }
  }
  if (runtime::IsWindowValid(shell::WindowNumbers::ObjectControl)) {
    runtime::SetWindowHidden(shell::WindowNumbers::ObjectControl, false);
  }
  if (runtime::IsControlValid(C::ObjectControlApplyButton)) {
    runtime::SetControlHidden(C::ObjectControlApplyButton, false);
    runtime::SetControlDisabled(C::ObjectControlApplyButton, false);
  }
}

// A text element back in the board's editor: its lines, in the kind's font, where a new
// element of its kind is typed (a section and a footnote at their last line).
void ReopenTextElement(const DrawingObject &head) {
  // Undoes the sum MakeTextElement stored as the record's kind.
  const int kind = head.Kind - K::ScriptElementBase;
  const float border = Globals.SheetBorder;
  const float cell = Globals.CellPixels;
  const float margin = kEditorMarginBorders * border;
  const bool shortEditor = kind == shell::ScriptElementKindCodes::Chapter ||
                           kind == shell::ScriptElementKindCodes::Section ||
                           kind == shell::ScriptElementKindCodes::Footnote;
  float top = margin;
  float height = shortEditor ? kShortEditorCells * cell : Globals.SheetHeight - 2 * border;
  const Records lines = ElementMembers(head);
  if (!lines.empty() &&
      (kind == shell::ScriptElementKindCodes::Section || kind == shell::ScriptElementKindCodes::Footnote)) {
    // Line positions are stored without zoom: a last line at 120 and factor 2 puts the editor 240
    // pixels below the margin. A section or footnote without lines keeps the top margin and the
    // height of six cells.
    top = margin + lines.back().Y1 * static_cast<float>(ElementZoomFactor());
    height =
        (kind == shell::ScriptElementKindCodes::Footnote ? kFootnoteEditorCells : kShortEditorCells) * cell;
  }
  if (!runtime::IsControlValid(C::BoardCanvas)) {
    return;
  }
  // An editor left from before is removed so that its number is free for one of the new place and
  // size.
  if (runtime::IsControlValid(C::BoardTextEditor)) {
    runtime::DisposeControl(C::BoardTextEditor);
  }
  // Between these calls the canvas is the parent, so the editor's position counts from the canvas
  // corner.
  runtime::BeginChildControls(C::BoardCanvas);
  runtime::CreateEditorControl(
      C::BoardTextEditor, runtime::RoundToInteger(margin), runtime::RoundToInteger(top),
      runtime::RoundToInteger(Globals.SheetWidth - 2 * border), runtime::RoundToInteger(height));
  runtime::EndChildControls();
  if (runtime::IsControlValid(C::ObjectKindCombo)) {
    runtime::SetControlState(C::ObjectKindCombo, kFirstKindEntry);
  }
  Globals.DrawColour = kTextKindBlack;
  runtime::SetControlColour(C::BoardTextEditor, runtime::ColourText, Globals.TextBoxColour);
  runtime::SetControlColour(C::BoardTextEditor, runtime::ColourBackground, kScriptEditorBackground);
  // Must come before the handle is fetched, since it prepares the font for this kind.
  MakeScriptEditorFont(kind);
  if (runtime::IsFontValid(shell::FontNumbers::ScriptElement)) {
    runtime::SetControlFont(C::BoardTextEditor, *runtime::GetFontHandle(shell::FontNumbers::ScriptElement));
  }
  QStringList texts;
  for (const DrawingObject &line : lines) {
    texts.append(line.Text);
  }
  // Joined with single line feeds, which EditorLines splits again on commit, so unchanged text
  // gives the same lines.
  runtime::SetControlText(C::BoardTextEditor, texts.join(QLatin1Char('\n')));
  runtime::FocusControl(C::BoardTextEditor);
  // The commit reads both: the mode leads to MakeTextElement and the kind decides what is made, so
  // the element keeps its kind.
  Globals.ScriptElementKind = kind;
  Globals.WorkMode = Modes::TextBoxEntry;
  ShowCommitWindow();
}

// Members also hold the right picture of a pair, whose text is a file name; the kind check keeps
// it out of the caption.
QStringList CaptionLines(const Records &members) {
  QStringList caption;
  for (const DrawingObject &record : members) {
    if (record.Kind == K::ScriptPictureCaption) {
      caption.append(record.Text);
    }
  }
  return caption;
}

// A single picture back in the picture box with its caption under it; a pair back in the
// picture-choice window. Either commit replaces the element.
void ReopenPictureElement(const DrawingObject &head) {
  const Records members = ElementMembers(head);
  const QStringList caption = CaptionLines(members);
  Globals.WorkMode = Modes::Idle;
  Globals.ScriptElementKind = shell::ScriptElementKindCodes::Graphic;
  Globals.ScriptElementEditOpen = 1;
  // The head's IntParam is the layout it was committed with; 2 or more means a pair.
  if (head.IntParam >= kTwoPicturesLayout) {
    // The left picture is the head and so not among the members, which makes the first picture
    // found the right one. If there is none, an empty path is passed on.
    const auto right = std::ranges::find(members, K::Picture, &DrawingObject::Kind);
    Globals.EmbeddedPictureLayout = kTwoPicturesLayout;
    OpenPictureChoiceWindowOn(board::PictureFolderFile(head.Text),
                              right != members.end() ? board::PictureFolderFile(right->Text) : QString(),
                              caption);
    return;
  }
  board::MarkerFrom.X = head.X1;
  board::MarkerTo = {head.X2, head.Y2};
  board::EditPictureBox(head.Id);
  // The caption at the top of the writing area, as wide as the picture less a margin on
  // each side.
  const float zoom = static_cast<float>(ElementZoomFactor());
  const float cell = Globals.CellPixels;
  // With X 100, width 150, zoom 2 and cells of 30, the margin is 8: the editor starts at 208 and
  // is 300 - 16 = 284 wide.
  const QRect place(runtime::RoundToInteger(board::MarkerFrom.X * zoom + kCaptionEditorInsetCells * cell),
                    runtime::RoundToInteger(kEditorMarginBorders * Globals.SheetBorder),
                    runtime::RoundToInteger(board::MarkerTo.X * zoom - 2 * kCaptionEditorInsetCells * cell),
                    runtime::RoundToInteger(kCaptionEditorCells * cell));
  PlaceCaptionEditor(place, caption.join(QLatin1Char('\n')));
}

// A formula back in the calculation box: each line record into its field, the box at the
// formula's place, out of sight until the board shows it typed.
void ReopenFormulaElement(const DrawingObject &head) {
  if (runtime::IsControlValid(C::BoardTextEditor)) {
    runtime::SetControlHidden(C::BoardTextEditor, true);
  }
  Globals.ScriptElementEditOpen = 1;
  shell::DisableCommonMenuItems();
  BackupWorksheet();
  Globals.WorkMode = Modes::Idle;
  Globals.ScriptElementKind = shell::ScriptElementKindCodes::Formula;
  shell::HideStepMoveControls();
  // One list of lines for each row of kFormulaFields, at the same index. The records come in list
  // order, so the lines of a field keep theirs.
  std::array<QStringList, kFormulaFields.size()> fields;
  for (const DrawingObject &record : ElementMembers(head)) {
    const auto field = std::ranges::find(kFormulaFields, record.Kind, &FormulaField::Kind);
    if (field != kFormulaFields.end()) {
      fields[static_cast<std::size_t>(field - kFormulaFields.begin())].append(record.Text);
    }
  }
  Globals.ActiveSpriteName.clear();
  board::ActivateCalcBoxTool(C::TaskBoxButton);
  if (shell::BoardSprite *box =
          shell::SelectBoardSprite(shell::BoardSprites, shell::BoardItemNames::CalcBox)) {
    // Only Y is moved out of sight, to twice the sheet height; HomeY keeps the formula's real
    // height on the page.
    box->X = box->HomeX = head.X1;
    box->HomeY = head.Y1;
    box->Y = 2 * Globals.SheetHeight;
  }
  ShowCommitWindow();
  if (runtime::IsWindowValid(shell::WindowNumbers::Main)) {
    runtime::ActivateAppWindow(shell::WindowNumbers::Main);
  }
  for (std::size_t i = 0; i < kFormulaFields.size(); ++i) {
    // The lines are joined without a line end after the last, which FieldLines accepts as well.
    // The cursor goes to the end of the first line: "3+4" gives 3, and an empty field 0.
    Globals.*kFormulaFields[i].Text = fields[i].join(kFieldLineEnd);
    Globals.*kFormulaFields[i].Cursor =
        fields[i].isEmpty() ? 0 : static_cast<std::int32_t>(fields[i].front().size());
  }
  board::RefreshBoardFull();
  Globals.QuickRedraw = 1;
  board::RedrawBoard(C::BoardCanvas, shell::BoardSprites);
  Globals.BoxKind = head.Kind;
}

// Which element each working mode makes; any other mode makes none.
using ElementMaker = std::optional<Records> (*)(const Commit &);
// A working mode and the function that reads its editor. A further kind of element needs a row
// here, or its commit makes nothing.
struct ElementMakerRow {
  std::uint8_t Mode;
  ElementMaker Make;
};
constexpr std::array kElementMakers{
    ElementMakerRow{Modes::TextBoxEntry, MakeTextElement},
    ElementMakerRow{Modes::PictureBox, MakePictureElement},
    ElementMakerRow{Modes::TaskBoxEntry, MakeFormulaElement},
};

// Nothing comes back both for a mode without a row and for a maker that gave up;
// CommitScriptElement treats the two alike.
std::optional<Records> MakeElement(const Commit &commit) {
  const auto row = std::ranges::find(kElementMakers, Globals.WorkMode, &ElementMakerRow::Mode);
  return row != kElementMakers.end() ? row->Make(commit) : std::nullopt;
}

// The marked element: the head SelectedObjectId names, when the list holds it.
std::int32_t MarkedElement() {
  // An id that the list does not hold counts as no marked element, so the splitting loop does not
  // wait for a record that never comes.
  const std::int32_t id = Globals.SelectedObjectId;
  const bool present = id > 0 && std::ranges::any_of(shell::ObjectList, [id](const DrawingObject &record) {
                         return record.Id == id;
                       });
  return present ? id : kNoMarkedElement;
}

// Without the option control new elements go after the marked one.
bool InsertsBeforeMarker() {
  return runtime::IsControlValid(C::InsertBeforeOption) &&
         runtime::GetControlState(C::InsertBeforeOption) != 0;
}

// Ends an edit: enables the bars that EditScriptElement disabled and clears ScriptElementEditOpen,
// without which the next commit would replace the marked element instead of adding one.
void ReturnToScriptBars() {
  shell::EnterIdleMode();
  board::RefreshBoardFull();
  for (const int bar : {C::ScriptToolBar, C::ScriptMarkerPanel}) {
    if (runtime::IsControlValid(bar)) {
      runtime::SetControlDisabled(bar, false);
    }
  }
  if (runtime::IsControlValid(C::ScriptMarkerPanel)) {
    runtime::SetControlHidden(C::ScriptMarkerPanel, false);
  }
  Globals.ScriptElementEditOpen = 0;
}

} // namespace

// Looks at the kind alone, so a chapter that is hidden in the list counts too.
int HasScriptChapters() {
  return std::ranges::any_of(shell::ObjectList,
                             [](const DrawingObject &record) { return record.Kind == K::ScriptChapter; })
             ? 1
             : 0;
}

void ShowScriptToolBar() {
  // The other bars give way, and so does the title label: it names the technical-drawing,
  // text and paint bars, and the script bar has no title of its own.
  for (const int other : {C::TechDrawingToolBar, C::TextCalcToolBar, C::PaintToolBar, C::ToolBarTitle}) {
    if (runtime::IsControlValid(other)) {
      runtime::SetControlHidden(other, true);
    }
  }
  if (runtime::IsControlValid(C::ScriptToolBar)) {
    runtime::SetControlHidden(C::ScriptToolBar, false);
  }
}

// Reopens the selected element in the editor that fits its kind. The list itself is left to
// CommitScriptElement, which needs the selection unchanged to know what to replace.
void EditScriptElement() {
  const DrawingObject *head = FindHead(Globals.SelectedObjectId);
  if (head == nullptr) {
    return;
  }
  for (const int bar : {C::ScriptToolBar, C::ScriptMarkerPanel}) {
    if (runtime::IsControlValid(bar)) {
      runtime::SetControlDisabled(bar, true);
    }
  }
  Globals.ScriptElementEditOpen = 1;
  // A copy, because `head` points into the object list and the reopening calls reach far into the
  // program.
  const DrawingObject marked = *head;
  // Relies on the codes from chapter to footnote being one unbroken run of text kinds.
  if (marked.Kind >= K::ScriptChapter && marked.Kind <= K::ScriptFootnote) {
    ReopenTextElement(marked);
  } else if (marked.Kind == K::Picture) {
    ReopenPictureElement(marked);
  } else if (marked.Kind == K::TaskBox) {
    ReopenFormulaElement(marked);
  }
}

// Builds the new element and puts it beside or in place of the marked one. When nothing is made
// the records are still joined and laid out again, with no step entry.
void CommitScriptElement(int mode) {
  // Taken before any maker runs, so the edit flag and the marked id are those from the start of
  // the commit.
  const Commit commit{mode, Globals.ScriptElementEditOpen == 1, MarkedElement()};
  // With insertion before the marker the marked element falls into `rest`, behind the new one. An
  // edit takes it out in any case, because its records must be hidden.
  const bool takeMarked = !InsertsBeforeMarker() || commit.Editing;
  // The list in three parts: the records before the marked element, the marked element's
  // own records (when the new one goes after it or replaces it) and the rest.
  Records before;
  Records marked;
  Records rest;
  bool reachedMarker = commit.Marked == kNoMarkedElement;
  for (const DrawingObject &record : shell::ObjectList) {
    // Looks for the marked Id, so the head must come before its members in the list. For elements
    // A, B, C with B marked the result is A, B, new, C, or A, new, B, C when inserting before.
    // With nothing marked `before` stays empty and the new element goes ahead of `rest`.
    reachedMarker = reachedMarker || record.Id == commit.Marked;
    if (!reachedMarker) {
      before.push_back(record);
    } else if (takeMarked && shell::IsInGroup(record, commit.Marked)) {
      marked.push_back(record);
    } else {
      rest.push_back(record);
    }
  }
  const std::optional<Records> made = MakeElement(commit);
  if (made) {
    // Both entries carry the same step number, so the new version appearing and the old one going
    // belong to one step. The last argument is true for the element that is hidden.
    const std::int32_t step = shell::NextScriptStep();
    shell::AppendScriptStepEntry(made->front().Id, step, false);
    if (commit.Editing) {
      shell::AppendScriptStepEntry(commit.Marked, step, true);
    }
    shell::UpdateUndoRedoControls();
  }
  // An edited element stays as it was when nothing replaces it; else its old version
  // stays hidden right before the new one.
  if (commit.Editing) {
    for (DrawingObject &record : marked) {
      record.Suppressed = made ? 1 : 0;
    }
  }
  Records order = std::move(before);
  order.insert(order.end(), marked.begin(), marked.end());
  if (made) {
    order.insert(order.end(), made->begin(), made->end());
  }
  order.insert(order.end(), rest.begin(), rest.end());
  shell::ReorderObjectListWithoutUndo(std::move(order));
  // Comes after the reordering, since the pages are laid out from the list as it now stands.
  LayoutScriptPages();
  if (Globals.EmbeddedPictureLayout < kTwoPicturesLayout) {
    ReturnToScriptBars();
  }
}

// Hides the element's group but keeps its records, and enters a step of its own for it. An id of 0
// or less means nothing is selected and changes nothing.
void SoftDeleteObjectGroup(int objectId) {
  if (objectId <= 0) {
    return;
  }
  shell::SetScriptGroupHidden(objectId, true);
  shell::AppendScriptStepEntry(objectId, shell::NextScriptStep(), true);
  shell::UpdateUndoRedoControls();
  // The layout has to follow the hiding, and the redraw the layout, for the board to show the
  // pages without the element.
  LayoutScriptPages();
  board::RefreshBoardFull();
}

} // namespace worksheet
