#pragma once
// The page set-up records: four drawing objects of kinds 40 to 43 that carry a page's
// sheet set-up (title, scale and three-view body, unit, date) inside the ObjectList, so
// that it is saved and loaded with the worksheet. The controls of the sheet-properties
// window and of the three-view set-up window are the live store of the current page's
// set-up; these procedures move it between them, the plain page set-up record and the
// set-up records of the object list.
#include "format/page_setup_record.h"
#include "shell/drawing_object.h"

namespace sheets {

// Lined sheets (squared paper without frame and the lined papers) carry no scale and unit.
bool IsLinedSheet(int paperStyle);

// update 0 appends the records of the current page after the current element of the
// ObjectList (each becomes current): kinds 40 and 43 on lined sheets, else 40, 43, 41, 42.
// A page that holds set-up records already is updated instead, so it never has two sets.
// update 1 rewrites the texts of every set-up record of the current page; when the page
// title changed, the page's picture sub-folder moves to the new title, and the board is
// refreshed. Either way the title becomes StoredPageTitle (after an update only once its
// pictures have moved).
void StorePageSheetSettings(int update);

// Restores the sheet-properties window (and the three-view inputs and, on three-view
// sheets, the view metrics) from the set-up records of the current page; the last of each
// kind wins. A page without records keeps the current settings.
void LoadPageSheetSettings();

// Takes one set-up record (kinds 40 to 43; other kinds are ignored) into a page set-up;
// a later record of a kind replaces the part an earlier one gave.
void TakePageSetupRecord(const shell::DrawingObject &record, worksheet::PageSetup &setup);

// Shows a page set-up in the sheet-properties and three-view set-up windows and takes its
// task number, stored page title and (on three-view sheets, or on every sheet when
// `viewMetricsOnEverySheet` is set, as for a worksheet being opened) its view metrics.
// Missing parts leave their fields as they are.
void ShowPageSetup(const worksheet::PageSetup &setup, bool viewMetricsOnEverySheet);

// The sheet size and margins of the printer page's orientation, in grid cells times
// CellPixels: wider than high gives the landscape sheet, anything else the portrait one.
void SetSheetSizeForPrinterPage(double pageWidth, double pageHeight);
// The margins alone, in grid cells times `cell`.
void SetSheetMarginsForPrinterPage(double pageWidth, double pageHeight, double cell);

// askUser 1: the printer dialog chooses a printer, and the sheet size and margins follow its
// page; a cancelled dialog or a printer without a page changes nothing. Else the default
// printer becomes the chosen one and the margins follow its page at the cell size in force
// now, once they are first needed (board/pending_margins.h); the sheet's width, height and
// border stay as they are.
void InitSheetSizeFromPrinter(int askUser);

} // namespace sheets
