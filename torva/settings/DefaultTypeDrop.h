#pragma once
// The drop list of the AP defaults windows that offers the transaction types by their
// descriptions and puts the chosen type's code into Glo:APDefaultJournalType; it shows
// the type the global holds when it fills. One per window, on its thread.

#include <string_view>

#include "platform/classlib/FileDropClass.h"
#include "platform/core/CString.h"
#include "platform/runtime/Queue.h"

namespace classlib {
class RelationManager;
class WindowManager;
}  // namespace classlib

namespace torva {

class DefaultTypeDrop {
 public:
  DefaultTypeDrop();

  // The types in the order of their codes, those the filter keeps (all for a blank one).
  void Init(int dropControl, classlib::WindowManager& manager, classlib::RelationManager& types,
            std::string_view filter);

 private:
  struct TypeRow {
    core::CSTRING<41> description;
  };
  runtime::Queue<TypeRow> rows_;
  classlib::FileDropClass drop_;
};

}  // namespace torva
