#include "bench/bench_board.h"

#include "board/zoom.h"
#include "runtime/controls.h"
#include "runtime/windows.h"
#include "shell/data_model.h"
#include "shell/global_state.h"
#include "shell/numbers.h"

#include <QString>

namespace benchsupport {

void OpenBenchBoard(int paperStyle, int zoomLevel) {
  shell::ResetDataModel();
  auto &g = shell::Globals;
  g.CurrentPage = 1;
  g.PageCount = 1;
  g.LayerView = -1;
  g.WorkMode = shell::WorkModeCodes::Idle;
  g.DocumentType = shell::DocumentTypeCodes::A4Landscape;
  g.PaperStyle = paperStyle;
  g.RulingClass = shell::RulingClassCodes::NormalPaper;
  g.ZoomLevel = static_cast<float>(zoomLevel);
  // The program's board canvas: a canvas control, sized to the sheet by the zoom.
  runtime::OpenAppWindow(kBenchWindow, 0, 0, kBenchWindowWidth, kBenchWindowHeight, QStringLiteral("Brett"));
  runtime::UseWindowForControls(kBenchWindow);
  runtime::CreateCanvasControl(shell::ControlNumbers::BoardCanvas, 0, 0, kBenchWindowWidth,
                               kBenchWindowHeight);
  board::ApplyZoomLevel(zoomLevel);
}

} // namespace benchsupport
