// The timber-house elements between the marker tips: the record kind by element type and
// direction, which tip a wall is stored from, the zoom, the thickness and the frame fields.
#include "board/tools/lines/timber_geometry.h"

#include <gtest/gtest.h>
#include <optional>
#include <string>
#include <utility>

namespace {

using board::FloatPoint;
using board::TimberElementFields;
namespace T = board::TimberElementTypes;

constexpr int kHorizontal = 0;
constexpr int kVertical = 1;
constexpr int kOblique = 2;

// A wall 160 mm thick with every frame field set to a value of its own.
constexpr board::TimberFrame kFrame{.Thickness = 160,
                                    .FrameHeight = 80,
                                    .SillHeight = 60,
                                    .SecondTopPlate = 1,
                                    .WallHeight = 250,
                                    .FloorHeight = 15};

struct ElementCase {
  const char *Name;
  int Type;
  int Orientation;
  FloatPoint From, To; // V, B (canvas pixels)
  float Zoom;
  std::uint8_t Kind;
  float X1, Y1, X2, Y2, X3;
};

const ElementCase kElements[] = {
    // B left of V: the wall starts at B, the y of V plays no part.
    {"horizontal from B", T::Wall, kHorizontal, {300, 200}, {100, 210}, 1, 110, 100, 210, 200, 160, 0},
    {"horizontal from V", T::Wall, kHorizontal, {100, 50}, {250, 80}, 1, 110, 100, 50, 150, 160, 0},
    // Equal x: the start stays at V.
    {"horizontal of no length", T::Wall, kHorizontal, {100, 50}, {100, 80}, 1, 110, 100, 50, 0, 160, 0},
    // V below B: Y1 from B, the height positive.
    {"vertical, V below B", T::Wall, kVertical, {120, 300}, {130, 100}, 1, 111, 120, 100, 160, 200, 0},
    {"vertical, B left and below", T::Wall, kVertical, {130, 100}, {90, 300}, 1, 111, 90, 100, 160, 200, 0},
    // Oblique: V to B as they stand, in any direction, the thickness in X3.
    {"oblique up and left", T::Wall, kOblique, {300, 200}, {100, 50}, 1, 112, 300, 200, 100, 50, 160},
    // At zoom factor 2 the tips are halved, the thickness is not.
    {"horizontal at zoom 10", T::Wall, kHorizontal, {100, 100}, {300, 100}, 2, 110, 50, 50, 100, 160, 0},
    {"vertical at zoom 10", T::Wall, kVertical, {100, 400}, {100, 200}, 2, 111, 50, 100, 160, 100, 0},
    {"oblique at zoom 10", T::Wall, kOblique, {100, 400}, {300, 200}, 2, 112, 50, 200, 150, 100, 160},
    // Eaves and gable lines: V to B whatever the direction.
    {"eaves of the main side",
     T::EavesMainSide,
     kHorizontal,
     {300, 200},
     {100, 210},
     2,
     113,
     150,
     100,
     50,
     105,
     0},
    {"eaves or gable of a side",
     T::EavesOrGableSide,
     kVertical,
     {120, 300},
     {130, 100},
     1,
     114,
     120,
     300,
     130,
     100,
     0},
};

TEST(TimberElementBetweenTips, GivesKindAndGeometryByElementTypeDirectionAndZoom) {
  for (const ElementCase &c : kElements) {
    SCOPED_TRACE(c.Name);
    const auto f = board::TimberElementBetweenTips(c.Type, c.Orientation, c.From, c.To, c.Zoom, kFrame);
    ASSERT_TRUE(f.has_value());
    EXPECT_EQ(f->Kind, c.Kind);
    EXPECT_FLOAT_EQ(f->X1, c.X1);
    EXPECT_FLOAT_EQ(f->Y1, c.Y1);
    EXPECT_FLOAT_EQ(f->X2, c.X2);
    EXPECT_FLOAT_EQ(f->Y2, c.Y2);
    EXPECT_FLOAT_EQ(f->X3, c.X3);
  }
}

TEST(TimberElementBetweenTips, WallsCarryTheFrameFieldsAndEavesLinesNone) {
  for (const int type : {T::Wall, T::EavesMainSide, T::EavesOrGableSide}) {
    for (const int orientation : {kHorizontal, kVertical, kOblique}) {
      SCOPED_TRACE("type " + std::to_string(type) + " orientation " + std::to_string(orientation));
      const auto f = board::TimberElementBetweenTips(type, orientation, {10, 20}, {40, 90}, 1, kFrame);
      ASSERT_TRUE(f.has_value());
      const bool wall = type == T::Wall;
      EXPECT_FLOAT_EQ(f->Y3, wall ? 80 : 0);
      EXPECT_FLOAT_EQ(f->X4, wall ? 60 : 0);
      EXPECT_FLOAT_EQ(f->Y4, wall ? 1 : 0);
      EXPECT_FLOAT_EQ(f->Value, wall ? 250 : 0);
      EXPECT_FLOAT_EQ(f->Radius, wall ? 15 : 0);
    }
  }
}

TEST(TimberElementBetweenTips, AnUnknownElementTypeGivesNothing) {
  for (const int type : {-1, T::Count}) {
    EXPECT_FALSE(board::TimberElementBetweenTips(type, kHorizontal, {0, 0}, {50, 0}, 1, kFrame).has_value());
  }
}

// Each element type has its colour, the one its preview is drawn in and its record stored in.
TEST(TimberElementColour, IsTheElementTypesOwnAndNothingForAnUnknownType) {
  const std::pair<int, std::optional<std::int32_t>> cases[] = {
      {T::Wall, 0x00003366}, {T::EavesMainSide, 0x00000099}, {T::EavesOrGableSide, 0x00009900},
      {-1, std::nullopt},    {T::Count, std::nullopt},
  };
  for (const auto &[type, colour] : cases) {
    EXPECT_EQ(board::TimberElementColour(type), colour) << type;
  }
}

} // namespace
