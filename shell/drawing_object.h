#pragma once
// One drawn element of a worksheet. Every line, arc, box, text line, picture and page
// set-up record is one of these; a worksheet is nothing but the list of them.
#include "runtime/core/colour.h"

#include <QString>
#include <cstdint>

namespace shell {

// Colours are 0xAABBGGRR (red in the low byte), held as the signed 32-bit value that the
// worksheet file writes.
using Colour32 = std::int32_t;

inline constexpr Colour32 kOpaqueBlack = static_cast<Colour32>(0xFF000000u);

// 0xAABBGGRR from its channels.
constexpr Colour32 MakeColour(int red, int green, int blue, int alpha = runtime::kColourChannelMax) {
  return static_cast<Colour32>(runtime::MakeRgba(red, green, blue, alpha));
}

// A colour read from a worksheet file: 0 stands for opaque black.
constexpr Colour32 LoadedColour(Colour32 colour) {
  return colour == 0 ? kOpaqueBlack : colour;
}

// Field order is the record's order; the comments give the kind-specific meanings.
struct DrawingObject {
  std::int32_t Id = 0;      // unique in the worksheet; LastObjectId + 1 when made
  std::int32_t GroupId = 0; // Id of the group head; own Id or 0 for single records
  std::int32_t Page = 0;    // 1-based
  std::int32_t Layer = 0;   // 0 = the sheet itself
  float X1 = 0, Y1 = 0, X2 = 0, Y2 = 0, X3 = 0, Y3 = 0, X4 = 0, Y4 = 0; // board pixels at zoom level 5
  std::int32_t IntParam = 0;        // series segment line kind, text rotation, cell font size, divider x
  float LabelX = 0;                 // start angle (degrees) of a set-square line's angle mark; not in files
  float LabelY = 0;                 // end angle (degrees) of that angle mark; not stored in files
  float AngleOffset = 0;            // rotation added to both angles of an arc
  Colour32 Colour = 0;              // 0xAABBGGRR
  Colour32 FillColour = 0;          // second colour of a series; not stored in files
  std::uint8_t Kind = 0;            // ObjectKindCodes
  QString Text;                     // text line, picture file, font name, "Ende", set-up value
  float Value = 0;                  // style flags, money code, picture layout, stroke width
  float Radius = 0;                 // arc radius; value of a timber line
  std::uint8_t PageDocType = 0;     // DocumentType of the page when the object was made
  std::uint8_t PagePaperStyle = 0;  // PaperStyle of that page
  std::uint8_t PageRulingClass = 0; // RulingClass of that page
  std::uint8_t Suppressed = 0;      // 1 = not drawn, saved or selected; undo-list marker
  std::uint8_t ViewHidden = 0;      // 1 = hidden by a View-menu filter; not stored in files
  std::uint32_t UndoAction = 0;     // undo and redo lists: the user action that wrote the record
  std::int32_t UndoNextId = 0;      // undo and redo lists: Id of the object that followed it, 0: none

  // Equal when every field is, a field added later included.
  bool operator==(const DrawingObject &) const = default;
};

// Text style flags in Value of a text-box head.
namespace TextStyleFlags {
inline constexpr int Underline = 4;
inline constexpr int StrikeOut = 8;
inline constexpr int Bold = 0x100;
inline constexpr int Italic = 0x200;
} // namespace TextStyleFlags

// Money piece codes in Value: 1 to 15, plus this for the back side.
inline constexpr int kMoneyBackSideOffset = 100;

} // namespace shell
