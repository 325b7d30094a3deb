#include <gtest/gtest.h>

#include "gui/RuntimeKey.h"
#include "platform/runtime/Keys.h"

namespace {

struct KeyCase {
  int qtKey;
  Qt::KeyboardModifiers modifiers;
  std::optional<int> code;
};

}  // namespace

TEST(RuntimeKey, GivesTheRuntimesCodeWithItsModifiers) {
  namespace key = runtime::key;
  const KeyCase cases[] = {
      {Qt::Key_F8, Qt::ControlModifier, key::kCtrlF8},
      {Qt::Key_F1, Qt::NoModifier, key::kF1},
      {Qt::Key_F12, Qt::ShiftModifier, key::kShift + key::kF1 + 11},
      {Qt::Key_Insert, Qt::NoModifier, key::kInsert},
      {Qt::Key_Delete, Qt::NoModifier, key::kDelete},
      {Qt::Key_Return, Qt::NoModifier, key::kEnter},
      {Qt::Key_Enter, Qt::KeypadModifier, key::kEnter},
      {Qt::Key_Escape, Qt::NoModifier, key::kEsc},
      {Qt::Key_Backtab, Qt::ShiftModifier, key::kShift + key::kTab},
      {Qt::Key_Apostrophe, Qt::ControlModifier, key::kCtrlQuote},
      {Qt::Key_A, Qt::AltModifier, key::kAlt + 'A'},
      {Qt::Key_7, Qt::ControlModifier | Qt::AltModifier, key::kCtrl + key::kAlt + '7'},
      {Qt::Key_PageDown, Qt::NoModifier, key::kPageDown},
      {Qt::Key_Shift, Qt::ShiftModifier, std::nullopt},
      {Qt::Key_Eacute, Qt::NoModifier, std::nullopt},
  };
  for (const KeyCase& c : cases) {
    EXPECT_EQ(gui::RuntimeKey(c.qtKey, c.modifiers), c.code) << "Qt key " << c.qtKey;
  }
}
