#include "board/last_click_move.h"

#include "board/board_globals.h"
#include "board/instruments/instrument_globals.h"
#include "board/page_ruler_geometry.h"
#include "board/render/board_redraw.h"
#include "board/tools/instruments/compass_rays.h"
#include "runtime/controls.h"
#include "shell/board_items.h"
#include "shell/board_scale.h"
#include "shell/global_state.h"
#include "shell/numbers.h"

#include <cmath>

namespace board {

namespace {

namespace C = shell::ControlNumbers;
namespace Names = shell::BoardItemNames;

// The page ruler stands at the click on its own axis; its field and the position its spin
// counts from show the reading of that place. Outside every stretch of the sheet the field
// keeps its last reading.
void PlacePageRuler(shell::BoardSprite &ruler, PageRuler which, float x, float y) {
  const bool vertical = which == PageRuler::Vertical;
  ruler.X = vertical ? x : 0;
  ruler.Y = vertical ? 0 : y;
  const PageRulerSheet sheet = CurrentPageRulerSheet();
  const float place = vertical ? x : y;
  if (const auto span = PageRulerSpanAt(which, sheet, place)) {
    const int reading = PageRulerReading(*span, place, sheet.Cell);
    RulerDistanceText = QString::number(reading);
    (vertical ? VerticalRulerReading : HorizontalRulerReading) = static_cast<float>(std::abs(reading));
  }
  runtime::SetControlText(vertical ? C::VerticalRulerSpin : C::HorizontalRulerSpin,
                          PageRulerFieldText(RulerDistanceText));
}

} // namespace

void MoveInstrumentToLastClick() {
  const shell::GlobalState &g = shell::Globals;
  if (g.ActiveSpriteName.isEmpty()) {
    return;
  }
  shell::BoardSprite *sprite = shell::SelectBoardSprite(shell::BoardSprites, g.ActiveSpriteName);
  if (sprite == nullptr) {
    return;
  }
  const auto x = static_cast<float>(std::lround(LastClickPoint.X));
  const auto y = static_cast<float>(std::lround(LastClickPoint.Y));
  const QString &name = g.ActiveSpriteName;
  if (name == Names::VerticalPageRuler || name == Names::HorizontalPageRuler) {
    PlacePageRuler(*sprite, name == Names::VerticalPageRuler ? PageRuler::Vertical : PageRuler::Horizontal, x,
                   y);
  } else if (name == Names::SetSquare) {
    sprite->X = x - g.SheetWidth / 4;
    sprite->Y = y - g.SheetWidth / 4;
  } else if (name == Names::Compass) {
    sprite->X = x - sprite->Width / 2;
    sprite->Y = y - sprite->Height / 2;
    PlaceCompassRays();
  } else {
    // The boxes and every other item by their top-left corner.
    sprite->X = x;
    sprite->Y = y;
  }
  // The home is kept in stored units, as every writer of it keeps it.
  sprite->HomeX = shell::CanvasToStored(sprite->X);
  sprite->HomeY = shell::CanvasToStored(sprite->Y);
  shell::Globals.QuickRedraw = 1;
  RedrawBoard(C::BoardCanvas, shell::BoardSprites);
  shell::Globals.QuickRedraw = 0;
}

} // namespace board
