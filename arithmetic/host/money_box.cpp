#include "arithmetic/host/money_box.h"

#include "runtime/core/seams.h"

namespace arithmetic {

void ExchangeMoneyPiece() {
  runtime::NotBuilt("ExchangeMoneyPiece");
}

void TurnOverMoneyPiece() {
  runtime::NotBuilt("TurnOverMoneyPiece");
}

} // namespace arithmetic
