/*
 * Translates a key press in two steps: BaseCode() finds the key's own number in a table, the
 * function-key range or the letters and digits, then RuntimeKey() adds an offset for each modifier
 * held. A key without a base number gives none, whatever modifiers are held.
 */
#include "gui/RuntimeKey.h"

#include <array>

#include "platform/runtime/Keys.h"

namespace gui {

namespace {

struct KeyPair {
  int qt;
  int code;
};

namespace key = runtime::key;

// Several Qt keys may share one code: Return and the keypad's Enter are the same key to the
// runtime, and Backtab is Tab, told apart by the Shift offset.
constexpr std::array kNamedKeys{
    KeyPair{Qt::Key_Backspace, key::kBackspace},
    KeyPair{Qt::Key_Tab, key::kTab},
    KeyPair{Qt::Key_Backtab, key::kTab},
    KeyPair{Qt::Key_Return, key::kEnter},
    KeyPair{Qt::Key_Enter, key::kEnter},
    KeyPair{Qt::Key_Escape, key::kEsc},
    KeyPair{Qt::Key_Space, key::kSpace},
    KeyPair{Qt::Key_PageUp, key::kPageUp},
    KeyPair{Qt::Key_PageDown, key::kPageDown},
    KeyPair{Qt::Key_End, key::kEnd},
    KeyPair{Qt::Key_Home, key::kHome},
    KeyPair{Qt::Key_Left, key::kLeft},
    KeyPair{Qt::Key_Up, key::kUp},
    KeyPair{Qt::Key_Right, key::kRight},
    KeyPair{Qt::Key_Down, key::kDown},
    KeyPair{Qt::Key_Insert, key::kInsert},
    KeyPair{Qt::Key_Delete, key::kDelete},
    KeyPair{Qt::Key_Apostrophe, key::kQuote},
};

std::optional<int> BaseCode(int qtKey) {
  for (const KeyPair& k : kNamedKeys) {
    if (k.qt == qtKey) return k.code;
  }
  // Relies on both numberings being consecutive: F8 gives kF1 + 7.
  if (qtKey >= Qt::Key_F1 && qtKey <= Qt::Key_F12) return key::kF1 + (qtKey - Qt::Key_F1);
  // Qt numbers letters and digits by their upper-case character, as the runtime does.
  if ((qtKey >= Qt::Key_0 && qtKey <= Qt::Key_9) || (qtKey >= Qt::Key_A && qtKey <= Qt::Key_Z)) {
    return qtKey;
  }
  return std::nullopt;
}

}  // namespace

std::optional<int> RuntimeKey(int qtKey, Qt::KeyboardModifiers modifiers) {
  std::optional<int> code = BaseCode(qtKey);
  if (!code) return std::nullopt;
  // Qt reports Shift+Tab as its own key, still with Shift held.
  if (modifiers & Qt::ShiftModifier) *code += key::kShift;
  if (modifiers & Qt::ControlModifier) *code += key::kCtrl;
  if (modifiers & Qt::AltModifier) *code += key::kAlt;
  return code;
}

}  // namespace gui
