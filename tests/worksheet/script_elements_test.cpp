// Script elements: where a committed element goes, the records each kind makes, what a
// failed commit leaves, and the soft delete with its undo and redo.
#include "board/board_globals.h"
#include "runtime/core/text.h"
#include "runtime/dialogs.h"
#include "runtime/fonts.h"
#include "runtime/image_files.h"
#include "runtime/images.h"
#include "shell/board_items.h"
#include "shell/codes.h"
#include "tests/support/dialog_script.h"
#include "tests/worksheet/script_fixture.h"
#include "worksheet/edited_object.h"
#include "worksheet/script_elements.h"

#include <QDir>
#include <QFile>
#include <QImage>

namespace scripttest {
namespace {

namespace Modes = shell::WorkModeCodes;
namespace Kinds = shell::ScriptElementKindCodes;
namespace Images = shell::ImageNumbers;

// Runs commits and soft deletions on a script held in the object list and checks the records, the
// history of steps and the buttons. An element is a head followed by its line records, tied
// together by the head's id as GroupId. Old versions and deleted elements stay in the list with
// Suppressed set, so undo and redo switch that flag instead of moving records.
class ScriptElements : public ScriptDocumentTest {
protected:
  // The commit takes its input from global state: the work mode selects the text path,
  // ScriptElementKind the record kind, and the editor control holds the text. Set SelectedObjectId
  // before calling, as it decides the place.
  void CommitText(const QString &text, int kind = Kinds::Text) {
    Globals.WorkMode = Modes::TextBoxEntry;
    Globals.ScriptElementKind = kind;
    runtime::SetControlText(C::BoardTextEditor, text);
    worksheet::CommitScriptElement(0);
  }
  testsupport::ScriptedDialogs dialogs_;
};

// The script used by the ordering cases: a chapter (1, 2), a text (3, 4), a text (5, 6).
void PutThreeElements() {
  // Each element takes two ids, head and one line, so the next free id is 7.
  ScriptDocumentTest::PutText(1, K::ScriptChapter, 1);
  ScriptDocumentTest::PutText(3, K::ScriptText, 1);
  ScriptDocumentTest::PutText(5, K::ScriptText, 1);
}

struct OrderCase {
  const char *What;
  std::int32_t Marked;
  bool Before;
  std::vector<std::int32_t> Order; // 7 and 8: the new element's head and line
};

// The new records go into the list by position, not by id. With element 3 marked and "after"
// chosen, the place is behind its last record 4, which gives 1, 2, 3, 4, 7, 8, 5, 6; right behind
// the head would split the element.
TEST_F(ScriptElements, ANewElementGoesWhereTheMarkerAndItsOptionSay) {
  const OrderCase cases[] = {
      {"no marked element: the front", -1, false, {7, 8, 1, 2, 3, 4, 5, 6}},
      {"after the marked element's last record", 3, false, {1, 2, 3, 4, 7, 8, 5, 6}},
      {"before the marked element", 3, true, {1, 2, 7, 8, 3, 4, 5, 6}},
      {"after the first chapter, id 1", 1, false, {1, 2, 7, 8, 3, 4, 5, 6}},
      {"before the first chapter, id 1", 1, true, {7, 8, 1, 2, 3, 4, 5, 6}},
      {"after the last element", 5, false, {1, 2, 3, 4, 5, 6, 7, 8}},
  };
  for (const OrderCase &c : cases) {
    SCOPED_TRACE(c.What);
    runtime::EmptyList(shell::ObjectList);
    // Reset with the list, so that the new element gets the ids 7 and 8 in each case.
    Globals.LastObjectId = 0;
    PutThreeElements();
    Globals.SelectedObjectId = c.Marked;
    runtime::SetControlState(c.Before ? C::InsertBeforeOption : C::InsertAfterOption, 1);
    CommitText(QStringLiteral("neu"));
    EXPECT_EQ(ListIds(), c.Order);
  }
}

// A commit inserts among existing records, and this guards against a field being dropped or mixed
// up on the way. The fields get values other than zero, because a lost zero would not show.
TEST_F(ScriptElements, ACommitKeepsEveryFieldOfTheOtherRecords) {
  DrawingObject &setup = Put(1, 1, K::SheetSetupScale, 12.5F);
  setup.Colour = 0x123456;
  setup.Layer = 2;
  setup.X3 = 3;
  setup.Y4 = 4;
  setup.AngleOffset = 7;
  setup.Radius = 9;
  setup.IntParam = 5;
  setup.Text = QStringLiteral("3");
  PutText(2, K::ScriptChapter, 1);
  // Copied by value before the commit; a pointer into the list would compare the record with
  // itself.
  const DrawingObject before = *Find(1);
  Globals.SelectedObjectId = 2;
  CommitText(QStringLiteral("neu"));
  const DrawingObject *after = Find(1);
  ASSERT_NE(after, nullptr);
  EXPECT_EQ(after->Colour, before.Colour);
  EXPECT_EQ(after->Layer, before.Layer);
  EXPECT_EQ(after->X3, before.X3);
  EXPECT_EQ(after->Y4, before.Y4);
  EXPECT_EQ(after->AngleOffset, before.AngleOffset);
  EXPECT_EQ(after->Radius, before.Radius);
  EXPECT_EQ(after->IntParam, before.IntParam);
  EXPECT_EQ(after->Text, before.Text);
  EXPECT_EQ(after->Kind, before.Kind);
}

TEST_F(ScriptElements, AThreeLineTextMakesAHeadAndThreeLinesOfItsKind) {
  PutText(1, K::ScriptChapter, 1);
  Globals.SelectedObjectId = 1;
  Globals.ScriptLineCounter = 40;
  CommitText(QStringLiteral("eins\nzwei\ndrei"), Kinds::KeySentence);
  const DrawingObject *head = Find(3);
  ASSERT_NE(head, nullptr);
  EXPECT_EQ(head->GroupId, 3);
  EXPECT_EQ(head->Kind, K::ScriptKeySentence);
  EXPECT_EQ(head->Value, 3.0F);
  EXPECT_EQ(head->IntParam, 40);
  EXPECT_EQ(head->Text, QStringLiteral("1")) << "the marked element's id";
  const QStringList texts{QStringLiteral("eins"), QStringLiteral("zwei"), QStringLiteral("drei")};
  for (int i = 0; i < 3; ++i) {
    const DrawingObject *line = Find(4 + i);
    ASSERT_NE(line, nullptr);
    EXPECT_EQ(line->GroupId, 3);
    EXPECT_EQ(line->Kind, K::ScriptKeySentence);
    EXPECT_EQ(line->IntParam, 40 + i);
    EXPECT_EQ(line->Text, texts[i]);
  }
  EXPECT_EQ(Globals.ScriptLineCounter, 43);
  // A new element is entered in the same history as a deletion, so that undo can hide it. Entries
  // count from 1, hence index 1 for the first.
  EXPECT_EQ(shell::DeletedGroupCount, 1);
  EXPECT_EQ(shell::DeletedGroupIds[1].GroupId, 3);
  EXPECT_FALSE(runtime::IsControlDisabled(C::UndoButton));
  EXPECT_TRUE(runtime::IsControlHidden(C::BoardTextEditor));
  EXPECT_EQ(Globals.ScriptElementEditOpen, 0);
}

// The old version 3, 4, 5 stays in place but hidden, and the new one, 8 and 9, follows directly
// behind it and before 6. Keeping both lets one undo swap which of them is shown.
TEST_F(ScriptElements, AnEditReplacesTheElementAndKeepsItsOldVersionHiddenBeforeIt) {
  PutText(1, K::ScriptChapter, 1);
  PutText(3, K::ScriptText, 2);
  PutText(6, K::ScriptText, 1);
  Globals.SelectedObjectId = 3;
  Globals.ScriptElementEditOpen = 1;
  runtime::SetControlState(C::InsertBeforeOption, 1); // an edit replaces in place whatever the option
  CommitText(QStringLiteral("neu"));
  EXPECT_EQ(ListIds(), (std::vector<std::int32_t>{1, 2, 3, 4, 5, 8, 9, 6, 7}));
  EXPECT_EQ(Suppressed(), (std::vector<std::uint8_t>{0, 0, 1, 1, 1, 0, 0, 0, 0}));
  // Two entries with the same Step value make up this edit, so undo moves the position from 2 to 0
  // at once. With separate steps, one undo would leave both versions shown or both hidden.
  ASSERT_EQ(shell::DeletedGroupCount, 2);
  EXPECT_EQ(shell::DeletedGroupIds[1].GroupId, 8) << "the new id first";
  EXPECT_EQ(shell::DeletedGroupIds[2].GroupId, 3);
  EXPECT_EQ(shell::DeletedGroupIds[1].Step, shell::DeletedGroupIds[2].Step) << "one step";

  // Undone and redone as one step.
  shell::UndoScriptStep();
  EXPECT_EQ(Suppressed(), (std::vector<std::uint8_t>{0, 0, 0, 0, 0, 1, 1, 0, 0}));
  EXPECT_EQ(shell::DeletedGroupPosition, 0);
  shell::RedoScriptStep();
  EXPECT_EQ(Suppressed(), (std::vector<std::uint8_t>{0, 0, 1, 1, 1, 0, 0, 0, 0}));
  EXPECT_EQ(shell::DeletedGroupPosition, 2);
}

// An empty text ends the commit before any record or history entry is made. The old element was
// hidden when it was opened, so the failed commit has to show it again, or it would vanish with no
// step to bring it back.
TEST_F(ScriptElements, AnEditCommittedEmptyShowsTheOldElementAgainAndRecordsNoStep) {
  PutText(1, K::ScriptChapter, 1);
  PutText(3, K::ScriptText, 1);
  for (const std::int32_t id : {3, 4}) {
    const_cast<DrawingObject *>(Find(id))->Suppressed = 1; // hidden while open in the editor
  }
  Globals.SelectedObjectId = 3;
  Globals.ScriptElementEditOpen = 1;
  // Answers the message about the missing text that the commit brings up.
  runtime::QueueButtonAnswer(runtime::ResultOk);
  CommitText(QString());
  EXPECT_EQ(ListIds(), (std::vector<std::int32_t>{1, 2, 3, 4}));
  EXPECT_EQ(Suppressed(), (std::vector<std::uint8_t>{0, 0, 0, 0}));
  EXPECT_EQ(shell::DeletedGroupCount, 0);
  const auto shown = runtime::DialogLog();
  ASSERT_FALSE(shown.empty());
  EXPECT_EQ(shown.back().Title, QStringLiteral("Text speichern"));
  EXPECT_EQ(shown.back().Text, QStringLiteral("Kein Text vorhanden, daher Abbruch"));
}

// The height is the number of lines but at least 2 cells: one line gives 2, two give 2, three give
// 3. There is one head, one record per line, and a layer record where the field has layers and the
// layer text is not empty.
TEST_F(ScriptElements, AFormulaTakesItsHeightFromItsLineBreaksAndSkipsEmptyLayers) {
  PutText(1, K::ScriptChapter, 1);
  Globals.SelectedObjectId = 1;
  runtime::StepToLastElement(shell::BoardSprites);
  shell::BoardSprite &box = *runtime::AddElementAfterCurrent(shell::BoardSprites);
  box.Name = shell::BoardItemNames::CalcBox.toString();
  box.X = 90;
  box.Y = 150;
  // Layer6 goes into TwoPerCellText and Field into CalcBoxField. Together they decide whether a
  // TaskBoxLayer2 record is expected.
  struct FormulaCase {
    const char *What;
    QString Term;
    QString Layer6;
    int Field;
    float Height; // cells
    std::vector<std::uint8_t> Kinds;
  };
  const FormulaCase cases[] = {
      {"one line, no layer", QStringLiteral("3+4"), QString(), 1, 2, {K::TaskBox, K::TaskBox}},
      {"two lines and a layer",
       QStringLiteral("12\r34"),
       QStringLiteral("a"),
       6,
       2,
       {K::TaskBox, K::TaskBox, K::TaskBox, K::TaskBoxLayer2}},
      {"three lines",
       QStringLiteral("1\r2\r3"),
       QString(),
       1,
       3,
       {K::TaskBox, K::TaskBox, K::TaskBox, K::TaskBox}},
      {"layers of a field that is no task box",
       QStringLiteral("1"),
       QStringLiteral("a"),
       2,
       2,
       {K::TaskBox, K::TaskBox}},
  };
  // The board shows the new formula at once, in the task box's fonts (its layers included), as
  // the start-up makes them.
  runtime::MakeFont(shell::FontNumbers::TaskLayerSmall, QStringLiteral("Courier New"), 7);
  runtime::MakeFont(shell::FontNumbers::TaskLayerMedium, QStringLiteral("Courier New"), 12);
  runtime::MakeFont(shell::FontNumbers::TaskLayerLarge, QStringLiteral("Courier New"), 18);
  const float cell = Globals.CellPixels;
  for (const FormulaCase &c : cases) {
    SCOPED_TRACE(c.What);
    runtime::EmptyList(shell::ObjectList);
    PutText(1, K::ScriptChapter, 1);
    Globals.LastObjectId = 2;
    Globals.SelectedObjectId = 1;
    // Each commit parks the box beyond the sheet, so it is put back before the next case.
    shell::SelectBoardSprite(shell::BoardSprites, shell::BoardItemNames::CalcBox)->X = 90;
    shell::SelectBoardSprite(shell::BoardSprites, shell::BoardItemNames::CalcBox)->Y = 150;
    Globals.TermText = c.Term;
    Globals.TwoPerCellText = c.Layer6;
    Globals.CalcBoxField = c.Field;
    Globals.WorkMode = Modes::TaskBoxEntry;
    worksheet::CommitScriptElement(0);
    std::vector<std::uint8_t> kinds;
    for (const DrawingObject &record : shell::ObjectList) {
      // Ids 1 and 2 belong to the chapter; higher ones come from the commit.
      if (record.Id > 2) {
        kinds.push_back(record.Kind);
      }
    }
    EXPECT_EQ(kinds, c.Kinds);
    const DrawingObject *head = Find(3);
    ASSERT_NE(head, nullptr);
    EXPECT_FLOAT_EQ(head->Y2, (c.Height) * cell);
    // Unlike the head of a text, the head of a formula does not carry the marked element's id as
    // its text.
    EXPECT_EQ(head->Text, QString());
  }
  EXPECT_GT(shell::SelectBoardSprite(shell::BoardSprites, shell::BoardItemNames::CalcBox)->X,
            Globals.SheetWidth)
      << "the box is parked";
}

// Adds a picture folder, the file name field and a marked chapter with ids 1 and 2, so the first
// picture element gets id 3.
class ScriptPictures : public ScriptElements {
protected:
  void SetUp() override {
    ScriptElements::SetUp();
    Globals.PictureFolder = temp_.file(QStringLiteral("Bilder"));
    ASSERT_TRUE(QDir().mkpath(Globals.PictureFolder));
    runtime::CreateTextFieldControl(C::PictureFileField, 0, 0, 100, 20, QString());
    PutText(1, K::ScriptChapter, 1);
    Globals.SelectedObjectId = 1;
    Globals.WorkMode = Modes::PictureBox;
  }
  void TearDown() override {
    // Images are kept under fixed numbers outside the fixture, so they are released here. Some
    // commits dispose of them already, hence the test before each release.
    for (const int image :
         {Images::BoxPicture, Images::BoxPictureScaled, Images::ScriptPictureFirst,
          Images::ScriptPictureSecond, Images::PictureChoiceFirst, Images::PictureChoiceSecond}) {
      if (runtime::IsImageValid(image)) {
        runtime::DisposeImage(image);
      }
    }
    runtime::EmptyList(shell::BoardSprites);
    ScriptElements::TearDown();
  }
  // The picture box of 6 by 4 cells with a picture loaded.
  static void PlacePictureBox() {
    // The sizes fit cells of 15 pixels: 6 by 4 cells less 0.8 cell each way is 5.2 by 3.2 cells,
    // or 78 by 48 pixels, the size of the scaled image.
    const float cell = Globals.CellPixels;
    runtime::MakeImage(Images::BoxPicture, 40, 20);
    runtime::MakeImage(Images::BoxPictureScaled, 78, 48);
    runtime::StepToLastElement(shell::BoardSprites);
    shell::BoardSprite &box = *runtime::AddElementAfterCurrent(shell::BoardSprites);
    box.Name = shell::BoardItemNames::PictureBox.toString();
    box.X = 100;
    box.Y = 200;
    box.Width = 6 * cell;
    box.Height = 4 * cell;
    // Folder and extension differ from what is stored: the element keeps the stem alone and
    // becomes "foto.png" in the picture folder.
    runtime::SetControlText(C::PictureFileField, QStringLiteral("/anderswo/foto.jpg"));
  }
  testsupport::TempFolder temp_;
};

// Board size and stored size differ: the record keeps the inner size 78 by 48, while the file has
// four times that, 312 by 192 with 15-pixel cells.
TEST_F(ScriptPictures, ASinglePictureIsStoredAtFourTimesTheBoxInnerSize) {
  PlacePictureBox();
  runtime::SetControlHidden(C::BoardTextEditor, true); // started from the script menu: no caption
  Globals.EmbeddedPictureLayout = 0;
  worksheet::CommitScriptElement(0);
  const float cell = Globals.CellPixels;
  const DrawingObject *head = Find(3);
  ASSERT_NE(head, nullptr);
  EXPECT_EQ(head->Kind, K::Picture);
  EXPECT_EQ(head->GroupId, 3);
  EXPECT_EQ(head->Text, QStringLiteral("foto.png"));
  EXPECT_FLOAT_EQ(head->X2, 78);
  EXPECT_FLOAT_EQ(head->Y2, 48);
  EXPECT_EQ(ListIds(), (std::vector<std::int32_t>{1, 2, 3})) << "no caption lines";
  const QImage stored(QDir(Globals.PictureFolder).filePath(QStringLiteral("foto.png")));
  EXPECT_EQ(stored.width(), runtime::RoundToInteger((6 * cell - 0.8 * cell) * 4));
  EXPECT_EQ(stored.height(), runtime::RoundToInteger((4 * cell - 0.8 * cell) * 4));
  // MarkerTo holds width and height here, not a second corner, while MarkerFrom holds the
  // position.
  EXPECT_FLOAT_EQ(board::MarkerTo.X, 78);
  EXPECT_FLOAT_EQ(board::MarkerTo.Y, 48);
  // The picture is centred between the borders and then moved right by one and a half borders.
  // With a sheet of 600 and a border of 20, that is (600 - 40 - 78) / 2 + 30 = 271.
  const double centred = (Globals.SheetWidth - 2 * Globals.SheetBorder - 78) / 2 + Globals.SheetBorder * 1.5;
  EXPECT_FLOAT_EQ(board::MarkerFrom.X, static_cast<float>(runtime::RoundToInteger(centred)));
  // A successful commit uses up the loaded image and the box sprite, which is why the second
  // picture needs PlacePictureBox again.
  EXPECT_FALSE(runtime::IsImageValid(Images::BoxPicture));
  EXPECT_EQ(shell::SelectBoardSprite(shell::BoardSprites, shell::BoardItemNames::PictureBox), nullptr);

  // A second picture of the same stem gets a name of its own.
  PlacePictureBox();
  worksheet::CommitScriptElement(0);
  EXPECT_TRUE(QFile::exists(QDir(Globals.PictureFolder).filePath(QStringLiteral("foto_2.png"))));
}

// The visible editor is what turns the caption on. Its two lines become records 4 and 5 in the
// picture's group, and both carry the line counter's value 7. The head's IntParam holds the
// layout, here 1.
TEST_F(ScriptPictures, APictureWithACaptionGetsOneCaptionLinePerEditorLine) {
  PlacePictureBox();
  runtime::SetControlHidden(C::BoardTextEditor, false);
  runtime::SetControlText(C::BoardTextEditor, QStringLiteral("Bild 1\nQuelle"));
  Globals.EmbeddedPictureLayout = 1;
  Globals.ScriptLineCounter = 7;
  worksheet::CommitScriptElement(0);
  ASSERT_EQ(ListIds(), (std::vector<std::int32_t>{1, 2, 3, 4, 5}));
  for (const std::int32_t id : {4, 5}) {
    EXPECT_EQ(Find(id)->Kind, K::ScriptPictureCaption);
    EXPECT_EQ(Find(id)->GroupId, 3);
    EXPECT_EQ(Find(id)->IntParam, 7) << "not advanced";
  }
  EXPECT_EQ(Find(3)->IntParam, 1);
}

// With the argument 1 the commit reads the two script pictures, their path fields and the caption
// editor instead of the picture box. A tall 100 by 300 and a wide 500 by 50 picture both end up as
// 1280 by 800, four times the 320 by 200 of the choice images.
TEST_F(ScriptPictures, TwoPicturesAreStoredAtTheSameSizeWhateverTheirShape) {
  runtime::MakeImage(Images::PictureChoiceFirst, 320, 200);
  runtime::MakeImage(Images::PictureChoiceSecond, 320, 200);
  runtime::MakeImage(Images::ScriptPictureFirst, 100, 300);
  runtime::MakeImage(Images::ScriptPictureSecond, 500, 50);
  runtime::CreateTextFieldControl(C::PictureChoiceFirstPath, 0, 0, 100, 20, QStringLiteral("/a/hoch.png"));
  runtime::CreateTextFieldControl(C::PictureChoiceSecondPath, 0, 0, 100, 20, QStringLiteral("/b/breit.jpg"));
  runtime::CreateEditorControl(C::CaptionEditor, 0, 0, 100, 20);
  runtime::SetControlText(C::CaptionEditor, QStringLiteral("Zwei Bilder"));
  Globals.EmbeddedPictureLayout = 2;
  worksheet::CommitScriptElement(1);
  ASSERT_EQ(ListIds(), (std::vector<std::int32_t>{1, 2, 3, 4, 5}));
  // Value gives the place within the pair, 1 or 2. The second picture belongs to the first one's
  // group, so the pair and its caption are hidden and shown together.
  EXPECT_EQ(Find(3)->Value, 1.0F);
  EXPECT_EQ(Find(3)->IntParam, 2);
  EXPECT_EQ(Find(3)->Text, QStringLiteral("hoch.png"));
  EXPECT_EQ(Find(4)->Value, 2.0F);
  EXPECT_EQ(Find(4)->IntParam, 2);
  EXPECT_EQ(Find(4)->GroupId, 3);
  EXPECT_EQ(Find(5)->Kind, K::ScriptPictureCaption);
  // The caption spans the pair: from the left picture's left edge to the right one's right edge.
  EXPECT_EQ(Find(5)->X1, Find(3)->X1);
  EXPECT_FLOAT_EQ(Find(5)->X1 + Find(5)->X2, Find(4)->X1 + Find(4)->X2);
  for (const char *name : {"hoch.png", "breit.png"}) {
    const QImage stored(QDir(Globals.PictureFolder).filePath(QString::fromLatin1(name)));
    EXPECT_EQ(stored.size(), QSize(1280, 800)) << name;
  }
  EXPECT_EQ(Globals.ScriptElementEditOpen, 0) << "left to the picture-choice window";
}

// The file has to be written before any record is made. When that fails, the list still ends at id
// 2 and the history stays empty, so no element refers to a picture that does not exist.
TEST_F(ScriptPictures, APictureThatCannotBeWrittenIsReportedAndMakesNoElement) {
  // A file where the picture folder should be: nothing can be written into it.
  Globals.PictureFolder = temp_.write(QStringLiteral("keinOrdner"), "x");
  PlacePictureBox();
  runtime::QueueButtonAnswer(runtime::ResultOk);
  worksheet::CommitScriptElement(0);
  EXPECT_EQ(ListIds(), (std::vector<std::int32_t>{1, 2}));
  EXPECT_EQ(shell::DeletedGroupCount, 0);
  const auto shown = runtime::DialogLog();
  ASSERT_FALSE(shown.empty());
  EXPECT_EQ(shown.back().Title, QStringLiteral("Speichern"));
  // Just the beginning is compared; what follows the colon is left open.
  EXPECT_TRUE(shown.back().Text.startsWith(QStringLiteral("speichern fehlgeschlagen: ")));
}

// --- The chapter test

TEST_F(ScriptElements, OnlyAChapterRecordCountsAsAChapter) {
  EXPECT_EQ(worksheet::HasScriptChapters(), 0);
  PutText(1, K::ScriptSection, 1);
  EXPECT_EQ(worksheet::HasScriptChapters(), 0);
  // Id 3 in group 9 is no head, and it is hidden as well, so neither property may be used to leave
  // a record out.
  Put(3, 1, K::ScriptChapter, 0, 9).Suppressed = 1; // a hidden line of a chapter counts
  EXPECT_EQ(worksheet::HasScriptChapters(), 1);
}

// --- Soft delete

TEST_F(ScriptElements, ADeletionHidesTheWholeElementAndUndoAndRedoToggleIt) {
  // Ids 1 and 2 are the chapter, 3 to 5 the text. Deleting group 3 flags its three records and
  // leaves the chapter shown.
  PutText(1, K::ScriptChapter, 1);
  PutText(3, K::ScriptText, 2);
  worksheet::SoftDeleteObjectGroup(3);
  EXPECT_EQ(Suppressed(), (std::vector<std::uint8_t>{0, 0, 1, 1, 1}));
  EXPECT_FALSE(runtime::IsControlDisabled(C::UndoButton));
  EXPECT_TRUE(shell::IsGroupSoftDeleted(3));
  shell::UndoScriptStep();
  EXPECT_EQ(Suppressed(), (std::vector<std::uint8_t>{0, 0, 0, 0, 0}));
  EXPECT_TRUE(runtime::IsControlDisabled(C::UndoButton));
  EXPECT_FALSE(runtime::IsControlDisabled(C::RedoButton));
  EXPECT_FALSE(shell::IsGroupSoftDeleted(3));
  shell::UndoScriptStep(); // nothing left: only greys the button
  EXPECT_EQ(Suppressed(), (std::vector<std::uint8_t>{0, 0, 0, 0, 0}));
  shell::RedoScriptStep();
  EXPECT_EQ(Suppressed(), (std::vector<std::uint8_t>{0, 0, 1, 1, 1}));
  EXPECT_TRUE(runtime::IsControlDisabled(C::RedoButton));
  // A redo with nothing left must not push the position past the last entry, so it stays at 1.
  shell::RedoScriptStep();
  EXPECT_EQ(shell::DeletedGroupPosition, 1);
}

// An undone deletion keeps its entry when a new one follows: the count is 2, with 3 taken back and
// 5 in force. Redo and undo must both skip the first entry, or element 3 would be hidden again
// without the user having deleted it again.
TEST_F(ScriptElements, ANewDeletionAfterAnUndoLeavesNothingToRedo) {
  PutText(1, K::ScriptChapter, 1);
  PutText(3, K::ScriptText, 1);
  PutText(5, K::ScriptText, 1);
  worksheet::SoftDeleteObjectGroup(3);
  shell::UndoScriptStep();
  worksheet::SoftDeleteObjectGroup(5);
  EXPECT_EQ(shell::DeletedGroupCount, 2);
  EXPECT_EQ(shell::DeletedGroupPosition, 2);
  shell::RedoScriptStep();
  EXPECT_EQ(Suppressed(), (std::vector<std::uint8_t>{0, 0, 0, 0, 1, 1})) << "the taken-back one stays shown";
  shell::UndoScriptStep();
  EXPECT_EQ(Suppressed(), (std::vector<std::uint8_t>{0, 0, 0, 0, 0, 0}));
  EXPECT_EQ(shell::DeletedGroupPosition, 0) << "the entry taken back before is passed over";
  EXPECT_TRUE(runtime::IsControlDisabled(C::UndoButton));
  shell::UndoScriptStep(); // and never hides again what the first undo showed
  EXPECT_EQ(Suppressed(), (std::vector<std::uint8_t>{0, 0, 0, 0, 0, 0}));
  shell::RedoScriptStep();
  EXPECT_EQ(Suppressed(), (std::vector<std::uint8_t>{0, 0, 0, 0, 1, 1})) << "the newer deletion done again";
}

// Eleven elements of two records get the head ids 1, 3, up to 21. Taking back all eleven steps
// shows that growing the table kept the earlier entries; the last check covers all 22 records.
TEST_F(ScriptElements, TheEleventhDeletionGrowsTheHistoryAndLosesNothing) {
  for (int i = 0; i < 11; ++i) {
    PutText(1 + 2 * i, K::ScriptText, 1);
  }
  for (int i = 0; i < 11; ++i) {
    worksheet::SoftDeleteObjectGroup(1 + 2 * i);
  }
  EXPECT_EQ(shell::DeletedGroupCount, 11);
  EXPECT_EQ(shell::DeletedGroupIdsLimit(), 20);
  for (int i = 0; i < 11; ++i) {
    shell::UndoScriptStep();
  }
  EXPECT_EQ(Suppressed(), std::vector<std::uint8_t>(22, 0));
}

// Zero is the GroupId of records that belong to no group. Treated as a normal id, it would match
// both records here and hide unrelated objects in one go.
TEST_F(ScriptElements, AGroupIdOfZeroSuppressesNothing) {
  Put(1, 1, K::ThinLine, 0, 0);
  Put(2, 1, K::ScriptText, 0, 0);
  worksheet::SoftDeleteObjectGroup(0);
  EXPECT_EQ(Suppressed(), (std::vector<std::uint8_t>{0, 0}));
  EXPECT_EQ(shell::DeletedGroupCount, 0);
}

// Releasing an object normally clears its Suppressed flag. An element whose deletion is in force
// is the exception, since a tool that still holds it would otherwise undo the deletion without a
// step.
TEST_F(ScriptElements, ADeletedElementStaysHiddenWhenATheToolReleasesIt) {
  PutText(1, K::ScriptChapter, 1);
  PutText(3, K::ScriptText, 1);
  worksheet::SoftDeleteObjectGroup(3);
  Globals.WorkMode = Modes::TextBoxEntry;
  Globals.EditedObjectId = 3;
  worksheet::ReleaseEditedObject();
  EXPECT_EQ(Suppressed(), (std::vector<std::uint8_t>{0, 0, 1, 1}));
  // After an undo the element is no longer deleted: a release shows it.
  shell::UndoScriptStep();
  // Hidden by hand, as an open editor would leave it, with no deletion in force after the undo.
  // The same release must now clear the flag.
  const_cast<DrawingObject *>(Find(3))->Suppressed = 1;
  Globals.EditedObjectId = 3;
  worksheet::ReleaseEditedObject();
  EXPECT_EQ(Find(3)->Suppressed, 0);
}

} // namespace
} // namespace scripttest
