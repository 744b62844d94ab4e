#pragma once
// The numbers of windows that a test program's library names but its tests do not build:
// the main window, built by the top layer (shell/program), which the libraries below it
// cannot link, and the set-up windows that other libraries build. A test program that meets
// them declares the windows it does not build, once, from its own folder:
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
    {"font", 213, kBuiltByTopLayer},
};

// The personal settings window (window 5), built by the shell library.
inline constexpr const char *kSettingsNotBuilt = "the personal settings window: these tests do not build it";
inline constexpr ToleratedNumber kSettingsWindowNumbers[] = {
    {"control", 153, kSettingsNotBuilt}, {"control", 506, kSettingsNotBuilt},
    {"control", 507, kSettingsNotBuilt}, {"control", 509, kSettingsNotBuilt},
    {"control", 543, kSettingsNotBuilt}, {"control", 559, kSettingsNotBuilt},
};

// The work-assignment window (window 7), built by the worksheet library.
inline constexpr const char *kAssignmentNotBuilt = "the work-assignment window: these tests do not build it";
inline constexpr ToleratedNumber kAssignmentWindowNumbers[] = {
    {"control", 196, kAssignmentNotBuilt}, {"control", 201, kAssignmentNotBuilt},
    {"control", 497, kAssignmentNotBuilt}, {"control", 498, kAssignmentNotBuilt},
    {"control", 499, kAssignmentNotBuilt}, {"control", 500, kAssignmentNotBuilt},
    {"control", 526, kAssignmentNotBuilt}, {"control", 527, kAssignmentNotBuilt},
};

// The three-view set-up window (window 15), built by the sheets library.
inline constexpr const char *kThreeViewNotBuilt = "the three-view set-up window: these tests do not build it";
inline constexpr ToleratedNumber kThreeViewWindowNumbers[] = {
    {"window", 15, kThreeViewNotBuilt},   {"control", 145, kThreeViewNotBuilt},
    {"control", 519, kThreeViewNotBuilt}, {"control", 520, kThreeViewNotBuilt},
    {"control", 521, kThreeViewNotBuilt}, {"control", 522, kThreeViewNotBuilt},
    {"control", 523, kThreeViewNotBuilt}, {"control", 524, kThreeViewNotBuilt},
};

} // namespace testsupport
