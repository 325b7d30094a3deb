#pragma once
// A runtime popup menu as a QMenu at the mouse: its entries in order, '-' a separator,
// an entry that starts with '~' shown but not to be chosen.
// GUI thread only.

#include <QWidget>
#include <string>
#include <vector>

namespace gui {

// The 1-based number of the entry chosen among all entries, or 0 when none was.
int ShowPopup(const std::vector<std::string>& entries, QWidget* parent);

}  // namespace gui
