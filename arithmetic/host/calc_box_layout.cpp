#include "arithmetic/host/calc_box_layout.h"

#include "shell/codes.h"
#include "shell/numbers.h"
#include "shell/object_kinds.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace arithmetic::host {

namespace {

namespace M = shell::WorkModeCodes;
namespace K = shell::ObjectKindCodes;
namespace F = shell::FontNumbers;
namespace Colours = BoxTextColours;

constexpr QChar kComma = u',';
constexpr QChar kSpace = u' ';

// The layouts asked for by the callers.
constexpr int kForcedCellEach = 1;
constexpr int kForcedCommaOnLine = 2;

// The main text: each character a fifth of a cell into its cell; explanations at half cells.
constexpr double kGlyphInsetCells = 1.0 / 5.0;
constexpr double kExplanationStepCells = 0.5;
constexpr double kCommaBackCells = 0.5;
// The cursor's gap from the box's left edge.
constexpr double kTaskBoxCursorInsetCells = 1.0 / 15.0;
constexpr double kTermCursorInsetCells = 1.0 / 5.0;
// The frame and the cursor bar stand this far below the line's top.
constexpr int kFrameDrop = 2;
// The fields of the calculation box (CalcBoxField): the task box's main text.
constexpr int kMainTextField = 1;
// The cursor layer of the main text, and none.
constexpr int kMainTextLayer = 4;
constexpr int kNoLayer = 0;
// The line pitch of a layer measured by a space: nine tenths of its height.
constexpr double kSpacePitchShare = 0.9;
// The solution window's lines: one cell per line and one more for the margins.
constexpr int kSolutionExtraLines = 2;
// The variant with which a stored box's fraction-bar record is drawn.
constexpr int kStoredFractionBars = 2;
// The layer whose kind only it draws.
constexpr int kFractionBarKind = K::TaskBoxLayer5;

long Round(double value) {
  return std::lround(value);
}

int RoundInt(double value) {
  return static_cast<int>(std::lround(value));
}

// The kinds every layer draws: the typed box, a task box and the first four layers' records.
constexpr std::array<int, 6> kLayerKinds{M::TaskBoxEntry,  K::TaskBox,       K::TaskBoxLayer1,
                                         K::TaskBoxLayer2, K::TaskBoxLayer3, K::TaskBoxLayer4};

// The table of the five layers (fonts, pitches, offsets, steps, cursor bars).
constexpr double kFifteenth = 1.0 / 15.0;
constexpr double kThird = 1.0 / 3.0;
constexpr int kLargeLineShift = 6;
constexpr int kFractionBarDrop = 3;
constexpr int kSmallCursorDrop = 2;
constexpr int kLargeCursorDrop = 4;

constexpr std::array<TaskLayerRule, 5> kLayerRules{{
    // layer, font, field, pitch by space, pitch, offset, offset px, shift, shift px/line,
    // first x, step x, comma no step, by index, hides explanations, cursor needs target,
    // needs field, cursor base, base rounded, cursor step, cursor drop, height by space
    {TaskLayer::TwoPerCell,
     F::TaskLayerMedium,
     6,
     true,
     0,
     3 * kFifteenth,
     0,
     0,
     0,
     8 * kFifteenth,
     0.5,
     true,
     false,
     false,
     true,
     false,
     0.5,
     true,
     0.5,
     kSmallCursorDrop,
     true},
    {TaskLayer::Large,
     F::TaskLayerLarge,
     5,
     true,
     0,
     6 * kFifteenth,
     0,
     0,
     kLargeLineShift,
     kFifteenth,
     1,
     true,
     false,
     false,
     true,
     true,
     0,
     false,
     1,
     kLargeCursorDrop,
     false},
    {TaskLayer::LargeLowered,
     F::TaskLayerLarge,
     7,
     true,
     0,
     6 * kFifteenth,
     0,
     1,
     kLargeLineShift,
     kFifteenth,
     1,
     true,
     false,
     false,
     true,
     true,
     0,
     false,
     1,
     kLargeCursorDrop,
     false},
    {TaskLayer::ThreePerCell,
     F::TaskLayerSmall,
     8,
     false,
     kThird,
     0,
     0,
     0,
     0,
     2 * kThird,
     kThird,
     true,
     false,
     false,
     false,
     true,
     2 * kThird,
     false,
     kThird,
     kSmallCursorDrop,
     true},
    {TaskLayer::FractionBars,
     F::TaskLayerMedium,
     9,
     false,
     1,
     0,
     kFractionBarDrop,
     0,
     0,
     5 * kFifteenth,
     9 * kFifteenth,
     false,
     true,
     true,
     false,
     true,
     6 * kFifteenth,
     false,
     9 * kFifteenth,
     kSmallCursorDrop,
     true},
}};

// A cursor bar is two pixels wide; the large layers' bar is two cells high.
constexpr int kCursorBarWidth = 2;
constexpr double kLargeCursorCells = 2;

int CountCommas(QStringView text) {
  return static_cast<int>(text.count(kComma));
}

// The line the cursor stands in and how many characters of it stand before the cursor.
struct CursorInLine {
  int Line = 0;
  int Before = 0;
};
std::optional<CursorInLine> LocateCursor(const QStringList &lines, int cursor) {
  int start = 0;
  for (int j = 0; j < lines.size(); ++j) {
    const int length = static_cast<int>(lines[j].size());
    if (start + length >= cursor) {
      return CursorInLine{j, cursor - start};
    }
    start += length + 1;
  }
  return std::nullopt;
}

} // namespace

CalcBoxLayout ChooseCalcBoxLayout(int forced, int workMode) {
  if (workMode == M::SolutionPathDrawing || workMode == M::ResultBoxEntry || forced == kForcedCellEach) {
    return CalcBoxLayout::CellEach;
  }
  if (workMode == M::TaskBoxEntry || forced == kForcedCommaOnLine) {
    return CalcBoxLayout::CommaOnLine;
  }
  return CalcBoxLayout::CommaUncounted;
}

BoxLine LayOutBoxLine(const QString &line, CalcBoxLayout layout, double left, double cell) {
  BoxLine laid;
  const double inset = left + kGlyphInsetCells * cell;
  // Explanations follow the last character drawn in the cells; at the line's start they
  // follow the marker's cell.
  double lastNormal = inset;
  bool explaining = false;
  int column = 0;
  int sinceExplanation = 0; // characters drawn in the cells since the line's start or the last "Á"
  for (int k = 1; k <= line.size(); ++k) {
    const QChar c = line[k - 1];
    ++column;
    if (c == kExplanationStart) {
      explaining = true;
      continue;
    }
    if (c == kExplanationEnd) {
      explaining = false;
      sinceExplanation = 0;
      continue;
    }
    if (explaining) {
      const double x = lastNormal + (k - sinceExplanation) * kExplanationStepCells * cell;
      laid.Glyphs.push_back({c, RoundInt(x), true});
      continue;
    }
    double x = inset + column * cell;
    if (layout == CalcBoxLayout::CellEach) {
      x = inset + k * cell;
    } else if (c == kComma) {
      x -= kCommaBackCells * cell;
      --column;
    }
    laid.Glyphs.push_back({c, RoundInt(x), false});
    lastNormal = x;
    ++sinceExplanation;
    ++laid.NormalCount;
    if (c == kSpace && layout != CalcBoxLayout::CommaUncounted) {
      ++laid.NormalSpaces;
    }
  }
  return laid;
}

bool IsHeaderLine(const QString &line, int index, bool solutionWindow) {
  return line.endsWith(QStringView(kHeaderSentence)) || (solutionWindow && index == 0);
}

// The frame starts at the cell of the first character after the leading spaces and ends
// after the cell of the last one drawn in the cells.
QRect HeaderFrame(const BoxLine &line, double left, double top, double cell, int spaceHeight) {
  const double x = left + (line.NormalSpaces + 1) * cell;
  const double width = (line.NormalCount - line.NormalSpaces) * cell;
  return {RoundInt(x), RoundInt(top + kFrameDrop), RoundInt(width), spaceHeight};
}

std::optional<BoxCursorPlace> FindBoxCursor(const QStringList &lines, int cursor, CalcBoxLayout layout) {
  const auto at = LocateCursor(lines, cursor);
  if (!at) {
    return std::nullopt;
  }
  const int commas =
      layout == CalcBoxLayout::CellEach ? 0 : CountCommas(QStringView(lines[at->Line]).left(at->Before));
  return BoxCursorPlace{at->Line, at->Before - commas + 1};
}

std::optional<double> BoxCursorInset(int workMode, int calcBoxField) {
  if (workMode == M::TaskBoxEntry && calcBoxField == kMainTextField) {
    return kTaskBoxCursorInsetCells;
  }
  if (workMode == M::ActionBoxTaskEntry || workMode == M::ResultBoxEntry) {
    return kTermCursorInsetCells;
  }
  return std::nullopt;
}

bool DrawsTaskLayersWithMainText(int workMode) {
  return workMode == M::TaskBoxEntry;
}

std::uint32_t CalcBoxTextColour(const BoxColourInput &input) {
  if (!input.QuickRedraw) {
    return input.ScriptPage ? Colours::Black : Colours::Blue;
  }
  if (input.CursorLayer != kMainTextLayer && input.CursorLayer != kNoLayer) {
    return Colours::Grey;
  }
  if (input.Picked) {
    return Colours::Magenta;
  }
  switch (input.Kind) {
  case K::TaskBox:
  case M::TaskBoxEntry:
  case K::SolutionBox:
  case M::SolutionPathDrawing:
  case M::ActionBoxTaskEntry:
  case K::ActionBox:
    return Colours::Blue;
  case K::ResultBox:
  case M::ResultBoxEntry:
    return Colours::Purple;
  default:
    return Colours::Black;
  }
}

QSize SolutionPictureSize(const QStringList &lines, double cell, int inset) {
  // The rightmost character takes a whole cell, whatever its font.
  double right = inset + cell;
  for (const QString &line : lines) {
    for (const BoxGlyph &glyph : LayOutBoxLine(line, CalcBoxLayout::CellEach, inset, cell).Glyphs) {
      right = std::max(right, glyph.X + (glyph.Explanation ? kExplanationStepCells : 1.0) * cell);
    }
  }
  const auto breaks = static_cast<int>(std::max<qsizetype>(lines.size() - 1, 0));
  return {static_cast<int>(std::ceil(right + inset)), RoundInt((breaks + kSolutionExtraLines) * cell)};
}

// --- The layers ---

const TaskLayerRule &RuleOf(TaskLayer layer) {
  return kLayerRules[static_cast<std::size_t>(layer)];
}

bool TaskLayerAcceptsKind(TaskLayer layer, int kind) {
  return std::ranges::find(kLayerKinds, kind) != kLayerKinds.end() ||
         (layer == TaskLayer::FractionBars && kind == kFractionBarKind);
}

int TaskLayerPitch(const TaskLayerRule &rule, const LayerFrame &frame) {
  return RoundInt(rule.PitchBySpace ? kSpacePitchShare * frame.SpaceHeight : rule.PitchCells * frame.Cell);
}

namespace {

// How far line j stands below the box's top, before the offset of its characters.
double LineShift(const TaskLayerRule &rule, const LayerFrame &frame, int j) {
  return static_cast<double>(Round(rule.ShiftCells * frame.Cell)) + rule.ShiftPixelsPerLine * j;
}

} // namespace

std::optional<double> TaskLayerCellCentreShift(const TaskLayerRule &rule) {
  constexpr double kHalfCell = 0.5;
  if (rule.StepX != 1.0) {
    return std::nullopt;
  }
  return kHalfCell - (rule.FirstX - std::floor(rule.FirstX));
}

std::vector<LayerGlyph> LayOutTaskLayer(const TaskLayerRule &rule, const QString &text,
                                        const LayerFrame &frame) {
  std::vector<LayerGlyph> glyphs;
  const QStringList lines = text.split(kBoxLineEnd);
  const int pitch = TaskLayerPitch(rule, frame);
  const double offset = static_cast<double>(Round(rule.OffsetCells * frame.Cell)) + rule.OffsetPixels;
  for (int j = 0; j < lines.size(); ++j) {
    const int y = RoundInt(frame.Top + offset + LineShift(rule, frame, j) + j * pitch);
    double p = 0;
    bool hidden = false;
    for (int i = 1; i <= lines[j].size(); ++i) {
      const QChar c = lines[j][i - 1];
      p += 1;
      const bool stepsBack = rule.CommaTakesNoStep && c == kComma;
      if (stepsBack) {
        p -= kCommaBackCells;
      }
      const double step = rule.StepsByIndex ? i : p;
      if (stepsBack) {
        p -= kCommaBackCells;
      }
      if (rule.HidesExplanations && c == kExplanationStart) {
        hidden = true;
      }
      if (!hidden) {
        glyphs.push_back({c, RoundInt(frame.Left + (rule.FirstX + rule.StepX * step) * frame.Cell), y});
      }
      if (rule.HidesExplanations && c == kExplanationEnd) {
        hidden = false;
      }
    }
  }
  return glyphs;
}

std::optional<QRect> TaskLayerCursorBar(const TaskLayerRule &rule, const QString &text, int cursor,
                                        const LayerFrame &frame) {
  const QStringList lines = text.split(kBoxLineEnd);
  const auto at = LocateCursor(lines, cursor);
  if (!at) {
    return std::nullopt;
  }
  const int commas = rule.StepsByIndex ? 0 : CountCommas(QStringView(lines[at->Line]).left(at->Before));
  const double base = rule.CursorBaseRounded ? static_cast<double>(Round(rule.CursorBaseX * frame.Cell))
                                             : rule.CursorBaseX * frame.Cell;
  const double x = frame.Left + base + rule.CursorStepX * frame.Cell * (at->Before - commas + 1);
  const double y =
      frame.Top + LineShift(rule, frame, at->Line) + at->Line * TaskLayerPitch(rule, frame) + rule.CursorDrop;
  const int height = rule.CursorHeightBySpace ? frame.SpaceHeight : RoundInt(kLargeCursorCells * frame.Cell);
  return QRect(RoundInt(x), RoundInt(y), kCursorBarWidth, height);
}

bool TaskLayerDrawsCharacters(TaskLayer layer, int workMode, int variant) {
  return layer != TaskLayer::FractionBars || workMode == M::TaskBoxEntry || variant == kStoredFractionBars;
}

bool TaskLayerShowsCursor(const TaskLayerRule &rule, int cursorLayer, int workMode, int calcBoxField) {
  if (rule.CursorNeedsTarget && cursorLayer != rule.OwnField) {
    return false;
  }
  return !rule.CursorNeedsField || (workMode == M::TaskBoxEntry && calcBoxField == rule.OwnField);
}

std::uint32_t TaskLayerColour(const TaskLayerRule &rule, const LayerColourInput &input) {
  if (!input.QuickRedraw) {
    return input.ScriptPage ? Colours::Black : Colours::Blue;
  }
  if (input.CursorLayer != kNoLayer && input.CursorLayer != rule.OwnField) {
    return Colours::Grey;
  }
  return input.Highlighted ? Colours::Magenta : Colours::Blue;
}

} // namespace arithmetic::host
