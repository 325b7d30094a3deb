#pragma once
// Which contra-account lists of the cash module may pay a line of a payment run's sheet:
// a list that pays documents and allocates them, not blocked, on an AP system account of
// the run's entity that is the AP account of the invoice's supplier, in the invoice's
// currency or in none fixed; for a Cash or Bank line not on a cash or bank account, for an
// AP Checks line on any; for a Return line or one without type none; and, where the
// company limits counter accounts to the login's entities, only in one of them. The
// contra-list lookup lists by it and the line editor checks a typed list by it, so the two
// never disagree. Used on the calling thread (queries through its pass-through).

#include <optional>
#include <string>
#include <string_view>

#include "platform/core/FieldTypes.h"
#include "torva/payrun/PaymentSheetRules.h"

namespace torva {

// What the filter compares with, as the line being edited gives it.
struct ContraListLine {
  std::string currency;                 // the invoice's
  std::string entity;                   // the run's
  std::optional<core::LONG> apAccount;  // the supplier's AP account in the entity
  core::SHORT type = 0;                 // the line's payment type
  std::string login;
};

// The line in the buffers: the invoice in RPTransHdr, the run in APCollection, the type in
// PaymentRunType, the login; the supplier's AP account read for the run's entity (none
// when the supplier or its G/L group row is missing, or the query failed).
ContraListLine ContraListOfSheetLine();

// The supplier's AP account (APG2:AP_Acc of its G/L group in the entity) and whether it
// is fixed to a currency; none when the supplier, its group row or the account is missing
// (or the question failed, its message shown).
std::optional<LineAccount> SupplierAPAccount(std::string_view supplier, std::string_view entity);

// The condition on CAContraAccList (alias CAC5) joined with its GLCOA account (alias
// GLC7), module SQL with the values as literals. A line without an AP account keeps no
// row.
std::string ContraListFilter(const ContraListLine& line);

// Whether the list is one the filter keeps for the line; nothing when the question failed
// (the driver's message shown).
std::optional<bool> ContraListOffered(std::string_view listID, const ContraListLine& line);

}  // namespace torva
