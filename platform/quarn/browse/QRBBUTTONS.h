#pragma once
// The button part of an SQL browse: the Insert, Change, Delete, Select and Close buttons
// of its window and the keys that press them in the list. In a lookup (the select
// request) the Select key, the double-click as a rule, selects; elsewhere the Select
// button is not shown and the double-click changes. A plain value of its browse.

#include <vector>

namespace quarn {

class QRBBUTTONS {
 public:
  enum class Action { None, Insert, Change, Delete, Select, Close };

  void SetUpdate(int insertButton, int insertKey, int changeButton, int changeKey, int deleteButton,
                 int deleteKey);
  void SetSelect(int selectButton, int selectKey, bool selecting);
  void SetClose(int closeButton, int closeKey);

  bool Selecting() const { return selecting_; }
  bool HasUpdate() const { return update_; }
  // The button of the action, or 0.
  int Button(Action action) const;
  Action ForButton(int control) const;
  // What a key pressed in the list does.
  Action ForKey(int key) const;
  // The keys the list alerts.
  std::vector<int> Keys() const;

 private:
  struct Entry {
    Action action;
    int button;
    int key;
  };
  std::vector<Entry> entries_;
  bool selecting_ = false;
  bool update_ = false;
};

}  // namespace quarn
