/*
 * Builds the object tree for the assignment and its first page as a flat list of items, each with
 * a nesting level, and hands the list to the tree control in one call. Below the page come three
 * fixed entries and then the layers in use; within a layer the drawn elements are sorted into
 * categories. A static table decides which object kinds form a category and how its elements are
 * captioned and pictured. Records are read, never changed.
 */
#include "worksheet/object_tree.h"

#include "runtime/control_items.h"
#include "runtime/core/text.h"
#include "shell/drawing_object.h"
#include "shell/numbers.h"
#include "shell/object_edits.h"
#include "shell/object_kinds.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <initializer_list>
#include <vector>

namespace worksheet {

namespace {

namespace Images = shell::ImageNumbers;
namespace K = shell::ObjectKindCodes;

constexpr int kTree = shell::ControlNumbers::Tree;
constexpr int kTreeFirstPage = 1;

// Levels of the tree's items.
namespace TreeLevels {
// Items are appended parent first, so an item belongs under the nearest earlier one of the next
// lower level.
inline constexpr int Assignment = 0;
inline constexpr int Page = 1;
inline constexpr int PagePart = 2;
inline constexpr int Category = 3;
inline constexpr int Element = 4;
} // namespace TreeLevels

// What an element item reads.
enum class ElementText : std::uint8_t { Position, Angles };

// A category of drawn elements: its kinds, caption, pictures and text. The element's
// picture is the first one listed for its kind, else the category's element picture.
struct TreeCategory {
  // An initializer_list doesn't own its elements. The lists stay valid because they are
  // initialised in place inside a static array; copying a temporary TreeCategory would leave them
  // dangling.
  std::initializer_list<std::uint8_t> Kinds;
  const char *Caption;
  int CaptionImage;
  int ElementImage;
  ElementText Text = ElementText::Position;
  std::initializer_list<std::pair<std::uint8_t, int>> KindImages = {};
};

// The row order is the order of the categories within a layer. A kind missing from the table gets
// no element item, which is the case for FullPageText. A new object kind must be added to a row to
// appear in the tree.
const std::array<TreeCategory, 10> &Categories() {
  static const std::array<TreeCategory, 10> kCategories{{
      {{K::HorizontalGuideLine}, "Hilfslinie waagrecht", Images::RulerHorizontal, Images::LineHorizontalOff},
      {{K::VerticalGuideLine}, "Hilfslinie senkrecht", Images::RulerVertical, Images::LineVerticalOff},
      {{K::WideSolidLine, K::ThinLine, K::WideDashedLine, K::WideDashDotLine, K::WideDashDoubleDotLine,
        K::ThickLineHorizontal, K::ThickLineVertical, K::ThickLineOblique, K::MarkerGuideLine},
       "gerade- und Winkllinien",
       Images::Marker,
       Images::LineObliqueOff},
      {{K::GuideArc, K::WideArc, K::ThinArc, K::DashedArc},
       "Kreisbogen",
       Images::Compass,
       Images::CompassOff,
       ElementText::Angles},
      {{K::GuideCurve, K::WideCurve, K::ThinCurve},
       "gebogene (3 oder 4 Punkt) Linie",
       Images::Curve,
       Images::CurveOff},
      {{K::HorizontalDimensionLine, K::VerticalDimensionLine, K::ObliqueDimensionLine},
       "Bemaßung",
       Images::Dimension,
       Images::DimensionOff,
       ElementText::Position,
       {{K::VerticalDimensionLine, Images::DimensionVerticalOff},
        {K::ObliqueDimensionLine, Images::DimensionObliqueOff}}},
      {{K::TextBox}, "Textbox", Images::TextBox, Images::TextBoxOff},
      {{K::TaskBox}, "Aufgabenbox", Images::TaskBox, Images::TaskBoxOff},
      {{K::ResultBox}, "Ergebnisbox", Images::ResultBox, Images::ResultBoxOff},
      {{K::ActionBox}, "Actionbox", Images::ActionBox, Images::ActionBoxOff},
  }};
  return kCategories;
}

// The tree's items in their order, gathered to be shown in one go.
using TreeItems = std::vector<runtime::ControlItem>;

// The id is stored as the item's data. Element items pass their record's id; captions, pages and
// layers keep 0, which tells them apart from elements.
void AddTreeItem(TreeItems &items, const QString &text, int image, int level, qint64 id = 0) {
  items.push_back({.Text = text, .Picture = image, .Level = level, .Data = id});
}

QString Rounded(float value) {
  return runtime::FormatInteger(runtime::RoundToInteger(value));
}

QString ElementTextOf(const TreeCategory &category, const shell::DrawingObject &record) {
  if (category.Text == ElementText::Angles) {
    return Rounded(record.X2) + QStringLiteral("° bis ") + Rounded(record.Y2) + u'°';
  }
  return Rounded(record.X1) + u'/' + Rounded(record.Y1);
}

// A vertical dimension line finds its own picture in KindImages, while a horizontal one has no
// entry and falls back to the category's element picture.
int ElementImageOf(const TreeCategory &category, std::uint8_t kind) {
  for (const auto &[imageKind, image] : category.KindImages) {
    if (imageKind == kind) {
      return image;
    }
  }
  return category.ElementImage;
}

// A group is represented by its head alone, and GroupId 0 means ungrouped. Record 12 with group 12
// is listed, record 13 with group 12 is not. Kind and text in the tree are therefore those of the
// head.
bool IsListed(const shell::DrawingObject &record) {
  return record.GroupId == 0 || record.GroupId == record.Id;
}

// Goes through the page's records once per category and layer, keeping their stored order. The
// caption is added with the first match, so a category without elements on this layer leaves no
// empty branch.
void AddCategory(TreeItems &items, const TreeCategory &category, int page, int layer) {
  bool captioned = false;
  for (const auto &it : shell::PageRecords(page)) {
    const shell::DrawingObject &record = *it;
    if (record.Layer != layer || !IsListed(record) ||
        std::ranges::find(category.Kinds, record.Kind) == category.Kinds.end()) {
      continue;
    }
    if (!captioned) {
      AddTreeItem(items, QString::fromUtf8(category.Caption), category.CaptionImage, TreeLevels::Category);
      captioned = true;
    }
    AddTreeItem(items, ElementTextOf(category, record), ElementImageOf(category, record.Kind),
                TreeLevels::Element, record.Id);
  }
}

// The page item and its fixed entries, once, then each layer that holds objects.
void AddPageItems(TreeItems &items, int page) {
  const auto &records = shell::PageRecords(page);
  // A page without records gets no item, not even the fixed entries.
  if (records.empty()) {
    return;
  }
  AddTreeItem(items, QStringLiteral("Seite ") + QString::number(page), Images::Portrait, TreeLevels::Page);
  // These three entries are added without checking whether the page has such content.
  AddTreeItem(items, QStringLiteral("Seiteninfo"), Images::Info, TreeLevels::PagePart);
  AddTreeItem(items, QStringLiteral("Hintergrundgrafik"), Images::Pictures, TreeLevels::PagePart);
  AddTreeItem(items, QStringLiteral("ganzseitiger Text"), Images::Lettering, TreeLevels::PagePart);
  // Starts at 0, so the sheet's own layer is examined too.
  std::int32_t highest = 0;
  for (const auto &record : records) {
    highest = std::max(highest, record->Layer);
  }
  for (int layer = 0; layer <= highest; ++layer) {
    // Layer numbers can have gaps: with records on layers 0 and 3, layers 1 and 2 are skipped. The
    // test looks at every record, listed or not, so a layer holding just full-page text still gets
    // its item, with nothing below it.
    if (std::ranges::none_of(records, [layer](const auto &record) { return record->Layer == layer; })) {
      continue;
    }
    AddTreeItem(items, QStringLiteral("Transparentfolie ") + QString::number(layer), Images::Layer,
                TreeLevels::PagePart);
    for (const TreeCategory &category : Categories()) {
      AddCategory(items, category, page, layer);
    }
  }
}

} // namespace

void FillObjectTreeAssignment() {
  TreeItems items;
  AddTreeItem(items, QStringLiteral("Arbeitsauftrag"), Images::Worksheet, TreeLevels::Assignment);
  AddTreeItem(items, QStringLiteral("Auftragsinfo"), Images::Info, TreeLevels::Page);
  // Page 1 is the only page added here, and if it is empty the tree receives just the two
  // assignment items.
  AddPageItems(items, kTreeFirstPage);
  runtime::AddControlItems(kTree, items);
}

} // namespace worksheet
