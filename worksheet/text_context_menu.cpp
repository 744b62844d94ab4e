/*
 * Builds the popup menus of the board in one run of BuildTextContextMenu. The special characters
 * come from a single table that is made on first use and handed out as a span, so the menu and any
 * other user of SpecialCharacterItems see the same order, item numbers and pieces.
 * AddSpecialCharacters walks this table once and opens a sub-menu wherever the group changes, so
 * the rows of one sub-menu must stand together. The calls that add items name no menu, so each
 * builder creates its menu and fills it completely before the next builder starts. The editing
 * items are greyed last, once the text popup has them.
 */
#include "worksheet/text_context_menu.h"

#include "runtime/menus.h"
#include "shell/menu_item_sets.h"
#include "shell/numbers.h"

#include <array>
#include <vector>

namespace worksheet {

namespace {

namespace Items = shell::ItemNumbers;
namespace Menus = shell::MenuNumbers;

// The sub-menus of the text popup.
constexpr char16_t kArithmetic[] = u"Alternative Rechensymbole";
constexpr char16_t kBrackets[] = u"Klammern";
constexpr char16_t kArrows[] = u"Pfeile";
constexpr char16_t kStrokes[] = u"Striche";
constexpr char16_t kLogic[] = u"Logische Symbole";
constexpr char16_t kFigures[] = u"Umfang- und Flächensymbole";
constexpr char16_t kRoots[] = u"Wurzelsymbole";
constexpr char16_t kFurther[] = u"Weitere mathematische Zeichen";
constexpr char16_t kCurrencies[] = u"Währungen";
constexpr char16_t kOthers[] = u"Sonstige";
constexpr char16_t kCorrection[] = u"Korrektur";
// The sub-menus nested in "Weitere mathematische Zeichen".
constexpr char16_t kNone[] = u"";
constexpr char16_t kGeometry[] = u"Zeichen der Geometrie";
constexpr char16_t kSpecial[] = u"Spezielle Zeichen";
constexpr char16_t kSets[] = u"Mengen und Intervalle";
constexpr char16_t kFunctions[] = u"Spezielle Funktionen";

// "U" and "A" stand for the perimeter and the area; the square, triangle and circle after
// them are look-alike letters of the Hangul and Tibetan scripts.
constexpr char16_t kSquareLike[] = u"\u11B7";
constexpr char16_t kTriangleLike[] = u"\u11EB";
constexpr char16_t kCircleLike[] = u"\u0FC0";

// Reads up to the terminating zero, since no length is passed, and copies the characters into a
// string of its own.
QString MenuText(const char16_t *text) {
  return QString::fromUtf16(text);
}

QStringList One(const char16_t *text) {
  return {MenuText(text)};
}

// A figure's letter and shape, each inserted by itself, with a blank between them for the
// circle.
QStringList Figure(const char16_t *letter, const char16_t *shape, bool spaced) {
  // Figure(u"U", kCircleLike, true) gives three pieces, "U", a blank and the circle, and so three
  // insertions; without the blank there are two.
  QStringList pieces{MenuText(letter)};
  if (spaced) {
    pieces.append(QStringLiteral(" "));
  }
  pieces.append(MenuText(shape));
  return pieces;
}

// The order of the rows is the order in the menu, while the item numbers follow no order (365 is
// followed by 320, then 319), so a number can't be worked out from a row's place. The caption is
// only what the menu shows and may differ from what is inserted: item 365 shows U+02CD but inserts
// U+0332. A closing "true" asks for a separator after the row.
std::vector<SpecialCharacterItem> MakeSpecialCharacterItems() {
  return {
      {335, kArithmetic, kNone, u"·  multiplizieren", One(u"·")},
      {336, kArithmetic, kNone, u"×  multiplizieren", One(u"×")},
      {337, kArithmetic, kNone, u"÷  dividieren", One(u"÷")},
      {349, kBrackets, kNone, u"{  geschweifte Klammer auf", One(u"{")},
      {350, kBrackets, kNone, u"}  geschweifte Klammer zu", One(u"}")},
      {351, kBrackets, kNone, u"[  eckige Klammer auf", One(u"[")},
      {352, kBrackets, kNone, u"]  eckige Klammer zu", One(u"]")},
      {357, kArrows, kNone, u"←  Pfeil links", One(u"←")},
      {358, kArrows, kNone, u"→  Pfeil rechts", One(u"→")},
      {359, kArrows, kNone, u"↔  Pfeil beidseitig", One(u"↔")},
      {365, kStrokes, kNone, u"\u02CDStrich  ", One(u"\u0332")},
      {320, kLogic, kNone, u"≠  ungleich", One(u"≠")},
      {319, kLogic, kNone, u"≈  nährungsweise gleich", One(u"≈")},
      {321, kLogic, kNone, u"≥  größer oder gleich", One(u"≥")},
      {322, kLogic, kNone, u"≤  kleiner oder gleich", One(u"≤")},
      {323, kLogic, kNone, u"∼  proportional", One(u"∼")},
      {343, kFigures, kNone, u"U\u11B7  Umfang Viereck", Figure(u"U", kSquareLike, false)},
      {344, kFigures, kNone, u"U\u11EB  Umfang Dreieck", Figure(u"U", kTriangleLike, false)},
      {345, kFigures, kNone, u"U \u0FC0     Umfang Kreis", Figure(u"U", kCircleLike, true), true},
      {346, kFigures, kNone, u"A\u11B7  Fläche Viereck", Figure(u"A", kSquareLike, false)},
      {347, kFigures, kNone, u"A\u11EB  Fläche Dreieck", Figure(u"A", kTriangleLike, false)},
      {348, kFigures, kNone, u"A \u0FC0     Fläche Kreis", Figure(u"A", kCircleLike, true)},
      {324, kRoots, kNone, u"√", One(u"√")},
      {325, kRoots, kNone, u"∛", One(u"∛")},
      {326, kRoots, kNone, u"∜", One(u"∜")},
      {300, kFurther, kGeometry, u"α  alpha", One(u"α")},
      {301, kFurther, kGeometry, u"β  beta", One(u"β")},
      {302, kFurther, kGeometry, u"γ  gamma", One(u"γ")},
      {303, kFurther, kGeometry, u"δ  delta", One(u"δ"), true},
      {304, kFurther, kGeometry, u"π  Kreiszahl pi", One(u"π")},
      {305, kFurther, kGeometry, u"Ø  Durchmesser", One(u"Ø")},
      {318, kFurther, kGeometry, u"∡  Winkelmass", One(u"∡")},
      {332, kFurther, kGeometry, u"⦝  Rechter Winkel", One(u"⦝")},
      {317, kFurther, kSpecial, u"∞  Unendlich", One(u"∞")},
      {330, kFurther, kSpecial, u"‰  Promille", One(u"‰")},
      {331, kFurther, kSpecial, u"‱  Protausend", One(u"‱")},
      {312, kFurther, kSets, u"ℕ  Menge der natürlichen Zahlen", One(u"ℕ")},
      {313, kFurther, kSets, u"ℤ  Menge der ganzen Zahlen", One(u"ℤ")},
      {314, kFurther, kSets, u"ℚ  Menge der rationalen Zahlen", One(u"ℚ")},
      {315, kFurther, kSets, u"ℝ  Menge der reellen Zahlen", One(u"ℝ")},
      {316, kFurther, kSets, u"ℂ  Menge der komplexen Zahlen", One(u"ℂ"), true},
      {306, kFurther, kSets, u"∈  Element von ...", One(u"∈")},
      {307, kFurther, kSets, u"∉  nicht Element von ...", One(u"∉")},
      {308, kFurther, kSets, u"⊂  Teilmenge von ...", One(u"⊂")},
      {309, kFurther, kSets, u"⊃  Obermenge von ...", One(u"⊃")},
      {310, kFurther, kSets, u"∪  Vereinigungsmenge", One(u"∪")},
      {311, kFurther, kSets, u"∩  Schnittmenge", One(u"∩")},
      {327, kFurther, kFunctions, u"∆  Differenz", One(u"∆")},
      {328, kFurther, kFunctions, u"∑  Summe", One(u"∑")},
      {329, kFurther, kFunctions, u"∏  Produkt", One(u"∏")},
      {360, kFurther, kFunctions, u"∫  Integral", One(u"∫")},
      {353, kCurrencies, kNone, u"€  Euro", One(u"€")},
      {354, kCurrencies, kNone, u"$  US-Dollar", One(u"$")},
      {355, kCurrencies, kNone, u"£  Brit. Pfund", One(u"£")},
      {356, kOthers, kNone, u"©  Copyright", One(u"©")},
      {361, kCorrection, kNone, u"✓  Häckchen", One(u"\u2705")},
      {362, kCorrection, kNone, u"☺  Smiley", One(u"☺")},
  };
}

// Holds plain pointers, so the table below can be a compile-time constant; the captions become
// strings only when the menu is built.
struct EditItem {
  int Item;
  const char16_t *Caption;
};
// The order here is the order in the menu, and AddEditItems relies on it: cut and copy must come
// directly before paste to stand in one part with it.
constexpr std::array kEditItems{
    EditItem{Items::TextCut, u"Ausschneiden"}, EditItem{Items::TextCopy, u"Kopieren"},
    EditItem{Items::TextPaste, u"Einfügen"},   EditItem{Items::TextSelectAll, u"Alles auswählen"},
    EditItem{Items::TextUndo, u"Rückgängig"},
};

// The coins and notes, from "1 ct" on; a separator stands between the coins in cent and those
// in euro.
constexpr std::array<const char16_t *, Items::LastMoneyValue - Items::FirstMoneyValue + 1> kMoneyValues{
    u"1 ct", u"2 ct", u"5 ct", u"10 ct", u"20 ct", u"50 ct", u"1 €",   u"2 €",
    u"5 €",  u"10 €", u"20 €", u"50 €",  u"100 €", u"200 €", u"500 €",
};
// The index of the first euro value: entries 0 to 5 are the cent coins and entry 6 is "1 €". It
// must be changed together with the list if a cent coin is added or removed.
constexpr int kCentPieces = 6;

// Edit items: cut, copy and paste, then select all, then undo, each part closed by a
// separator.
void AddEditItems() {
  for (const EditItem &edit : kEditItems) {
    runtime::AddMenuItem(edit.Item, MenuText(edit.Caption));
    // Cut and copy get no separator, so the first line falls after paste. The one after undo, the
    // last item, divides the editing items from the sub-menus of characters that follow.
    if (edit.Item != Items::TextCut && edit.Item != Items::TextCopy) {
      runtime::AddMenuSeparator();
    }
  }
}

void AddSpecialCharacters() {
  // Null matches no group, so the first row opens its sub-menu in any case.
  const char16_t *group = nullptr;
  const char16_t *subGroup = kNone;
  for (const SpecialCharacterItem &special : SpecialCharacterItems()) {
    // Compares addresses, not texts. Every row must therefore use the named constants above;
    // another array with the same words would count as a new group and open a second sub-menu.
    if (special.Group != group) {
      runtime::AddMenuTitle(MenuText(special.Group));
      group = special.Group;
      // A new group starts at its own top level, so a nested row that comes first in it, such as
      // item 300, opens its sub-menu without closing one before.
      subGroup = kNone;
    }
    // Going from item 332 to 317 closes the geometry sub-menu and opens the one for special signs.
    // A row with kNone after nested rows of the same group would open a sub-menu without a title,
    // so a group holds either direct rows or nested ones.
    if (special.SubGroup != subGroup) {
      if (subGroup != kNone) {
        runtime::EndSubMenu();
      }
      runtime::BeginSubMenu(MenuText(special.SubGroup));
      subGroup = special.SubGroup;
    }
    runtime::AddMenuItem(special.Item, MenuText(special.Caption));
    // Added before the next row is looked at, so the line stays in the sub-menu of its item: after
    // 345 it parts the perimeters from the areas.
    if (special.SeparatorAfter) {
      runtime::AddMenuSeparator();
    }
  }
}

void BuildSymbolPopup() {
  // Zero means that no menu was made; the items are then left out, since the calls that add them
  // could not say where they belong.
  if (runtime::CreateContextMenu(Menus::SymbolPopup) == 0) {
    return;
  }
  AddEditItems();
  AddSpecialCharacters();
}

void BuildNoActionsPopup() {
  // The popup holds a title and no item, so it has no item number that a menu handler would have
  // to answer.
  if (runtime::CreateContextMenu(Menus::NoActionsPopup) != 0) {
    runtime::AddMenuTitle(QStringLiteral("Keine Aktionen vorhanden!"));
  }
}

void BuildPicturePopup() {
  if (runtime::CreateContextMenu(Menus::PicturePopup) == 0) {
    return;
  }
  runtime::AddMenuTitle(QStringLiteral("eingebundene Grafiken"));
  runtime::AddMenuItem(Items::SinglePicture, QStringLiteral("einzelnes Bild"));
  runtime::AddMenuItem(Items::TwoPicturesSideBySide, QStringLiteral("zwei Bilder nebeneinander"));
}

void BuildMoneyPopup() {
  if (runtime::CreateContextMenu(Menus::MoneyPopup) == 0) {
    return;
  }
  // Item numbers run on from FirstMoneyValue in the order of the list, so an item's number less
  // FirstMoneyValue is its index in kMoneyValues: "1 €" is FirstMoneyValue + 6.
  for (int index = 0; index < static_cast<int>(kMoneyValues.size()); ++index) {
    if (index == kCentPieces) {
      runtime::AddMenuSeparator();
    }
    runtime::AddMenuItem(Items::FirstMoneyValue + index,
                         MenuText(kMoneyValues[static_cast<std::size_t>(index)]));
  }
}

} // namespace

std::span<const SpecialCharacterItem> SpecialCharacterItems() {
  // Made once, on the first call, and kept until the program ends. The vector is never changed
  // afterwards, so spans and pointers to its rows stay valid.
  static const std::vector<SpecialCharacterItem> items = MakeSpecialCharacterItems();
  return items;
}

void BuildTextContextMenu() {
  BuildSymbolPopup();
  BuildNoActionsPopup();
  BuildPicturePopup();
  BuildMoneyPopup();
  // EnableEditItems of the text box tool walks the same range to undo this greying, so an editing
  // item with a number outside the range would be neither greyed nor enabled.
  const shell::MenuItemSets::ItemRange edits = shell::MenuItemSets::TextPopupEditItems;
  for (int item = edits.First; item <= edits.Last; ++item) {
    // The range is walked number by number, and a number without an item in the popup is passed
    // over.
    if (runtime::MenuHasItem(Menus::SymbolPopup, item)) {
      runtime::SetMenuItemDisabled(Menus::SymbolPopup, item, true);
    }
  }
}

} // namespace worksheet
