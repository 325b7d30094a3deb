#pragma once
// The invoice-to-pay lookup of an inter-entity document: the open instalments of its
// supplier and currency in every entity. One per window, on its thread.

#include <optional>
#include <string_view>

#include "torva/payment/InvoiceToPayLookup.h"

namespace torva {

class EveryEntityInvoiceToPayLookup : public InvoiceToPayLookup {
 public:
  using InvoiceToPayLookup::InvoiceToPayLookup;

 protected:
  std::optional<std::string_view> Entity() const override { return std::nullopt; }
};

}  // namespace torva
