#pragma once
// What the two transaction-type lists share beyond their profiles: the Numbering buttons
// that only a type drawing numbers offers, following the selected type. One per window,
// on its thread.

#include <initializer_list>
#include <vector>

#include "torva/frame/ListWindow.h"

namespace torva {

class TypeListWindow : public ListWindow {
 public:
  TypeListWindow(const ListProfile& profile, runtime::Window& window,
                 std::initializer_list<const char*> numberingButtons);

  int TakeFieldEvent() override;

 private:
  std::vector<const char*> numberingButtons_;
};

}  // namespace torva
