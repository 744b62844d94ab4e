#pragma once
// The money box: coins and notes laid on the page, changed into smaller pieces and turned
// over, and the pick of a piece lying on the page.
#include "board/tool_frame/tool_descriptor.h"
#include "shell/drawing_object.h"

#include <QString>
#include <cstdint>
#include <optional>

namespace board {

// The money box as the board's tools are registered (money_box_tool.cpp): working mode 70,
// the money button and the piece's sprite "Moneybox".
extern const ToolDescriptor kMoneyTool;
// "Übernehmen": a piece moved on the board is written at its new place, else the new piece.
void CommitMoneyEntry();
// The change of a money piece moved on the board: the piece before and after the move, or
// nothing when no object is the picked piece. The object list is left as it is: the commit
// writes the change through the edit path.
struct ObjectChange {
  shell::DrawingObject Before;
  shell::DrawingObject After;
};
std::optional<ObjectChange> MoveMoneyPieceToSprite(float spriteX, float spriteY);

// The denomination chosen last (1 "1 ct" to 15 "500 €") and its picture, relative to the
// program folder.
inline int MoneyCode = 0;
inline QString MoneyPicturePath;

// Starts placing the money piece of the code on the board: its picture, at the zoom's
// size, becomes the "Moneybox" sprite at (100, 100). An unknown code does nothing; a
// picture that cannot be loaded is reported and nothing is placed.
void ActivateMoneyTool(int code);
// Writes the newly placed piece to the page at the "Moneybox" sprite's place and size, for
// undo, and ends the tool.
void CommitMoneyPiece();
// "Wechseln": the picked piece is replaced by the pieces of its change, laid from where it
// was picked up; 1 cent only goes back there. Undo takes the change away piece by piece and
// then brings the piece back. Ends in the eraser.
void ExchangeMoneyPiece();
// "Wenden": the picked piece goes back where it was picked up, showing its other side. Ends
// in the eraser, also without a picked piece.
void TurnOverMoneyPiece();

// The money piece picked up from the page: its Id (0: none picked) and whether it is
// lifted, that is left out of the page's drawing while the sprite stands for it. Where it
// was picked up is MovedObjectStartX, MovedObjectStartY (canvas pixels of that zoom).
struct MoneyPiecePick {
  std::int32_t PieceId = 0;
  bool Lifted = false;
};
inline MoneyPiecePick PickedMoneyPiece;

// The pick of a piece lying on the page: the piece `id`, picked up at canvas point (x, y)
// of the current zoom and lifted off the page's drawing while its sprite stands for it.
void PickUpMoneyPiece(std::int32_t id, float x, float y);
// True while a piece is picked.
bool IsMoneyPiecePicked();
// True while the piece `id` is lifted: the page's drawing leaves it out.
bool IsMoneyPieceLifted(std::int32_t id);
// Puts the picked piece back where it was picked up, ends the pick and hides "Wechseln" and
// "Wenden". Returns the piece's Id; 0 when no piece was picked.
std::int32_t PutBackPickedMoneyPiece();
// Ends the pick without moving the piece.
void EndMoneyPiecePick();
// Leaving the money box for another tool: a picked piece shows again where it lies.
void LeaveMoneyBox();

// The object search's find of a money piece, lifted as the money box's board item and
// picked up; NextCandidate when its picture cannot be shown.
TakeUp TakeUpMoneyPiece(const shell::DrawingObject &found);

} // namespace board
