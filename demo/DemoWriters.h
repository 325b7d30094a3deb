#pragma once
// The parts of the demo company, each written by one function through this thread's
// connection, inside the transaction that WriteDemoCompany holds. Each returns the
// first failure.

#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <utility>

#include "demo/DemoCompany.h"
#include "platform/core/Decimal.h"
#include "platform/core/FieldTypes.h"
#include "server/drivers/Status.h"

namespace quarn {
struct RPNumbering;
struct RPTransDtl;
struct RPTransHdr;
}  // namespace quarn

namespace demo {

struct DemoSupplier;

// Entities, sites, currencies and the currency settings, the accounting periods, the rate
// types with their rate periods and rates, tax types and tax groups.
server::Status WriteCompanies();
// The chart of accounts of each entity.
server::Status WriteAccounts();
// Units, unit sets, the items' G/L groups and the items.
server::Status WriteItems();
// A G/L group of a special kind (its X: 4 shipping cost, 6 write-off) with the one
// service item that stands for it.
struct SpecialItem {
  std::string_view groupID, groupDescription;
  short kind;
  std::string_view itemID, itemDescription;
  std::string_view unitID = "";
  std::string_view taxGroup = "";
};
server::Status WriteSpecialItem(const SpecialItem& special);
// The supplier trees (their names, segment codes and groups, and the cost centres the
// first segments stand for), and the suppliers in them.
server::Status WriteSuppliers(int count);
server::Status WriteSupplierTrees();
// What suppliers name: countries, terms of payment, price lists, the AP G/L integration
// groups with their accounts per entity, the extra fields' codes and the supplier master's
// settings and reports; and, once the suppliers are stored, what hangs on them: banks,
// item tax groups and the opening balances of the first period.
server::Status WriteSupplierMaster();
server::Status WriteSupplierDetails(int count);
// A company setting (scopes "G", "G").
server::Status WriteSetting(std::string_view name, std::string_view value);
// The AP and AR transaction types of each entity, who may use them and the reports that
// list them.
server::Status WriteTransactionTypes();
// How the books are posted: batches, the entities' AP journal settings, the item groups'
// accounts, and the approval sets of the purchase invoices and of the payments.
server::Status WriteLedger();
// The administrator and the clerk, what each may see and the clerk's rights.
server::Status WriteLogins(const DemoCompanyOptions& options);
// The lists the document forms pick from: projects, forwarders, delivery methods,
// dispatch codes, warehouses and their locations, the item groups' entities, cash banks,
// journal types, contra accounts and the analysis fields' values.
server::Status WritePickerLists();
// What invoice lines are entered from: purchase orders and goods receivings with their
// lines, the service items' balances at a location, and a project with a budget per item.
server::Status WriteLineSources();

// Approved receivings of the first entity that no invoice bills yet, for the invoicing
// process.
server::Status WriteReceivingsToInvoice();
// An invoiced receiving with two inventory purchase returns: one made into an AP purchase
// return by the return invoicing, allocated, approved and posted; one still to invoice.
server::Status WriteReturnInvoicing();
// Purchase invoices with their lines and line taxes, their approval chains, and the
// counters their numbers were drawn from.
server::Status WriteBooks(const BookSizes& sizes);
// The payment schedules and additional remarks of some of the invoices, and the credit
// notes, debit notes and payments that settle and adjust them.
server::Status WriteScheduledDocuments();
// The printout forms the document lists batch-print the documents of each kind from, and
// the purchase invoice list's own forms.
server::Status WriteDocumentPrintouts();
// The forms of a list's print buttons, {report identifier, caption}, all printing the
// report file with the highlighted document's site and Sys.
server::Status WriteListPrintouts(std::string_view reportFile,
                                  std::span<const std::pair<const char*, const char*>> labels);
// The approvals of the first months' invoices given, and those invoices posted.
server::Status PostBooks(const BookSizes& sizes);
// Posts the payments of the posted months and allocates one from the statement.
server::Status WriteAllocations(const BookSizes& sizes);
// The payments of a type whose two approvers approve in turn, in February at the first
// entity's site: one waiting for both, one the first approver has ticked, one void, in
// rupiah and dollars, beside the month's approved and posted payments of the type
// without approval.
server::Status WritePayments();
// The document's approval chain for its home amount, by the database's routine.
server::Status BuildApprovalChain(const quarn::RPTransHdr& header, const core::Decimal& home);
// The exception log's entries with the report of a viewing, and the rounding write-off's
// settings of the first entity.
server::Status WriteTaxRuns();
// The supplier inquiries' reports with the parameter rows that hand them what the
// windows show.
server::Status WriteInquiryPrints();
// What the credit adjustments are split by: a contra account analysed by cost centres,
// with a template, and the contra lists' users.
server::Status WriteCreditAdjustments();
// The first open credit adjustments on that account split over its cost centres.
server::Status WriteCostCentreSplits();
// The debit adjustment in entry, with its cost-centre split, couple request and schedule.
server::Status WriteDebitAdjustments();
// The credit adjustments of the first entity's February: one waiting for the clerk's
// approval, one approved and split over its account's cost centres, one posted.
server::Status WriteCreditNotes();
// The purchase returns of the first entity's February, each with its inventory return:
// one waiting for the clerk's approval, one approved, one posted.
server::Status WritePurchaseReturns();
// The opening invoices and payments of the opening-balance period, approved, some posted.
server::Status WriteOpeningDocuments();
// The approval set of the opening invoices entered after them: the administrator approves.
server::Status WriteOpeningApproval();
// An approval set in which the login approves every amount, given to the type.
server::Status WriteSingleApproverSet(std::string_view setID, std::string_view description,
                                      std::string_view login, const std::string& type);
// The stored document posted into the AP posting batch by the administrator; `what`
// names its kind in the failure ("credit adjustment").
server::Status PostDocument(const quarn::RPTransHdr& document, std::string_view what);

// The continuous counter of a transaction type (without a sequence set): numbers drawn
// on from where it stands (1 when it has no row yet), and left after the last drawn.
class TypeCounter {
 public:
  explicit TypeCounter(std::string type);
  // The type's code and the counter in `digits` places.
  std::string Draw(int digits);
  server::Status Leave() const;

 private:
  std::function<void(quarn::RPNumbering&)> Find() const;
  std::string type_;
  core::LONG next_ = 1;
};

// The header of a rupiah document of the first entity that the clerk enters for the
// supplier on the day of the month, tax exclusive, at the month's rates; no amounts yet.
struct ClerkEntry {
  core::SHORT kind;
  std::string type;
  int month, day;
  const char* reference;
  const char* remarks;
};
quarn::RPTransHdr ClerksHeader(const ClerkEntry& entry, const DemoSupplier& supplier);

// A document of the first entity entered as the clerk enters it: the header stored
// without its number (a numbered document without approval rows stands approved), the
// clerk's approval row while it waits, its details, then the number; and, when asked,
// posted (`what` names its kind in the failure).
struct DocumentEntry {
  std::string number;
  bool waiting = false;
  bool posted = false;
  std::string_view what;
  std::function<server::Status(const quarn::RPTransHdr&)> details = {};
};
server::Status EnterDocument(quarn::RPTransHdr& document, const DocumentEntry& entry);

// A document line stored with its tax line on the VAT type when it carries tax.
server::Status WriteDocumentLine(const quarn::RPTransHdr& header, quarn::RPTransDtl& line);
// The advance rounding write-off's item and settings.
server::Status WriteAdvanceWriteOff();
// The shipping cost of purchases: its item, the entities' set-up and an invoice that bills
// a receiving's freight, waiting for its approval.
server::Status WriteShippingCost();
// An advance with its order, used by two invoices' advance lines (one from its form, one
// from the advance list), leaving a rest of 0.01.
server::Status WriteAdvances(const BookSizes& sizes);
// A February advance to the first supplier against its order, approved and not yet used.
server::Status WriteOrderAdvance();

// The first entity's cash side as a payment run pays through it, the system payment type
// it pays with, and a new run of the settlement month.
server::Status WritePaymentRun();
// The contra-account lists that pay the demo run's lines.
server::Status WritePaymentRunContraLists();

}  // namespace demo
