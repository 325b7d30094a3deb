#pragma once
// A runtime message box (or the stop prompt) as a modal QMessageBox: its caption, its
// text with each '|' a line break, its icon, its buttons under their shown texts and its
// default button. GUI thread only.

#include <QWidget>

#include "platform/runtime/MessageBox.h"

namespace gui {

// The value of the button the user chose; the default button when the box was closed
// without one.
int ShowMessage(const runtime::MessageBox& box, QWidget* parent);

}  // namespace gui
