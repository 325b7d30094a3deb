// SELECTAPINVOICETOREPROCESS: the lookup of the purchase invoices of the current site,
// entity and period, in a currency other than the home one, that a credit or debit
// adjustment refers to, with invoice date, type and supplier in the criteria's ranges, and
// not yet in the reprocess session.

#include <string>

#include "platform/core/SqlText.h"
#include "platform/core/Text.h"
#include "platform/quarn/Globals.h"
#include "torva/frame/ListWindow.h"
#include "torva/frame/ModuleExports.h"
#include "torva/lookups/FilterValues.h"
#include "torva/posting/TaxWindows.h"

namespace torva {
namespace {

using quarn::ColumnUse;

// The browse starts with kNoRows as its filter because the real one depends on the caller's
// criteria; SetUpOf puts it in. Without that override the lookup would stay empty.
const ListProfile kProfile{
    .procedure = "SelectAPInvoiceToReprocess",
    .resource = "torva$torva143",
    .browses = {{.file = "RPTRANSHDR",
                 .alias = "RPT",
                 .columns = {{.field = "RPT:TrDate"},
                             {.field = "RPT:TrNo", .key = "RPT:No_"},
                             {.field = "RPT:SuppID", .key = "RPT:Supplier_"},
                             {.field = "RPT:CurrencyID"},
                             {.field = "RPT:Tax"},
                             {.field = "RPT:TaxInvoiceNo"},
                             {.field = "RPT:TaxCalc"},
                             {.field = "RPT:SiteID", .use = ColumnUse::Read, .key = "RPT:PK"},
                             {.field = "RPT:Sys", .use = ColumnUse::Read}},
                 .globalFilter = quarn::kNoRows,
                 .locator = quarn::BrowseLocator{},
                 .buttons = {.select = "?SELECT", .close = "?EXIT"}}},
    .sortChoices = {{"Date", "RPT:TrDate"},
                    {"Invoice No", "RPT:TrNo"},
                    {"Supplier ID", "RPT:SuppID"},
                    {"Currency", "RPT:CurrencyID"},
                    {"Tax Amount", "RPT:Tax"},
                    {"Tax InvoiceNo", "RPT:TaxInvoiceNo"},
                    {"Tax Calculation", "RPT:TaxCalc"}},
};

// The criteria of the reprocess session the lookup serves.
struct ReprocessCriteria {
  // Goes into the filter as a bare number, to leave out invoices already listed under this
  // session.
  core::LONG session;
  core::DATE fromDate, toDate;
  core::STRING<5> fromType, toType;
  core::CSTRING<11> fromSupplier, toSupplier;
};

// Escapes before adding the quotes, so an apostrophe inside a value does not end the SQL literal.
// Callers must pass the raw value, not one already escaped.
std::string Quoted(std::string_view value) {
  return "'" + core::SqlEscape(value) + "'";
}

class ReprocessInvoiceLookup : public ListWindow {
 public:
  // The criteria are copied into the window, so later set-ups do not depend on the caller's
  // struct.
  ReprocessInvoiceLookup(const ListProfile& profile, runtime::Window& window,
                         const ReprocessCriteria& criteria)
      : ListWindow(profile, window), criteria_(criteria) {}

 protected:
  // Keeps the base set-up and replaces its two conditions: globalFilter takes what the caller
  // asked for, whereClause the login's current context. The profile has one browse, so the index
  // needs no test.
  quarn::BrowseSetUp SetUpOf(size_t index) override {
    quarn::BrowseSetUp setUp = ListWindow::SetUpOf(index);
    const ReprocessCriteria& c = criteria_;
    // Both ends of each BETWEEN are included, and a range whose start lies above its end finds
    // nothing. Kind 1 is the invoice; an adjustment of kind 11 or 32 points to it by carrying the
    // invoice's TRNo in TRManualRef. An invoice with three such adjustments still appears once,
    // since EXISTS tests for a match and does not join. The last condition drops an invoice only
    // when its number is held under the same session; an entry of another session does not hide
    // it.
    setUp.globalFilter =
        "RPT.\"Transcode\" = 1 and exists(select 1 from DBA.RPTransHdr where Transcode in(11,32) "
        "and TRManualRef = RPT.\"TRNo\") and  RPT.\"TRDate\" between '" +
        FilterDate(c.fromDate) + "' and '" + FilterDate(c.toDate) + "' and RPT.\"TRType\" between " +
        Quoted(c.fromType.View()) + " and " + Quoted(c.toType.View()) +
        " and RPT.\"SuppID\" between " + Quoted(c.fromSupplier.View()) + " and " +
        Quoted(c.toSupplier.View()) +
        " and not exists(select 1 from DBA.APInvoiceToProcess where SessionID=" +
        std::to_string(c.session) + " and TRNo=RPT.\"TRNo\")";
    // The set-up currency is the company's home currency.
    setUp.whereClause = "RPT.\"CURRENCYID\" <> " + Quoted(core::Clip(quarn::GLO_CCY1().View())) +
                        " AND RPT.\"SITEID\" = " + Quoted(quarn::GLO_CurrentSiteID().View()) +
                        " AND RPT.\"ENTITYID\" = " + Quoted(quarn::GLO_CurrentEntityID().View()) +
                        " AND RPT.\"PERIODID\" = " + std::to_string(quarn::GLO_CurrentPeriod());
    return setUp;
  }

 private:
  ReprocessCriteria criteria_;
};

// The signature text lists the parameters in the order of the function below: session, two dates,
// then four texts. A change to one has to be made in both.
const ExportRegistration kExport("SELECTAPINVOICETOREPROCESS",
                                 "(LONG,DATE,DATE,STRING,STRING,STRING,STRING)",
                                 &ExportedCall<&SELECTAPINVOICETOREPROCESS>);

}  // namespace

void SELECTAPINVOICETOREPROCESS(core::LONG session, core::DATE fromDate, core::DATE toDate,
                                std::string_view fromType, std::string_view toType,
                                std::string_view fromSupplier, std::string_view toSupplier) {
  // The braces follow the member order of ReprocessCriteria and leave the four texts empty; the
  // assignments below fill them from the views.
  ReprocessCriteria criteria{session, fromDate, toDate, {}, {}, {}, {}};
  criteria.fromType.AssignCut(fromType);
  criteria.toType.AssignCut(toType);
  criteria.fromSupplier.AssignCut(fromSupplier);
  criteria.toSupplier.AssignCut(toSupplier);
  classlib::RunWindow<ReprocessInvoiceLookup>(kProfile, criteria);
}

}  // namespace torva
