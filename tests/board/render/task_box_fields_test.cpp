// The fields of a task box: the texts collected from its members in list order, and where a
// field's cursor goes.
#include "board/render/task_box_fields.h"
#include "shell/object_kinds.h"

#include <gtest/gtest.h>
#include <vector>

namespace {

namespace K = shell::ObjectKindCodes;

shell::DrawingObject Record(std::int32_t id, std::int32_t group, std::uint8_t kind, const char *text = "") {
  shell::DrawingObject o;
  o.Id = id;
  o.GroupId = group;
  o.Kind = kind;
  o.Text = QString::fromUtf8(text);
  return o;
}

TEST(TaskBoxFields, TheTaskBoxFieldsComeFromTheMembersInListOrderUntilTheFirstStranger) {
  struct Case {
    const char *Name;
    std::vector<shell::DrawingObject> Records;
    board::TaskBoxFieldTexts Fields;
    bool MembersFound;
  };
  const std::vector<Case> cases{
      {"main text and layers by kind",
       {Record(1, 1, K::TaskBox), Record(2, 1, K::TaskBox, "3+4="), Record(3, 1, K::TaskBoxLayer1, "A"),
        Record(4, 1, K::TaskBox, "5+6="), Record(5, 1, K::TaskBoxLayer5, "1/2"),
        Record(6, 1, K::TaskBoxLayer2, "b"), Record(7, 1, K::TaskBoxLayer3, "c"),
        Record(8, 1, K::TaskBoxLayer4, "d")},
       {"3+4=\r5+6=\r", "A\r", "b\r", "c\r", "d\r", "1/2\r"},
       true},
      {"a record after the members ends the walk",
       {Record(9, 9, K::WideSolidLine), Record(1, 1, K::TaskBox), Record(2, 1, K::TaskBox, "x"),
        Record(3, 3, K::WideSolidLine), Record(4, 1, K::TaskBox, "late")},
       {"x\r", "", "", "", "", ""},
       true},
      {"a head without members",
       {Record(1, 1, K::TaskBox), Record(2, 2, K::TaskBox), Record(3, 2, K::TaskBox, "other")},
       {},
       false},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.Name);
    const board::CollectedTaskBox box = board::CollectTaskBoxFields(c.Records, 1);
    EXPECT_EQ(box.Fields, c.Fields);
    EXPECT_EQ(box.MembersFound, c.MembersFound);
  }
}

TEST(TaskBoxFields, AFieldsCursorGoesToTheEndOfItsFirstLine) {
  EXPECT_EQ(board::FirstLineLength(QStringLiteral("12+3\r4")), 4);
  EXPECT_EQ(board::FirstLineLength(QStringLiteral("12+3")), 4);
  EXPECT_EQ(board::FirstLineLength(QString()), 0);
}

} // namespace
