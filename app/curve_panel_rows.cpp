/*
 * Connects the curve panel's controls to the board's curve tool. The option buttons choose a
 * handle, the spins move one by a coordinate, and the insert button goes straight to the board.
 * Templates turn each control number into a handler of its own, because a dispatch row holds a
 * plain function without arguments.
 */
#include "app/curve_panel_rows.h"

#include "board/tools/curves/curve.h"
#include "shell/numbers.h"

#include <array>

namespace shell::program {

namespace {

namespace C = ControlNumbers;

// The button's number is fixed at compile time, so every option gets its own function and need not
// ask the event which control was hit.
template <int Button> void SelectHandle() {
  board::SelectCurveHandle(Button);
}

template <int Spin> void MoveHandle() {
  board::MoveCurveHandleBySpin(Spin);
}

// Each templated row names its control twice, as the key of the lookup and as the template
// argument. Both must be the same number, or an event of one control would act for another.
constexpr std::array kRows{
    NumberedHandler{C::CurveHandleAOption, SelectHandle<C::CurveHandleAOption>},
    NumberedHandler{C::CurveHandleBOption, SelectHandle<C::CurveHandleBOption>},
    NumberedHandler{C::CurveHandleCOption, SelectHandle<C::CurveHandleCOption>},
    NumberedHandler{C::CurveHandleDOption, SelectHandle<C::CurveHandleDOption>},
    NumberedHandler{C::CurveHandleAX, MoveHandle<C::CurveHandleAX>},
    NumberedHandler{C::CurveHandleAY, MoveHandle<C::CurveHandleAY>},
    NumberedHandler{C::CurveHandleBX, MoveHandle<C::CurveHandleBX>},
    NumberedHandler{C::CurveHandleBY, MoveHandle<C::CurveHandleBY>},
    NumberedHandler{C::CurveHandleCX, MoveHandle<C::CurveHandleCX>},
    NumberedHandler{C::CurveHandleCY, MoveHandle<C::CurveHandleCY>},
    NumberedHandler{C::CurveHandleDX, MoveHandle<C::CurveHandleDX>},
    NumberedHandler{C::CurveHandleDY, MoveHandle<C::CurveHandleDY>},
    NumberedHandler{C::InsertCurveButton, board::InsertCurveFromButton},
};

} // namespace

std::span<const NumberedHandler> CurvePanelRows() {
  return kRows;
}

} // namespace shell::program
