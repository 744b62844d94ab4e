// The texts of a page on paper: the rows of calculation boxes cell by cell, the lines of the
// full-page text on the writing lines of the paper, and the lines of text boxes as the board
// lays them out. Every text is a group: its head sets up the font and what its lines need,
// and a line prints only while its own head is the last head met.
#include "board/render/text_box_lines.h"
#include "paper/view_switches.h"
#include "runtime/core/text.h"
#include "runtime/draw_target.h"
#include "runtime/fonts.h"
#include "runtime/menus.h"
#include "runtime/text_drawing.h"
#include "sheets/cell_characters.h"
#include "sheets/kind_printers.h"
#include "sheets/print_metrics.h"
#include "sheets/printed_text_setup.h"
#include "shell/codes.h"
#include "shell/global_state.h"
#include "shell/numbers.h"
#include "shell/object_kinds.h"

#include <cstdint>

namespace sheets {

namespace {

using runtime::RoundToInteger;
using shell::DrawingObject;
using shell::Globals;
namespace K = shell::ObjectKindCodes;
namespace F = shell::FontNumbers;
namespace Items = shell::ItemNumbers;
namespace Style = shell::TextStyleFlags;

constexpr runtime::Colour kPrintedTextBlack = 0xFF000000u;
constexpr runtime::Colour kFullPageBlue = 0x00FF0000u; // the text mode ignores the alpha
constexpr int kTextStyleFlags = Style::Underline | Style::StrikeOut | Style::Bold | Style::Italic;
constexpr const char *kCalcBoxFamily = "Courier New";
constexpr double kCalcBoxPoints = 12;
constexpr double kLargeLayerPoints = 20;
constexpr double kRowDropCells = 1.0 / 3.0; // a row's characters stand a third of a cell below its top
constexpr QChar kMeasuredBlank = u' ';

// What the last head set up for the lines of its group.
struct PrintedGroup {
  std::int32_t HeadId = 0;
  // calculation boxes
  int BoxX = 0; // the head's X1, whole board pixels
  // full-page text
  bool FullPageReady = false;
  FullPageLineSpacing Spacing;
  int LineIndex = 0;
  // text boxes: the board's lines (board/render/text_box_lines.h) in print cells
  board::TextBoxLines TextBox;
};
PrintedGroup Group;

bool IsTextHead(const DrawingObject &object) {
  return object.Id == object.GroupId;
}

bool IsLineOfGroup(const DrawingObject &object) {
  return !IsTextHead(object) && Group.HeadId != 0 && object.GroupId == Group.HeadId;
}

runtime::Colour TextColour(const DrawingObject &object, int colour) {
  return colour == 0 ? kPrintedTextBlack : static_cast<runtime::Colour>(object.Colour);
}

double PrintedPoints(double points) {
  return RoundToInteger(ScaleToOutput(static_cast<float>(points)));
}

void UseFont(int number) {
  runtime::SetDrawingFont(runtime::GetFontHandle(number));
  runtime::SetDrawingMode(runtime::DrawingModeTransparent);
}

// --- Calculation boxes and the task box's layers

bool IsLargeLayer(std::uint8_t kind) {
  return kind == K::TaskBoxLayer1 || kind == K::TaskBoxLayer3;
}

void PrintCalcBoxRecord(const DrawingObject &object, int colour) {
  runtime::MakeFont(F::CourierNew7, QString::fromLatin1(kCalcBoxFamily),
                    PrintedPoints(IsLargeLayer(object.Kind) ? kLargeLayerPoints : kCalcBoxPoints),
                    RoundToInteger(object.Value) & kTextStyleFlags);
  UseFont(F::CourierNew7);
  if (IsTextHead(object)) {
    Group = {};
    Group.HeadId = object.Id;
    Group.BoxX = RoundToInteger(object.X1);
    return;
  }
  if (!IsLineOfGroup(object)) {
    return;
  }
  PrintCellCharacters(object.Text, RoundToInteger(ToPrintedPosition(static_cast<float>(Group.BoxX))),
                      RoundToInteger(ToPrintedPosition(object.Y1) + Globals.CellPixels * kRowDropCells),
                      TextColour(object, colour), object.Kind);
}

// --- The full-page text

void OpenFullPageText(const DrawingObject &head) {
  Group = {};
  Group.HeadId = head.Id;
  const bool handwriting = runtime::GetMenuItemChecked(shell::MenuNumbers::MainMenu, Items::HandwritingFont);
  const std::optional<FullPagePrintSetup> setup = FullPagePrintSetupFor(Globals.PaperStyle, handwriting);
  if (!setup) {
    return; // no writing lines on this paper
  }
  runtime::DisposeFont(F::ScriptElement);
  runtime::MakeFont(F::ScriptElement, QString::fromLatin1(setup->Family), PrintedPoints(setup->Points),
                    setup->Flags);
  UseFont(F::ScriptElement);
  Group.Spacing = FullPageLineSpacingFor(*setup, runtime::MeasureTextHeight(QString(kMeasuredBlank)),
                                         Globals.CellPixels, Globals.MarginTop);
  Group.FullPageReady = true;
}

void PrintFullPageRecord(const DrawingObject &object, int colour) {
  if (IsTextHead(object)) {
    OpenFullPageText(object);
    return;
  }
  if (!IsLineOfGroup(object) || !Group.FullPageReady) {
    return;
  }
  const bool black = colour == 0 || Globals.PaperStyle == shell::PaperStyleCodes::Squared;
  UseFont(F::ScriptElement);
  const int y = RoundToInteger(Globals.MarginTop + static_cast<float>(Group.Spacing.Top) +
                               static_cast<float>(Group.LineIndex * Group.Spacing.LineHeight));
  runtime::DrawTextAt(RoundToInteger(Globals.MarginLeft), y, object.Text,
                      black ? kPrintedTextBlack : kFullPageBlue);
  ++Group.LineIndex;
}

// --- Text boxes

void PrintTextBoxRecord(const DrawingObject &object, int colour) {
  if (IsViewItemChecked(Items::HideTextBoxFields)) {
    return;
  }
  if (IsTextHead(object)) {
    Group = {};
    Group.HeadId = object.Id;
    Group.TextBox = board::OpenTextBoxLines(object, PrintDrawStyle());
    return;
  }
  if (IsLineOfGroup(object) && board::DrawTextBoxLine(object, PrintDrawStyle(), Group.TextBox,
                                                      Group.LineIndex + 1, TextColour(object, colour))) {
    ++Group.LineIndex;
  }
}

} // namespace

void ForgetPrintedTextGroup() {
  Group = {};
}

void PrintTextObject(const DrawingObject &object, int colour) {
  switch (object.Kind) {
  case K::TaskBox:
  case K::ResultBox:
  case K::SolutionBox:
  case K::TaskBoxLayer1:
  case K::TaskBoxLayer2:
  case K::TaskBoxLayer3:
  case K::TaskBoxLayer4:
  case K::TaskBoxLayer5:
    PrintCalcBoxRecord(object, colour);
    break;
  case K::FullPageText:
    PrintFullPageRecord(object, colour);
    break;
  case K::TextBox:
    PrintTextBoxRecord(object, colour);
    break;
  default:
    break;
  }
}

} // namespace sheets
