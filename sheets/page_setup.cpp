/*
 * Moves a page's sheet set-up between the window controls and Globals on one side and the set-up
 * records of ObjectList on the other. Storing reads the controls straight into the records;
 * loading first gathers the current page's records in a PageSetup and then shows it, so that its
 * parts are applied in the order they depend on. A changed title also moves the page's picture
 * folder, and Globals.StoredPageTitle remembers the title that folder goes by. Sheet size and
 * margins are derived separately, from the proportions of a printer page.
 */
#include "sheets/page_setup.h"

#include "board/render/board_redraw.h"
#include "board/render/sheet_setup_controls.h"
#include "format/field_text.h"
#include "runtime/controls.h"
#include "runtime/core/files.h"
#include "runtime/core/list.h"
#include "runtime/core/paths.h"
#include "runtime/core/text.h"
#include "shell/data_model.h"
#include "shell/object_edits.h"
#include "shell/object_kinds.h"

#include <algorithm>
#include <array>

namespace sheets {

namespace {

namespace C = shell::ControlNumbers;
namespace K = shell::ObjectKindCodes;
using shell::Globals;

// Set-up fields are read as whole numbers: leading blanks, a sign, digits.
float WholeNumberOf(int control) {
  return static_cast<float>(runtime::ParseInteger(runtime::GetControlText(control)));
}

QString RoundedText(float value) {
  return runtime::FormatInteger(runtime::RoundToInteger(value));
}

QString StateText(int control) {
  return runtime::FormatInteger(runtime::GetControlState(control));
}

// The page title as the records keep it: one line without the format's separator.
QString SheetTitleText() {
  return worksheet::MakeFieldTextSafe(runtime::GetControlText(C::SheetTitle));
}

QString SheetDateText() {
  return worksheet::MakeFieldTextSafe(runtime::GetControlText(C::SheetDate));
}

// The record is stamped with the page, document type, paper style and ruling found in Globals, so
// these must already describe the page being set up.
shell::DrawingObject &AppendSetupRecord(std::uint8_t kind) {
  shell::DrawingObject &record = *runtime::AddElementAfterCurrent(shell::ObjectList);
  record.Id = shell::TakeNextObjectId();
  record.Kind = kind;
  record.Page = Globals.CurrentPage;
  record.PageDocType = static_cast<std::uint8_t>(Globals.DocumentType);
  record.PagePaperStyle = static_cast<std::uint8_t>(Globals.PaperStyle);
  record.PageRulingClass = Globals.RulingClass;
  return record;
}

// TakePageSetupRecord reads this field layout back, so the two must change together. The scale
// record is packed tightly: X1, Y1 and X2 hold the body's length, width and height, Y3, X4 and Y4
// their decimals, and Y2, IntParam and X3 the view metrics.
void AppendSetupRecords() {
  shell::DrawingObject &title = AppendSetupRecord(K::SheetSetupTitle);
  title.Text = SheetTitleText();
  title.X3 = static_cast<float>(Globals.TaskNumber);
  AppendSetupRecord(K::SheetSetupDate).Text = SheetDateText();
  if (!IsLinedSheet(Globals.PaperStyle)) {
    shell::DrawingObject &scale = AppendSetupRecord(K::SheetSetupScale);
    scale.Text = StateText(C::ScaleCombo);
    scale.X1 = WholeNumberOf(C::BodyLength);
    scale.Y1 = WholeNumberOf(C::BodyWidth);
    scale.X2 = WholeNumberOf(C::BodyHeight);
    scale.Y3 = WholeNumberOf(C::BodyLengthDecimals);
    scale.X4 = WholeNumberOf(C::BodyWidthDecimals);
    scale.Y4 = WholeNumberOf(C::BodyHeightDecimals);
    scale.Y2 = Globals.ViewDividerY;
    // IntParam holds a whole number, so the divider's X loses its fraction: 212.6 is loaded again
    // as 213.
    scale.IntParam = runtime::RoundToInteger(Globals.ViewDividerX);
    scale.X3 = Globals.MitreLineExtent;
    shell::DrawingObject &unit = AppendSetupRecord(K::SheetSetupUnit);
    unit.Text = StateText(C::UnitCombo);
    unit.X1 = static_cast<float>(runtime::GetControlState(C::UnitMetre));
    unit.Y1 = static_cast<float>(runtime::GetControlState(C::UnitCentimetre));
    unit.X2 = static_cast<float>(runtime::GetControlState(C::UnitMillimetre));
  }
  // The first record is read again after further appends, which relies on the list keeping its
  // elements in place as it grows.
  Globals.StoredPageTitle = title.Text;
}

// Removes the files of a folder, then the folder once nothing is left in it.
void RemoveFolderFiles(const QString &folder) {
  const int listing = runtime::BeginFolderListing(runtime::kAnyNumber, folder);
  if (listing == 0) {
    return;
  }
  bool emptied = true;
  while (runtime::ReadNextFolderEntry(listing)) {
    const QString name = runtime::GetFolderEntryName(listing);
    if (runtime::GetFolderEntryType(listing) == runtime::FolderEntryType::File) {
      // RemoveFile stands before the && so that the remaining files are still tried after one
      // could not be removed.
      emptied = runtime::RemoveFile(runtime::JoinPath(folder, name)) && emptied;
    } else {
      emptied = false; // sub-folders are not the page's pictures: they stay
    }
  }
  runtime::EndFolderListing(listing);
  if (emptied) {
    runtime::RemoveFolder(folder);
  }
}

// The page's pictures live in PictureFolder/<assignment title>/<page title>; the titles
// become folder names only as safe names.
void MovePagePictures(const QString &oldTitle, const QString &newTitle) {
  const QString assignment = runtime::MakeSafeFileName(runtime::GetControlText(C::AssignmentTitle));
  const QString oldName = runtime::MakeSafeFileName(oldTitle);
  const QString newName = runtime::MakeSafeFileName(newTitle);
  // Without all four names there is no folder of the page's own to move. StoredPageTitle then
  // keeps the old title.
  if (Globals.PictureFolder.isEmpty() || assignment.isEmpty() || oldName.isEmpty() || newName.isEmpty()) {
    return;
  }
  const QString base = runtime::JoinPath(Globals.PictureFolder, assignment);
  const QString from = runtime::JoinPath(base, oldName);
  const QString to = runtime::JoinPath(base, newName);
  // Different titles can give the same safe name. Copying and then deleting would remove the
  // pictures themselves here, so only the remembered title changes.
  if (from == to) {
    Globals.StoredPageTitle = newTitle;
    return;
  }
  // The old files are removed only after the copy has reported success. Otherwise StoredPageTitle
  // keeps the old title, so the next update sees a difference and tries the move again.
  if (!runtime::FolderExists(from) || !runtime::CopyFolderFiles(from, to)) {
    return;
  }
  RemoveFolderFiles(from);
  Globals.StoredPageTitle = newTitle;
}

void UpdateSetupRecords() {
  const QString title = SheetTitleText();
  bool titleRewritten = false;
  for (shell::DrawingObject &record : shell::ObjectList) {
    if (record.Page != Globals.CurrentPage) {
      continue;
    }
    switch (record.Kind) {
    case K::SheetSetupTitle:
      record.Text = title;
      record.X3 = static_cast<float>(Globals.TaskNumber);
      titleRewritten = true;
      break;
    case K::SheetSetupScale:
      record.Text = StateText(C::ScaleCombo);
      break;
    case K::SheetSetupUnit:
      record.Text = StateText(C::UnitCombo);
      break;
    case K::SheetSetupDate:
      record.Text = SheetDateText();
      break;
    default:
      break;
    }
  }
  // A page without a title record keeps its pictures where they are, as no record took the new
  // title.
  if (titleRewritten && title != Globals.StoredPageTitle) {
    MovePagePictures(Globals.StoredPageTitle, title);
  }
  board::RefreshBoardFull();
}

struct SheetSize {
  double Width, Height, MarginLeft, MarginRight, MarginTop, MarginBottom, Border; // grid cells
};
// At 5 mm a cell, 59.4 by 42 cells are 297 by 210 mm, an A4 sheet. The wide margin of 4 cells is
// at the top in landscape and at the left in portrait, so it stays on a long edge of the paper.
constexpr SheetSize kLandscapeSheet{59.4, 42, 2, 2, 4, 2, 4};
constexpr SheetSize kPortraitSheet{42, 59.4, 4, 2, 2, 2, 4};

// Wider than high gives the landscape sheet, anything else the portrait one.
const SheetSize &SheetForPrinterPage(double pageWidth, double pageHeight) {
  return pageWidth > pageHeight ? kLandscapeSheet : kPortraitSheet;
}

} // namespace

bool IsLinedSheet(int paperStyle) {
  return paperStyle == shell::PaperStyleCodes::Squared || shell::IsLinedPaperStyle(paperStyle);
}

// A page holds one set of set-up records: a new page's window writes them when it opens, and
// its confirmation then brings them up to date instead of writing a second set.
void StorePageSheetSettings(int update) {
  const auto &page = shell::PageRecords(Globals.CurrentPage);
  const bool written =
      std::ranges::any_of(page, [](const auto &record) { return shell::IsSheetSetupKind(record->Kind); });
  // With update 1 and no records on the page, the update path finds nothing to rewrite and just
  // refreshes the board.
  if (update == 0 && !written) {
    AppendSetupRecords();
  } else {
    UpdateSetupRecords();
  }
}

void LoadPageSheetSettings() {
  worksheet::PageSetup setup;
  for (const shell::DrawingObject &record : shell::ObjectList) {
    if (record.Page == Globals.CurrentPage) {
      TakePageSetupRecord(record, setup);
    }
  }
  // Kinds that were not found leave their part of the set-up unset, and ShowPageSetup skips unset
  // parts.
  ShowPageSetup(setup, false);
}

void TakePageSetupRecord(const shell::DrawingObject &record, worksheet::PageSetup &setup) {
  switch (record.Kind) {
  case K::SheetSetupTitle:
    setup.Title = worksheet::PageSetup::TitlePart{record.Text, runtime::RoundToInteger(record.X3)};
    break;
  case K::SheetSetupScale:
    setup.Body = worksheet::PageSetup::BodyPart{
        runtime::ParseInteger(record.Text),
        {RoundedText(record.X1), RoundedText(record.Y1), RoundedText(record.X2)},
        {RoundedText(record.Y3), RoundedText(record.X4), RoundedText(record.Y4)}};
    setup.Views =
        worksheet::PageSetup::ViewMetrics{record.Y2, static_cast<float>(record.IntParam), record.X3};
    break;
  case K::SheetSetupUnit:
    // A negative stored index is raised to 0; the scale index above is passed on as stored.
    setup.Unit = worksheet::PageSetup::UnitPart{std::max<qint64>(0, runtime::ParseInteger(record.Text)),
                                                {runtime::RoundToInteger(record.X1),
                                                 runtime::RoundToInteger(record.Y1),
                                                 runtime::RoundToInteger(record.X2)}};
    break;
  case K::SheetSetupDate:
    setup.Date = record.Text;
    break;
  default:
    break;
  }
}

void ShowPageSetup(const worksheet::PageSetup &setup, bool viewMetricsOnEverySheet) {
  if (setup.Title) {
    board::ShowSheetTitle(setup.Title->Title);
    Globals.TaskNumber = setup.Title->TaskNumber;
    // The next update compares the title field with this value, so a title that was merely loaded
    // moves no pictures.
    Globals.StoredPageTitle = setup.Title->Title;
  }
  if (setup.Body) {
    // The body needs the unit before the unit controls are filled further down. The set-up's own
    // options therefore come first, and the controls count only when the set-up has no unit part.
    const bool metre =
        setup.Unit ? board::IsMetreUnit(setup.Unit->Options) : runtime::GetControlState(C::UnitMetre) != 0;
    board::ShowSheetBody(setup.Body->ScaleIndex, setup.Body->Sizes, setup.Body->Decimals, metre);
  }
  // On other sheets the view metrics in Globals stay as they are, unless the caller asks for them
  // on every sheet.
  if (setup.Views && (viewMetricsOnEverySheet || shell::IsThreeViewSheet(Globals.DocumentType))) {
    Globals.ViewDividerY = setup.Views->DividerY;
    Globals.ViewDividerX = setup.Views->DividerX;
    Globals.MitreLineExtent = setup.Views->MitreLineExtent;
  }
  if (setup.Unit) {
    board::ShowSheetUnit(setup.Unit->UnitIndex, setup.Unit->Options);
  }
  if (setup.Date) {
    board::ShowSheetDate(*setup.Date);
  }
}

// With 20-pixel cells, a page wider than high gives a sheet of 1188 by 840 pixels; a square page
// counts as portrait and gives 840 by 1188.
void SetSheetSizeForPrinterPage(double pageWidth, double pageHeight) {
  const SheetSize &size = SheetForPrinterPage(pageWidth, pageHeight);
  const double cell = Globals.CellPixels;
  Globals.SheetWidth = static_cast<float>(size.Width * cell);
  Globals.SheetHeight = static_cast<float>(size.Height * cell);
  SetSheetMarginsForPrinterPage(pageWidth, pageHeight, cell);
  Globals.SheetBorder = static_cast<float>(size.Border * cell);
}

// The cell size is a parameter so that margins can be set for a size other than the current
// CellPixels, without touching the sheet's width, height or border.
void SetSheetMarginsForPrinterPage(double pageWidth, double pageHeight, double cell) {
  const SheetSize &size = SheetForPrinterPage(pageWidth, pageHeight);
  Globals.MarginLeft = static_cast<float>(size.MarginLeft * cell);
  Globals.MarginRight = static_cast<float>(size.MarginRight * cell);
  Globals.MarginTop = static_cast<float>(size.MarginTop * cell);
  Globals.MarginBottom = static_cast<float>(size.MarginBottom * cell);
}

} // namespace sheets
