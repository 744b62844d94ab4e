#pragma once
// The fonts of the script elements by ScriptElementKind, shared by the board's text editor
// and the board's drawing: "Verdana" in points at zoom level 5, times the zoom factor.
#include "runtime/fonts.h"
#include "shell/codes.h"

#include <array>

namespace shell {

struct ScriptElementFont {
  int Kind; // ScriptElementKindCodes
  double Points;
  int Flags; // runtime::FontBold, runtime::FontItalic
};

inline constexpr char ScriptFontFamily[] = "Verdana";

// Pictures and formulas have no font of their own (a formula writes in the task box's).
inline constexpr std::array ScriptElementFonts{
    ScriptElementFont{ScriptElementKindCodes::Chapter, 20, runtime::FontBold},
    ScriptElementFont{ScriptElementKindCodes::Section, 16, runtime::FontBold},
    ScriptElementFont{ScriptElementKindCodes::Text, 12, 0},
    ScriptElementFont{ScriptElementKindCodes::KeySentence, 12, runtime::FontBold},
    ScriptElementFont{ScriptElementKindCodes::Quotation, 12, runtime::FontItalic},
    ScriptElementFont{ScriptElementKindCodes::Footnote, 8, 0},
    ScriptElementFont{ScriptElementKindCodes::Caption, 8, runtime::FontItalic},
};

// The font of an element kind; nullptr for a kind without one.
constexpr const ScriptElementFont *FindScriptElementFont(int kind) {
  for (const ScriptElementFont &font : ScriptElementFonts) {
    if (font.Kind == kind) {
      return &font;
    }
  }
  return nullptr;
}

} // namespace shell
