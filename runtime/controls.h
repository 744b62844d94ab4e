#pragma once
// Controls by number.
//
// Control numbers are unique across all windows; -1 asks for a free number, and creating
// a control under a number in use replaces the old control. A new control goes into the
// window last opened (or chosen with UseWindowForControls), or into the container, scroll
// area or tab panel opened with BeginChildControls. Coordinates are pixels relative to the
// parent. Setting a control's text, state or items from the program raises no event.
//
// Every control starts with the control font (DefaultControlFont in fonts.h), the metrics
// the windows are laid out for; the help view keeps the desktop's font for its pages.
//
// Create... operations return the new number when `control` is -1, else 1; 0 when no
// window or container can take the control.
#include "runtime/numbers.h"

#include <QFont>
#include <QString>
#include <QStringList>
#include <functional>

class QWidget;

namespace runtime {

// Flags per control kind.
enum LabelFlag : int { LabelCentred = 0x1, LabelRight = 0x2, LabelBorder = 0x4 };
enum ButtonFlag : int { ButtonToggle = 0x1000 };
// An image button that stays pressed when clicked: attribute 1 the released picture,
// attribute 2 the pressed picture.
enum ImageButtonFlag : int { ImageButtonToggle = 0x1003 };
enum TextFieldFlag : int {
  TextFieldCentred = 0x1,
  TextFieldRight = 0x2,
  TextFieldPassword = 0x20,
  TextFieldReadOnly = 0x800,
  TextFieldNumeric = 0x2000,
  TextFieldBorderless = 0x20000,
};
enum EditorFlag : int { EditorCentred = 0x1, EditorReadOnly = 0x800, EditorBorderless = 0x20000 };
enum ComboBoxFlag : int { ComboBoxEditable = 0x1, ComboBoxPictures = 0x4 };
enum SpinFlag : int { SpinReadOnly = 0x1, SpinNumeric = 0x2 };
enum ContainerFlag : int { ContainerFlat = 0x1, ContainerRaised = 0x2, ContainerSingle = 0x4 };
// A sideways scroll area is a bar: its inside is as wide as the controls shown in it need
// (at least as wide as the bar) and as high as the bar was made; where its controls need more
// width than shows of the bar (cut by its container, its window or the screen), it scrolls
// sideways with a scroll bar added below them, and the mouse wheel over it scrolls it sideways.
// With arrows, a sideways bar keeps its height: an arrow at each end takes the place of the
// scroll bar, each click a step across (a row of buttons with no room below it).
enum ScrollAreaFlag : int {
  ScrollAreaBorderless = 0x1,
  ScrollAreaFlat = 0x2,
  ScrollAreaSideways = 0x4,
  ScrollAreaArrows = 0x8,
};
enum SplitterFlag : int { SplitterSideBySide = 0x1, SplitterSeparator = 0x2 };
enum ImageControlFlag : int { ImageControlBorder = 0x1 };
// The canvas takes the keyboard focus when clicked.
enum CanvasFlag : int { CanvasKeyboard = 0x1 };

// Attributes (SetControlAttribute, GetControlAttribute) by kind.
enum ControlAttribute : int {
  TextFieldMaxLength = 1,
  ImageButtonReleasedPicture = 1,
  ImageButtonPressedPicture = 2,
  SpinMinimum = 1,
  SpinMaximum = 2,
  ScrollAreaInnerWidth = 1,
  ScrollAreaInnerHeight = 2,
  ScrollAreaX = 3,
  ScrollAreaY = 4,
  ScrollAreaStep = 5,
  ScrollAreaViewWidth = 6,  // the part of the inside shown, less frame and scroll bars (read only)
  ScrollAreaViewHeight = 7, // (read only)
  SplitterFirstMinimum = 1,
  SplitterSecondMinimum = 2,
  SplitterFirstControl = 3,
  SplitterSecondControl = 4,
  // The canvas reports the mouse of its own event while that event is current, and 0
  // outside its own events. Its picture is CanvasBackingImage(control) (canvas_backing.h);
  // attribute 1 gives the control number while the canvas has a picture, else 0.
  CanvasPicture = 1,
  CanvasMouseX = 2,
  CanvasMouseY = 3,
  CanvasButtons = 4,   // 1 left, 2 right, 4 middle
  CanvasModifiers = 5, // 1 Shift, 2 Ctrl, 4 Alt
  CanvasCursor = 7,    // a CursorShape
  CanvasWheelDelta = 8,
};

// Canvas cursor shapes (attribute 7).
enum CursorShape : int {
  CursorArrow = 0,
  CursorCross = 1,
  CursorIBeam = 2,
  CursorHand = 3,
  CursorBusy = 4,
  CursorDenied = 5,
  CursorMove = 6,
  CursorSizeLeftRight = 7,
  CursorSizeUpDown = 8,
  CursorSizeSlash = 9,
  CursorSizeBackslash = 10,
  CursorInvisible = 11,
};

// Colour kinds of SetControlColour; colours are 0xBBGGRR (red in the low byte).
enum ControlColourKind : int { ColourText = 1, ColourBackground = 2 };

// Commands of SendEditorCommand (editors and text fields).
enum EditorCommand : int {
  EditorCut = 0x300,
  EditorCopy = 0x301,
  EditorPaste = 0x302,
  EditorClear = 0x303,
  EditorUndo = 0x304,
  EditorSelectAll = 0xB1,
};

// Icons of a tool tip's title; a larger value names a picture.
enum ToolTipIcon : int { ToolTipNoIcon = 0, ToolTipInfo = 1, ToolTipWarning = 2, ToolTipError = 3 };

// A label wraps its text at word boundaries within its width, as a static text does.
int CreateLabelControl(int control, int x, int y, int w, int h, const QString &text, int flags = 0);
int CreateButtonControl(int control, int x, int y, int w, int h, const QString &text, int flags = 0);
int CreateImageButtonControl(int control, int x, int y, int w, int h, int picture, int flags = 0);
// A text shown as a link; a click raises a control event.
int CreateLinkControl(int control, int x, int y, int w, int h, const QString &text);
int CreateCheckBoxControl(int control, int x, int y, int w, int h, const QString &text);
// Option boxes created one after another in the same parent form one group.
int CreateOptionControl(int control, int x, int y, int w, int h, const QString &text);
int CreateTextFieldControl(int control, int x, int y, int w, int h, const QString &text, int flags = 0);
int CreateEditorControl(int control, int x, int y, int w, int h, int flags = 0);
int CreateComboBoxControl(int control, int x, int y, int w, int h, int flags = 0);
int CreateSpinControl(int control, int x, int y, int w, int h, int minimum, int maximum, int flags = 0);
int CreateContainerControl(int control, int x, int y, int w, int h, int flags = 0);
int CreateScrollAreaControl(int control, int x, int y, int w, int h, int innerWidth, int innerHeight,
                            int step = 10, int flags = 0);
// Puts the two existing controls side by side (or one above the other) with a divider.
int CreateSplitterControl(int control, int x, int y, int w, int h, int first, int second, int flags = 0);
int CreateTabPanelControl(int control, int x, int y, int w, int h);
int CreateTreeControl(int control, int x, int y, int w, int h);
// mask: "%dd.%mm.%yyyy" and the like; date: seconds since 1970-01-01 (0 = today).
int CreateDatePickerControl(int control, int x, int y, int w, int h, const QString &mask, qint64 date = 0);
// Shows a numbered picture; the control takes the picture's size.
int CreateImageControl(int control, int x, int y, int w, int h, int picture, int flags = 0);
int CreateCanvasControl(int control, int x, int y, int w, int h, int flags = 0);
// The help view: setting its text to a "file://" address shows that local page.
int CreateHelpViewControl(int control, int x, int y, int w, int h, const QString &address);

// New controls go into the container, scroll area or canvas until EndChildControls.
void BeginChildControls(int control);
void EndChildControls();

void DisposeControl(int control);
bool IsControlValid(int control);
// The control's Qt widget, or nullptr.
QWidget *GetControlHandle(int control);
// The window that holds the control, or -1.
int GetControlWindow(int control);

void SetControlText(int control, const QString &text);
QString GetControlText(int control);
void SetControlState(int control, qint64 state);
qint64 GetControlState(int control);
void SetControlAttribute(int control, int attribute, qint64 value);
qint64 GetControlAttribute(int control, int attribute);
void SetControlHidden(int control, bool hidden);
bool IsControlHidden(int control);
void SetControlDisabled(int control, bool disabled);
bool IsControlDisabled(int control);
// kKeepCoordinate keeps a value.
void SetControlBounds(int control, int x, int y, int w, int h);
int GetControlLeft(int control);
int GetControlTop(int control);
int GetControlWidth(int control);
int GetControlHeight(int control);
void SetControlColour(int control, int kind, int colour);
// The colour set last, or the control's current colour of that kind.
int GetControlColour(int control, int kind);
// The control shows the font anti-aliased, whatever its high-quality flag says.
void SetControlFont(int control, const QFont &font);
void SetControlToolTip(int control, const QString &text);
// A tool tip with a bold title line and an icon (ToolTipIcon or a picture number); an empty
// title gives the text alone. Line feeds in the text start new lines; the lines are not
// wrapped further. A picture shows as it stands now; it is encoded for the tip when the tip
// is first shown or the control's widget is handed out (GetControlHandle), and until then
// the tip holds the title and the text without it.
void SetControlToolTipWithTitle(int control, const QString &text, const QString &title, int icon);
// Turns a tip's text into the lines it shows, joined by line feeds.
using ToolTipLineBreaker = std::function<QString(const QString &text)>;
// As above, with the text turned into its lines by `breakLines` when the tip is first shown
// or the control's widget is handed out, not now: measuring a text loads the tip's font, and
// most tips are never shown. Until then the tip holds the text as given.
void SetControlToolTipWithTitle(int control, const QString &text, const QString &title, int icon,
                                const ToolTipLineBreaker &breakLines);
void FocusControl(int control);
// The control that has the keyboard focus, or -1.
int GetFocusedControl();
// True for a control that takes typed text: a text field, an editor, a spin, a date
// picker or an editable combo box; false for any other control and for unknown numbers.
bool IsTextEntryControl(int control);

// Items of combo boxes, tab panels, trees and editors (lines). position -1 appends.
// picture 0 or less means no picture; level is the depth of a tree item.
void AddControlItem(int control, int position, const QString &text, int picture = 0, int level = 0);
void RemoveControlItem(int control, int position);
void ClearControlItems(int control);
int CountControlItems(int control);
QString GetControlItemText(int control, int position);
// The lines of an editor as it shows them: a line the editor wraps counts as the lines it is
// shown in, each without the blanks it was broken at. Any other control: its items.
QStringList GetControlShownLines(int control);
void SetControlItemText(int control, int position, const QString &text);
void SetControlItemData(int control, int position, qint64 data);
qint64 GetControlItemData(int control, int position);
void SetControlUserData(int control, qint64 data);
qint64 GetControlUserData(int control);

void SendEditorCommand(int control, int command);
// Selects characters from..to (to -1: the end) of an editor or text field.
void SetEditorSelection(int control, int from, int to);
QString GetEditorSelectedText(int control);
// Types `text` at the caret of an editor or text field, in place of its selection; the
// clipboard is left alone. An editor reports the change as typing would.
void InsertEditorText(int control, const QString &text);

} // namespace runtime
