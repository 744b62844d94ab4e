#include "shell/typing_keys.h"

#include "runtime/menus.h"
#include "shell/numbers.h"

#include <array>

namespace shell {

namespace {

namespace Items = ItemNumbers;

struct KeyBinding {
  int Key;
  int Item;
};

constexpr std::array kBoardTypingKeys{
    KeyBinding{runtime::KeyLeft, Items::KeyLeft},
    KeyBinding{runtime::KeyRight, Items::KeyRight},
    KeyBinding{runtime::KeyDelete, Items::KeyDelete},
    KeyBinding{runtime::KeyUp, Items::KeyUp},
    KeyBinding{runtime::KeyDown, Items::KeyDown},
    // Ctrl+Z and Ctrl+Y undo and redo on the board; an editor keeps its own undo.
    KeyBinding{runtime::KeyControl | 'Z', Items::Undo},
    KeyBinding{runtime::KeyControl | 'Y', Items::Redo},
};

} // namespace

void BindBoardTypingKeys() {
  for (const KeyBinding &binding : kBoardTypingKeys) {
    runtime::AddWindowShortcut(WindowNumbers::Main, binding.Key, binding.Item);
  }
}

void UnbindBoardTypingKeys() {
  for (const KeyBinding &binding : kBoardTypingKeys) {
    runtime::RemoveWindowShortcut(WindowNumbers::Main, binding.Key);
  }
}

void BindCalcReturnKey() {
  runtime::AddWindowShortcut(WindowNumbers::Main, runtime::KeyReturn, Items::CalcReturn);
}

void UnbindCalcReturnKey() {
  runtime::RemoveWindowShortcut(WindowNumbers::Main, runtime::KeyReturn);
}

} // namespace shell
