#pragma once
// The supplier lookups with a panel (of the documents, of the supplier a tax invoice is
// made out to, of a parent supplier), as they share it: the list of a supplier buffer
// (APSupplier or APSupplier2) joined to its groups, G/L group, country and delivery
// method, the whole record of the highlighted supplier in the buffer, the search entry
// opened at the document's supplier, the tree captions over the group column and labels,
// the credit panel of the highlighted supplier and the five inquiry buttons, which see it
// in the APSupplier buffer. Each lookup's file gives its filter and what it does
// differently. One per window, on its thread.

#include <string>
#include <string_view>

#include "platform/quarn/records/AP.h"
#include "torva/frame/ListWindow.h"

namespace torva {

// The profile of a lookup over the supplier buffer with the prefix ("APS4", "APS1"),
// whose advance button opens `advance`.
ListProfile SupplierPickerProfile(std::string_view procedure, std::string_view resource,
                                  std::string_view file, std::string_view prefix,
                                  void (*advance)());

class SupplierPicker : public ListWindow {
 public:
  // `supplier` is the buffer the list reads (APS4 or APS1); a lookup of APS1 reads the
  // highlighted supplier into APS4 too, for the inquiry buttons.
  SupplierPicker(const ListProfile& profile, runtime::Window& window,
                 quarn::APSupplier& (*supplier)());

  int TakeEvent() override;

 protected:
  int OpenedList() override;

 private:
  void ShowHighlightedSupplier();

  quarn::APSupplier& (*supplier_)();
  core::CSTRING<11> shown_;
  core::CSTRING<16> creditStatus_;
};

}  // namespace torva
