#pragma once
// The layout the small form windows share (the assignment window and the sheet-properties
// window): where they open, a right-aligned label column, the field column beside it, the
// row height, the date mask of their date fields and the light yellow of a field to fill in.
#include <QStringView>

namespace shell::FormLayout {

inline constexpr int WindowLeft = 200;
inline constexpr int WindowTop = 200;
inline constexpr int LabelWidth = 60;
inline constexpr int FieldLeft = 65;
inline constexpr int FieldWidth = 200;
inline constexpr int RowHeight = 20;
inline constexpr int FieldToFillColour = 0x97F2FB; // light yellow (0xBBGGRR)
inline constexpr QStringView DateMask = u"%dd.%mm.%yyyy";

} // namespace shell::FormLayout
