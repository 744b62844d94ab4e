// The search's hit taken up by the tool whose descriptor has the rule for the entry of the
// object-kind combo: a text box or a calculation box into its editor, a picture or a money
// piece lifted as a board item.
#include "board/tools/selection/found_object_take_up.h"

#include "board/tool_frame/tool_descriptor.h"

namespace board {

TakeUp TakeUpFoundObject(int entry, const shell::DrawingObject &found) {
  const FoundObjectRule *rule = FindFoundObjectRule(entry);
  return rule != nullptr && rule->TakenUp != nullptr ? rule->TakenUp(found) : TakeUp::NextCandidate;
}

} // namespace board
