#include "board/tool_frame/setting_redraws.h"

#include "board/board_globals.h"
#include "board/compass_rays.h"
#include "board/line_type_combo.h"
#include "board/render/board_redraw.h"
#include "board/tools/series_group_move.h"
#include "board/tools/series_preview.h"
#include "board/tools/set_square.h"
#include "runtime/controls.h"
#include "runtime/dialogs.h"
#include "shell/board_items.h"
#include "shell/global_state.h"
#include "shell/numbers.h"

#include <cmath>
#include <cstdint>

namespace board {

namespace {

namespace C = shell::ControlNumbers;
namespace S = LineTypeStates;
using shell::Globals;

constexpr int kStayInPlace = 0;

struct Refusal {
  const char *Title;
  const char *Text;
  int FallBack;
};
constexpr Refusal kSetSquareRefusal{"Geodreieck", "Dicke Linie wird nicht unterstützt!", S::ThinLine};
constexpr Refusal kCompassRefusal{
    "Zirkel", "Nur Hilfslinie, dünne Linie, Volllinie und Strichlinie zur Auswahl!", S::ThinLine};
constexpr Refusal kCurveRefusal{"Zirkel", "Nur Hilfslinie, dünne Linie und Volllinie zur Auswahl!",
                                S::GuideLine};

// Setting the state back raises no change event: the refused entry never reaches the tool.
void Refuse(const Refusal &refusal) {
  runtime::ShowMessageBox(QString::fromUtf8(refusal.Title), QString::fromUtf8(refusal.Text));
  runtime::SetControlState(C::LineStyleCombo, refusal.FallBack);
}

void ShowWidthSpins(bool shown) {
  for (const int spin : {C::LineWidthWhole, C::LineWidthTenths}) {
    runtime::SetControlHidden(spin, !shown);
    runtime::SetControlDisabled(spin, !shown);
  }
}

// Series and series editing: the new kind, the adjustable width from the spins.
void TakeSeriesLineType(int state) {
  Globals.NewLineKind = NewLineKindOf(state);
  if (state == S::Adjustable) {
    ShowWidthSpins(true);
    Globals.AdjustableLineWidth = ReadAdjustableLineWidth();
  }
}

} // namespace

void RedrawPreviewQuickly() {
  Globals.QuickRedraw = 1;
  RedrawBoard(C::BoardCanvas, shell::BoardSprites);
}

void RedrawPreviewOnce() {
  RedrawPreviewQuickly();
  Globals.QuickRedraw = 0;
}

void RedrawCompassRays() {
  SetCompassRays();
}

void RedrawMovedSeries() {
  MarkerFrom.X = 0;
  RedrawPreviewQuickly();
  MoveSeriesGroupByStep(Globals.MovedObjectId, kStayInPlace);
}

void SetSquareTakesLineType(int state) {
  if (state == S::Adjustable) {
    Refuse(kSetSquareRefusal);
  } else {
    PreviewSetSquareLine();
  }
}

void CompassTakesLineType(int state) {
  if (state >= S::WideDashDot) {
    Refuse(kCompassRefusal);
  } else {
    RedrawCompassRays();
  }
}

void MarkerLineTakesLineType(int state) {
  ShowWidthSpins(state == S::Adjustable);
  RedrawPreviewOnce();
}

void CurveTakesLineType(int state) {
  if (state >= S::WideDashed) {
    Refuse(kCurveRefusal);
  } else {
    RedrawPreviewQuickly();
  }
}

void SeriesTakesLineType(int state) {
  TakeSeriesLineType(state);
  RedrawPreviewQuickly();
  DrawSeriesPreview();
}

void MovedSeriesTakesLineType(int state) {
  MarkerFrom.X = 0;
  TakeSeriesLineType(state);
  if (state == S::Adjustable) {
    Globals.BroadLineWidth = static_cast<std::int32_t>(std::lround(Globals.AdjustableLineWidth));
  }
  RedrawPreviewQuickly();
  MoveSeriesGroupByStep(Globals.MovedObjectId, kStayInPlace);
}

} // namespace board
