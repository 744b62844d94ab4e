#pragma once
// The main window's small controls as rows of data: what a control is, where it sits, what
// it shows, its tool tip and what happens right after it is made. One loop makes a table.
#include <span>

namespace shell::program {

enum class RowKind {
  ToggleImageButton, // stays pressed when clicked: released and pressed picture
  ImageButton,       // one picture
  PushButton,        // a caption
  Label,
  ComboBox,
  Spin,
};

enum class TipKind {
  None,
  Balloon, // title, text and icon
  Plain,   // the platform's plain tip, text only
};

// A tool tip: from a row of the language texts (title and text) when LangRow is set, else
// the texts given. Lines of a text end in "\n" where the window's tips do.
struct RowTip {
  TipKind Kind = TipKind::None;
  int LangRow = 0;
  const char *Text = "";
  const char *Title = "";
  int Icon = 0; // a picture number, runtime::ToolTipInfo or runtime::ToolTipNoIcon
};

// What happens right after the control is made, combinable.
enum AfterCreation : int {
  AfterNothing = 0,
  AfterPressed = 0x1,
  AfterDisabled = 0x2,
  AfterHidden = 0x4,
  AfterFirstItem = 0x8, // item 0 selected
};

inline constexpr int kNoColour = -1;

struct ControlRow {
  int Number; // runtime::kAnyNumber for a control the program never addresses
  RowKind Kind;
  int X, Y, W, H;
  int Picture = 0;              // image buttons; the released picture of a toggle button
  int PressedPicture = 0;       // toggle buttons
  const char *Text = "";        // caption or label text; the spin's text
  int CaptionLangRow = 0;       // caption from the language texts instead
  int Flags = 0;                // the kind's flags (label alignment, spin flags)
  int Minimum = 0, Maximum = 0; // spins
  int TextColour = kNoColour;   // 0xBBGGRR
  int BackColour = kNoColour;
  const char *FontFamily = nullptr; // a font of its own, made with a free number
  int FontPoints = 0;
  RowTip Tip = {};
  int After = AfterNothing;
};

// Makes the rows' controls in order in the current parent.
void CreateControlRows(std::span<const ControlRow> rows);

} // namespace shell::program
