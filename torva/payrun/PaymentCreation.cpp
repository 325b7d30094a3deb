/*
 * Composes the SQL texts for paying a confirmed run and holds the window layout of each payment
 * type; nothing is executed here. The line queries share one join, in which a is the run's line
 * and b its invoice, and RunWhere and kPayable rely on the alias a. The totals feed PaymentValues,
 * from which PaidCollRunCall derives the rounding and blanks whatever the payment type does not
 * use.
 */
#include "torva/payrun/PaymentCreation.h"

#include "platform/core/SqlText.h"

namespace torva {
namespace {

// The values are positional and must follow the field order of PaymentLayout. Row order is free,
// because LayoutOf searches by kind.
constexpr PaymentLayout kLayouts[] = {
    {PaymentKind::Cash, "Cash|#1", "Cash Disbursement Type:", "?_TRTYPEDESCCASH",
     "?_TRTYPEDESCCASH", true, false, false, true, true, 142, 115,
     " Cash Disbursement has been created."},
    {PaymentKind::Bank, "Bank|#2", "Bank Disbursement Type:", "?_TRTYPEDESCBANK",
     "?_TRTYPEDESCBANK", true, false, false, true, true, 142, 115,
     " Bank Disbursement has been created."},
    {PaymentKind::Checks, "AP Checks|#3", "Issue Check Type:", "?_TRTYPEDESCCHECK",
     "?_TRTYPEDESCCHECK", true, true, false, true, false, 282, 255,
     " Issue Check has been created."},
    {PaymentKind::Return, "Return|#4", "", "", "", false, false, true, false, false, 157, 130,
     " AP Purchase Return has been allocated"},
};

std::string Quoted(std::string_view text) {
  return "'" + core::SqlEscape(text) + "'";
}

std::string RunWhere(const RunKey& run) {
  return "a.SiteID = '" + core::SqlEscape(run.site) + "' and a.Sys = " + std::to_string(run.sys);
}

// The line `a` of the run is payable.
constexpr std::string_view kPayable =
    " and exists(select 1 from DBA.VAPCollectionPayable p where p.SiteID=a.SiteID and "
    "p.Sys=a.Sys and p.InvoiceNo=a.InvoiceNo and p.SchNo=a.SchNo)";

// The text ends in where, so a condition without a leading and must follow it directly; RunWhere
// supplies that.
constexpr std::string_view kLinesWithInvoices =
    " from DBA.APCollectionDtl as a join DBA.RPTransHdr as b on b.TRNo=a.InvoiceNo where ";

}  // namespace

const PaymentLayout* LayoutOf(long long type) {
  for (const PaymentLayout& layout : kLayouts) {
    // The kind is widened to the type's integer, so a value outside 1 to 4 simply matches no row.
    // The pointer returned refers to the static table and stays valid.
    if (static_cast<long long>(layout.kind) == type) return &layout;
  }
  return nullptr;
}

std::string OfferedTypesQuery(const RunKey& run) {
  // A line with no vInvoiceToPay row gets a Discrepancy of 0 through isnull and so drops out.
  return "select distinct Type_" + std::string(kLinesWithInvoices) + RunWhere(run) +
         " and a.Selected=1 and isnull((select Discrepancy from DBA.vInvoiceToPay where "
         "SiteID=b.SiteID and Sys=b.Sys and No_=a.SchNo),0)>0 and a.Amount>0" +
         std::string(kPayable) + " order by Type_";
}

std::string CashTotalQuery(const RunKey& run, PaymentKind kind, long long ratePeriod,
                           std::string_view currency, std::string_view trType,
                           std::string_view checkSupplier) {
  // Only a check narrows the lines by supplier; for Cash and Bank checkSupplier is ignored.
  std::string lines =
      kind == PaymentKind::Checks
          ? "  and a.Selected=1 and a.Type_= 3 and a.Amount>0 and b.SuppID=" + Quoted(checkSupplier)
          : "  and a.Selected=1 and a.Type_= " + std::to_string(static_cast<int>(kind)) +
                " and a.Amount>0";
  // Each amount is converted from its invoice's currency before the sum. A sum over no lines is
  // null, which the outer isnull turns into 0.
  return "select isnull((select sum(DBA.Curr_Conv(" + std::to_string(ratePeriod) +
         ",b.CurrencyID," + Quoted(currency) + ",a.Amount))" + std::string(kLinesWithInvoices) +
         RunWhere(run) + lines + " and a.TRType=" + Quoted(trType) + std::string(kPayable) + "),0)";
}

std::string ReturnTotalQuery(const RunKey& run, std::string_view supplier,
                             std::string_view currency) {
  // No conversion is needed, since only invoices already in the requested currency are summed.
  return "select isnull((select sum(a.Amount)" + std::string(kLinesWithInvoices) + RunWhere(run) +
         "  and a.Selected=1 and a.Type_= 4 and a.Amount>0 and b.SuppID=" + Quoted(supplier) +
         " and b.CurrencyID=" + Quoted(currency) + std::string(kPayable) + "),0)";
}

std::string OutstandingQuery(const RunKey& run) {
  // A line paying 120 on an instalment with 100 open yields the row, while one paying exactly 100
  // does not. Instalments with nothing open are left out.
  return "Select 1 where exists(select * from DBA.APCollectionDtl a join DBA.vInvoiceToPay b on "
         "a.InvoiceNo = b.TrNo and a.SchNo =b.No_ where " +
         RunWhere(run) + " and a.Selected = 1 and a.Amount > b.Discrepancy and b.Discrepancy>0" +
         std::string(kPayable) + ")";
}

std::string RoundingQuery(const RunKey& run, long long type, long long ratePeriod,
                          std::string_view currency, const core::Decimal& rounding,
                          std::string_view trType, std::string_view checkSupplier) {
  // The sign is dropped here, so a rounding of -0.05 is sent as 0.05, whereas PaidCollRunCall
  // sends it signed.
  return "Select DBA.AP_CheckPaymentRunRounding(" + Quoted(run.site) + "," +
         std::to_string(run.sys) + ",'" + std::to_string(type) + "'," + std::to_string(ratePeriod) +
         "," + Quoted(currency) + "," + rounding.Abs().ToString() + "," + Quoted(trType) + "," +
         Quoted(checkSupplier) + ")";
}

std::string PaidCollRunCall(const PaymentValues& v) {
  bool check = v.type == static_cast<long long>(PaymentKind::Checks);
  bool isReturn = v.type == static_cast<long long>(PaymentKind::Return);
  auto only = [](bool own, const std::string& text) { return own ? text : std::string(); };
  // An amount of 100.00 against 99.95 allocated gives a rounding of 0.05, and 99.90 gives -0.05. A
  // return always sends 0.
  core::Decimal rounding = isReturn ? core::Decimal() : v.amount - v.totalAllocated;
  std::string type = std::to_string(v.type);
  // The arguments are positional, so a value that does not apply is sent empty or 0 rather than
  // left out. In arguments 12, 16 and 17 the SQL if picks by type, yet both branches are written
  // out and must stay well formed. For type 3, argument 17 is checkAmount; for the others it is
  // amount.
  return "Select DBA.AP_PaidCollRun(" + Quoted(v.run.site) + "," + std::to_string(v.run.sys) + "," +
         Quoted(v.entity) + "," + std::to_string(v.period) + "," + Quoted(v.login) + "," +
         Quoted(only(!isReturn, v.trType)) + ",'" + v.date.ToIso() + "'," +
         std::to_string(isReturn ? 0 : v.ratePeriod) + "," + type + "," + rounding.ToString() +
         "," + Quoted(only(!isReturn, v.roundingList)) + ",if " + type + " = 3 then " +
         Quoted(only(check, v.checkSupplier)) + " else " +
         Quoted(only(isReturn, v.returnSupplier)) + " endif," + Quoted(only(check, v.checkNo)) +
         "," + Quoted(only(check, v.bank)) + "," + std::to_string(check ? v.bankAccount : 0) +
         ",if " + type + " = 3 then '" + (check ? v.effective.ToIso() : std::string()) +
         "' else null endif,if " + type + " = 3 then " +
         (check ? v.checkAmount : core::Decimal()).ToString() + " else " + v.amount.ToString() +
         " endif," + Quoted(check ? v.checkCurrency : only(isReturn, v.returnCurrency)) + "," +
         Quoted(only(isReturn, v.returnNo)) + "," + Quoted(only(isReturn, v.batch)) + ")";
}

}  // namespace torva
