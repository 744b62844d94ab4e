/*
 * Exercises the control layer through its numbered calls and compares the answers with the Qt
 * widgets behind them. The fixture fills one window with controls of many kinds before each test
 * and disposes of their pictures after the window is torn down. Some steps act for the program,
 * and setting values that way must raise no events; others act for the user, through calls such as
 * ClickControl and EnterControlText or through Qt events sent to a widget. DrainEvents empties the
 * queue as it reads it, so a step is judged by the events raised since the last drain.
 */
#include "runtime/canvas_backing.h"
#include "runtime/control_items.h"
#include "runtime/control_registry.h"
#include "runtime/controls.h"
#include "runtime/draw_target.h"
#include "runtime/editor_lines.h"
#include "runtime/event_injection.h"
#include "runtime/events.h"
#include "runtime/fonts.h"
#include "runtime/images.h"
#include "runtime/raster_drawing.h"
#include "tests/runtime/window_fixture.h"
#include "tests/support/qt_printers.h"
#include "tests/support/temp_folder.h"

#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QDateTime>
#include <QFontInfo>
#include <QImage>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QScrollArea>
#include <QSplitter>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>
#include <QTreeWidget>
#include <QWidget>
#include <functional>
#include <gtest/gtest.h>
#include <vector>

namespace {

using testsupport::DrainEvents;
using testsupport::WindowTest;

// Numbers of the controls the fixture makes, counted up from 1. The enum is unscoped so that they
// pass as plain ints; tests that make more controls use literals or constants of their own beside
// these.
enum Number : int {
  kLabel = 1,
  kButton,
  kImageButton,
  kCheck,
  kOptionA,
  kOptionB,
  kField,
  kEditor,
  kCombo,
  kSpin,
  kContainer,
  kScrollArea,
  kPaneA,
  kPaneB,
  kSplitter,
  kTabs,
  kTree,
  kDate,
  kImage,
  kCanvas,
  kHelp,
  kLink,
  kFilledTree, // made by the tests that fill two trees side by side
};
constexpr int kReleasedPicture = 700;
constexpr int kPressedPicture = 701;

// Returns the number so that a picture can be made inside the call that uses it. The check is an
// EXPECT because gtest's ASSERT macros need a function returning void.
int Picture(int number, int width, int height) {
  EXPECT_NE(runtime::MakeImage(number, width, height), 0);
  return number;
}

// Midnight UTC of the day in seconds since 1970, the form in which a date picker holds its state.
qint64 SecondsOf(int year, int month, int day) {
  return QDate(year, month, day).startOfDay(Qt::UTC).toSecsSinceEpoch();
}

// A window with one control of every kind.
class ControlsTest : public WindowTest {
protected:
  // The base class goes first, as the controls need a window to be made in. The two button
  // pictures come before the controls because an image button names them by number.
  void SetUp() override {
    WindowTest::SetUp();
    Picture(kReleasedPicture, 16, 16);
    Picture(kPressedPicture, 16, 16);
    // Under a number the caller gives, a successful creation answers 1; asked for a free number,
    // it answers with that number instead.
    ASSERT_EQ(
        runtime::CreateLabelControl(kLabel, 0, 0, 100, 20, QStringLiteral("Seite 1"), runtime::LabelCentred),
        1);
    ASSERT_EQ(runtime::CreateButtonControl(kButton, 0, 20, 100, 24, QStringLiteral("Übernehmen")), 1);
    ASSERT_EQ(runtime::CreateImageButtonControl(kImageButton, 0, 50, 24, 24, kReleasedPicture,
                                                runtime::ImageButtonToggle),
              1);
    ASSERT_EQ(runtime::CreateCheckBoxControl(kCheck, 0, 80, 100, 20, QStringLiteral("Raster")), 1);
    ASSERT_EQ(runtime::CreateOptionControl(kOptionA, 0, 100, 50, 20, QStringLiteral("cm")), 1);
    ASSERT_EQ(runtime::CreateOptionControl(kOptionB, 50, 100, 50, 20, QStringLiteral("mm")), 1);
    ASSERT_EQ(runtime::CreateTextFieldControl(kField, 0, 120, 100, 24, QStringLiteral("12")), 1);
    ASSERT_EQ(runtime::CreateEditorControl(kEditor, 0, 150, 200, 80), 1);
    ASSERT_EQ(runtime::CreateComboBoxControl(kCombo, 0, 240, 100, 24), 1);
    ASSERT_EQ(runtime::CreateSpinControl(kSpin, 0, 270, 80, 24, 1, 999, runtime::SpinNumeric), 1);
    ASSERT_EQ(runtime::CreateContainerControl(kContainer, 220, 0, 150, 100), 1);
    ASSERT_EQ(runtime::CreateScrollAreaControl(kScrollArea, 220, 110, 150, 100, 600, 800, 10), 1);
    // The panes are made as ordinary labels first, since the splitter takes existing controls by
    // number. Their size of 10 x 10 does not matter, as the splitter lays them out.
    ASSERT_EQ(runtime::CreateLabelControl(kPaneA, 0, 0, 10, 10, QStringLiteral("A")), 1);
    ASSERT_EQ(runtime::CreateLabelControl(kPaneB, 0, 0, 10, 10, QStringLiteral("B")), 1);
    ASSERT_EQ(runtime::CreateSplitterControl(kSplitter, 220, 220, 300, 100, kPaneA, kPaneB,
                                             runtime::SplitterSideBySide),
              1);
    ASSERT_EQ(runtime::CreateTabPanelControl(kTabs, 380, 0, 250, 25), 1);
    ASSERT_EQ(runtime::CreateTreeControl(kTree, 380, 30, 250, 150), 1);
    ASSERT_EQ(runtime::CreateDatePickerControl(kDate, 0, 300, 120, 24, QStringLiteral("%dd.%mm.%yyyy"),
                                               SecondsOf(2026, 12, 24)),
              1);
    ASSERT_EQ(runtime::CreateImageControl(kImage, 0, 330, 10, 10, Picture(702, 40, 30)), 1);
    ASSERT_EQ(runtime::CreateCanvasControl(kCanvas, 380, 190, 200, 150), 1);
    ASSERT_EQ(runtime::CreateHelpViewControl(kHelp, 0, 360, 200, 100, QStringLiteral("<p>Hilfe</p>")), 1);
    ASSERT_EQ(runtime::CreateLinkControl(kLink, 220, 340, 80, 20, QStringLiteral("Abbrechen")), 1);
    Settle();
  }
  void TearDown() override {
    // The window and its controls go before the pictures those controls show. Picture 702 is the
    // one made for the image control.
    WindowTest::TearDown();
    for (const int picture : {kReleasedPicture, kPressedPicture, 702}) {
      runtime::DisposeImage(picture);
    }
  }
};

TEST_F(ControlsTest, EveryKindIsMadeUnderItsNumberInItsWindow) {
  // Leaves out the second option and the two pane labels, whose kinds are already in the list.
  const std::pair<int, const char *> kinds[] = {
      {kLabel, "label"},
      {kButton, "button"},
      {kImageButton, "imagebutton"},
      {kCheck, "checkbox"},
      {kOptionA, "option"},
      {kField, "textfield"},
      {kEditor, "editor"},
      {kCombo, "combobox"},
      {kSpin, "spin"},
      {kContainer, "container"},
      {kScrollArea, "scrollarea"},
      {kSplitter, "splitter"},
      {kTabs, "tabpanel"},
      {kTree, "tree"},
      {kDate, "datepicker"},
      {kImage, "image"},
      {kCanvas, "canvas"},
      {kHelp, "helpview"},
      {kLink, "link"},
  };
  for (const auto &[number, kind] : kinds) {
    SCOPED_TRACE(kind);
    ASSERT_TRUE(runtime::IsControlValid(number));
    EXPECT_EQ(runtime::ControlKindName(runtime::FindControl(number)->kind()), QLatin1String(kind));
    EXPECT_EQ(runtime::GetControlWindow(number), kWindow);
    EXPECT_FALSE(runtime::IsControlHidden(number));
  }
  EXPECT_FALSE(runtime::IsControlValid(999));
  EXPECT_EQ(runtime::GetControlHandle(999), nullptr);
}

// Text and state mean something different for each kind: the state is a row for lists, a value for
// the spin, a width for the splitter, seconds for the date and a picture number for the image.
// None of the calls here may look like a user's action, which the check at the end proves for the
// whole run.
TEST_F(ControlsTest, TextsAndStatesAreSetAndReadBackWithoutEvents) {
  runtime::SetControlText(kLabel, QStringLiteral("Seite 2 von 3"));
  EXPECT_EQ(runtime::GetControlText(kLabel), "Seite 2 von 3");
  runtime::SetControlText(kButton, QStringLiteral("N E U"));
  EXPECT_EQ(runtime::GetControlText(kButton), "N E U");
  runtime::SetControlText(kField, QStringLiteral("Originalmass"));
  EXPECT_EQ(runtime::GetControlText(kField), "Originalmass");
  runtime::SetControlText(kEditor, QStringLiteral("erste\nzweite"));
  EXPECT_EQ(runtime::GetControlText(kEditor), "erste\nzweite");
  // An editor's items are its lines.
  EXPECT_EQ(runtime::CountControlItems(kEditor), 2);

  runtime::SetControlState(kImageButton, 1);
  EXPECT_EQ(runtime::GetControlState(kImageButton), 1);
  runtime::SetControlState(kCheck, 1);
  EXPECT_EQ(runtime::GetControlState(kCheck), 1);
  runtime::SetControlState(kOptionA, 1);
  runtime::SetControlState(kOptionB, 1);
  EXPECT_EQ(runtime::GetControlState(kOptionA), 0) << "options of one group exclude each other";
  EXPECT_EQ(runtime::GetControlState(kOptionB), 1);
  runtime::SetControlState(kSpin, 5000);
  EXPECT_EQ(runtime::GetControlState(kSpin), 999) << "kept in its range";
  EXPECT_EQ(runtime::GetControlText(kSpin), "999");
  runtime::SetControlText(kSpin, QStringLiteral("30"));
  EXPECT_EQ(runtime::GetControlState(kSpin), 30) << "a number set as text is the value";
  runtime::SetControlText(kSpin, QStringLiteral("viel"));
  EXPECT_EQ(runtime::GetControlState(kSpin), 30) << "a text that is no number keeps it";
  runtime::SetControlState(kSplitter, 120);
  EXPECT_EQ(runtime::GetControlState(kSplitter), 120);
  // The state goes in as seconds and the text comes out through the mask given at creation,
  // dd.mm.yyyy; the next two lines go the opposite way.
  runtime::SetControlState(kDate, SecondsOf(2025, 2, 1));
  EXPECT_EQ(runtime::GetControlText(kDate), "01.02.2025");
  runtime::SetControlText(kDate, QStringLiteral("03.04.2027"));
  EXPECT_EQ(runtime::GetControlState(kDate), SecondsOf(2027, 4, 3));
  runtime::SetControlState(kImage, kPressedPicture);
  EXPECT_EQ(runtime::GetControlState(kImage), kPressedPicture);
  // The picture put in is 16 x 16 and replaces one of 40 x 30, so the width shows that the control
  // followed it.
  EXPECT_EQ(runtime::GetControlWidth(kImage), 16) << "an image control takes its picture's size";

  // Position -1 appends, so "zwei" becomes item 1 and the state selects it by its place counted
  // from 0.
  for (const int list : {kCombo, kTabs, kTree}) {
    runtime::AddControlItem(list, -1, QStringLiteral("eins"));
    runtime::AddControlItem(list, -1, QStringLiteral("zwei"));
    runtime::SetControlState(list, 1);
    EXPECT_EQ(runtime::GetControlState(list), 1);
    EXPECT_EQ(runtime::GetControlText(list), "zwei");
  }
  runtime::SetControlText(kCombo, QStringLiteral("eins"));
  EXPECT_EQ(runtime::GetControlState(kCombo), 0) << "a fixed list picks the item with the text";

  EXPECT_TRUE(DrainEvents().empty()) << "setting texts and states from the program raises no event";
}

// Goes through the clicks first and then through single widget events, checking the order of what
// arrives as well as its kind.
TEST_F(ControlsTest, UsersActionsRaiseTheirEvents) {
  ASSERT_TRUE(runtime::ClickControl(kButton));
  ASSERT_TRUE(runtime::ClickControl(kCheck));
  ASSERT_TRUE(runtime::ClickControl(kImageButton));
  ASSERT_TRUE(runtime::ClickControl(kOptionA));
  ASSERT_TRUE(runtime::ClickControl(kOptionB));
  ASSERT_TRUE(runtime::ClickControl(kLink));
  std::vector<runtime::Event> events = DrainEvents();
  // Exactly six: option A loses its mark when B is clicked, and that must raise no event of its
  // own.
  ASSERT_EQ(events.size(), 6u);
  const int clicked[] = {kButton, kCheck, kImageButton, kOptionA, kOptionB, kLink};
  for (size_t i = 0; i < events.size(); ++i) {
    EXPECT_EQ(events[i].Control, clicked[i]);
    EXPECT_EQ(events[i].Type, runtime::ControlLeftClick);
    EXPECT_EQ(events[i].Window, kWindow);
  }
  EXPECT_EQ(runtime::GetControlState(kCheck), 1);
  EXPECT_EQ(runtime::GetControlState(kImageButton), 1) << "a toggle image button stays pressed";
  EXPECT_EQ(runtime::GetControlState(kOptionA), 0);
  EXPECT_EQ(runtime::GetControlState(kOptionB), 1);
  EXPECT_EQ(runtime::GetControlText(kLink), "Abbrechen");

  // Typing into the field, the spin's arrows, clicks on the picture.
  auto *field = qobject_cast<QLineEdit *>(runtime::GetControlHandle(kField));
  // The field starts with "12", so the typed digit makes "123". sendEvent hands the key to the
  // widget at once, without an event loop or keyboard focus.
  QKeyEvent key(QEvent::KeyPress, Qt::Key_3, Qt::NoModifier, QStringLiteral("3"));
  QApplication::sendEvent(field, &key);
  EXPECT_EQ(runtime::GetControlText(kField), "123");
  auto *spin = qobject_cast<QAbstractSpinBox *>(runtime::GetControlHandle(kSpin));
  // One step up and two down give three events, and the value ends at 1, the least number of the
  // range.
  spin->stepBy(1);
  spin->stepBy(-1);
  spin->stepBy(-1);
  QWidget *image = runtime::GetControlHandle(kImage);
  // The event carries a local and a global position; the control is expected to turn a press of
  // the right button into a right click without waiting for the release.
  QMouseEvent right(QEvent::MouseButtonPress, QPointF(2, 2), image->mapToGlobal(QPointF(2, 2)),
                    Qt::RightButton, Qt::RightButton, Qt::NoModifier);
  QApplication::sendEvent(image, &right);
  QMouseEvent twice(QEvent::MouseButtonDblClick, QPointF(2, 2), image->mapToGlobal(QPointF(2, 2)),
                    Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(image, &twice);
  events = DrainEvents();
  std::vector<std::pair<int, int>> seen;
  for (const runtime::Event &event : events) {
    // Other kinds of event may be in the queue as well; the comparison is about those of controls.
    if (event.Code == runtime::EventControl) {
      seen.emplace_back(event.Control, event.Type);
    }
  }
  const std::vector<std::pair<int, int>> expected = {
      {kField, runtime::ControlChanged},    {kSpin, runtime::ControlSteppedUp},
      {kSpin, runtime::ControlSteppedDown}, {kSpin, runtime::ControlSteppedDown},
      {kImage, runtime::ControlRightClick}, {kImage, runtime::ControlLeftDoubleClick},
  };
  EXPECT_EQ(seen, expected);
  EXPECT_EQ(runtime::GetControlState(kSpin), 1) << "stepping down stops at the minimum";
}

// The answer false stands for an action the user could not have done: a disabled or hidden
// control, a label, an empty list, an unknown number. The last count shows that the refused ones
// raised nothing, as the single event belongs to the editor.
TEST_F(ControlsTest, UserLikeActionsFailWhereTheUserCouldNotAct) {
  runtime::SetControlDisabled(kButton, true);
  EXPECT_TRUE(runtime::IsControlDisabled(kButton));
  EXPECT_FALSE(runtime::ClickControl(kButton));
  runtime::SetControlHidden(kCheck, true);
  EXPECT_TRUE(runtime::IsControlHidden(kCheck));
  EXPECT_FALSE(runtime::ClickControl(kCheck));
  EXPECT_FALSE(runtime::ClickControl(kLabel));
  EXPECT_FALSE(runtime::EnterControlText(kLabel, QStringLiteral("x")));
  EXPECT_FALSE(runtime::ChooseControlItem(kCombo, 0)) << "the list is empty";
  EXPECT_FALSE(runtime::ClickControl(999));
  EXPECT_TRUE(runtime::EnterControlText(kEditor, QStringLiteral("Text")));
  EXPECT_EQ(DrainEvents().size(), 1u) << "one change event for the whole text";
}

TEST_F(ControlsTest, ItemsCarryPicturesLevelsAndData) {
  runtime::AddControlItem(kTree, -1, QStringLiteral("Seite 1"), kReleasedPicture, 0);
  runtime::AddControlItem(kTree, -1, QStringLiteral("Ebene 1"), 0, 1);
  runtime::AddControlItem(kTree, -1, QStringLiteral("Seite 2"), 0, 0);
  // Inserted at place 1, between "Seite 1" and "Ebene 1". The data set next is therefore 100 for
  // "Seite 1", 101 for "Sheet", 102 for "Ebene 1" and 103 for "Seite 2".
  runtime::AddControlItem(kTree, 1, QStringLiteral("Sheet"), 0, 1);
  for (int i = 0; i < 4; ++i) {
    runtime::SetControlItemData(kTree, i, 100 + i);
  }
  // Pushes the four others down by one place; their data must travel along, which puts 100 at
  // place 1 and 103 at place 4.
  runtime::AddControlItem(kTree, 0, QStringLiteral("Deckblatt"));
  ASSERT_EQ(runtime::CountControlItems(kTree), 5);
  EXPECT_EQ(runtime::GetControlItemText(kTree, 2), "Sheet");
  EXPECT_EQ(runtime::GetControlItemData(kTree, 0), 0) << "a new item has no data";
  EXPECT_EQ(runtime::GetControlItemData(kTree, 1), 100) << "data moves with its item";
  EXPECT_EQ(runtime::GetControlItemData(kTree, 4), 103);
  runtime::SetControlItemText(kTree, 2, QStringLiteral("Blatt"));
  EXPECT_EQ(runtime::GetControlItemText(kTree, 2), "Blatt");
  // Takes away "Seite 1" alone. Its two children stay, which is why four items are left and the
  // former "Sheet", now "Blatt" with 101, moves up to place 1.
  runtime::RemoveControlItem(kTree, 1);
  EXPECT_EQ(runtime::CountControlItems(kTree), 4);
  EXPECT_EQ(runtime::GetControlItemData(kTree, 1), 101);
  // A place past the end gives an empty text.
  EXPECT_TRUE(runtime::GetControlItemText(kTree, 9).isEmpty());

  runtime::AddControlItem(kCombo, -1, QStringLiteral("1:1"), kReleasedPicture);
  runtime::AddControlItem(kCombo, -1, QStringLiteral("1:10"));
  EXPECT_EQ(runtime::GetControlState(kCombo), -1) << "a new list has no choice";
  EXPECT_FALSE(qobject_cast<QComboBox *>(runtime::GetControlHandle(kCombo))->itemIcon(0).isNull());
  runtime::ClearControlItems(kCombo);
  EXPECT_EQ(runtime::CountControlItems(kCombo), 0);

  runtime::AddControlItem(kEditor, -1, QStringLiteral("erste"));
  runtime::AddControlItem(kEditor, -1, QStringLiteral("dritte"));
  runtime::AddControlItem(kEditor, 1, QStringLiteral("zweite"));
  EXPECT_EQ(runtime::GetControlText(kEditor), "erste\nzweite\ndritte");

  // Belongs to the control as a whole, unlike the data of its items.
  runtime::SetControlUserData(kButton, 4711);
  EXPECT_EQ(runtime::GetControlUserData(kButton), 4711);
  EXPECT_TRUE(DrainEvents().empty());
}

// A tree as lines in the order it shows its items: the depth in blanks, the text, "(closed)"
// for a branch not open, "*" for an icon, "#data"; then each state number's text and shown item.
QStringList TreeOutline(int control) {
  QStringList lines;
  const auto *tree = qobject_cast<QTreeWidget *>(runtime::GetControlHandle(control));
  if (tree == nullptr) {
    ADD_FAILURE() << "no tree";
    return lines;
  }
  // The items in the order they are shown, parents before their children. An item's index here is
  // the number under which the control layer is expected to know it.
  std::vector<const QTreeWidgetItem *> shown;
  // A std::function because the lambda calls itself and needs a name to do so.
  const std::function<void(const QTreeWidgetItem *, int)> walk = [&](const QTreeWidgetItem *item, int depth) {
    const bool closed = item->childCount() > 0 && !item->isExpanded();
    // The data is asked for before the item is pushed, so shown.size() is this item's own number.
    lines << QString(depth, u' ') + item->text(0) + (closed ? QStringLiteral(" (closed)") : QString()) +
                 (item->icon(0).isNull() ? QString() : QStringLiteral(" *")) +
                 QStringLiteral(" #%1").arg(
                     runtime::GetControlItemData(control, static_cast<int>(shown.size())));
    shown.push_back(item);
    for (int child = 0; child < item->childCount(); ++child) {
      walk(item->child(child), depth + 1);
    }
  };
  for (int top = 0; top < tree->topLevelItemCount(); ++top) {
    walk(tree->topLevelItem(top), 0);
  }
  lines << QStringLiteral("count %1").arg(runtime::CountControlItems(control));
  // The loop below selects one item after another to compare the control's numbering with the
  // tree's. The state found at the start is put back at the end, so that an outline leaves the
  // selection as it was.
  const qint64 current = runtime::GetControlState(control);
  for (int state = 0; state < static_cast<int>(shown.size()); ++state) {
    runtime::SetControlState(control, state);
    const bool same = tree->currentItem() == shown[state] && runtime::GetControlState(control) == state;
    lines << QStringLiteral("state %1: %2%3")
                 .arg(state)
                 .arg(runtime::GetControlText(control), same ? QString() : QStringLiteral(" (other item)"));
  }
  runtime::SetControlState(control, current);
  return lines;
}

// Fills one tree item by item and the other in one call, then compares their outlines. What a
// level jump such as 2 to 6 leads to is not written down: AddControlItem sets the measure and the
// whole fill has to follow it.
TEST_F(ControlsTest, AWholeFillShowsTheTreeItemsAddedOneByOneWouldShow) {
  using Items = std::vector<runtime::ControlItem>;
  // Shortens the tables below; data and picture are given just where a case needs them.
  const auto item = [](const char *text, int level, qint64 data = 0, int picture = 0) {
    return runtime::ControlItem{
        .Text = QString::fromUtf8(text), .Picture = picture, .Level = level, .Data = data};
  };
  struct Case {
    const char *Name;
    Items Before; // added one by one into both trees first
    Items Fill;
  };
  // The cases cover levels that skip ahead, a first item below the top level, an empty fill, and
  // fills that must find their parents among items already there, such as "D" at level 3 going
  // below "C" at level 2.
  const Case cases[] = {
      {"into an empty tree, levels jumping up and down",
       {},
       {item("Arbeitsauftrag", 0, 0, kReleasedPicture), item("Auftragsinfo", 1), item("Seite 1", 1),
        item("Seiteninfo", 2), item("Folie 0", 2), item("Textbox", 3, 0, kPressedPicture), item("1/2", 4, 17),
        item("3/4", 4, 18), item("Folie 1", 2), item("5/6", 6, 19), item("Kreisbogen", 3),
        item("zu tief", 9, 20), item("Anhang", 0), item("zweite Wurzel", 1)}},
      {"starting deeper than the tree allows",
       {},
       {item("tief", 3, 1), item("tiefer", 5, 2), item("flach", 0, 3)}},
      {"an empty fill after items", {item("A", 0, 1), item("B", 1, 2)}, {}},
      {"after items, joining their branches at every level",
       {item("A", 0, 1), item("B", 1, 2), item("C", 2, 3)},
       {item("D", 3, 4), item("E", 2, 5), item("F", 3, 6), item("G", 1, 7), item("H", 0, 8), item("I", 7, 9),
        item("J", 1, 10, kReleasedPicture)}},
      {"after items, all on the top level", {item("A", 0), item("B", 1)}, {item("C", 0), item("D", 0)}},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.Name);
    // Creating a control under a number in use replaces it, so both trees start empty in every
    // case.
    ASSERT_EQ(runtime::CreateTreeControl(kTree, 380, 30, 250, 150), 1);
    ASSERT_EQ(runtime::CreateTreeControl(kFilledTree, 380, 190, 250, 150), 1);
    for (const int tree : {kTree, kFilledTree}) {
      for (const runtime::ControlItem &before : c.Before) {
        runtime::AddControlItem(tree, -1, before.Text, before.Picture, before.Level);
        // The item was appended, so its place is the last one, the count less one.
        runtime::SetControlItemData(tree, runtime::CountControlItems(tree) - 1, before.Data);
      }
    }
    for (const runtime::ControlItem &added : c.Fill) {
      runtime::AddControlItem(kTree, -1, added.Text, added.Picture, added.Level);
      runtime::SetControlItemData(kTree, runtime::CountControlItems(kTree) - 1, added.Data);
    }
    runtime::AddControlItems(kFilledTree, c.Fill);
    const QStringList filled = TreeOutline(kFilledTree);
    EXPECT_EQ(filled, TreeOutline(kTree));
    EXPECT_FALSE(filled.join(u'\n').contains(QStringLiteral("(closed)"))) << "every branch is open";

    // Later changes item by item work on the filled tree as on the other one.
    for (const int tree : {kTree, kFilledTree}) {
      // Selects the last item first, so that the changes below also have to carry a selection
      // along: one append, one insertion before it and one removal. Afterwards both trees must
      // name the same item as current.
      runtime::SetControlState(tree, runtime::CountControlItems(tree) - 1);
      runtime::AddControlItem(tree, -1, QStringLiteral("Nachtrag"), kPressedPicture, 2);
      runtime::AddControlItem(tree, 1, QStringLiteral("eingeschoben"), 0, 1);
      runtime::SetControlItemText(tree, 0, QStringLiteral("neu"));
      runtime::RemoveControlItem(tree, 2);
    }
    EXPECT_EQ(runtime::GetControlState(kFilledTree), runtime::GetControlState(kTree));
    EXPECT_EQ(TreeOutline(kFilledTree), TreeOutline(kTree));
  }
  EXPECT_TRUE(DrainEvents().empty()) << "filling from the program raises no event";
}

// The program's position is the first pane's size. Short of the edge of what the window shows
// of the splitter, the second pane keeps its minimum; at that edge or past it (as far as the
// monitor is wide) the first pane ends at the edge and the second is pushed out of view, also
// when the splitter reaches past the window's edge; it comes back with its minimum once the
// position is back.
TEST_F(ControlsTest, ASplitterPositionAtTheEdgeOfTheViewPushesTheSecondPaneOutOfView) {
  // The minimum is set on the second pane; the other numbers repeat the place and size the fixture
  // gave the splitter.
  constexpr int kMinimum = 40;
  constexpr int kTop = 220;
  constexpr int kLength = 300;
  constexpr int kHeight = 100;
  // Stands in the table for a second pane of which nothing may show, where no width is compared.
  constexpr int kOutOfView = -1;
  runtime::SetControlAttribute(kSplitter, runtime::SplitterSecondMinimum, kMinimum);
  const auto *splitter = qobject_cast<const QSplitter *>(runtime::GetControlHandle(kSplitter));
  ASSERT_NE(splitter, nullptr);
  // The width of the handle comes from the widget style, so the expected widths subtract it
  // instead of assuming a number.
  const int handle = splitter->handleWidth();
  const QWidget *first = runtime::GetControlHandle(kPaneA);
  const QWidget *second = runtime::GetControlHandle(kPaneB);
  // The part of the second pane that shows within the splitter and the window.
  const auto shownOfSecond = [&] {
    const QWidget *window = splitter->parentWidget();
    return QRect(second->mapTo(window, QPoint(0, 0)), second->size()) & splitter->geometry() & window->rect();
  };
  // Inside the window, and reaching 60 pixels past its right edge.
  constexpr int kInside = 220;
  // Puts the right edge at kWidth + 60, so that 300 - 60 = 240 pixels of the splitter are in the
  // window.
  constexpr int kPastTheEdge = WindowTest::kWidth - kLength + 60;
  constexpr int kShownPastTheEdge = kLength - 60;
  struct Step {
    const char *Name;
    int Left;
    int Position;
    int FirstWidth;
    int SecondWidth;
  };
  // The steps run in order on the same splitter, so each one also checks the way back from the one
  // before. Without the handle's width: position 280 would leave 20 pixels for the second pane, so
  // its minimum of 40 wins and the first pane gets 260; position 300 reaches the edge, and the
  // first pane takes the full length.
  const Step steps[] = {
      {"between the minimums", kInside, 120, 120, kLength - 120 - handle},
      {"into the second pane's minimum", kInside, kLength - kMinimum / 2, kLength - kMinimum - handle,
       kMinimum},
      {"at the far end", kInside, kLength, kLength - handle, kOutOfView},
      {"past it, as far as a monitor", kInside, 5000, kLength - handle, kOutOfView},
      {"back between the minimums", kInside, 120, 120, kLength - 120 - handle},
      {"into the minimum once more", kInside, kLength - kMinimum / 2, kLength - kMinimum - handle, kMinimum},
      {"past the window's edge, short of it", kPastTheEdge, 120, 120, kLength - 120 - handle},
      {"past the window's edge, as far as a monitor", kPastTheEdge, 5000, kShownPastTheEdge - handle,
       kOutOfView},
  };
  for (const Step &step : steps) {
    SCOPED_TRACE(step.Name);
    runtime::SetControlBounds(kSplitter, step.Left, kTop, kLength, kHeight);
    runtime::SetControlState(kSplitter, step.Position);
    Settle();
    // The position reads back as the program set it, even 5000, although the pane is narrower than
    // that.
    EXPECT_EQ(runtime::GetControlState(kSplitter), step.Position);
    EXPECT_EQ(first->width(), step.FirstWidth);
    if (step.SecondWidth == kOutOfView) {
      EXPECT_TRUE(shownOfSecond().isEmpty());
    } else {
      EXPECT_FALSE(shownOfSecond().isEmpty());
      EXPECT_EQ(second->width(), step.SecondWidth);
    }
    EXPECT_FALSE(runtime::IsControlHidden(kPaneB)) << "pushed aside, not hidden";
  }
  EXPECT_TRUE(DrainEvents().empty()) << "the program's positions raise no event";
}

// A window is built hidden and shown afterwards, as the main window at the start: its client
// area gets its size only when it is shown, and a position the window has room for then keeps
// both panes, with no layout of the program's after the showing.
TEST_F(ControlsTest, ASplitterBuiltInAHiddenWindowKeepsItsPositionWhenTheWindowIsShown) {
  // A window of its own beside the fixture's, with control numbers clear of those in the enum.
  constexpr int kBuiltHidden = kWindow + 1;
  constexpr int kFirst = 200;
  constexpr int kSecond = 201;
  constexpr int kBuiltSplitter = 202;
  constexpr int kLeft = 30;
  constexpr int kLength = 560;
  constexpr int kPosition = 400;
  ASSERT_EQ(runtime::OpenAppWindow(kBuiltHidden, 0, 0, WindowTest::kWidth, WindowTest::kHeight,
                                   QStringLiteral("Versteckt"), runtime::WindowHidden),
            1);
  // New controls go into the window named here, so it has to come before the three creations; the
  // fixture's window is put back at the end.
  runtime::UseWindowForControls(kBuiltHidden);
  ASSERT_EQ(runtime::CreateLabelControl(kFirst, 0, 0, 10, 10, QStringLiteral("A")), 1);
  ASSERT_EQ(runtime::CreateLabelControl(kSecond, 0, 0, 10, 10, QStringLiteral("B")), 1);
  ASSERT_EQ(runtime::CreateSplitterControl(kBuiltSplitter, kLeft, kLeft, kLength, 100, kFirst, kSecond,
                                           runtime::SplitterSideBySide),
            1);
  runtime::SetControlAttribute(kBuiltSplitter, runtime::SplitterSecondMinimum, 40);
  // Set while the window is still hidden. Nothing sets it again after the showing, so the widths
  // below tell whether it was remembered.
  runtime::SetControlState(kBuiltSplitter, kPosition);
  runtime::SetWindowHidden(kBuiltHidden, false);
  Settle();
  const auto *splitter = qobject_cast<const QSplitter *>(runtime::GetControlHandle(kBuiltSplitter));
  ASSERT_NE(splitter, nullptr);
  EXPECT_EQ(runtime::GetControlHandle(kFirst)->width(), kPosition);
  // The remainder of the length: 560 - 400 = 160 pixels less the handle, well above the minimum of
  // 40.
  EXPECT_EQ(runtime::GetControlHandle(kSecond)->width(), kLength - kPosition - splitter->handleWidth());
  runtime::CloseAppWindow(kBuiltHidden);
  runtime::UseWindowForControls(kWindow);
}

// The part of its inside a scroll area shows is told at once after the inside changed size,
// before the queued events have brought the scroll bars it needs: it is what the area shows
// once they have run.
TEST_F(ControlsTest, AScrollAreaTellsAtOnceThePartOfItsInsideItShows) {
  Settle();
  auto *area = qobject_cast<QScrollArea *>(runtime::GetControlHandle(kScrollArea));
  ASSERT_NE(area, nullptr);
  // The area is 150 x 100: an inside that fits, one taller, one wider, one both, and one just
  // narrow enough to fit beside no scroll bar but too wide beside the one its height needs.
  const QSize insides[] = {{100, 80}, {100, 800}, {600, 50}, {600, 800}, {140, 800}, {100, 80}};
  for (const QSize &inside : insides) {
    runtime::SetControlAttribute(kScrollArea, runtime::ScrollAreaInnerWidth, inside.width());
    runtime::SetControlAttribute(kScrollArea, runtime::ScrollAreaInnerHeight, inside.height());
    // Read before any queued event has run; the call must work out for itself which scroll bars
    // the new size needs.
    const QSize told(
        static_cast<int>(runtime::GetControlAttribute(kScrollArea, runtime::ScrollAreaViewWidth)),
        static_cast<int>(runtime::GetControlAttribute(kScrollArea, runtime::ScrollAreaViewHeight)));
    // Lets Qt carry out the layout it has queued, so that the viewport has the size to compare
    // with.
    QCoreApplication::processEvents();
    EXPECT_EQ(told, area->viewport()->size()) << inside.width() << " x " << inside.height();
  }
}

TEST_F(ControlsTest, AttributesOfFieldsAreasSplitterButtonsAndSpin) {
  // The limit also cuts a text the program sets, from six characters to four.
  runtime::SetControlAttribute(kField, runtime::TextFieldMaxLength, 4);
  runtime::SetControlText(kField, QStringLiteral("123456"));
  EXPECT_EQ(runtime::GetControlText(kField), "1234");
  EXPECT_EQ(runtime::GetControlAttribute(kField, runtime::TextFieldMaxLength), 4);

  EXPECT_EQ(runtime::GetControlAttribute(kScrollArea, runtime::ScrollAreaInnerWidth), 600);
  EXPECT_EQ(runtime::GetControlAttribute(kScrollArea, runtime::ScrollAreaInnerHeight), 800);
  EXPECT_EQ(runtime::GetControlAttribute(kScrollArea, runtime::ScrollAreaStep), 10);
  runtime::SetControlAttribute(kScrollArea, runtime::ScrollAreaY, 200);
  EXPECT_EQ(runtime::GetControlAttribute(kScrollArea, runtime::ScrollAreaY), 200);
  // An inside 50 high fits the area's 100, so the offset of 200 has to fall back to 0.
  runtime::SetControlAttribute(kScrollArea, runtime::ScrollAreaInnerHeight, 50);
  EXPECT_EQ(runtime::GetControlAttribute(kScrollArea, runtime::ScrollAreaY), 0) << "nothing left to scroll";

  runtime::SetControlAttribute(kSplitter, runtime::SplitterFirstMinimum, 80);
  runtime::SetControlAttribute(kSplitter, runtime::SplitterSecondMinimum, 150);
  // A position of 20 is less than the first pane's minimum of 80, which wins; both minimums
  // together, 230, still fit the length of 300.
  runtime::SetControlState(kSplitter, 20);
  EXPECT_EQ(runtime::GetControlHandle(kPaneA)->width(), 80) << "the first pane keeps its minimum";
  EXPECT_EQ(runtime::GetControlAttribute(kSplitter, runtime::SplitterSecondControl), kPaneB);
  runtime::CreateLabelControl(40, 0, 0, 10, 10, QStringLiteral("C"));
  // Puts another control into the pane's place. The label that leaves still exists under its
  // number and is hidden.
  runtime::SetControlAttribute(kSplitter, runtime::SplitterSecondControl, 40);
  EXPECT_EQ(runtime::GetControlAttribute(kSplitter, runtime::SplitterSecondControl), 40);
  EXPECT_TRUE(runtime::IsControlHidden(kPaneB)) << "the pane that left is hidden";

  EXPECT_EQ(runtime::GetControlAttribute(kImageButton, runtime::ImageButtonReleasedPicture),
            kReleasedPicture);
  runtime::SetControlAttribute(kImageButton, runtime::ImageButtonPressedPicture, kPressedPicture);
  EXPECT_EQ(runtime::GetControlAttribute(kImageButton, runtime::ImageButtonPressedPicture), kPressedPicture);

  // Lowering the maximum takes effect on the next value: 50 is cut to 10, not to the 999 given at
  // creation.
  runtime::SetControlAttribute(kSpin, runtime::SpinMaximum, 10);
  runtime::SetControlState(kSpin, 50);
  EXPECT_EQ(runtime::GetControlState(kSpin), 10);
  EXPECT_EQ(runtime::GetControlAttribute(kSpin, runtime::SpinMinimum), 1);

  runtime::SetControlAttribute(kCanvas, runtime::CanvasCursor, runtime::CursorCross);
  EXPECT_EQ(runtime::GetControlAttribute(kCanvas, runtime::CanvasCursor), runtime::CursorCross);
  EXPECT_EQ(runtime::GetControlHandle(kCanvas)->cursor().shape(), Qt::CrossCursor);
  // A canvas control and its drawing picture share one number.
  EXPECT_EQ(runtime::GetControlAttribute(kCanvas, runtime::CanvasPicture), kCanvas);
  EXPECT_TRUE(DrainEvents().empty());
}

TEST_F(ControlsTest, NumericReadOnlyAndPasswordFieldsTakeOnlyWhatTheyShould) {
  runtime::CreateTextFieldControl(41, 0, 0, 80, 20, QString(), runtime::TextFieldNumeric);
  runtime::CreateTextFieldControl(42, 0, 0, 80, 20, QStringLiteral("fest"), runtime::TextFieldReadOnly);
  // Sends the same letter to both fields: the numeric one refuses it because it is no digit, the
  // other because it takes no typing. A digit then shows that the numeric field does accept input.
  for (const int field : {41, 42}) {
    QKeyEvent letter(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier, QStringLiteral("a"));
    QApplication::sendEvent(runtime::GetControlHandle(field), &letter);
  }
  EXPECT_EQ(runtime::GetControlText(41), "");
  EXPECT_EQ(runtime::GetControlText(42), "fest");
  QKeyEvent digit(QEvent::KeyPress, Qt::Key_7, Qt::NoModifier, QStringLiteral("7"));
  QApplication::sendEvent(runtime::GetControlHandle(41), &digit);
  EXPECT_EQ(runtime::GetControlText(41), "7");
}

// What a user types into a number field, as a whole (the scenario runner's "set"): a spin
// takes only a whole number of its range and a numeric field only digits; a refused text
// changes nothing and sends nothing. A spin typed empty, or short of its least number, reads
// as its value, never as 0 or as the least number.
TEST_F(ControlsTest, NumberFieldsTakeOnlyWhatTheyCanHold) {
  constexpr int kAngleSpin = 43;
  constexpr int kNumberField = 44;
  constexpr int kPlaceSpin = 45; // a place from 170 on: a number short of it is on its way
  runtime::CreateSpinControl(kAngleSpin, 0, 0, 80, 20, 0, 360, runtime::SpinNumeric);
  runtime::CreateSpinControl(kPlaceSpin, 0, 0, 80, 20, 170, 891, runtime::SpinNumeric);
  runtime::CreateTextFieldControl(kNumberField, 0, 0, 80, 20, QString(), runtime::TextFieldNumeric);
  // One text typed as a whole into a field that holds Start. Read and Changed differ on purpose: a
  // spin emptied by the user has changed and still reads as its old number.
  struct Case {
    int Control;
    const char *Start;
    const char *Typed;
    const char *Read; // the text the program reads afterwards
    bool Changed;     // one change event
  };
  // Refused texts, such as 361 in a range up to 360 or 892 in one up to 891, could not become
  // valid by typing on. For the place spin, 50 is less than 170 but can still grow into 500, so it
  // is let in and raises an event while the value stays 300.
  const Case cases[] = {
      {kSpin, "30", "abc", "30", false},
      {kSpin, "30", "12a", "30", false},
      {kSpin, "30", "2.5", "30", false},
      {kSpin, "30", "5000", "30", false},
      {kSpin, "30", "-5", "30", false},
      {kSpin, "30", "", "30", true},
      {kSpin, "30", "45", "45", true},
      {kAngleSpin, "90", "abc", "90", false},
      {kAngleSpin, "90", "361", "90", false},
      {kAngleSpin, "90", "", "90", true},
      {kAngleSpin, "90", "0", "0", true},
      {kAngleSpin, "90", "360", "360", true},
      {kNumberField, "12", "abc", "12", false},
      {kNumberField, "12", "1e3", "12", false},
      {kNumberField, "12", "", "", true},
      {kNumberField, "12", "250", "250", true},
      // Short of the least number, "50" on its way to "500" is read as the number held, never
      // as another one (the least).
      {kPlaceSpin, "300", "50", "300", true},
      {kPlaceSpin, "300", "500", "500", true},
      {kPlaceSpin, "300", "0", "300", true},
      {kPlaceSpin, "300", "892", "300", false},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(std::string(c.Typed) + " into " + std::to_string(c.Control));
    runtime::SetControlText(c.Control, QString::fromLatin1(c.Start));
    // The answer is true for a refused text as well; whether it was taken shows in the text read
    // afterwards and in the number of events.
    EXPECT_TRUE(runtime::EnterControlText(c.Control, QString::fromLatin1(c.Typed)));
    EXPECT_EQ(runtime::GetControlText(c.Control), QString::fromLatin1(c.Read));
    // The plain text field has no number as its state, so the value is compared for the spins
    // alone.
    if (c.Control != kNumberField) {
      EXPECT_EQ(runtime::GetControlState(c.Control), QByteArray(c.Read).toInt());
    }
    EXPECT_EQ(DrainEvents().size(), c.Changed ? 1U : 0U);
  }
  // The keys themselves: a letter into a spin is refused; left empty, the spin shows its
  // value again.
  runtime::SetControlText(kSpin, QStringLiteral("30"));
  auto *spin = qobject_cast<QAbstractSpinBox *>(runtime::GetControlHandle(kSpin));
  ASSERT_NE(spin, nullptr);
  // The spin's inner line edit is where a user's keys arrive, so the events go straight to it.
  auto *edit = spin->findChild<QLineEdit *>();
  ASSERT_NE(edit, nullptr);
  // With everything selected an accepted letter would replace the "30", so the unchanged text
  // shows that it was refused.
  edit->selectAll();
  QKeyEvent letter(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier, QStringLiteral("a"));
  QApplication::sendEvent(edit, &letter);
  EXPECT_EQ(edit->text(), "30");
  edit->selectAll();
  QKeyEvent erase(QEvent::KeyPress, Qt::Key_Backspace, Qt::NoModifier);
  QApplication::sendEvent(edit, &erase);
  EXPECT_EQ(edit->text(), "");
  // The edit is empty at this moment while the control still reports 30: the program never sees
  // the state halfway through typing.
  EXPECT_EQ(runtime::GetControlText(kSpin), "30");
  // Return ends the typing, and the spin writes its value back into the empty edit.
  QKeyEvent leave(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
  QApplication::sendEvent(edit, &leave);
  EXPECT_EQ(edit->text(), "30");
  DrainEvents();
}

// A number field shows the value in use: a number the program sets that its range cannot
// hold shows as the value the spin holds and reports, the nearest end of the range. Texts that
// are no whole number stay as they are set.
TEST_F(ControlsTest, ASpinShowsTheValueItHoldsForANumberBeyondItsRange) {
  constexpr int kStepSpin = 45;
  runtime::CreateSpinControl(kStepSpin, 0, 0, 80, 20, 1, 999, runtime::SpinNumeric);
  // Set is the text the program gives, Shown what reads back, and Held the number behind it. The
  // two part ways for "2.5", which stays as text while the number stays 1.
  const struct {
    const char *Set;
    const char *Shown;
    qint64 Held;
  } cases[] = {
      {"0", "1", 1}, {"-4", "1", 1}, {"1500", "999", 999}, {"30", "30", 30}, {"1", "1", 1}, {"2.5", "2.5", 1},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.Set);
    // Starts each case from the value 1, so that a text which is no whole number has a known value
    // to leave untouched.
    runtime::SetControlText(kStepSpin, QStringLiteral("1"));
    runtime::SetControlText(kStepSpin, QString::fromLatin1(c.Set));
    EXPECT_EQ(runtime::GetControlText(kStepSpin), QString::fromLatin1(c.Shown));
    EXPECT_EQ(runtime::GetControlState(kStepSpin), c.Held);
  }
  DrainEvents();
}

TEST_F(ControlsTest, ChildControlsGoIntoContainersAndGoWithThem) {
  runtime::BeginChildControls(kContainer);
  ASSERT_EQ(runtime::CreateButtonControl(50, 5, 5, 60, 20, QStringLiteral("innen")), 1);
  // Opened while the first container is still open: the newer one takes the controls until it is
  // closed, so two EndChildControls calls follow.
  runtime::BeginChildControls(kScrollArea);
  // Lies far outside the 150 x 100 the area shows, but within its inside of 600 x 800.
  ASSERT_EQ(runtime::CreateLabelControl(51, 500, 700, 60, 20, QStringLiteral("tief")), 1);
  runtime::EndChildControls();
  runtime::EndChildControls();
  runtime::BeginChildControls(kCanvas);
  ASSERT_EQ(runtime::CreateEditorControl(52, 10, 10, 100, 50), 1);
  runtime::EndChildControls();
  // Made after the last container was closed, so it belongs to the window directly and must
  // outlive the disposals below.
  ASSERT_EQ(runtime::CreateLabelControl(53, 0, 0, 10, 10, QStringLiteral("aussen")), 1);

  EXPECT_TRUE(runtime::GetControlHandle(kContainer)->isAncestorOf(runtime::GetControlHandle(50)));
  EXPECT_TRUE(runtime::GetControlHandle(kScrollArea)->isAncestorOf(runtime::GetControlHandle(51)));
  // In a canvas the child sits directly below the widget, while for the container and the scroll
  // area just the ancestry is checked.
  EXPECT_EQ(runtime::GetControlHandle(52)->parentWidget(), runtime::GetControlHandle(kCanvas));
  EXPECT_FALSE(runtime::GetControlHandle(kContainer)->isAncestorOf(runtime::GetControlHandle(53)));
  // Positions inside a container count from the container's corner, not from the window's.
  EXPECT_EQ(runtime::GetControlLeft(50), 5);
  EXPECT_EQ(runtime::GetControlWindow(51), kWindow);

  // Takes the button in it along: number 50 is free afterwards without having been disposed of
  // itself.
  runtime::DisposeControl(kContainer);
  EXPECT_FALSE(runtime::IsControlValid(kContainer));
  EXPECT_FALSE(runtime::IsControlValid(50));
  EXPECT_TRUE(runtime::IsControlValid(53));
  runtime::DisposeControl(kCanvas);
  EXPECT_FALSE(runtime::IsControlValid(52));
  EXPECT_EQ(runtime::CanvasBackingImage(kCanvas), nullptr) << "the canvas picture went with it";
}

TEST_F(ControlsTest, AControlMadeInAContainerBelongsToTheContainersWindowWhileAnotherIsOpen) {
  // A progress window opens above this one and becomes the window new controls go into;
  // a control then made in a container of this window is this window's.
  constexpr int kProgressWindow = 4;
  constexpr int kPreview = 54;
  // Opening makes this the window in use, and label 55 goes there for that reason.
  ASSERT_EQ(runtime::OpenAppWindow(kProgressWindow, 0, 0, 320, 180, QStringLiteral("Über...")), 1);
  ASSERT_EQ(runtime::CreateLabelControl(55, 0, 0, 100, 20, QStringLiteral("Datei speichern")), 1);
  // Names a container in the first window; for what is made inside it, the container's window
  // counts before the one in use.
  runtime::BeginChildControls(kScrollArea);
  ASSERT_EQ(runtime::CreateLabelControl(kPreview, 0, 0, 60, 20, QStringLiteral("Vorschau")), 1);
  runtime::EndChildControls();
  EXPECT_EQ(runtime::GetControlWindow(kPreview), kWindow);
  EXPECT_EQ(runtime::GetControlWindow(55), kProgressWindow) << "outside a container, the window in use";

  runtime::CloseAppWindow(kProgressWindow);
  EXPECT_FALSE(runtime::IsControlValid(55));
  EXPECT_TRUE(runtime::IsControlValid(kPreview)) << "closing the other window leaves the control";
}

TEST_F(ControlsTest, ANumberInUseIsReplacedAndMinusOneAsksForAFreeNumber) {
  QWidget *old = runtime::GetControlHandle(kLabel);
  // The number was a label's and becomes a button's: a replacement may be of another kind.
  ASSERT_EQ(runtime::CreateButtonControl(kLabel, 0, 0, 60, 20, QStringLiteral("neu")), 1);
  EXPECT_NE(runtime::GetControlHandle(kLabel), old);
  EXPECT_EQ(runtime::ControlKindName(runtime::FindControl(kLabel)->kind()), "button");
  const int free = runtime::CreateLabelControl(runtime::kAnyNumber, 0, 0, 60, 20, QStringLiteral("frei"));
  EXPECT_GE(free, runtime::kFirstFreeNumber);
  EXPECT_EQ(runtime::GetControlText(free), "frei");
  // The first free number is still taken by its label, so a second request must give another.
  EXPECT_NE(runtime::CreateLabelControl(runtime::kAnyNumber, 0, 0, 60, 20, QString()), free);
}

TEST_F(ControlsTest, BoundsColoursFontsToolTipsAndFocus) {
  // The two coordinates marked as kept hold their values from SetUp, top 20 and width 100.
  runtime::SetControlBounds(kButton, 30, runtime::kKeepCoordinate, runtime::kKeepCoordinate, 40);
  EXPECT_EQ(runtime::GetControlLeft(kButton), 30);
  EXPECT_EQ(runtime::GetControlTop(kButton), 20);
  EXPECT_EQ(runtime::GetControlWidth(kButton), 100);
  EXPECT_EQ(runtime::GetControlHeight(kButton), 40);

  // Colours go in as 0xBBGGRR and come back in that form, while the widget's palette shows them as
  // Qt colours.
  runtime::SetControlColour(kLabel, runtime::ColourBackground, 0x00FF00);
  runtime::SetControlColour(kLabel, runtime::ColourText, 0x0000FF); // red: 0xBBGGRR
  EXPECT_EQ(runtime::GetControlColour(kLabel, runtime::ColourBackground), 0x00FF00);
  QWidget *label = runtime::GetControlHandle(kLabel);
  EXPECT_EQ(label->palette().color(QPalette::WindowText), QColor(255, 0, 0));
  EXPECT_EQ(label->palette().color(QPalette::Window), QColor(0, 255, 0));

  QFont font(QStringLiteral("DejaVu Sans"));
  font.setPointSize(16);
  runtime::SetControlFont(kEditor, font);
  EXPECT_EQ(runtime::GetControlHandle(kEditor)->font().pointSize(), 16);

  runtime::SetControlToolTip(kButton, QStringLiteral("Übernimmt die Linie"));
  EXPECT_EQ(runtime::GetControlHandle(kButton)->toolTip(), "Übernimmt die Linie");
  // A tip with a title is turned into HTML: the title in bold, an icon as an image, and the text
  // escaped so that "<1>" is shown and not read as markup.
  runtime::SetControlToolTipWithTitle(kButton, QStringLiteral("Text <1>"), QStringLiteral("Zirkel"),
                                      runtime::ToolTipInfo);
  const QString tip = runtime::GetControlHandle(kButton)->toolTip();
  EXPECT_TRUE(tip.contains(QStringLiteral("<b>Zirkel</b>")));
  EXPECT_TRUE(tip.contains(QStringLiteral("Text &lt;1&gt;")));
  EXPECT_TRUE(tip.contains(QStringLiteral("<img")));

  runtime::ActivateAppWindow(kWindow);
  runtime::FocusControl(kField);
  if (QApplication::focusWidget() != nullptr) { // focus needs an active window
    EXPECT_EQ(runtime::GetFocusedControl(), kField);
    runtime::FocusControl(kEditor);
    EXPECT_EQ(runtime::GetFocusedControl(), kEditor);
    // The events since the start of the test: the field gains the focus, then loses it before the
    // editor gains it.
    std::vector<std::pair<int, int>> focus;
    for (const runtime::Event &event : DrainEvents()) {
      focus.emplace_back(event.Control, event.Type);
    }
    const std::vector<std::pair<int, int>> expected = {{kField, runtime::ControlFocusGot},
                                                       {kField, runtime::ControlFocusLost},
                                                       {kEditor, runtime::ControlFocusGot}};
    EXPECT_EQ(focus, expected);
  }
}

// A tip's picture is encoded when the tip is first read, but shows the picture as it stood
// when the tip was set: drawn over or disposed of since, the tip keeps the old one.
TEST_F(ControlsTest, ToolTipPictureShowsThePictureAsItWasWhenTheTipWasSet) {
  constexpr int kTipPicture = 4711;
  constexpr QRgb kFirstColour = 0xFF2060A0u;
  ASSERT_NE(runtime::MakeImage(kTipPicture, 12, 12, runtime::kImageDepth32), 0);
  runtime::GetImageHandle(kTipPicture)->fill(kFirstColour);
  // The last argument is a picture's number here, where the test above passes one of the fixed
  // icons.
  runtime::SetControlToolTipWithTitle(kButton, QStringLiteral("Misst Winkel"), QStringLiteral("Winkelmesser"),
                                      kTipPicture);
  // Changes the picture and then removes it before the tip is read for the first time, so the tip
  // has to hold its own copy of the pixels.
  runtime::GetImageHandle(kTipPicture)->fill(Qt::white);
  runtime::DisposeImage(kTipPicture);

  const QString tip = runtime::GetControlHandle(kButton)->toolTip();
  EXPECT_TRUE(tip.contains(QStringLiteral("<b>Winkelmesser</b>")));
  // The picture is part of the tip's HTML as base64 text. What lies between this prefix and the
  // closing quotation mark is decoded back into an image, and its size and colour are compared
  // with the first fill.
  const QString prefix = QStringLiteral("data:image/png;base64,");
  const qsizetype start = tip.indexOf(prefix);
  ASSERT_GE(start, 0) << tip.toStdString();
  const qsizetype end = tip.indexOf(u'"', start);
  const QImage shown = QImage::fromData(
      QByteArray::fromBase64(tip.mid(start + prefix.size(), end - start - prefix.size()).toLatin1()), "PNG");
  ASSERT_EQ(shown.size(), QSize(12, 12));
  EXPECT_EQ(shown.pixel(5, 5), kFirstColour);
}

// The number of text lines a control shows: bands of rows with dark pixels.
int InkedLines(int control) {
  constexpr int kInk = 128;
  // grab renders the widget into a picture, so nothing has to be visible on a screen.
  const QImage image = runtime::GetControlHandle(control)->grab().toImage();
  int lines = 0;
  bool previous = false;
  for (int y = 0; y < image.height(); ++y) {
    bool inked = false;
    for (int x = 0; x < image.width() && !inked; ++x) {
      inked = qGray(image.pixel(x, y)) < kInk;
    }
    // Counts where an inked row follows a blank one. Three lines of text with blank rows between
    // them give three, however high the letters are.
    lines += inked && !previous ? 1 : 0;
    previous = inked;
  }
  return lines;
}

TEST_F(ControlsTest, ControlsStartWithTheDialogFontAndShowSetFontsSmooth) {
  ASSERT_DOUBLE_EQ(runtime::GetScreenDpi(), 96.0); // the offscreen screen: 8 points are 11 pixels
  for (const int control :
       {kLabel, kButton, kCheck, kOptionA, kField, kEditor, kCombo, kSpin, kTabs, kTree, kDate}) {
    const QFont font = runtime::GetControlHandle(control)->font();
    EXPECT_EQ(QFontInfo(font).family(), QStringLiteral("Liberation Sans")) << control;
    // 8 points at 96 dots per inch are 8 · 96 / 72 = 10.67, rounded to 11 pixels.
    EXPECT_EQ(font.pixelSize(), 11) << control;
    EXPECT_FALSE(font.styleStrategy() & QFont::NoAntialias) << control;
  }
  // A help view shows its pages in the desktop's font, also inside a control with the
  // control font.
  ASSERT_EQ(runtime::CreateContainerControl(30, 0, 0, 200, 100), 1);
  // A widget usually takes over its parent's font, so a help view inside a container is where the
  // control font could slip in.
  runtime::BeginChildControls(30);
  ASSERT_EQ(runtime::CreateHelpViewControl(31, 0, 0, 200, 100, QStringLiteral("<p>Hilfe</p>")), 1);
  runtime::EndChildControls();
  // The cast gives both entries the type int; a list that mixes the enum with an int has no single
  // type to deduce.
  for (const int help : {static_cast<int>(kHelp), 31}) {
    const QFont font = runtime::GetControlHandle(help)->font();
    EXPECT_EQ(font.family(), QApplication::font().family()) << help;
    EXPECT_EQ(font.pointSizeF(), QApplication::font().pointSizeF()) << help;
  }

  // A font without the high-quality flag draws hard-edged on pictures but smooth on a control.
  constexpr int kFont = 230;
  ASSERT_NE(runtime::MakeFont(kFont, QStringLiteral("Comic Sans MS"), 10, runtime::FontBold), 0);
  // The control gets its own version of the font: 10 points become 13 pixels (13.33 rounded) and
  // smoothing is allowed. The font kept under its number must not change with it, since drawings
  // on pictures go on using it.
  runtime::SetControlFont(kLabel, *runtime::GetFontHandle(kFont));
  const QFont shown = runtime::GetControlHandle(kLabel)->font();
  EXPECT_FALSE(shown.styleStrategy() & QFont::NoAntialias);
  EXPECT_TRUE(shown.bold());
  EXPECT_EQ(shown.pixelSize(), 13);
  EXPECT_TRUE(runtime::GetFontHandle(kFont)->styleStrategy() & QFont::NoAntialias);
  runtime::DisposeFont(kFont);
}

TEST_F(ControlsTest, LabelsWrapAtWordBoundaries) {
  struct Case {
    const char *Text;
    int Width;
    int Lines;
  };
  // Each word fits the width, two do not; a word wider than the label stays whole.
  for (const Case c :
       {Case{"Titel Name Datum", 45, 3}, Case{"Titel Name Datum", 200, 1}, Case{"Zeichenobjektes", 30, 1}}) {
    // At 45 pixels the three words stand on a line each, at 200 they share one, and a single long
    // word at 30 is not broken. The height of 60 leaves room for three lines of the small font.
    runtime::SetControlText(kLabel, QString::fromUtf8(c.Text));
    runtime::SetControlBounds(kLabel, runtime::kKeepCoordinate, runtime::kKeepCoordinate, c.Width, 60);
    // A white ground, so that dark pixels come from the letters alone.
    runtime::SetControlColour(kLabel, runtime::ColourBackground, 0xFFFFFF);
    EXPECT_EQ(InkedLines(kLabel), c.Lines) << c.Text << " in " << c.Width;
  }
}

// The steps build on one another: the cut is undone so that selecting everything finds the whole
// text again, and the later copy from the field replaces what the cut had put on the clipboard.
TEST_F(ControlsTest, EditorCommandsAndSelection) {
  runtime::SetControlText(kEditor, QStringLiteral("Zirkel und Lineal"));
  runtime::SetEditorSelection(kEditor, 0, 6);
  EXPECT_EQ(runtime::GetEditorSelectedText(kEditor), "Zirkel");
  runtime::SendEditorCommand(kEditor, runtime::EditorCut);
  EXPECT_EQ(runtime::GetControlText(kEditor), " und Lineal");
  runtime::SendEditorCommand(kEditor, runtime::EditorUndo);
  EXPECT_EQ(runtime::GetControlText(kEditor), "Zirkel und Lineal");
  runtime::SendEditorCommand(kEditor, runtime::EditorSelectAll);
  EXPECT_EQ(runtime::GetEditorSelectedText(kEditor), "Zirkel und Lineal");
  // An end of -1 reaches to the end of the text, so the field's whole "12" is copied.
  runtime::SetEditorSelection(kField, 0, -1);
  runtime::SendEditorCommand(kField, runtime::EditorCopy);
  // An empty selection at 0 puts the caret in front of the text; pasting there inserts and
  // replaces nothing.
  runtime::SetEditorSelection(kEditor, 0, 0);
  runtime::SendEditorCommand(kEditor, runtime::EditorPaste);
  EXPECT_EQ(runtime::GetControlText(kEditor), "12Zirkel und Lineal");
}

// A drawing that shows an editor's text as the editor showed it takes its measures: the
// editor's lines stand there for every font.
TEST_F(ControlsTest, TheEditorStandsItsLinesWhereItsLineMeasuresSay) {
  struct Case {
    const char *Family;
    int Pixels;
    bool Bold;
  };
  // Enlarged so that three lines fit even at 43 pixels and the editor has no reason to scroll,
  // which would shift the measured places.
  runtime::SetControlBounds(kEditor, runtime::kKeepCoordinate, runtime::kKeepCoordinate, 400, 300);
  runtime::SetControlText(kEditor, QStringLiteral("Hallo\nTag\nWeg"));
  auto *editor = qobject_cast<QTextEdit *>(runtime::GetControlHandle(kEditor));
  ASSERT_NE(editor, nullptr);
  for (const Case &c : {Case{"Liberation Mono", 11, false}, Case{"Liberation Mono", 21, false},
                        Case{"Liberation Mono", 43, false}, Case{"Liberation Sans", 13, true}}) {
    SCOPED_TRACE(std::string(c.Family) + " " + std::to_string(c.Pixels));
    QFont font(QString::fromLatin1(c.Family));
    font.setPixelSize(c.Pixels);
    font.setBold(c.Bold);
    runtime::SetControlFont(kEditor, font);
    const runtime::EditorLines lines = runtime::EditorLinesOf(font);
    for (int line = 0; line < 3; ++line) {
      // cursorRect counts from the viewport's corner; moving it by the viewport's position gives
      // places within the whole control, which is what the measures refer to.
      const QRect caret = editor->cursorRect(QTextCursor(editor->document()->findBlockByNumber(line)))
                              .translated(editor->viewport()->pos());
      EXPECT_EQ(caret.top(), lines.Inset + line * lines.Pitch) << line;
      EXPECT_EQ(caret.left(), lines.Inset) << line;
    }
  }
}

TEST_F(ControlsTest, HelpViewShowsTheLocalPageOfAFileAddress) {
  testsupport::TempFolder folder;
  const QString page = folder.write(QStringLiteral("Gfx/HTML/Homepage/zirkel.html"),
                                    "<html><body><h1>Der Zirkel</h1></body></html>");
  auto *browser = qobject_cast<QTextBrowser *>(runtime::GetControlHandle(kHelp));
  // The address is the prefix put in front of an absolute path. The browser must open it as a
  // local file, while the control's text stays the address as given.
  runtime::SetControlText(kHelp, QStringLiteral("file://") + page);
  EXPECT_EQ(browser->source(), QUrl::fromLocalFile(page));
  EXPECT_TRUE(browser->toPlainText().contains(QStringLiteral("Der Zirkel")));
  EXPECT_EQ(runtime::GetControlText(kHelp), QStringLiteral("file://") + page);
  // The program builds the address with the working folder's separators.
  QString windowsStyle = page;
  // The same path with backslashes must lead to the same page, so the separators have to be turned
  // round on the way.
  windowsStyle.replace(QLatin1Char('/'), QLatin1Char('\\'));
  runtime::SetControlText(kHelp, QStringLiteral("file://") + windowsStyle);
  EXPECT_EQ(browser->source(), QUrl::fromLocalFile(page));
}

TEST_F(ControlsTest, CanvasShowsTheDrawingLayersPictureAtItsSize) {
  // Creating the control also made the picture behind it, 200 x 150 as given in SetUp.
  const QImage *picture = runtime::CanvasBackingImage(kCanvas);
  ASSERT_NE(picture, nullptr);
  EXPECT_EQ(picture->size(), QSize(200, 150));
  ASSERT_TRUE(runtime::BeginDrawing(runtime::GetCanvasDrawTarget(kCanvas)));
  runtime::DrawBox(10, 10, 20, 20, 0xFF0000FFu);
  runtime::EndDrawing();
  // The control is rendered after the output was closed and must show the red box, and white
  // beside it.
  const QImage shown = runtime::GetControlHandle(kCanvas)->grab().toImage();
  EXPECT_EQ(shown.pixelColor(15, 15), QColor(255, 0, 0));
  EXPECT_EQ(shown.pixelColor(50, 50), QColor(255, 255, 255));

  runtime::SetControlBounds(kCanvas, runtime::kKeepCoordinate, runtime::kKeepCoordinate, 300, 250);
  // Asked for again because the resized canvas may have another image, and the old pointer must
  // not be relied on.
  picture = runtime::CanvasBackingImage(kCanvas);
  ASSERT_NE(picture, nullptr);
  EXPECT_EQ(picture->size(), QSize(300, 250));
  EXPECT_EQ(picture->pixelColor(15, 15), QColor(255, 0, 0)) << "the picture keeps its contents";
}

} // namespace
