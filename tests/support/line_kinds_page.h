#pragma once
// A page with one record of every line, arc, curve, series, dimension and timber kind, each in
// a slot of its own on an A4 landscape sheet (four columns of nine slots): the printing tests
// look at each slot of the printed page, and the scenario prints the same page.
#include "shell/drawing_object.h"
#include "shell/numbers.h"
#include "shell/object_kinds.h"

#include <QRectF>
#include <QString>
#include <cmath>
#include <numbers>
#include <vector>

namespace linekindspage {

namespace K = shell::ObjectKindCodes;
namespace Items = shell::ItemNumbers;

// Red with an alpha of 0: the printed page shows it opaque all the same.
inline constexpr shell::Colour32 kStoredRed = 0x000000FF;
// Dimensions print blue or black whatever they store.
inline constexpr shell::Colour32 kStoredGreen = static_cast<shell::Colour32>(0xFF00FF00u);

inline constexpr double kSlotWidthCells = 12.5;
inline constexpr double kSlotHeightCells = 3.75;
inline constexpr double kFirstSlotXCells = 7; // right of the title block's strip
inline constexpr double kFirstSlotYCells = 5;
inline constexpr int kSlotRows = 9;
// The sheet's top-left corner lies this many cells right of and below the stored origin.
inline constexpr double kSheetCornerCells = 2;

struct Slot {
  QString Name;
  shell::DrawingObject Record;
  QRectF Cells;     // the slot on the sheet, in cells from its top-left corner
  int HiddenBy = 0; // the View item whose check mark hides the record on paper (0: none)
  int ShownBy = 0;  // the View item that must be checked for it to print (0: none)
  bool Dimension = false;
};

// Builds the slots; `boardCell` is the board's cell at zoom normal (15 at 96 dpi).
class SlotBuilder {
public:
  explicit SlotBuilder(double boardCell) : cell_(boardCell) {}

  std::vector<Slot> Build() {
    for (const std::uint8_t kind :
         {K::WideSolidLine, K::WideLine, K::ThinLine, K::WideDashedLine, K::WideDashDotLine,
          K::WideDashDoubleDotLine, K::TimberEavesMainSide, K::TimberEavesOrGableSideFace}) {
      Straight(kind, Items::HideObjectLines);
    }
    Straight(K::OnePixelThinLine, 0);
    Straight(K::SetSquareGuideLine, Items::HideGuideLines);
    for (const std::uint8_t kind : {K::ThickLineHorizontal, K::TimberWallHorizontal}) {
      Slot &s = Next(kind, Items::HideThickLines);
      Point(s, 1, 1.8, s.Record.X1, s.Record.Y1);
      s.Record.X2 = static_cast<float>(10 * cell_); // length
      s.Record.Y2 = 2;                              // millimetres thick
    }
    for (const std::uint8_t kind : {K::ThickLineVertical, K::TimberWallVertical}) {
      Slot &s = Next(kind, Items::HideThickLines);
      Point(s, 5, 0.75, s.Record.X1, s.Record.Y1);
      s.Record.X2 = 2;
      s.Record.Y2 = static_cast<float>(2.5 * cell_);
    }
    for (const std::uint8_t kind : {K::ThickLineOblique, K::TimberWallOblique}) {
      Slot &s = Next(kind, Items::HideThickLines);
      Point(s, 1, 1, s.Record.X1, s.Record.Y1);
      Point(s, 11, 3, s.Record.X2, s.Record.Y2);
      s.Record.X3 = 1.5F;
    }
    for (const std::uint8_t kind : {K::WideArc, K::ThinArc, K::DashedArc}) {
      Arc(Next(kind, Items::HideObjectLines), 150, QString());
    }
    for (const std::uint8_t kind : {K::GuideCurve, K::WideCurve, K::ThinCurve}) {
      Slot &s = Next(kind, 0);
      Point(s, 1, 3, s.Record.X3, s.Record.Y3);
      Point(s, 4, 0.5, s.Record.X1, s.Record.Y1);
      Point(s, 8, 3.5, s.Record.X2, s.Record.Y2);
      Point(s, 11, 1, s.Record.X4, s.Record.Y4);
    }
    Series(K::MarkerGuideLine, Items::HideGuideLines);
    Series(K::ThinLine, Items::HideObjectLines);
    Series(K::WideSolidLine, Items::HideThickLines);
    Series(K::WideDashedLine, Items::HideObjectLines);
    Series(K::WideDashDoubleDotLine, Items::HideObjectLines);
    Series(K::ThickLineOblique, Items::HideThickLines);
    {
      // a curved segment, dash-dotted
      Slot &s = Next(K::CurveSeriesSegment, Items::HideObjectLines);
      s.Name += QStringLiteral(" 22");
      s.Record.IntParam = K::WideDashDotLine;
      Point(s, 1, 2, s.Record.X3, s.Record.Y3);
      Point(s, 6, 0.3, s.Record.X1, s.Record.Y1);
      Point(s, 11, 2, s.Record.X4, s.Record.Y4);
    }
    Dimensions();
    return std::move(slots_);
  }

private:
  Slot &Next(std::uint8_t kind, int hiddenBy) {
    const int index = static_cast<int>(slots_.size());
    Slot slot;
    slot.Name = QStringLiteral("kind %1").arg(kind);
    slot.Record.Id = index + 1;
    slot.Record.GroupId = index + 1;
    slot.Record.Page = 1;
    slot.Record.Kind = kind;
    slot.Record.Colour = kStoredRed;
    slot.Cells =
        QRectF(kFirstSlotXCells + (index / kSlotRows) * kSlotWidthCells,
               kFirstSlotYCells + (index % kSlotRows) * kSlotHeightCells, kSlotWidthCells, kSlotHeightCells);
    slot.HiddenBy = hiddenBy;
    slots_.push_back(slot);
    return slots_.back();
  }

  // A point of the slot, in cells from its corner, as stored.
  void Point(const Slot &s, double x, double y, float &storedX, float &storedY) const {
    storedX = static_cast<float>((s.Cells.x() + x + kSheetCornerCells) * cell_);
    storedY = static_cast<float>((s.Cells.y() + y + kSheetCornerCells) * cell_);
  }

  void Straight(std::uint8_t kind, int hiddenBy) {
    Slot &s = Next(kind, hiddenBy);
    Point(s, 1, 2, s.Record.X1, s.Record.Y1);
    Point(s, 11, 2, s.Record.X2, s.Record.Y2);
  }

  // An arc about a centre low in the slot, 2.5 cells across, from 0 degrees to `end`.
  void Arc(Slot &s, double end, const QString &text) {
    constexpr double kRadiusCells = 2.5;
    const double turn = end * std::numbers::pi / 180;
    Point(s, 3, 3.25, s.Record.X1, s.Record.Y1);
    Point(s, 3 + kRadiusCells, 3.25, s.Record.X3, s.Record.Y3);
    Point(s, 3 + kRadiusCells * std::cos(turn), 3.25 - kRadiusCells * std::sin(turn), s.Record.X4,
          s.Record.Y4);
    s.Record.X2 = 0;
    s.Record.Y2 = static_cast<float>(end);
    s.Record.Text = text;
  }

  void Series(std::int32_t lineKind, int hiddenBy) {
    Slot &s = Next(K::LineSeriesSegment, hiddenBy);
    s.Name += QStringLiteral(" %1").arg(lineKind);
    s.Record.IntParam = lineKind;
    Point(s, 1, 2, s.Record.X1, s.Record.Y1);
    Point(s, 11, 2, s.Record.X2, s.Record.Y2);
  }

  Slot &Dimension(std::uint8_t kind) {
    Slot &s = Next(kind, Items::HideDimensionLines);
    s.Record.Colour = kStoredGreen;
    s.Dimension = true;
    return s;
  }

  void Dimensions() {
    Slot &number = Dimension(K::DimensionNumber);
    number.Record.Text = QStringLiteral("25");
    Point(number, 2, 1.5, number.Record.X1, number.Record.Y1);
    Point(number, 2, 1.5, number.Record.X2, number.Record.Y2);
    Slot &extension = Dimension(K::DimensionExtensionLine);
    Point(extension, 2, 0.5, extension.Record.X1, extension.Record.Y1);
    Point(extension, 2, 3.25, extension.Record.X2, extension.Record.Y2);
    Slot &horizontal = Dimension(K::HorizontalDimensionLine);
    Point(horizontal, 1.5, 2, horizontal.Record.X1, horizontal.Record.Y1);
    Point(horizontal, 11, 2, horizontal.Record.X2, horizontal.Record.Y2);
    Slot &vertical = Dimension(K::VerticalDimensionLine);
    Point(vertical, 6, 0.75, vertical.Record.X1, vertical.Record.Y1);
    Point(vertical, 6, 3.25, vertical.Record.X2, vertical.Record.Y2);
    Slot &oblique = Dimension(K::ObliqueDimensionLine);
    Point(oblique, 1.5, 3, oblique.Record.X1, oblique.Record.Y1);
    Point(oblique, 11, 1, oblique.Record.X2, oblique.Record.Y2);
    Arc(Dimension(K::DegreeLabelArc), 70, QStringLiteral("70"));
    Slot &shown = Dimension(K::DegreeLabelArcAlt);
    Arc(shown, 70, QStringLiteral("70"));
    shown.HiddenBy = 0;
    shown.ShownBy = Items::ShowAllDegrees;
  }

  double cell_;
  std::vector<Slot> slots_;
};

inline std::vector<Slot> LineKindSlots(double boardCell) {
  return SlotBuilder(boardCell).Build();
}

} // namespace linekindspage
