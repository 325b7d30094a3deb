#pragma once
// A credit or debit adjustment that a routine of the database creates (the tax
// adjustments, the rounding write-off), or a payment (kind 12, the payment run's; its
// contra account 0): numbered by its type in its period, stored
// unposted with its contra account, and with its approval rows built as the type's
// approval set asks. Uses the caller's connection inside its transaction.

#include <functional>
#include <string>
#include <vector>

#include "platform/core/Decimal.h"
#include "platform/core/Result.h"
#include "server/drivers/Connection.h"

namespace server::tax {

struct NewAdjustment {
  std::string site = {}, entity = {}, supplier = {}, currency = {}, type = {};
  std::string date = {};  // 'yyyy-mm-dd'
  long long kind = 0, period = 0, ratePeriod = 0, taxRatePeriod = 0, contraAccount = 0;
  core::Decimal amount = {};  // the net amount, all of it taxable: the contra account takes it
  std::string manualRef = {}, manualRef2 = {}, remarks = {}, login = {};
  // What the document carries besides its header (lines, allocations), written once the
  // header stands and before its approval rows are built, which may approve it.
  std::function<Status(long long sys)> fill = {};
  // The allocations a payment pays, written under its final number before its header is
  // stored: they name their payer by number, so the header may then be stored under that
  // number at once (approved, when its type needs no approval, and posted at the end of
  // the transaction when it is a system type) instead of under a temporary one that a
  // rename would carry to every allocation.
  std::function<Status(const std::string& number)> allocate = {};
};

struct AddedAdjustment {
  long long sys = 0;
  std::string number;
};

// Refused when the type is not one of the kind, that numbers itself, or the period is
// closed.
core::Result<AddedAdjustment> AddAdjustment(Connection& db, const NewAdjustment& adjustment);

// The allocations of many payments at once, written under their final numbers (in the
// order of the payments) before their headers are stored.
using AllocateAll = std::function<Status(const std::vector<std::string>& numbers)>;

// Many documents of one site, type, kind and period at once, as AddAdjustment adds each:
// the type and period checked once, the numbers drawn in one raise of the type's counter
// (in the order given), the headers written with few statements. Gives them in order.
core::Result<std::vector<AddedAdjustment>> AddAdjustments(
    Connection& db, const std::vector<NewAdjustment>& adjustments,
    const AllocateAll& allocateAll = {});

}  // namespace server::tax
