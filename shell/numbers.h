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

// View switches of menu 412 that the sheet painters read
inline constexpr int HideTitleBlockAndFrame = 12; // "Schriftfeld und Rahmen ausblenden"
inline constexpr int ViewFromRight = 94;          // "Blickrichtung von rechts"
inline constexpr int HideBackgroundLines = 110;   // "Hintergrundlinien, -raster ausblenden"
inline constexpr int HideBackgroundGraphic = 118; // "Hintergrundgrafik ausblenden "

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
// The pictures the main window loads from the program folder (shell/program_pictures.cpp
// holds the files). A name ending in "Off" is a tool button's switched-off look.
inline constexpr int TimesTable = 218;           // "Gfx/1x1.ico"
inline constexpr int SolutionBox = 223;          // "Gfx/Lbox.ico"
inline constexpr int SolutionBoxOff = 224;       // "Gfx/Lbox_black.ico"
inline constexpr int ActionBox = 225;            // "Gfx/Brettolo-Rechner.ico"
inline constexpr int ActionBoxOff = 226;         // "Gfx/Brettolo-Rechner_black.ico"
inline constexpr int SheetIcon = 227;            // "Gfx/Zeichenblatt.ico"
inline constexpr int PortableDrive = 228;        // "Gfx/BrettoloUSB.ico"
inline constexpr int Worksheet = 229;            // "Gfx/Arbeitsblatt.ico"
inline constexpr int Selection = 234;            // "Gfx/Auswahl.ico"
inline constexpr int Links = 235;                // "Gfx/Verknuepfungen.ico"
inline constexpr int HowToCamera = 236;          // "Gfx/cameraRed.ico"
inline constexpr int AssignmentClose = 237;      // "Gfx/ABclose.ico"
inline constexpr int CopyAll = 238;              // "Gfx/CopyAll.ico"
inline constexpr int CopyAllInsert = 239;        // "Gfx/CopyAllEin.ico"
inline constexpr int CopyAllDelete = 240;        // "Gfx/CopyAllDel.ico"
inline constexpr int CopyAllEdit = 241;          // "Gfx/CopyAllBearbeiten.ico"
inline constexpr int CopyAllCut = 242;           // "Gfx/CopyAllCut.ico"
inline constexpr int PictureRotate = 243;        // "Gfx/bilddrehen.ico"
inline constexpr int Cursor = 244;               // "Gfx/cursor.ico"
inline constexpr int CursorOff = 245;            // "Gfx/cursor_black.ico"
inline constexpr int DeleteObject = 246;         // "Gfx/Delete.ico"
inline constexpr int DeleteText = 247;           // "Gfx/DeleteText.ico"
inline constexpr int ResultBoxOff = 248;         // "Gfx/Ebox_black.ico"
inline constexpr int ResultBox = 249;            // "Gfx/Ebox.ico"
inline constexpr int Lettering = 250;            // "Gfx/SText.ico"
inline constexpr int LetteringOff = 251;         // "Gfx/SText_black.ico"
inline constexpr int Fill = 252;                 // "Gfx/design.ico"
inline constexpr int FillOff = 253;              // "Gfx/design_black.ico"
inline constexpr int SetSquare = 254;            // "Gfx/geooben.ico"
inline constexpr int SetSquareOff = 255;         // "Gfx/geooben_black.ico"
inline constexpr int SetSquareDown = 256;        // "Gfx/geounten.ico"
inline constexpr int PictureBoxOff = 257;        // "Gfx/FolBilder_black.ico"
inline constexpr int PictureBox = 258;           // "Gfx/FolBilder.ico"
inline constexpr int Paint = 259;                // "Gfx/Mal.png"
inline constexpr int FourPointCurve = 260;       // "Gfx/bezier.ico"
inline constexpr int FourPointCurveOff = 261;    // "Gfx/bezier_black.ico"
inline constexpr int CurveOff = 262;             // "Gfx/Kurve_Black.ico"
inline constexpr int Curve = 263;                // "Gfx/Kurve.ico"
inline constexpr int LineSeries = 268;           // "Gfx/Linie_Serie.ico"
inline constexpr int LineSeriesOff = 269;        // "Gfx/Linie_Serie_black.ico"
inline constexpr int LineHorizontal = 270;       // "Gfx/Linie_Gerade.ico"
inline constexpr int LineVertical = 271;         // "Gfx/Linie_Senk.ico"
inline constexpr int LineOblique = 272;          // "Gfx/Linie_Diag.ico"
inline constexpr int LineHorizontalOff = 273;    // "Gfx/Linie_Gerade_black.ico"
inline constexpr int LineVerticalOff = 274;      // "Gfx/Linie_Senk_black.ico"
inline constexpr int LineObliqueOff = 275;       // "Gfx/Linie_Diag_black.ico"
inline constexpr int GuideRulerVertical = 276;   // "Gfx/LinealHochorange.ico"
inline constexpr int GuideRulerHorizontal = 277; // "Gfx/LinealBreitorange.ico"
inline constexpr int GuideRulerOblique = 278;    // "Gfx/LinealDiagOrange.ico"
inline constexpr int GuideRulerObliqueOff = 279; // "Gfx/LinealDiagOrange_black.ico"
inline constexpr int RulerHorizontal = 280;      // "Gfx/LinealBreit.ico"
inline constexpr int RulerHorizontalOff = 281;   // "Gfx/LinealBreit_black.ico"
inline constexpr int RulerVertical = 282;        // "Gfx/LinealHoch.ico"
inline constexpr int RulerVerticalOff = 283;     // "Gfx/LinealHoch_black.ico"
inline constexpr int Marker = 284;               // "Gfx/marker.ico"
inline constexpr int MarkerOff = 285;            // "Gfx/marker_black.ico"
inline constexpr int Dimension = 286;            // "Gfx/mass.ico"
inline constexpr int DimensionOff = 287;         // "Gfx/mass_black.ico"
inline constexpr int DimensionVertical = 288;    // "Gfx/massSenk.ico"
inline constexpr int DimensionVerticalOff = 289; // "Gfx/massSenk_black.ico"
inline constexpr int DimensionOblique = 290;     // "Gfx/massDiag.ico"
inline constexpr int DimensionObliqueOff = 291;  // "Gfx/massDiag_black.ico"
inline constexpr int Portrait = 292;             // "Gfx/Hochformat.ico"
inline constexpr int Landscape = 293;            // "Gfx/Querformat.ico"
inline constexpr int ThreeView = 294;            // "Gfx/3S.ico"
inline constexpr int ThreeViewPortrait = 295;    // "Gfx/3Sh.ico"
inline constexpr int Money = 296;                // "Gfx/EuroMinus.ico"
inline constexpr int AssignmentOpen = 297;       // "Gfx/ABopen.ico"
inline constexpr int ArrowDown = 298;            // "Gfx/Pfeilab.ico"
inline constexpr int ArrowLeft = 299;            // "Gfx/PfeilL.ico"
inline constexpr int ArrowRight = 300;           // "Gfx/PfeilR.ico"
inline constexpr int ArrowUp = 301;              // "Gfx/Pfeilauf.ico"
inline constexpr int InsertMarkerDown = 302;     // "Gfx/Pfeilab.ico"
inline constexpr int Eraser = 307;               // "Gfx/radiergummi.ico"
inline constexpr int EraserOff = 308;            // "Gfx/radiergummi_black.ico"
inline constexpr int TaskBoxOff = 309;           // "Gfx/Rechenbox_black.ico"
inline constexpr int TaskBox = 310;              // "Gfx/Rechenbox_.ico"
inline constexpr int Web = 311;                  // "Gfx/Web.ico"
inline constexpr int PrivateProjectOff = 312;    // "Gfx/FolProjektPrivat_black.ico"
inline constexpr int TextBox = 313;              // "Gfx/InfoReq.ico"
inline constexpr int TextBoxOff = 314;           // "Gfx/InfoReq-black.ico"
inline constexpr int Pictures = 315;             // "Gfx/Bilder.ico"
inline constexpr int Small = 316;                // "Gfx/Small.ico"
inline constexpr int Layer = 317;                // "Gfx/Transparentfolie.ico"
inline constexpr int Info = 318;                 // "Gfx/Info.png"
inline constexpr int Minus = 319;                // "Gfx/minus.ico"
inline constexpr int Plus = 320;                 // "Gfx/plus.ico"
inline constexpr int Divide = 321;               // "Gfx/divi.ico"
inline constexpr int BuildingBlocks = 322;       // "Gfx/Baukasten2.png"
inline constexpr int Stretch = 323;              // "Gfx/Stretch.ico"
inline constexpr int Hammer = 324;               // "Gfx/Hammer.ico"
inline constexpr int ForwardItem = 325;          // "Gfx/WeiterR.ico"
inline constexpr int BackItem = 326;             // "Gfx/WeiterL.ico"
inline constexpr int Compass = 327;              // "Gfx/zirkel.ico"
inline constexpr int CompassOff = 328;           // "Gfx/zirkel_black.ico"
inline constexpr int CharArea1Off = 329;         // "Gfx/Ebene1_black.ico"
inline constexpr int CharArea1 = 330;            // "Gfx/Ebene1.ico"
inline constexpr int CharArea2Off = 331;         // "Gfx/Ebene2_black.ico"
inline constexpr int CharArea2 = 332;            // "Gfx/Ebene2.ico"
inline constexpr int CharArea3Off = 333;         // "Gfx/Ebene3_black.ico"
inline constexpr int CharArea3 = 334;            // "Gfx/Ebene3.ico"
inline constexpr int CharArea4Off = 335;         // "Gfx/Ebene4_black.ico"
inline constexpr int CharArea4 = 336;            // "Gfx/Ebene4.ico"
inline constexpr int CharArea5Off = 337;         // "Gfx/Ebene5_black.ico"
inline constexpr int CharArea5 = 338;            // "Gfx/Ebene5.ico"
inline constexpr int CharArea6Off = 339;         // "Gfx/Ebene6_black.ico"
inline constexpr int CharArea6 = 340;            // "Gfx/Ebene6.ico"
inline constexpr int OneAndOne = 341;            // "Gfx/1und1.ico"
inline constexpr int Redo = 342;                 // "Gfx/vorwarts.ico"
inline constexpr int Undo = 343;                 // "Gfx/retour.ico"
inline constexpr int FirstStep = 353;            // "Gfx/EinzelschrittL.ico"
inline constexpr int LastStep = 354;             // "Gfx/Einzelschritt.ico"
inline constexpr int Multiply = 355;             // "Gfx/multi.ico"
inline constexpr int Back = 356;                 // "Gfx/WeiterL.ico"
inline constexpr int YellowFrame = 363;          // "Gfx/RahmenGelb.png"
inline constexpr int YellowFrameSecond = 364;    // "Gfx/RahmenGelb.png"
inline constexpr int Forward = 366;              // "Gfx/WeiterR.ico"
inline constexpr int Chapter = 592;              // "Gfx/Kapitel.ico"
inline constexpr int Section = 593;              // "Gfx/Abschnitt.ico"
inline constexpr int ScriptText = 595;           // "Gfx/S-Text.ico"
inline constexpr int ScriptBoldText = 596;       // "Gfx/S-Kasten-Text.ico"
inline constexpr int Quote = 597;                // "Gfx/Zitat.ico"
inline constexpr int Footnote = 598;             // "Gfx/Fussnote.ico"
inline constexpr int ScriptPicture = 599;        // "Gfx/FolBilder.ico"
inline constexpr int ScriptPictureText = 600;    // "Gfx/S-BildText.ico"
// Made by the main window, not loaded: the marker arrows (four colours, four directions)
inline constexpr int ArrowBlueDown = 219;
inline constexpr int ArrowMagentaDown = 220;
inline constexpr int ArrowRedDown = 221;
inline constexpr int ArrowGreenDown = 222;
inline constexpr int ArrowBlueUp = 230;
inline constexpr int ArrowMagentaUp = 231;
inline constexpr int ArrowRedUp = 232;
inline constexpr int ArrowGreenUp = 233;
inline constexpr int ArrowBlueLeft = 264;
inline constexpr int ArrowMagentaLeft = 265;
inline constexpr int ArrowRedLeft = 266;
inline constexpr int ArrowGreenLeft = 267;
inline constexpr int ArrowBlueRight = 303;
inline constexpr int ArrowMagentaRight = 304;
inline constexpr int ArrowRedRight = 305;
inline constexpr int ArrowGreenRight = 306;
// ... and the colour swatches of the colour, fill-colour and text-colour buttons
inline constexpr int ColourSwatch = 347;
inline constexpr int FillColourSwatch = 348;
inline constexpr int TextColourSwatch = 349;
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
