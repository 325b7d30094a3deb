#pragma once
// The unpaid-invoice lookups: the instalments that the allocations of the document in the
// RPTransHdr buffer pay (VAP_OUTSTANDING rows of its supplier whose payment number is the
// document's), in the document's currency, with what each instalment still owes and
// what the allocation pays in the payment's currency. Above the list the lines name the
// document's entity and supplier; a choice leaves the row in the VAP_OUTSTANDING buffer.
// One per window, on its thread.

#include <string>
#include <string_view>

#include "platform/core/CString.h"
#include "torva/frame/ListWindow.h"

namespace torva {

// With `entityColumn` the list shows the entity after the date, and sorts by it.
ListProfile UnpaidInvoiceLookupProfile(std::string_view procedure, std::string_view resource,
                                       bool entityColumn);

class UnpaidInvoiceLookup : public ListWindow {
 public:
  UnpaidInvoiceLookup(const ListProfile& profile, runtime::Window& window);

  int TakeWindowEvent() override;

 protected:
  quarn::BrowseSetUp SetUpOf(size_t index) override;
  int OpenedList() override;
  // The rows of the document: its supplier and payment number.
  virtual std::string DocumentFilter() const;
  // The lines above the list: the entity's description and the supplier's name.
  virtual void ShowLines();
  void ShowSupplier();

 private:
  void NameLastColumn();

  core::CSTRING<21> entity_;
  core::CSTRING<41> supplier_;
};

}  // namespace torva
