/*
 * Points the invoice-to-pay lookup at the supplier-statement movement in the vAPMov buffer by
 * overriding the values the base class asks for. The base class still builds the where clause and
 * the caption from them.
 */
#include "torva/payment/MovementInvoiceToPayLookup.h"

#include "platform/quarn/records/AP.h"

namespace torva {

MovementInvoiceToPayLookup::MovementInvoiceToPayLookup(const ListProfile& profile,
                                                       runtime::Window& window, bool everyEntity)
    : InvoiceToPayLookup(profile, window), everyEntity_(everyEntity) {}

std::optional<std::string_view> MovementInvoiceToPayLookup::Entity() const {
  if (everyEntity_) return std::nullopt;
  return quarn::vAP5().entityid.View();
}

std::string MovementInvoiceToPayLookup::Supplier() const {
  return quarn::vAP5().suppid.Clipped();
}

// The movement's currency code, all three characters.
std::string MovementInvoiceToPayLookup::Currency() const {
  return std::string(quarn::vAP5().TransCcy.View());
}

// The base class reads this supplier for its caption, so the caption can name another supplier
// than the movement's, whose instalments are listed.
std::string MovementInvoiceToPayLookup::CaptionSupplier() const {
  return quarn::APS4().SuppID.Clipped();
}

}  // namespace torva
