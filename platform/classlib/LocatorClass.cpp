/*
 * Turns the text of an accepted entry control into a search value and hands it to the browse,
 * whose answer is returned. Init must come first, as LocateText uses the browse unchecked.
 */
#include "platform/classlib/LocatorClass.h"

#include "platform/classlib/BrowseClass.h"
#include "platform/classlib/WindowManager.h"
#include "platform/runtime/Window.h"

namespace classlib {

void LocatorClass::Init(int entryControl, runtime::Variable freeElement, int noCase,
                        BrowseClass& browse) {
  entry_ = entryControl;
  freeElement_ = freeElement;
  noCase_ = noCase != 0;
  browse_ = &browse;
}

bool LocatorClass::TakeKey(int /*keyCode*/) {
  return false;
}

bool LocatorClass::TakeAccepted() {
  if (entry_ == 0 || browse_ == nullptr) return false;
  return LocateText(browse_->Manager().GetWindow().At(entry_).ScreenText());
}

bool LocatorClass::LocateText(const std::string& text) {
  core::Value value(text);
  if (freeElement_.IsNumeric()) {
    // For a numeric field, text that is no number ends here without a search; other text is
    // converted to a number first.
    if (!value.LooksNumeric()) return false;
    value = core::Value(value.AsNumber());
  }
  return browse_->Locate(freeElement_, value, noCase_);
}

}  // namespace classlib
