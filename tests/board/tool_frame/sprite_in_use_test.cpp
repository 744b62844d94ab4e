// The sprite in use stays the sprite list's current element, which "Abbrechen", the zoom's
// anchor and the boxes' steps act on: the procedures that pick a sprite, start a tool, step
// or build the sprites anew keep it there, since the board's drawing does not set it.
#include "board/tool_frame/board_events.h"
#include "board/tool_frame/board_input.h"
#include "board/tool_frame/tool_table.h"
#include "board/tools/instruments/compass.h"
#include "board/tools/instruments/set_square.h"
#include "board/tools/step_moves.h"
#include "board/zoom.h"
#include "runtime/core/list.h"
#include "runtime/core/text.h"
#include "runtime/images.h"
#include "tests/board/tools/instrument_tool_fixture.h"

#include <optional>
#include <string>

namespace {

using boardtest::InstrumentToolTest;
using shell::Globals;
namespace M = shell::WorkModeCodes;
namespace Names = shell::BoardItemNames;

std::string CurrentSpriteName() {
  const shell::BoardSprite *current = runtime::CurrentElement(shell::BoardSprites);
  return current != nullptr ? current->Name.toStdString() : "none";
}

// A canvas point the sprite's picture covers (not a see-through pixel), so that a press
// there picks it.
std::optional<QPoint> OpaquePointOf(const shell::BoardSprite &sprite) {
  const QImage *picture = runtime::GetImageHandle(sprite.Image);
  if (picture == nullptr) {
    return std::nullopt;
  }
  for (int y = picture->height() / 2; y < picture->height(); ++y) {
    for (int x = picture->width() / 2; x < picture->width(); ++x) {
      if (qAlpha(picture->pixel(x, y)) != 0) {
        return QPoint(runtime::RoundToInteger(sprite.X) + x, runtime::RoundToInteger(sprite.Y) + y);
      }
    }
  }
  return std::nullopt;
}

// The compass parked far from the set square, under the mouse for a press.
board::BoardInput PressOnParkedCompass() {
  shell::BoardSprite &compass = InstrumentToolTest::Sprite(Names::Compass);
  shell::BoardSprite &setSquare = InstrumentToolTest::Sprite(Names::SetSquare);
  compass.X = setSquare.X + setSquare.Width + 1;
  compass.Y = setSquare.Y;
  const std::optional<QPoint> point = OpaquePointOf(compass);
  EXPECT_TRUE(point.has_value()) << "the compass has no picture";
  return {.CanvasX = point.value_or(QPoint()).x(), .CanvasY = point.value_or(QPoint()).y(), .Buttons = 1};
}

class SpriteInUse : public InstrumentToolTest {};

TEST_F(SpriteInUse, StaysTheCurrentSpriteWhateverTheProcedure) {
  struct Case {
    const char *Name;
    std::uint8_t WorkMode;
    QStringView InUse; // before the procedure; the tool's start takes its own into use
    void (*Act)();
  };
  const Case cases[] = {
      // The instruments' starts make their rebuilt picture the current element.
      {"the set square's start", M::Idle, Names::Compass, board::ActivateSetSquareTool},
      {"the compass's start", M::Idle, Names::SetSquare, board::ActivateCompassTool},
      {"a press on a parked instrument", M::SetSquare, Names::SetSquare,
       [] {
         board::FindToolRow(M::SetSquare)->Press(PressOnParkedCompass());
         ASSERT_EQ(shell::BoardSprites.items().back().Name, Names::Compass) << "the press picked nothing";
       }},
      {"a right click on a parked instrument", M::Compass, Names::SetSquare,
       [] {
         board::CurrentBoardInput = PressOnParkedCompass();
         board::HandleCanvasRightRelease();
         ASSERT_EQ(shell::BoardSprites.items().back().Name, Names::Compass) << "the click picked nothing";
       }},
      {"a step button", M::SetSquare, Names::SetSquare, board::StepMoveLeft},
      {"a zoom", M::Compass, Names::Compass,
       [] { board::ApplyZoomLevel(runtime::RoundToInteger(Globals.ZoomLevel)); }},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.Name);
    Globals.WorkMode = c.WorkMode;
    Globals.ActiveSpriteName = c.InUse.toString();
    shell::BoardSprites.cursor() = shell::BoardSprites.end();
    c.Act();
    EXPECT_EQ(CurrentSpriteName(), Globals.ActiveSpriteName.toStdString());
  }
}

} // namespace
