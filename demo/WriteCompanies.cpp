// The demo's companies and what every document of theirs leans on: the two entities and
// their sites, the currencies with the settings that make IDR the home currency, the
// months of the year as accounting periods, the rate types with each month's rate periods
// and rates, and VAT at 11%.

#include <string>
#include <utility>

#include "demo/DemoAccounts.h"
#include "demo/DemoRows.h"
#include "demo/DemoWriters.h"
#include "platform/core/Date.h"
#include "platform/quarn/records/IN.h"
#include "platform/quarn/records/PX.h"
#include "server/schema/SuiteSettings.h"

namespace demo {
namespace {

// Each writer fills records for one subject and hands them to AddRow, returning early with the
// first Status that fails; WriteCompanies runs the writers in turn and passes that failure to its
// own caller. The rows refer to each other through shared values rather than returned keys: the
// month number is both the accounting period's ID and its commercial rate period's ID, and the
// currency, rate type and tax codes are the same constants wherever they appear. The month names
// are indexed by month minus one, so kPeriods cannot exceed the twelve entries here.
constexpr const char* kMonthNames[] = {"January",   "February", "March",    "April",
                                       "May",       "June",     "July",     "August",
                                       "September", "October",  "November", "December"};

server::Status WriteEntitiesAndSites() {
  for (const DemoEntity& e : kEntities) {
    quarn::PXEntity entity;
    entity.EntityID = e.entityID;
    entity.Description = e.name;
    // AccountID takes the entity as well as the account code, so each entity's row gets IDs worked
    // out for that entity.
    entity.RoundingAcc = AccountID(e, kRoundingAccount);
    entity.SystemErrorAcc = AccountID(e, kSystemErrorAccount);
    if (server::Status s = AddRow("PXENTITY", entity); !s) return s;
    quarn::PXSite site;
    site.SiteID = e.siteID;
    site.Description = e.siteName;
    if (server::Status s = AddRow("PXSITE", site); !s) return s;
  }
  return server::Status::Ok();
}

server::Status WriteCurrencies() {
  struct {
    std::string_view id, description;
  } const currencies[] = {{kHomeCurrency, "Indonesian Rupiah"}, {kSecondCurrency, "US Dollar"}};
  for (const auto& c : currencies) {
    quarn::PXCurrency currency;
    currency.CurrencyID = c.id;
    currency.Description = c.description;
    if (server::Status s = AddRow("PXCURRENCY", currency); !s) return s;
  }
  // The settings hold the same IDs as the currency rows added above, so changing a constant moves
  // both together.
  if (server::Status s = WriteSetting(server::kHomeCurrencySetting, kHomeCurrency); !s) return s;
  return WriteSetting(server::kSecondCurrencySetting, kSecondCurrency);
}

server::Status WritePeriods() {
  for (int month = 1; month <= kPeriods; ++month) {
    quarn::PXPeriod period;
    period.PeriodID = month;
    period.Description = std::string(kMonthNames[month - 1]) + " " + std::to_string(kYear);
    // FromYmd's result is dereferenced unchecked, which holds because day 1 exists in every month
    // from 1 to 12.
    period.StartDate = *core::Date::FromYmd(kYear, month, 1);
    period.EndDate = core::Date::LastDayOfMonth(kYear, month);
    period.Year = static_cast<core::SHORT>(kYear);
    period.Month = static_cast<core::SHORT>(month);
    period.BeginningPeriod = month == kOpeningPeriod ? 1 : 0;
    period.ClosingRateID = month;  // the month's commercial rate period
    if (server::Status s = AddRow("PXPERIOD", period); !s) return s;
  }
  return server::Status::Ok();
}

// WriteRates puts these same two constants in its rate periods, so a rate type added here has no
// rates until that function writes some.
server::Status WriteRateTypes() {
  struct {
    std::string_view type, description;
  } const types[] = {{kCommercialRateType, "Bank Indonesia mid rate"},
                     {kTaxRateType, "Tax office rate"}};
  for (const auto& t : types) {
    quarn::PXXRType type;
    type.XRType = t.type;
    type.Description = t.description;
    if (server::Status s = AddRow("PXXRTYPE", type); !s) return s;
  }
  return server::Status::Ok();
}

// Each month has a commercial and a tax rate period, each with the rates against the home
// currency: one rupiah for a rupiah, and the month's rupiah for a dollar (the tax office's
// rate a little above the bank's).
server::Status WriteRates() {
  for (int month = 1; month <= kPeriods; ++month) {
    core::Date first = *core::Date::FromYmd(kYear, month, 1);
    core::Date last = core::Date::LastDayOfMonth(kYear, month);
    quarn::PXXRPeriod commercial;
    // This must stay equal to the ClosingRateID set in WritePeriods: March closes on rate period
    // 3.
    commercial.XRPeriod = month;
    commercial.Date1 = first;
    commercial.Date2 = last;
    commercial.XRType = kCommercialRateType;
    if (server::Status s = AddRow("PXXRPERIOD", commercial); !s) return s;
    quarn::PXXRPeriodTax tax;
    // Tax periods are numbered after all the commercial ones, so the two kinds never share a
    // number in PXXRATE. With twelve periods March has 3 and 15, and WriteDebitAdjustments relies
    // on that by computing 12 plus the month.
    tax.XRPeriod = kPeriods + month;
    tax.Date1 = first;
    tax.Date2 = last;
    tax.XRType = kTaxRateType;
    if (server::Status s = AddRow("PXXRPERIODTAX", tax); !s) return s;
    for (core::LONG period : {commercial.XRPeriod, tax.XRPeriod}) {
      // The tax rate is the month's rate plus 25 rupiah: 16,000 would become 16,025.
      long long dollar = RupiahPerDollar(month) + (period == tax.XRPeriod ? 25 : 0);
      // The first pair is spelled out to fix the list's element type; the second, in bare braces,
      // converts to it, so the dollar rate has to be a long long. Two rate periods by two
      // currencies make four rows a month.
      for (auto [currency, rate] : {std::pair{kHomeCurrency, 1LL}, {kSecondCurrency, dollar}}) {
        quarn::PXXRate row;
        row.XRPeriod = period;
        // Rate counts units of Ccy1 for one unit of Ccy2, so the home currency stays in Ccy1 even
        // for its own rate of 1.
        row.Ccy1 = kHomeCurrency;
        row.Ccy2 = currency;
        row.Rate = static_cast<double>(rate);
        if (server::Status s = AddRow("PXXRATE", row); !s) return s;
      }
    }
  }
  return server::Status::Ok();
}

// A tax group carries no percentage itself: the detail row joins group to tax type and holds the
// rate. The untaxed group gets no detail row, and so no rate.
server::Status WriteTax() {
  quarn::PXTaxType vat;
  vat.TypeID = kVatType;
  vat.Description = "Value added tax (PPN)";
  vat.RoundTo = 1;  // whole rupiah
  if (server::Status s = AddRow("PXTAXTYPE", vat); !s) return s;

  quarn::INTaxGroup taxed;
  taxed.ID = kVatGroup;
  // Built from the constant that also sets the detail's rate, so the label cannot drift from it:
  // 11 gives "VAT 11%".
  taxed.Description = "VAT " + std::to_string(kVatPercent) + "%";
  if (server::Status s = AddRow("INTAXGROUP", taxed); !s) return s;
  quarn::INTaxDetail rate;
  rate.ID = kVatGroup;
  rate.TypeID = kVatType;
  rate.Rate = kVatPercent;
  if (server::Status s = AddRow("INTAXDETAIL", rate); !s) return s;

  quarn::INTaxGroup untaxed;
  untaxed.ID = "NOTAX";
  untaxed.Description = "Not taxed";
  return AddRow("INTAXGROUP", untaxed);
}

}  // namespace

// Defined outside the unnamed namespace, so it can be called from other source files; it always
// writes both scopes as "G".
server::Status WriteSetting(std::string_view name, std::string_view value) {
  quarn::PXConfig setting;
  setting.Name = name;
  setting.Scope1 = "G";
  setting.Scope2 = "G";
  setting.Value = value;
  return AddRow("PXCONFIG", setting);
}

server::Status WriteCompanies() {
  // The list order is the run order, and a writer left out of the list never runs.
  for (server::Status (*write)() : {&WriteEntitiesAndSites, &WriteCurrencies, &WritePeriods,
                                    &WriteRateTypes, &WriteRates, &WriteTax}) {
    if (server::Status s = write(); !s) return s;
  }
  return server::Status::Ok();
}

}  // namespace demo
