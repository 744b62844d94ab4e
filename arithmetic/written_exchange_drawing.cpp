/*
 * Redraws the Actionbox picture while the pupil types the two figures of an exchange: the image is
 * rebuilt, two places are marked, and the texts of the two entry controls are drawn with strokes
 * through the digits they replace. One entry point redraws on every call; the other skips this
 * while a reduced figure stays the same, which it remembers in LastReducedEntry. Heights are
 * counted from the grid's origin in a subtraction and from the current cell otherwise.
 */
#include "arithmetic/written_exchange_drawing.h"

#include "arithmetic/written_decimal_text.h"
#include "arithmetic/written_dispatch.h"
#include "arithmetic/written_host.h"
#include "arithmetic/written_state.h"
#include "arithmetic/written_subtraction_column.h"

#include <cmath>

namespace arithmetic {

namespace {
constexpr double kMarkInsetFraction = 2.0 / 15;
constexpr double kRaisedInsetFraction = 1.0 / 5; // typed figures stand C / 5 left of their cell
constexpr int kMarkHeightCells = 2;
constexpr int kHighlightMinuend = 1;
constexpr int kHighlightSubtrahend = 0;
constexpr int kEnlargedMinChars = 2;

int Round(double value) {
  return static_cast<int>(std::lround(value));
}

struct Frame {
  double C = 0;
  double R = 0; // two cells lower while the operand rows were typed into the box
  double H = 0; // raised half a cell lower, except on an exchange that follows another
  bool Subtraction = true;
};

Frame CurrentFrame() {
  const auto &s = WrittenGlobals();
  Frame f;
  f.C = WrittenHost().CellPixels();
  f.R = s.OperandRowsShown == 1 ? 2 * f.C : 0;
  f.H = s.ExchangeLevel == 2 ? 0 : Round(f.C / 2);
  f.Subtraction = s.WrittenCalcOperator == kOperatorMinus;
  return f;
}

// Both marks are two cells high, so marks that start one row apart overlap by a cell.
void MarkColumn(double x, double firstY, double secondY, double c) {
  auto &host = WrittenHost();
  host.HighlightActionBoxCell(x, firstY, c, kMarkHeightCells * c, kHighlightMinuend);
  host.HighlightActionBoxCell(x, secondY, c, kMarkHeightCells * c, kHighlightSubtrahend);
}

void DrawTypedFigures(const Frame &f) {
  const auto &s = WrittenGlobals();
  auto &host = WrittenHost();
  const double x = s.CalcCellX;
  const double c = f.C;
  const double top = f.Subtraction ? s.CalcOriginY + f.R : s.CalcCellY - 4 * c + f.R;
  const std::string enlarged = host.ControlText(ControlBorrowNew);
  // An enlarged digit has two figures, such as 13 for a 3, so a lone "1" is not drawn yet and
  // strikes nothing out.
  if (CharCount(enlarged) >= kEnlargedMinChars) {
    host.DrawTextIntoActionBox(Round(x - c * kRaisedInsetFraction), Round(top + f.H), kCarryFontSize,
                               enlarged);
    // In a subtraction with C 20 and R 0 the stroke lies 10 + 10 = 20 below the origin. At
    // exchange level 2 H is 0 and it lies 10 below, the height at which a reduced figure is drawn.
    const double strikeY = f.Subtraction ? s.CalcOriginY + c / 2 + f.R + f.H : s.CalcCellY - 3 * c;
    host.DrawTextIntoActionBox(Round(x), Round(strikeY), kDigitFontSize, kStrikeMark);
  }
  const std::string reduced = host.ControlText(ControlBorrowLend);
  if (!reduced.empty()) {
    host.DrawTextIntoActionBox(Round(x - c + c * kRaisedInsetFraction), Round(top + c / 2), kCarryFontSize,
                               reduced);
    const double strikeY = f.Subtraction ? s.CalcOriginY + f.R + c : s.CalcCellY - 3 * c;
    host.DrawTextIntoActionBox(Round(x - c), Round(strikeY), kDigitFontSize, kStrikeMark);
  }
}
} // namespace

void DrawSubtractionEntries() {
  const auto &s = WrittenGlobals();
  auto &host = WrittenHost();
  const Frame f = CurrentFrame();
  const double c = f.C;
  const double e = c * kMarkInsetFraction;
  // Must come first, since the marks and figures are drawn on top of the rebuilt image.
  host.RebuildActionBoxImage(0);
  if (f.Subtraction) {
    MarkColumn(s.CalcCellX, s.CalcOriginY + f.R + e, s.CalcOriginY + f.R + c + e, c);
  } else {
    MarkColumn(s.CalcCellX - c, s.CalcCellY - 4 * c + e, s.CalcCellY - 2 * c + e, c);
  }
  DrawTypedFigures(f);
  // The typed figures appear at once, as with the reduced digit below.
  host.RedrawBoard();
}

void DrawSubtractionEntriesIfChanged() {
  auto &s = WrittenGlobals();
  auto &host = WrittenHost();
  const std::string reduced = host.ControlText(ControlBorrowLend);
  // An empty entry is redrawn even if it was empty before, so the marks still follow a changed
  // ExchangeSteps.
  if (reduced != s.LastReducedEntry || reduced.empty()) {
    s.LastReducedEntry = reduced;
    host.RebuildActionBoxImage(0);
    const Frame f = CurrentFrame();
    const double c = f.C;
    const double e = c * kMarkInsetFraction;
    if (f.Subtraction) {
      // ExchangeSteps 0 marks the column left of the current cell, 1 the one beyond it.
      MarkColumn(s.CalcCellX - c * (s.ExchangeSteps + 1), s.CalcOriginY + f.R + e,
                 s.CalcOriginY + f.R + c + e, c);
    } else {
      const double top = s.CalcCellY - 4 * c + f.R;
      MarkColumn(s.CalcCellX - c * (s.ExchangeSteps + 2), top + e, top + c + e, c);
    }
    DrawTypedFigures(f);
  }
  host.RedrawBoard();
}

} // namespace arithmetic
