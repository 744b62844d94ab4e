/*
 * Binds keys of the main window to item numbers and releases them again, working from tables of
 * key and item pairs. The typing keys and Return change only when a caller asks, while the undo
 * keys are brought into line with the focus on each call.
 */
#include "shell/typing_keys.h"

#include "runtime/controls.h"
#include "runtime/menus.h"
#include "runtime/windows.h"
#include "shell/numbers.h"

#include <array>

namespace shell {

namespace {

namespace Items = ItemNumbers;

// Key holds a runtime key code, with KeyControl combined into it for a Ctrl shortcut.
struct KeyBinding {
  int Key;
  int Item;
};

// Binding and unbinding both walk this table, so a key added here is also released.
constexpr std::array kBoardTypingKeys{
    KeyBinding{runtime::KeyLeft, Items::KeyLeft},     KeyBinding{runtime::KeyRight, Items::KeyRight},
    KeyBinding{runtime::KeyDelete, Items::KeyDelete}, KeyBinding{runtime::KeyUp, Items::KeyUp},
    KeyBinding{runtime::KeyDown, Items::KeyDown},
};

constexpr std::array kUndoKeys{
    KeyBinding{runtime::KeyControl | 'Z', Items::Undo},
    KeyBinding{runtime::KeyControl | 'Y', Items::Redo},
};

} // namespace

void SetUndoKeysForFocus(int focusedControl) {
  if (!runtime::IsWindowValid(WindowNumbers::Main)) {
    return;
  }
  const bool bound = !runtime::IsTextEntryControl(focusedControl);
  for (const KeyBinding &binding : kUndoKeys) {
    // Only a difference leads to a change, so repeated calls with the same focus add nothing
    // twice. A key that currently belongs to another item counts as not bound: it is left alone
    // when the undo keys are released.
    const bool isBound = runtime::FindWindowShortcutItem(WindowNumbers::Main, binding.Key) == binding.Item;
    if (bound && !isBound) {
      runtime::AddWindowShortcut(WindowNumbers::Main, binding.Key, binding.Item);
    } else if (!bound && isBound) {
      runtime::RemoveWindowShortcut(WindowNumbers::Main, binding.Key);
    }
  }
}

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
