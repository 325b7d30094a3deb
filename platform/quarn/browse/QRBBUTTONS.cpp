#include "platform/quarn/browse/QRBBUTTONS.h"

#include <algorithm>

#include "platform/runtime/Keys.h"

namespace quarn {

void QRBBUTTONS::SetUpdate(int insertButton, int insertKey, int changeButton, int changeKey,
                           int deleteButton, int deleteKey) {
  std::erase_if(entries_, [](const Entry& e) {
    return e.action == Action::Insert || e.action == Action::Change || e.action == Action::Delete;
  });
  entries_.push_back({Action::Insert, insertButton, insertKey});
  entries_.push_back({Action::Change, changeButton, changeKey});
  entries_.push_back({Action::Delete, deleteButton, deleteKey});
  update_ = true;
}

void QRBBUTTONS::SetSelect(int selectButton, int selectKey, bool selecting) {
  std::erase_if(entries_, [](const Entry& e) { return e.action == Action::Select; });
  entries_.push_back({Action::Select, selectButton, selectKey});
  selecting_ = selecting;
}

void QRBBUTTONS::SetClose(int closeButton, int closeKey) {
  std::erase_if(entries_, [](const Entry& e) { return e.action == Action::Close; });
  entries_.push_back({Action::Close, closeButton, closeKey});
}

int QRBBUTTONS::Button(Action action) const {
  for (const Entry& e : entries_) {
    if (e.action == action) return e.button;
  }
  return 0;
}

QRBBUTTONS::Action QRBBUTTONS::ForButton(int control) const {
  if (control == 0) return Action::None;
  for (const Entry& e : entries_) {
    if (e.button == control) return e.action;
  }
  return Action::None;
}

QRBBUTTONS::Action QRBBUTTONS::ForKey(int key) const {
  if (key == 0) return Action::None;
  // Selecting comes first: in a lookup the double-click selects even where it would
  // change elsewhere.
  for (const Entry& e : entries_) {
    if (e.key == key && e.action == Action::Select) {
      return selecting_ ? Action::Select : Action::Change;
    }
  }
  for (const Entry& e : entries_) {
    if (e.key == key) return e.action;
  }
  // A lookup without a change key takes Enter as a select, like the double-click.
  if (selecting_ && key == runtime::key::kEnter) return Action::Select;
  return Action::None;
}

std::vector<int> QRBBUTTONS::Keys() const {
  std::vector<int> keys;
  for (const Entry& e : entries_) {
    if (e.key != 0 && std::find(keys.begin(), keys.end(), e.key) == keys.end()) {
      keys.push_back(e.key);
    }
  }
  if (selecting_ && std::find(keys.begin(), keys.end(), runtime::key::kEnter) == keys.end()) {
    keys.push_back(runtime::key::kEnter);
  }
  return keys;
}

}  // namespace quarn
