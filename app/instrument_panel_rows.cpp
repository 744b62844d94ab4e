/*
 * Turns the panel controls named by the tool descriptors into dispatch rows, once on the first
 * call; the static vector keeps the returned span valid.
 */
#include "app/instrument_panel_rows.h"

#include "board/tool_frame/tool_descriptor.h"

#include <vector>

namespace shell::program {

std::span<const NumberedHandler> InstrumentPanelRows() {
  static const std::vector<NumberedHandler> rows = [] {
    std::vector<NumberedHandler> all;
    for (const board::ToolControl &control : board::ToolPanelControls()) {
      all.push_back({control.Control, control.Changed});
    }
    return all;
  }();
  return rows;
}

} // namespace shell::program
