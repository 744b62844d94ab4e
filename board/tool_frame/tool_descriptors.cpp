// The shared tables of the board's tools, each built once from the registered descriptors.
#include "board/tool_frame/tool_descriptor.h"

#include <algorithm>
#include <vector>

namespace board {

namespace {

// Every entry of one part of the registered descriptors, in the order of registration.
template <typename Entry> std::vector<Entry> Collect(std::span<const Entry> ToolDescriptor::*part) {
  // The member pointer picks which span of each descriptor is copied, so one template serves all
  // the tables. Registration order is kept, and it matters: the lookups below take the first
  // match, so of two entries with the same key the earlier tool's wins.
  std::vector<Entry> all;
  for (const ToolDescriptor *tool : RegisteredTools()) {
    const std::span<const Entry> entries = tool->*part;
    all.insert(all.end(), entries.begin(), entries.end());
  }
  return all;
}

std::span<const ToolSprite> ToolSprites() {
  // Built on the first call and not changed afterwards, so the returned span, and pointers to its
  // entries, stay valid for later callers.
  static const std::vector<ToolSprite> sprites = Collect(&ToolDescriptor::Sprites);
  return sprites;
}

std::span<const FoundObjectRule> FoundObjectRules() {
  static const std::vector<FoundObjectRule> rules = Collect(&ToolDescriptor::FoundObjects);
  return rules;
}

} // namespace

std::span<const ToolButton> ToolButtons() {
  static const std::vector<ToolButton> buttons = Collect(&ToolDescriptor::Buttons);
  return buttons;
}

std::span<const int> OptionPanels() {
  static const std::vector<int> panels = Collect(&ToolDescriptor::OptionPanels);
  return panels;
}

std::span<const ToolControl> ToolPanelControls() {
  static const std::vector<ToolControl> controls = Collect(&ToolDescriptor::PanelControls);
  return controls;
}

const ToolButton *FindToolButton(int button) {
  const std::span<const ToolButton> buttons = ToolButtons();
  const auto found = std::ranges::find(buttons, button, &ToolButton::Button);
  return found != buttons.end() ? &*found : nullptr;
}

const FoundObjectRule *FindFoundObjectRule(int entry, FoundRulePrecedence precedence) {
  const std::span<const FoundObjectRule> rules = FoundObjectRules();
  // Matches the flag exactly in both directions, so a group-move rule is never returned as the
  // plain one.
  const auto rule = [&](bool inGroupMove) {
    const auto found = std::ranges::find_if(rules, [&](const FoundObjectRule &r) {
      return r.Entry == entry && r.EditedInGroupMove == inGroupMove;
    });
    return found != rules.end() ? &*found : nullptr;
  };
  // If an entry has both rules, GroupMoveFirst returns the marked one and PlainOnly the other. If
  // it has only a marked rule, PlainOnly gives nullptr.
  if (precedence == FoundRulePrecedence::GroupMoveFirst) {
    if (const FoundObjectRule *groupMoveRule = rule(true)) {
      return groupMoveRule;
    }
  }
  return rule(false);
}

ReopenProcedure FindReopening(std::uint8_t kind, std::span<const ToolDescriptor *const> tools) {
  for (const ToolDescriptor *tool : tools) {
    // The first tool listing the kind decides, even if its Reopen is null; later tools are then
    // not asked. A tool that reopens nothing has an empty span and is passed over.
    if (std::ranges::find(tool->Reopens.Kinds, kind) != tool->Reopens.Kinds.end()) {
      return tool->Reopens.Reopen;
    }
  }
  return nullptr;
}

void StartToolOfButton(int button) {
  // An unknown number and a button without a starter both end here silently, so the caller gets no
  // sign that no tool was started.
  if (const ToolButton *found = FindToolButton(button); found != nullptr && found->Starter != nullptr) {
    found->Starter();
  }
}

const ToolSprite *FindToolSprite(QStringView name) {
  const std::span<const ToolSprite> sprites = ToolSprites();
  const auto found = std::ranges::find(sprites, name, &ToolSprite::Name);
  return found != sprites.end() ? &*found : nullptr;
}

} // namespace board
