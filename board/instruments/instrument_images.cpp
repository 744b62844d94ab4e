// The pictures of every instrument, marker and handle on the board, made for the current
// sheet, zoom and display scaling and added to the sprite list in their stacking order.
#include "board/instruments/instrument_globals.h"
#include "board/instruments/instrument_pictures.h"
#include "board/instruments/sprite_list.h"
#include "board/instruments/triangle_fill.h"
#include "board/tool_sprites.h"
#include "runtime/controls.h"
#include "runtime/core/numbered.h"
#include "runtime/core/text.h"
#include "runtime/draw_target.h"
#include "runtime/fonts.h"
#include "runtime/images.h"
#include "runtime/picture_drawing.h"
#include "runtime/raster_drawing.h"
#include "runtime/text_drawing.h"
#include "shell/board_items.h"
#include "shell/board_scale.h"
#include "shell/codes.h"
#include "shell/global_state.h"
#include "shell/numbers.h"
#include "shell/settings_window.h"

#include <QPointF>
#include <cmath>
#include <numbers>
#include <optional>

namespace board {

namespace {

using runtime::Colour;
using runtime::RoundToInteger;
using shell::Globals;
namespace Doc = shell::DocumentTypeCodes;
namespace Names = shell::BoardItemNames;

// The bytes run alpha, blue, green, red from high to low: 0xFF0000FF is opaque red and 0x6F00FF00
// a half-transparent green.
constexpr Colour kBlack = 0xFF000000u;
constexpr Colour kTapeYellow = 0xFF00FFFFu;
constexpr Colour kFaintBlack = 0x15000000u;
constexpr Colour kPageRulerEdge = 0x520000FFu;
constexpr Colour kPageRulerBand = 0x28FF0000u;
constexpr Colour kWhite = 0xFFFFFFFFu;
constexpr Colour kRed = 0xFF0000FFu;
constexpr Colour kBlue = 0xFFFF0000u;
constexpr Colour kRedDot = 0x6F0000FFu;
constexpr Colour kGreenDot = 0x6F00FF00u;
constexpr Colour kArrowOutline = 0xFF00C8FFu;
constexpr Colour kArrowFill = 0x8900FFFFu;
constexpr Colour kCompassDisc = 0x110000FFu;
constexpr Colour kCompassCross = 0x4BFF0000u;
constexpr Colour kTextBoxInside = 0x19FFFFFFu;
constexpr Colour kHandleA = 0x4EFF00FFu;
constexpr Colour kHandleB = 0x4E0000FFu;
constexpr Colour kHandleC = 0x40FF0000u;
constexpr Colour kHandleD = 0x4000FF00u;

constexpr float kMillimetresPerCell = 5;
constexpr float kShortRulerMillimetres = 34;
constexpr float kFirstAngle = 30; // the turnable guide ruler is first drawn at 30 degrees
constexpr int kStrokeZoomLevel = 5;
constexpr int kAlphaTest = 1;
constexpr float kCompassRadiusPerLevel = 20;
constexpr int kOneByOne = 1;

const QString kHorizontalBanner =
    QStringLiteral("__________________ Brettolo   Z E I C H E N B R E T T _______________________");
const QString kVerticalBanner =
    QStringLiteral("________ Brettolo   Z E I C H E N B R E T T __________________");
const QString kSampleName = QStringLiteral("Musterschüler");
const QString kNamePadding = QStringLiteral("     ");

double Radians(double degrees) {
  return degrees * std::numbers::pi / 180.0;
}

bool IsShortRulerSheet(int type) {
  return type == Doc::A4Landscape || type == Doc::A4LandscapeThreeView;
}

// One sprite to be made: its name, picture size, place and home.
struct SpriteSpec {
  QStringView Name;
  int Width, Height;
  int X, Y;
  std::optional<QPointF> Home; // none: the home stays 0
};

// Makes the sprite's picture, lets `draw` paint it and adds the sprite; a picture that
// cannot be made or opened leaves the sprite out. Returns the new record or null.
template <typename Draw> shell::BoardSprite *MakeSprite(const SpriteSpec &spec, Draw draw) {
  // On success the picture is open for drawing, so `draw` paints straight into it and EndDrawing
  // must follow before the next sprite is made.
  const int image = OpenClearedSpritePicture(spec.Width, spec.Height);
  if (image == 0) {
    return nullptr;
  }
  draw(spec.Width, spec.Height);
  runtime::EndDrawing();
  shell::BoardSprite *sprite =
      AddBoardSprite(shell::BoardSprites, spec.Name, spec.X, spec.Y, image, kAlphaTest);
  if (spec.Home) {
    sprite->HomeX = static_cast<float>(spec.Home->x());
    sprite->HomeY = static_cast<float>(spec.Home->y());
  }
  return sprite;
}

void Fill(int width, int height, Colour colour) {
  runtime::DrawBox(0, 0, width, height, colour);
}

void UseBoardLabelFont() {
  runtime::SetDrawingFont(runtime::GetFontHandle(shell::FontNumbers::BoardLabels));
}

QString NameFieldText() {
  const int field = shell::SettingsControls::NameField;
  return runtime::IsControlValid(field) ? runtime::GetControlText(field) : QString();
}

// The measurements the builders below share. BuildInstrumentImages fills it by position, and seven
// floats in a row would be swapped without a compile error, so the field order must match that
// initializer.
struct Sheet {
  float C, B, SW, SH, ML, MR, MT;
  int Type;
  ScaleQuantities Scale;
};

// The guide rulers keep their homes in pixels of zoom factor 1.
QPointF AtZoomOne(QPointF canvas) {
  return {shell::CanvasToStored(static_cast<float>(canvas.x())),
          shell::CanvasToStored(static_cast<float>(canvas.y()))};
}

// Unlike the other sprites here, whose homes are given in canvas pixels, these convert theirs with
// AtZoomOne. The turnable and horizontal rulers exist only on the sheet types
// HasTurnableGuideRuler lists; the vertical one is made for each sheet.
void AddGuideRulers(const Sheet &s) {
  // On the short-ruler sheets 34 mm are taken off the length and added to the home's X: with 20
  // pixels to a cell that is 34 * 20 / 5 = 136 pixels.
  const float shortening =
      IsShortRulerSheet(s.Type) ? kShortRulerMillimetres * s.C / kMillimetresPerCell : 0.0f;
  const int parkedY = RoundToInteger((s.SH + s.B) * 2);
  if (HasTurnableGuideRuler(s.Type)) {
    const int size = TurnableGuideRulerSize(s.Scale);
    const QPointF home = AtZoomOne({2 * s.C + s.ML + shortening, 14 * s.C});
    MakeSprite({Names::RotatableGuideRuler, size, size, 0, parkedY, home}, [&](int, int) {
      DrawTurnableGuideRuler(size, kFirstAngle, s.C);
      // At zoom level 5 the first picture also gets a short black stroke from the centre into the
      // ruler's body. At 30 degrees it ends about 3 pixels right of and 5 below the centre.
      // RebuildGuideRulerSprite draws the ruler without it.
      if (RoundToInteger(Globals.ZoomLevel) == kStrokeZoomLevel) {
        const int c = size / 2;
        const double a = Radians(kFirstAngle);
        const double b = Radians(kFirstAngle + 90);
        runtime::DrawLineBetween(c, c, RoundToInteger(c + 3 * std::cos(a) - std::cos(b)),
                                 RoundToInteger(c - 3 * std::sin(a) + 8 * std::sin(b)), kBlack);
      }
    });
    const int width = RoundToInteger(s.SW - s.ML - s.MR - shortening);
    const QPointF horizontalHome =
        AtZoomOne(IsShortRulerSheet(s.Type) ? QPointF(s.C + s.MR + shortening, 14 * s.C)
                                            : QPointF(s.MR / 2 + s.ML, 14 * s.C));
    MakeSprite({Names::HorizontalGuideRuler, width, RoundToInteger(s.B / 2), 0, parkedY, horizontalHome},
               [&](int w, int h) {
                 Fill(w, h, kGuideRulerBody);
                 UseBoardLabelFont();
                 DrawScale(ScaleAxis::Horizontal, s.Scale, HorizontalGuideRulerScale(s.Scale));
               });
  }
  // Parked to the right of the sheet instead of below it, so Y can stay 0.
  MakeSprite({Names::VerticalGuideRuler, RoundToInteger(s.B / 2),
              RoundToInteger(s.SH - s.MT - Globals.MarginBottom + 2 * s.C), RoundToInteger((s.SW + s.SH) * 2),
              0, AtZoomOne({12 * s.C, 5 * s.C})},
             [&](int w, int h) {
               Fill(w, h, kGuideRulerBody);
               UseBoardLabelFont();
               DrawScale(ScaleAxis::Vertical, s.Scale, VerticalGuideRulerScale(s.Scale));
             });
}

void AddTapes(const Sheet &s) {
  // The same parking height ParkGuideRulersAndTapes uses, so fresh tapes lie where that function
  // would put them.
  const int parkedY = RoundToInteger(s.SH + s.SW);
  // Each tape is half a border thick and half a border longer than the sheet's side it measures.
  MakeSprite({Names::TopTapeMeasure, RoundToInteger(s.SW + s.B / 2), RoundToInteger(s.B / 2), 0, parkedY,
              std::nullopt},
             [&](int w, int h) {
               Fill(w, h, kTapeYellow);
               UseBoardLabelFont();
               DrawScale(ScaleAxis::Horizontal, s.Scale, TopTapeScale(s.Scale));
             });
  MakeSprite({Names::LeftTapeMeasure, RoundToInteger(s.B / 2), RoundToInteger(s.SH + s.B / 2), 0, parkedY,
              std::nullopt},
             [&](int w, int h) {
               Fill(w, h, kTapeYellow);
               UseBoardLabelFont();
               DrawScale(ScaleAxis::Vertical, s.Scale, LeftTapeScale(s.Scale));
             });
}

// Each page ruler is six cells across, with a coloured band from the first to the fifth cell and a
// thin edge line at 0. The horizontal one is parked below the sheet, the vertical one to its
// right.
void AddPageRulers(const Sheet &s) {
  const QString name = NameFieldText();
  // The sample name counts as no name and is left off; other text, an empty field included, is
  // drawn between the padding.
  const bool showName = name != kSampleName;
  const QString paddedName = kNamePadding + name + kNamePadding;
  MakeSprite({Names::HorizontalPageRuler, RoundToInteger(s.SW + s.B), RoundToInteger(6 * s.C), 0,
              RoundToInteger((s.SH + s.B) * 2), QPointF(0, s.B / 2 + s.MT)},
             [&](int w, int h) {
               Fill(w, h, kFaintBlack);
               runtime::DrawLineByExtent(0, 0, w, 1, kPageRulerEdge);
               runtime::DrawBox(0, RoundToInteger(s.C), w, RoundToInteger(4 * s.C), kPageRulerBand);
               runtime::SetDrawingFont(nullptr);
               runtime::DrawTextAt(RoundToInteger(3 * s.C + s.C / 3), RoundToInteger(s.C), kHorizontalBanner,
                                   kWhite, kPageRulerBand);
               if (showName) {
                 runtime::DrawTextAt(RoundToInteger(s.SW - 16 * s.C), RoundToInteger(3 * s.C), paddedName,
                                     kWhite, kPageRulerBand);
               }
             });
  // The reading is set here as the pictures are made, to 8 cells: 160 pixels with 20 to a cell.
  // The vertical reading below starts with the same value, which is also that ruler's home X.
  HorizontalRulerReading = 8 * s.C;
  const float verticalHomeX = 8 * s.C;
  MakeSprite({Names::VerticalPageRuler, RoundToInteger(6 * s.C), RoundToInteger(s.SH + s.B),
              RoundToInteger((s.SW + s.B) * 2), 0, QPointF(verticalHomeX, 0)},
             [&](int w, int h) {
               Fill(w, h, kFaintBlack);
               runtime::DrawLineByExtent(0, 0, 1, h, kPageRulerEdge);
               runtime::DrawBox(RoundToInteger(s.C), 0, RoundToInteger(4 * s.C), h, kPageRulerBand);
               // The rotated text takes no background colour, so it is drawn in transparent mode
               // and leaves the band visible around the letters. The mode is set back before the
               // drawing ends.
               runtime::SetDrawingMode(runtime::DrawingModeTransparent);
               runtime::SetDrawingFont(nullptr);
               constexpr double kUpwards = 90;
               // The text reads upwards, so it starts near the bottom end of the ruler.
               runtime::DrawRotatedTextAt(RoundToInteger(s.C), RoundToInteger(s.SH - s.B), kVerticalBanner,
                                          kUpwards, kWhite);
               if (showName) {
                 runtime::DrawRotatedTextAt(RoundToInteger(3 * s.C), RoundToInteger(s.SH - 22 * s.C),
                                            paddedName, kUpwards, kWhite);
               }
               runtime::SetDrawingMode(runtime::DrawingModeAllChannels);
             });
  VerticalRulerReading = verticalHomeX;
}

} // namespace

// Paints into the drawing already open, on a square picture half a sheet width wide. The long side
// passes through the centre and the right-angled corner lies the same distance away: with a sheet
// width of 800 at 0 degrees the ends are (400, 200) and (0, 200) and the corner is (200, 0).
void DrawSetSquare(float sheetWidth, float cell, float degrees) {
  const double c = sheetWidth / 4;
  const double half = sheetWidth / 4;
  const double a = degrees;
  // Measures from the second end of the long side: 0 degrees points to the left and -90 to the
  // top. Each angle below is therefore taken off `a` to land inside the triangle.
  auto along = [c](double degrees, double length) {
    return QPointF(c - std::cos(Radians(degrees)) * length, c + std::sin(Radians(degrees)) * length);
  };
  const QPointF end1(c + std::cos(Radians(a)) * half, c - std::sin(Radians(a)) * half);
  const QPointF end2(c - std::cos(Radians(a)) * half, c + std::sin(Radians(a)) * half);
  const QPointF corner = along(a - 90, half);
  auto point = [](QPointF p) { return FloatPoint{static_cast<float>(p.x()), static_cast<float>(p.y())}; };
  // The fill comes first so that the red edges and the blue lines lie on top of it.
  FillTriangle(point(end1), point(end2), point(corner), kFaintBlack);
  const int cx = RoundToInteger(c);
  auto line = [](int x1, int y1, QPointF to, Colour colour) {
    runtime::DrawLineBetween(x1, y1, RoundToInteger(to.x()), RoundToInteger(to.y()), colour);
  };
  line(cx, cx, end1, kRed);
  line(cx, cx, end2, kRed);
  line(RoundToInteger(corner.x()), RoundToInteger(corner.y()), end1, kRed);
  line(RoundToInteger(corner.x()), RoundToInteger(corner.y()), end2, kRed);
  line(cx, cx, corner, kRed);
  // The 45-degree lines stop just short of the short sides: for a sheet width of 800 they are 133
  // pixels long, while the sides are 141 away.
  const double sixth = sheetWidth / 6;
  line(cx, cx, along(a - 45, sixth), kBlue);
  line(cx, cx, along(a - 135, sixth), kBlue);
  const double fifth = sheetWidth / 5;
  const int dot = RoundToInteger(3 * cell / 5);
  // The dots sit near the two ends, 5 degrees inside the long side: red by the second end, green
  // by the first. With a sheet width of 800 each is 160 pixels from the centre.
  const QPointF red = along(a - 5, fifth);
  const QPointF green = along(a - 175, fifth);
  runtime::DrawCircle(RoundToInteger(red.x()), RoundToInteger(red.y()), dot, kRedDot);
  runtime::DrawCircle(RoundToInteger(green.x()), RoundToInteger(green.y()), dot, kGreenDot);
}

// Draws a triangle pointing down into the open picture. With a cell of 30 it is 20 wide and 60
// high.
void DrawSegmentMarker(float cell, Colour outline, Colour fill) {
  const float w = 2 * cell / 3;
  const int tipY = RoundToInteger(2 * cell);
  runtime::DrawLineByExtent(0, 0, RoundToInteger(w), 1, outline);
  runtime::DrawLineBetween(0, 0, RoundToInteger(w / 2), tipY, outline);
  // The right side ends one pixel left of the left side's end, so the two cross at the tip and
  // close the outline.
  runtime::DrawLineBetween(RoundToInteger(w - 1), 0, RoundToInteger(w / 2 - 1), tipY, outline);
  // The fill spreads until it meets the outline colour, so all three sides must be drawn before
  // it.
  runtime::FloodFillArea(1, 1, outline, fill);
}

namespace {

void AddTools(const Sheet &s) {
  const int parkedY = RoundToInteger(s.SH + s.SW);
  const float C = s.C;
  // Drawn at the current InstrumentAngle, so the set square keeps its turn when the pictures are
  // made again. The turnable guide ruler starts from kFirstAngle instead.
  MakeSprite({Names::SetSquare, RoundToInteger(s.SW / 2), RoundToInteger(s.SW / 2), 50, parkedY,
              QPointF(8 * C, 8 * C)},
             [&](int, int) { DrawSetSquare(s.SW, C, InstrumentAngle); });
  const int cell = RoundToInteger(C);
  MakeSprite({Names::CalcBox, cell, cell, RoundToInteger(2 * s.B), parkedY,
              QPointF(s.B / 2 + s.ML - C, s.B / 2 + s.MT)},
             [&](int, int) {
               const int halfCell = RoundToInteger(C / 2);
               runtime::DrawLineByExtent(0, 0, 1, cell, kArrowOutline);
               runtime::DrawLineBetween(0, 0, cell, halfCell, kArrowOutline);
               runtime::DrawLineBetween(0, cell, cell, halfCell, kArrowOutline);
               // The arrow's upper side slopes away from (0, 0) by half a pixel per column and may
               // cover (1, 1), so the fill starts one row lower than in DrawSegmentMarker.
               runtime::FloodFillArea(1, 2, kArrowOutline, kArrowFill);
             });
  const int markerWidth = RoundToInteger(2 * C / 3);
  const int markerHeight = RoundToInteger(2 * C);
  MakeSprite({Names::SegmentStartMarker, markerWidth, markerHeight, RoundToInteger(2 * s.B), parkedY,
              QPointF(24 * C, 5 * C)},
             [&](int, int) { DrawSegmentMarker(C, kStartMarkerOutline, kStartMarkerFill); });
  MakeSprite({Names::SegmentEndMarker, markerWidth, markerHeight, RoundToInteger(4 * s.B), parkedY,
              QPointF(12 * C, 5 * C)},
             [&](int, int) { DrawSegmentMarker(C, kEndMarkerOutline, kEndMarkerFill); });
  // The radius starts from the zoom level, not from the compass's spin control: level 2 gives 40
  // pixels and a picture 80 wide. RebuildCompassSprite later replaces it with the value entered.
  CompassRadius = kCompassRadiusPerLevel * Globals.ZoomLevel;
  const float r = CompassRadius;
  const int diameter = RoundToInteger(2 * r);
  MakeSprite({Names::Compass, diameter, diameter, 100, parkedY, QPointF(8 * C, 8 * C)}, [&](int, int) {
    const int rr = RoundToInteger(r);
    const int r1 = RoundToInteger(r - 1);
    // One pixel less than the centre's coordinate keeps the disc inside the picture: centre 40 and
    // radius 39 reach column 79 of 80.
    runtime::DrawCircle(rr, rr, r1, kCompassDisc);
    runtime::DrawLineBetween(0, r1, diameter, r1, kCompassCross);
    runtime::DrawLineBetween(r1, 0, r1, diameter, kCompassCross);
    runtime::SetDrawingFont(nullptr);
    runtime::DrawTextAt(RoundToInteger(2 * r - 10), RoundToInteger(r - 16), QStringLiteral("0"), kRed,
                        kCompassDisc);
    runtime::DrawTextAt(RoundToInteger(r - 10), 5, QStringLiteral("90"), kRed, kCompassDisc);
  });
  MakeSprite({Names::TextBox, RoundToInteger(6 * C), RoundToInteger(4 * C), 100, parkedY,
              QPointF(s.SW / 2, s.SH / 2)},
             [&](int, int) {
               // The boxes are nested and the later one replaces what it covers, which leaves a
               // blue frame. With a cell of 20 the blue box is 112 by 72 and the inside 104 by 64,
               // so the frame is 4 pixels wide.
               runtime::DrawBox(RoundToInteger(C / 5), RoundToInteger(C / 5),
                                RoundToInteger(6 * C - 2 * C / 5), RoundToInteger(4 * C - 2 * C / 5), kBlue);
               runtime::DrawBox(RoundToInteger(2 * C / 5), RoundToInteger(2 * C / 5),
                                RoundToInteger(6 * C - 4 * C / 5), RoundToInteger(4 * C - 4 * C / 5),
                                kTextBoxInside);
               // The red square fills the bottom right one of the box's 6 by 4 cells.
               runtime::DrawBox(RoundToInteger(5 * C), RoundToInteger(3 * C), cell, cell, kRed);
             });
  // A plain picture, not a sprite, the size of the blue box above. The two must change together if
  // the box's inset changes.
  runtime::MakeImage(shell::ImageNumbers::BoxPictureScaled, RoundToInteger(6 * C - 2 * C / 5),
                     RoundToInteger(4 * C - 2 * C / 5), runtime::kImageDepth24);
}

// The four curve handles are parked beyond both the right and the bottom edge. Their homes form a
// row two cells above the sheet's middle, 8, 6, 4 and 2 cells to the left of it. A and D are
// squares, B and C discs, so the outer and inner pairs can be told apart.
void AddHandlesAndActionBox(const Sheet &s) {
  const float C = s.C;
  const int cell = RoundToInteger(C);
  const int parkedX = RoundToInteger(s.SW + s.B);
  const int parkedY = RoundToInteger(s.SH + s.SW);
  const float homeY = s.SH / 2 - 2 * C;
  const int half = RoundToInteger(C / 2);
  MakeSprite({Names::CurveHandleA, cell, cell, parkedX, parkedY, QPointF(s.SW / 2 - 8 * C, homeY)},
             [&](int w, int h) { Fill(w, h, kHandleA); });
  MakeSprite({Names::CurveHandleB, cell, cell, parkedX, parkedY, QPointF(s.SW / 2 - 6 * C, homeY)},
             [&](int, int) { runtime::DrawCircle(half, half, half, kHandleB); });
  MakeSprite({Names::CurveHandleC, cell, cell, parkedX, parkedY, QPointF(s.SW / 2 - 4 * C, homeY)},
             [&](int, int) { runtime::DrawCircle(half, half, half, kHandleC); });
  MakeSprite({Names::CurveHandleD, cell, cell, parkedX, parkedY, QPointF(s.SW / 2 - 2 * C, homeY)},
             [&](int w, int h) { Fill(w, h, kHandleD); });
  constexpr int kActionBoxStrip = 4;
  MakeSprite({Names::ActionBox, RoundToInteger(12 * C + kActionBoxStrip),
              RoundToInteger(8 * C + kActionBoxStrip), 100, parkedY, QPointF(s.B / 2 + s.ML, s.B / 2 + s.MT)},
             [&](int w, int h) {
               // the strips along the right and bottom edges keep a new picture's opaque black
               runtime::DrawBox(0, 0, w, h, kBlack);
               // Clears all but the strips before the box's own picture is drawn. With a cell of
               // 20 the sprite is 244 by 164 and the cleared part 240 by 160.
               runtime::DrawBox(0, 0, RoundToInteger(12 * C), RoundToInteger(8 * C), kClearPixel);
               runtime::DrawImageAt(runtime::GetImageHandle(shell::ImageNumbers::ActionBox), 0, 0);
             });
}

} // namespace

// Returns 0 with no drawing open, or the number of a cleared picture whose drawing is still open.
// The caller must then call EndDrawing and takes over the picture.
int OpenClearedSpritePicture(int width, int height) {
  const int image = runtime::MakeImage(runtime::kAnyNumber, width, height, runtime::kImageDepth32);
  if (image <= 0) {
    return 0;
  }
  if (!runtime::BeginDrawing(runtime::GetImageDrawTarget(image))) {
    // The picture is given back here because the caller gets only 0 and could not dispose of it.
    runtime::DisposeImage(image);
    return 0;
  }
  // All channels must be written for the clearing to reach the alpha channel; a new picture starts
  // out opaque black.
  runtime::SetDrawingMode(runtime::DrawingModeAllChannels);
  runtime::DrawBox(0, 0, width, height, kClearPixel);
  return image;
}

bool HasTurnableGuideRuler(int type) {
  switch (type) {
  case Doc::A4Landscape:
  case Doc::A4Portrait:
  case Doc::A4LandscapeThreeView:
  case Doc::A3LandscapeBlank:
  case Doc::A3LandscapeThreeView:
  case Doc::A4PortraitThreeView:
    return true;
  default:
    return false;
  }
}

// Gives both the picture's side and the ruler's length, for the first build and for each rebuild.
// With a sheet width of 1200, margins of 100 and 40 and a cell of 20 it is 1050, or 914 on a
// short-ruler sheet.
int TurnableGuideRulerSize(const ScaleQuantities &q) {
  if (!HasTurnableGuideRuler(q.DocumentType)) {
    return 0;
  }
  const float shortening =
      IsShortRulerSheet(q.DocumentType) ? kShortRulerMillimetres * q.Cell / kMillimetresPerCell : 0.0f;
  return RoundToInteger(q.SheetWidth - q.MarginLeft - q.MarginRight - q.Cell / 2 - shortening);
}

// Paints into the open picture. One long edge runs through the centre and the body lies two cells
// to one side of it: size 400, cell 20 and 0 degrees give an edge from (0, 200) to (400, 200) and
// a body down to Y 240. Larger angles turn it anticlockwise.
void DrawTurnableGuideRuler(int size, float degrees, float cell) {
  const int c = size / 2;
  const double half = size / 2.0;
  const double a = Radians(degrees);
  const double b = Radians(degrees + 90);
  const int end1X = RoundToInteger(c + std::cos(a) * half);
  const int end1Y = RoundToInteger(c - std::sin(a) * half);
  const int end2X = RoundToInteger(c - std::cos(a) * half);
  const int end2Y = RoundToInteger(c + std::sin(a) * half);
  runtime::DrawLineBetween(c, c, end1X, end1Y, kGuideRulerBody);
  runtime::DrawLineBetween(c, c, end2X, end2Y, kGuideRulerBody);
  const double width = 2.0 * cell;
  const int p1X = RoundToInteger(half + std::cos(a) * half - std::cos(b) * width);
  const int p1Y = RoundToInteger(half - std::sin(a) * half + std::sin(b) * width);
  const int p2X = RoundToInteger(half - std::cos(a) * half - std::cos(b) * width);
  const int p2Y = RoundToInteger(half + std::sin(a) * half + std::sin(b) * width);
  runtime::DrawLineBetween(end1X, end1Y, p1X, p1Y, kGuideRulerBody);
  runtime::DrawLineBetween(end2X, end2Y, p2X, p2Y, kGuideRulerBody);
  runtime::DrawLineBetween(p2X, p2Y, p1X, p1Y, kGuideRulerBody);
  constexpr float kRightAngle = 90;
  // The fill must start inside the body, which lies to the lower right of the centre up to 90
  // degrees and to the upper right beyond that. Both starting points are right of the centre, so
  // they fit angles from 0 to 180. The outline has the fill's colour and bounds it.
  if (degrees <= kRightAngle) {
    runtime::FloodFillArea(c + 1, c + 1, kGuideRulerBody, kGuideRulerBody);
  } else {
    runtime::FloodFillArea(c + 1, c - 1, kGuideRulerBody, kGuideRulerBody);
  }
}

// Needs the sheet's measurements in Globals to be up to date, since sizes, parking places and
// homes all come from them. Without a sheet it makes nothing.
void BuildInstrumentImages() {
  if (Globals.DocumentType == Doc::NoSheet) {
    return;
  }
  runtime::MakeImage(shell::ImageNumbers::InstrumentScratch, kOneByOne, kOneByOne, runtime::kImageDepth32);
  const auto &g = Globals;
  // One snapshot serves all the builders; the zoom level and the bottom margin are still read from
  // Globals directly.
  const Sheet sheet{g.CellPixels,  g.SheetBorder, g.SheetWidth,   g.SheetHeight,           g.MarginLeft,
                    g.MarginRight, g.MarginTop,   g.DocumentType, CurrentScaleQuantities()};
  AddGuideRulers(sheet);
  AddTapes(sheet);
  AddPageRulers(sheet);
  AddTools(sheet);
  AddHandlesAndActionBox(sheet);
}

} // namespace board
