#pragma once
// What the demo company is made of, for its writers and for whoever checks what they
// wrote: its two companies with the site each works from, the accounting year with its
// opening-balance period, the two currencies, the rate and tax types, and how the codes of
// its transaction types are made.

#include <array>
#include <string>
#include <string_view>

namespace demo {

struct DemoEntity {
  std::string_view entityID;
  std::string_view name;
  std::string_view siteID;  // the site its documents are issued at
  std::string_view siteName;
  char typeSuffix;   // the last character of its transaction types' codes
  int firstAccount;  // the COAID of its first account; the others follow
};

inline constexpr std::array<DemoEntity, 2> kEntities{{
    {"SMJ", "PT Sinar Maju Jaya", "JKT", "Jakarta", '1', 1001},
    {"CBN", "PT Cahaya Bintang Nusantara", "SBY", "Surabaya", '2', 2001},
}};

// The periods are the months of the year, numbered 1 to 12; the first is the
// opening-balance period.
inline constexpr int kYear = 2026;
inline constexpr int kPeriods = 12;
inline constexpr int kOpeningPeriod = 1;

inline constexpr std::string_view kHomeCurrency = "IDR";
inline constexpr std::string_view kSecondCurrency = "USD";

// The commercial rate type of documents and the tax rate type. The commercial rate
// period of month m is numbered m, the tax rate period 12 + m, so that the rates of both
// kinds can be told apart by their period number.
inline constexpr std::string_view kCommercialRateType = "BI";
inline constexpr std::string_view kTaxRateType = "TAX";

// Rupiah for one US dollar in the month's commercial rate period, as the rate tables
// hold it and the books convert by it.
inline constexpr long long RupiahPerDollar(int month) {
  return 16'150 + 35 * month - (month % 3) * 40;
}

// The tax type and the tax group of taxed purchases.
inline constexpr std::string_view kVatType = "VAT";
inline constexpr std::string_view kVatGroup = "VAT11";
inline constexpr int kVatPercent = 11;

// The code of one of an entity's transaction types: the kind ("PI" purchase invoice, "PR"
// purchase return, "PY" payment, "DN" debit note, "CN" credit note, "OB" opening
// invoice, "SI" sales invoice) and the entity's suffix.
inline std::string TypeCode(std::string_view kind, const DemoEntity& entity) {
  return std::string(kind) + entity.typeSuffix;
}

}  // namespace demo
