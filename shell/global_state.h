#pragma once
// The program's global scalars with their start values, in one record so that one
// assignment returns every one of them to its start value.
#include "shell/board_scale.h"
#include "shell/codes.h"
#include "shell/numbers.h"

#include <QString>
#include <cstdint>

namespace shell {

struct DrawingObject;

// MovedObjectId of a tool started afresh: it replaces no object.
inline constexpr std::int32_t kNoMovedObject = -1;

struct GlobalState {
  // Working mode
  std::uint8_t WorkMode = WorkModeCodes::NoTool;
  QString ActiveSpriteName; // board item in use; empty for none

  // Page and sheet of the current page
  std::int8_t CurrentPage = 0; // 1-based; 0 = no worksheet open
  std::int32_t PageCount = 0;
  std::int32_t CurrentLayer = 0; // 0 = the sheet itself
  std::int32_t LayerCount = 0;
  std::int32_t LayerView = 0; // -1 = all layers as one sheet; else the layered view
  std::int32_t DocumentType = DocumentTypeCodes::NoSheet;
  std::int32_t PaperStyle = PaperStyleCodes::Plain;
  std::uint8_t RulingClass = RulingClassCodes::None;

  // Board scale and sheet extent (canvas pixels of the current zoom)
  float ZoomLevel = StartZoomLevel;
  float SavedZoomLevel = 0;    // the zoom before the last forced switch to level 5
  std::int32_t ZoomFactor = 0; // 0 until the first zoom change
  std::int32_t ScreenDpi = 0;
  float DisplayScalePercent = 0;
  float CellPixels = 0;
  float BaseCellPixels = 0; // CellPixels at zoom level 5; never changes after start-up
  float SheetWidth = 0;
  float SheetHeight = 0;
  float SheetBorder = 0;
  float MarginLeft = 0; // from the printer's page
  float MarginRight = 0;
  float MarginTop = 0;
  float MarginBottom = 0;
  float ViewOffsetX = 0;
  float ViewOffsetY = 0;
  std::uint8_t QuickRedraw = 0;

  // Sheet set-up of the current page (the page set-up records carry it)
  QString StoredPageTitle;                 // page title as last stored or restored
  std::int32_t TaskNumber = 0;             // number in the names of the page's board photos
  float ViewDividerX = 0;                  // three-view sheets: vertical axis, board pixels at zoom 5
  float ViewDividerY = 0;                  // horizontal axis
  float MitreLineExtent = 0;               // x and y extent of the 45-degree line from their crossing
  QString UnitText = QStringLiteral("mm"); // unit of measures: "m", "cm" or "mm"

  // Ids and selection
  std::int32_t LastObjectId = 0;
  std::int32_t LoadedMaxObjectId = 0;
  std::int32_t SelectedObjectId = 1; // 0 and -1 mean nothing
  std::int32_t MovedObjectId = 0;
  std::int32_t EditedObjectId = 0; // object taken into an editor or picked to be moved; 0 = none
  float MovedObjectStartX = 0;     // canvas point where a money piece was picked; > 0 while it moves
  float MovedObjectStartY = 0;
  std::uint8_t BoxMoveFlag = 0;          // 1 while an existing box is picked to be moved
  DrawingObject *NewObjectPtr = nullptr; // record being filled after AddElementAfterCurrent

  // Worksheet, paths and switches
  QString VersionText = QStringLiteral("0.98.02.07 C");
  QString OsName;           // the operating system's display name, for the About panel
  std::uint8_t Edition = 4; // 4 = path file "system/USB_pfad.txt", title ends in " (USB)"
  QString WorksheetPath = QStringLiteral("...");
  QString StorageFolder;
  QString BackupFolder;
  QString PictureFolder;
  QString ViewedTaskFolder;
  QString OwnerName;
  std::uint8_t AssignmentOpen = 0;
  std::uint8_t DistributionFlag = 0;
  std::uint8_t TemplateFlag = 0;         // 2 while a gallery template or example is open
  std::uint8_t DistributionImported = 0; // a distribution copy was imported in this run
  QString LoadedTitle;                   // assignment title as read from the worksheet file

  // The assignment being made or open
  QString PreviousAssignmentTitle;      // title when the assignment window was last shown or applied
  std::uint8_t AssignmentFileState = 0; // 0 file not made yet, 1 made, 2 folder choice given up
  std::uint8_t SheetDocumentLoaded = 0; // 1 once the file was made or a sheet worksheet opened
  QString WorksheetFolder;              // folder of the assignment's files, ends with "/"
  QString TaskFolder;                   // the same without its trailing "/"
  QString LastAssignmentFolder;         // the folder the folder dialog offers first

  // Drawing settings shared by the tools
  std::int32_t DrawColour = 0xC0C0C0;
  std::int32_t CurrentFillColour = 0xC0C0C0;
  std::int32_t BroadLineWidth = 2;
  std::uint8_t NewLineKind = 0;
  std::uint8_t LineOrientation = 2; // 0 horizontal, 1 vertical, 2 oblique
  float ArcAngleOffset = 0;
  std::uint8_t DimensionTextPlacement = 0;
  std::uint8_t DimensionEndStyle = 1; // 0 arrow, 1 slash, 2 dot
  std::uint8_t DimensionNumberOnWhite = 1;
  std::int32_t HorizontalNumberPosition = 0; // number position remembered per orientation
  std::int32_t VerticalNumberPosition = 0;
  std::int32_t ObliqueNumberPosition = 2;
  QString TextBoxFontName = QStringLiteral("Courier New");
  std::int32_t TextBoxFontSize = 8;
  std::int32_t TextBoxFontStyle = 0;  // 0x100 bold, 0x200 italic, 4 underline, 8 strike-out
  std::int32_t TextPreviewColour = 0; // colour of the text box's live preview
  QString FullPageTextFontName = QStringLiteral("Courier New"); // the zoom level's full-page text font,
  std::int32_t FullPageTextFontSize = 8;                        // recorded into a committed full-page text
  std::int32_t AnswerFieldHeight = 23; // answer fields and sentence labels of the answer bar
  float CompassRadiusMm = 20.0F;       // the compass radius shown in its spin

  // Board typing texts, each with its cursor (characters before the insertion point)
  QString TypedText; // text being typed on the board
  QString TermText;
  std::int32_t TypedTextCursor = 0;
  std::uint8_t BoxKind = 0; // object kind of the calculation box whose text is in TermText
  // The line pitch of the full-page text laid out last on the board, which its commit takes.
  std::int32_t TextLineHeight = 0;

  // Calculation-box typing: the field typed into, the layer drawn with its cursor, the five
  // further layers of a task box with their cursors, the box anchor and the script element
  std::int32_t CalcBoxField = 0; // task box: 1 one character per cell, 5 to 9 the further layers
  std::int32_t CursorLayer = 0;  // the layer drawn with its cursor; the others grey
  QString TwoPerCellText;        // field 6; lines end in CR
  std::int32_t TwoPerCellCursor = 0;
  QString LargeCharText; // field 5
  std::int32_t LargeLetterCursor = 0;
  QString LargeLoweredText; // field 7
  std::int32_t LoweredLetterCursor = 0;
  QString ThreePerCellText; // field 8
  std::int32_t ThreePerCellCursor = 0;
  QString FractionBarText; // field 9: "_", blanks and CR only
  std::int32_t FractionBarCursor = 0;
  std::int32_t EmbeddedPictureLayout = 0; // 1 one picture, 2 two side by side

  // The tool frame: the tool in use, what its commit reads and how it ends
  std::int32_t CurrentToolButton = 0;  // the button last chosen; 0 before the first
  std::uint8_t ToolStepUndo = 0;       // 1: undo and redo act on the tool's last step
  float AdjustableLineWidth = 1.0F;    // mm, from the two line-width spins
  std::int32_t ScriptElementKind = -1; // ScriptElementKindCodes; -1: none in the making
  std::uint8_t SeriesStartFlag = 0;    // 1 while a series waits for its first point
  std::uint8_t RepositionPending = 0;  // 1 after "Inhalt neu positionieren" until committed
  std::int32_t TextBoxColour = 0;      // colour of the board text box
  std::int32_t BoxSpriteImage = 0;     // picture of the box or money sprite being moved
  float ToolAnchorX = 0;               // top-left of a placed box, centre of an instrument
  float ToolAnchorY = 0;
  // 1 while an object taken from the board is being reopened in its tool: the tool's start
  // must not release it
  std::uint8_t ReopeningObjectInTool = 0;

  // Menu events: script elements, saving, the selection frame and the pasted picture
  std::uint8_t SavedDimensionFilterMark = 0; // reset by every save from the menu
  float SelectionBoxLeft = 0;                // selection frame in canvas pixels
  float SelectionBoxTop = 0;
  float SelectionBoxRight = 0;
  float SelectionBoxBottom = 0;
  QString PictureBoxFileName; // picture the picture-box tool places: name without ".png"
  QString PictureBoxFilePath;
  std::int32_t PictureBoxSourceWidth = 0;
  std::int32_t PictureBoxSourceHeight = 0;
  std::int32_t PictureBoxScaledWidth = 0;
  std::int32_t PictureBoxScaledHeight = 0;
  // Panels and tool windows: the script's row marker, the picture-choice window, the photo viewer
  std::int32_t ScriptMarkerRow = 1;       // 1-based row of the script page the marker stands on
  std::uint8_t ScriptElementEditOpen = 0; // 1 while an element is open for editing
  std::int32_t ScriptLineCounter = 0;     // text lines committed to scripts; 0 when a worksheet closes
  std::int32_t PhotoIndex = 0;            // step photo shown, from 0; -1 when none could be loaded
  QString PageTitleText;                  // title of the current page as typed in the properties

  // Segment markers: the measure text of the marker segment and where it is drawn (canvas pixels)
  QString MeasureText;             // also shown in field 513
  float MeasureLabelHalfWidth = 0; // 7 pixels per character, halved
  float MeasureMidX = 0;           // midpoint of the segment
  float MeasureMidY = 0;
  float MeasureLabelX = 0; // anchor of the text
  float MeasureLabelY = 0;

  // Gallery thumbnails are the controls FirstDynamicControl .. NextDynamicControl - 1.
  std::int32_t NextDynamicControl = ControlNumbers::FirstDynamicControl;

  // Object search and deletion by kind (the eraser)
  std::uint8_t DimensionsHiddenBeforeDelete = 0; // "Bemaßungslinien ausblenden" when a deletion mode began
  std::int32_t LastReleasePointX = 0;            // canvas point of the last release of the search
  std::int32_t LastReleasePointY = 0;
  float PickedObjectPointX = 0; // first point of the line-like object found last
  float PickedObjectPointY = 0;
};

inline GlobalState Globals;

// Every global scalar back to its start value, the display scale worked out for the
// given screen and the sheet set to the start screen's landscape sheet. The margins stay
// 0 until the printer's page gives them.
void ResetGlobalState(int screenDpi = ReferenceScreenDpi);

} // namespace shell
