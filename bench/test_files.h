#pragma once
// The fixture files of the tests, which several benchmarks pack and read.
#include <cstdint>
#include <vector>

namespace benchsupport {

// The bytes of tests/data/NAME; a missing or unreadable fixture ends the program with its
// name, as no figure is worth anything without its input.
std::vector<std::uint8_t> ReadTestFile(const char *name);

} // namespace benchsupport
