// The cover page and the table of contents of a script, drawn on the board: where each text
// stands and in which size at zoom 5 and 10, which entries the contents list, where a long
// list goes on to a second photo, and when the photos are written and shown.
#include "runtime/menus.h"
#include "runtime/text_drawing.h"
#include "shell/menu_tables.h"
#include "tests/support/temp_folder.h"
#include "tests/worksheet/script_fixture.h"
#include "worksheet/board_photos.h"
#include "worksheet/cover_page.h"
#include "worksheet/script_menu.h"

#include <QFile>
#include <QFontInfo>
#include <cmath>

namespace scripttest {
namespace {

namespace Items = shell::ItemNumbers;
namespace W = shell::WindowNumbers;
using runtime::RoundToInteger;

// The tests draw a page on the board while a recorder installed in SetUp appends each drawn text
// to drawn_, with its place, pixel size and weight. They then look texts up by their wording and
// compare them with places computed from Globals.SheetBorder and Globals.CellPixels, so the
// expectations follow the zoom. Photos go to a temporary folder, where the tests check which
// numbered files exist. Since drawn_ grows with each drawing, a test that draws twice and compares
// has to clear it in between.
struct Drawn {
  int X = 0;
  int Y = 0;
  QString Text;
  int Pixels = 0;
  bool Bold = false;
};

class CoverAndContents : public ScriptDocumentTest {
protected:
  void SetUp() override {
    ScriptDocumentTest::SetUp();
    Globals.PictureFolder = pictures_.path() + u'/';
    // The menu has to exist before entries are added to it; the contents test later ticks some of
    // these entries to choose the extras.
    runtime::CreateMenuBar(shell::MenuNumbers::MainMenu, W::Main);
    shell::AddMenuEntries(shell::MenuNumbers::MainMenu, worksheet::ScriptMenuEntries());
    runtime::SetDrawnTextRecorder([this](const runtime::DrawnText &text) {
      // QFontInfo gives the pixel size of the font really used, also for a font set in points,
      // where QFont::pixelSize would return -1.
      drawn_.push_back({text.X, text.Y, text.Text, QFontInfo(text.Font).pixelSize(), text.Font.bold()});
    });
  }
  void TearDown() override {
    // The recorder captured this fixture, so it is taken out before the fixture is destroyed; a
    // later drawing would otherwise write into a dead vector.
    runtime::SetDrawnTextRecorder(nullptr);
    runtime::CloseAppWindow(W::StepPhotoViewer);
    ScriptDocumentTest::TearDown();
  }

  // Returns the first match in drawing order, or null. The pointer leads into drawn_, so it holds
  // only until the next drawing or clear.
  const Drawn *Find(const QString &text) const {
    for (const Drawn &d : drawn_) {
      if (d.Text == text) {
        return &d;
      }
    }
    return nullptr;
  }

  static int Left() { return RoundToInteger(1.5 * Globals.SheetBorder); }
  // Cells below the writing area's top, rounded as the board draws them.
  static int Down(double cells) {
    // The sum is rounded once. With a border of 41 and cells of 21 pixels, 1.5 cells down gives
    // 61.5 + 31.5 = 93, while rounding each part first would give 94.
    return RoundToInteger(1.5 * Globals.SheetBorder + cells * Globals.CellPixels);
  }

  QString Photo(const QString &name) const {
    return worksheet::ScriptPhotoPath(Globals.PictureFolder, name, 1);
  }

  testsupport::TempFolder pictures_;
  std::vector<Drawn> drawn_;
};

void FillCoverFields() {
  runtime::SetControlText(C::AssignmentName, QStringLiteral("Frau Berg"));
  runtime::SetControlText(C::AssignmentTitle, QStringLiteral("Vulkane"));
  // The three lines of the editor are expected as three separate texts, at 14, 15.5 and 17 cells.
  runtime::SetControlText(C::AssignmentInfoEditor, QStringLiteral("Erste Zeile\nZweite Zeile\nDritte Zeile"));
  runtime::SetControlText(C::FirstValue, QStringLiteral("Lindenschule"));
  runtime::SetControlText(C::SecondValue, QStringLiteral("7b"));
}

TEST_F(CoverAndContents, TheCoverStandsInTheWritingAreaWithFontsTwiceAsLargeAtZoom10) {
  FillCoverFields();
  struct Place {
    const char *Text;
    double Cells;     // below the writing area's top
    double LeftCells; // right of its left edge
    bool Bold;
  };
  const Place places[] = {
      {"Frau Berg", 6, 0, false},       {"Vulkane", 10, 0, true},       {"Erste Zeile", 14, 0, false},
      {"Zweite Zeile", 15.5, 0, false}, {"Dritte Zeile", 17, 0, false}, {"Schule:", 44, 0, false},
      {"Lindenschule", 44, 8, false},   {"Klasse:", 46, 0, false},      {"7b", 46, 8, false},
  };
  // Filled in the pass at zoom 5 and read in the pass at zoom 10, so the order of the levels in
  // the loop matters.
  std::map<QString, int> pixelsAt5;
  for (const float level : {5.0F, 10.0F}) {
    SCOPED_TRACE(level);
    SetZoom(level);
    // Without this the second pass would count the texts of both passes, and Find would return
    // those of zoom 5.
    drawn_.clear();
    worksheet::RenderCoverPage(worksheet::kCoverForPreview);
    // The exact count also fails on a text that the table does not name.
    ASSERT_EQ(drawn_.size(), std::size(places));
    for (const Place &p : places) {
      const Drawn *d = Find(QString::fromUtf8(p.Text));
      ASSERT_NE(d, nullptr) << p.Text;
      EXPECT_EQ(d->X, RoundToInteger(1.5 * Globals.SheetBorder + p.LeftCells * Globals.CellPixels)) << p.Text;
      EXPECT_EQ(d->Y, Down(p.Cells)) << p.Text;
      EXPECT_EQ(d->Bold, p.Bold) << p.Text;
      if (level == 5.0F) {
        pixelsAt5[d->Text] = d->Pixels;
      } else {
        // One pixel of play is needed because sizes are whole pixels: 10.4 becomes 10 and doubles
        // to 20, while 20.8 becomes 21.
        EXPECT_NEAR(d->Pixels, 2 * pixelsAt5[d->Text], 1) << p.Text;
      }
    }
  }
  // drawn_ still holds the pass at zoom 10 here, in which both texts were found.
  EXPECT_GT(Find(QStringLiteral("Vulkane"))->Pixels, Find(QStringLiteral("Frau Berg"))->Pixels);
}

TEST_F(CoverAndContents, TheCoverForThePreviewStaysOnTheBoardAndTheMenuItemShowsItsPhoto) {
  FillCoverFields();
  // The preview call may leave neither a photo file nor a viewer window; the second call below
  // must produce both.
  worksheet::RenderCoverPage(worksheet::kCoverForPreview);
  EXPECT_FALSE(QFile::exists(Photo(QStringLiteral("Deckblatt"))));
  EXPECT_FALSE(runtime::IsWindowValid(W::StepPhotoViewer));

  Globals.AssignmentOpen = 1; // a named script is open
  worksheet::RenderCoverPage(worksheet::kCoverShown);
  EXPECT_TRUE(QFile::exists(Photo(QStringLiteral("Deckblatt"))));
  ASSERT_TRUE(runtime::IsWindowValid(W::StepPhotoViewer));
  EXPECT_EQ(runtime::GetWindowCaption(W::StepPhotoViewer), QStringLiteral("Deckblatt"));
  EXPECT_TRUE(runtime::IsControlValid(C::StepPhotoView));
}

// A chapter "Kapitel n" with one line, then `sections` sections "Abschnitt n.m" on page n.
void PutChapter(std::int32_t &id, int n, int sections, bool deleted = false) {
  // A head passes its own id as the last argument and its line passes the head's id, which ties
  // the two together. Starting at id 1, a chapter with two sections takes 1 and 2 for itself, 3 to
  // 6 for the sections, and leaves id at 7.
  DrawingObject &head = ScriptDocumentTest::Put(id, n, K::ScriptChapter, 0, id);
  const std::int32_t chapter = id++;
  head.Suppressed = deleted ? 1 : 0;
  DrawingObject &line = ScriptDocumentTest::Put(id++, n, K::ScriptChapter, 0, chapter);
  line.Text = QStringLiteral("Kapitel %1").arg(n);
  line.Suppressed = head.Suppressed;
  for (int m = 1; m <= sections; ++m) {
    // Kept before id moves on, as both records of the section refer to the head's id.
    const std::int32_t section = id;
    ScriptDocumentTest::Put(id++, n, K::ScriptSection, 0, section);
    ScriptDocumentTest::Put(id++, n, K::ScriptSection, 0, section).Text =
        QStringLiteral("Abschnitt %1.%2").arg(n).arg(m);
  }
}

TEST_F(CoverAndContents, TheContentsListChaptersAndSectionsWithTheirPagesAndTheChosenExtras) {
  std::int32_t id = 1;
  PutChapter(id, 1, 2);
  PutChapter(id, 2, 0, true);
  PutChapter(id, 3, 1);
  // Only these three extras are ticked; the later check that \"Vorwort\" is missing relies on
  // that.
  for (const int item : {Items::AddAcknowledgements, Items::AddClosingWord, Items::AddAppendices}) {
    runtime::SetMenuItemChecked(shell::MenuNumbers::MainMenu, item, true);
  }
  worksheet::RenderTableOfContents();
  const double cell = Globals.CellPixels;
  // Rounds after each step, so the steps below must not be merged: with cells of 21 pixels, two
  // steps of 1.5 cells from 0 give 32 and then 64, while one step of 3 gives 63.
  const auto below = [cell](int y, double cells) { return RoundToInteger(y + cells * cell); };
  const int first = Down(6);
  struct Line {
    const char *Text;
    int Y;
  };
  int y = first;
  std::vector<Line> expected{{"Inhaltsverzeichnis", Down(0)}, {"Danksagung", y}};
  y = below(y, 3);
  // A chapter stands one cell below the running y, which itself moves on by three, so the first
  // section comes two cells under the chapter's title.
  expected.push_back({"Kapitel 1", below(y, 1)});
  y = below(y, 3);
  expected.push_back({"Abschnitt 1.1", y});
  y = below(y, 1.5);
  expected.push_back({"Abschnitt 1.2", y});
  y = below(y, 1.5);
  expected.push_back({"Kapitel 3", below(y, 1)});
  y = below(y, 3);
  expected.push_back({"Abschnitt 3.1", y});
  y = below(y, 1.5);
  // The closing entries stand two cells below y instead of one, and y again moves on by three.
  expected.push_back({"Schlusswort", below(y, 2)});
  y = below(y, 3);
  expected.push_back({"Anlagen", below(y, 2)});
  for (const Line &line : expected) {
    const Drawn *d = Find(QString::fromUtf8(line.Text));
    ASSERT_NE(d, nullptr) << line.Text;
    EXPECT_EQ(d->X, Left()) << line.Text;
    EXPECT_EQ(d->Y, line.Y) << line.Text;
  }
  EXPECT_EQ(Find(QStringLiteral("Kapitel 2")), nullptr) << "a deleted chapter is not listed";
  EXPECT_EQ(Find(QStringLiteral("Vorwort")), nullptr);
  // sections carry their page at one x at the right; chapters no number
  const int pageX = RoundToInteger(Globals.SheetWidth - 1.5 * Globals.SheetBorder);
  std::vector<std::pair<QString, int>> numbers;
  for (const Drawn &d : drawn_) {
    // Page numbers are recognised by their x alone. Keeping y with each of them lets the
    // comparison below show that a number stands beside its own section.
    if (d.X == pageX) {
      numbers.emplace_back(d.Text, d.Y);
    }
  }
  const std::vector<std::pair<QString, int>> pages{
      {QStringLiteral("1"), Find(QStringLiteral("Abschnitt 1.1"))->Y},
      {QStringLiteral("1"), Find(QStringLiteral("Abschnitt 1.2"))->Y},
      {QStringLiteral("3"), Find(QStringLiteral("Abschnitt 3.1"))->Y}};
  EXPECT_EQ(numbers, pages);
  // nothing else on the contents sheet (the board's own texts follow when it is drawn anew)
  const auto last = std::ranges::find(drawn_, QStringLiteral("Anlagen"), &Drawn::Text);
  // Counts the texts up to and including \"Anlagen\": nine entries and three page numbers make
  // twelve.
  EXPECT_EQ(static_cast<std::size_t>(last - drawn_.begin()) + 1, expected.size() + pages.size());
  EXPECT_TRUE(QFile::exists(
      worksheet::ScriptPhotoPath(Globals.PictureFolder, QStringLiteral("Inhaltsverzeichnis"), 1)));
  EXPECT_EQ(runtime::GetWindowCaption(W::StepPhotoViewer), QStringLiteral("Inhaltsverzeichnis"));
}

TEST_F(CoverAndContents, AListReachingFiftyCellsGoesOnInASecondPhotoAtTheTopOfTheWritingArea) {
  std::int32_t id = 1;
  // Forty sections at 1.5 cells need 60 cells, more than the 44 that one sheet offers below the
  // writing area's top but less than two sheets offer, hence a second photo and no third.
  PutChapter(id, 1, 40);
  worksheet::RenderTableOfContents();
  const QString contents = QStringLiteral("Inhaltsverzeichnis");
  EXPECT_TRUE(QFile::exists(worksheet::ScriptPhotoPath(Globals.PictureFolder, contents, 2)));
  EXPECT_FALSE(QFile::exists(worksheet::ScriptPhotoPath(Globals.PictureFolder, contents, 3)));
  // the first section drawn at the top of the writing area begins the second sheet; the one
  // before it stood at or beyond 50 cells from the canvas' top less 1.5 cells
  const int top = Down(0);
  const Drawn *next = nullptr;
  const Drawn *last = nullptr;
  for (const Drawn &d : drawn_) {
    // The heading \"Inhaltsverzeichnis\" also stands at the top, so only sections are looked at.
    // When the loop stops, last is the section drawn just before the change of sheet.
    if (d.Text.startsWith(QStringLiteral("Abschnitt"))) {
      if (d.Y == top) {
        next = &d;
        break;
      }
      last = &d;
    }
  }
  ASSERT_NE(next, nullptr);
  ASSERT_NE(last, nullptr);
  // Together the two checks fix the break: the last section still stands above the limit, and one
  // more step of 1.5 cells would reach it.
  EXPECT_GE(RoundToInteger(last->Y + 1.5 * Globals.CellPixels), Down(44));
  EXPECT_LT(last->Y, Down(44));
}

} // namespace
} // namespace scripttest
