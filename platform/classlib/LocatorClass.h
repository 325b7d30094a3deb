#pragma once
// A locator of a browse: finds the first row of the browse's current order whose free key
// element (the key field the user searches) reaches a value. This base class locates by
// what the user types into its entry control once the entry is accepted. Used on the
// window's thread.

#include <string>

#include "platform/runtime/Variable.h"

namespace classlib {

class BrowseClass;

class LocatorClass {
 public:
  virtual ~LocatorClass() = default;

  // The entry control (0 for none), the free key element (a field of the browse's
  // primary record buffer), whether the search ignores case, and the browse.
  template <typename T>
  void Init(int entryControl, T& freeElement, int noCase, BrowseClass& browse) {
    Init(entryControl, runtime::Variable::Of(freeElement), noCase, browse);
  }
  void Init(int entryControl, runtime::Variable freeElement, int noCase, BrowseClass& browse);

  int EntryControl() const { return entry_; }
  const runtime::Variable& FreeElement() const { return freeElement_; }
  bool NoCase() const { return noCase_; }

  // A key pressed in the list; true when the locator took it.
  virtual bool TakeKey(int keyCode);
  // The entry control was accepted: locate its text.
  virtual bool TakeAccepted();

 protected:
  bool LocateText(const std::string& text);

  BrowseClass* browse_ = nullptr;

 private:
  int entry_ = 0;
  runtime::Variable freeElement_;
  bool noCase_ = false;
};

}  // namespace classlib
