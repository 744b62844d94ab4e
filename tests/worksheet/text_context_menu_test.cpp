// The board's popup menus as the main window builds them: the text popup's editing items and
// its symbol groups with their nested sub-menus and separators, the empty popup, the picture
// choice and the coins and notes; and a symbol typed where the user writes: into a field of
// the calculation box at its cursor, or at the editor's caret with the clipboard left alone.
#include "runtime/clipboard.h"
#include "runtime/controls.h"
#include "runtime/menus.h"
#include "runtime/windows.h"
#include "shell/data_model.h"
#include "shell/global_state.h"
#include "shell/numbers.h"
#include "worksheet/field_text.h"
#include "worksheet/text_context_menu.h"

#include <QAction>
#include <QMenu>
#include <algorithm>
#include <gtest/gtest.h>

namespace {

namespace Menus = shell::MenuNumbers;
namespace Items = shell::ItemNumbers;
namespace M = shell::WorkModeCodes;
using shell::Globals;

// Used by the editor test alone, which opens this window and closes it again.
constexpr int kMenuTestWindow = 78;
// The editor is created under the board's own control number, since the insertion is given only
// the text and finds its target by itself.
constexpr int kTypedEditor = shell::ControlNumbers::BoardTextEditor;

// A popup as lines: an item's caption, "---" a separator, "name >" a sub-menu whose entries
// follow indented by two blanks.
void AddEntries(const QMenu *menu, int depth, QStringList &lines) {
  const QString indent(depth * 2, QLatin1Char(' '));
  // Entries keep the order of the menu's actions, and a sub-menu's lines come directly after its
  // "name >" line. SubMenu() depends on both.
  for (const QAction *action : menu->actions()) {
    if (action->isSeparator()) {
      lines.append(indent + QStringLiteral("---"));
    } else if (action->menu() != nullptr) {
      lines.append(indent + action->text() + QStringLiteral(" >"));
      // Each level down adds two blanks, so "α  alpha", two sub-menus deep, stands behind four.
      AddEntries(action->menu(), depth + 1, lines);
    } else {
      lines.append(indent + action->text());
    }
  }
}

QStringList Outline(int popup) {
  QStringList lines;
  // The cast gives null for a missing handle or one that is not a QMenu. The outline is then empty
  // and the comparison fails, with no null menu being walked.
  if (const auto *menu = qobject_cast<const QMenu *>(runtime::GetMenuHandle(popup))) {
    AddEntries(menu, 0, lines);
  }
  return lines;
}

qsizetype Indent(const QString &line) {
  qsizetype blanks = 0;
  // The length is tested first, so an empty line or one made only of blanks ends the loop. A
  // caption that itself began with a blank would be taken for a deeper level.
  while (blanks < line.size() && line[blanks] == QLatin1Char(' ')) {
    ++blanks;
  }
  return blanks;
}

// The entries of one sub-menu (the lines after "name >" that are indented one step deeper).
QStringList SubMenu(const QStringList &outline, const QString &name) {
  QStringList entries;
  // The name may stand at any depth. An unknown one gives an empty list, and one that occurs twice
  // gives the entries of both sub-menus joined.
  for (qsizetype at = 0; at < outline.size(); ++at) {
    const qsizetype depth = Indent(outline[at]);
    if (outline[at].mid(depth) != name + QStringLiteral(" >")) {
      continue;
    }
    // The sub-menu ends at the first line that is indented no deeper than its own name.
    for (qsizetype next = at + 1; next < outline.size() && Indent(outline[next]) > depth; ++next) {
      // Deeper lines belong to nested sub-menus and are left out: for "Weitere mathematische
      // Zeichen" at indent 0, "Zeichen der Geometrie >" at 2 is taken and "α  alpha" at 4 is not.
      if (Indent(outline[next]) == depth + 2) {
        entries.append(outline[next].mid(depth + 2));
      }
    }
  }
  return entries;
}

class TextContextMenu : public ::testing::Test {
protected:
  void SetUp() override {
    // Globals are shared by the whole test program, so they are reset before the popups are built
    // and once more in TearDown().
    shell::ResetDataModel();
    worksheet::BuildTextContextMenu();
  }
  void TearDown() override {
    // The popups are found by number in the runtime and do not belong to the fixture object, so
    // each has to be disposed of before the next test builds it again.
    for (const int popup :
         {Menus::SymbolPopup, Menus::NoActionsPopup, Menus::PicturePopup, Menus::MoneyPopup}) {
      runtime::DisposeMenu(popup);
    }
    shell::ResetDataModel();
  }
};

TEST_F(TextContextMenu, TheTextPopupHoldsTheEditingItemsAndTheSymbolGroups) {
  const QStringList outline = Outline(Menus::SymbolPopup);
  QStringList top;
  for (const QString &line : outline) {
    if (Indent(line) == 0) {
      top.append(line);
    }
  }
  EXPECT_EQ(top,
            (QStringList{"Ausschneiden", "Kopieren", "Einfügen", "---", "Alles auswählen", "---",
                         "Rückgängig", "---", "Alternative Rechensymbole >", "Klammern >", "Pfeile >",
                         "Striche >", "Logische Symbole >", "Umfang- und Flächensymbole >", "Wurzelsymbole >",
                         "Weitere mathematische Zeichen >", "Währungen >", "Sonstige >", "Korrektur >"}));
  EXPECT_EQ(SubMenu(outline, QStringLiteral("Weitere mathematische Zeichen")),
            (QStringList{"Zeichen der Geometrie >", "Spezielle Zeichen >", "Mengen und Intervalle >",
                         "Spezielle Funktionen >"}));
  EXPECT_EQ(
      SubMenu(outline, QStringLiteral("Umfang- und Flächensymbole")),
      (QStringList{"U\u11B7  Umfang Viereck", "U\u11EB  Umfang Dreieck", "U \u0FC0     Umfang Kreis", "---",
                   "A\u11B7  Fläche Viereck", "A\u11EB  Fläche Dreieck", "A \u0FC0     Fläche Kreis"}));
  EXPECT_EQ(SubMenu(outline, QStringLiteral("Zeichen der Geometrie")),
            (QStringList{"α  alpha", "β  beta", "γ  gamma", "δ  delta", "---", "π  Kreiszahl pi",
                         "Ø  Durchmesser", "∡  Winkelmass", "⦝  Rechter Winkel"}));
  const QStringList sets = SubMenu(outline, QStringLiteral("Mengen und Intervalle"));
  // Asserted before the entries are picked by index; the 12 includes the separator at index 5.
  ASSERT_EQ(sets.size(), 12);
  EXPECT_EQ(sets[4], "ℂ  Menge der komplexen Zahlen");
  EXPECT_EQ(sets[5], "---");
  EXPECT_EQ(sets[6], "∈  Element von ...");
  EXPECT_EQ(SubMenu(outline, QStringLiteral("Korrektur")), (QStringList{"✓  Häckchen", "☺  Smiley"}));
  EXPECT_EQ(SubMenu(outline, QStringLiteral("Striche")), QStringList{"\u02CDStrich  "});
  // Separators are counted at every depth. The three among the symbols stand in "Umfang- und
  // Flächensymbole", "Zeichen der Geometrie" and "Mengen und Intervalle".
  EXPECT_EQ(
      std::ranges::count_if(outline, [](const QString &line) { return line.mid(Indent(line)) == "---"; }), 6)
      << "three separators among the editing items and three among the symbols";

  // Every symbol stands in the popup under its own number; the editing items start greyed.
  for (const worksheet::SpecialCharacterItem &special : worksheet::SpecialCharacterItems()) {
    EXPECT_EQ(runtime::GetMenuItemText(Menus::SymbolPopup, special.Item), QString::fromUtf16(special.Caption))
        << special.Item;
    EXPECT_FALSE(runtime::IsMenuItemDisabled(Menus::SymbolPopup, special.Item));
  }
  // The loop relies on the editing items being numbered without a gap from TextCut to TextUndo.
  for (int item = Items::TextCut; item <= Items::TextUndo; ++item) {
    EXPECT_TRUE(runtime::IsMenuItemDisabled(Menus::SymbolPopup, item)) << item;
  }
}

TEST_F(TextContextMenu, TheOtherPopupsOfferNothingThePictureChoiceAndTheCoinsAndNotes) {
  // The ">" shows that the notice is a sub-menu, and no line follows because it has no entries.
  EXPECT_EQ(Outline(Menus::NoActionsPopup), QStringList{"Keine Aktionen vorhanden! >"});
  EXPECT_EQ(Outline(Menus::PicturePopup),
            (QStringList{"eingebundene Grafiken >", "  einzelnes Bild", "  zwei Bilder nebeneinander"}));
  EXPECT_EQ(Outline(Menus::MoneyPopup),
            (QStringList{"1 ct", "2 ct", "5 ct", "10 ct", "20 ct", "50 ct", "---", "1 €", "2 €", "5 €",
                         "10 €", "20 €", "50 €", "100 €", "200 €", "500 €"}));
  // The outline shows captions only, so these checks tie the first and the last value to their
  // item numbers.
  EXPECT_EQ(runtime::GetMenuItemText(Menus::MoneyPopup, Items::FirstMoneyValue), "1 ct");
  EXPECT_EQ(runtime::GetMenuItemText(Menus::MoneyPopup, Items::LastMoneyValue), "500 €");
  EXPECT_EQ(runtime::GetMenuItemText(Menus::PicturePopup, Items::TwoPicturesSideBySide),
            "zwei Bilder nebeneinander");
}

// The pieces of a symbol item, inserted one by one as its menu event does.
void InsertSymbol(int item) {
  // An item number that is not in the table inserts nothing. For an item of several pieces the
  // cursor has to move on after each one, or the next piece would land in front of it.
  for (const worksheet::SpecialCharacterItem &special : worksheet::SpecialCharacterItems()) {
    if (special.Item == item) {
      for (const QString &piece : special.Pieces) {
        worksheet::InsertTextAtFieldCursor(piece);
      }
    }
  }
}

TEST_F(TextContextMenu, ASymbolGoesIntoTheCalcBoxFieldAtItsCursor) {
  // Ties a value of CalcBoxField to the text and the cursor in Globals that an insertion must
  // change while that field is active.
  struct Field {
    int Number;
    QString *Text;
    std::int32_t *Cursor;
  };
  auto &g = Globals;
  const Field fields[] = {{1, &g.TermText, &g.TypedTextCursor},
                          {5, &g.LargeCharText, &g.LargeLetterCursor},
                          {6, &g.TwoPerCellText, &g.TwoPerCellCursor},
                          {7, &g.LargeLoweredText, &g.LoweredLetterCursor},
                          {8, &g.ThreePerCellText, &g.ThreePerCellCursor},
                          {9, &g.FractionBarText, &g.FractionBarCursor}};
  struct Symbol {
    int Item;
    const char16_t *Text;
    int Moves;
  };
  // Each text starts as "12+3" with the cursor at 2, between "12" and the plus. Item 343 adds two
  // characters and moves the cursor to 4, item 345 has a blank between its two signs and moves it
  // to 5, and item 361 moves it to 3.
  const Symbol symbols[] = {{343, u"12U\u11B7+3", 2}, {345, u"12U \u0FC0+3", 3}, {361, u"12\u2705+3", 1}};
  g.WorkMode = M::TaskBoxEntry;
  for (const Field &field : fields) {
    for (const Symbol &symbol : symbols) {
      SCOPED_TRACE(testing::Message() << "field " << field.Number << ", item " << symbol.Item);
      // Text and cursor are set anew for each symbol, because the insertion before has changed
      // both.
      g.CalcBoxField = field.Number;
      *field.Text = QStringLiteral("12+3");
      *field.Cursor = 2;
      InsertSymbol(symbol.Item);
      EXPECT_EQ(*field.Text, QString::fromUtf16(symbol.Text));
      EXPECT_EQ(*field.Cursor, 2 + symbol.Moves);
    }
  }
  // Another field, or a cursor beyond the end, still gives a sound text.
  g.CalcBoxField = 2;
  g.TermText = QStringLiteral("12");
  InsertSymbol(353);
  EXPECT_EQ(g.TermText, "12") << "field 2 takes no symbols";
  g.CalcBoxField = 1;
  // The cursor is far past the two characters of "12". The symbol is added at the end and the
  // cursor becomes 3, counted from the real length and not from 40.
  g.TypedTextCursor = 40;
  InsertSymbol(353);
  EXPECT_EQ(g.TermText, "12€");
  EXPECT_EQ(g.TypedTextCursor, 3);
}

TEST_F(TextContextMenu, ASymbolGoesToTheEditorsCaretAndTheClipboardKeepsWhatItHeld) {
  runtime::OpenAppWindow(kMenuTestWindow, 0, 0, 400, 300, QStringLiteral("Editor"));
  // The window is made the target for new controls before the editor is created, so that the
  // editor ends up in it.
  runtime::UseWindowForControls(kMenuTestWindow);
  runtime::CreateEditorControl(kTypedEditor, 0, 0, 300, 200);
  struct Case {
    const char *Name;
    int Mode;
    const char16_t *Expected;
  };
  // Only the two modes in which the user writes in the editor take the symbol there. The
  // calculation box comes last and leaves "Dreieck" unchanged, which is the text the selection
  // check after the loop starts from.
  const Case cases[] = {
      {"text box", M::TextBoxEntry, u"Drei\u2220eck"},
      {"picture caption", M::PictureBox, u"Drei\u2220eck"},
      {"idle", M::Idle, u"Dreieck"},
      {"calculation box", M::TaskBoxEntry, u"Dreieck"},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.Name);
    runtime::SetControlText(kTypedEditor, QStringLiteral("Dreieck"));
    // Equal start and end make a bare caret, here between "Drei" and "eck". It is set after the
    // text because the position refers to the new text.
    runtime::SetEditorSelection(kTypedEditor, 4, 4);
    // A known text is put on the clipboard in each round, so an insertion that went by way of the
    // clipboard without restoring it would be found out.
    runtime::CopyTextToClipboard(QStringLiteral("vom Benutzer"));
    Globals.WorkMode = c.Mode;
    // With 0 none of the calculation box fields tested above is active, so in that mode the symbol
    // must not fall through to the editor.
    Globals.CalcBoxField = 0;
    worksheet::InsertTextAtFieldCursor(QStringLiteral("\u2220"));
    EXPECT_EQ(runtime::GetControlText(kTypedEditor), QString::fromUtf16(c.Expected));
    EXPECT_EQ(runtime::GetClipboardText(), "vom Benutzer");
  }
  // A selection is replaced, as typing would.
  Globals.WorkMode = M::TextBoxEntry;
  // Selects "Drei". The first piece of the symbol replaces it and the second has to follow behind,
  // which leaves "eck" after both signs.
  runtime::SetEditorSelection(kTypedEditor, 0, 4);
  InsertSymbol(343);
  EXPECT_EQ(runtime::GetControlText(kTypedEditor), "U\u11B7eck");
  runtime::CloseAppWindow(kMenuTestWindow);
}

} // namespace
