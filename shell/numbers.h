#pragma once
// The fixed numbers by which windows, controls, menus, menu items, shortcuts, images and
// fonts are created and recognised, and the event codes. Windows, controls, menus, images
// and fonts each have a space of their own; menu items and keyboard shortcuts share one,
// so a shortcut arrives exactly like the menu item with its number. Control numbers are
// unique across all windows. Numbers that only one window's builder uses live with it.

namespace shell {

namespace WindowNumbers {
inline constexpr int Main = 0;
inline constexpr int Splash = 4; // also the progress window, title "Über..."
inline constexpr int PersonalSettings = 5;
inline constexpr int AssignmentData = 7;
inline constexpr int SheetProperties = 8;
inline constexpr int StepPhotoViewer = 9;
inline constexpr int ObjectControl = 10;
inline constexpr int MathKit = 11; // shared with the solution box
inline constexpr int SolutionBox = 11;
inline constexpr int ScaleCalculator = 12;
inline constexpr int TimesTable = 13;
inline constexpr int ThreeViewSetup = 15;
inline constexpr int Orientation = 16;
inline constexpr int PictureChoice = 18;
inline constexpr int Timber = 19;
} // namespace WindowNumbers

namespace MenuNumbers {
inline constexpr int MainMenu = 412;      // menu bar of window 0, rebuilt in four variants
inline constexpr int EmptyMainMenu = 413; // shown while 412 is rebuilt on closing
inline constexpr int SymbolPopup = 461;   // mathematical and geometric symbols
inline constexpr int PicturePopup = 462;  // "eingebundene Grafiken"
inline constexpr int MoneyPopup = 463;    // money values
} // namespace MenuNumbers

// Menu items and keyboard shortcuts (one number space).
namespace ItemNumbers {
// Shortcuts of window 0
inline constexpr int KeyLeft = 103;
inline constexpr int KeyRight = 104;
inline constexpr int KeyDelete = 105;
inline constexpr int KeyUp = 106;
inline constexpr int KeyDown = 107;
inline constexpr int AltR = 500;
inline constexpr int AltW = 501;
inline constexpr int AltY = 502;
inline constexpr int CalcReturn = 242; // bound only while written arithmetic runs
// Shortcut of window 12
inline constexpr int ScaleCalculatorReturn = 430;

// Edit items of menu 412 governed by EditMenuDisableFlags
inline constexpr int SelectAll = 113;  // "Alles auswählen"
inline constexpr int Cut = 117;        // "Ausschneiden"
inline constexpr int Copy = 115;       // "Kopieren"
inline constexpr int Paste = 114;      // "Einfügen"
inline constexpr int Reposition = 99;  // "Inhalt neu positionieren"
inline constexpr int DeleteItem = 119; // "Löschen"

// Check marks recording the visible tool bar; no menu variant shows these items
inline constexpr int TechDrawingBarShown = 101;
inline constexpr int TextCalcBarShown = 102;
inline constexpr int PaintBarShown = 108;

// Zoom items
inline constexpr int Zoom5 = 36;
inline constexpr int Zoom10 = 37;
inline constexpr int Zoom20 = 38;

// View filter items (their kinds: ViewFilterGroups)
inline constexpr int HideGuideLines = 5;
inline constexpr int HideObjectLines = 8;
inline constexpr int HideThickLines = 85;
inline constexpr int ShowAllDegrees = 44;
inline constexpr int HideDimensionLines = 11;
inline constexpr int HideTextBoxFields = 45;
inline constexpr int HideTaskBoxFields = 214;
inline constexpr int HideResultBoxFields = 215;
inline constexpr int HideActionBoxFields = 217;
inline constexpr int HidePictures = 260;

// Popup 462
inline constexpr int SinglePicture = 111;         // "einzelnes Bild"
inline constexpr int TwoPicturesSideBySide = 112; // "zwei Bilder nebeneinander"

// Popup 463: items 401 to 415 are the money values "1 ct" to "500 €" (money codes 1 to 15).
inline constexpr int FirstMoneyValue = 401;
inline constexpr int LastMoneyValue = 415;
} // namespace ItemNumbers

// Key codes of shortcuts: the key's code plus these for the modifiers.
namespace ShortcutModifiers {
inline constexpr int Shift = 0x10000;
inline constexpr int Control = 0x20000;
inline constexpr int Alt = 0x40000;
} // namespace ShortcutModifiers

namespace ControlNumbers {
// Window 0: regions
inline constexpr int BoardCanvas = 124; // inside BoardArea
inline constexpr int OptionBar = 158;
inline constexpr int ToolRow = 173;
inline constexpr int SidePanel = 174;
inline constexpr int PageNavigator = 179;
inline constexpr int TechDrawingToolBar = 185;
inline constexpr int TextCalcToolBar = 186;
inline constexpr int ScriptToolBar = 187;
inline constexpr int StartArea = 190;
inline constexpr int CalcButtonColumn = 191;
inline constexpr int PaintToolBar = 194;
inline constexpr int BoardArea = 464;   // scroll area of the board canvas
inline constexpr int GalleryArea = 465; // scroll area of the start gallery
inline constexpr int StartTabs = 453;
inline constexpr int SideTabs = 454;
inline constexpr int Splitter = 525;
inline constexpr int StatusBar = 496;
inline constexpr int HelpView = 573;
inline constexpr int InfoEditor = 198;      // About texts in the side panel
inline constexpr int BoardTextEditor = 199; // rich-text editor for text boxes and script texts
inline constexpr int Tree = 217;            // object tree, page information, assignment manager
inline constexpr int InstructionLabel = 541;
inline constexpr int PageLabel = 551; // "Seite " n " von " m
// Containers of the tool bars and panels of windows 0, 10 and 15
inline constexpr int FirstContainer = 154;
inline constexpr int LastContainer = 194;
// Tool buttons of window 0
inline constexpr int FirstToolButton = 414;
inline constexpr int LastToolButton = 452;
inline constexpr int LineStyleCombo = 143;
inline constexpr int ObjectKindCombo = 144;
inline constexpr int NumberPositionCombo = 146;
// Answer fields of written arithmetic (window 0)
inline constexpr int FirstAnswerField = 501;
inline constexpr int LastAnswerField = 518;
// Gallery thumbnails: from here upwards; the picture in thumbnail n is image n.
inline constexpr int FirstDynamicControl = 672;

// Window 4
inline constexpr int ProgressLabel = 557;
// Window 5
inline constexpr int GradeComboSettings = 147; // "1. Klasse" to "4. Klasse", "Script"
inline constexpr int GradeCombo = 153;         // "2. Klasse" to "ab 5. Klasse"
// Window 0: the current page's title above the board
inline constexpr int PageTitleLabel = 561;
// Window 7
inline constexpr int AssignmentDate = 196;
inline constexpr int AssignmentTitle = 500;
inline constexpr int AssignmentName = 498;
inline constexpr int FirstCaption = 527; // "Schule:" by default
inline constexpr int FirstValue = 499;
inline constexpr int SecondCaption = 526; // "Klasse:" by default
inline constexpr int SecondValue = 497;
inline constexpr int AssignmentInfoEditor = 201;
inline constexpr int ApplyAssignmentButton = 70;  // "Änderungen ÜBERNEHMEN" (new assignment)
inline constexpr int RenameAssignmentButton = 71; // "Arbeitsauftrag Ä N D E R N" (opened one)
inline constexpr int CancelAssignmentButton = 32;
// Window 8
inline constexpr int SheetTitle = 510;
inline constexpr int ScaleLabel = 549;
inline constexpr int ScaleCombo = 150;
inline constexpr int UnitLabel = 535;
inline constexpr int UnitCombo = 149;
inline constexpr int SheetDate = 197;
// Window 12
inline constexpr int ScaleUnitLabel = 572;
// Window 15
inline constexpr int ThreeViewPanel = 188;
inline constexpr int ThreeViewInputs = 154;
inline constexpr int ThreeViewHeightRow = 165;
inline constexpr int ThreeViewInstruction = 569;
inline constexpr int ThreeViewPlacementHint = 570;
inline constexpr int ThreeViewLimits = 571;
inline constexpr int UnitMetre = 435;
inline constexpr int UnitCentimetre = 418;
inline constexpr int UnitMillimetre = 440;
inline constexpr int BodyLength = 519;
inline constexpr int BodyWidth = 520;
inline constexpr int BodyHeight = 521;
inline constexpr int BodyLengthDecimals = 522;
inline constexpr int BodyWidthDecimals = 523;
inline constexpr int BodyHeightDecimals = 524;
inline constexpr int ThreeViewHintPicture = 374;
inline constexpr int ThreeViewScaleCombo = 145;
inline constexpr int ThreeViewCancel = 33;   // "Abbrechen"
inline constexpr int ThreeViewCreate = 28;   // "Zeichenblatt anlegen"
inline constexpr int ThreeViewChange = 29;   // "Eingabe ändern"
inline constexpr int ThreeViewDrawNow = 100; // "Jetzt zeichnen"
// Window 9
inline constexpr int PhotoViewerArea = 466;
// Window 10
inline constexpr int StepSpin = 492; // 1 to 999
// Window 11
inline constexpr int MathKitCanvas = 126;
// Window 12
inline constexpr int ScaleEntry = 511;
inline constexpr int ScaleResult = 512;
// Window 18
inline constexpr int CaptionEditor = 202;
// Window 19
inline constexpr int TimberTabs = 455;
inline constexpr int TimberTabsInner = 618;
} // namespace ControlNumbers

namespace ImageNumbers {
inline constexpr int ThreeViewHintA3 = 344; // hint pictures of the three-view set-up, 120 x 82
inline constexpr int ThreeViewHintA4 = 345;
inline constexpr int PageCache = 346; // the rendered page the quick redraw composes on
inline constexpr int BoardCopy = 350; // board photos, previews, exports, layer moves
inline constexpr int InstrumentScratch = 352;
inline constexpr int OrientationPicture = 357;
inline constexpr int PictureChoiceFirst = 358;
inline constexpr int PictureChoiceSecond = 359;
inline constexpr int ScriptPictureFirst = 360;
inline constexpr int ScriptPictureSecond = 361;
inline constexpr int StepPhoto = 367;
inline constexpr int CalcBoxPicture = 407;
inline constexpr int BoxPicture = 408; // picture-box or background picture
inline constexpr int BoxPictureScaled = 409;
inline constexpr int SelectionCopy = 411;
inline constexpr int SheetIcon = 227; // "Gfx\Zeichenblatt.ico", the status bar's sheet icon
// Thumbnail pictures share the thumbnail controls' numbers from FirstDynamicControl on.
} // namespace ImageNumbers

namespace FontNumbers {
inline constexpr int BoardTextBox = 200; // "Courier New" 8, then as chosen
inline constexpr int CourierNew8 = 203;
inline constexpr int Verdana6 = 204;
inline constexpr int CourierNew7 = 205;
inline constexpr int FullPageText = 206;
inline constexpr int ComicSans12Bold = 207;
inline constexpr int ComicSans10Bold = 208;
inline constexpr int TaskLayerSmall = 209;  // "Courier New" 7
inline constexpr int TaskLayerMedium = 210; // "Courier New" 11
inline constexpr int TaskLayerLarge = 211;  // "Courier New" 18
inline constexpr int Verdana16 = 212;
inline constexpr int ScriptElement = 213;
inline constexpr int ArithmeticLarge = 214; // "Brettolo" 11
inline constexpr int ArithmeticSmall = 215; // "Brettolo" 6
inline constexpr int ArcDegreeLabel = 216;
inline constexpr int FirstBoardFont = 200;
inline constexpr int LastBoardFont = 216;
} // namespace FontNumbers

// Event kinds returned by WaitForEvent.
namespace EventCodes {
inline constexpr int TypedCharacter = 0x102;
inline constexpr int RightButtonDown = 0x204;
inline constexpr int Control = 13100;
inline constexpr int MenuItem = 13101; // menu item or shortcut
inline constexpr int CloseRequest = 13116;
inline constexpr int WindowResized = 13118;
} // namespace EventCodes

// Control event types (GetEventType).
namespace EventTypes {
inline constexpr int Changed = 0x300;
inline constexpr int FocusGot = 14000;
inline constexpr int FocusLost = 14001;
// Image controls
inline constexpr int LeftClick = 0;
inline constexpr int RightClick = 1;
inline constexpr int LeftDoubleClick = 2;
inline constexpr int RightDoubleClick = 3;
// Spin controls
inline constexpr int SteppedUp = 4;
inline constexpr int SteppedDown = 5;
// Board canvas
inline constexpr int MouseMoved = 0x10003;
inline constexpr int LeftButtonDown = 0x10004;
inline constexpr int LeftButtonUp = 0x10005;
inline constexpr int RightButtonUp = 0x10007;
inline constexpr int WheelTurned = 0x1000A;
} // namespace EventTypes

} // namespace shell
