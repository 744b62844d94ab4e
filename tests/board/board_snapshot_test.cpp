// One page with every kind the object drawing knows, rendered at each zoom level and
// written as PNG into $BRETTOLO_SNAPSHOT_DIR when that is set, for a look by eye.
#include "tests/board/board_fixture.h"
#include "tests/board/every_kind_page.h"

#include <QDir>

namespace {

using boardtest::AddEveryKind;
using boardtest::BoardTest;

TEST_F(BoardTest, APageWithEveryKindRendersAtEveryZoom) {
  const QString folder = qEnvironmentVariable("BRETTOLO_SNAPSHOT_DIR");
  AddEveryKind();
  runtime::SetControlState(shell::ControlNumbers::ScaleCombo, 6); // timber walls at 1 : 100
  for (const int level : {5, 10, 20}) {
    UseSheet({shell::DocumentTypeCodes::A4Landscape, shell::PaperStyleCodes::Squared, level});
    runtime::SetMenuItemChecked(boardtest::kMenu, shell::ItemNumbers::ReadingMethod1, true);
    Render();
    EXPECT_EQ(Pixel(At(430), At(320)), qRgb(255, 255, 0)) << "the filled square at " << level;
    EXPECT_EQ(Pixel(At(430), At(340)), qRgb(255, 0, 0)) << "the thin line over the fill at " << level;
    if (!folder.isEmpty()) {
      QDir().mkpath(folder);
      EXPECT_TRUE(
          Canvas().save(QDir(folder).filePath(QStringLiteral("board_every_kind_zoom%1.png").arg(level))));
    }
  }
}

} // namespace
