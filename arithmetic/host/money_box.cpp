#include "arithmetic/host/money_box.h"

#include "runtime/core/seams.h"

namespace arithmetic {

void ActivateMoneyTool(int code) {
  // not yet built: the money piece follows the mouse until it is placed
  runtime::NotBuilt("ActivateMoneyTool", QString::number(code));
}

void ExchangeMoneyPiece() {
  runtime::NotBuilt("ExchangeMoneyPiece");
}

void TurnOverMoneyPiece() {
  runtime::NotBuilt("TurnOverMoneyPiece");
}

} // namespace arithmetic
