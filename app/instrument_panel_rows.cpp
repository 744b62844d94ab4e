#include "app/instrument_panel_rows.h"

#include "board/tools/compass.h"
#include "board/tools/set_square.h"
#include "shell/numbers.h"

#include <array>

namespace shell::program {

namespace {

namespace C = ControlNumbers;

constexpr std::array kRows{
    // Set square
    NumberedHandler{C::SetSquareInsertLineButton, board::InsertSetSquareLine},
    NumberedHandler{C::SetSquareZeroRightOption, board::ChooseSetSquareZeroRight},
    NumberedHandler{C::SetSquareZeroLeftOption, board::ChooseSetSquareZeroLeft},
    NumberedHandler{C::SetSquareAngleLeft, board::ChangeSetSquareLeftAngle},
    NumberedHandler{C::SetSquareAngleRight, board::ChangeSetSquareRightAngle},
    NumberedHandler{C::LineLengthSpin, board::ChangeSetSquareLength},
    NumberedHandler{C::SetSquareTurnSpin, board::TurnSetSquare},
    // Compass
    NumberedHandler{C::CompassInsertLineButton, board::InsertCompassArc},
    NumberedHandler{C::CompassRadiusSpin, board::StepCompassRadius},
    NumberedHandler{C::ArcStartSpin, board::ChangeCompassStartAngle},
    NumberedHandler{C::ArcEndSpin, board::ChangeCompassEndAngle},
    NumberedHandler{C::ArcOffsetSpin, board::ChangeCompassZeroDirection},
};

} // namespace

std::span<const NumberedHandler> InstrumentPanelRows() {
  return kRows;
}

} // namespace shell::program
