#pragma once
// The rules of the payment sheet's line editor that depend on values alone: what a change
// of payment type does to the contra list entered, which control a save is refused at,
// and whether the choices carried over from the line just saved bring its contra list to
// the line reached. Pure functions; thread-safe.

#include <optional>
#include <string>
#include <string_view>

#include "platform/core/Decimal.h"
#include "platform/core/FieldTypes.h"

namespace torva {

// A contra list entered stays when the type changes, unless the change goes from Cash or
// Bank to AP Checks or from AP Checks to another type: the lists a check pays through
// are not those of cash and bank.
bool ContraListStaysOnTypeChange(core::SHORT from, core::SHORT to);

// What a save is checked on.
struct SheetLineValues {
  core::SHORT type = 0;
  std::string transactionType;  // the description the type's drop list shows
  std::string contraList;
  core::Decimal amount;
};

// The control a save is refused at, the first check that fails: no type, no transaction
// type of a Cash, Bank or AP Checks line (the type's drop list), no contra list of a line
// other than Return, no amount; nothing when the line may be saved.
std::optional<std::string_view> SaveRefusedAt(const SheetLineValues& line);

// The drop list of the transaction types of a payment type (a line without type shows
// the cash types); none for a Return line.
std::optional<std::string_view> TransactionTypeDropList(core::SHORT type);
// The prompt above it.
std::string_view TransactionTypePrompt(core::SHORT type);

// What a save carries to the line it moves to.
struct CarriedLine {
  core::SHORT type = 0;
  std::string transactionType;  // the code
  std::string contraList;
  core::LONG apAccount = 0;  // of the saved line's supplier in the run's entity; 0 none
  std::string currency;      // of the saved line's invoice
};

// The AP account of the line reached: its number and whether it is fixed to a currency.
struct LineAccount {
  core::LONG coaid = 0;
  bool fixedCurrency = false;
};

// The carried contra list goes to the line reached when its supplier posts to the same AP
// account and that account takes the line's currency (no fixed currency, or the carried
// one).
bool CarriesContraList(const CarriedLine& carried, const std::optional<LineAccount>& reached,
                       std::string_view reachedCurrency);

// An amount to pay above what the instalment still owes, both taken to cents.
bool PaysMoreThanOpen(const core::Decimal& amount, const core::Decimal& open);

}  // namespace torva
