#pragma once
// The option panels and the calculation button column are tables: one row per control with
// its number, kind, place, text, tool tip and the settings it gets right after creation.
// CreatePanelControls makes the rows in order inside the container opened last.
#include "runtime/controls.h"
#include "runtime/core/numbered.h"

#include <QString>
#include <span>

namespace shell::panels {

enum class PanelKind {
  Label,
  Button,
  ImageButton,       // one picture
  ToggleImageButton, // released picture (attribute 1) and pressed picture (attribute 2)
  CheckBox,
  Option,
  TextField,
  Spin,
  ComboBox,
  Image, // a picture view that takes its picture's size
};

// A text written in the table (UTF-8) or a cell of the language texts.
struct PanelText {
  const char *Literal = nullptr;
  int LangRow = 0;
  int LangColumn = 0;

  constexpr PanelText() = default;
  constexpr PanelText(const char *literal) : Literal(literal) {} // NOLINT: tables write texts plainly
  constexpr PanelText(int row, int column) : LangRow(row), LangColumn(column) {}
  bool isEmpty() const { return Literal == nullptr && LangRow == 0; }
  QString resolve() const;
};

// A balloon tool tip: text, title and the title's icon (a picture number, or
// runtime::ToolTipInfo). A row without a text and title gets no tool tip.
struct PanelTip {
  PanelText Text;
  PanelText Title;
  int Icon = runtime::ToolTipNoIcon;
};

// The tool tip of a language-file row: text in column 3, title in column 2.
PanelTip LangTip(int row, int icon);
// The caption in column 1 of a language-file row.
PanelText LangCaption(int row);

struct ComboItem {
  const char *Text;
  int Picture = 0;
};

inline constexpr int kUnset = -1;

// Everything a row may set besides its place and text; unset values leave the control as
// the runtime makes it.
struct PanelSettings {
  int Flags = 0;
  int Picture = 0;        // image buttons: the released picture; image views: the picture
  int PressedPicture = 0; // toggle image buttons
  int Minimum = 0;        // spins
  int Maximum = 0;
  std::span<const ComboItem> Items{};
  int State = kUnset; // the item selected, the box checked, the button pressed
  int TextColour = kUnset;
  int Background = kUnset;
  int Font = kUnset;      // a font number
  int MaxLength = kUnset; // text fields: characters that can be typed
  bool Hidden = false;
  bool Disabled = false;
};

// As a row's x: the row starts 5 pixels right of the control made before it.
inline constexpr int kAfterPrevious = -100000;
inline constexpr int kAfterPreviousGap = 5;

struct Bounds {
  int X = 0;
  int Y = 0;
  int W = 0;
  int H = 0;
};

struct PanelControl {
  int Number; // runtime::kAnyNumber for a label without a number of its own
  PanelKind Kind;
  Bounds Place;
  PanelText Text{}; // caption, label or field text; a spin's starting text
  PanelTip Tip{};
  PanelSettings More{};
};

// Makes the rows in order in the current parent; returns how far right the controls made
// reach (the largest x + width, hidden controls too).
int CreatePanelControls(std::span<const PanelControl> rows);

// Puts the control at `place` in its container.
void PlaceControl(int control, const Bounds &place);

// Makes the container at least `reach` pixels wide, so that it shows every control placed
// in it: a control that lies beyond a panel's edge could not be seen or pressed.
void WidenToReach(int container, int reach);

// Makes a container at `place` in the current parent and its rows inside it, widens it to
// the controls' reach and hides it.
void BuildPanel(int number, Bounds place, std::span<const PanelControl> rows);

} // namespace shell::panels
