#pragma once
// The sheet set-up of one page as a plain record: what the page set-up records (drawing
// objects of kinds 40 to 43) carry and what the sheet-properties window and the three-view
// set-up window show. A part that is missing was not in the file; showing the record
// leaves the fields of a missing part as they are.
#include <QString>
#include <array>
#include <cstdint>
#include <optional>

namespace worksheet {

struct PageSetup {
  struct TitlePart { // kind 40
    QString Title;
    std::int32_t TaskNumber = 0;
  };
  // Kind 41: the scale combo's index and the body's sizes as their fields show them.
  struct BodyPart {
    std::int64_t ScaleIndex = 0;
    std::array<QString, 3> Sizes;    // length, width, height
    std::array<QString, 3> Decimals; // their decimal places
  };
  // Kind 41 as well: where the three views are divided on the sheet.
  struct ViewMetrics {
    float DividerY = 0;
    float DividerX = 0;
    float MitreLineExtent = 0;
  };
  struct UnitPart { // kind 42
    std::int64_t UnitIndex = 0;
    std::array<std::int64_t, 3> Options{}; // states of the "m", "cm" and "mm" options
  };

  std::optional<TitlePart> Title;
  std::optional<BodyPart> Body;
  std::optional<ViewMetrics> Views;
  std::optional<UnitPart> Unit;
  std::optional<QString> Date; // kind 43
};

} // namespace worksheet
