/*
 * Decides which contra lists a payment line may take, as SQL text and as a check on one list.
 * ContraListOfSheetLine collects the values from the record buffers and the thread's payment type,
 * so these must be filled first. ContraListFilter turns the values into a condition, and
 * ContraListOffered counts the rows of one list id under that same condition.
 */
#include "torva/payrun/ContraListFilter.h"

#include "platform/core/SqlText.h"
#include "platform/core/Text.h"
#include "platform/quarn/Globals.h"
#include "platform/quarn/SqlPassThrough.h"
#include "platform/quarn/browse/BrowseProfile.h"
#include "platform/quarn/records/APPaymentRun.h"
#include "platform/quarn/records/RP.h"
#include "torva/payrun/PaymentRunType.h"

namespace torva {
namespace {

// The system-account kind of an AP account.
constexpr int kAPSystemAccount = 3;
// A cash account of the cash module that is no cash or bank account.
constexpr int kNoCashOrBank = 4;

std::string Quoted(std::string_view text) {
  // The text is clipped and escaped first and the quotes are added last, so the escape never
  // touches the enclosing quotes.
  return "'" + core::SqlEscape(core::Clip(text)) + "'";
}

// Cash and Bank pay from a cash or bank account, so that account is no counter account
// of theirs; a check may take any; the other types take none.
std::string TypeCondition(core::SHORT type) {
  switch (type) {
    case kPayByCash:
    case kPayByBank:
      // The subquery refers to CAC5, so the text works only in a query that uses this alias. An
      // account without a CACashAccounts row passes, as does one whose rows all have CB_ 4.
      return " and not exists (select 1 from DBA.CACashAccounts where COAID = CAC5.\"COAID\" "
             "and CB_ <> " + std::to_string(kNoCashOrBank) + ")";
    case kPayByCheck:
      return "";
    default:
      return " and " + std::string(quarn::kNoRows);
  }
}

std::optional<core::LONG> AccountNumber(const std::optional<LineAccount>& account) {
  if (!account) return std::nullopt;
  return account->coaid;
}

}  // namespace

std::optional<LineAccount> SupplierAPAccount(std::string_view supplier, std::string_view entity) {
  // Both questions below share this text, so the account and its currency flag are read through
  // the same joins and values.
  std::string from =
      " from DBA.APSupplier s join DBA.APGLGroupDtl g on g.ID = s.GL_GroupID join DBA.GLCOA c "
      "on c.COAID = g.AP_Acc where s.SuppID = " + Quoted(supplier) +
      " and g.EntityID = " + Quoted(entity);
  std::optional<core::LONG> account = quarn::AskCount("select g.AP_Acc" + from);
  // An account number of 0 counts as no account, just like a failed query.
  if (!account || *account == 0) return std::nullopt;
  std::optional<core::LONG> fixed = quarn::AskCount("select c.FixedCcy" + from);
  if (!fixed) return std::nullopt;
  return LineAccount{.coaid = *account, .fixedCurrency = *fixed == 1};
}

ContraListLine ContraListOfSheetLine() {
  std::string entity(core::Clip(quarn::APC().EntityID.View()));
  return {.currency = std::string(core::Clip(quarn::RPT().CurrencyID.View())),
          .entity = entity,
          .apAccount = AccountNumber(SupplierAPAccount(quarn::RPT().SuppID.View(), entity)),
          .type = PaymentRunType(),
          .login = quarn::CurrentLoginText()};
}

std::string ContraListFilter(const ContraListLine& line) {
  // This return also guards the dereference of apAccount below.
  if (!line.apAccount) return quarn::kNoRows;
  // A USD line with AP account 2100 keeps lists on COAID 2100 if that account has FixedCcy 0, or
  // FixedCcy 1 with currency USD. A null Blocked counts as not blocked.
  return "CAC5.\"ConnType\" = 1 and CAC5.\"PmtAlloc_\" = 1 and ((GLC7.\"FixedCcy\" = 1 and "
         "GLC7.\"CurrencyID\" = " + Quoted(line.currency) + ") or GLC7.\"FixedCcy\" = 0) and "
         "CAC5.\"Blocked_\" = 0 and (GLC7.\"Blocked\" = 0 or GLC7.\"Blocked\" is null) and "
         "GLC7.\"SystemAcc_\" = " + std::to_string(kAPSystemAccount) +
         " and GLC7.\"EntityID\" = " + Quoted(line.entity) +
         " and GLC7.\"COAID\" = " + std::to_string(*line.apAccount) + TypeCondition(line.type) +
         " and (GetConfig('QEV_CounterAcc_UserLimited','G','G',0)=0 or "
         "(GetConfig('QEV_CounterAcc_UserLimited','G','G',0)=1 and exists (select 1 from "
         "DBA.LoginEntities where EntityID=GLC7.\"EntityID\" and LoginID=" + Quoted(line.login) +
         ")))";
}

std::optional<bool> ContraListOffered(std::string_view listID, const ContraListLine& line) {
  std::optional<core::LONG> offered = quarn::AskCount(
      "select count(*) from DBA.CAContraAccList CAC5 join DBA.GLCOA GLC7 on GLC7.\"COAID\" = "
      "CAC5.\"COAID\" where CAC5.\"ListID\" = " + Quoted(listID) + " and (" +
      ContraListFilter(line) + ")");
  // A failed query must stay distinct from a count of 0, which means the list is not offered.
  if (!offered) return std::nullopt;
  return *offered > 0;
}

}  // namespace torva
