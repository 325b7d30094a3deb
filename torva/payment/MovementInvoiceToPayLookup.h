#pragma once
// The invoice-to-pay lookup of a supplier-statement movement: the open instalments of the
// supplier and currency of the movement in the vAPMov buffer, of its entity or of every
// entity; the caption line names the supplier in the APSupplier buffer (the statement's).
// One per window, on its thread.

#include <optional>
#include <string>
#include <string_view>

#include "torva/payment/InvoiceToPayLookup.h"

namespace torva {

class MovementInvoiceToPayLookup : public InvoiceToPayLookup {
 public:
  MovementInvoiceToPayLookup(const ListProfile& profile, runtime::Window& window, bool everyEntity);

 protected:
  std::optional<std::string_view> Entity() const override;
  std::string Supplier() const override;
  std::string Currency() const override;
  std::string CaptionSupplier() const override;

 private:
  bool everyEntity_;
};

}  // namespace torva
