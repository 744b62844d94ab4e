// Every instrument laid on a blank A4 landscape sheet at its home, written as PNG into
// $BRETTOLO_SNAPSHOT_DIR when that is set, for a look by eye.
#include "runtime/core/text.h"
#include "runtime/draw_target.h"
#include "runtime/images.h"
#include "runtime/picture_drawing.h"
#include "shell/board_items.h"
#include "tests/board/board_fixture.h"

#include <QDir>

namespace {

class InstrumentSnapshot : public boardtest::BoardTest {};

TEST_F(InstrumentSnapshot, EveryInstrumentLiesAtItsHome) {
  const QString folder = qEnvironmentVariable("BRETTOLO_SNAPSHOT_DIR");
  for (const int level : {5, 10}) {
    UseSheet({shell::DocumentTypeCodes::A4Landscape, shell::PaperStyleCodes::Squared, level});
    Render();
    ASSERT_EQ(shell::BoardSprites.items().size(), 18U);
    runtime::BeginDrawing(runtime::GetCanvasDrawTarget(boardtest::kCanvas));
    runtime::SetDrawingMode(runtime::DrawingModeAlphaBlend);
    for (const shell::BoardSprite &s : shell::BoardSprites) {
      const bool tape =
          s.Name == shell::BoardItemNames::TopTapeMeasure || s.Name == shell::BoardItemNames::LeftTapeMeasure;
      runtime::DrawImageAt(runtime::GetImageHandle(s.Image), tape ? 0 : runtime::RoundToInteger(s.HomeX),
                           tape ? 0 : runtime::RoundToInteger(s.HomeY));
    }
    runtime::EndDrawing();
    if (!folder.isEmpty()) {
      Canvas().save(QDir(folder).filePath(QStringLiteral("instruments_zoom%1.png").arg(level)));
    }
  }
}

} // namespace
