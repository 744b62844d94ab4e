/*
 * Walks the object list once and gives the records of a script their page and position, carrying a
 * running height down the page from record to record. A head record, whose id equals its group id,
 * starts an element and may open a new page; the line records with that group id are then placed
 * under it. Gaps depend on the kind placed last, so the order of the list decides the result.
 * Heights run in canvas pixels and are divided by the zoom factor when stored. The number of pages
 * reached then sets the page state and the label.
 */
#include "worksheet/script_layout.h"

#include "runtime/controls.h"
#include "runtime/core/text.h"
#include "runtime/menus.h"
#include "shell/board_scale.h"
#include "shell/global_state.h"
#include "shell/numbers.h"
#include "shell/object_kinds.h"
#include "shell/object_lists.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace worksheet {

namespace {

using shell::DrawingObject;
using shell::Globals;
namespace K = shell::ObjectKindCodes;
namespace C = shell::ControlNumbers;

// Spacing in cells.
constexpr double kChapterHeadCells = -2; // the chapter's first line then lands at 0
constexpr double kChapterLineCells = 2;
constexpr double kSectionRoomCells = 6; // a section needs this much room below it
constexpr double kSectionAfterSectionCells = 1.5;
constexpr double kAfterHeadingCells = 3; // first text line after anything but text
constexpr double kFootnoteFirstCells = 2;
constexpr double kCaptionAfterPictureCells = 1.5;
constexpr double kPictureTopCells = 3;
constexpr double kPictureBottomBackCells = 2; // one picture: the caption starts 1 cell above its bottom
constexpr double kAfterRightPictureHeadCells = 1;
constexpr double kAfterRightPictureCells = 2;
constexpr double kPairGapCells = 2;
constexpr double kPairHeightRoomCells = 3;
constexpr double kFormulaTopCells = 2;
// Line steps in cells: 2 normally, 1.5 with the narrow spacing checked. Footnotes and captions
// step by half of that, so 1 or 0.75.
constexpr double kWideLineFactor = 2.0;
constexpr double kNarrowLineFactor = 1.5;
constexpr double kWritingAreaTop = 1.5; // in borders: the writing area's top on the canvas
constexpr double kPictureAspectWidth = 16;
constexpr double kLeftPictureAspectHeight = 10;
constexpr double kRightPictureRoomHeight = 9;
constexpr float kRightPictureValue = 2.0F;
constexpr float kSingleValueLimit = 1.0F;
constexpr std::int32_t kPairLayout = 2;

// The position of a kind in this array is also the index of its row counter in formulaLines_.
constexpr std::array kFormulaLineKinds{K::TaskBox,       K::TaskBoxLayer1, K::TaskBoxLayer2,
                                       K::TaskBoxLayer3, K::TaskBoxLayer4, K::TaskBoxLayer5};

// At least 1, because stored coordinates are divided by it.
double LayoutZoomFactor() {
  return std::max(shell::ZoomFactorForLevel(Globals.ZoomLevel), 1);
}

double Rounded(double value) {
  return runtime::RoundToInteger(value);
}

// When the menu lacks the item, the answer is wide spacing; the item is looked up before its mark
// is read.
bool IsNarrowLineSpacing() {
  constexpr int menu = shell::MenuNumbers::MainMenu;
  constexpr int item = shell::ItemNumbers::NarrowLineSpacing;
  return runtime::MenuHasItem(menu, item) && runtime::GetMenuItemChecked(menu, item);
}

// One run of the layout over the list.
class Layout {
public:
  // The limit is measured from the top of the writing area, as y_ is, so the 1.5 borders above
  // that area come off the sheet height: 1200 with a border of 40 and a bottom margin of 60 leaves
  // 1080.
  Layout()
      : cell_(Globals.CellPixels), factor_(LayoutZoomFactor()),
        lineFactor_(IsNarrowLineSpacing() ? kNarrowLineFactor : kWideLineFactor),
        limit_(Globals.SheetHeight - Globals.SheetBorder - Globals.SheetBorder / 2 - Globals.MarginBottom) {}

  // Hidden records and full-page texts use up no height and keep their old page. A line is placed
  // only while its own head is the one placed last, so the lines of a group have to follow their
  // head in the list.
  void Place(DrawingObject &record) {
    if (record.Suppressed != 0 || record.Kind == K::FullPageText) {
      return;
    }
    if (record.Id == record.GroupId) {
      PlaceHead(record);
    } else if (record.GroupId == head_) {
      PlaceLine(record);
    }
  }

  int Pages() const { return page_; }

private:
  double Cells(double count) const { return count * cell_; }
  double WritingTop() const { return kWritingAreaTop * Globals.SheetBorder; }
  void NewPage() {
    y_ = 0;
    ++page_;
  }
  // Reaching the limit exactly still fits here; BreakIfPictureBeyond is stricter and moves on at
  // equality.
  void BreakIfBeyond(double room) {
    if (y_ + room > limit_) {
      NewPage();
    }
  }
  void Advance(double by) { y_ = Rounded(y_ + by); }
  // The reserved height of a picture or formula: whole cells, rounded up.
  double WholeCells(double pixels) const { return Rounded(std::ceil(pixels / cell_) * cell_); }
  // Pictures and formulas store their top from the edge of the canvas, so the offset of the
  // writing area is added; SetLine stores y_ without it.
  float StoredTop() const { return static_cast<float>((WritingTop() + y_) / factor_); }
  float PairWidth() const {
    return static_cast<float>(
        ((Globals.SheetWidth - Globals.MarginLeft - Globals.MarginRight) / 2 - Cells(kPairGapCells)) /
        factor_);
  }
  // Example: sheet width 800, both margins 40, cell 20 and 10 height parts give (400 - 80 - 60) /
  // 16 * 10 = 162.5, reserved as 9 cells = 180.
  double PairRoom(double heightParts) const {
    return WholeCells(
        (Globals.SheetWidth / 2 - Globals.MarginLeft - Globals.MarginRight - Cells(kPairHeightRoomCells)) /
        kPictureAspectWidth * heightParts);
  }

  // Text heads only check the room and take the page; the height moves on with their lines.
  void PlaceHead(DrawingObject &record) {
    switch (record.Kind) {
    case K::ScriptChapter:
      // The count starts at 0, so with a chapter at the front the script begins on page 1.
      ++page_;
      y_ = Rounded(Cells(kChapterHeadCells));
      break;
    case K::ScriptSection:
      BreakIfBeyond(Cells(kSectionRoomCells));
      break;
    case K::ScriptText:
    case K::ScriptKeySentence:
    case K::ScriptQuotation:
    case K::ScriptFootnote:
      BreakIfBeyond(Cells(lineFactor_));
      break;
    case K::Picture:
      PlacePictureHead(record);
      break;
    case K::TaskBox:
      PlaceFormulaHead(record);
      break;
    default:
      return; // no element of its own: the lines after it keep their places
    }
    head_ = record.Id;
    record.Page = page_;
  }

  // A single picture is centred at its stored size, while the pictures of a pair get theirs from
  // the sheet width. The gap above a single or left picture is added before the room check, so one
  // that moves to a new page stands at its very top, without the gap.
  void PlacePictureHead(DrawingObject &record) {
    if (record.IntParam < kPairLayout) {
      Advance(Cells(kPictureTopCells));
      const double x = (Globals.SheetWidth - 2 * Globals.SheetBorder - record.X2 * factor_) / 2 +
                       Globals.SheetBorder / 2 + Globals.SheetBorder;
      record.X1 = static_cast<float>(Rounded(x) / factor_);
      height_ = WholeCells(record.Y2 * factor_);
      BreakIfPictureBeyond();
      record.Y1 = StoredTop();
    } else if (record.Value != kRightPictureValue) {
      Advance(Cells(kPictureTopCells));
      record.X1 = static_cast<float>(Rounded(Globals.SheetBorder / 2 + Globals.MarginLeft) / factor_);
      record.X2 = PairWidth();
      record.Y2 =
          record.X2 / static_cast<float>(kPictureAspectWidth) * static_cast<float>(kLeftPictureAspectHeight);
      height_ = PairRoom(kLeftPictureAspectHeight);
      BreakIfPictureBeyond();
      record.Y1 = StoredTop();
    } else {
      PlaceRightPicture(record);
    }
    prev_ = K::Picture;
    record.Page = page_;
    // A left picture with value 1 matches neither branch: y_ stays at its top, so the right
    // picture that follows lands beside it.
    if (record.Value < kSingleValueLimit) {
      Advance(height_ - Cells(kPictureBottomBackCells));
    } else if (record.Value == kRightPictureValue) {
      Advance(height_ + Cells(kAfterRightPictureHeadCells));
    }
  }

  void BreakIfPictureBeyond() {
    if (y_ + height_ >= Rounded(limit_)) {
      NewPage();
    }
  }

  // Takes the current height without a gap or a room check, which keeps it level with the left
  // picture and on the same page. It also sets height_ for the advance its callers make
  // afterwards.
  void PlaceRightPicture(DrawingObject &record) {
    record.X1 =
        static_cast<float>(Rounded(Globals.SheetBorder / 2 + Globals.SheetWidth / 2 + Cells(1)) / factor_);
    record.X2 = PairWidth();
    record.Y2 =
        record.X2 / static_cast<float>(kPictureAspectWidth) * static_cast<float>(kLeftPictureAspectHeight);
    height_ = PairRoom(kRightPictureRoomHeight);
    record.Y1 = StoredTop();
  }

  // Fixes the corner from which PlaceFormulaLine places the rows and restarts the row counters,
  // which belong to one formula. The gap above is dropped on a new page.
  void PlaceFormulaHead(DrawingObject &record) {
    record.X1 = static_cast<float>((Globals.SheetBorder / 2 + Globals.MarginLeft) / factor_);
    formulaX_ = record.X1;
    height_ = WholeCells(record.Y2 * factor_);
    if (y_ + WritingTop() + height_ >= limit_) {
      NewPage();
    } else {
      Advance(Cells(kFormulaTopCells));
    }
    record.Y1 = StoredTop();
    formulaY_ = record.Y1;
    formulaLines_.fill(0);
  }

  void SetLine(DrawingObject &record) {
    record.Y1 = static_cast<float>(y_ / factor_);
    record.Page = page_;
    prev_ = record.Kind;
  }

  // Where a kind checks the room, it does so before adding its gap, so a line moved to a new page
  // stands that gap below the top. A page break leaves prev_ alone; the gap still follows the kind
  // placed before the break.
  void PlaceLine(DrawingObject &record) {
    const std::uint8_t kind = record.Kind;
    switch (kind) {
    case K::ScriptChapter:
      Advance(Cells(kChapterLineCells));
      break;
    case K::ScriptSection:
      BreakIfBeyond(Cells(kSectionRoomCells));
      Advance(Cells(prev_ == K::ScriptSection ? kSectionAfterSectionCells : kAfterHeadingCells));
      break;
    case K::ScriptText:
    case K::ScriptKeySentence:
    case K::ScriptQuotation:
      BreakIfBeyond(Cells(lineFactor_));
      // The range test relies on the numeric order of the kind codes: renumbering them changes
      // which lines count as running text.
      Advance(
          Cells(prev_ >= K::ScriptText && prev_ <= K::ScriptElement106 ? lineFactor_ : kAfterHeadingCells));
      break;
    case K::ScriptFootnote:
      BreakIfBeyond(Cells(lineFactor_));
      Advance(Cells(prev_ == K::ScriptFootnote ? lineFactor_ / 2 : kFootnoteFirstCells));
      break;
    case K::ScriptPictureCaption:
      BreakIfBeyond(Cells(lineFactor_ / 2));
      // The first line under a picture goes 1.5 cells down, further ones half a line each; after
      // other kinds the height stays.
      if (prev_ == K::ScriptPictureCaption) {
        Advance(Cells(lineFactor_ / 2));
      } else if (prev_ == K::Picture) {
        Advance(Cells(kCaptionAfterPictureCells));
      }
      break;
    case K::Picture:
      PlaceRightPicture(record);
      prev_ = K::Picture;
      record.Page = page_;
      Advance(height_ + Cells(kAfterRightPictureCells));
      return;
    default:
      PlaceFormulaLine(record);
      return;
    }
    SetLine(record);
  }

  // Rows are counted per kind, so lines of different layers with the same count share one height.
  // With a cell of 20, factor 1 and the formula's top at 100, the third line of a layer lands at
  // 100 + 2 * 20 = 140.
  void PlaceFormulaLine(DrawingObject &record) {
    const auto found = std::ranges::find(kFormulaLineKinds, record.Kind);
    if (found == kFormulaLineKinds.end()) {
      return;
    }
    int &line = formulaLines_[static_cast<std::size_t>(found - kFormulaLineKinds.begin())];
    record.X1 = formulaX_;
    record.Y1 = static_cast<float>(formulaY_ + line * cell_ / factor_);
    ++line;
    record.Page = page_;
  }

  double cell_;
  double factor_;
  double lineFactor_;
  double limit_;
  // Canvas pixels below the top of the writing area; negative between the head of a chapter and
  // its first line.
  double y_ = 0;
  int page_ = 0;
  std::int32_t head_ = 0;
  std::uint8_t prev_ = 0;
  double height_ = 0;
  float formulaX_ = 0;
  float formulaY_ = 0;
  std::array<int, kFormulaLineKinds.size()> formulaLines_{};
};

void ShowPageState() {
  if (runtime::IsControlValid(C::PageNavigator) && Globals.PageCount > 1) {
    runtime::SetControlHidden(C::PageNavigator, false);
  }
  if (runtime::IsControlValid(C::PageLabel)) {
    runtime::SetControlText(
        C::PageLabel, QStringLiteral("Seite %1 von %2").arg(Globals.CurrentPage).arg(Globals.PageCount));
  }
  if (runtime::IsControlValid(C::ScriptMarkerPanel)) {
    runtime::SetControlHidden(C::ScriptMarkerPanel, false);
  }
}

} // namespace

void LayoutScriptPages() {
  Layout layout;
  for (DrawingObject &record : shell::ObjectList) {
    layout.Place(record);
  }
  // Pages moved: whoever indexes the list by page reads it anew.
  shell::ObjectList.touch();
  Globals.PageCount = layout.Pages();
  if (Globals.PageCount == 0) {
    Globals.PageCount = 1;
    Globals.CurrentPage = 1;
  }
  // The page shown stays one of the pages (its last chapter may just have gone).
  if (Globals.CurrentPage > Globals.PageCount) {
    // The count is smaller than the current page here, so it fits the narrow type.
    Globals.CurrentPage = static_cast<std::int8_t>(Globals.PageCount);
  }
  ShowPageState();
}

// Repeats the edges and the width used by PlacePictureHead and PlaceRightPicture, so a change
// there belongs here too. Example: sheet width 800, border 20, both margins 40, cell 20, factor 1
// give left 50, right 430 and picture width 320, so the extent is 430 + 320 - 50 = 700.
PicturePairExtent ScriptPicturePairExtent() {
  const double factor = LayoutZoomFactor();
  const double cell = Globals.CellPixels;
  const double left = Rounded(Globals.SheetBorder / 2 + Globals.MarginLeft);
  const double right = Rounded(Globals.SheetBorder / 2 + Globals.SheetWidth / 2 + cell);
  const double width =
      (Globals.SheetWidth - Globals.MarginLeft - Globals.MarginRight) / 2 - kPairGapCells * cell;
  return {static_cast<float>(left / factor), static_cast<float>((right + width - left) / factor)};
}

} // namespace worksheet
