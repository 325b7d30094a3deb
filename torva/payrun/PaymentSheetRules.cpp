/*
 * Judges sheet lines from the values passed in, without reading buffers or the database.
 * SaveRefusedAt takes its focus control from TransactionTypeDropList, so the control refused at is
 * the one shown for that type.
 */
#include "torva/payrun/PaymentSheetRules.h"

#include "platform/core/Text.h"
#include "torva/payrun/PaymentRunType.h"

namespace torva {
namespace {

bool CashOrBank(core::SHORT type) {
  return type == kPayByCash || type == kPayByBank;
}

bool PaysThroughCash(core::SHORT type) {
  return CashOrBank(type) || type == kPayByCheck;
}

}  // namespace

bool ContraListStaysOnTypeChange(core::SHORT from, core::SHORT to) {
  // Cash to Bank keeps the list, and so does Return to AP Checks; Cash to AP Checks drops it.
  if (CashOrBank(from) && to == kPayByCheck) return false;
  if (from == kPayByCheck && to != kPayByCheck) return false;
  return true;
}

std::optional<std::string_view> TransactionTypeDropList(core::SHORT type) {
  switch (type) {
    case kPayByBank:
      return "?_TRTYPEDESCBANK";
    case kPayByCheck:
      return "?_TRTYPEDESCCHECK";
    case kPayByReturn:
      return std::nullopt;
    default:
      return "?_TRTYPEDESCCASH";
  }
}

std::string_view TransactionTypePrompt(core::SHORT type) {
  switch (type) {
    case kPayByBank:
      return "Bank Disbursement Type:";
    case kPayByCheck:
      return "Issue Check Type:";
    case kPayByReturn:
      return "";
    default:
      return "Cash Disbursement Type:";
  }
}

std::optional<std::string_view> SaveRefusedAt(const SheetLineValues& line) {
  if (line.type == 0) return "?_TYPE";
  // Text of blanks alone counts as missing, because it is clipped before the test.
  if (PaysThroughCash(line.type) && core::Clip(line.transactionType).empty())
    return TransactionTypeDropList(line.type);
  if (line.type != kPayByReturn && core::Clip(line.contraList).empty()) return "?_LISTID";
  if (line.amount.IsZero()) return "?_AMOUNT";
  return std::nullopt;
}

bool CarriesContraList(const CarriedLine& carried, const std::optional<LineAccount>& reached,
                       std::string_view reachedCurrency) {
  // The test for 0 keeps two suppliers without an AP account from matching each other.
  if (!reached || reached->coaid == 0 || reached->coaid != carried.apAccount) return false;
  return !reached->fixedCurrency || core::Clip(reachedCurrency) == core::Clip(carried.currency);
}

bool PaysMoreThanOpen(const core::Decimal& amount, const core::Decimal& open) {
  // An amount of 100.004 against 100.00 open is not more, but 100.01 is.
  return amount.Round(2) > open.Round(2);
}

}  // namespace torva
