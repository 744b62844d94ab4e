#include "app/text_popup.h"

#include "arithmetic/host/money_box.h"
#include "runtime/controls.h"
#include "runtime/events.h"
#include "runtime/fonts.h"
#include "shell/board_scale.h"
#include "shell/global_state.h"
#include "shell/script_element_fonts.h"
#include "worksheet/field_text.h"
#include "worksheet/script_pictures.h"

#include <algorithm>
#include <array>
#include <vector>

namespace shell::program {

namespace {

constexpr int kEditor = ControlNumbers::BoardTextEditor;
constexpr int kScriptFont = FontNumbers::ScriptElement;
constexpr int kMoneyItemOffset = ItemNumbers::FirstMoneyValue - 1;
constexpr int kSinglePictureLayout = 1;
constexpr int kTwoPicturesLayout = 2;

// "U" and "A" stand for the perimeter and the area; the square, triangle and circle after
// them are look-alike letters of the Hangul and Tibetan scripts.
constexpr char16_t kSquareLike[] = u"\u11B7";
constexpr char16_t kTriangleLike[] = u"\u11EB";
constexpr char16_t kCircleLike[] = u"\u0FC0";

QString Text(const char16_t *text) {
  return QString::fromUtf16(text);
}

std::vector<SpecialCharacterItem> MakeSpecialCharacterItems() {
  const auto one = [](int item, const char16_t *text) { return SpecialCharacterItem{item, {Text(text)}}; };
  const auto figure = [](int item, const char16_t *letter, const char16_t *shape, bool spaced) {
    QStringList pieces{Text(letter)};
    if (spaced) {
      pieces.append(QStringLiteral(" "));
    }
    pieces.append(Text(shape));
    return SpecialCharacterItem{item, pieces};
  };
  return {
      // "Alternative Rechensymbole"
      one(335, u"·"),
      one(336, u"×"),
      one(337, u"÷"),
      // "Klammern"
      one(349, u"{"),
      one(350, u"}"),
      one(351, u"["),
      one(352, u"]"),
      // "Pfeile"
      one(357, u"←"),
      one(358, u"→"),
      one(359, u"↔"),
      // "Striche": the combining low line
      one(365, u"\u0332"),
      // "Logische Symbole"
      one(320, u"≠"),
      one(319, u"≈"),
      one(321, u"≥"),
      one(322, u"≤"),
      one(323, u"∼"),
      // "Umfang- und Flächensymbole"
      figure(343, u"U", kSquareLike, false),
      figure(344, u"U", kTriangleLike, false),
      figure(345, u"U", kCircleLike, true),
      figure(346, u"A", kSquareLike, false),
      figure(347, u"A", kTriangleLike, false),
      figure(348, u"A", kCircleLike, true),
      // "Wurzelsymbole"
      one(324, u"√"),
      one(325, u"∛"),
      one(326, u"∜"),
      // "Zeichen der Geometrie"
      one(300, u"α"),
      one(301, u"β"),
      one(302, u"γ"),
      one(303, u"δ"),
      one(304, u"π"),
      one(305, u"Ø"),
      one(318, u"∡"),
      one(332, u"⦝"),
      // "Spezielle Zeichen"
      one(317, u"∞"),
      one(330, u"‰"),
      one(331, u"‱"),
      // "Mengen und Intervalle"
      one(312, u"ℕ"),
      one(313, u"ℤ"),
      one(314, u"ℚ"),
      one(315, u"ℝ"),
      one(316, u"ℂ"),
      one(306, u"∈"),
      one(307, u"∉"),
      one(308, u"⊂"),
      one(309, u"⊃"),
      one(310, u"∪"),
      one(311, u"∩"),
      // "Spezielle Funktionen"
      one(327, u"∆"),
      one(328, u"∑"),
      one(329, u"∏"),
      one(360, u"∫"),
      // "Währungen"
      one(353, u"€"),
      one(354, u"$"),
      one(355, u"£"),
      // "Sonstige"
      one(356, u"©"),
      // "Korrektur": the heavy check mark and the smiling face
      one(361, u"\u2705"),
      one(362, u"☺"),
  };
}

void SendToEditor(int command) {
  if (runtime::IsControlValid(kEditor)) {
    runtime::SendEditorCommand(kEditor, command);
  }
}

// After a paste the editor shows the font of the box again: in a script document the
// script element's font, made anew for the zoom; elsewhere the font it had.
void ResetEditorFont() {
  if (Globals.DocumentType == DocumentTypeCodes::Script) {
    if (const ScriptElementFont *found = FindScriptElementFont(Globals.ScriptElementKind)) {
      const int zoomFactor = std::max(ZoomFactorForLevel(Globals.ZoomLevel), 1);
      runtime::DisposeFont(kScriptFont);
      runtime::MakeFont(kScriptFont, QString::fromLatin1(ScriptFontFamily), found->Points * zoomFactor,
                        found->Flags);
    }
  }
  if (const QFont *font = runtime::GetFontHandle(kScriptFont)) {
    runtime::SetControlFont(kEditor, *font);
  }
}

} // namespace

std::span<const SpecialCharacterItem> SpecialCharacterItems() {
  static const std::vector<SpecialCharacterItem> items = MakeSpecialCharacterItems();
  return items;
}

int MoneyCodeOfItem(int item) {
  return item - kMoneyItemOffset;
}

void CutInEditor() {
  SendToEditor(runtime::EditorCut);
}

void CopyInEditor() {
  if (Globals.WorkMode == WorkModeCodes::TextBoxEntry) {
    SendToEditor(runtime::EditorCopy);
  }
}

void PasteInEditor() {
  if (!runtime::IsControlValid(kEditor)) {
    return;
  }
  runtime::SendEditorCommand(kEditor, runtime::EditorPaste);
  ResetEditorFont();
}

void SelectAllInEditor() {
  if (runtime::IsControlValid(kEditor)) {
    runtime::SetEditorSelection(kEditor, 0, -1);
  }
}

void UndoInFocusedControl() {
  const int focused = runtime::GetFocusedControl();
  if (focused > 0 && runtime::IsControlValid(focused)) {
    runtime::SendEditorCommand(focused, runtime::EditorUndo);
  }
}

void InsertSpecialCharacter() {
  const int item = runtime::GetEventMenuItem();
  for (const SpecialCharacterItem &special : SpecialCharacterItems()) {
    if (special.Item == item) {
      for (const QString &piece : special.Pieces) {
        worksheet::InsertTextAtFieldCursor(piece);
      }
    }
  }
}

void PlaceSinglePicture() {
  Globals.EmbeddedPictureLayout = kSinglePictureLayout;
  worksheet::StartEmbeddedPictureTool(kSinglePictureLayout);
}

void PlaceTwoPictures() {
  Globals.EmbeddedPictureLayout = kTwoPicturesLayout;
  worksheet::StartEmbeddedPictureTool(kTwoPicturesLayout);
}

void TakeMoneyPiece() {
  arithmetic::ActivateMoneyTool(MoneyCodeOfItem(runtime::GetEventMenuItem()));
}

} // namespace shell::program
