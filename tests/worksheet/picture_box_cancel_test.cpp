// Giving up a reopened picture: "Abbrechen" takes the frame away and shows the stored
// picture again, unchanged.
#include "board/tool_frame/tool_state.h"
#include "board/tools/boxes/picture_box.h"
#include "shell/global_state.h"
#include "shell/object_kinds.h"
#include "shell/object_lists.h"
#include "shell/program_procedures.h"
#include "tests/board/tool_frame_fixture.h"
#include "tests/support/temp_folder.h"
#include "worksheet/edited_object.h"

#include <QImage>
#include <algorithm>

namespace {

using shell::Globals;

// Adds nothing to the tool frame fixture; it gives the test a suite name of its own.
class PictureBoxCancel : public boardtest::ToolFrameTest {};

TEST_F(PictureBoxCancel, AReopenedPictureGivenUpIsShownAgainUnchanged) {
  testsupport::TempFolder folder;
  QImage picture(20, 10, QImage::Format_RGB32);
  picture.fill(Qt::darkGreen);
  ASSERT_TRUE(picture.save(folder.file(QStringLiteral("foto.png"))));
  Globals.PictureFolder = folder.path();
  shell::ProgramProcedures procedures;
  procedures.ReleaseEditedObject = worksheet::ReleaseEditedObject;
  procedures.EnterIdleMode = [] { Globals.WorkMode = shell::WorkModeCodes::Idle; };
  procedures.HideStepMoveControls = [] {};
  shell::InstallProgramProcedures(procedures);
  shell::DrawingObject &record = Add(shell::ObjectKindCodes::Picture, 30, 30, 20, 10);
  record.GroupId = record.Id;
  // The record holds the bare file name, and PictureFolder supplies the folder.
  record.Text = QStringLiteral("foto.png");
  // A copy by value, since record is a reference into the list and would change along with it.
  const shell::DrawingObject before = record;

  board::EditPictureBox(record.Id);
  // Checked halfway, because without the hiding the final Suppressed check would pass even if
  // nothing were released.
  ASSERT_EQ(record.Suppressed, 1);
  ASSERT_EQ(Globals.MovedObjectId, record.Id);
  board::DiscardCurrentBoxSprite();

  EXPECT_EQ(record.Suppressed, 0);
  // Still one record: giving up adds no second picture.
  EXPECT_EQ(shell::ObjectList.items().size(), 1u);
  EXPECT_EQ(QRectF(record.X1, record.Y1, record.X2, record.Y2),
            QRectF(before.X1, before.Y1, before.X2, before.Y2));
  EXPECT_TRUE(std::ranges::none_of(shell::BoardSprites, [](const shell::BoardSprite &sprite) {
    return sprite.Name == shell::BoardItemNames::PictureBox;
  }));
}

} // namespace
