#include "board/tools/boxes/money_box.h"

#include "arithmetic/written_host.h"
#include "board/board_globals.h"
#include "board/instruments/sprite_list.h"
#include "board/object_control_window.h"
#include "board/render/board_redraw.h"
#include "board/render/money_picture_files.h"
#include "board/tool_frame/tool_state.h"
#include "board/tools/boxes/money_box_geometry.h"
#include "board/tools/tool_controls.h"
#include "runtime/core/list.h"
#include "runtime/core/numbered.h"
#include "runtime/dialogs.h"
#include "runtime/images.h"
#include "runtime/status_bar.h"
#include "runtime/windows.h"
#include "shell/board_items.h"
#include "shell/global_state.h"
#include "shell/menu_enabling.h"
#include "shell/numbers.h"
#include "shell/object_edits.h"
#include "shell/object_kinds.h"
#include "shell/object_lists.h"
#include "shell/program_procedures.h"

#include <QFileInfo>
#include <algorithm>
#include <array>
#include <cmath>
#include <optional>
#include <utility>
#include <vector>

namespace board {

namespace {

namespace C = shell::ControlNumbers;
namespace W = shell::WindowNumbers;
namespace K = shell::ObjectKindCodes;
using shell::DrawingObject;
using shell::Globals;
using toolcontrols::Enable;
using toolcontrols::Show;

// Where the chosen piece first lies on the canvas.
constexpr int kMoneySpriteX = 100;
constexpr int kMoneySpriteY = 100;
// Clicks on the transparent corners around a coin fall through to what lies below.
constexpr int kMoneySpriteAlphaTest = 1;
constexpr int kMoneyStatusIconField = 0;
constexpr std::int32_t kNoMoneyObject = -1;

// The object-control window's controls the money box shows: "Übernehmen" and the step width.
constexpr std::array kMoneyToolControls{C::ObjectControlApplyButton,
                                        C::StepWidthLabel,
                                        C::StepThirtyButton,
                                        C::StepOneButton,
                                        C::StepLabel,
                                        C::StepSpin};
constexpr std::array kMoneyStepReplayButtons{C::PreviousStepButton, C::FirstStepButton, C::NextStepButton,
                                             C::LastStepButton};
// What a pick shows and its end hides again.
constexpr std::array kMoneyPickControls{C::DeleteTextButton, C::ExchangeMoneyButton, C::TurnOverMoneyButton,
                                        C::ObjectControlArrows};

const QString kMoneyBoxTitle = QStringLiteral("Geldbox");
const QString kMissingPictureText = QStringLiteral("Das Bild des Geldstücks fehlt: ");

float MoneyZoomFactor() {
  return static_cast<float>(std::max(Globals.ZoomFactor, 1));
}

const DrawingObject *FindMoneyPiece(std::int32_t id) {
  const auto &records = std::as_const(shell::ObjectList);
  const auto found = std::ranges::find(records, id, &DrawingObject::Id);
  return found != records.end() ? &*found : nullptr;
}

// The piece back at the place it was picked up from, as a change of the worksheet when it
// lies elsewhere.
void PutMoneyPieceAtItsPick(const DrawingObject &piece) {
  DrawingObject atPick = piece;
  atPick.X1 = Globals.MovedObjectStartX / MoneyZoomFactor();
  atPick.Y1 = Globals.MovedObjectStartY / MoneyZoomFactor();
  if (atPick.X1 != piece.X1 || atPick.Y1 != piece.Y1) {
    shell::ChangeObject(piece, atPick);
  }
}

// A money picture for a new or changed piece: its path and its decoded picture. A picture
// that cannot be loaded is reported; an unknown code gives nothing.
struct LoadedMoneyPicture {
  QString Path;
  QImage Picture;
};

std::optional<LoadedMoneyPicture> LoadPictureOfCode(int code) {
  const std::optional<QString> path = MoneyPictureFile(code);
  if (!path) {
    return std::nullopt;
  }
  QImage picture = MoneyPicture(*path);
  if (picture.isNull()) {
    runtime::ShowMessageBox(kMoneyBoxTitle, kMissingPictureText + QFileInfo(*path).fileName());
    return std::nullopt;
  }
  return LoadedMoneyPicture{*path, std::move(picture)};
}

void RemoveMoneySprite() {
  if (shell::BoardSprite *sprite =
          shell::SelectBoardSprite(shell::BoardSprites, shell::BoardItemNames::MoneyBox)) {
    if (sprite->Image != 0 && runtime::IsImageValid(sprite->Image)) {
      runtime::DisposeImage(sprite->Image);
    }
    runtime::DeleteCurrentElement(shell::BoardSprites);
  }
}

void AddMoneySprite(const LoadedMoneyPicture &picture) {
  const QSize shown = MoneyShownSize(picture.Picture.size(), MoneyZoomFactor()).expandedTo(QSize(1, 1));
  const int image = runtime::StoreImage(runtime::kAnyNumber, ScaledMoneyPicture(picture.Path, shown),
                                        runtime::kImageDepth32);
  if (image <= 0) {
    return;
  }
  AddBoardSprite(shell::BoardSprites, shell::BoardItemNames::MoneyBox, kMoneySpriteX, kMoneySpriteY, image,
                 kMoneySpriteAlphaTest);
  Globals.ActiveSpriteName = shell::BoardItemNames::MoneyBox.toString();
}

// A money piece of the code's front side, at a canvas place, of the size it shows at.
DrawingObject MoneyPieceRecord(int code, const QString &path, FloatPoint place, QSize shown) {
  DrawingObject piece = shell::NewObjectRecord();
  piece.GroupId = piece.Id;
  piece.Kind = K::MoneyPiece;
  piece.X1 = place.X / MoneyZoomFactor();
  piece.Y1 = place.Y / MoneyZoomFactor();
  piece.X2 = static_cast<float>(shown.width());
  piece.Y2 = static_cast<float>(shown.height());
  piece.Text = path;
  piece.Value = static_cast<float>(code);
  return piece;
}

// The end of "Wechseln" and "Wenden": the pick is over, its sprite and controls go, and the
// eraser takes over.
void EndMoneyPickInEraser() {
  EndMoneyPiecePick();
  MarkerFrom = {};
  Globals.SelectedObjectId = kNoMoneyObject;
  Globals.MovedObjectId = kNoMoneyObject;
  RemoveMoneySprite();
  for (const int control : kMoneyPickControls) {
    Show(control, false);
  }
  if (runtime::IsWindowValid(W::ObjectControl)) {
    runtime::SetWindowHidden(W::ObjectControl, true);
  }
  Enable(C::BoardCanvas);
  if (runtime::IsControlValid(C::BoardCanvas)) {
    RefreshBoardFull();
  }
  StartToolOfButton(C::EraserButton);
}

} // namespace

void ActivateMoneyTool(int code) {
  const std::optional<LoadedMoneyPicture> picture = LoadPictureOfCode(code);
  if (!picture) {
    return;
  }
  MoneyCode = code;
  MoneyPicturePath = picture->Path;
  shell::RestrictMenusForTool();
  arithmetic::WrittenHost().CloseArithmeticInput();
  ResetToolState();
  Globals.ToolStepUndo = 1;
  SelectToolButton(C::MoneyButton);
  Globals.WorkMode = shell::WorkModeCodes::MoneyBox;
  Globals.CursorLayer = 0;
  Globals.ActiveSpriteName.clear();
  shell::EnableCommonMenuItems();
  shell::HideStepMoveControls();
  ShowObjectControls(kMoneyToolControls);
  for (const int button : kMoneyStepReplayButtons) {
    Enable(button);
  }
  Enable(C::MoneyButton, false);
  RemoveMoneySprite();
  AddMoneySprite(*picture);
  Globals.QuickRedraw = 1;
  if (runtime::IsControlValid(C::BoardCanvas)) {
    RedrawBoard(C::BoardCanvas, shell::BoardSprites);
  }
  if (runtime::IsStatusBarValid(C::StatusBar)) {
    runtime::SetStatusFieldImage(C::StatusBar, kMoneyStatusIconField, shell::ImageNumbers::Money);
  }
}

// The place and size come from the sprite found by its name: the list's current element
// moves with every redraw.
void CommitMoneyPiece() {
  shell::BoardSprite *sprite = shell::SelectBoardSprite(shell::BoardSprites, shell::BoardItemNames::MoneyBox);
  if (sprite != nullptr && MoneyPictureFile(MoneyCode)) {
    const QSize shown(static_cast<int>(sprite->Width), static_cast<int>(sprite->Height));
    const DrawingObject piece = MoneyPieceRecord(MoneyCode, MoneyPicturePath, {sprite->X, sprite->Y}, shown);
    RemoveMoneySprite();
    Globals.ActiveSpriteName.clear();
    shell::AddNewObject(piece);
  }
  shell::EnterIdleMode();
}

// Every picture of the change is loaded before the piece goes, so a missing one changes
// nothing. The piece is removed for undo as it lay where it was picked up, before the new
// pieces are added: one undo takes them away and brings it back.
void ExchangeMoneyPiece() {
  if (!IsMoneyPiecePicked()) {
    return;
  }
  const std::int32_t id = PickedMoneyPiece.PieceId;
  const shell::UserAction exchange; // the piece and its change are one undo step
  if (const DrawingObject *piece = FindMoneyPiece(id)) {
    const std::span<const int> change = MoneyChange(MoneyFrontCode(piece->Value));
    std::vector<LoadedMoneyPicture> pictures;
    for (const int code : change) {
      std::optional<LoadedMoneyPicture> picture = LoadPictureOfCode(code);
      if (!picture) {
        return;
      }
      pictures.push_back(std::move(*picture));
    }
    const FloatPoint origin{Globals.MovedObjectStartX, Globals.MovedObjectStartY};
    PutMoneyPieceAtItsPick(*piece);
    if (!change.empty()) {
      shell::RemoveObjects([id](const DrawingObject &record) { return record.Id == id; },
                           shell::RemovalScope::CurrentPage, shell::UndoRecording::Recorded);
      const std::vector<FloatPoint> places =
          MoneyChangePlaces(origin, Globals.CellPixels, static_cast<int>(change.size()));
      for (std::size_t i = 0; i < change.size(); ++i) {
        const QSize shown = MoneyShownSize(pictures[i].Picture.size(), MoneyZoomFactor());
        shell::AddNewObject(MoneyPieceRecord(change[i], pictures[i].Path, places[i], shown));
      }
    }
  }
  EndMoneyPickInEraser();
}

// A turned piece whose other side has no picture is put back as it was; one whose picture
// cannot be loaded is reported and stays picked.
void TurnOverMoneyPiece() {
  if (IsMoneyPiecePicked()) {
    if (const DrawingObject *piece = FindMoneyPiece(PickedMoneyPiece.PieceId)) {
      const float turned = TurnedMoneyValue(piece->Value);
      const std::optional<QString> path = MoneyPictureFile(static_cast<int>(std::lround(turned)));
      if (path && MoneyPicture(*path).isNull()) {
        runtime::ShowMessageBox(kMoneyBoxTitle, kMissingPictureText + QFileInfo(*path).fileName());
        return;
      }
      DrawingObject turnedPiece = *piece;
      turnedPiece.X1 = Globals.MovedObjectStartX / MoneyZoomFactor();
      turnedPiece.Y1 = Globals.MovedObjectStartY / MoneyZoomFactor();
      if (path) {
        turnedPiece.Value = turned;
        turnedPiece.Text = *path;
      }
      shell::ChangeObject(*piece, turnedPiece); // the turn is one undo step
    }
  }
  EndMoneyPickInEraser();
}

void PickUpMoneyPiece(std::int32_t id, float x, float y) {
  PickedMoneyPiece.PieceId = id;
  PickedMoneyPiece.Lifted = true;
  Globals.MovedObjectId = id;
  Globals.MovedObjectStartX = x;
  Globals.MovedObjectStartY = y;
}

bool IsMoneyPiecePicked() {
  return PickedMoneyPiece.PieceId != 0;
}

bool IsMoneyPieceLifted(std::int32_t id) {
  return PickedMoneyPiece.Lifted && PickedMoneyPiece.PieceId == id && id != 0;
}

std::int32_t PutBackPickedMoneyPiece() {
  const std::int32_t id = PickedMoneyPiece.PieceId;
  if (id == 0) {
    return 0;
  }
  if (const DrawingObject *piece = FindMoneyPiece(id)) {
    PutMoneyPieceAtItsPick(*piece);
  }
  EndMoneyPiecePick();
  Show(C::ExchangeMoneyButton, false);
  Show(C::TurnOverMoneyButton, false);
  return id;
}

void EndMoneyPiecePick() {
  PickedMoneyPiece.PieceId = 0;
  PickedMoneyPiece.Lifted = false;
  Globals.MovedObjectStartX = 0;
  Globals.MovedObjectStartY = 0;
}

void LeaveMoneyBox() {
  PutBackPickedMoneyPiece();
}

} // namespace board
