#pragma once
// The values of DrawingObject::Kind and the tables that group them: the View menu's
// filter groups, the kinds a script document shows and the line-type list's kinds.
#include "shell/numbers.h"

#include <QStringView>
#include <array>
#include <cstdint>
#include <initializer_list>
#include <span>

namespace shell {

// Every value a record's kind byte can take.
inline constexpr int kKindValueCount = 256;

namespace ObjectKindCodes {
inline constexpr std::uint8_t VerticalGuideLine = 0; // full page, x in X1
inline constexpr std::uint8_t WideSolidLine = 1;     // visible outlines and edges
inline constexpr std::uint8_t OnePixelThinLine = 3;  // only read from files
inline constexpr std::uint8_t SetSquareGuideLine = 4;
inline constexpr std::uint8_t GuideArc = 5;
inline constexpr std::uint8_t WideArc = 6;
inline constexpr std::uint8_t ThinLine = 7;
inline constexpr std::uint8_t WideLine = 8; // only read from files
inline constexpr std::uint8_t DimensionNumber = 9;
inline constexpr std::uint8_t DimensionExtensionLine = 10;  // also the compass preview's start ray
inline constexpr std::uint8_t HorizontalDimensionLine = 11; // also the compass preview's end ray
inline constexpr std::uint8_t VerticalDimensionLine = 12;
inline constexpr std::uint8_t ObliqueDimensionLine = 13;
inline constexpr std::uint8_t ThinArc = 14;
inline constexpr std::uint8_t HorizontalGuideLine = 20; // full page, y in Y1
inline constexpr std::uint8_t WideDashedLine = 21;
inline constexpr std::uint8_t WideDashDotLine = 22;
inline constexpr std::uint8_t WideDashDoubleDotLine = 23;
inline constexpr std::uint8_t DashedArc = 24;
inline constexpr std::uint8_t DegreeLabelArc = 25;    // only read from files
inline constexpr std::uint8_t DegreeLabelArcAlt = 26; // only read from files
inline constexpr std::uint8_t TextBox = 27;           // head and one record per line
inline constexpr std::uint8_t GuideCurve = 28;
inline constexpr std::uint8_t WideCurve = 29;
inline constexpr std::uint8_t ThickLineHorizontal = 30;
inline constexpr std::uint8_t ThickLineVertical = 31;
inline constexpr std::uint8_t ThickLineOblique = 32;
inline constexpr std::uint8_t MarkerGuideLine = 33;
inline constexpr std::uint8_t TaskBox = 34;
inline constexpr std::uint8_t FullPageText = 35;
inline constexpr std::uint8_t ResultBox = 36;
inline constexpr std::uint8_t SolutionBox = 37;
inline constexpr std::uint8_t ActionBox = 38;
inline constexpr std::uint8_t TaskBoxLayer1 = 39;
inline constexpr std::uint8_t SheetSetupTitle = 40;
inline constexpr std::uint8_t SheetSetupScale = 41;
inline constexpr std::uint8_t SheetSetupUnit = 42;
inline constexpr std::uint8_t SheetSetupDate = 43;
inline constexpr std::uint8_t TaskBoxLayer2 = 44;
inline constexpr std::uint8_t TaskBoxLayer3 = 45;
inline constexpr std::uint8_t TaskBoxLayer4 = 46;
inline constexpr std::uint8_t TaskBoxLayer5 = 47;
inline constexpr std::uint8_t LineSeriesSegment = 49;
inline constexpr std::uint8_t ThinCurve = 57;
inline constexpr std::uint8_t ColourFill = 58;
inline constexpr std::uint8_t CurveSeriesSegment = 59;
inline constexpr std::uint8_t Picture = 60;
inline constexpr std::uint8_t MoneyPiece = 70;
inline constexpr std::uint8_t ScriptElementBase = 100; // 100 + ScriptElementKind
inline constexpr std::uint8_t ScriptChapter = 100;
inline constexpr std::uint8_t ScriptSection = 101;
inline constexpr std::uint8_t ScriptText = 102;
inline constexpr std::uint8_t ScriptKeySentence = 103;
inline constexpr std::uint8_t ScriptQuotation = 104;
inline constexpr std::uint8_t ScriptFootnote = 105;
inline constexpr std::uint8_t ScriptElement106 = 106; // only read from files
inline constexpr std::uint8_t ScriptPictureCaption = 107;
inline constexpr std::uint8_t ScriptElement108 = 108; // only read from files
inline constexpr std::uint8_t TimberWallHorizontal = 110;
inline constexpr std::uint8_t TimberWallVertical = 111;
inline constexpr std::uint8_t TimberWallOblique = 112;
inline constexpr std::uint8_t TimberEavesMainSide = 113;
inline constexpr std::uint8_t TimberEavesOrGableSideFace = 114;
} // namespace ObjectKindCodes

// Text line "Ende" marks the last segment of a series.
inline constexpr QStringView SeriesEndText = u"Ende";

// One check item of the View menu and the kinds whose ViewHidden follows its mark.
struct ViewFilterGroup {
  int MenuItem;
  const char *Label; // UTF-8
  std::span<const std::uint8_t> Kinds;
};

namespace detail {
using namespace ObjectKindCodes;
inline constexpr std::uint8_t GuideKinds[] = {VerticalGuideLine, GuideArc, HorizontalGuideLine, GuideCurve,
                                              MarkerGuideLine};
inline constexpr std::uint8_t ObjectLineKinds[] = {
    WideSolidLine,   SetSquareGuideLine,    WideArc,  ThinLine, WideLine, ThinArc, WideDashedLine,
    WideDashDotLine, WideDashDoubleDotLine, WideCurve};
inline constexpr std::uint8_t ThickLineKinds[] = {ThickLineHorizontal, ThickLineVertical, ThickLineOblique};
inline constexpr std::uint8_t DegreeKinds[] = {DegreeLabelArc};
inline constexpr std::uint8_t DimensionKinds[] = {DimensionNumber, DimensionExtensionLine,
                                                  HorizontalDimensionLine, VerticalDimensionLine,
                                                  ObliqueDimensionLine};
inline constexpr std::uint8_t TextBoxKinds[] = {TextBox};
inline constexpr std::uint8_t TaskBoxKinds[] = {TaskBox,       TaskBoxLayer1, TaskBoxLayer2,
                                                TaskBoxLayer3, TaskBoxLayer4, TaskBoxLayer5};
inline constexpr std::uint8_t ResultBoxKinds[] = {ResultBox};
inline constexpr std::uint8_t ActionBoxKinds[] = {ActionBox};
inline constexpr std::uint8_t PictureKinds[] = {Picture};
inline constexpr std::uint8_t ScriptShownKinds[] = {
    TaskBox,           TaskBoxLayer1,   TaskBoxLayer2,  TaskBoxLayer3,       TaskBoxLayer4,
    TaskBoxLayer5,     Picture,         ScriptChapter,  ScriptSection,       ScriptText,
    ScriptKeySentence, ScriptQuotation, ScriptFootnote, ScriptPictureCaption};
} // namespace detail

// The View menu's filter items in menu order.
inline constexpr std::array<ViewFilterGroup, 10> ViewFilterGroups{{
    {ItemNumbers::HideGuideLines, "Hilfslinien ausblenden", detail::GuideKinds},
    {ItemNumbers::HideObjectLines, "Objektlinien ausblenden", detail::ObjectLineKinds},
    {ItemNumbers::HideThickLines, "dicke Linien ausblenden", detail::ThickLineKinds},
    {ItemNumbers::ShowAllDegrees, "alle Gradzahlen einblenden", detail::DegreeKinds},
    {ItemNumbers::HideDimensionLines, "Bemaßungslinien ausblenden", detail::DimensionKinds},
    {ItemNumbers::HideTextBoxFields, "Textbox-Felder ausblenden", detail::TextBoxKinds},
    {ItemNumbers::HideTaskBoxFields, "Aufgabenbox-Felder ausblenden", detail::TaskBoxKinds},
    {ItemNumbers::HideResultBoxFields, "Ergebnissbox-Felder ausblenden", detail::ResultBoxKinds},
    {ItemNumbers::HideActionBoxFields, "Actionboxfelder ausblenden", detail::ActionBoxKinds},
    {ItemNumbers::HidePictures, "Bilder ausblenden", detail::PictureKinds},
}};

// The View-menu group of a kind, or nullptr for kinds in no group (they are never hidden).
const ViewFilterGroup *FindViewFilterGroup(int kind);

// A script document (document type 9) draws only these kinds.
bool IsKindShownInScript(int kind);

// Kinds 40 to 43 carry a page's sheet set-up and are never drawn.
constexpr bool IsSheetSetupKind(int kind) {
  return kind >= ObjectKindCodes::SheetSetupTitle && kind <= ObjectKindCodes::SheetSetupDate;
}

// Kind made by a state of the line-type list (shell/line_types.h); -1 for a state outside
// it. The adjustable line's kind follows the orientation 0, 1, 2 (horizontal, vertical,
// oblique).
int KindForLineStyle(int style, int lineOrientation);
// Line-style state that shows a kind; -1 for a kind that no style makes.
int LineStyleForKind(int kind);

} // namespace shell
