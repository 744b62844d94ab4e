// The object tree of an opened worksheet: the assignment, page 1 with its layers and the
// drawn elements of each layer by category.
#include "runtime/controls.h"
#include "shell/object_kinds.h"
#include "tests/support/qt_printers.h"
#include "tests/worksheet/page_window_fixture.h"
#include "worksheet/object_tree.h"

#include <QTreeWidget>
#include <functional>

namespace pagestest {
namespace {

namespace K = shell::ObjectKindCodes;

// Builds drawings from hand-made records, lets FillObjectTreeAssignment fill the tree and compares
// the whole result as indented text. PutAt supplies the records, and Outline reads the tree back
// from two sources, the texts from the widget and the ids from the runtime's item data. The lists
// are compared line by line, so an extra, missing or moved item fails just as a wrong text does.
class ObjectTree : public PageWindowTest {
protected:
  // The tree as lines: two blanks per level before each item's text, then "#Id" for an
  // element item.
  static QStringList Outline() {
    QStringList lines;
    QWidget *handle = runtime::GetControlHandle(C::Tree);
    const auto *tree = handle == nullptr ? nullptr : qobject_cast<QTreeWidget *>(handle);
    // The handle may belong to a widget around the tree, so its descendants are searched before
    // giving up.
    if (tree == nullptr && handle != nullptr) {
      tree = handle->findChild<QTreeWidget *>();
    }
    if (tree == nullptr) {
      ADD_FAILURE() << "no tree";
      return lines;
    }
    int position = 0;
    // Item data is fetched by a running position, not by item. The walk therefore visits a parent
    // before its children and siblings from the top down; another order would pair texts with the
    // wrong ids. The std::function type lets the lambda call itself.
    const std::function<void(QTreeWidgetItem *, int)> walk = [&](QTreeWidgetItem *item, int depth) {
      const qint64 data = runtime::GetControlItemData(C::Tree, position++);
      lines << QString(2 * depth, u' ') + item->text(0) +
                   (data != 0 ? QStringLiteral(" #%1").arg(data) : QString());
      for (int child = 0; child < item->childCount(); ++child) {
        walk(item->child(child), depth + 1);
      }
    };
    for (int top = 0; top < tree->topLevelItemCount(); ++top) {
      walk(tree->topLevelItem(top), 0);
    }
    return lines;
  }

  static DrawingObject &PutAt(std::int32_t id, std::uint8_t kind, float x1, float y1, std::int32_t group = 0,
                              std::int32_t layer = 0, std::int32_t page = 1) {
    DrawingObject &record = Put(id, page, kind, x1, group, layer);
    record.Y1 = y1;
    return record;
  }
};

const QStringList kPageHead = {"Arbeitsauftrag", "  Auftragsinfo",        "  Seite 1",
                               "    Seiteninfo", "    Hintergrundgrafik", "    ganzseitiger Text"};

TEST_F(ObjectTree, ThePagesElementsAreListedByCategoryInChainOrderUnderTheirLayer) {
  PutAt(1, K::SheetSetupTitle, 0, 0);
  PutAt(2, K::TextBox, 300.4F, 200.6F, 2);
  PutAt(3, K::TextBox, 300, 200, 2); // a line of the text box: not listed
  PutAt(4, K::HorizontalGuideLine, 120, 45);
  DrawingObject &arc = PutAt(5, K::ThinArc, 10, 10);
  arc.X2 = 30;
  arc.Y2 = 89.6F;
  PutAt(6, K::ThinLine, 7, 8, 0, 2);
  PutAt(7, K::HorizontalDimensionLine, 1, 2, 0, 1);
  PutAt(8, K::ThinLine, 9, 9, 0, 0, 2); // page 2 is not listed
  worksheet::FillObjectTreeAssignment();
  const QStringList layers{
      "    Transparentfolie 0", "      Hilfslinie waagrecht", "        120/45 #4",
      "      Kreisbogen",       "        30° bis 90° #5",     "      Textbox",
      "        300/201 #2",     "    Transparentfolie 1",     "      Bemaßung",
      "        1/2 #7",         "    Transparentfolie 2",     "      gerade- und Winkllinien",
      "        7/8 #6"};
  EXPECT_EQ(Outline(), kPageHead + layers);
}

// Layer 0 holds no element here, so it gets no heading.
TEST_F(ObjectTree, APageWhoseObjectsAllLieOnALayerShowsItsPageItemOnce) {
  PutAt(1, K::VerticalGuideLine, 5, 6, 0, 1);
  PutAt(2, K::TaskBox, 7, 8, 0, 1);
  PutAt(3, K::ActionBox, 9, 10, 0, 1);
  worksheet::FillObjectTreeAssignment();
  const QStringList layer{"    Transparentfolie 1", "      Hilfslinie senkrecht",
                          "        5/6 #1",         "      Aufgabenbox",
                          "        7/8 #2",         "      Actionbox",
                          "        9/10 #3"};
  EXPECT_EQ(Outline(), kPageHead + layer);
}

TEST_F(ObjectTree, AnEmptyWorksheetShowsOnlyTheAssignment) {
  worksheet::FillObjectTreeAssignment();
  EXPECT_EQ(Outline(), (QStringList{"Arbeitsauftrag", "  Auftragsinfo"}));
}

} // namespace
} // namespace pagestest
