#pragma once
// The written multiplication in the Actionbox: the factors side by side without their
// commas, the multiplicand times each multiplier digit from the left (the partial
// products), the partial products added in columns, and last the product with its comma
// after an explanation of where the comma goes. Each call of the set-up carries out the
// step that WrittenCalcStage names and asks the next one.
#include <string>

namespace arithmetic {

// Values of WrittenCalcStage during a multiplication.
enum WrittenMultiplicationStages : int {
  StagePartialProducts = 5,       // a digit step of the partial products is asked
  StageProductColumns = 6,        // the partial products are added in columns
  StageOneDigitMultiplierEnd = 7, // one-digit multiplier: the last step of the product is asked
  StageOneDigitProduct = 11,      // one-digit factors: the product is asked at once
  StageProductWithComma = 12,     // the product with its comma is asked; the task ends with it
};

// Status-bar picture of the multiplication ("Gfx\multi.ico").
inline constexpr int kPictureMultiply = 355;
// Text colour (0xBBGGRR) of field 501 while the partial products are asked.
inline constexpr int kPartialCarryFieldColour = 0xFF9999;

inline constexpr const char *kProductCommaPrompt = "Bitte das Produkt mit richtig gesetzten Kommata eingeben";
inline constexpr const char *kProductCommaCaption = "Dezimalzahl ist ";

// Called by the dispatcher with the work width whenever the operator is "·".
void SetUpWrittenMultiplication(int width);

// The comma step of the product after the column addition's last column (the task ends
// with it): the explanation of the product's decimals and the product asked whole; a
// product of two factors without a comma closes the task instead.
void AskProductWithComma();

// The explanation of where the product's comma goes, from the decimals of the typed
// factors. `capitalPlus` writes "Plus" instead of "plus" before the second factor's
// decimals (the form used after a one-digit multiplier).
std::string ProductCommaExplanation(const std::string &first, const std::string &second, bool capitalPlus);

} // namespace arithmetic
