// The routines of the two invoicing processes, which make purchase invoices from
// approved receivings not invoiced yet:
//   AP_InvoiceToProcess(session, site, site1, site2, entity, supplier, currency, d1, d2,
//     return, advance, order, project, login): the session's rows for the receivings of
//     the supplier, currency and entity, of a site in site1 .. site2, dated d1 .. d2, of
//     the project mode (project = 1: project receivings only), with return = 1 the
//     purchase returns too, with advance = 1 only the order's; a second fill replaces
//     the session's rows, its placeholder kept. Gives the rows added;
//   AP_CreateInvoiceToProcess(session, site, site1, site2, entity, period, date, type,
//     advance, order, ratePeriod, taxRatePeriod, login, taxTo [, taxInvoiceNo,
//     taxInvoiceDate, submitDate, deductionSlip, slipDate]): one invoice per supplier,
//     tax calculation, currency and project of the marked rows, the returns as negative
//     lines of their group's invoice, the tax-invoice data on the one tax-bearing invoice,
//     with advance = 1 an advance-deduction line taking the order's open advances up to
//     each invoice's taxable amount. Gives the invoices made;
//   APInvoiceToProcess(session, site, d1, d2, supplier, taxCalc, currency, project,
//     entity, return): the older process's fill, of one supplier and tax calculation at
//     the login's site;
//   APCreateInvoiceToProcess(session, date, type, ratePeriod, taxRatePeriod, entity,
//     period, site, login, trNo): its creation, one invoice per supplier, tax calculation,
//     currency, terms with their days and project; trNo numbers the one invoice of a type
//     numbered by hand;
//   APInvoiceToProcess_Ret(session, site, d1, d2, supplier, taxCalc, currency, project,
//     entity): the return invoicing's fill, of the supplier's approved inventory purchase
//     returns that no AP purchase return bills yet;
//   APCreateInvoiceToProcess_Ret(session, date, type, ratePeriod, entity, period, site,
//     login, ...): an AP purchase return per marked row, its tax rate period the one of the
//     type's tax rate type that holds the date (the last four arguments are not read);
//   APCreateInvoiceToProcess_Ret2(session, date, type, ratePeriod, taxRatePeriod, entity,
//     period, site, login, trNo): one per supplier, tax calculation, currency, terms with
//     their days and project; trNo numbers the one return of a type numbered by hand.
// Each call is one transaction: a failure leaves nothing of it.

#include <optional>
#include <string>
#include <vector>

#include "server/routines/ClippedText.h"
#include "server/routines/RoutineRegistry.h"
#include "server/routines/SqlText.h"
#include "server/routines/invoicing/ReceivingInvoices.h"

namespace server {
namespace {

using R = core::Result<SqlValue>;

std::string Text(const SqlValue& value) {
  return value.IsNull() ? std::string() : ClippedText(value);
}

long long Flag(const SqlValue& value) {
  return value.IsNull() ? 0 : value.AsInteger();
}

// A date argument as the database stores it: 'yyyy-mm-dd' (the older process sends
// 'yyyy/mm/dd').
std::string DateText(const SqlValue& value) {
  std::string date = Text(value);
  for (char& c : date) {
    if (c == '/') c = '-';
  }
  return date;
}

std::optional<std::string> OptionalDate(const SqlValue& value) {
  if (value.IsNull() || Text(value).empty()) return std::nullopt;
  return DateText(value);
}

R Answer(const core::Result<long long>& count) {
  if (!count) return R::Failure(count.Error());
  return R(SqlValue::Integer(*count));
}

R FillBatch(RoutineCall& call) {
  bool advance = Flag(call.Argument(10)) == 1;
  invoicing::FillCriteria criteria{
      .session = call.Argument(0).AsInteger(),
      .site1 = Text(call.Argument(2)),
      .site2 = Text(call.Argument(3)),
      .entity = Text(call.Argument(4)),
      .supplier = Text(call.Argument(5)),
      .currency = Text(call.Argument(6)),
      .date1 = DateText(call.Argument(7)),
      .date2 = DateText(call.Argument(8)),
      .withReturns = Flag(call.Argument(9)) == 1,
      .useProject = Flag(call.Argument(12)) == 1,
      .orderNo = advance ? std::optional<std::string>(Text(call.Argument(11))) : std::nullopt,
      .taxCalc = std::nullopt};
  return Answer(invoicing::FillSession(call.connection, criteria));
}

R CreateBatch(RoutineCall& call) {
  invoicing::Creation creation{.session = call.Argument(0).AsInteger(),
                               .site = Text(call.Argument(1)),
                               .entity = Text(call.Argument(4)),
                               .date = DateText(call.Argument(6)),
                               .type = Text(call.Argument(7)),
                               .login = Text(call.Argument(12)),
                               .period = Flag(call.Argument(5)),
                               .ratePeriod = Flag(call.Argument(10)),
                               .taxRatePeriod = Flag(call.Argument(11)),
                               .taxAddressee = Text(call.Argument(13)),
                               .taxInvoice = std::nullopt,
                               .advanceOrder = std::nullopt,
                               .manualNumber = {},
                               .byTerms = false};
  if (Flag(call.Argument(8)) == 1) creation.advanceOrder = Text(call.Argument(9));
  if (call.Given(14) && !Text(call.Argument(14)).empty()) {
    creation.taxInvoice = invoicing::TaxInvoice{.number = Text(call.Argument(14)),
                                                .date = DateText(call.Argument(15)),
                                                .submitDate = OptionalDate(call.Argument(16)),
                                                .deductionSlip = Text(call.Argument(17)),
                                                .slipDate = OptionalDate(call.Argument(18))};
  }
  return Answer(invoicing::CreateInvoices(call.connection, creation));
}

// The fill of one supplier and tax calculation at the login's site (the older process's
// and the return invoicing's arguments).
invoicing::FillCriteria SupplierFill(RoutineCall& call) {
  std::string site = Text(call.Argument(1));
  return invoicing::FillCriteria{.session = call.Argument(0).AsInteger(),
                                 .site1 = site,
                                 .site2 = site,
                                 .entity = Text(call.Argument(8)),
                                 .supplier = Text(call.Argument(4)),
                                 .currency = Text(call.Argument(6)),
                                 .date1 = DateText(call.Argument(2)),
                                 .date2 = DateText(call.Argument(3)),
                                 .withReturns = false,
                                 .useProject = Flag(call.Argument(7)) == 1,
                                 .orderNo = std::nullopt,
                                 .taxCalc = Text(call.Argument(5)),
                                 .making = invoicing::Making::Invoices};
}

R Filled(RoutineCall& call, const invoicing::FillCriteria& criteria) {
  auto filled = invoicing::FillSession(call.connection, criteria);
  if (!filled) return R::Failure(filled.Error());
  return R(SqlValue::Null());
}

R FillOlderBatch(RoutineCall& call) {
  invoicing::FillCriteria criteria = SupplierFill(call);
  criteria.withReturns = Flag(call.Argument(9)) == 1;
  return Filled(call, criteria);
}

R FillReturns(RoutineCall& call) {
  invoicing::FillCriteria criteria = SupplierFill(call);
  criteria.making = invoicing::Making::Returns;
  return Filled(call, criteria);
}

// The creation of one document per supplier, tax calculation, currency, terms with their
// days and project (the older process's and the grouped return invoicing's arguments).
invoicing::Creation ByTermsCreation(RoutineCall& call) {
  return invoicing::Creation{.session = call.Argument(0).AsInteger(),
                             .site = Text(call.Argument(7)),
                             .entity = Text(call.Argument(5)),
                             .date = DateText(call.Argument(1)),
                             .type = Text(call.Argument(2)),
                             .login = Text(call.Argument(8)),
                             .period = Flag(call.Argument(6)),
                             .ratePeriod = Flag(call.Argument(3)),
                             .taxRatePeriod = Flag(call.Argument(4)),
                             .taxAddressee = {},
                             .taxInvoice = std::nullopt,
                             .advanceOrder = std::nullopt,
                             .manualNumber = Text(call.Argument(9)),
                             .byTerms = true,
                             .making = invoicing::Making::Invoices,
                             .perRow = false};
}

R CreateOlderBatch(RoutineCall& call) {
  return Answer(invoicing::CreateInvoices(call.connection, ByTermsCreation(call)));
}

R CreateGroupedReturns(RoutineCall& call) {
  invoicing::Creation creation = ByTermsCreation(call);
  creation.making = invoicing::Making::Returns;
  return Answer(invoicing::CreateInvoices(call.connection, creation));
}

// The tax rate period of the type's tax rate type that holds the date; 0 when none does.
core::Result<long long> TypesTaxRatePeriod(Connection& db, const std::string& type,
                                           const std::string& date) {
  using Found = core::Result<long long>;
  static const SqlText kPeriod(
      "SELECT p.{XRPeriod} FROM {PXXRPeriodTax} p JOIN {RPTRType} t ON t.{XRTypeTax} = p.{XRType} "
      "WHERE t.{TrType} = ? AND p.{Date1} <= ? AND p.{Date2} >= ? ORDER BY p.{XRPeriod}");
  std::vector<SqlValue> key{SqlValue::Text(type), SqlValue::Text(date), SqlValue::Text(date)};
  auto found = db.Query(kPeriod.For(db), key);
  if (!found) return Found::Failure(found.Error());
  return Found(found->rows.empty() ? 0 : Flag(found->rows[0][0]));
}

// One return per marked row, without a typed number: the arguments have no tax rate
// period, which the type gives.
R CreateReturns(RoutineCall& call) {
  invoicing::Creation creation{.session = call.Argument(0).AsInteger(),
                               .site = Text(call.Argument(6)),
                               .entity = Text(call.Argument(4)),
                               .date = DateText(call.Argument(1)),
                               .type = Text(call.Argument(2)),
                               .login = Text(call.Argument(7)),
                               .period = Flag(call.Argument(5)),
                               .ratePeriod = Flag(call.Argument(3)),
                               .taxRatePeriod = 0,
                               .taxAddressee = {},
                               .taxInvoice = std::nullopt,
                               .advanceOrder = std::nullopt,
                               .manualNumber = {},
                               .byTerms = true,
                               .making = invoicing::Making::Returns,
                               .perRow = true};
  auto taxRatePeriod = TypesTaxRatePeriod(call.connection, creation.type, creation.date);
  if (!taxRatePeriod) return R::Failure(taxRatePeriod.Error());
  creation.taxRatePeriod = *taxRatePeriod;
  return Answer(invoicing::CreateInvoices(call.connection, creation));
}

const RoutineRegistration kFill({
    .name = "AP_InvoiceToProcess",
    .parameters = {"SessionID", "SiteID", "SiteID1", "SiteID2", "EntityID", "SuppID", "CurrencyID",
                   "Date1", "Date2", "IncReturn", "IncAdvance", "OrderNo", "UseProject", "LoginID"},
    .body = &FillBatch,
});

const RoutineRegistration kCreate({
    .name = "AP_CreateInvoiceToProcess",
    .parameters = {"SessionID", "SiteID", "SiteID1", "SiteID2", "EntityID", "PeriodID", "TrDate",
                   "TrType", "IncAdvance", "OrderNo", "XRPeriod", "XRPeriodTax", "LoginID",
                   "SuppTaxTo"},
    .optionalParameters = {"TaxInvoiceNo", "TaxInvoiceDate", "TaxSubmitDate", "TaxDeductionSlip",
                           "DeductionSlipDate"},
    .body = &CreateBatch,
});

const RoutineRegistration kOlderFill({
    .name = "APInvoiceToProcess",
    .parameters = {"SessionID", "SiteID", "Date1", "Date2", "SuppID", "TaxCalc", "CurrencyID",
                   "UseProject", "EntityID", "IncReturn"},
    .body = &FillOlderBatch,
});

const RoutineRegistration kOlderCreate({
    .name = "APCreateInvoiceToProcess",
    .parameters = {"SessionID", "TrDate", "TrType", "XRPeriod", "XRPeriodTax", "EntityID",
                   "PeriodID", "SiteID", "LoginID", "TrNo"},
    .body = &CreateOlderBatch,
});

const RoutineRegistration kReturnsFill({
    .name = "APInvoiceToProcess_Ret",
    .parameters = {"SessionID", "SiteID", "Date1", "Date2", "SuppID", "TaxCalc", "CurrencyID",
                   "UseProject", "EntityID"},
    .body = &FillReturns,
});

const RoutineRegistration kReturnsCreate({
    .name = "APCreateInvoiceToProcess_Ret",
    .parameters = {"SessionID", "TrDate", "TrType", "XRPeriod", "EntityID", "PeriodID", "SiteID",
                   "LoginID", "Param1", "Param2", "Param3", "Param4"},
    .body = &CreateReturns,
});

const RoutineRegistration kGroupedReturnsCreate({
    .name = "APCreateInvoiceToProcess_Ret2",
    .parameters = {"SessionID", "TrDate", "TrType", "XRPeriod", "XRPeriodTax", "EntityID",
                   "PeriodID", "SiteID", "LoginID", "TrNo"},
    .body = &CreateGroupedReturns,
});

}  // namespace
}  // namespace server
