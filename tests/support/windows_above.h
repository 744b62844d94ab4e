#pragma once
// The numbers of the main window, which a test program's library names but its tests do not
// build: the top layer (app) builds it, and the libraries below it cannot link that.
// A test program that meets them declares so, once, from its own folder:
//   [[maybe_unused]] const bool kDeclared =
//   testsupport::TolerateUnknownNumbers(testsupport::kMainWindowNumbers);
#include "tests/support/unknown_numbers.h"

namespace testsupport {

inline constexpr const char *kBuiltByTopLayer =
    "built by the top layer, which this library's tests cannot link";

// The main window with its bars, panels and board, and the board fonts.
inline constexpr ToleratedNumber kMainWindowNumbers[] = {
    {"window", 0, kBuiltByTopLayer},    {"control", 31, kBuiltByTopLayer},
    {"control", 52, kBuiltByTopLayer},  {"control", 53, kBuiltByTopLayer},
    {"control", 85, kBuiltByTopLayer},  {"control", 86, kBuiltByTopLayer},
    {"control", 122, kBuiltByTopLayer}, {"control", 123, kBuiltByTopLayer},
    {"control", 124, kBuiltByTopLayer}, {"control", 173, kBuiltByTopLayer},
    {"control", 174, kBuiltByTopLayer}, {"control", 179, kBuiltByTopLayer},
    {"control", 185, kBuiltByTopLayer}, {"control", 186, kBuiltByTopLayer},
    {"control", 187, kBuiltByTopLayer}, {"control", 194, kBuiltByTopLayer},
    {"control", 198, kBuiltByTopLayer}, {"control", 217, kBuiltByTopLayer},
    {"control", 453, kBuiltByTopLayer}, {"control", 454, kBuiltByTopLayer},
    {"control", 464, kBuiltByTopLayer}, {"control", 465, kBuiltByTopLayer},
    {"control", 541, kBuiltByTopLayer}, {"control", 551, kBuiltByTopLayer},
    {"control", 561, kBuiltByTopLayer}, {"control", 573, kBuiltByTopLayer},
    {"font", 203, kBuiltByTopLayer},    {"font", 213, kBuiltByTopLayer},
};

} // namespace testsupport
