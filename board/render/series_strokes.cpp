#include "board/render/series_strokes.h"

#include "shell/object_kinds.h"

#include <algorithm>
#include <array>

namespace board {

namespace {

namespace K = shell::ObjectKindCodes;

struct SeriesPatternRow {
  std::int32_t LineKind;
  std::vector<double> Pattern;
};

const std::array<SeriesPatternRow, 7> &SeriesPatterns() {
  static const std::array<SeriesPatternRow, 7> rows{{
      {K::WideSolidLine, {}},
      {K::ThinLine, {}},
      {K::ThickLineOblique, {}},
      {K::MarkerGuideLine, {}},
      {K::WideDashedLine, {10, 5}},
      {K::WideDashDotLine, {10, 5, 0, 5}},
      {K::WideDashDoubleDotLine, {10, 5, 0, 5, 0, 5}},
  }};
  return rows;
}

} // namespace

std::optional<std::vector<double>> SeriesDashPattern(std::int32_t lineKind) {
  const auto &rows = SeriesPatterns();
  const auto *row = std::find_if(rows.begin(), rows.end(),
                                 [lineKind](const SeriesPatternRow &r) { return r.LineKind == lineKind; });
  if (row == rows.end()) {
    return std::nullopt;
  }
  return row->Pattern;
}

} // namespace board
