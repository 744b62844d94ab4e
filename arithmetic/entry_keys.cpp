/*
 * Decides for each typed character whether a calc box takes it, by choosing one key set from the
 * working mode and box field.
 */
#include "arithmetic/entry_keys.h"

#include "arithmetic/work_modes.h"

#include <string_view>

namespace arithmetic {

namespace {

constexpr std::u32string_view kActionBoxTaskKeys = U"+,-0123456789:=x";
constexpr std::u32string_view kFractionBarKeys = U"_ \r";
constexpr std::u32string_view kTermKeys = U"()+,-0123456789:=x";
constexpr std::u32string_view kOperatorKeys = U"+-x:";
// The text holds "·" where the key is "x", hence a set apart from the keys.
constexpr QStringView kStoredOperators = u"+-·:";

bool Contains(std::u32string_view set, char32_t key) {
  return set.find(key) != std::u32string_view::npos;
}

bool HoldsOperator(const QString &text) {
  for (const QChar c : text) {
    if (kStoredOperators.contains(c)) {
      return true;
    }
  }
  return false;
}

} // namespace

int IsCalcEntryKeyRejected(char32_t key, int workMode, int calcBoxField, const QString &termText) {
  if (workMode == kWorkModeActionBoxTask) {
    if (!Contains(kActionBoxTaskKeys, key)) {
      return 1;
    }
    // With "3·4" in the box a further "+" is rejected while "5" is taken. A leading minus counts
    // as the operator too.
    return Contains(kOperatorKeys, key) && HoldsOperator(termText) ? 1 : 0;
  }
  if (workMode == kWorkModeTaskBox && calcBoxField == kCalcBoxFieldFractionBars) {
    return Contains(kFractionBarKeys, key) ? 0 : 1;
  }
  return Contains(kTermKeys, key) ? 0 : 1;
}

} // namespace arithmetic
