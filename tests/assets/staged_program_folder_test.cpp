// The staged program folder: every picture the program loads is there at the size it is
// drawn at, switched-off tool pictures plainly differ from the switched-on ones, the money
// pictures have the real size of their coins and notes, and the program's two font files
// register under the program's family names.
#include "runtime/fonts.h"
#include "runtime/image_files.h"
#include "runtime/images.h"
#include "shell/program_pictures.h"
#include "tests/support/png_row_filters.h"

#include <QColor>
#include <QFile>
#include <QFileInfo>
#include <QFontInfo>
#include <QRegularExpression>
#include <QStringList>
#include <cmath>
#include <gtest/gtest.h>
#include <map>
#include <numbers>
#include <set>
#include <string>
#include <vector>

namespace {

const QString kProgramFolder = QStringLiteral(BRETTOLO_PROGRAM_FOLDER);
constexpr int kPicture = 205;
constexpr int kFont = 205;
constexpr double kFontPoints = 12;

constexpr int kIconSide = 24;
struct PictureSize {
  const char *Path;
  int Width, Height;
};
// Every other picture is an icon of kIconSide x kIconSide.
constexpr PictureSize kLargerPictures[] = {{"Gfx/RahmenGelb.png", 36, 36}, {"Gfx/Brettolo2.png", 320, 100}};

// The names a switched-off tool's file carries; every such file but one has a switched-on
// file beside it.
const QRegularExpression kOffMark(QStringLiteral("(_black|-black|_Black)(?=\\.)"));
const QString kLoneOffPicture = QStringLiteral("Gfx/FolProjektPrivat_black.ico");

// Plainly different: the off look is grey where the on look has colour, and stands out from
// the button face much less.
constexpr double kGreySaturation = 0.02;
constexpr double kSaturationApart = 0.1;
constexpr double kOffContrastShare = 0.6;

std::set<QString> AllPictureFiles() {
  std::set<QString> paths;
  for (const shell::ProgramPictureFile &file : shell::kProgramPictureFiles) {
    paths.insert(QString::fromLatin1(file.Path));
  }
  for (const char *extra :
       {shell::kScaleCalculatorItemPicture, shell::kWebSiteItemPicture, shell::kSplashLogoPicture}) {
    paths.insert(QString::fromLatin1(extra));
  }
  return paths;
}

QString Staged(const QString &relative) {
  return kProgramFolder + u'/' + relative;
}

// A picture as it shows on a tool button: laid onto the button's face.
constexpr QRgb kButtonFace = qRgb(0xEF, 0xEF, 0xEF);
constexpr int kVisibleAlpha = 128;

struct Look {
  double MeanSaturation = 0; // of the visible pixels, 0 to 1
  double Contrast = 0;       // standard deviation of the lightness on the button face, 0 to 1
};

Look Measure(const QImage &picture) {
  double saturation = 0;
  int visible = 0;
  double sum = 0;
  double squares = 0;
  const int pixels = picture.width() * picture.height();
  for (int y = 0; y < picture.height(); ++y) {
    for (int x = 0; x < picture.width(); ++x) {
      const QRgb pixel = picture.pixel(x, y);
      const double alpha = qAlpha(pixel) / 255.0;
      if (qAlpha(pixel) >= kVisibleAlpha) {
        saturation += QColor(pixel).hsvSaturationF();
        ++visible;
      }
      const double lightness = alpha * qGray(pixel) / 255.0 + (1 - alpha) * qGray(kButtonFace) / 255.0;
      sum += lightness;
      squares += lightness * lightness;
    }
  }
  const double mean = sum / pixels;
  return {visible ? saturation / visible : 0, std::sqrt(std::max(0.0, squares / pixels - mean * mean))};
}

TEST(StagedProgramFolder, EveryPictureTheProgramLoadsIsThereAtItsSize) {
  std::map<QString, QSize> expected;
  for (const QString &path : AllPictureFiles()) {
    expected[path] = QSize(kIconSide, kIconSide);
  }
  for (const PictureSize &larger : kLargerPictures) {
    expected[QString::fromLatin1(larger.Path)] = QSize(larger.Width, larger.Height);
  }
  QStringList missing;
  for (const auto &[path, size] : expected) {
    if (!QFileInfo::exists(Staged(path))) {
      missing << path;
      continue;
    }
    ASSERT_EQ(runtime::LoadImageFile(kPicture, Staged(path)), 1) << path.toStdString();
    EXPECT_EQ(QSize(runtime::GetImageWidth(kPicture), runtime::GetImageHeight(kPicture)), size)
        << path.toStdString();
    // Icons keep their transparent background.
    EXPECT_EQ(runtime::GetImageDepth(kPicture), runtime::kImageDepth32) << path.toStdString();
    runtime::DisposeImage(kPicture);
  }
  EXPECT_TRUE(missing.isEmpty()) << "not in " << kProgramFolder.toStdString() << ": "
                                 << missing.join(u' ').toStdString();
}

// The logo is read at every start and end: unfiltered rows are read in half the time.
TEST(StagedProgramFolder, ThePngPicturesAreStoredWithUnfilteredRows) {
  for (const QString &path : AllPictureFiles()) {
    QFile file(Staged(path));
    if (!path.endsWith(QStringLiteral(".png")) || !file.open(QIODevice::ReadOnly)) {
      continue; // a missing file is reported by the test above
    }
    const std::vector<int> filters = testsupport::PngRowFilters(file.readAll());
    ASSERT_FALSE(filters.empty()) << path.toStdString();
    EXPECT_EQ(filters, std::vector<int>(filters.size(), 0)) << path.toStdString();
  }
}

TEST(StagedProgramFolder, SwitchedOffToolsArePlainlyDifferentFromSwitchedOn) {
  const std::set<QString> paths = AllPictureFiles();
  int pairs = 0;
  for (const QString &off : paths) {
    if (!off.contains(kOffMark) || !QFileInfo::exists(Staged(off))) {
      continue; // a missing file is reported by the test above
    }
    ASSERT_EQ(runtime::LoadImageFile(kPicture, Staged(off)), 1) << off.toStdString();
    const Look offLook = Measure(*runtime::GetImageHandle(kPicture));
    EXPECT_LT(offLook.MeanSaturation, kGreySaturation) << off.toStdString() << " is not grey";

    // "Rechenbox_black" belongs to "Rechenbox_": the on name may keep the underscore.
    QString on = QString(off).replace(kOffMark, QString());
    if (!paths.count(on)) {
      on = QString(off).replace(kOffMark, QStringLiteral("_"));
    }
    if (off == kLoneOffPicture) {
      continue;
    }
    ASSERT_TRUE(paths.count(on)) << off.toStdString() << " has no switched-on picture";
    if (!QFileInfo::exists(Staged(on))) {
      continue;
    }
    ASSERT_EQ(runtime::LoadImageFile(kPicture, Staged(on)), 1) << on.toStdString();
    const Look onLook = Measure(*runtime::GetImageHandle(kPicture));
    EXPECT_GT(onLook.MeanSaturation - offLook.MeanSaturation, kSaturationApart)
        << off.toStdString() << " is as colourful as " << on.toStdString();
    EXPECT_LT(offLook.Contrast, onLook.Contrast * kOffContrastShare)
        << off.toStdString() << " stands out as much as " << on.toStdString();
    ++pairs;
  }
  EXPECT_GT(pairs, 0);
}

TEST(StagedProgramFolder, FontFilesRegisterUnderTheProgramsFamilyNames) {
  struct Case {
    const char *File, *Alias, *Family;
  };
  for (const Case c : {Case{"Brettolo.ttf", "Brettolo", "Andika"},
                       Case{"Feldschrift VA normal.ttf", "Feldschrift VA", "Comic Neue"}}) {
    const QString path = Staged(QString::fromUtf8(c.File));
    ASSERT_TRUE(runtime::RegisterFontFile(path, c.Alias)) << c.File;
    ASSERT_NE(runtime::MakeFont(kFont, c.Alias, kFontPoints), 0);
    EXPECT_EQ(QFontInfo(*runtime::GetFontHandle(kFont)).family(), c.Family) << c.File;
    runtime::DisposeFont(kFont);
    runtime::UnregisterFontFile(path);
  }
}

// The money pictures: each piece at its real size at 12 pixels per millimetre, coins as
// discs on a transparent square, notes opaque up to their rounded edge.
struct MoneyPiece {
  const char *Stem;
  double WidthMm, HeightMm;
  bool Coin;
};
constexpr MoneyPiece kMoneyPieces[] = {
    {"Muenze Cent 1", 16.25, 16.25, true},
    {"Muenze Cent 2", 18.75, 18.75, true},
    {"Muenze Cent 5", 21.25, 21.25, true},
    {"Muenze Cent 10", 19.75, 19.75, true},
    {"Muenze Cent 20", 22.25, 22.25, true},
    {"Muenze Cent 50", 24.25, 24.25, true},
    {"Muenze Euro 1", 23.25, 23.25, true},
    {"Muenze Euro 2", 25.75, 25.75, true},
    {"Euro5", 120, 62, false},
    {"Euro10", 127, 67, false},
    {"Euro20", 133, 72, false},
    {"Euro50", 140, 77, false},
    {"Euro100", 147, 77, false},
    {"Euro200", 153, 77, false},
    {"Euro500", 160, 82, false},
};
constexpr double kMoneyPixelsPerMm = 12;
// The notes' corners are rounded by less than a tenth of their height.
constexpr double kNoteCornerShare = 0.1;

TEST(StagedProgramFolder, TheMoneyPicturesAreThereAtTheRealSizeOfTheirPieces) {
  for (const MoneyPiece &piece : kMoneyPieces) {
    for (const char *side : {"", " hinten"}) {
      const QString name =
          QStringLiteral("Gfx/Geldscheine/%1%2.png").arg(QString::fromUtf8(piece.Stem), side);
      SCOPED_TRACE(name.toStdString());
      ASSERT_EQ(runtime::LoadImageFile(kPicture, Staged(name)), 1);
      const QImage &picture = *runtime::GetImageHandle(kPicture);
      const int width = static_cast<int>(std::lround(piece.WidthMm * kMoneyPixelsPerMm));
      const int height = static_cast<int>(std::lround(piece.HeightMm * kMoneyPixelsPerMm));
      ASSERT_EQ(picture.size(), QSize(width, height));
      ASSERT_TRUE(picture.hasAlphaChannel());
      EXPECT_EQ(qAlpha(picture.pixel(width / 2, height / 2)), 255);
      // Probes in each corner: a coin's corner is see-through; a note's very corner is cut
      // off by its rounding, and just inside the rounding it is drawn.
      const int inset =
          static_cast<int>(std::ceil(height * kNoteCornerShare * (1 - std::numbers::sqrt2 / 2))) + 1;
      for (const QPoint corner :
           {QPoint(0, 0), QPoint(width - 1, 0), QPoint(0, height - 1), QPoint(width - 1, height - 1)}) {
        SCOPED_TRACE(std::to_string(corner.x()) + "," + std::to_string(corner.y()));
        EXPECT_LT(qAlpha(picture.pixel(corner)), 255);
        if (piece.Coin) {
          EXPECT_EQ(qAlpha(picture.pixel(corner)), 0);
        } else {
          const QPoint inside(corner.x() == 0 ? inset : width - 1 - inset,
                              corner.y() == 0 ? inset : height - 1 - inset);
          EXPECT_EQ(qAlpha(picture.pixel(inside)), 255);
        }
      }
      runtime::DisposeImage(kPicture);
    }
  }
}

} // namespace
