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
inline constexpr int MainMenu = 412;       // menu bar of window 0, rebuilt in four variants
inline constexpr int EmptyMainMenu = 413;  // shown while 412 is rebuilt on closing
inline constexpr int SymbolPopup = 461;    // mathematical and geometric symbols
inline constexpr int NoActionsPopup = 459; // "Keine Aktionen vorhanden!"
inline constexpr int PicturePopup = 462;   // "eingebundene Grafiken"
inline constexpr int MoneyPopup = 463;     // money values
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

// The items of the menu "Werkzeugleisten"; their check marks record the visible tool bar
inline constexpr int TechDrawingBarShown = 101;
inline constexpr int TextCalcBarShown = 102;
inline constexpr int PaintBarShown = 108;

// Zoom items
inline constexpr int Zoom5 = 36;
inline constexpr int Zoom10 = 37;
inline constexpr int Zoom20 = 38;
// Printing items greyed while a tool runs
inline constexpr int PrintSheet = 40;
inline constexpr int PrintToScale = 68; // "Maßstabsgetreuer Ausdruck"
// Undo and redo of whole object groups
inline constexpr int UndoAction = 256; // "Aktion rückgängig"
inline constexpr int RedoAction = 257; // "Letzte Rückgangig-Aktion wiederherstellen"
// "Orientierunsfenster anzeigen"
inline constexpr int ShowOrientationWindow = 241;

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
inline constexpr int HideFlowText = 218; // "Fließtext ausblenden"

// Items of the menus that every variant or the start menu carries
inline constexpr int OpenAssignment = 33;    // "Arbeitsauftrag öffnen"
inline constexpr int Quit = 20;              // "Beenden"
inline constexpr int About = 43;             // "Über..."
inline constexpr int Calculator = 47;        // "Taschenrechner"
inline constexpr int WebSite = 49;           // the link to the product's web site
inline constexpr int Help = 59;              // "Hilfe"
inline constexpr int PersonalSettings = 206; // "Persönliche Einstellungen"

// Items of the assignment, sheet, layer and script menus
inline constexpr int NewAssignment = 200;        // "Neuer Arbeitsauftrag"
inline constexpr int RestoreBackup = 48;         // "Backup-Verzeichnis: Arbeitsblatt wiederherstellen "
inline constexpr int Save = 30;                  // "Speichern"
inline constexpr int SaveAs = 31;                // "Speichern unter ..."
inline constexpr int SaveDistributionCopy = 243; // "Speichern als Brettolo-Verteiler"
inline constexpr int DeleteAssignment = 32;      // "LÖSCHEN"
inline constexpr int EditAssignmentInfo = 201;   // "Auftragsinfo bearbeiten"
inline constexpr int AssignmentManager = 258;    // "Auftragsmanager"
inline constexpr int CloseAssignment = 100;      // "Schließen"
inline constexpr int ThreeViewPortrait = 4;      // "3-Seitenansicht " (portrait)
inline constexpr int ThreeViewLandscape = 0;     // "3-Seitenansicht " (landscape)
inline constexpr int ThreeViewA3 = 60;           // "3-Seitenansicht im Querformat"
inline constexpr int BlankA3 = 61;               // "Leere Seite im Querformat"
inline constexpr int FirstPage = 207;            // "Seite (Erste Seite)"
inline constexpr int NextPage = 204;             // "Seite vor ..."
inline constexpr int PreviousPage = 205;         // "Seite zurück ..."
inline constexpr int LastPage = 208;             // "Seite (Letzte Seite)"
inline constexpr int MovePageLater = 219;        // "Eine Seite nach hinten ..."
inline constexpr int MovePageEarlier = 220;      // "Eine Seite nach vorne ..."
inline constexpr int DeletePage = 203;           // "Aktuelle Seite LÖSCHEN"
inline constexpr int DuplicatePage = 280;        // "Aktuelle Seite KOPIEREN"
inline constexpr int EditPageInfo = 35;          // "Seiteninformationen bearbeiten"
inline constexpr int StepReplay = 77;            // "Einzelschritte/Zurücksetzen auf ... "
inline constexpr int NewLayer = 247;             // "NEU"
inline constexpr int DeleteLayer = 248;          // "LÖSCHEN"
inline constexpr int AllLayers = 249;            // "Arbeitsblatt mit allen Transparentfolien anzeigen"
inline constexpr int SheetOnly = 259;            // "NUR Arbeitsblatt anzeigen"
inline constexpr int FirstLayer = 250;           // "Zur ersten Transparentfolie"
inline constexpr int NextLayer = 251;            // "Eine Transparentfolie vor "
inline constexpr int PreviousLayer = 252;        // "Eine Transparentfolie zurück "
inline constexpr int LastLayer = 253;            // "Zur letzen Transparentfolie"
inline constexpr int FirstScriptText = 285;      // "Kapitel" ... 290 "Fußnote": element kinds 0 to 5
inline constexpr int LastScriptText = 290;
inline constexpr int ScriptPicture = 291;       // "Grafik"
inline constexpr int ScriptTask = 283;          // "Aufgabe/Formel"
inline constexpr int NarrowLineSpacing = 298;   // "Zeilenabstand verringern"
inline constexpr int TableOfContents = 295;     // "Inhaltsverzeichnis anzeigen"
inline constexpr int CoverPage = 292;           // "Deckblatt anzeigen"
inline constexpr int AddAcknowledgements = 294; // "Danksagung hinzufügen"
inline constexpr int AddForeword = 296;         // "Vorwort hinzufügen"
inline constexpr int AddClosingWord = 293;      // "Schlusswort hinzufügen"
inline constexpr int AddAppendices = 297;       // "Anlagen hinzufügen"
// Items of the edit and print menus
inline constexpr int Undo = 256;                  // "Aktion rückgängig"
inline constexpr int Redo = 257;                  // "Letzte Rückgangig-Aktion wiederherstellen"
inline constexpr int ScreenshotFrame = 116;       // "Screenshot: freie Auswahl"
inline constexpr int BoardPhoto = 213;            // "HOW TO Photo erstellen"
inline constexpr int PasteClipboardPicture = 275; // "Grafik aus der Zwischenablage einfügen"
inline constexpr int FreeSelection = 109;         // "Freie Auswahl"
inline constexpr int PrintAllPages = 40;          // "Alle Seiten"
inline constexpr int PrintCurrentPage = 68;       // "Maßstabsgetreuer Ausdruck", "Nur aktuelle Seite"
inline constexpr int PrintAsPicture = 41;         // "Als Bild drucken wie in der Bildschirmansicht"
// View and board settings of menu 412 read while the board is drawn
inline constexpr int HideAxes = 6;                  // "Achse ausblenden"
inline constexpr int HideTitleBlockAndFrame = 12;   // "Schriftfeld und Rahmen ausblenden"
inline constexpr int HideFillColours = 13;          // "Füllfarben ausblenden"
inline constexpr int DimensionAsBoard = 64;         // "Bemaßung wie Zeichenbrett anzeigen"
inline constexpr int DimensionScaled = 69;          // "Bemaßung im Maßstab umgerechnet anzeigen"
inline constexpr int ShowHorizontalGuideRuler = 62; // "waagrechtes Hilfslineal anzeigen"
inline constexpr int ShowVerticalGuideRuler = 63;   // "senkrechtes Hilfslineal anzeigen"
inline constexpr int ShowRotatableGuideRuler = 67;  // "drehbares Anlegelineal anzeigen"
inline constexpr int ReadingMethod1 = 91;           // dimension numbers along their line
inline constexpr int ReadingMethod2 = 92;           // "Methode 2: Leserichtung: NUR horizontal"
inline constexpr int BlockLetters = 97;             // "Blockschrift"
inline constexpr int HandwritingFont = 98;          // "Vereinfachte Ausgangsschrift (Feldschrift VA)"
inline constexpr int OpaqueLayerView = 255;         // "Transparentfolie undurchsichtig anzeigen"
inline constexpr int ViewFromRight = 94;            // "Blickrichtung von rechts"
inline constexpr int ViewFromLeft = 95;             // "Blickrichtung von links"
inline constexpr int KeepTapesInView = 65;          // "Seitenlineale immer im Sichtbereich"
inline constexpr int ScaleCalculatorItem = 46;      // "Umrechner für Massstab"
inline constexpr int HideBackgroundLines = 110;     // "Hintergrundlinien, -raster ausblenden"
inline constexpr int HideBackgroundGraphic = 118;   // "Hintergrundgrafik ausblenden "
// Dimension settings of menu 412
inline constexpr int DimensionArrowEnds = 21;      // "Pfeil"
inline constexpr int DimensionSlashEnds = 22;      // "Schrägstrich"
inline constexpr int DimensionDotEnds = 23;        // "Punkt"
inline constexpr int DimensionNumberOnWhite = 190; // "Bemaßungszahl mit weißem Hintergrund"
inline constexpr int NoDimensionShown = 70;        // "Keine Bemaßung anzeigen"

// Popup 461: the editing items (its special characters are listed with their captions and
// texts in worksheet/text_context_menu.cpp)
inline constexpr int TextCut = 270;       // "Ausschneiden"
inline constexpr int TextCopy = 271;      // "Kopieren"
inline constexpr int TextPaste = 272;     // "Einfügen"
inline constexpr int TextSelectAll = 273; // "Alles auswählen"
inline constexpr int TextUndo = 274;      // "Rückgängig"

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
// Window 0: tool row and tool bars
inline constexpr int SelectionButton = 419;
inline constexpr int UndoButton = 122; // undo; while a series is drawn, its last line
inline constexpr int RedoButton = 123; // redo; while a series is drawn, the line taken back
inline constexpr int EraserButton = 442;
inline constexpr int ColourButton = 36;     // shows the colour swatch picture
inline constexpr int ToolBarTitle = 542;    // "Werkzeugleiste: ..."
inline constexpr int LineWidthWhole = 475;  // line width: whole part ...
inline constexpr int LineWidthTenths = 476; // ... and tenths
inline constexpr int GuideRulerHorizontalButton = 430;
inline constexpr int GuideRulerVerticalButton = 431;
inline constexpr int GuideRulerObliqueButton = 432;
// the script tool bar
inline constexpr int ChapterButton = 574;
inline constexpr int SectionButton = 575;
inline constexpr int TextBlockButton = 577;
inline constexpr int BoldTextBlockButton = 578;
inline constexpr int QuoteButton = 579;
inline constexpr int FootnoteButton = 580;
inline constexpr int PictureTextButton = 581;
inline constexpr int TaskFormulaButton = 583;
// the paint tool bar
inline constexpr int LineSeriesButton = 438;
inline constexpr int SingleLineButton = 439;
inline constexpr int CurveSeriesButton = 427;
// the technical-drawing tool bar
inline constexpr int GuideLinesButton = 429;
inline constexpr int MarkerLineButton = 437;
inline constexpr int SetSquareButton = 423;
inline constexpr int CompassButton = 450;
inline constexpr int FourPointCurveButton = 426;
inline constexpr int ThreePointCurveButton = 428;
inline constexpr int DimensionButton = 436;
inline constexpr int FillButton = 422;
inline constexpr int TextBoxButton = 447;
inline constexpr int PictureBoxButton = 451;
// the text and calculation tool bar
inline constexpr int TaskBoxButton = 443;
inline constexpr int ResultBoxButton = 421;
inline constexpr int ActionBoxButton = 414;
inline constexpr int MoneyButton = 65;
inline constexpr int HandwritingButton = 110;
inline constexpr int BlockLettersButton = 30;
// below the splitter and in the page navigator
inline constexpr int HowToButton = 31;
inline constexpr int FirstPageButton = 90;
inline constexpr int PreviousPageButton = 91;
inline constexpr int NextPageButton = 93;
inline constexpr int LastPageButton = 92;
// Containers of the tool bars and panels of windows 0, 10 and 15
inline constexpr int FirstContainer = 154;
inline constexpr int LastContainer = 194;
// Tool buttons of window 0
inline constexpr int FirstToolButton = 414;
inline constexpr int LastToolButton = 452;
inline constexpr int LineStyleCombo = 143;
inline constexpr int TimberWidthCombo = 603; // "Breite:" of the timber construction window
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
inline constexpr int StepSpin = 492;     // 1 to 999
inline constexpr int StepMoveLeft = 381; // the four step-move arrows
inline constexpr int StepMoveUp = 375;
inline constexpr int StepMoveDown = 368;
inline constexpr int StepMoveRight = 396;
inline constexpr int StepLabel = 555;
inline constexpr int StepThirtyButton = 63;         // "30"
inline constexpr int StepOneButton = 64;            // "1"
inline constexpr int StepWidthLabel = 560;          // "Schrittweite"
inline constexpr int ObjectControlApplyButton = 68; // "Übernehmen"; "N E U" is NewTextBoxButton
inline constexpr int ObjectControlCancelLink = 69;  // "Abbrechen"
inline constexpr int StepMovePad = 180;             // holds the arrows and step controls
inline constexpr int StepTransferButton = 139;      // "Pica übertragen"
inline constexpr int MoveToLastClickButton = 121;   // "Y"
// Window 16
inline constexpr int OrientationThumbnail = 394;
// Window 11
inline constexpr int MathKitCanvas = 126;
// Window 13
inline constexpr int TimesTableCanvas = 125; // shows the drawn table
// Window 12
inline constexpr int ScaleEntry = 511;
inline constexpr int ScaleResult = 512;
// Window 18
inline constexpr int CaptionEditor = 202;
inline constexpr int PictureChoiceFirstPath = 515; // the first picture's file path
inline constexpr int PictureChoiceSecondPath = 516;
// Window 19
inline constexpr int TimberTabs = 455;
inline constexpr int TimberTabsInner = 618;
inline constexpr int TimberAreaWidthField = 619;      // "Grundfläche Breite:"
inline constexpr int TimberAreaLengthField = 620;     // "Grundfläche Länge:"
inline constexpr int TimberCreateButton = 621;        // "A n l e g e n"
inline constexpr int TimberFrameHeightCombo = 602;    // "Höhe:" of the frame section
inline constexpr int TimberSillHeightCombo = 604;     // "Höhe der Fußschwelle:"
inline constexpr int TimberSecondTopPlateCheck = 605; // "2. Rähm"
inline constexpr int TimberFloorHeightField = 606;    // "Bodenhöhe OK-Beton bis OK-Belag:"
inline constexpr int TimberWallHeightField = 607;     // "Wandhöhe OK-Belag bis UK-Decke:"
inline constexpr int TimberDoorWidthField = 608;
inline constexpr int TimberDoorHeightField = 609;
inline constexpr int TimberWindowWidthField = 610;
inline constexpr int TimberWindowHeightField = 611;
inline constexpr int TimberBeamHeightField = 612;
inline constexpr int TimberBeamWidthField = 613;
inline constexpr int TimberBeamSpacingField = 614;
inline constexpr int TimberMonoPitchOption = 615; // "Pultdach"
inline constexpr int TimberGableRoofOption = 616; // "Satteldach"
inline constexpr int TimberHipRoofOption = 617;   // "Walmdach"

// Window 0: option panels (inside OptionBar) and the calculation button column
// The panels, each 40 high, one shown at a time by the tool in use
inline constexpr int StepReplayPanel = 175;
inline constexpr int CurveHandlePanel = 166;
inline constexpr int PageRulerPanel = 164;
inline constexpr int ScriptMarkerPanel = 178;
inline constexpr int PictureBoxPanel = 157;
inline constexpr int TextBoxPanel = 181;
inline constexpr int ObjectFillPanel = 183;
inline constexpr int ObjectFillChoices = 184; // inside ObjectFillPanel
inline constexpr int GuideRulerTurnPanel = 163;
inline constexpr int ConfirmPanel = 161;
inline constexpr int SetSquarePanel = 162;
inline constexpr int ObjectKindPanel = 170;
inline constexpr int DimensionPanel = 169;
inline constexpr int CompassPanel = 189;
inline constexpr int EmptyPanel = 171;
inline constexpr int CharAreaPanel = 192;
inline constexpr int AnswerBar = 193;
inline constexpr int CarryRow = 156;    // inside AnswerBar: the carry of an addition
inline constexpr int SplitRow = 155;    // the digit written and the digit carried
inline constexpr int BorrowRow = 172;   // borrowing in a subtraction
inline constexpr int DivisionRow = 160; // the division step
// Step-through replay
inline constexpr int FirstStepButton = 53;
inline constexpr int PreviousStepButton = 52;
inline constexpr int NextStepButton = 85;
inline constexpr int LastStepButton = 86;
inline constexpr int CutBackToStepButton = 113;
inline constexpr int EndReplayButton = 114;
// Curve handles "AKL", "CKL", "DKL" and the red "BKL": option, x and y spins
inline constexpr int CurveHandleAOption = 415;
inline constexpr int CurveHandleAX = 469;
inline constexpr int CurveHandleAY = 470;
inline constexpr int CurveHandleCOption = 417;
inline constexpr int CurveHandleCX = 473;
inline constexpr int CurveHandleCY = 474;
inline constexpr int CurveHandleDOption = 420;
inline constexpr int CurveHandleDX = 477;
inline constexpr int CurveHandleDY = 478;
inline constexpr int CurveHandleBOption = 416;
inline constexpr int CurveHandleBXCaption = 530;
inline constexpr int CurveHandleBYCaption = 531;
inline constexpr int CurveHandleBX = 471;
inline constexpr int CurveHandleBY = 472;
inline constexpr int MoveLineCheck = 127;
inline constexpr int InsertCurveButton = 72;
// Page ruler
inline constexpr int RulerSwitchButton = 35;
inline constexpr int VerticalRulerSpin = 480;   // "LinealS", moved right and left
inline constexpr int HorizontalRulerSpin = 479; // "LinealW", moved up and down
inline constexpr int RulerInsertLineButton = 48;
inline constexpr int RulerZeroCheck = 140; // "Ab hier NULL"
inline constexpr int RulerNoteLabel = 564;
inline constexpr int RulerDistanceLabel = 565;
// Script marker
inline constexpr int MarkerUpButton = 82;
inline constexpr int MarkerDownButton = 83;
inline constexpr int InsertBeforeOption = 449;
inline constexpr int InsertAfterOption = 441;
inline constexpr int EditMarkedObjectButton = 89;
inline constexpr int RemoveMarkedObjectButton = 88;
// Picture box
inline constexpr int KeepAspectCheck = 138;
inline constexpr int PictureFileField = 20;
inline constexpr int LoadBoxPictureButton = 21;
// Text box
inline constexpr int TextAngleSpin = 491;
inline constexpr int TextFontButton = 107;
inline constexpr int TextColourButton = 104;
inline constexpr int NewTextBoxButton = 105;
// Fill and deformation of an object
inline constexpr int FillKindCombo = 142;
inline constexpr int FillColourButton = 37;
inline constexpr int FillPictureButton = 24;
inline constexpr int DeformationCombo = 152;
inline constexpr int DeformationSpinX = 467;
inline constexpr int DeformationSpinY = 468;
inline constexpr int CloseObjectButton = 47;
// Guide ruler rotation and the shared confirm button
inline constexpr int GuideRulerAngleSpin = 493;
inline constexpr int ConfirmButton = 87; // "Übernehmen"
// Set square
inline constexpr int SetSquareTurnSpin = 490;
inline constexpr int LineLengthLabel = 546;
inline constexpr int LineLengthSpin = 489;
inline constexpr int SetSquareZeroLeftOption = 425;
inline constexpr int SetSquareZeroRightOption = 424;
inline constexpr int SetSquarePicture = 389;
inline constexpr int SetSquareAngleRight = 484; // green point
inline constexpr int SetSquareAngleLeft = 485;  // red point
inline constexpr int Add180Check = 131;
inline constexpr int AngleAsDimensionCheck = 136;
inline constexpr int SetSquareInsertLineButton = 49;
// Objects by kind, deletion, timber house and money
inline constexpr int DeleteObjectButton = 44;
inline constexpr int EditFoundObjectButton = 109;
inline constexpr int NextHitButton = 112;
inline constexpr int DeleteTextButton = 45;
inline constexpr int DeleteKindButton = 59;
inline constexpr int WindowButton = 623;
inline constexpr int RoofWindowButton = 624;
inline constexpr int DoorButton = 625;
inline constexpr int ChimneyButton = 626;
inline constexpr int TurnOverMoneyButton = 67;
inline constexpr int ExchangeMoneyButton = 66;
// Dimensions and markers; the arrows move "StreckeVon" (from) and "StreckeBis" (to)
inline constexpr int NumberPositionLabel = 548;
inline constexpr int DimensionNumberField = 513;
inline constexpr int HideMarkersCheck = 129;
inline constexpr int ReplaceNumberCheck = 130;
inline constexpr int MarkerSwitchLabel = 547;
inline constexpr int MarkerSwitchButton = 34;
inline constexpr int FromMarkerLeft = 385;
inline constexpr int FromMarkerUp = 379;
inline constexpr int FromMarkerDown = 372;
inline constexpr int FromMarkerRight = 400;
inline constexpr int ToMarkerLeft = 382;
inline constexpr int ToMarkerUp = 376;
inline constexpr int ToMarkerDown = 369;
inline constexpr int ToMarkerRight = 397;
inline constexpr int FromMarkerPosition = 566;
inline constexpr int ToMarkerPosition = 529;
inline constexpr int LineDirectionLabel = 545;
inline constexpr int LineHorizontalButton = 54;
inline constexpr int LineVerticalButton = 58;
inline constexpr int LineObliqueButton = 55;
inline constexpr int TakeLineButton = 73;
// Compass
inline constexpr int ArcStartSpin = 486;
inline constexpr int ArcEndSpin = 487;
inline constexpr int CompassRadiusSpin = 488;
inline constexpr int ArcOffsetSpin = 483;
inline constexpr int CompassInsertLineButton = 75;
// Character areas of a task box
inline constexpr int CharAreaOneButton = 115;
inline constexpr int CharAreaTwoButton = 116;
inline constexpr int CharAreaThreeButton = 119;
inline constexpr int CharAreaLargeButton = 117;
inline constexpr int CharAreaLoweredButton = 118;
inline constexpr int CharAreaFractionButton = 120;
// The answer bar of the written arithmetic
inline constexpr int TaskLineLabel = 563;
inline constexpr int AnswerCaption = 537;
inline constexpr int AnswerField = 504;
inline constexpr int CarryCaption = 556;
inline constexpr int CarryToAddField = 517;
inline constexpr int WrittenDigitCaption = 536;
inline constexpr int WrittenDigitField = 503;
inline constexpr int NotedCarryCaption = 528;
inline constexpr int NotedCarryField = 501;
inline constexpr int ExchangeFromLabel = 567;
inline constexpr int BorrowNewField = 518;
inline constexpr int ExchangeToLabel = 568;
inline constexpr int LendFromLabel = 539;
inline constexpr int BorrowLendField = 505;
inline constexpr int LendToLabel = 540;
inline constexpr int BorrowThirdCaption = 552;
inline constexpr int BorrowThirdToLabel = 553;
inline constexpr int BorrowThirdField = 514;
inline constexpr int PartialDividendField = 502;
inline constexpr int DivisionSpareLabel = 554;
inline constexpr int DivisionCaption = 534;
inline constexpr int QuotientDigitField = 508;
// The calculation button column
inline constexpr int WrittenCalcHelpButton = 50;
inline constexpr int SolutionPathButton = 434;
inline constexpr int TimesTableButton = 26;
inline constexpr int BuildingBlocksButton = 95;
inline constexpr int PictureChoiceFirstButton = 77;  // "Bild 1" of the picture-choice window
inline constexpr int PictureChoiceSecondButton = 78; // "Bild 2"
inline constexpr int PictureChoiceCancel = 79;       // "Abbrechen"
inline constexpr int PictureChoiceCommit = 80;       // "Ü B E R N E H M E N" for a new element
inline constexpr int PictureChoiceFirstField = 515;  // the path of "Bild 1"
inline constexpr int PictureChoiceSecondField = 516; // the path of "Bild 2"
inline constexpr int PictureChoiceFirstView = 392;   // the preview of "Bild 1"
inline constexpr int PictureChoiceSecondView = 393;  // the preview of "Bild 2"
inline constexpr int PhotoNextButton = 111;          // ">>" of the step photo viewer
inline constexpr int PhotoPreviousButton = 84;       // "<<"
inline constexpr int StepPhotoView = 405;            // the photo shown
inline constexpr int ScaleConvertButton = 51;        // "=" of the scale calculator
inline constexpr int ObjectControlArrows = 180;      // the step-move arrows of the object-control window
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
inline constexpr int SplashLogo = 410; // "Gfx/Brettolo2.png", read once and kept for every opening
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
inline constexpr int ArithmeticSmall = 215; // "Brettolo" 7
inline constexpr int ArcDegreeLabel = 216;
inline constexpr int BoardLabels = 205; // fixed-pitch labels; the board's font while objects are drawn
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
inline constexpr int EndRequested = 13120; // a signal or the desktop session's end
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
