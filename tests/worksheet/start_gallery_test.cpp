// The start gallery: the templates by grade, the user's worksheets newest first with the full
// list's hint, the examples, their places four to a row, taking a preview off the list, and
// the preview a closing worksheet leaves behind.
#include "runtime/canvas_backing.h"
#include "runtime/controls.h"
#include "runtime/events.h"
#include "runtime/image_files.h"
#include "runtime/images.h"
#include "shell/data_model.h"
#include "tests/support/dialog_script.h"
#include "tests/support/main_window_fixture.h"
#include "tests/support/program_folder.h"
#include "worksheet/gallery_pictures.h"
#include "worksheet/recent_worksheets.h"
#include "worksheet/start_gallery.h"

#include <QBuffer>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QWidget>
#include <gtest/gtest.h>

namespace {

namespace C = shell::ControlNumbers;
using worksheet::GalleryTabs::Examples;
using worksheet::GalleryTabs::MyWorksheets;
using worksheet::GalleryTabs::Templates;

// Builds the start gallery from small generated pictures in a temporary program folder and reads
// back what the build left in the controls, pictures and path tables. Previews are numbered
// upwards from this first dynamic control, and a preview's control, its picture and its entry in
// the gallery's path table share that number. The grade list and the user's worksheet list are the
// input, so a test sets them before it builds. The closing preview feeds the same user's list, and
// two tests without the fixture check the list order and the preview's name on plain values.
constexpr int kFirst = C::FirstDynamicControl;
// Put into the scroll area before a build to see whether the build changes it; no expected row
// height equals it.
constexpr int kBuilderInnerHeight = 1280;
constexpr int kPreviewNumbersUsed = 64; // more than any gallery shows

// Encodes in memory, so a test can write a picture under whatever name the gallery looks for.
QByteArray Png(int width, int height, QColor colour = Qt::darkCyan) {
  QImage image(width, height, QImage::Format_RGB32);
  image.fill(colour);
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  image.save(&buffer, "PNG");
  return bytes;
}

// A string_view need not end in a zero byte, so its length is passed along.
QString Utf8(std::string_view text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

class StartGalleryTest : public testsupport::MainWindowTest, public testsupport::ProgramFolder {
protected:
  // The combo box and the pictures on disk must be in place before a build: the grade decides
  // which templates are offered, and a template whose picture does not load is left out.
  void SetUp() override {
    MainWindowTest::SetUp();
    shell::ResetDataModel();
    // Pictures outlive the windows between tests; a gallery of an earlier test must not
    // leave previews for this one's to find.
    for (int picture = kFirst; picture < kFirst + kPreviewNumbersUsed; ++picture) {
      if (runtime::IsImageValid(picture)) {
        runtime::DisposeImage(picture);
      }
    }
    runtime::UseWindowForControls(kMain);
    runtime::CreateComboBoxControl(C::GradeCombo, 0, 0, 100, 20);
    for (const char *grade : {"2. Klasse", "3. Klasse", "4. Klasse", "ab 5. Klasse"}) {
      runtime::AddControlItem(C::GradeCombo, -1, QString::fromUtf8(grade));
    }
    // Index 3, counted from 0, is "ab 5. Klasse", which offers all ten templates; tests that do
    // not choose a grade rely on it.
    runtime::SetControlState(C::GradeCombo, 3);
    for (const auto &row : worksheet::kTemplatePictures) {
      writeProgramFile(QStringLiteral("Beispiele/") + Utf8(row.File), Png(297, 210));
    }
    for (const std::string_view file : worksheet::kExamplePictures) {
      writeProgramFile(QStringLiteral("Beispiele/") + Utf8(file), Png(297, 210));
    }
  }

  // The builder moves NextDynamicControl on by one for each preview, so the distance from the
  // first number is the count.
  static int Shown() { return shell::Globals.NextDynamicControl - kFirst; }
  static QString Opens(int control) { return shell::TableEntry(shell::GalleryPaths, control); }
  static int InnerHeight() {
    return static_cast<int>(runtime::GetControlAttribute(C::GalleryArea, runtime::ScrollAreaInnerHeight));
  }

  // The user's list: a preview file for every name, "-" an empty entry, "?" a missing file.
  void SetRecentWorksheets(const QStringList &names) {
    shell::MyWorksheetPaths.assign(static_cast<std::size_t>(names.size()) + 1, QString());
    shell::MyWorksheetCount = static_cast<std::int32_t>(names.size());
    for (int i = 0; i < names.size(); ++i) {
      const QString &name = names[i];
      QString path;
      if (name == u'?') {
        // The position is part of the name, so several "?" entries get different paths, none of
        // which is written here.
        path = storageFile(QStringLiteral("fehlt%1.png").arg(i + 1));
      } else if (name != u'-') {
        path = storageFile(name + QStringLiteral(".png"));
        // A picture from an earlier call is kept, so a test can set the list again without writing
        // the files anew.
        if (!QFile::exists(path)) {
          temp_.write(QStringLiteral("Ablage/") + name + QStringLiteral(".png"), Png(210, 297));
        }
      }
      shell::MyWorksheetPaths[static_cast<std::size_t>(i) + 1] = path;
    }
  }
  static QStringList Numbered(int count) {
    QStringList names;
    for (int i = 1; i <= count; ++i) {
      names << QStringLiteral("Blatt %1").arg(i);
    }
    return names;
  }
  // The user's list holds the previews' .png paths, while a preview opens the .smz of the same
  // name beside it; this is the path to expect there.
  QString Worksheet(const QString &name) const { return storageFile(name + QStringLiteral(".smz")); }
  // The list as names ("-" for an empty entry).
  static QStringList RecentNames() {
    QStringList names;
    for (int i = 1; i <= shell::MyWorksheetCount; ++i) {
      const QString entry = shell::TableEntry(shell::MyWorksheetPaths, i);
      // Empty entries are shown rather than skipped, so a comparison also sees where the gaps are.
      names << (entry.isEmpty() ? QStringLiteral("-") : QFileInfo(entry).completeBaseName());
    }
    return names;
  }

  testsupport::ScriptedDialogs dialogs_;
};

// How many templates the grade offers, and the first and last of them.
struct GradeCase {
  // An index into the grade combo, counted from 0; -1 selects nothing.
  int Grade;
  int Templates;
  const char *Last;
};

TEST_F(StartGalleryTest, TheTemplatesFollowTheGradeAndOpenTheirDistributionCopy) {
  const GradeCase cases[] = {
      {0, 2, "3SA-Hoch.smv"},        {1, 5, "Millimeterpapier.smv"}, {2, 10, "Vorlage_Skript.smv"},
      {3, 10, "Vorlage_Skript.smv"}, {-1, 10, "Vorlage_Skript.smv"}, // no valid selection offers them all
  };
  for (const GradeCase &c : cases) {
    SCOPED_TRACE(c.Grade);
    runtime::SetControlState(C::GradeCombo, c.Grade);
    worksheet::BuildStartGallery(Templates);
    ASSERT_EQ(Shown(), c.Templates);
    EXPECT_EQ(Opens(kFirst), program() + QStringLiteral("/Beispiele/Vorlage_Rechenblatt.smv"));
    // The numbers have no gaps, so the last template sits at kFirst + Templates - 1, and the
    // number after it must hold neither a control nor a picture.
    EXPECT_EQ(QFileInfo(Opens(kFirst + c.Templates - 1)).fileName(), QString::fromUtf8(c.Last));
    EXPECT_FALSE(runtime::IsControlValid(kFirst + c.Templates))
        << "the previous build's extra previews are gone";
    EXPECT_FALSE(runtime::IsImageValid(kFirst + c.Templates));
  }
  const QString tip = runtime::GetControlHandle(kFirst)->toolTip();
  EXPECT_TRUE(tip.contains(QStringLiteral("Rechenblatt"))) << tip.toStdString();
}

TEST_F(StartGalleryTest, PreviewsSitFourToARowAndTheInnerHeightFollowsTheLastRow) {
  worksheet::BuildStartGallery(Templates);
  ASSERT_EQ(Shown(), 10);
  for (int i = 0; i < 10; ++i) {
    SCOPED_TRACE(i);
    // Columns and rows are 317 apart. Preview 5 is in column 1 of row 1, so its left is 20 + 317 =
    // 337 and its top 30 + 317 = 347.
    EXPECT_EQ(runtime::GetControlLeft(kFirst + i), 20 + 317 * (i % 4));
    EXPECT_EQ(runtime::GetControlTop(kFirst + i), 30 + 317 * (i / 4));
    EXPECT_EQ(runtime::GetControlState(kFirst + i), kFirst + i)
        << "each control shows the picture of its number";
  }
  // The height is 317 times the last row, counted from 0, plus 357. Ten previews end in row 2: 634
  // + 357 = 991.
  EXPECT_EQ(InnerHeight(), 991);

  runtime::SetControlState(C::GradeCombo, 1);
  worksheet::BuildStartGallery(Templates);
  EXPECT_EQ(InnerHeight(), 674) << "the fifth preview starts the second row";

  // Two previews start no row: the height stays as the previous build left it, also a smaller one.
  runtime::SetControlState(C::GradeCombo, 0);
  worksheet::BuildStartGallery(Templates);
  EXPECT_EQ(InnerHeight(), 674);
  EXPECT_NE(InnerHeight(), kBuilderInnerHeight);
}

TEST_F(StartGalleryTest, AMissingPictureIsLeftOutAndTheNextMovesUp) {
  QFile::remove(program() + QStringLiteral("/Beispiele/3SA-Hoch.png"));
  // This file exists but is no picture, so the test covers a failed load as well as the missing
  // file above.
  writeProgramFile(QStringLiteral("Beispiele/Isometrie.png"), "kein Bild");
  worksheet::BuildStartGallery(Templates);
  // Ten templates less the two without a usable picture.
  ASSERT_EQ(Shown(), 8);
  EXPECT_EQ(QFileInfo(Opens(kFirst + 1)).fileName(), QStringLiteral("3SA-quer.smv"));
  EXPECT_EQ(runtime::GetControlLeft(kFirst + 1), 20 + 317);
  // Isometrie is the seventh template. With 3SA-Hoch gone it would be the sixth preview, kFirst +
  // 5, and as it does not load either, the eighth template moves into that place.
  EXPECT_EQ(QFileInfo(Opens(kFirst + 5)).fileName(), QStringLiteral("Kabinettprojektion.smv"));
  EXPECT_EQ(InnerHeight(), 674);
}

TEST_F(StartGalleryTest, TheExamplesAreShownWithTheirWorksheetsAndReplaceTheTemplates) {
  worksheet::BuildStartGallery(Templates);
  // Built over the ten templates on purpose: the controls from kFirst + 6 on must go, and only the
  // first six slots of the picture table are overwritten.
  worksheet::BuildStartGallery(Examples);
  ASSERT_EQ(Shown(), 6);
  QStringList opened;
  for (int i = 0; i < 6; ++i) {
    opened << QFileInfo(Opens(kFirst + i)).fileName();
  }
  EXPECT_EQ(opened,
            (QStringList{"Zentralperspektive.smv", "Strecke in Teile teilenDEMO.smv", "Gaupenwand.smv",
                         "Talwiesen-Detailzeichnungen.smv", "Lenart-3SA.smv", "Lenart-Einzelteilliste.smv"}));
  EXPECT_FALSE(runtime::IsControlValid(kFirst + 6));
  const QString tip = runtime::GetControlHandle(kFirst + 4)->toolTip();
  EXPECT_TRUE(tip.contains(QStringLiteral("Arbeitsblatt/Beispiel"))) << tip.toStdString();
  // The slots count from 1, so slot 7 is the first one beyond the six examples and still holds the
  // seventh template.
  EXPECT_EQ(shell::TableEntry(shell::ExamplePaths, 7), program() + QStringLiteral("/Beispiele/Isometrie.png"))
      << "the slots beyond the examples keep the templates";
}

TEST_F(StartGalleryTest, TheSelectedTabAlwaysNamesWhatTheGalleryShows) {
  struct TabCase {
    int SelectedBefore;
    int Built;
    int Shown;
  };
  // Whoever builds the gallery (a close of the settings window, a closed worksheet, a click
  // on a tab), the tab above it follows; a program's selection raises no change event.
  const TabCase cases[] = {{MyWorksheets, Templates, 10},
                           {Templates, Examples, 6},
                           {Examples, MyWorksheets, 2},
                           {MyWorksheets, MyWorksheets, 2}};
  // Two entries that load, which gives the 2 expected for the user's tab; the templates' 10 comes
  // from the grade set in SetUp.
  SetRecentWorksheets({QStringLiteral("Haus"), QStringLiteral("Baum")});
  for (const TabCase &c : cases) {
    SCOPED_TRACE(c.Built);
    runtime::SetControlState(C::StartTabs, c.SelectedBefore);
    // Emptied after the tab is set and before the build, so an event counted below can only come
    // from the build.
    runtime::ClearEventQueue();
    worksheet::BuildStartGallery(c.Built);
    EXPECT_EQ(Shown(), c.Shown);
    EXPECT_EQ(runtime::GetControlState(C::StartTabs), c.Built);
    EXPECT_EQ(runtime::CountQueuedEvents(), 0);
  }
}

// The user's list by its length: previews shown, the rows they take, and the hint.
struct RecentCase {
  // The length of the list, which may be one more than the previews shown: with 50 entries the
  // last gets no preview and the hint appears.
  int Entries;
  int Previews;
  int InnerHeight;
  bool Hint;
};

TEST_F(StartGalleryTest, TheUsersWorksheetsShowAtMostFortyNineAndAFullListAddsTheHint) {
  const RecentCase cases[] = {
      {0, 0, kBuilderInnerHeight, false},
      {5, 5, 674, false},
      {49, 49, 317 * 12 + 357, false},
      {50, 49, 317 * 12 + 357, true},
  };
  for (const RecentCase &c : cases) {
    SCOPED_TRACE(c.Entries);
    // Set anew for each case, because a build without previews leaves the height alone and would
    // otherwise show the value of the case before.
    runtime::SetControlAttribute(C::GalleryArea, runtime::ScrollAreaInnerHeight, kBuilderInnerHeight);
    SetRecentWorksheets(Numbered(c.Entries));
    if (c.Hint) {
      // The answer has to wait in the queue before the build, as the hint opens during it. A count
      // of 0 afterwards shows that the hint came and took the answer.
      runtime::QueueButtonAnswer(runtime::ResultOk);
    }
    worksheet::BuildStartGallery(MyWorksheets);
    EXPECT_EQ(runtime::PendingDialogAnswers(), 0) << "the hint \"Vorschau ist voll\"";
    ASSERT_EQ(Shown(), c.Previews);
    EXPECT_EQ(InnerHeight(), c.InnerHeight);
    if (c.Previews > 0) {
      EXPECT_EQ(Opens(kFirst), Worksheet(QStringLiteral("Blatt 1")));
      EXPECT_EQ(Opens(kFirst + c.Previews - 1), Worksheet(QStringLiteral("Blatt %1").arg(c.Previews)));
      // For 49 previews the last top is 30 + 317 * 12 = 3834.
      EXPECT_EQ(runtime::GetControlTop(kFirst + c.Previews - 1), 30 + 317 * ((c.Previews - 1) / 4));
    }
    EXPECT_EQ(shell::MyWorksheetCount, c.Entries) << "building changes no list";
  }
}

TEST_F(StartGalleryTest, APreviewThatDoesNotLoadEmptiesItsEntryAndKeepsItsPlace) {
  // "?" names a file that does not exist and "-" has no path. Neither gets a control, so B is the
  // second preview although it is the fourth entry.
  SetRecentWorksheets({"A", "?", "-", "B"});
  worksheet::BuildStartGallery(MyWorksheets);
  ASSERT_EQ(Shown(), 2);
  EXPECT_EQ(Opens(kFirst + 1), Worksheet(QStringLiteral("B")));
  // The missing file's entry is emptied, not removed, so the list still has four entries and B
  // does not move up.
  EXPECT_EQ(RecentNames(), (QStringList{"A", "-", "-", "B"}));
}

TEST_F(StartGalleryTest, RemovingAPreviewTakesOutExactlyTheEntryItShows) {
  // The gaps make control numbers and entries differ: A, B and C are previews 0, 1 and 2 but
  // entries 2, 4 and 5.
  SetRecentWorksheets({"-", "A", "-", "B", "C"});
  worksheet::BuildStartGallery(MyWorksheets);
  ASSERT_EQ(Shown(), 3);
  // Copied before the removal, because C moves into slot 4 afterwards.
  const QString preview = shell::MyWorksheetPaths[4];

  // Preview 1 shows B, so entry 4 must go. Counting entries instead of previews would take out A,
  // the second entry.
  worksheet::RemoveRecentFileEntry(kFirst + 1, MyWorksheets);
  EXPECT_EQ(RecentNames(), (QStringList{"-", "A", "-", "C"}));
  // Four entries and the unused slot 0.
  EXPECT_EQ(shell::MyWorksheetPaths.size(), 5u);
  EXPECT_TRUE(QFile::exists(preview)) << "the picture file stays";
  ASSERT_EQ(Shown(), 2) << "the gallery is built again";
  EXPECT_EQ(Opens(kFirst + 1), Worksheet(QStringLiteral("C")));

  // A control beyond the gallery takes nothing out.
  worksheet::RemoveRecentFileEntry(kFirst + 5, MyWorksheets);
  EXPECT_EQ(RecentNames(), (QStringList{"-", "A", "-", "C"}));
}

// The list kept at closing: the new preview first, at most fifty entries.
struct ListCase {
  const char *Name;
  QStringList Before;
  QString Closed;
  QStringList After;
};

TEST(RecentWorksheets, TheClosedWorksheetGoesFirstOnceAndTheListKeepsFifty) {
  QStringList fifty;
  for (int i = 1; i <= 50; ++i) {
    fifty << QString::number(i);
  }
  // The new name and the first 49 old ones; "50", the oldest, drops out.
  QStringList fiftyAfter = QStringList{"neu"} + fifty.mid(0, 49);
  QStringList fiftyMoved = fifty;
  // "30" is at index 29. Moving it to the front keeps the length at fifty, so nothing drops out.
  fiftyMoved.move(29, 0);
  const ListCase cases[] = {
      {"empty list", {}, "a", {"a"}},
      {"new one first", {"a", "b"}, "c", {"c", "a", "b"}},
      {"closed again moves up", {"a", "b", "c"}, "c", {"c", "a", "b"}},
      {"already first", {"a", "b"}, "a", {"a", "b"}},
      {"letter case counts", {"a"}, "A", {"A", "a"}},
      {"empty entries keep their place", {"", "a", ""}, "b", {"b", "", "a", ""}},
      {"the 51st drops the oldest", fifty, "neu", fiftyAfter},
      {"a full list reorders", fifty, "30", fiftyMoved},
  };
  for (const ListCase &c : cases) {
    SCOPED_TRACE(c.Name);
    // The function works on the table's layout, with slot 0 unused, so the list starts with an
    // empty string that is not an entry.
    std::vector<QString> paths{QString()};
    for (const QString &entry : c.Before) {
      paths.push_back(entry);
    }
    std::int32_t count = static_cast<std::int32_t>(c.Before.size());
    // The count is updated together with the table, and the two must agree afterwards: the table
    // is one longer than the count.
    worksheet::PutRecentWorksheetFirst(paths, count, c.Closed);
    ASSERT_EQ(count, c.After.size());
    ASSERT_EQ(paths.size(), static_cast<std::size_t>(count) + 1);
    EXPECT_EQ(QStringList(paths.begin() + 1, paths.end()), c.After);
  }
}

// The preview of a sheet: its size by orientation, the sheet's corner at the picture's origin.
struct ThumbnailCase {
  const char *Name;
  float Width, Height;
  int PictureWidth, PictureHeight;
};

TEST_F(StartGalleryTest, TheClosingPreviewShowsTheSheetScaledByItsOrientationAndGoesFirst) {
  const ThumbnailCase cases[] = {
      {"landscape", 891, 630, 297, 210},
      {"portrait", 630, 891, 210, 297},
  };
  runtime::UseWindowForControls(kMain);
  runtime::CreateCanvasControl(C::BoardCanvas, 0, 0, 100, 100);
  for (const ThumbnailCase &c : cases) {
    SCOPED_TRACE(c.Name);
    auto &g = shell::Globals;
    g.SheetWidth = c.Width;
    g.SheetHeight = c.Height;
    g.SheetBorder = 60;
    // Half of the border of 60. The sheet begins this far into the canvas, so the canvas is larger
    // than the sheet by the same amount.
    const int half = 30;
    runtime::ResizeCanvasBacking(C::BoardCanvas,
                                 QSize(static_cast<int>(c.Width) + half, static_cast<int>(c.Height) + half));
    QImage &canvas = *runtime::CanvasBackingImage(C::BoardCanvas);
    canvas.fill(Qt::blue); // the board around the sheet
    for (int y = half; y < canvas.height(); ++y) {
      for (int x = half; x < canvas.width(); ++x) {
        // A red square of 90 pixels at the sheet's corner becomes about 30 in the preview, enough
        // for the pixel read at (1, 1) to lie well inside it.
        const bool corner = x < half + 90 && y < half + 90;
        canvas.setPixel(x, y, corner ? qRgb(255, 0, 0) : qRgb(255, 255, 255));
      }
    }
    // The preview takes its folder and name from this path, so the two cases leave two different
    // files.
    g.WorksheetPath = storageFile(QStringLiteral("Haus %1.smz").arg(QString::fromUtf8(c.Name)));
    worksheet::SaveWorksheetThumbnail();

    const QString preview = storageFile(QStringLiteral("Haus %1.png").arg(QString::fromUtf8(c.Name)));
    const QImage picture(preview);
    ASSERT_FALSE(picture.isNull()) << preview.toStdString();
    EXPECT_EQ(picture.size(), QSize(c.PictureWidth, c.PictureHeight));
    // A copy that began at the canvas's origin would show the blue board here.
    EXPECT_EQ(QColor(picture.pixel(1, 1)).red(), 255) << "the sheet's corner, not the board, at the origin";
    EXPECT_LT(QColor(picture.pixel(1, 1)).blue(), 60);
    const QColor far(picture.pixel(picture.width() - 2, picture.height() - 2));
    EXPECT_GT(far.green(), 200) << "the sheet reaches the far corner";
    // Checked after each case, so the second preview must have moved in front of the first.
    EXPECT_EQ(shell::TableEntry(shell::MyWorksheetPaths, 1), preview);
  }
  EXPECT_EQ(shell::MyWorksheetCount, 2);
}

// The preview's name is made from the worksheet's name with the safe-name helper.
TEST(WorksheetPreviewPath, TheNameIsSafeOrNoPreviewIsWritten) {
  // The extension is exchanged and characters such as ? and * are dropped from the name. Where
  // only dots are left of the name, or the worksheet has no path yet, the result is empty.
  const struct {
    const char *Worksheet;
    const char *Preview;
  } cases[] = {
      {"/ablage/Haus.smz", "/ablage/Haus.png"},
      {"/ablage/Haus am See.smz", "/ablage/Haus am See.png"},
      {"/ablage/Haus?*.smz", "/ablage/Haus.png"},
      {"/ablage/...smz", ""},
      {"", ""},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.Worksheet);
    EXPECT_EQ(worksheet::WorksheetPreviewPath(QString::fromUtf8(c.Worksheet)), QString::fromUtf8(c.Preview));
  }
}

} // namespace
