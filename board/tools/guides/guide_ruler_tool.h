#pragma once
// The guide rulers "HilfslinealW", "HilfslinealS" and the turnable "HilfslinealD": free
// rulers that stay on the board across tools, shown through their View items and taken up
// for moving with their tool buttons. Their home positions are kept in pixels of zoom
// factor 1, so a shown ruler stands on the same spot of the sheet at every zoom level.
#include "board/tool_frame/tool_descriptor.h"
#include "shell/board_items.h"

namespace board {

// The guide rulers' descriptor: the guide-rulers mode, the three tool buttons, the turn
// panel and the three sprites with their drag and step rules.
extern const ToolDescriptor kGuideRulersTool;

// Takes up the guide ruler of the given tool button for moving.
void ActivateGuideRulerTool(int button);
// The drag step of "HilfslinealW", "HilfslinealS" and "HilfslinealD": the ruler follows the
// mouse within its bounds on the sheet, its home with it.
void DragGuideRuler(const BoardInput &input);

// The View items: each shows or parks its ruler and its tool button.
void ToggleHorizontalGuideRuler();
void ToggleVerticalGuideRuler();
void ToggleRotatableGuideRuler();

// The turn spin of "HilfslinealD": draws the ruler at the spin's angle.
void TurnGuideRuler();

// The live feedback of the guide-rulers mode: the ruler being moved, while its View item
// shows it (the page cache is rendered without it), and the line along it.
void DrawGuideRulerFeedback(const shell::BoardSpriteList &sprites);

} // namespace board
