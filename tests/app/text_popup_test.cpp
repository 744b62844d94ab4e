// The items of the board's popup menus: the editing items of the text popup on the
// rich-text editor, the font the editor gets back after a paste, the special characters,
// the picture-element layouts and the coins and notes.
#include "app/event_loop.h"
#include "app/text_popup.h"
#include "board/tools/boxes/money_box.h"
#include "board/tools/boxes/money_box_geometry.h"
#include "runtime/clipboard.h"
#include "runtime/controls.h"
#include "runtime/core/seams.h"
#include "runtime/events.h"
#include "runtime/fonts.h"
#include "runtime/windows.h"
#include "shell/data_model.h"
#include "shell/global_state.h"
#include "tests/support/program_folder.h"
#include "worksheet/text_context_menu.h"

#include <QBuffer>
#include <QImage>
#include <QWidget>
#include <gtest/gtest.h>
#include <map>

namespace {

namespace Items = shell::ItemNumbers;
using shell::Globals;

constexpr int kEditorWindow = 78;
constexpr int kEditor = shell::ControlNumbers::BoardTextEditor;
constexpr int kScriptFont = shell::FontNumbers::ScriptElement;
constexpr int kTextBoxFont = shell::FontNumbers::BoardTextBox;
constexpr int kScriptFontPoints = 10;

// Sends a menu choice through the program's own event dispatch, so a test covers the way from the
// item number to the action. The queue is emptied first, because opening windows or moving the
// focus may have left events there, and WaitForEvent would hand over one of those instead of the
// item.
void Choose(int item) {
  runtime::ClearEventQueue();
  runtime::PostEvent({.Code = runtime::EventMenu, .Window = shell::WindowNumbers::Main, .MenuItem = item});
  shell::program::DispatchEvent(runtime::WaitForEvent());
}

// Gives each test one editor holding "Hallo Welt", in a window of its own, while the menu events
// sent by Choose name the main window.
class TextPopup : public ::testing::Test {
protected:
  void SetUp() override {
    // Globals and the object data outlive a single test, so they are reset here and again in
    // TearDown; otherwise the work mode or zoom of one test would reach the next.
    shell::ResetDataModel();
    runtime::ClearSeamsHit();
    runtime::OpenAppWindow(kEditorWindow, 0, 0, 400, 300, QStringLiteral("Editor"));
    // The editor created next belongs to the window chosen here, so the window must be open and
    // chosen first.
    runtime::UseWindowForControls(kEditorWindow);
    runtime::CreateEditorControl(kEditor, 0, 0, 300, 200);
    runtime::SetControlText(kEditor, QStringLiteral("Hallo Welt"));
    // With an empty clipboard at the start, a text found there later was put there by the test
    // itself.
    runtime::ClearClipboard();
    // The script element's font, which the main window makes at its start.
    runtime::MakeFont(kScriptFont, QStringLiteral("Courier New"), kScriptFontPoints);
    runtime::MakeFont(kTextBoxFont, QStringLiteral("Courier New"), kScriptFontPoints);
  }
  // The window goes before the fonts, since its editor may still be set in one of them after a
  // paste.
  void TearDown() override {
    runtime::CloseAppWindow(kEditorWindow);
    runtime::DisposeFont(kScriptFont);
    runtime::DisposeFont(kTextBoxFont);
    shell::ResetDataModel();
  }
};

// The steps build on each other: the clipboard and the text that one step leaves are the starting
// point of the next, so they cannot be reordered one by one.
TEST_F(TextPopup, TheEditingItemsActOnTheEditor) {
  Globals.WorkMode = shell::WorkModeCodes::TextBoxEntry;
  Choose(Items::TextSelectAll);
  EXPECT_EQ(runtime::GetEditorSelectedText(kEditor), "Hallo Welt");
  Choose(Items::TextCopy);
  EXPECT_EQ(runtime::GetClipboardText(), "Hallo Welt");

  Globals.WorkMode = shell::WorkModeCodes::PictureBox;
  // An end of -1 selects up to the end of the text: from position 6 of "Hallo Welt" that is
  // "Welt".
  runtime::SetEditorSelection(kEditor, 6, -1);
  Choose(Items::TextCopy);
  EXPECT_EQ(runtime::GetClipboardText(), "Welt") << "Kopieren copies in the picture caption too";

  Globals.WorkMode = shell::WorkModeCodes::TaskBoxEntry;
  // "Hallo" is selected now, while the clipboard still holds "Welt" from the step before. That the
  // old word stays there shows that nothing was copied in this mode.
  runtime::SetEditorSelection(kEditor, 0, 5);
  Choose(Items::TextCopy);
  EXPECT_EQ(runtime::GetClipboardText(), "Welt") << "Kopieren copies only in the board's editor";
  // The selection from the refused copy is still in place, so the cut takes "Hallo" and leaves the
  // space in front of "Welt".
  Choose(Items::TextCut);
  EXPECT_EQ(runtime::GetClipboardText(), "Hallo") << "Ausschneiden cuts in the task box too";
  EXPECT_EQ(runtime::GetControlText(kEditor), " Welt");

  // " Welt" has five characters, so position 5 is its end: nothing is selected and the paste
  // appends "Hallo".
  runtime::SetEditorSelection(kEditor, 5, -1);
  Choose(Items::TextPaste);
  EXPECT_EQ(runtime::GetControlText(kEditor), " WeltHallo");
  // Whether a control has the focus at this point depends on the platform, so the check without
  // focus runs only where none has it.
  if (runtime::GetFocusedControl() < 0) {
    Choose(Items::TextUndo);
    EXPECT_EQ(runtime::GetControlText(kEditor), " WeltHallo") << "Rückgängig needs a focused control";
  }
  runtime::ActivateAppWindow(kEditorWindow);
  runtime::FocusControl(kEditor);
  if (runtime::GetFocusedControl() == kEditor) { // focus needs an active window
    // The undo takes back the paste alone; the earlier cut stays, which is why " Welt" is expected
    // and not "Hallo Welt".
    Choose(Items::TextUndo);
    EXPECT_EQ(runtime::GetControlText(kEditor), " Welt") << "Rückgängig undoes in the focused control";
  }
}

// The work mode is one in which copying is allowed, so the missing editor is the only thing that
// can stop the items.
TEST_F(TextPopup, TheEditingItemsDoNothingWithoutTheEditor) {
  runtime::DisposeControl(kEditor);
  Globals.WorkMode = shell::WorkModeCodes::TextBoxEntry;
  for (const int item : {Items::TextCut, Items::TextCopy, Items::TextPaste, Items::TextSelectAll}) {
    Choose(item);
  }
  // The list was emptied in SetUp, so an entry in it would come from one of the four items.
  EXPECT_TRUE(runtime::SeamsHit().isEmpty());
}

// One row of the paste test: the document type, element kind and zoom go in, and the family, size
// and style are what the editor must have afterwards.
struct FontCase {
  const char *Name;
  int DocumentType;
  int Kind;
  float ZoomLevel;
  const char *Family;
  // The size after zooming, in proportion to a zoom level of 5. The caption has 8 points at level
  // 5 and 8 * 20 / 5 = 32 at level 20.
  double Points;
  bool Bold;
  bool Italic;
};

TEST_F(TextPopup, APasteGivesTheEditorTheFontOfTheBoxAgain) {
  constexpr int kScript = shell::DocumentTypeCodes::Script;
  constexpr int kSheet = shell::DocumentTypeCodes::A4Landscape;
  const FontCase cases[] = {
      {"chapter", kScript, 0, 5, "Verdana", 20, true, false},
      {"section at + 100 %", kScript, 1, 10, "Verdana", 32, true, false},
      {"text", kScript, 2, 5, "Verdana", 12, false, false},
      {"key sentence", kScript, 3, 5, "Verdana", 12, true, false},
      {"quotation at + 200 %", kScript, 4, 20, "Verdana", 48, false, true},
      {"footnote", kScript, 5, 5, "Verdana", 8, false, false},
      {"caption", kScript, 7, 5, "Verdana", 8, false, true},
      {"caption at + 200 %", kScript, 7, 20, "Verdana", 32, false, true},
      {"picture element keeps the font", kScript, 6, 5, "Courier New", 10, false, false},
      {"task keeps the font", kScript, 8, 10, "Courier New", 10, false, false},
      {"outside script documents: the text box's font", kSheet, 7, 5, "Courier New", 10, true, false},
  };
  for (const FontCase &c : cases) {
    SCOPED_TRACE(c.Name);
    // Both fonts are made anew for each row, so that a font set up by the row before cannot pass
    // for the result of this one.
    runtime::MakeFont(kScriptFont, QStringLiteral("Courier New"), kScriptFontPoints);
    runtime::DisposeFont(kTextBoxFont);
    // The text box font is bold here and the script font is not. Family and size are the same, so
    // the bold flag alone tells which of the two the editor was given.
    runtime::MakeFont(kTextBoxFont, QStringLiteral("Courier New"), kScriptFontPoints, runtime::FontBold);
    // The editor goes back to the default font before each paste, so the font read afterwards is
    // the one the paste gave it.
    runtime::SetControlFont(kEditor, runtime::DefaultControlFont());
    Globals.DocumentType = c.DocumentType;
    Globals.ScriptElementKind = c.Kind;
    Globals.ZoomLevel = c.ZoomLevel;
    runtime::CopyTextToClipboard(QStringLiteral("x"));
    Choose(Items::TextPaste);
    const QFont font = runtime::GetControlHandle(kEditor)->font();
    EXPECT_EQ(font.family(), c.Family);
    // QFont::pixelSize returns -1 for a font set in points, so this holds only if the editor's
    // font was set in pixels.
    EXPECT_EQ(font.pixelSize(), runtime::PointsToPixels(c.Points));
    EXPECT_EQ(font.bold(), c.Bold);
    EXPECT_EQ(font.italic(), c.Italic);
  }
}

TEST_F(TextPopup, EachSpecialCharacterItemInsertsItsText) {
  // The texts as code points: the figures of perimeter and area are look-alike letters
  // (a square, a triangle and a circle), and the check mark is the heavy one.
  const std::map<int, QList<std::u16string>> expected{
      {335, {u"\u00B7"}},
      {336, {u"\u00D7"}},
      {337, {u"\u00F7"}},
      {349, {u"{"}},
      {350, {u"}"}},
      {351, {u"["}},
      {352, {u"]"}},
      {357, {u"\u2190"}},
      {358, {u"\u2192"}},
      {359, {u"\u2194"}},
      {365, {u"\u0332"}},
      {320, {u"\u2260"}},
      {319, {u"\u2248"}},
      {321, {u"\u2265"}},
      {322, {u"\u2264"}},
      {323, {u"\u223C"}},
      {343, {u"U", u"\u11B7"}},
      {344, {u"U", u"\u11EB"}},
      {345, {u"U", u" ", u"\u0FC0"}},
      {346, {u"A", u"\u11B7"}},
      {347, {u"A", u"\u11EB"}},
      {348, {u"A", u" ", u"\u0FC0"}},
      {324, {u"\u221A"}},
      {325, {u"\u221B"}},
      {326, {u"\u221C"}},
      {300, {u"\u03B1"}},
      {301, {u"\u03B2"}},
      {302, {u"\u03B3"}},
      {303, {u"\u03B4"}},
      {304, {u"\u03C0"}},
      {305, {u"\u00D8"}},
      {318, {u"\u2221"}},
      {332, {u"\u299D"}},
      {317, {u"\u221E"}},
      {330, {u"\u2030"}},
      {331, {u"\u2031"}},
      {312, {u"\u2115"}},
      {313, {u"\u2124"}},
      {314, {u"\u211A"}},
      {315, {u"\u211D"}},
      {316, {u"\u2102"}},
      {306, {u"\u2208"}},
      {307, {u"\u2209"}},
      {308, {u"\u2282"}},
      {309, {u"\u2283"}},
      {310, {u"\u222A"}},
      {311, {u"\u2229"}},
      {327, {u"\u2206"}},
      {328, {u"\u2211"}},
      {329, {u"\u220F"}},
      {360, {u"\u222B"}},
      {353, {u"\u20AC"}},
      {354, {u"$"}},
      {355, {u"\u00A3"}},
      {356, {u"\u00A9"}},
      {361, {u"\u2705"}},
      {362, {u"\u263A"}},
  };
  // Collects the pieces by item number in their listed order. Comparing the whole maps catches a
  // missing or an extra item as well as a wrong character, and a new special character needs a row
  // in both tables.
  std::map<int, QList<std::u16string>> listed;
  for (const worksheet::SpecialCharacterItem &item : worksheet::SpecialCharacterItems()) {
    for (const QString &piece : item.Pieces) {
      listed[item.Item].append(piece.toStdU16String());
    }
  }
  EXPECT_EQ(listed, expected);
  // In the text box each item types its pieces at the editor's caret.
  Globals.WorkMode = shell::WorkModeCodes::TextBoxEntry;
  for (const auto &[item, pieces] : expected) {
    SCOPED_TRACE(item);
    // The caret stands in front of the bar, so the typed text must come out before it. Item 343
    // gives "U", U+11B7 and then the bar; text appended at the end or replacing the content would
    // fail.
    runtime::SetControlText(kEditor, QStringLiteral("|"));
    runtime::SetEditorSelection(kEditor, 0, 0);
    Choose(item);
    std::u16string typed;
    for (const std::u16string &piece : pieces) {
      typed += piece;
    }
    EXPECT_EQ(runtime::GetControlText(kEditor).toStdU16String(), typed + u"|");
  }
}

TEST_F(TextPopup, EachCoinAndNoteStartsTheMoneyToolWithItsCode) {
  const testsupport::ProgramFolder folder;
  // One small PNG, built in memory, serves as the picture of all fifteen codes; no pixel of it is
  // checked.
  QByteArray png;
  QBuffer buffer(&png);
  buffer.open(QIODevice::WriteOnly);
  QImage(8, 4, QImage::Format_ARGB32).save(&buffer, "PNG");
  for (int code = 1; code <= 15; ++code) {
    folder.writeProgramFile(board::MoneyPictureFile(code).value_or(QString()), png);
  }
  for (int code = 1; code <= 15; ++code) {
    // Codes count from 1 and the items follow one another: code 1 is FirstMoneyValue itself, code
    // 15 is FirstMoneyValue + 14.
    const int item = Items::FirstMoneyValue + code - 1;
    SCOPED_TRACE(item);
    EXPECT_EQ(shell::program::MoneyCodeOfItem(item), code);
    Choose(item);
    EXPECT_EQ(board::MoneyCode, code);
    EXPECT_EQ(Globals.WorkMode, shell::WorkModeCodes::MoneyBox);
  }
  // The loop leaves the code at 15. Zero lies outside 1 to 15, so a code set by either
  // neighbouring item would show.
  board::MoneyCode = 0;
  Choose(Items::LastMoneyValue + 1);
  Choose(Items::FirstMoneyValue - 1);
  EXPECT_EQ(board::MoneyCode, 0) << "only the fifteen pieces have a row";
}

} // namespace
