// The transparent layers of a page: stepping through them, deleting one, counting them and
// the view of all layers as one.
#include "shell/global_tables.h"
#include "shell/object_kinds.h"
#include "shell/object_lists.h"
#include "shell/object_sorting.h"
#include "tests/worksheet/page_window_fixture.h"
#include "worksheet/layers.h"

#include <vector>

namespace pagestest {
namespace {

namespace K = shell::ObjectKindCodes;
namespace Steps = worksheet::LayerSteps;

// The tests put records on pages and layers or set the layer numbers in Globals, call one function
// of the layer code, and then compare Globals, shell::ObjectList and the status bar. Layer 0 is
// the sheet itself and the transparent layers count from 1. Globals.LayerView follows the current
// layer, except that -1 shows all layers as one.
class Layers : public PageWindowTest {};

// From and Count are set as the current layer and the layer count before the step; To is expected
// afterwards for both the current layer and the view.
struct NavigationCase {
  const char *What;
  int From;
  int Count;
  int Step;
  int To;
  const char *Status; // empty: the status bar is left alone
};

// Previous stops at layer 1 and does not go down to the sheet; starting on the sheet, it stays
// there.
const NavigationCase kNavigationCases[] = {
    {"first", 3, 4, Steps::First, 1, "ObjektTransparentebene 1 von 4"},
    {"first on a page without layers", 0, 0, Steps::First, 1, "ObjektTransparentebene 1 von 0"},
    {"first on the first", 1, 4, Steps::First, 1, ""},
    {"previous", 3, 4, Steps::Previous, 2, "ObjektTransparentebene 2 von 4"},
    {"previous on the first", 1, 4, Steps::Previous, 1, ""},
    {"previous on the sheet", 0, 4, Steps::Previous, 0, ""},
    {"next", 2, 4, Steps::Next, 3, "ObjektTransparentebene 3 von 4"},
    {"next on the last", 4, 4, Steps::Next, 4, ""},
    {"last", 1, 4, Steps::Last, 4, "ObjektTransparentebene 4 von 4"},
    {"last on the last", 4, 4, Steps::Last, 4, ""},
};

TEST_F(Layers, EachLayerStepGoesAsFarAsTheLayersGoAndShowsTheLayerItReached) {
  for (const NavigationCase &c : kNavigationCases) {
    SCOPED_TRACE(c.What);
    // Cleared for each case, as an empty expected text means that the step wrote nothing; the
    // message of the case before would otherwise remain.
    runtime::SetStatusFieldText(C::StatusBar, kStatusTextField, QString());
    Globals.CurrentLayer = c.From;
    Globals.LayerCount = c.Count;
    // No case ends at -1, so the check of the view shows that the step set it even where the layer
    // stayed the same.
    Globals.LayerView = -1;
    worksheet::NavigateLayers(c.Step);
    EXPECT_EQ(Globals.CurrentLayer, c.To);
    EXPECT_EQ(Globals.LayerView, c.To) << "the view follows also where the step went nowhere";
    EXPECT_EQ(Status(), QString::fromUtf8(c.Status));
  }
}

TEST_F(Layers, StepsBackSortTheObjectsByIdAndForgetTheSearchsReleasePoint) {
  Globals.CurrentPage = 1;
  // Put in the order 3, 1, 2, so that the ascending ids below can only come from sorting.
  Put(3, 1, K::ThinLine, 0);
  Put(1, 1, K::ThinLine, 0);
  Put(2, 1, K::ThinLine, 0);
  // Values other than 0 make the reset visible.
  Globals.LastReleasePointX = 40;
  Globals.LastReleasePointY = 50;
  Globals.CurrentLayer = 2;
  Globals.LayerCount = 2;
  worksheet::NavigateLayers(Steps::Previous);
  std::vector<std::int32_t> ids;
  for (const DrawingObject &r : shell::ObjectList) {
    ids.push_back(r.Id);
  }
  EXPECT_EQ(ids, std::vector<std::int32_t>({1, 2, 3}));
  EXPECT_EQ(Globals.LastReleasePointX, 0);
  EXPECT_EQ(Globals.LastReleasePointY, 0);
}

TEST_F(Layers, DeletingALayerClosesTheGapAndReturnsToTheSheet) {
  Globals.CurrentPage = 1;
  for (int layer = 0; layer <= 4; ++layer) {
    // X1 holds the layer on which the record started, so it still tells where the record came from
    // once the layers are renumbered.
    Put(10 + layer, 1, K::ThinLine, static_cast<float>(layer), 0, layer);
  }
  // It has the same layer number as the one deleted, so a deletion that ignored the page would
  // remove it.
  Put(20, 2, K::ThinLine, 2, 0, 2); // another page keeps its layers
  Globals.LayerCount = 4;
  Globals.CurrentLayer = 2;
  Globals.LayerView = 2;
  worksheet::DeleteCurrentLayer();
  std::vector<std::pair<int, int>> left; // (X1, layer) of page 1
  int otherPageLayer = -1;
  for (const DrawingObject &r : shell::ObjectList) {
    if (r.Page == 1) {
      left.emplace_back(static_cast<int>(r.X1), r.Layer);
    } else {
      otherPageLayer = r.Layer;
    }
  }
  // The record of layer 2 is gone; those from 3 and 4 moved down by one, to 2 and 3.
  EXPECT_EQ(left, (std::vector<std::pair<int, int>>{{0, 0}, {1, 1}, {3, 2}, {4, 3}}));
  EXPECT_EQ(otherPageLayer, 2);
  EXPECT_EQ(Globals.LayerCount, 3);
  EXPECT_EQ(Globals.CurrentLayer, 0);
  EXPECT_EQ(Globals.LayerView, 0);
  EXPECT_EQ(Status(), QStringLiteral("Transparentebene 0 von 3"));
  EXPECT_TRUE(runtime::DialogLog().isEmpty()) << "no question is asked";
}

TEST_F(Layers, DeletingTheSheetKeepsThePagesSetUpRecords) {
  Globals.CurrentPage = 1;
  for (const std::uint8_t kind :
       {K::SheetSetupTitle, K::SheetSetupScale, K::SheetSetupUnit, K::SheetSetupDate}) {
    // The kind also serves as the id, which is why the set-up records appear as 40 to 43 in the
    // expected list.
    Put(kind, 1, kind, 0);
  }
  Put(50, 1, K::ThinLine, 50);
  Put(51, 1, K::ThinLine, 51, 0, 1);
  Globals.LayerCount = 1;
  Globals.CurrentLayer = 0;
  worksheet::DeleteCurrentLayer();
  std::vector<std::pair<int, int>> left; // (Id, layer)
  for (const DrawingObject &r : shell::ObjectList) {
    left.emplace_back(r.Id, r.Layer);
  }
  // Set-up records stay on layer 0 although that layer is deleted, and record 51 moves from layer
  // 1 to 0.
  EXPECT_EQ(left, (std::vector<std::pair<int, int>>{{40, 0}, {41, 0}, {42, 0}, {43, 0}, {51, 0}}))
      << "the sheet's line went, layer 1 became the sheet";
  EXPECT_EQ(Globals.LayerCount, 0);
  EXPECT_EQ(Status(), QStringLiteral("Transparentebene 0 von 0"));
}

TEST_F(Layers, TheLayerCountIsTheHighestLayerOfTheCurrentPage) {
  // Page 1 uses layers 3 and 1 but not 2: the expected count is 3, the highest number, not the two
  // layers in use.
  Put(1, 1, K::ThinLine, 0, 0, 3);
  Put(2, 1, K::ThinLine, 0, 0, 1);
  Put(3, 2, K::ThinLine, 0, 0, 5);
  // Page 3 has no records and so gets the count 0.
  const std::pair<int, int> cases[] = {{1, 3}, {2, 5}, {3, 0}};
  for (const auto &[page, count] : cases) {
    Globals.CurrentPage = static_cast<std::int8_t>(page);
    // Reset for each page, as a 1 left by the page before would let the check below pass by
    // itself.
    shell::EditMenuDisableFlags = {};
    worksheet::CountLayersOnPage();
    EXPECT_EQ(Globals.LayerCount, count) << "page " << page;
    EXPECT_EQ(shell::EditMenuDisableFlags[shell::EditMenuFlag::SelectAll], 1) << "\"Alles auswählen\" greyed";
  }
}

TEST_F(Layers, AllLayersAsOneSheetGreysTheSelectionItemsAndReportsTheLayerCount) {
  Globals.LayerCount = 2;
  // Starts on a single layer so that the change to -1 can be seen.
  Globals.LayerView = 1;
  shell::EditMenuDisableFlags = {};
  worksheet::ShowLayerCountInfo();
  EXPECT_EQ(Globals.LayerView, -1);
  // Comparing the whole array shows that all six flags are set.
  EXPECT_EQ(shell::EditMenuDisableFlags,
            (std::array<std::int32_t, shell::EditMenuFlag::Count>{1, 1, 1, 1, 1, 1}));
  EXPECT_EQ(Status(), QStringLiteral("Das Arbeitsblatt enthält 2 Transparentfolien."));
}

} // namespace
} // namespace pagestest
