/*
 * Fills the object list with a worksheet computed from the object's index alone, without random
 * numbers, so equal arguments give equal objects; the differing cycle lengths mix kinds, layers,
 * colours and positions.
 */
#include "bench/bench_worksheet.h"

#include "shell/data_model.h"

#include <iterator>

namespace benchsupport {

namespace {
constexpr int kBenchWorksheetLayers = 3;
constexpr int kGroupSize = 4;
} // namespace

void FillBenchWorksheet(int objects, int objectsPerPage) {
  namespace K = shell::ObjectKindCodes;
  constexpr std::uint8_t kinds[] = {K::WideSolidLine,   K::ThinArc, K::LineSeriesSegment, K::TextBox,
                                    K::DimensionNumber, K::Picture, K::ThinLine,          K::ColourFill};
  shell::ResetDataModel();
  shell::Globals.DocumentType = shell::DocumentTypeCodes::A4Landscape;
  for (int i = 0; i < objects; ++i) {
    shell::DrawingObject &r = shell::ObjectList.items().emplace_back();
    r.Id = i + 1;
    // Members carry the Id of their group's first object, which itself has 0: index 6 gives 6 - 2
    // + 1 = 5, the Id of index 4.
    r.GroupId = i % kGroupSize == 0 ? 0 : i - i % kGroupSize + 1;
    r.Kind = kinds[i % std::size(kinds)];
    r.X1 = 100.0f + static_cast<float>(i % 700) * 1.37f;
    r.Y1 = 50.5f + static_cast<float>(i % 500) * 0.91f;
    r.X2 = r.X1 + 120.25f;
    r.Y2 = r.Y1 + 33.3f;
    r.IntParam = i % 40;
    r.Colour = shell::MakeColour(i % 256, 40, 200);
    r.Value = static_cast<float>(i % 3);
    // `objectsPerPage` must not be 0. With 50, index 49 is still on page 1 and index 50 starts
    // page 2.
    r.Page = 1 + i / objectsPerPage;
    r.Layer = i % kBenchWorksheetLayers;
    r.PageDocType = 1;
    r.PagePaperStyle = 14;
    r.PageRulingClass = 5;
    if (r.Kind == K::TextBox || r.Kind == K::DimensionNumber) {
      r.Text = QStringLiteral("Übung %1: Größe").arg(i);
    } else if (r.Kind == K::Picture) {
      r.Text = QStringLiteral("Bilder/Foto_%1.png").arg(i);
    }
  }
}

} // namespace benchsupport
