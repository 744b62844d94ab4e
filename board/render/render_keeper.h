#pragma once
// What a render of the page keeps as it found it.
#include "shell/global_state.h"
#include "shell/object_lists.h"

#include <QString>
#include <cstdint>

namespace board {

// The stored calculation boxes are drawn through the texts and anchor that a box being
// typed holds, which the arithmetic drawers read: the render fills them box by box and
// would leave the last box's behind (a box committed afterwards would take the last stored
// box's corner). A render reads the program's state and leaves it as it was: they are kept
// across it, and so is the list's current element, which each record drawn becomes, and the
// mark of a box text left for the end of the render (a script page, which has no frame,
// would leave a task box's for the next render).
class RenderStateKeeper {
public:
  RenderStateKeeper() : saved_(Capture()), cursor_(shell::ObjectList.cursor()) {}
  ~RenderStateKeeper() {
    Restore(saved_);
    shell::ObjectList.cursor() = cursor_;
  }
  RenderStateKeeper(const RenderStateKeeper &) = delete;
  RenderStateKeeper &operator=(const RenderStateKeeper &) = delete;

private:
  struct Buffers {
    QString Term, LargeChar, TwoPerCell, LargeLowered, ThreePerCell, FractionBar;
    float AnchorX = 0;
    float AnchorY = 0;
    std::uint8_t BoxKind = 0;
    std::uint8_t PendingBoxTextMode = 0;
  };

  static Buffers Capture() {
    return {shell::Globals.TermText,          shell::Globals.LargeCharText,    shell::Globals.TwoPerCellText,
            shell::Globals.LargeLoweredText,  shell::Globals.ThreePerCellText, shell::Globals.FractionBarText,
            shell::Globals.ToolAnchorX,       shell::Globals.ToolAnchorY,      shell::Globals.BoxKind,
            shell::Globals.PendingBoxTextMode};
  }
  static void Restore(const Buffers &buffers) {
    shell::Globals.TermText = buffers.Term;
    shell::Globals.LargeCharText = buffers.LargeChar;
    shell::Globals.TwoPerCellText = buffers.TwoPerCell;
    shell::Globals.LargeLoweredText = buffers.LargeLowered;
    shell::Globals.ThreePerCellText = buffers.ThreePerCell;
    shell::Globals.FractionBarText = buffers.FractionBar;
    shell::Globals.ToolAnchorX = buffers.AnchorX;
    shell::Globals.ToolAnchorY = buffers.AnchorY;
    shell::Globals.BoxKind = buffers.BoxKind;
    shell::Globals.PendingBoxTextMode = buffers.PendingBoxTextMode;
  }

  Buffers saved_;
  shell::ObjectRecordList::iterator cursor_;
};

} // namespace board
