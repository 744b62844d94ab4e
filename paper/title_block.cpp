/*
 * Lays out and draws the title block that belongs to the document type, and the viewing-direction
 * marks of landscape three-view sheets. The texts are read from window controls, then one of three
 * layout functions turns them into a list of lines and cells in unrounded canvas coordinates.
 * DrawSteps alone applies the form's origin shift, rounds to pixels and draws, so the layouts
 * serve board and paper alike. List order matters, because later steps cover earlier ones. The
 * marks go on last, and the caller continues with the returned sheet, whose margins may differ
 * from those handed in.
 */
#include "paper/title_block.h"

#include "paper/paper_colours.h"
#include "paper/sheet_geometry.h"
#include "paper/view_switches.h"
#include "primitives/primitive_globals.h"
#include "primitives/raster_lines.h"
#include "runtime/controls.h"
#include "runtime/draw_target.h"
#include "runtime/fonts.h"
#include "runtime/images.h"
#include "runtime/picture_drawing.h"
#include "runtime/text_drawing.h"
#include "shell/global_state.h"
#include "shell/numbers.h"

#include <QPoint>
#include <QPointF>
#include <QString>
#include <variant>
#include <vector>

namespace sheets {

namespace {

using shell::Globals;
namespace C = shell::ControlNumbers;
namespace D = shell::DocumentTypeCodes;
namespace P = shell::PaperStyleCodes;

constexpr int kLineWidth = 2;
constexpr double kStripAngle = 270; // landscape strip: texts read downwards
constexpr double kMarkAngle = 90;   // the turned viewing-direction text
constexpr int kTextInset = 3;       // pixels between a cell's line and its texts
constexpr int kArrowSize = 16;
constexpr int kArrowShift = 8;       // arrows stand this many pixels before their place
constexpr int kArrowRightShift = 10; // the right arrow beside the strip
constexpr float kBaseZoom = 1;       // zoom level 5
constexpr int kFirstStyleWithoutTitleBlock = 15;
// The margins an A3 block puts in force, in cells.
constexpr float kA3TopMarginCells = 2;
constexpr float kA3LeftMarginCells = 4;

// End points as the layouts compute them, before the origin shift and rounding.
struct TitleLine {
  QPointF From, To;
};
// A caption and its content, each with its own anchor; an empty text is skipped without affecting
// the other.
struct TitleCell {
  QString Label;
  QPointF LabelAt;
  QString Value;
  QPointF ValueAt;
};
using TitleStep = std::variant<TitleLine, TitleCell>;

// The texts of the cells, from the sheet-properties and assignment windows.
struct TitleTexts {
  // ReadTitleTexts fills these by position, so the order here and there must stay the same.
  QString Title, Caption1, Value1, Caption2, Value2, Unit, Name, Date, Scale;
};

// The unit is a parameter because its source differs: A4 sheets take it from the unit combo box,
// A3 sheets from option buttons.
TitleTexts ReadTitleTexts(const QString &unit) {
  return {runtime::GetControlText(C::SheetTitle),     runtime::GetControlText(C::FirstCaption),
          runtime::GetControlText(C::FirstValue),     runtime::GetControlText(C::SecondCaption),
          runtime::GetControlText(C::SecondValue),    unit,
          runtime::GetControlText(C::AssignmentName), runtime::GetControlText(C::SheetDate),
          runtime::GetControlText(C::ScaleCombo)};
}

const QString kTitleLabel = QStringLiteral("Titel:");
const QString kNameLabel = QStringLiteral("Name:");
const QString kDateLabel = QStringLiteral("Datum:");
const QString kScaleLabel = QStringLiteral("Maßstab:");
const QString kUnitLabel = QStringLiteral("EH:");

// A4 landscape: a strip 34 mm wide left of the drawing area, its texts turned downwards.
std::vector<TitleStep> LandscapeStrip(const TitleTexts &t, const board::DrawStyle &style,
                                      const TitleBlockForm &form) {
  const board::SheetExtent &sheet = style.Sheet;
  const float c = style.Cell;
  const float h = sheet.Border / 2;
  const float b = sheet.Border;
  const float top = sheet.MarginTop + h;
  const float bottom = sheet.Height + h - sheet.MarginBottom;
  const float x = b + sheet.MarginLeft;
  // Offsets mix cells and millimetres; as a cell is 5 mm, 3 * c - mm(3) is 12 mm at whatever size
  // the cell has.
  const auto mm = [c](float n) { return Millimetres(n, c); };
  const auto vertical = [&](float at) { return TitleLine{{at, top}, {at, bottom}}; };
  // The rows are counted down from the top margin: the first is 22 cells long, the second 6, and
  // the last takes what remains to the bottom margin.
  const float row28 = top + 28 * c;
  const float row22 = top + 22 * c;
  // Turned text reads downwards, so the line below a label lies to its left. Values therefore have
  // the smaller x: label3 is x + 12 mm and value2 x + 9 mm, 3 mm apart, as are label1 and value0.
  const float label3 = x + 3 * c - mm(3);
  const float value2 = x + 2 * c - mm(1);
  const float label1 = x + c - mm(3);
  const float value0 = x - mm(1);
  return {
      vertical(b + mm(11)),
      TitleCell{kTitleLabel,
                {x + 5 * c - kTextInset, top + kTextInset},
                t.Title,
                {x + 5 * c - mm(4), top + kTextInset}},
      vertical(b + mm(22)),
      TitleCell{t.Caption1, {label3, top + kTextInset}, t.Value1, {value2, top + kTextInset}},
      TitleCell{t.Caption2, {label3, row28 + kTextInset}, t.Value2, {value2, row28 + kTextInset}},
      TitleCell{kUnitLabel, {label3, row22 + kTextInset}, t.Unit, {value2, row22 + kTextInset}},
      TitleCell{kNameLabel, {label1, top + kTextInset}, t.Name, {value0, top + kTextInset}},
      TitleCell{kDateLabel, {label1, row28 + kTextInset}, t.Date, {value0, row28 + kTextInset}},
      TitleCell{kScaleLabel, {label1, row22 + kTextInset}, t.Scale, {value0, row22 + kTextInset}},
      vertical(b + mm(34)),
      TitleLine{{b, row28}, {b + mm(form.LandscapeDateLineMm), row28}},
      TitleLine{{b, row22}, {b + mm(22), row22}},
  };
}

// A4 portrait: a band of three rows of 2 cells at the bottom; the lower two rows are
// divided into three cells.
std::vector<TitleStep> PortraitBand(const TitleTexts &t, const board::DrawStyle &style) {
  const board::SheetExtent &sheet = style.Sheet;
  const float c = style.Cell;
  const float h = sheet.Border / 2;
  const float yb = h + sheet.Height - sheet.MarginBottom;
  // Half a border above yb. Ruled lines and the labels right of xm are placed from yb, but the
  // left column's texts and every value from ys, so a change to one of the two shifts texts
  // against lines.
  const float ys = sheet.Height - sheet.MarginBottom;
  const float xl = h + sheet.MarginLeft;
  const float xr = h + sheet.Width - sheet.MarginRight;
  // Two thirds of the full sheet width, not of the width between the margins; the last column
  // starts 4 cells further right.
  const float xm = h + sheet.Width / 3 * 2;
  const float xn = xm + 4 * c;
  const float twoMm = Millimetres(2, c);
  const auto across = [&](float y) { return TitleLine{{xl, y}, {xr, y}}; };
  // Starts 4 cells above the bottom line, so the title row, from 6 to 4 cells above it, stays
  // undivided.
  const auto down = [&](float x) { return TitleLine{{x, yb - 4 * c}, {x, yb}}; };
  const float left = xl + kTextInset;
  return {
      across(yb - 6 * c),
      TitleCell{kTitleLabel, {left, ys - 4 * c}, t.Title, {left, ys - 4 * c + twoMm}},
      across(yb - 4 * c),
      TitleCell{t.Caption1, {left, ys - 2 * c}, t.Value1, {left, ys - 2 * c + twoMm}},
      across(yb - 2 * c),
      TitleCell{kNameLabel, {left, ys}, t.Name, {left, ys + twoMm}},
      down(xm),
      TitleCell{t.Caption2, {xm + kTextInset, yb - 4 * c}, t.Value2, {xm + kTextInset, ys - 2 * c + twoMm}},
      TitleCell{kDateLabel, {xn + kTextInset, yb - 4 * c}, t.Date, {xn + kTextInset, ys - 2 * c + twoMm}},
      down(xn),
      TitleCell{kUnitLabel, {xm + kTextInset, yb - 2 * c}, t.Unit, {xm + kTextInset, ys + twoMm}},
      TitleCell{kScaleLabel, {xn + kTextInset, yb - 2 * c}, t.Scale, {xn + kTextInset, ys + twoMm}},
  };
}

// A3: a block of 180 mm (the form's width) by 36 mm in the bottom right corner of the sheet.
std::vector<TitleStep> A3Block(const TitleTexts &t, const board::DrawStyle &style,
                               const TitleBlockForm &form) {
  const float c = style.Cell;
  const float sw = style.Sheet.Width;
  const float sh = style.Sheet.Height;
  const auto mm = [c](float n) { return Millimetres(n, c); };
  // The block is measured back from sw, so a narrower form moves its left edge and keeps the right
  // one. The dividers are counted from x0: 36 cells give columns of 18, 8 and 10 cells, 34 cells
  // give 18, 8 and 8.
  const float x0 = sw - form.A3BlockCells * c;
  // The row lines lie 0, 11 and 23 mm below y0; each label starts 1 mm under its line and its
  // value 3 mm below the label.
  const float y0 = sh - mm(36);
  const float x1 = x0 + c / 3;
  const float x2 = x0 + 18 * c + c / 3;
  const float x3 = x0 + 26 * c + c / 3;
  const auto across = [&](float y) { return TitleLine{{x0, y}, {sw, y}}; };
  return {
      across(y0),
      TitleCell{kTitleLabel, {x1, y0 + mm(1)}, t.Title, {x1, y0 + mm(4)}},
      across(y0 + mm(11)),
      TitleCell{t.Caption1, {x1, y0 + mm(12)}, t.Value1, {x1, y0 + mm(15)}},
      across(y0 + mm(23)),
      TitleCell{kNameLabel, {x1, y0 + mm(24)}, t.Name, {x1, y0 + mm(27)}},
      TitleLine{{x0, y0}, {x0, sh}},
      TitleLine{{x0 + 18 * c, y0 + mm(11)}, {x0 + 18 * c, sh}},
      TitleLine{{x0 + 26 * c, sh - mm(24)}, {x0 + 26 * c, sh}},
      TitleCell{kUnitLabel, {x2, y0 + mm(12)}, t.Unit, {x2, y0 + mm(15)}},
      TitleCell{t.Caption2, {x3, y0 + mm(12)}, t.Value2, {x3, y0 + mm(15)}},
      TitleCell{kScaleLabel, {x2, y0 + mm(24)}, t.Scale, {x2, y0 + mm(27)}},
      TitleCell{kDateLabel, {x3, y0 + mm(24)}, t.Date, {x3, y0 + mm(27)}},
  };
}

// The unit of A3 sheets comes from the three-view set-up's option buttons.
QString A3Unit() {
  // The buttons are asked in turn and the first one set wins. With none set the unit is empty, so
  // its value is left out while the label is still drawn.
  if (runtime::GetControlState(C::UnitMetre) != 0) {
    return QStringLiteral("m");
  }
  if (runtime::GetControlState(C::UnitCentimetre) != 0) {
    return QStringLiteral("cm");
  }
  if (runtime::GetControlState(C::UnitMillimetre) != 0) {
    return QStringLiteral("mm");
  }
  return {};
}

void DrawText(const QString &text, QPoint at, double angle, const QFont *font, runtime::Colour colour) {
  // Returns before the font is selected, so an empty text leaves the drawing state untouched.
  if (text.isEmpty()) {
    return;
  }
  runtime::SetDrawingFont(font);
  // The exact comparison works because unturned layouts pass a literal 0.
  if (angle == 0) {
    runtime::DrawTextAt(at.x(), at.y(), text, colour);
  } else {
    runtime::DrawRotatedTextAt(at.x(), at.y(), text, angle, colour);
  }
}

// Draws the steps in one or two passes. The clip flag is set first because the thick lines depend
// on it.
void DrawSteps(const std::vector<TitleStep> &steps, double angle, const board::DrawStyle &style,
               const TitleBlockForm &form) {
  const auto place = [shift = static_cast<double>(form.OriginShift)](QPointF at) {
    // The shift is taken off before rounding, so the result is rounded once: 10.4 less 0.6 gives
    // 9.8, so 10, whereas rounding both first would give 10 - 1 = 9.
    return QPoint(Px(at.x() - shift), Px(at.y() - shift));
  };
  const auto drawLine = [&](const TitleLine &line) {
    const QPoint from = place(line.From);
    const QPoint to = place(line.To);
    board::DrawThickLine(from.x(), from.y(), to.x(), to.y(), kLineWidth, kOpaqueBlack);
  };
  board::KeepDrawingClip = 1; // the lines leave the render's clip in force
  // This pass draws the lines alone; the loop below then skips them, so no line is drawn twice.
  if (form.LinesBeforeTexts) {
    for (const TitleStep &step : steps) {
      if (const auto *line = std::get_if<TitleLine>(&step)) {
        drawLine(*line);
      }
    }
  }
  for (const TitleStep &step : steps) {
    if (const auto *line = std::get_if<TitleLine>(&step)) {
      if (!form.LinesBeforeTexts) {
        drawLine(*line);
      }
      continue;
    }
    const auto &cell = std::get<TitleCell>(step);
    // Label first, so a value that reaches into its label lies on top.
    DrawText(cell.Label, place(cell.LabelAt), angle, &style.Fonts.Labels, kLabelGrey);
    DrawText(cell.Value, place(cell.ValueAt), angle, &style.Fonts.Values, kOpaqueBlack);
  }
}

// Where the viewing-direction marks of a three-view sheet stand.
struct ViewMarkPlaces {
  QPointF Text;       // unrotated, below the sheet
  QPointF TurnedText; // beside the horizontal axis
  QPointF SideArrow;
  int SideArrowImage;
};

// Chooses the places by document type, viewing side and zoom. vx and vy are the view divider in
// output pixels, and the other offsets are mostly cells. Seen from the right, the side arrow
// stands at the right and points left; otherwise it stands at the left and points right. Types
// other than the A4 three-view sheet get the A3 places, so the caller must pass only these two.
ViewMarkPlaces ViewMarkPlacesFor(int documentType, bool fromRight, const board::DrawStyle &style, float vx,
                                 float vy) {
  // Exact comparison: a zoom even slightly off 1 takes the other set of offsets.
  const bool baseZoom = style.Zoom == kBaseZoom;
  const float c = style.Cell;
  const float b = style.Sheet.Border;
  const float sw = style.Sheet.Width;
  const float sh = style.Sheet.Height;
  const float right = sw - style.Sheet.MarginRight;
  const float arrowY = vy - 2 * c - kArrowShift;
  namespace I = shell::ImageNumbers;
  if (documentType == D::A4LandscapeThreeView) {
    const float strip = b + Millimetres(34, c);
    // The text starts further left at base zoom: with a cell of 20 pixels, 100 pixels left of the
    // divider instead of 80.
    const QPointF text{vx - (baseZoom ? 5 : 4) * c, sh};
    if (fromRight) {
      return {text, {right + 2 * c, vy + (baseZoom ? c : -c)}, {right + c, arrowY}, I::ArrowLeft};
    }
    return {text, {strip, vy + (baseZoom ? 5 * c : 0)}, {strip + kArrowRightShift, arrowY}, I::ArrowRight};
  }
  const QPointF text{vx - (baseZoom ? 5 : 3) * c, sh + c};
  if (fromRight) {
    if (baseZoom) {
      return {text, {right + 2 * c, vy + c}, {right, arrowY}, I::ArrowLeft};
    }
    // Away from base zoom the arrow drops from 2 cells above the divider to 2 below it, and the
    // turned text moves 2 cells further down.
    return {text, {right + 2 * c, vy + 3 * c}, {sw - c, vy + 2 * c - kArrowShift}, I::ArrowLeft};
  }
  return {text, {b - 2 * c, vy - (baseZoom ? 0 : c)}, {b - c, arrowY}, I::ArrowRight};
}

// The arrow pictures stand on a transparent ground: blended, so that the sheet shows around
// the arrow.
void DrawArrow(int image, QPointF at) {
  // The previous mode is put back, so drawing after an arrow goes on in the mode the caller set.
  const int mode = runtime::GetDrawingMode();
  runtime::SetDrawingMode(runtime::DrawingModeAlphaBlend);
  runtime::DrawImageAt(runtime::GetImageHandle(image), Px(at.x()), Px(at.y()), kArrowSize, kArrowSize);
  runtime::SetDrawingMode(mode);
}

// Places are rounded here without the form's OriginShift, unlike in DrawSteps. Both forms fit
// this, as the one with marks has a shift of 0; a form with marks and another shift would need it
// applied here.
void DrawViewMarks(const board::DrawStyle &style) {
  const QString text = QStringLiteral("Blickrichtung");
  const float vx = style.Scaled(Globals.ViewDividerX);
  const float vy = style.Scaled(Globals.ViewDividerY);
  const ViewMarkPlaces places = ViewMarkPlacesFor(
      Globals.DocumentType, IsViewItemChecked(shell::ItemNumbers::ViewFromRight), style, vx, vy);
  // Set before the texts; it is still in force on return, since DrawArrow restores it after each
  // picture.
  runtime::SetDrawingMode(runtime::DrawingModeTransparent);
  runtime::SetDrawingFont(runtime::GetFontHandle(shell::FontNumbers::CourierNew8));
  runtime::DrawTextAt(Px(places.Text.x()), Px(places.Text.y()), text, kViewMarkGrey);
  runtime::DrawRotatedTextAt(Px(places.TurnedText.x()), Px(places.TurnedText.y()), text, kMarkAngle,
                             kViewMarkGrey);
  DrawArrow(places.SideArrowImage, places.SideArrow);
  const float c = style.Cell;
  DrawArrow(shell::ImageNumbers::ArrowDown,
            {vx - 2 * c - kArrowShift, style.Sheet.Border + Millimetres(1, c)});
}

} // namespace

// Picks the layout for the document type and draws it. Each early return also leaves out the
// marks, so these appear only together with a title block.
board::SheetExtent DrawTitleBlock(const board::DrawStyle &style, const TitleBlockForm &form) {
  board::SheetExtent sheet = style.Sheet;
  // Tested before the document type, so an A3 sheet without a title block keeps the margins it was
  // handed.
  if ((form.OnlyWithOpenAssignment && Globals.AssignmentOpen == 0) ||
      Globals.PaperStyle >= kFirstStyleWithoutTitleBlock) {
    return sheet;
  }
  const int type = Globals.DocumentType;
  const int paper = Globals.PaperStyle;
  switch (type) {
  case D::A4Landscape:
  case D::A4LandscapeThreeView:
    DrawSteps(LandscapeStrip(ReadTitleTexts(runtime::GetControlText(C::UnitCombo)), style, form), kStripAngle,
              style, form);
    break;
  case D::A4Portrait:
  case D::A4PortraitThreeView:
    // Squared and lined portrait sheets get no band; landscape sheets are not tested for this.
    if (paper == P::Squared || shell::IsLinedPaperStyle(paper)) {
      return sheet;
    }
    DrawSteps(PortraitBand(ReadTitleTexts(runtime::GetControlText(C::UnitCombo)), style), 0, style, form);
    break;
  case D::A3LandscapeBlank:
  case D::A3LandscapeThreeView:
    // Only the returned copy changes: a cell of 20 pixels gives margins of 40 and 80. The block
    // itself is laid out from the sheet's width and height, so the new margins do not move it.
    sheet.MarginTop = kA3TopMarginCells * style.Cell;
    sheet.MarginLeft = kA3LeftMarginCells * style.Cell;
    // Set for A3 only; the A4 layouts draw their texts in whatever mode is in force.
    runtime::SetDrawingMode(runtime::DrawingModeTransparent);
    DrawSteps(A3Block(ReadTitleTexts(A3Unit()), style, form), 0, style, form);
    break;
  default:
    return sheet;
  }
  // Portrait three-view sheets get no marks, even if the form asks for them.
  if (form.ViewingDirectionMarks && (type == D::A4LandscapeThreeView || type == D::A3LandscapeThreeView)) {
    DrawViewMarks(style);
  }
  return sheet;
}

} // namespace sheets
