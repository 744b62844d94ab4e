// The picture box's arithmetic: the picture folder's name a record or a source stands for,
// the free name of a stored picture and the sizes a commit stores.
#include "board/tools/boxes/picture_box_geometry.h"

#include <QSet>
#include <gtest/gtest.h>

namespace {

TEST(PictureBoxGeometry, ARecordOrSourceNamesAPngInThePictureFolderOnly) {
  struct Case {
    const char *Text;
    const char *Stored;
  };
  const Case cases[] = {
      {"foto.jpg", "foto.png"},
      {"/home/anna/Bilder/foto.jpg", "foto.png"},
      {"C:\\Bilder\\foto.bmp", "foto.png"},
      {"..\\..\\geheim.png", "geheim.png"},
      {"../../geheim.png", "geheim.png"},
      {"ferien.2024.png", "ferien.2024.png"},
      {"ohne_endung", "ohne_endung.png"},
      {"a|b.jpg", "ab.png"},
      {"ordner/a:b*c?.tif", "abc.png"},
      {".png", ""},
      {"..", ""},
      {"", ""},
  };
  for (const Case &c : cases) {
    EXPECT_EQ(board::StoredPictureName(QString::fromUtf8(c.Text)), QString::fromUtf8(c.Stored)) << c.Text;
  }
}

TEST(PictureBoxGeometry, AStoredPictureTakesTheFirstNameNotTaken) {
  struct Case {
    const char *Name;
    QSet<QString> Taken;
    const char *Free;
  };
  const Case cases[] = {
      {"nothing taken", {}, "foto.png"},
      {"the name taken", {"foto.png"}, "foto_2.png"},
      {"two taken", {"foto.png", "foto_2.png"}, "foto_3.png"},
      {"a gap", {"foto.png", "foto_3.png"}, "foto_2.png"},
  };
  for (const Case &c : cases) {
    EXPECT_EQ(board::FreePictureFileName(QStringLiteral("foto.png"),
                                         [&](const QString &name) { return c.Taken.contains(name); }),
              QString::fromUtf8(c.Free))
        << c.Name;
  }
}

TEST(PictureBoxGeometry, ACommitStoresTheInsideAtFourTimesTheResolutionAndTheShownSize) {
  struct Case {
    const char *Name;
    board::PictureFrame Frame;
    QSize Shown;
    float Cell;
    int Zoom;
    board::StoredPictureMeasures Stored;
  };
  const Case cases[] = {
      // 6 x 4 cells of 15 px: the inside is 78 x 48, the file four times that.
      {"zoom 5", {50, 50, 90, 60}, {78, 48}, 15, 1, {{312, 192}, 56, 56, 78, 48}},
      {"zoom 10", {100, 100, 180, 120}, {156, 96}, 30, 2, {{312, 192}, 56, 56, 78, 48}},
      {"zoom 20", {200, 200, 360, 240}, {312, 192}, 60, 4, {{312, 192}, 56, 56, 78, 48}},
      // Proportions kept: the shown height follows the picture, the file the frame.
      {"aspect kept", {50, 50, 90, 60}, {78, 39}, 15, 1, {{312, 192}, 56, 56, 78, 39}},
  };
  for (const Case &c : cases) {
    EXPECT_EQ(board::MeasurePictureCommit(c.Frame, c.Shown, c.Cell, c.Zoom), c.Stored) << c.Name;
  }
}

} // namespace
