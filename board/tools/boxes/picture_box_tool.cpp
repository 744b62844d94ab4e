// The picture box as a board tool: its descriptor, its drag (the editor under the frame), the
// picture drawn into the frame while it is placed, its release and what "Abbrechen" drops.
// Its start lives with the worksheet, above the board.
#include "board/board_globals.h"
#include "board/board_settings.h"
#include "board/drags/canvas_drags.h"
#include "board/render/board_redraw.h"
#include "board/render/quick_redraw.h"
#include "board/tool_frame/pick_object.h"
#include "board/tool_frame/tool_rows.h"
#include "board/tools/boxes/box_frame.h"
#include "board/tools/boxes/picture_box.h"
#include "runtime/controls.h"
#include "runtime/core/list.h"
#include "runtime/core/text.h"
#include "runtime/images.h"
#include "runtime/picture_drawing.h"
#include "shell/board_items.h"
#include "shell/codes.h"
#include "shell/global_state.h"
#include "shell/numbers.h"
#include "shell/program_procedures.h"

#include <algorithm>
#include <cmath>

namespace board {

namespace {

namespace C = shell::ControlNumbers;
namespace Names = shell::BoardItemNames;
namespace Images = shell::ImageNumbers;
using runtime::RoundToInteger;
using shell::BoardSprite;
using shell::Globals;

// The picture sits 2 mm inside the frame, which keeps 4 mm around it.
constexpr double kPictureBoxInsetMm = 2;
constexpr double kPictureBoxFrameMm = 4;
constexpr float kPictureToolMmPerCell = 5.0F;

// A script graphic stays on the page: a box wider or higher than the sheet less its
// borders is cut back to that size and the picture's inset.
void KeepScriptGraphicOnPage(BoardSprite &box, double millimetre) {
  if (Globals.ScriptElementKind != shell::ScriptElementKindCodes::Graphic) {
    return;
  }
  const double inset = kPictureBoxFrameMm * millimetre;
  const double widest = Globals.SheetWidth - 2.0 * Globals.SheetBorder;
  const double highest = Globals.SheetHeight - 2.0 * Globals.SheetBorder;
  if (box.Width > widest) {
    box.Width = static_cast<float>(widest + inset);
  }
  if (box.Height > highest) {
    box.Height = static_cast<float>(highest + inset);
  }
}

// The picture drawn into the frame (the current sprite), which the box's steps have kept on
// the page; before a picture is loaded the frame is drawn alone. At a resize the picture
// taken in is drawn stretched over the frame's new inside; the scaled picture is made by the
// release.
void DrawPictureBoxFeedback(const shell::BoardSpriteList &sprites) {
  const BoardSprite *box = runtime::CurrentElement(sprites);
  if (box == nullptr) {
    return;
  }
  const double m = MillimetrePixels();
  const int x = RoundToInteger(box->X + kPictureBoxInsetMm * m);
  const int y = RoundToInteger(box->Y + kPictureBoxInsetMm * m);
  const bool loaded = runtime::IsImageValid(Images::BoxPicture);
  if (loaded && BoxResizeMode == 1) {
    const double width = box->Width - kPictureBoxFrameMm * m;
    double height = box->Height - kPictureBoxFrameMm * m;
    const int pictureWidth = runtime::GetImageWidth(Images::BoxPicture);
    const int pictureHeight = runtime::GetImageHeight(Images::BoxPicture);
    if (runtime::IsControlValid(C::KeepAspectCheck) && runtime::GetControlState(C::KeepAspectCheck) != 0 &&
        pictureWidth > 0 && pictureHeight > 0) {
      height = box->Width / (static_cast<double>(pictureWidth) / pictureHeight) - kPictureBoxFrameMm * m;
    }
    runtime::DrawImageAt(runtime::GetImageHandle(Images::BoxPicture), x, y, RoundToInteger(width),
                         RoundToInteger(height));
  } else if (loaded) {
    runtime::DrawImageAt(runtime::GetImageHandle(Images::BoxPictureScaled), x, y);
  }
}

// The picture shown in the picture box, scaled into the box less its frame. Without a
// picture, or with a picture of no width or height, the proportional rule is skipped.
void ReleasePictureBox(const BoardInput &) {
  const BoardSprite *box = ActiveBoxSprite(Names::PictureBox);
  if (box == nullptr) {
    return;
  }
  const float inset = static_cast<float>(kPictureBoxFrameMm) * Globals.CellPixels / kPictureToolMmPerCell;
  const bool loaded = runtime::IsImageValid(Images::BoxPicture);
  const int pictureWidth = loaded ? runtime::GetImageWidth(Images::BoxPicture) : 0;
  const int pictureHeight = loaded ? runtime::GetImageHeight(Images::BoxPicture) : 0;
  if (pictureWidth > 0 && pictureHeight > 0) {
    float width = box->Width - inset;
    float height = box->Height - inset;
    if (runtime::IsControlValid(C::KeepAspectCheck) && runtime::GetControlState(C::KeepAspectCheck) != 0) {
      const float proportion = static_cast<float>(pictureWidth) / static_cast<float>(pictureHeight);
      height = box->Width / proportion - inset;
    }
    if (width >= 1 && height >= 1) {
      runtime::DuplicateImage(Images::BoxPicture, Images::BoxPictureScaled);
      runtime::ScaleImage(Images::BoxPictureScaled, static_cast<int>(std::lround(width)),
                          static_cast<int>(std::lround(height)));
    }
  }
  if (runtime::IsControlValid(C::BoardTextEditor)) {
    runtime::SetControlBounds(C::BoardTextEditor, static_cast<int>(std::lround(box->X)),
                              static_cast<int>(std::lround(box->Y + box->Height)),
                              static_cast<int>(std::lround(box->Width)), runtime::kKeepCoordinate);
    FocusBoardTextEditor();
  }
}

// A resize step: the frame kept on the page and the editor under it, then the board redrawn.
void ResizePictureBox() {
  KeepPictureBoxOnPage();
  RedrawBoard(C::BoardCanvas, shell::BoardSprites);
}

// "Abbrechen": the frame goes with its picture, and the picture taken into it is let go.
void DropPictureBox(BoardSprite &sprite) {
  runtime::DisposeImage(sprite.Image);
  runtime::DeleteCurrentElement(shell::BoardSprites);
  shell::ReleaseEditedObject();
}

} // namespace

void KeepPictureBoxOnPage() {
  auto &items = shell::BoardSprites.items();
  const auto frame =
      std::ranges::find_if(items, [](const BoardSprite &sprite) { return sprite.Name == Names::PictureBox; });
  if (frame == items.end()) {
    return;
  }
  KeepScriptGraphicOnPage(*frame, MillimetrePixels());
  if (runtime::IsControlValid(C::BoardTextEditor)) {
    runtime::SetControlBounds(C::BoardTextEditor, RoundToInteger(frame->X),
                              RoundToInteger(frame->Y + frame->Height), RoundToInteger(frame->Width),
                              runtime::GetControlHeight(C::BoardTextEditor));
  }
}

void DragPictureBox(const BoardInput &input) {
  if (DragBoxSpriteWithin(input, nullptr) != nullptr) {
    KeepPictureBoxOnPage();
  }
}

void ReleasePictureBoxEntry(const BoardInput &input) {
  FinishToolRelease(input, ReleasePictureBox, ReleaseRedraw::Quick);
}

// The picture, then the frame over it, whose handle stays in sight on a picture.
void DrawPictureBoxEntryFeedback(const shell::BoardSpriteList &sprites) {
  DrawPictureBoxFeedback(sprites);
  DrawSpritesFeedback(sprites);
}

namespace {

constexpr ToolRow kPictureBoxModes[] = {BoxRow(shell::WorkModeCodes::PictureBox, CommitPictureBox,
                                               ReleasePictureBoxEntry, DrawPictureBoxEntryFeedback)};
constexpr ToolButton kPictureBoxButtons[] = {{.Button = C::PictureBoxButton, .GreysMenu = false}};
constexpr int kPictureBoxPanels[] = {C::PictureBoxPanel};
constexpr ToolSprite kPictureBoxSprites[] = {{.Name = Names::PictureBox,
                                              .Drag = DragPictureBox,
                                              .Stowing = SpriteStowing::Park,
                                              .Pressed = PressBoxFrame,
                                              .Resized = ResizePictureBox,
                                              .Shown = DrawBoxFrameEdgeLines,
                                              .Dropped = DropPictureBox,
                                              .LetGoBySearch = true}};

} // namespace

// A found picture is lifted by the search and opened in the picture box, on a script page too.
constexpr FoundObjectRule kPictureBoxFinds[] = {{.Entry = ObjectKindEntries::SinglePicture,
                                                 .TakenUp = TakeUpPicture,
                                                 .Edited = EditPictureBox,
                                                 .EditedOnScriptPage = true}};

constinit const ToolDescriptor kPictureBoxTool{.Name = "picture box",
                                               .Modes = kPictureBoxModes,
                                               .Buttons = kPictureBoxButtons,
                                               .OptionPanels = kPictureBoxPanels,
                                               .Sprites = kPictureBoxSprites,
                                               .FoundObjects = kPictureBoxFinds};

} // namespace board
