#pragma once
// The frame drawn from a press point in idle mode and by the selection and screenshot
// frames: held from the press to the release, drawn as a rubber band by the moves and once
// by the next full render after the press.
#include "board/tool_frame/board_input.h"
#include "board/tool_frame/canvas_state.h"
#include "paper/sheet_frame.h"

#include <cstdint>
#include <optional>

namespace board {

struct FrameDrag {
  std::uint8_t FrameDragActive = 0; // 1: a frame is being drawn
  float FrameOriginX = 0;           // press point; after the release the frame's top-left corner
  float FrameOriginY = 0;
  // The press asks the next full render to end with the rubber band from the press point.
  bool RubberBandPending = false;
  // The rubber band's moving corner, from the latest move; the quick redraw draws the band
  // while the frame is held, so a part of the canvas brought up to date later shows it too.
  bool BandMoved = false;
  float BandToX = 0;
  float BandToY = 0;
};

inline FrameDrag HeldFrame;

// The frame's gesture ends with its tool's start and cancel: the frame and the segment held
// are let go. The press point and the rubber band the next full render owes stay.
inline void ResetFrameDrag() {
  HeldFrame.FrameDragActive = 0;
  LineDragActive = 0;
}

// The rubber band the full render owes since the latest frame press, from the press point to
// the mouse of the latest canvas event; a render takes it once.
inline std::optional<sheets::RubberBand> TakePendingRubberBand() {
  if (!HeldFrame.RubberBandPending) {
    return std::nullopt;
  }
  HeldFrame.RubberBandPending = false;
  return sheets::RubberBand{.FromX = HeldFrame.FrameOriginX,
                            .FromY = HeldFrame.FrameOriginY,
                            .ToX = static_cast<float>(CurrentBoardInput.CanvasX),
                            .ToY = static_cast<float>(CurrentBoardInput.CanvasY)};
}

} // namespace board
