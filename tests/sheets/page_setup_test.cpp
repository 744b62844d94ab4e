// The page set-up records: appending, updating and restoring a page's sheet set-up, and
// the sheet size taken from the printer's page.
#include "board/pending_margins.h"
#include "board/zoom.h"
#include "runtime/core/list.h"
#include "runtime/images.h"
#include "runtime/printing.h"
#include "sheets/page_setup.h"
#include "shell/board_scale.h"
#include "tests/support/worksheet_fixture.h"

#include <QFile>
#include <functional>
#include <optional>

namespace {

using namespace worksheettest;
using shell::DrawingObject;
using shell::Globals;
namespace K = shell::ObjectKindCodes;

// Checks how a page's sheet set-up travels from the window's controls and the global state into
// records of the shared object list and back, and how sheet size and margins are set from a
// printer page. Each test starts on page 2, a three-view A4 landscape sheet on plain paper, fills
// controls or records, calls one of the sheets functions and compares the list, the controls or
// the globals afterwards. Since all of this state is global, the order of calls matters: storing
// reads what was last put in the controls, and a later store finds the records of an earlier one.
class PageSetupTest : public WorksheetTest {
protected:
  void SetUp() override {
    WorksheetTest::SetUp();
    BuildWindowsForOpening();
    Globals.CurrentPage = 2;
    Globals.DocumentType = shell::DocumentTypeCodes::A4LandscapeThreeView;
    Globals.PaperStyle = shell::PaperStyleCodes::Plain;
  }

  // The inputs are chosen so that a lost conversion shows: a title holding the record separator, a
  // width with a leading blank and a trailing letter, a height that is no number, and a divider
  // position with a fraction. The test of appended records spells out what each one becomes.
  static void FillSetupControls() {
    runtime::SetControlText(C::SheetTitle, QStringLiteral("Würfel|Ansicht"));
    runtime::SetControlText(C::SheetDate, QStringLiteral("07.08.2025"));
    runtime::SetControlState(C::ScaleCombo, 4);
    runtime::SetControlState(C::UnitCombo, 1);
    runtime::SetControlText(C::BodyLength, QStringLiteral("12"));
    runtime::SetControlText(C::BodyWidth, QStringLiteral(" 7x"));
    runtime::SetControlText(C::BodyHeight, QStringLiteral("abc"));
    runtime::SetControlText(C::BodyLengthDecimals, QStringLiteral("5"));
    runtime::SetControlState(C::UnitCentimetre, 1);
    Globals.TaskNumber = 3;
    Globals.ViewDividerX = 210.6f;
    Globals.ViewDividerY = 150.25f;
    Globals.MitreLineExtent = 99.5f;
  }

  // Copies the list into a vector so that records can be reached by index. It is a snapshot, so
  // changes to the list after the call do not show in it.
  static std::vector<DrawingObject> Records() { return {shell::ObjectList.begin(), shell::ObjectList.end()}; }
};

TEST_F(PageSetupTest, AppendedRecordsCarryTheSetupOfTheCurrentPage) {
  FillSetupControls();
  // New records count on from this number, so the four expected here get the ids 41 to 44.
  Globals.LastObjectId = 40;
  // Differs from the plain paper set in SetUp, so the check below proves that the style is read
  // when the records are written.
  Globals.PaperStyle = shell::PaperStyleCodes::BlankDrawingSheet;
  Globals.RulingClass = shell::RulingClassCodes::NormalPaper;
  sheets::StorePageSheetSettings(0);
  const std::vector<DrawingObject> records = Records();
  // Stops the test on a wrong count, because the checks below index records 0 to 3 directly.
  ASSERT_EQ(records.size(), 4u);
  const std::uint8_t kinds[] = {K::SheetSetupTitle, K::SheetSetupDate, K::SheetSetupScale, K::SheetSetupUnit};
  for (std::size_t i = 0; i < records.size(); ++i) {
    EXPECT_EQ(records[i].Kind, kinds[i]);
    EXPECT_EQ(records[i].Id, 41 + static_cast<int>(i));
    EXPECT_EQ(records[i].Page, 2);
    EXPECT_EQ(records[i].PageDocType, shell::DocumentTypeCodes::A4LandscapeThreeView);
    EXPECT_EQ(records[i].PagePaperStyle, shell::PaperStyleCodes::BlankDrawingSheet) << "the page's codes";
    EXPECT_EQ(records[i].PageRulingClass, shell::RulingClassCodes::NormalPaper);
    EXPECT_EQ(records[i].GroupId, 0);
    EXPECT_EQ(records[i].Colour, 0);
  }
  EXPECT_EQ(records[0].Text, QStringLiteral("Würfel/Ansicht")); // the format cannot carry "|"
  EXPECT_EQ(records[0].X3, 3.0f);
  EXPECT_EQ(records[1].Text, QStringLiteral("07.08.2025"));
  EXPECT_EQ(records[2].Text, QStringLiteral("4"));
  // Sizes keep the leading number of their text: "12" gives 12, " 7x" gives 7 and "abc" gives 0.
  EXPECT_EQ(records[2].X1, 12.0f);
  EXPECT_EQ(records[2].Y1, 7.0f);
  EXPECT_EQ(records[2].X2, 0.0f);
  EXPECT_EQ(records[2].Y3, 5.0f);
  EXPECT_EQ(records[2].Y2, 150.25f);
  // The horizontal divider position goes into an integer field and is rounded, 210.6 to 211, while
  // the vertical one keeps its fraction in Y2.
  EXPECT_EQ(records[2].IntParam, 211);
  EXPECT_EQ(records[2].X3, 99.5f);
  EXPECT_EQ(records[3].Text, QStringLiteral("1"));
  // The unit's option states lie in X1, Y1 and X2. Only centimetre was switched on, so only Y1 is
  // 1.
  EXPECT_EQ(records[3].X1, 0.0f);
  EXPECT_EQ(records[3].Y1, 1.0f);
  EXPECT_EQ(records[3].X2, 0.0f);
  EXPECT_EQ(Globals.StoredPageTitle, QStringLiteral("Würfel/Ansicht"));
}

TEST_F(PageSetupTest, LinedSheetsGetOnlyTitleAndDate) {
  for (const int style : {shell::PaperStyleCodes::Squared, shell::PaperStyleCodes::LinedClass1,
                          shell::PaperStyleCodes::LinedClass4}) {
    // Without emptying the list, the second style would meet the page's records from the first and
    // update them instead of writing new ones.
    shell::EmptyAllObjectLists();
    Globals.PaperStyle = style;
    sheets::StorePageSheetSettings(0);
    std::vector<int> kinds;
    for (const DrawingObject &record : shell::ObjectList) {
      kinds.push_back(record.Kind);
    }
    EXPECT_EQ(kinds, (std::vector<int>{K::SheetSetupTitle, K::SheetSetupDate})) << style;
    EXPECT_EQ(shell::ObjectList.items().front().PagePaperStyle, style);
  }
}

TEST_F(PageSetupTest, RecordsAreInsertedAfterTheCurrentElement) {
  DrawingObject &first = shell::ObjectList.items().emplace_back();
  first.Id = 1;
  DrawingObject &last = shell::ObjectList.items().emplace_back();
  last.Id = 2;
  // Has to match the highest id made by hand, as the new records are numbered from it, here 3 to
  // 6.
  Globals.LastObjectId = 2;
  // Makes element 1 the current one while element 2 still follows, so inserting after the current
  // element differs from appending at the end.
  runtime::StepToFirstElement(shell::ObjectList);
  sheets::StorePageSheetSettings(0);
  std::vector<int> ids;
  for (const DrawingObject &record : shell::ObjectList) {
    ids.push_back(record.Id);
  }
  // The four records stand in rising order between 1 and 2, so each one goes in behind the one
  // before it. Inserting them all directly behind element 1 would give 6, 5, 4, 3.
  EXPECT_EQ(ids, (std::vector<int>{1, 3, 4, 5, 6, 2}));
}

// A new page's window writes the set-up as it opens, and its confirmation writes again: the
// page keeps one set, with the texts as confirmed.
TEST_F(PageSetupTest, APageWithItsSetUpWrittenGetsItUpdatedNotASecondSet) {
  FillSetupControls();
  sheets::StorePageSheetSettings(0);
  runtime::SetControlText(C::SheetTitle, QStringLiteral("Neu"));
  sheets::StorePageSheetSettings(0);
  std::vector<int> kinds;
  for (const DrawingObject &record : shell::ObjectList) {
    kinds.push_back(record.Kind);
    if (record.Kind == K::SheetSetupTitle) {
      EXPECT_EQ(record.Text, QStringLiteral("Neu"));
    }
  }
  EXPECT_EQ(kinds,
            (std::vector<int>{K::SheetSetupTitle, K::SheetSetupDate, K::SheetSetupScale, K::SheetSetupUnit}));
}

TEST_F(PageSetupTest, UpdateRewritesOnlyTheTextsOfEveryRecordOfThePage) {
  FillSetupControls();
  sheets::StorePageSheetSettings(0);
  // Stores a second set from the same controls under page 3, so that an update reaching beyond the
  // current page would show.
  Globals.CurrentPage = 3;
  sheets::StorePageSheetSettings(0); // another page keeps its own
  Globals.CurrentPage = 2;
  runtime::SetControlText(C::SheetTitle, QStringLiteral("Neu"));
  runtime::SetControlText(C::SheetDate, QStringLiteral("01.01.2030"));
  runtime::SetControlState(C::ScaleCombo, 2);
  runtime::SetControlState(C::UnitCombo, 2);
  runtime::SetControlText(C::BodyLength, QStringLiteral("99"));
  runtime::SetControlState(C::UnitMillimetre, 1);
  Globals.TaskNumber = 8;
  // With 1 the call rewrites existing records. The controls now differ from both stored sets, so
  // every field that keeps its old value was left alone on purpose.
  sheets::StorePageSheetSettings(1);
  for (const DrawingObject &record : shell::ObjectList) {
    const bool updated = record.Page == 2;
    switch (record.Kind) {
    case K::SheetSetupTitle:
      EXPECT_EQ(record.Text, updated ? QStringLiteral("Neu") : QStringLiteral("Würfel/Ansicht"));
      // The task number goes along with the title's text: 3 becomes 8 on page 2 and stays 3 on
      // page 3.
      EXPECT_EQ(record.X3, updated ? 8.0f : 3.0f);
      break;
    case K::SheetSetupDate:
      EXPECT_EQ(record.Text, updated ? QStringLiteral("01.01.2030") : QStringLiteral("07.08.2025"));
      break;
    case K::SheetSetupScale:
      EXPECT_EQ(record.Text, updated ? QStringLiteral("2") : QStringLiteral("4"));
      EXPECT_EQ(record.X1, 12.0f); // sizes are never rewritten
      break;
    case K::SheetSetupUnit:
      EXPECT_EQ(record.Text, updated ? QStringLiteral("2") : QStringLiteral("1"));
      EXPECT_EQ(record.Y1, 1.0f); // option states are never rewritten
      EXPECT_EQ(record.X2, 0.0f);
      break;
    default:
      // Widened to int so that the message shows a number, where a byte would be printed as a
      // character.
      FAIL() << "unexpected kind " << int{record.Kind};
    }
  }
}

TEST_F(PageSetupTest, NewTitleMovesThePagesPictures) {
  Globals.PictureFolder = storage() + QStringLiteral("/Shots");
  runtime::SetControlText(C::AssignmentTitle, QStringLiteral("Auftrag"));
  // The pictures lie under the picture folder, then the assignment's title, then the page's title,
  // so a new page title means a new folder name.
  temp_.write(QStringLiteral("Ablage/Shots/Auftrag/Seite 2/foto1.png"), "1");
  temp_.write(QStringLiteral("Ablage/Shots/Auftrag/Seite 2/foto2.png"), "2");
  runtime::SetControlText(C::SheetTitle, QStringLiteral("Seite 2"));
  // This first store makes "Seite 2" the remembered title, which names the folder the later update
  // moves from.
  sheets::StorePageSheetSettings(0);
  EXPECT_EQ(Globals.StoredPageTitle, QStringLiteral("Seite 2"));

  runtime::SetControlText(C::SheetTitle, QStringLiteral("Haus"));
  sheets::StorePageSheetSettings(1);
  // Reads the second picture, which shows that the move does not stop after the first file.
  EXPECT_EQ(temp_.read(QStringLiteral("Ablage/Shots/Auftrag/Haus/foto2.png")), QByteArray("2"));
  EXPECT_FALSE(QDir(storage() + QStringLiteral("/Shots/Auftrag/Seite 2")).exists());
  EXPECT_EQ(Globals.StoredPageTitle, QStringLiteral("Haus"));

  // Without pictures to move nothing is removed and the old title stays remembered.
  runtime::SetControlText(C::SheetTitle, QStringLiteral("../Garten"));
  // Takes away the folder of the remembered title, so the next update has nothing to move.
  QDir(storage() + QStringLiteral("/Shots/Auftrag/Haus")).removeRecursively();
  sheets::StorePageSheetSettings(1);
  EXPECT_EQ(Globals.StoredPageTitle, QStringLiteral("Haus"));
  // From the assignment's folder, "../Garten" would lead to Shots/Garten, so this is the place
  // where a folder would have turned up.
  EXPECT_FALSE(QDir(storage() + QStringLiteral("/Shots/Garten")).exists());
}

TEST_F(PageSetupTest, RestoreTakesTheLastRecordOfEachKindOfTheCurrentPage) {
  // Appends a record holding only page, kind and text, and hands back a reference so that the
  // caller can fill in the fields its case needs.
  const auto add = [](int page, std::uint8_t kind, const QString &text) -> DrawingObject & {
    DrawingObject &record = shell::ObjectList.items().emplace_back();
    record.Page = page;
    record.Kind = kind;
    record.Text = text;
    return record;
  };
  add(2, K::SheetSetupTitle, QStringLiteral("Alt")).X3 = 1;
  add(2, K::SheetSetupTitle, QStringLiteral("Neu")).X3 = 4.5f;
  // Stands behind both titles of page 2, so a restore that took the last title without looking at
  // the page would show this one.
  add(3, K::SheetSetupTitle, QStringLiteral("Andere Seite"));
  // Neither "kein" here nor "-2" in the unit record is a usable list position, and both combos are
  // expected to end at 0.
  DrawingObject &scale = add(2, K::SheetSetupScale, QStringLiteral("kein"));
  scale.X1 = 12.5f;
  scale.Y1 = 13.5f;
  scale.IntParam = 300;
  scale.Y2 = 20;
  scale.X3 = 30;
  DrawingObject &unit = add(2, K::SheetSetupUnit, QStringLiteral("-2"));
  unit.X1 = 1;
  add(2, K::SheetSetupDate, QStringLiteral("09.09.2009"));

  sheets::LoadPageSheetSettings();
  EXPECT_EQ(Text(C::SheetTitle), QStringLiteral("Neu"));
  EXPECT_EQ(Globals.StoredPageTitle, QStringLiteral("Neu"));
  EXPECT_EQ(Globals.TaskNumber, 4); // rounded half to even
  EXPECT_EQ(runtime::GetControlState(C::ScaleCombo), 0);
  // 12.5 becomes 12 and 13.5 becomes 14, since halves go to the even neighbour. The pair is
  // needed: cutting off would give 12 and 13, rounding up 13 and 14.
  EXPECT_EQ(Text(C::BodyLength), QStringLiteral("12"));
  EXPECT_EQ(Text(C::BodyWidth), QStringLiteral("14"));
  EXPECT_EQ(Globals.ViewDividerX, 300.0f); // a three-view sheet
  EXPECT_EQ(Globals.ViewDividerY, 20.0f);
  EXPECT_EQ(Globals.MitreLineExtent, 30.0f);
  EXPECT_EQ(runtime::GetControlState(C::UnitCombo), 0);
  EXPECT_EQ(runtime::GetControlState(C::UnitMetre), 1);
  EXPECT_EQ(Text(C::SheetDate), QStringLiteral("09.09.2009"));

  // Other sheets keep their view metrics; a page without records keeps the controls.
  Globals.DocumentType = shell::DocumentTypeCodes::A4Landscape;
  // Any value other than the record's 300 will do, as it shows that the restore left the divider
  // alone.
  Globals.ViewDividerX = 1;
  sheets::LoadPageSheetSettings();
  EXPECT_EQ(Globals.ViewDividerX, 1.0f);
  Globals.CurrentPage = 7;
  sheets::LoadPageSheetSettings();
  EXPECT_EQ(Text(C::SheetTitle), QStringLiteral("Neu"));
}

TEST_F(PageSetupTest, SheetSizeFollowsThePrinterPage) {
  // Expected sizes are given in cells and multiplied by this, so the checks hold at whatever cell
  // size the fixture has.
  const float cell = Globals.CellPixels;
  struct Case {
    double Width, Height;
    float SheetWidth, SheetHeight, Left, Top;
  };
  // Only a page wider than it is high counts as landscape, so the square 3000 by 3000 page gets
  // the portrait values. Landscape swaps the sheet's 42 and 59.4 cells and also the left and top
  // margins, 4 and 2.
  for (const Case c : {Case{3508, 2480, 59.4f, 42, 2, 4}, Case{2480, 3508, 42, 59.4f, 4, 2},
                       Case{3000, 3000, 42, 59.4f, 4, 2}}) {
    sheets::SetSheetSizeForPrinterPage(c.Width, c.Height);
    EXPECT_FLOAT_EQ(Globals.SheetWidth, c.SheetWidth * cell);
    EXPECT_FLOAT_EQ(Globals.SheetHeight, c.SheetHeight * cell);
    EXPECT_FLOAT_EQ(Globals.MarginLeft, c.Left * cell);
    EXPECT_FLOAT_EQ(Globals.MarginTop, c.Top * cell);
    EXPECT_FLOAT_EQ(Globals.MarginRight, 2 * cell);
    EXPECT_FLOAT_EQ(Globals.MarginBottom, 2 * cell);
    EXPECT_FLOAT_EQ(Globals.SheetBorder, 4 * cell);
  }

  // The printer dialog: a landscape page, then a cancelled dialog that changes nothing.
  runtime::QueueTextAnswer(storage() + QStringLiteral("/x.pdf|landscape"));
  // The answer must be queued before this call, which takes it as the dialog's result. The last
  // case above left the sheet 42 cells wide, so 59.4 can only come from the landscape answer.
  sheets::InitSheetSizeFromPrinter(1);
  EXPECT_FLOAT_EQ(Globals.SheetWidth, 59.4f * cell);
  runtime::QueueCancelAnswer();
  sheets::InitSheetSizeFromPrinter(1);
  EXPECT_FLOAT_EQ(Globals.SheetWidth, 59.4f * cell);
}

// The start chooses the default printer and leaves the margins to follow its page, at the
// start's cell size, once a sheet that sets none of its own first needs them; the print
// service is asked then. A printer chosen in the dialog before, or a sheet with margins of
// its own, takes their place; a cancelled dialog does not.
TEST_F(PageSetupTest, TheStartsMarginsFollowTheDefaultPrinterOnceASheetNeedsThem) {
  constexpr int kScreenDpi = 96;
  constexpr int kUnknownDocumentType = 99;
  constexpr int kStartLevel = 5;
  // Differs from the start's level, so that margins worked out at the later cell size would not
  // match those expected in cells of the start.
  constexpr int kZoomedLevel = 10;
  struct Margins {
    float Left, Right, Top; // in cells of the start
  };
  constexpr Margins kPortrait{4, 2, 2};
  constexpr Margins kLandscape{2, 2, 4};
  struct Case {
    const char *Name;
    std::function<void()> Between;   // after the start, before the sheet
    std::optional<Margins> Expected; // none: the default printer's page
    int Asked;                       // times the print service is asked for the default printer
  };
  const Case cases[] = {
      {"NothingBetween", [] {}, std::nullopt, 1},
      {"ALandscapePageChosenInTheDialog",
       [this] {
         runtime::QueueTextAnswer(storage() + QStringLiteral("/x.pdf|landscape"));
         sheets::InitSheetSizeFromPrinter(1);
       },
       kLandscape, 1},
      {"ACancelledDialog",
       [] {
         runtime::QueueCancelAnswer();
         sheets::InitSheetSizeFromPrinter(1);
       },
       std::nullopt, 1},
      {"ALandscapeSheetLaidOutFirst",
       [] {
         Globals.DocumentType = shell::DocumentTypeCodes::A4Landscape;
         // Laid out at the start's level, so this sheet's own margins come out in the same cells
         // as the expected ones.
         board::ApplyZoomLevel(kStartLevel);
       },
       kLandscape, 0},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.Name);
    // The case before ends at the zoomed level, so the scale is applied again before the start's
    // cell size is read.
    shell::ApplyDisplayScale(kScreenDpi);
    const float startCell = Globals.CellPixels;
    // Three different marker values, so that a sheet size or border written by the start would be
    // noticed.
    Globals.SheetWidth = 1;
    Globals.SheetHeight = 2;
    Globals.SheetBorder = 3;
    Globals.MarginLeft = Globals.MarginRight = Globals.MarginTop = 0;
    // The counter runs on across the cases, so only its growth from here is compared.
    const int asked = runtime::DefaultPrinterQueries();

    sheets::InitSheetSizeFromPrinter(0);
    EXPECT_EQ(runtime::DefaultPrinterQueries(), asked) << "the start asks nothing";
    EXPECT_EQ(Globals.MarginLeft, 0.0f);
    EXPECT_EQ(Globals.SheetWidth, 1.0f) << "the sheet stays as the start screen has it";
    EXPECT_EQ(Globals.SheetHeight, 2.0f);
    EXPECT_EQ(Globals.SheetBorder, 3.0f);

    c.Between();
    Globals.DocumentType = kUnknownDocumentType;
    // Laying out a sheet of a type without margins of its own is what brings the waiting margins
    // into force.
    board::ApplyZoomLevel(kZoomedLevel);
    EXPECT_EQ(runtime::DefaultPrinterQueries(), asked + c.Asked);
    // The page size is read only after the query count was checked, so these calls cannot disturb
    // it. They run in every case, because the argument of value_or is evaluated even when a value
    // is present.
    const Margins expected = c.Expected.value_or(
        runtime::GetPrinterPageWidth() > runtime::GetPrinterPageHeight() ? kLandscape : kPortrait);
    EXPECT_FLOAT_EQ(Globals.MarginLeft, expected.Left * startCell);
    EXPECT_FLOAT_EQ(Globals.MarginRight, expected.Right * startCell);
    EXPECT_FLOAT_EQ(Globals.MarginTop, expected.Top * startCell);
    // Leaves no margins waiting that the next case or test could pick up.
    board::DeferSheetMargins(nullptr);
  }
}

} // namespace
