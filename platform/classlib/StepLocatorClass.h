#pragma once
// A step locator: each letter or digit the user presses in the list moves the selection to
// the first row whose free key element begins at that character or after it. Used on the
// window's thread.

#include "platform/classlib/LocatorClass.h"

namespace classlib {

class StepLocatorClass : public LocatorClass {
 public:
  bool TakeKey(int keyCode) override;
};

}  // namespace classlib
