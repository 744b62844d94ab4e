#include "shell/object_kinds.h"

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
  if (style >= 0 && style < AdjustableThicknessStyle) {
    return LineStyleKinds[static_cast<std::size_t>(style)];
  }
  if (style == AdjustableThicknessStyle) {
    constexpr int lastOrientation = 2;
    return ObjectKindCodes::ThickLineHorizontal + std::clamp(lineOrientation, 0, lastOrientation);
  }
  return -1;
}

int LineStyleForKind(int kind) {
  const auto found = std::ranges::find(LineStyleKinds, kind);
  if (found != LineStyleKinds.end()) {
    return static_cast<int>(found - LineStyleKinds.begin());
  }
  if (kind >= ObjectKindCodes::ThickLineHorizontal && kind <= ObjectKindCodes::ThickLineOblique) {
    return AdjustableThicknessStyle;
  }
  return -1;
}

} // namespace shell
