#pragma once
// The invoice-to-pay lookups: the instalments open for payment of the supplier and
// currency of the document in the RPTransHdr buffer (and of its entity, unless the member
// offers every entity's) whose outstanding amount is not 0, to the cent unless amounts
// show four decimals. A choice leaves the instalment in the vInvoiceToPay buffer with its
// site, Sys, number and period. The list is not read again on event 1023. One per
// window, on its thread.

#include <optional>
#include <string>
#include <string_view>

#include "platform/core/CString.h"
#include "torva/frame/ListWindow.h"

namespace torva {

// The columns a member shows: the document's (the reference), the movement's with the
// invoice's remarks after the manual reference (shown when CA_ShowRemarksINPayment is 1),
// or the movement's of every entity: the date first and no order or receipt numbers.
enum class InvoiceToPayColumns { Document, MovementWithRemarks, MovementDateFirst };

ListProfile InvoiceToPayLookupProfile(std::string_view procedure, std::string_view resource,
                                      InvoiceToPayColumns columns = InvoiceToPayColumns::Document);

// The lookup's where clause: the open instalments of the supplier and currency (and the
// entity, when one is given) whose rest is not 0 under the price picture.
std::string InvoiceToPayWhereClause(std::string_view supplier, std::string_view currency,
                                    std::optional<std::string_view> entity, int picture);

class InvoiceToPayLookup : public ListWindow {
 public:
  InvoiceToPayLookup(const ListProfile& profile, runtime::Window& window);

  int TakeWindowEvent() override;

 protected:
  quarn::BrowseSetUp SetUpOf(size_t index) override;
  int OpenedList() override;
  // The entity whose instalments are offered: the document's, or none for every entity.
  virtual std::optional<std::string_view> Entity() const;
  // The supplier and currency whose instalments are offered: the document's.
  virtual std::string Supplier() const;
  virtual std::string Currency() const;
  // The supplier the caption line names: the one offered.
  virtual std::string CaptionSupplier() const { return Supplier(); }

 private:
  core::CSTRING<66> supplier_;
};

}  // namespace torva
