#pragma once
// The invoicing of approved receivings on the database: the fill of a session's rows of
// APInvoiceToProcess with the receivings (and purchase returns) a batch may invoice, their
// amounts worked out from their lines by the line arithmetic, and the creation of whole
// purchase invoices from the session's marked rows: lines from the receivings' lines with
// their tax lines, the header's totals, one instalment, the type's number, the approval
// rows, and the receivings marked as invoiced. The return invoicing makes AP purchase
// returns (kind 2) of the inventory's purchase returns the same way, each line priced as
// the invoice billed the receiving line sent back. The invoicing processes use it; each
// call runs on the caller's connection inside its transaction. Stateless; thread-safe.

#include <optional>
#include <string>

#include "platform/core/Result.h"
#include "server/drivers/Connection.h"

namespace server::invoicing {

// What a batch makes: purchase invoices of receivings (with the returns set against them),
// or purchase returns of the inventory's purchase returns alone.
enum class Making { Invoices, Returns };

// What the receivings of one fill have in common.
struct FillCriteria {
  long long session = 0;
  std::string site1 = {}, site2 = {};  // the receiving's site lies in the range
  std::string entity = {}, supplier = {}, currency = {};
  std::string date1 = {}, date2 = {};  // 'yyyy-mm-dd', the receiving date in the range
  bool withReturns = false;
  bool useProject = false;                  // project receivings only, else none of them
  std::optional<std::string> orderNo = {};  // only the order's receivings
  std::optional<std::string> taxCalc = {};  // only receivings of the tax calculation
  Making making = Making::Invoices;
};

// Replaces the session's rows (a placeholder '0' stays) with one unmarked row per
// document; gives the number of rows added.
core::Result<long long> FillSession(Connection& db, const FillCriteria& criteria);

// The tax-invoice data the one tax-bearing invoice of a batch takes.
struct TaxInvoice {
  std::string number = {}, date = {};
  std::optional<std::string> submitDate = {};
  std::string deductionSlip = {};
  std::optional<std::string> slipDate = {};
};

// How the marked rows of a session become invoices.
struct Creation {
  long long session = 0;
  std::string site = {}, entity = {}, date = {}, type = {}, login = {};
  long long period = 0, ratePeriod = 0, taxRatePeriod = 0;
  std::string taxAddressee = {};
  std::optional<TaxInvoice> taxInvoice = {};
  // The order whose open advances the invoices take, as far as each invoice's taxable
  // amount allows: an advance-deduction line with its advance allocations.
  std::optional<std::string> advanceOrder = {};
  // The number of the one invoice of a type numbered by hand.
  std::string manualNumber = {};
  // The older process makes one invoice per terms of payment (and their days) too.
  bool byTerms = false;
  Making making = Making::Invoices;
  // One document per marked row, rather than per group.
  bool perRow = false;
};

// The documents made; the rows they used deleted, the returns that could not be set
// against an invoice left marked with a TempInvRetFail row. A failure rolls back all: a
// manual number already used or that would go to two documents among them.
core::Result<long long> CreateInvoices(Connection& db, const Creation& creation);

}  // namespace server::invoicing
