/*
 * Looks kinds up in constant tables and turns line-list states into kinds and back, changing no
 * state. The way back loses the orientation, since kinds 30 to 32 share one adjustable style.
 */
#include "shell/object_kinds.h"

#include "shell/line_types.h"

#include <algorithm>

namespace shell {

const ViewFilterGroup *FindViewFilterGroup(int kind) {
  for (const ViewFilterGroup &group : ViewFilterGroups) {
    if (std::ranges::find(group.Kinds, kind) != group.Kinds.end()) {
      return &group;
    }
  }
  return nullptr;
}

bool IsKindShownInScript(int kind) {
  return std::ranges::find(detail::ScriptShownKinds, kind) != std::end(detail::ScriptShownKinds);
}

int KindForLineStyle(int style, int lineOrientation) {
  if (style == LineTypeStates::Adjustable) {
    constexpr int lastOrientation = 2;
    // An orientation outside 0 to 2 is pulled to the nearer end: 5 gives 30 + 2 = 32.
    return ObjectKindCodes::ThickLineHorizontal + std::clamp(lineOrientation, 0, lastOrientation);
  }
  const LineType *type = FindLineType(style);
  return type != nullptr ? type->Kind : -1;
}

int LineStyleForKind(int kind) {
  if (kind >= ObjectKindCodes::ThickLineHorizontal && kind <= ObjectKindCodes::ThickLineOblique) {
    return LineTypeStates::Adjustable;
  }
  const auto found = std::ranges::find(kLineTypes, kind, &LineType::Kind);
  // The table index is returned as the state, so the order of kLineTypes matters.
  return found != kLineTypes.end() ? static_cast<int>(found - kLineTypes.begin()) : -1;
}

} // namespace shell
