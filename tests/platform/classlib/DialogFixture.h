#pragma once
// A small window procedure of the classlib tests, written on the window manager as a
// module's dialog or quick form is: a name and an amount, OK and Cancel.

#include <string>
#include <vector>

#include "platform/classlib/WindowManager.h"
#include "platform/core/FieldTypes.h"
#include "platform/runtime/Window.h"

namespace classlib::testing {

struct Entry {
  core::CSTRING<11> name;
  core::DECIMAL<14, 2> amount;
};

class DialogFixture : public WindowManager {
 public:
  DialogFixture();

  int Init() override;
  int TakeAccepted() override;
  int TakeCompleted() override;
  void PrimeFields() override;

  runtime::Window window{"fixture$classlib", "P1$WINDOW"};
  Entry entry;
  Entry history;
  // A form completes through the accept-all pass; a dialog does its work on OK itself.
  bool asForm = false;
  int initLevel = level::kBenign;
  std::vector<std::string> saved;  // the names the work (or the completion) saw
  int primed = 0;
};

}  // namespace classlib::testing
