#include "app/hammer_rows.h"

#include "board/tools/selection/hammer.h"
#include "shell/numbers.h"

#include <array>

namespace shell::program {

namespace {

// The hammer acts on every event of its button.
constexpr std::array kHammerControlRows{
    NumberedHandler{ControlNumbers::EditFoundObjectButton, board::EditFoundObject},
};

} // namespace

std::span<const NumberedHandler> HammerControlRows() {
  return kHammerControlRows;
}

} // namespace shell::program
