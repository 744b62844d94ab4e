/*
 * Turns the character counts of a step's texts into pixel bounds for the controls of the answer
 * row. Controls that follow one another are placed from the right edge of their left neighbour,
 * which is read back from the host, so each function has to set its bounds from left to right. The
 * two PlaceAnswerRow functions also store AnswerUnit, the pixels per character that the addition
 * columns use for widths of their own.
 */
#include "arithmetic/written_answer_row.h"

#include "arithmetic/written_decimal_text.h"
#include "arithmetic/written_host.h"
#include "arithmetic/written_state.h"

#include <algorithm>
#include <array>

namespace arithmetic {

namespace {
constexpr int kCaptionGapChars = 2;       // PlaceAnswerRow: caption width = len + 2
constexpr int kAnswerFieldExtraChars = 3; // PlaceAnswerRow: field width = len + 3
constexpr int kCaptionMinChars = 12;      // PlaceAnswerRowWithCarry
constexpr int kCaptionLeft = 5;
constexpr int kCarryGroupGap = 20;
constexpr int kMinAnswerMaxLength = 2;
constexpr int kDivisionFieldExtraChars = 2;
// Stages of the multiplication and division in which the caption keeps its full width.
constexpr std::array kFullCaptionStages{4, 5, 6, 11, 12};

int RightEdge(const WrittenCalcHost &host, int control) {
  return host.ControlLeft(control) + host.ControlWidth(control);
}
} // namespace

int LargerOf(int a, int b) {
  return std::max(a, b);
}

void PlaceAnswerRow(const std::string &caption, const std::string &expected) {
  auto &s = WrittenGlobals();
  auto &host = WrittenHost();
  s.AnswerUnit = kAnswerRowCharPixels;
  // The caption "3 + 4 = " has 8 characters and becomes 100 pixels wide; a one-digit answer then
  // gets a field of 40 pixels, starting 10 pixels after the caption.
  host.SetControlBounds(ControlCaption, kKeepBound, kKeepBound,
                        (CharCount(caption) + kCaptionGapChars) * kAnswerRowCharPixels, kKeepBound);
  host.SetControlBounds(ControlAnswer, RightEdge(host, ControlCaption) + kAnswerRowCharPixels, kKeepBound,
                        (CharCount(expected) + kAnswerFieldExtraChars) * kAnswerRowCharPixels, kKeepBound);
  host.SetControlBounds(ControlSplitGroup, RightEdge(host, ControlAnswer) + kAnswerRowCharPixels, kKeepBound,
                        kKeepBound, kKeepBound);
}

void PlaceAnswerRowWithCarry(const std::string &caption, const std::string & /*unused*/) {
  auto &s = WrittenGlobals();
  auto &host = WrittenHost();
  s.AnswerUnit = kAnswerRowCharPixels;
  const int chars = LargerOf(CharCount(caption), kCaptionMinChars);
  const bool full = std::find(kFullCaptionStages.begin(), kFullCaptionStages.end(), s.WrittenCalcStage) !=
                    kFullCaptionStages.end();
  // A caption of 8 characters counts as 12 and is 120 pixels wide in a listed stage, 60 in any
  // other.
  const int captionWidth = full ? chars * kAnswerRowCharPixels : chars * kAnswerRowCharPixels / 2;
  host.SetControlBounds(ControlCaption, kCaptionLeft, kKeepBound, captionWidth, kKeepBound);
  // The size follows the ExpectedAnswer stored at the time of the call, not an argument: two
  // expected characters give 60 pixels.
  const int expectedChars = CharCount(s.ExpectedAnswer);
  host.SetControlBounds(ControlAnswer, RightEdge(host, ControlCaption), kKeepBound,
                        2 * (expectedChars + 1) * kAnswerRowCharPixels, kKeepBound);
  // Even when one digit is expected the field accepts two, so the length limit does not give the
  // number of digits away.
  host.SetControlMaxLength(ControlAnswer, LargerOf(expectedChars, kMinAnswerMaxLength));
  host.SetControlBounds(ControlCarryGroup, RightEdge(host, ControlAnswer) + kCarryGroupGap, kKeepBound,
                        kKeepBound, kKeepBound);
  host.SetControlBounds(ControlSplitGroup, RightEdge(host, ControlCarryGroup) + kAnswerRowCharPixels,
                        kKeepBound, kKeepBound, kKeepBound);
  host.SetControlTextColour(ControlNotedCarry, kFieldGreen);
}

void LayOutDivisionAnswerRow() {
  auto &s = WrittenGlobals();
  auto &host = WrittenHost();
  const std::string caption = " : " + s.AnswerRowDivisorText + " = ";
  // A partial dividend of 0 still counts as one character, so its field does not shrink below 30
  // pixels.
  const int dividendChars = CharCount(std::to_string(s.PartialDividend));
  host.SetControlBounds(ControlPartialDividend, kKeepBound, kKeepBound,
                        (dividendChars + kDivisionFieldExtraChars) * kAnswerRowCharPixels, kKeepBound);
  host.SetControlText(ControlDivisionCaption, caption);
  // The width is measured from the control itself, so the caption text has to be set before this
  // call.
  host.SetControlBounds(ControlDivisionCaption, RightEdge(host, ControlPartialDividend), kKeepBound,
                        MeasureControlTextWidth(ControlDivisionCaption, 0), kKeepBound);
  host.SetControlBounds(ControlQuotientDigit, RightEdge(host, ControlDivisionCaption), kKeepBound,
                        (CharCount(s.ExpectedAnswer) + kDivisionFieldExtraChars) * kAnswerRowCharPixels,
                        kKeepBound);
  host.SetControlBounds(ControlDivisionSpare, kKeepBound, kKeepBound,
                        (dividendChars + kDivisionFieldExtraChars) * kAnswerRowCharPixels, kKeepBound);
}

int MeasureControlTextWidth(int control, int flags) {
  int width = 0;
  // MeasureControl fills both sizes; the height is dropped.
  int height = 0;
  WrittenHost().MeasureControl(control, width, height, flags);
  return width;
}

} // namespace arithmetic
