#pragma once
// The three-view set-up window ("3-Seitenansicht"): unit, true length, width and
// height of the body and the drawing scale of a three-view sheet. Built hidden when the
// program first needs it and anew for each new three-view sheet; its fields are the live store of those values,
// which the page set-up records and the worksheet reader write and read.
#include "format/worksheet_format.h"
#include "shell/numbers.h"

#include <array>

namespace sheets {

// The controls of the three-view window that have numbers of their own.
inline constexpr std::array kThreeViewSetupControls{shell::ControlNumbers::ThreeViewPanel,
                                                    shell::ControlNumbers::ThreeViewInputs,
                                                    shell::ControlNumbers::UnitMillimetre,
                                                    shell::ControlNumbers::UnitCentimetre,
                                                    shell::ControlNumbers::UnitMetre,
                                                    shell::ControlNumbers::BodyLength,
                                                    shell::ControlNumbers::BodyLengthDecimals,
                                                    shell::ControlNumbers::BodyWidth,
                                                    shell::ControlNumbers::BodyWidthDecimals,
                                                    shell::ControlNumbers::BodyHeight,
                                                    shell::ControlNumbers::BodyHeightDecimals,
                                                    shell::ControlNumbers::ThreeViewHeightRow,
                                                    shell::ControlNumbers::ThreeViewScaleCombo,
                                                    shell::ControlNumbers::ThreeViewHintPicture,
                                                    shell::ControlNumbers::ThreeViewInstruction,
                                                    shell::ControlNumbers::ThreeViewPlacementHint,
                                                    shell::ControlNumbers::ThreeViewLimits,
                                                    shell::ControlNumbers::ThreeViewDrawNow,
                                                    shell::ControlNumbers::ThreeViewCreate,
                                                    shell::ControlNumbers::ThreeViewChange,
                                                    shell::ControlNumbers::ThreeViewCancel};

// The sheet formats of the hint picture and the limit text.
enum class ThreeViewFormat { A4Portrait, A4Landscape, A3Landscape };

// Builds the three-view window with its controls and defaults (unit "mm", scale "M 1:1", empty sizes),
// hidden; an existing one is replaced. Also draws the two hint pictures.
void OpenThreeViewSetupWindow();

// The same without drawing the hint pictures: the window built when first needed, which holds the set-up
// fields but is never shown; a new three-view sheet builds it anew before showing it.
void BuildThreeViewSetupWindow();

// Builds the three-view window anew (as OpenThreeViewSetupWindow) and shows the sheet set-up of a
// worksheet in the semicolon format: unit options, body sizes, scale, view metrics; the
// sheet-properties window's unit combo and UnitText follow the unit set last.
void ShowLegacySheetSetup(const worksheet::LegacySheetSetup &setup);

// Draws the hint pictures 345 (A4) and 344 (A3), 120 x 82 pixels each.
void MakeThreeViewHintPictures();

// Shows the limit text and the hint picture of a sheet format in the three-view window.
void ShowThreeViewFormatHints(ThreeViewFormat format);

// A unit option of the three-view window was chosen: the decimal fields are shown with room for two
// characters ("m"), one ("cm"), or hidden ("mm"); UnitText follows.
void SelectThreeViewUnit(int option);

// Reads the three-view inputs, checks that the views fit the sheet at the chosen scale and
// sets the view metrics; 0 when they fit, 1 (after a message) when not.
int ApplyThreeViewSetup();

} // namespace sheets
