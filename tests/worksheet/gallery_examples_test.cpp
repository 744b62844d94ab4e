// The templates and examples the build stages into the program folder's "Beispiele/": every
// picture the gallery names is there and loads at a preview's size, and every worksheet
// behind a picture opens as a new assignment with its sheet and drawing.
#include "format/worksheet_format.h"
#include "runtime/image_files.h"
#include "runtime/images.h"
#include "sheets/three_view_window.h"
#include "shell/codes.h"
#include "tests/worksheet/assignment_fixture.h"
#include "worksheet/gallery_pictures.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace worksheettest {
namespace {

using namespace worksheet;
namespace Doc = shell::DocumentTypeCodes;
namespace Paper = shell::PaperStyleCodes;

constexpr int kPicture = 205;

QString Staged(std::string_view file) {
  return QStringLiteral(BRETTOLO_PROGRAM_FOLDER "/Beispiele/") +
         QString::fromUtf8(file.data(), static_cast<qsizetype>(file.size()));
}

QString WorksheetBeside(const QString &picture) {
  return QFileInfo(picture).path() + u'/' + QFileInfo(picture).completeBaseName() + QStringLiteral(".smv");
}

std::vector<QString> AllPictures() {
  std::vector<QString> pictures;
  for (const TemplatePicture &row : kTemplatePictures) {
    pictures.push_back(Staged(row.File));
  }
  for (const std::string_view file : kExamplePictures) {
    pictures.push_back(Staged(file));
  }
  return pictures;
}

TEST(GalleryExamples, EveryPictureIsStagedAndLoadsAtAPreviewsSize) {
  for (const QString &picture : AllPictures()) {
    SCOPED_TRACE(picture.toStdString());
    ASSERT_NE(runtime::LoadImageFile(kPicture, picture), 0);
    const QSize size(runtime::GetImageWidth(kPicture), runtime::GetImageHeight(kPicture));
    EXPECT_TRUE(size == QSize(297, 210) || size == QSize(210, 297)) << size.width() << "x" << size.height();
    // A preview shows a sheet: mostly light paper, with something drawn or printed on it.
    const QImage &image = *runtime::GetImageHandle(kPicture);
    int light = 0;
    int dark = 0;
    for (int y = 0; y < image.height(); ++y) {
      for (int x = 0; x < image.width(); ++x) {
        const int grey = qGray(image.pixel(x, y));
        light += grey > 200 ? 1 : 0;
        dark += grey < 160 ? 1 : 0;
      }
    }
    EXPECT_GT(light, image.width() * image.height() / 2);
    EXPECT_GT(dark, 50);
  }
}

// The sheet each worksheet sets up; the three-view templates ship no worksheet.
struct ExampleSheetCase {
  const char *File;
  int DocumentType;
  int PaperStyle;
  bool Drawing;
};

class GalleryExampleWorksheets : public AssignmentFolder {};

TEST_F(GalleryExampleWorksheets, EachOpensAsANewAssignmentWithItsSheetAndDrawing) {
  const ExampleSheetCase cases[] = {
      {"Vorlage_Rechenblatt.png", Doc::A4Portrait, Paper::Squared5mm, false},
      {"Vorlage_Zeichenblatt.png", Doc::A4Landscape, Paper::BlankDrawingSheet, false},
      {"Millimeterpapier.png", Doc::A4Landscape, Paper::Millimetre, false},
      {"Dimetrie.png", Doc::A4Landscape, Paper::Dimetric7By42, false},
      {"Isometrie.png", Doc::A4Landscape, Paper::Isometric, false},
      {"Kabinettprojektion.png", Doc::A4Landscape, Paper::Cabinet45By0, false},
      {"Planemetrie.png", Doc::A4Landscape, Paper::Planometric, false},
      {"Zentralperspektive.png", Doc::A4Landscape, Paper::BlankDrawingSheet, true},
      {"Strecke in Teile teilenDEMO.png", Doc::A4Landscape, Paper::BlankDrawingSheet, true},
      {"Gaupenwand.png", Doc::A4Landscape, Paper::BlankDrawingSheet, true},
      {"Talwiesen-Detailzeichnungen.png", Doc::A4Landscape, Paper::BlankDrawingSheet, true},
      {"Lenart-3SA.png", Doc::A4Landscape, Paper::BlankDrawingSheet, true},
      {"Lenart-Einzelteilliste.png", Doc::A4Landscape, Paper::BlankDrawingSheet, true},
  };
  for (const ExampleSheetCase &c : cases) {
    SCOPED_TRACE(c.File);
    const QString shipped = WorksheetBeside(Staged(c.File));
    ASSERT_TRUE(QFileInfo::exists(shipped));
    // Opened from a copy, as the shipped file must stay as it is.
    const QString copy = Store.file(QFileInfo(shipped).fileName());
    QFile::remove(copy);
    ASSERT_TRUE(QFile::copy(shipped, copy));
    runtime::CloseAppWindow(shell::WindowNumbers::AssignmentData);
    sheets::OpenThreeViewSetupWindow(); // the program keeps it, hidden, for the sheet's units
    Globals.TemplateFlag = 2;
    ASSERT_TRUE(OpenWorksheet(OpenModes::Direct, copy));
    EXPECT_EQ(Globals.DocumentType, c.DocumentType);
    EXPECT_EQ(Globals.PaperStyle, c.PaperStyle);
    EXPECT_EQ(Globals.CurrentPage, 1);
    EXPECT_EQ(runtime::GetPathFolderPart(Globals.WorksheetPath), Folder()) << "a new assignment of the user";
    int drawn = 0;
    for (const auto &record : shell::ObjectList) {
      drawn += shell::IsSheetSetupKind(record.Kind) ? 0 : 1;
    }
    EXPECT_EQ(drawn > 0, c.Drawing);
    EXPECT_TRUE(TakeMessages().isEmpty());
    // The next opening starts from an empty assignments folder.
    shell::ResetDataModel();
    ASSERT_TRUE(QDir(Folder()).removeRecursively());
    ASSERT_TRUE(QDir().mkpath(Folder()));
  }
  for (const char *threeView : {"3SA-Hoch.smv", "3SA-quer.smv"}) {
    EXPECT_FALSE(QFileInfo::exists(Staged(threeView))) << "the three-view set-up starts these";
  }
}

// The "Skript" template is a script document's distribution copy of one page: its header
// gives document type 9, and the page holds its set-up records only (the cover page and the
// contents are drawn from the assignment data and the empty script).
TEST(GalleryExamples, TheSkriptTemplateIsAnEmptyScriptOfOnePage) {
  QFile file(WorksheetBeside(Staged("Vorlage_Skript.png")));
  ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << file.fileName().toStdString();
  const QStringList lines =
      QString::fromUtf8(file.readAll()).split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
  ASSERT_GE(lines.size(), 3);
  const WorksheetHeader header = ParseHeaderLine(lines[0]);
  EXPECT_TRUE(header.Distribution);
  EXPECT_EQ(header.DocumentType, Doc::Script);
  EXPECT_EQ(header.Title, QStringLiteral("Skript"));
  for (qsizetype i = 2; i < lines.size(); ++i) {
    SCOPED_TRACE(lines[i].toStdString());
    StoredObject record;
    ParseObjectLine(lines[i], record);
    EXPECT_TRUE(shell::IsSheetSetupKind(record.Kind));
    EXPECT_EQ(record.Page, 1);
    EXPECT_EQ(record.PageDocType, Doc::Script);
    EXPECT_EQ(record.PagePaperStyle, Paper::Plain);
  }
}

} // namespace
} // namespace worksheettest
