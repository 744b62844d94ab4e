/*
 * Translates a text box between its canvas form and its stored records, dividing by the zoom on
 * the way in and multiplying on the way out. The head carries the font and the lines carry the
 * text, tied together by the head's id as group id.
 */
#include "board/tools/boxes/text_box_geometry.h"

#include "board/render/box_text_geometry.h"
#include "runtime/core/text.h"
#include "shell/object_kinds.h"

#include <algorithm>

namespace board {

namespace {

constexpr std::uint32_t kOpaqueText = 0xFF000000u;
constexpr float kHalf = 0.5F;

} // namespace

std::vector<shell::DrawingObject> MakeTextBoxRecords(const TextBoxEntry &entry,
                                                     const shell::DrawingObject &blank) {
  const auto zoom = static_cast<float>(entry.ZoomFactor > 0 ? entry.ZoomFactor : 1);
  shell::DrawingObject head = blank;
  head.GroupId = blank.Id;
  head.X1 = entry.X / zoom;
  head.Y1 = entry.Y / zoom;
  head.X2 = entry.Width / zoom;
  head.Y2 = entry.Height / zoom;
  head.IntParam = entry.Rotation;
  // Only the top byte is forced: 0x00102030 becomes 0xFF102030.
  head.Colour = static_cast<shell::Colour32>(static_cast<std::uint32_t>(entry.Colour) | kOpaqueText);
  head.Kind = shell::ObjectKindCodes::TextBox;

  std::vector<shell::DrawingObject> records;
  records.reserve(static_cast<std::size_t>(entry.Lines.size()) + 1);
  // Copied before the font fields are set, so lines share the head's group, frame, rotation and
  // colour but keep the blank's X3 and Value.
  shell::DrawingObject line = head;
  head.X3 = static_cast<float>(entry.FontSize) / zoom;
  head.Text = entry.FontName;
  head.Value = static_cast<float>(entry.FontStyle);
  records.push_back(head);
  for (const QString &text : entry.Lines) {
    // With head id 40 the lines get 41, 42 and so on.
    line.Id += 1;
    line.Text = text;
    records.push_back(line);
  }
  return records;
}

ReopenedTextBox ReopenedTextBoxFrame(const shell::DrawingObject &head, int zoomFactor, float cellPixels) {
  // Used as given, so the caller must pass at least 1.
  const auto zoom = static_cast<float>(zoomFactor);
  ReopenedTextBox box;
  box.X = head.X1 * zoom;
  box.Y = head.Y1 * zoom;
  // Rounded before zooming: a stored 100.4 at zoom 2 gives 200, not 200.8.
  box.Width = static_cast<float>(runtime::RoundToInteger(head.X2)) * zoom;
  box.Height = static_cast<float>(runtime::RoundToInteger(head.Y2)) * zoom + cellPixels * kHalf;
  box.FontSize = std::max(kSmallestTextBoxPoints, runtime::RoundToInteger(head.X3 * zoom));
  box.FontStyle = runtime::RoundToInteger(head.Value);
  return box;
}

} // namespace board
