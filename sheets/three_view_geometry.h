#pragma once
// The arithmetic of a three-view sheet on plain values: the body's true sizes read from the
// texts of the set-up fields, the check that its front, side and top views fit the sheet's
// drawing area at the chosen scale, and where the two view-divider axes and the mitre line lie.
#include <QString>
#include <array>

namespace sheets {

enum class ThreeViewUnit { Metre, Centimetre, Millimetre };

// Length, width and height of the body, in centimetres.
struct BodySizes {
  double Length = 0;
  double Width = 0;
  double Height = 0;
};

// The texts of the set-up fields, each in the order length, width, height: the whole numbers
// and the digits after the comma.
struct ThreeViewFields {
  ThreeViewUnit Unit = ThreeViewUnit::Millimetre;
  std::array<QString, 3> Whole;
  std::array<QString, 3> Decimals;
};

// The true sizes the fields give. "m": the whole metres, and centimetres after the comma (two
// digits as they stand, one digit as tenths of a metre); "cm": one digit after the comma counts
// as millimetres; "mm": the whole millimetres, the decimal fields do not count.
BodySizes ReadBodySizes(const ThreeViewFields &fields);

// A single digit after the comma of a metre size written with two digits ("5" -> "50": the same
// 50 cm), so that the whole number stored for it cannot be taken for 5 cm; any other text stays.
QString MetreDecimalsAsTwoDigits(const QString &decimals);

enum class ThreeViewCheck {
  Fits,
  TooLarge,    // the views need a smaller scale
  SizeMissing, // a size is empty or zero
  NoScale,     // "Kein Maßstab" or no scale item
};

struct ThreeViewFit {
  ThreeViewCheck Check = ThreeViewCheck::NoScale;
  BodySizes Drawn; // the sizes at the drawing scale, in centimetres; set when the views fit
};

// Whether the views of the body fit the drawing area of the sheet (document type) at the scale
// (index of the scale combo, "M 1:1" to "M 10:1"). The front and top views stand one above
// the other (length plus height), the front and side views side by side (length plus width);
// a sum exactly at its limit fits. A sheet that is no three-view sheet has no room for views.
ThreeViewFit CheckThreeViewFit(const ThreeViewFields &fields, int scaleIndex, int documentType);

// Where the views' axes lie, in board pixels.
struct ViewDividerMetrics {
  float DividerX = 0;    // the vertical axis between the front and the side view
  float DividerY = 0;    // the horizontal axis between the front and the top view
  float MitreExtent = 0; // the 45-degree line's reach right and down from the axes' crossing
};

// The axes for a body of the drawn sizes (centimetres at the drawing scale) centred in the room
// of the sheet, with `cellPixels` board pixels per half centimetre; all zero for a sheet that is
// no three-view sheet.
ViewDividerMetrics ComputeViewDividerMetrics(int documentType, float length, float width, float height,
                                             float cellPixels);

} // namespace sheets
