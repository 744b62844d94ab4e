#pragma once
// The money box: coins and notes laid on the sheet.
namespace board {

// Starts the money tool with the piece of money code `code` (1 "1 ct" to 15 "500 €").
void ActivateMoneyTool(int code);

} // namespace board
