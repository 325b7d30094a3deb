/*
 * Builds a menu, runs it until an entry is chosen or it is dismissed, and returns the number
 * stored with the entry.
 */
#include "gui/ShowPopup.h"

#include <QAction>
#include <QCursor>
#include <QMenu>

#include "gui/QtText.h"

namespace gui {

int ShowPopup(const std::vector<std::string>& entries, QWidget* parent) {
  QMenu menu(parent);
  for (size_t i = 0; i < entries.size(); ++i) {
    if (entries[i] == "-") {
      menu.addSeparator();
      continue;
    }
    // A leading '~' marks an entry shown but not to be chosen.
    bool off = !entries[i].empty() && entries[i].front() == '~';
    QAction* action = menu.addAction(ToQString(off ? entries[i].substr(1) : entries[i]));
    action->setEnabled(!off);
    // Separators count too: in "Cut", "-", "Paste" the last entry carries 3.
    action->setData(static_cast<int>(i) + 1);
  }
  QAction* chosen = menu.exec(QCursor::pos());
  return chosen != nullptr ? chosen->data().toInt() : 0;
}

}  // namespace gui
