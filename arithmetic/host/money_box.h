#pragma once
// The money box: coins and notes placed on the board, changed and turned over.

namespace arithmetic {

// Starts placing the money piece of the code (1 "1 ct" to 15 "500 €") on the board.
void ActivateMoneyTool(int code);

// Changes the money piece in use into smaller pieces of the same value.
void ExchangeMoneyPiece();
// Shows the other side of the money piece in use.
void TurnOverMoneyPiece();

} // namespace arithmetic
