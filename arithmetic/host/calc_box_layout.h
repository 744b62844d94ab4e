#pragma once
// Where the characters of a calculation box stand on the 5-mm cells: the main text in its
// three layouts with the explanations at half-cell spacing, the header frame and the text
// cursor; the five further layers of a task box; the size of the solution window's picture
// and the colours. Plain arithmetic on plain values: the drawers (calc_box_text.cpp,
// task_layer_text.cpp) hand in the globals and draw what comes out.
#include <QChar>
#include <QRect>
#include <QSize>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <optional>
#include <vector>

namespace arithmetic::host {

// The frame characters of an explanation: drawn neither of them, the text between in black.
inline constexpr QChar kExplanationStart = u'\u00C0'; // "À"
inline constexpr QChar kExplanationEnd = u'\u00C1';   // "Á"
// A line that ends with this sentence is framed as a header.
inline constexpr char16_t kHeaderSentence[] = u"\u00C0Die Aufgabe sieht jetzt so aus:\u00C1";
inline constexpr QChar kBoxLineEnd = u'\r';

// The colours of the box texts, 0xAABBGGRR, opaque.
namespace BoxTextColours {
inline constexpr std::uint32_t Blue = 0xFFFF0000u;
inline constexpr std::uint32_t Purple = 0xFF800080u;
inline constexpr std::uint32_t Magenta = 0xFFFF00FFu; // a picked box, the header frame
inline constexpr std::uint32_t Grey = 0xFFC0C0C0u;    // not the text being typed
inline constexpr std::uint32_t Black = 0xFF000000u;   // explanations, script pages
inline constexpr std::uint32_t Red = 0xFF0000FFu;     // the text cursor
inline constexpr std::uint32_t White = 0xFFFFFFFFu;   // the solution window's paper
} // namespace BoxTextColours

// How the characters of the main text take the cells.
enum class CalcBoxLayout : std::uint8_t {
  CellEach,      // every character a cell of its own, the comma too
  CommaOnLine,   // a comma sits on the line between two cells and takes none
  CommaUncounted // as CommaOnLine; the header frame does not count the spaces
};

// The layout of one drawing: `forced` 1 asks for one cell each, 2 for the comma layout, 0
// leaves it to the working mode (the result box and the solution window one cell each, the
// typed task box the comma layout).
CalcBoxLayout ChooseCalcBoxLayout(int forced, int workMode);

// One character of a line as it is drawn.
struct BoxGlyph {
  QChar Character;
  int X = 0;                // left edge on the target
  bool Explanation = false; // inside "À…Á": black, at half-cell spacing
  friend bool operator==(const BoxGlyph &, const BoxGlyph &) = default;
};

// A line of the main text laid into the cells right of the box's left edge `left`: the
// first character in the cell after the marker's, each a fifth of a cell into its cell.
struct BoxLine {
  std::vector<BoxGlyph> Glyphs;
  int NormalCount = 0;  // characters drawn in the cells (not explanations)
  int NormalSpaces = 0; // spaces among them, where the layout counts them
};
BoxLine LayOutBoxLine(const QString &line, CalcBoxLayout layout, double left, double cell);

// Whether line `index` gets the header frame: it ends with the header sentence, or it is
// the first line of the solution window.
bool IsHeaderLine(const QString &line, int index, bool solutionWindow);
// The header frame around the line's cells, `top` being the line's top without its offset.
QRect HeaderFrame(const BoxLine &line, double left, double top, double cell, int spaceHeight);

// Where the text cursor of the main text stands: its line and the cells from the box's left
// edge to it. Only the commas before the cursor shift it, in the comma layouts. None when
// the cursor lies beyond the text.
struct BoxCursorPlace {
  int Line = 0;
  int Cells = 0;
  friend bool operator==(const BoxCursorPlace &, const BoxCursorPlace &) = default;
};
std::optional<BoxCursorPlace> FindBoxCursor(const QStringList &lines, int cursor, CalcBoxLayout layout);

// The gap between the box's left edge and the cursor's cell in cells: a fifteenth in the
// typed task box's main text, a fifth in the result box and the Actionbox; none (no cursor)
// in any other working mode.
std::optional<double> BoxCursorInset(int workMode, int calcBoxField);

// The five further layers are drawn after the main text while a task box is typed.
bool DrawsTaskLayersWithMainText(int workMode);

// The colour of the main text of a box of object kind (or working mode) `kind`.
struct BoxColourInput {
  int Kind = 0;
  bool Picked = false;
  bool QuickRedraw = false;
  int CursorLayer = 0;
  bool ScriptPage = false;
};
std::uint32_t CalcBoxTextColour(const BoxColourInput &input);

// The solution window's picture: as wide as its widest line laid out one cell each, with
// the explanations, and as high as its lines need, with a margin of `inset` around.
QSize SolutionPictureSize(const QStringList &lines, double cell, int inset);

// --- The five further layers of a task box ---

enum class TaskLayer : std::uint8_t { TwoPerCell, Large, LargeLowered, ThreePerCell, FractionBars };

// How one layer lays out its characters, in cells unless named otherwise.
struct TaskLayerRule {
  TaskLayer Layer;
  int Font;          // font number
  int OwnField;      // its CalcBoxField and cursor layer
  bool PitchBySpace; // line pitch 0.9 of a space's height, else PitchCells
  double PitchCells;
  double OffsetCells;     // vertical offset of the characters
  int OffsetPixels;       // added to it
  double ShiftCells;      // the whole layer lower by this, rounded
  int ShiftPixelsPerLine; // each line after the first this much lower, at every zoom
  double FirstX;          // x of the character at step 0
  double StepX;           // one step
  bool CommaTakesNoStep;  // a comma is drawn half a step back and takes none
  bool StepsByIndex;      // the x comes from the character's index, not its step
  bool HidesExplanations; // "À…Á" keep their places but are not drawn
  bool CursorNeedsTarget; // the cursor shows only while its layer is the cursor layer
  bool CursorNeedsField;  // ... and only while the task box types into its field
  double CursorBaseX;
  bool CursorBaseRounded;
  double CursorStepX;
  int CursorDrop;           // pixels below the line's top
  bool CursorHeightBySpace; // else two cells
};

const TaskLayerRule &RuleOf(TaskLayer layer);

// A layer of one character per cell draws each character centred in its cell: the shift, in
// cells, from a character's laid-out x to its cell's middle. None for the layers of two or
// three characters per cell.
std::optional<double> TaskLayerCellCentreShift(const TaskLayerRule &rule);

// Whether the layer draws a record of object kind (or working mode) `kind`.
bool TaskLayerAcceptsKind(TaskLayer layer, int kind);

// A character of a layer as drawn.
struct LayerGlyph {
  QChar Character;
  int X = 0;
  int Y = 0;
  friend bool operator==(const LayerGlyph &, const LayerGlyph &) = default;
};

// The measures one layer drawing works with: the box's corner, the cell and the height of a
// space in the layer's font.
struct LayerFrame {
  double Left = 0;
  double Top = 0;
  double Cell = 0;
  int SpaceHeight = 0;
};

int TaskLayerPitch(const TaskLayerRule &rule, const LayerFrame &frame);
std::vector<LayerGlyph> LayOutTaskLayer(const TaskLayerRule &rule, const QString &text,
                                        const LayerFrame &frame);
// The layer's cursor bar, none when the cursor lies beyond the text.
std::optional<QRect> TaskLayerCursorBar(const TaskLayerRule &rule, const QString &text, int cursor,
                                        const LayerFrame &frame);
// Whether the layer draws its characters: the fraction bars only while the task box is typed
// and for a stored box's record (`variant` 2); the others always.
bool TaskLayerDrawsCharacters(TaskLayer layer, int workMode, int variant);
// Whether the layer shows its cursor bar (in a quick redraw).
bool TaskLayerShowsCursor(const TaskLayerRule &rule, int cursorLayer, int workMode, int calcBoxField);

struct LayerColourInput {
  bool Highlighted = false;
  bool QuickRedraw = false;
  int CursorLayer = 0;
  bool ScriptPage = false;
};
std::uint32_t TaskLayerColour(const TaskLayerRule &rule, const LayerColourInput &input);

} // namespace arithmetic::host
