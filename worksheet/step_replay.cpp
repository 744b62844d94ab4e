#include "worksheet/step_replay.h"

#include "runtime/core/seams.h"

namespace worksheet {

void StepThroughDrawing(int /*step*/) {
  runtime::NotBuilt("StepThroughDrawing");
}

void ResetDrawingToStep() {
  runtime::NotBuilt("ResetDrawingToStep");
}

} // namespace worksheet
