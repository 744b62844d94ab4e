/*
 * Places the characters of a calculation row one by one on a cell grid and draws them. A table
 * gives each row kind its layout in fractions of a cell, the placing turns text and layout into
 * whole-pixel positions, and the printing draws those in text order. Only the printing reads
 * shared state, the cell size in Globals, which must be set before the call.
 */
#include "sheets/cell_characters.h"

#include "runtime/core/text.h"
#include "runtime/text_drawing.h"
#include "shell/global_state.h"
#include "shell/object_kinds.h"

#include <array>

namespace sheets {

namespace {

namespace K = shell::ObjectKindCodes;

constexpr double kMillimetre = 1.0 / 5.0; // of a cell
constexpr double kFifteenth = 1.0 / 15.0; // of a cell
constexpr double kWholeCell = 1.0;
constexpr double kHalfCell = 0.5;
constexpr double kFractionBarPitch = 9 * kFifteenth;
constexpr double kCommaBack = 0.5; // of a step, before and after the comma is drawn
constexpr QChar kComma = u',';
constexpr QChar kBlank = u' ';

struct CellLayoutRow {
  std::uint8_t Kind;
  CellLayout Layout;
};

// Step, blank step, x offset and lift of each row kind.
constexpr std::array<CellLayoutRow, 8> kCellLayouts{{
    {K::TaskBox, {kWholeCell, kWholeCell, kMillimetre, kMillimetre}},
    {K::ResultBox, {kWholeCell, kWholeCell, kMillimetre, kMillimetre}},
    {K::SolutionBox, {kWholeCell, kWholeCell, kMillimetre, kMillimetre}},
    {K::TaskBoxLayer2, {kHalfCell, kHalfCell, 8 * kFifteenth, kMillimetre}}, // two to a cell
    {K::TaskBoxLayer4, {kHalfCell, kHalfCell, 0, kMillimetre}},              // three to a cell
    {K::TaskBoxLayer1, {kWholeCell, kWholeCell, 0, 2 * kFifteenth}},         // large
    {K::TaskBoxLayer3, {kWholeCell, kWholeCell, 0, 3 * kFifteenth}},         // large, a cell lower
    {K::TaskBoxLayer5, {kFractionBarPitch, kWholeCell, 5 * kFifteenth, 5 * kFifteenth}}, // fraction bars
}};

} // namespace

CellLayout CellLayoutOf(std::uint8_t kind) {
  for (const CellLayoutRow &row : kCellLayouts) {
    if (row.Kind == kind) {
      return row.Layout;
    }
  }
  // An unlisted kind gets step 0, so its characters would all land on one spot at x − cell.
  return {};
}

std::vector<PlacedCharacter> PlaceCellCharacters(const QString &text, int x, int y, double cell,
                                                 std::uint8_t kind) {
  const CellLayout layout = CellLayoutOf(kind);
  const int top = runtime::RoundToInteger(y - layout.Lift * cell);
  std::vector<PlacedCharacter> placed;
  placed.reserve(static_cast<std::size_t>(text.size()));
  // Counts in steps and may be fractional. For "1,5" in a TaskBox row with x = 0 and a cell of 30,
  // the counts 1, 1.5 and 2 give lefts of 6, 21 and 36.
  double count = 0;
  for (const QChar character : text) {
    count += 1;
    const bool comma = character == kComma;
    if (comma) {
      count -= kCommaBack;
    }
    // The step multiplies the whole count, so a blank's own step moves only the blank; the next
    // character returns to the normal pitch.
    const double step = character == kBlank ? layout.BlankStep : layout.Step;
    const double left = x - cell + (layout.Offset + step * count) * cell;
    // Each left is rounded from the exact position, so rounding errors do not add up along the
    // row.
    placed.push_back({runtime::RoundToInteger(left), top, QString(character)});
    if (comma) {
      count -= kCommaBack;
    }
  }
  return placed;
}

void PrintCellCharacters(const QString &text, int x, int y, runtime::Colour colour, std::uint8_t kind) {
  for (const PlacedCharacter &character : PlaceCellCharacters(text, x, y, shell::Globals.CellPixels, kind)) {
    runtime::DrawTextAt(character.X, character.Y, character.Text, colour);
  }
}

} // namespace sheets
