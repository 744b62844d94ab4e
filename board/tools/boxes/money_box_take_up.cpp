// The object search's find of a money piece: lifted as the money box's board item, its
// picture in the lift tint, and picked up for "Wechseln", "Wenden" or a move.
#include "board/render/board_redraw.h"
#include "board/render/money_picture_files.h"
#include "board/tool_frame/found_object_items.h"
#include "board/tools/boxes/money_box.h"
#include "board/tools/boxes/money_box_geometry.h"
#include "board/tools/tool_controls.h"
#include "runtime/colours.h"
#include "runtime/core/numbered.h"
#include "runtime/images.h"
#include "shell/board_items.h"
#include "shell/codes.h"
#include "shell/global_state.h"
#include "shell/numbers.h"
#include "shell/program_procedures.h"

#include <QImage>
#include <QPainter>
#include <optional>

namespace board {

namespace {

namespace C = shell::ControlNumbers;
namespace W = shell::WindowNumbers;
namespace M = shell::WorkModeCodes;
namespace Names = shell::BoardItemNames;
using shell::DrawingObject;
using shell::Globals;
using toolcontrols::Enable;
using toolcontrols::Show;

// The piece's picture at the zoom's size with the lift tint blended over it; its transparent
// corners stay transparent.
int MakeLiftedMoneyPicture(const DrawingObject &o) {
  const std::optional<QString> path = MoneyPictureOfStoredText(o.Text);
  if (!path) {
    return 0;
  }
  const QImage picture = MoneyPicture(*path);
  if (picture.isNull()) {
    return 0;
  }
  const QSize shown = MoneyShownSize(picture.size(), TakeUpZoom()).expandedTo(QSize(1, 1));
  QImage lifted = ScaledMoneyPicture(*path, shown).convertToFormat(QImage::Format_ARGB32_Premultiplied);
  if (lifted.isNull()) {
    return 0;
  }
  {
    QPainter painter(&lifted);
    painter.setCompositionMode(QPainter::CompositionMode_SourceAtop);
    painter.fillRect(lifted.rect(), QColor::fromRgba(runtime::ColourToQRgb(kFoundObjectLiftTint)));
  }
  return runtime::StoreImage(runtime::kAnyNumber, lifted.convertToFormat(QImage::Format_ARGB32),
                             runtime::kImageDepth32);
}

} // namespace

TakeUp TakeUpMoneyPiece(const DrawingObject &o) {
  auto &g = Globals;
  RemoveFirstBoardItem(Names::MoneyBox);
  g.BoxSpriteImage = 0;
  const int image = MakeLiftedMoneyPicture(o);
  if (image <= 0) {
    return TakeUp::NextCandidate; // its picture cannot be shown: nothing to lift
  }
  AddBoardItemAtFound(Names::MoneyBox, image, o);
  g.BoxSpriteImage = image;
  g.ActiveSpriteName = Names::MoneyBox.toString();
  g.WorkMode = M::MoneyBox;
  AnchorAtFound(o);
  PickUpMoneyPiece(o.Id, g.ToolAnchorX, g.ToolAnchorY);
  RefreshBoardFull();
  shell::HideStepMoveControls();
  Show(C::ObjectControlApplyButton);
  Enable(C::ObjectControlApplyButton);
  ShowFoundObjectWindow(W::ObjectControl);
  for (const int button : {C::DeleteTextButton, C::ExchangeMoneyButton, C::TurnOverMoneyButton}) {
    Show(button);
  }
  return TakeUp::Found;
}

} // namespace board
