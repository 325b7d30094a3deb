// The demo's supplier master: the countries and terms its suppliers name, the purchase
// price lists, two AP G/L integration groups (local suppliers invoicing in rupiah,
// importers in US dollars) with their accounts in both companies, the codes of two extra
// fields (the business type, which is checked, and a rating), the settings that show them
// with the item tax groups and the parents; then each supplier's bank accounts, a few item
// tax groups and the opening balances of the first period.

#include <string>
#include <string_view>

#include "demo/DemoAccounts.h"
#include "demo/DemoCompany.h"
#include "demo/DemoFacts.h"
#include "demo/DemoReports.h"
#include "demo/DemoRows.h"
#include "demo/DemoSuppliers.h"
#include "demo/DemoWriters.h"
#include "platform/core/Decimal.h"
#include "platform/quarn/records/AP.h"
#include "platform/quarn/records/IN.h"
#include "platform/quarn/records/PX.h"

namespace demo {
namespace {

server::Status WriteCountriesAndTerms() {
  const std::pair<const char*, const char*> countries[] = {
      {"ID", "Indonesia"}, {"SG", "Singapore"}, {"US", "United States"}};
  for (auto [id, name] : countries) {
    quarn::PXCountry country;
    country.CountryID = id;
    country.Name_ = name;
    if (server::Status s = AddRow("PXCOUNTRY", country); !s) return s;
  }
  struct {
    const char* id;
    const char* description;
    core::SHORT days;
  } const terms[] = {{"COD", "Cash on delivery", 0},
                     {"N14", "Net 14 days", 14},
                     {"N30", "Net 30 days", 30},
                     {"N60", "Net 60 days", 60}};
  for (const auto& t : terms) {
    quarn::PXTopid term;
    term.TOP_ID = t.id;
    term.Description = t.description;
    term.TOP_days = t.days;
    if (server::Status s = AddRow("PXTOPID", term); !s) return s;
  }
  struct {
    const char* id;
    const char* description;
    const char* kind;  // P purchases, S sales
  } const priceLists[] = {{"P-LOCAL", "Local purchase prices", "P"},
                          {"P-IMPORT", "Import purchase prices", "P"},
                          {"S-RETAIL", "Retail sales prices", "S"}};
  for (const auto& p : priceLists) {
    quarn::INPriceMaster price;
    price.PriceID = p.id;
    price.Description = p.description;
    price.SP = p.kind;
    if (server::Status s = AddRow("INPRICEMASTER", price); !s) return s;
  }
  return server::Status::Ok();
}

// Each group's accounts in both companies: the payable of its currency, the goods received
// not invoiced, input VAT, advances and the exchange results.
server::Status WriteGLGroups() {
  const std::pair<const char*, const char*> groups[] = {{"LOCAL", "Local suppliers"},
                                                        {"IMPORT", "Importers"}};
  for (auto [id, description] : groups) {
    quarn::APGLGroup group;
    group.ID = id;
    group.Description = description;
    if (server::Status s = AddRow("APGLGROUP", group); !s) return s;
    for (const DemoEntity& entity : kEntities) {
      quarn::APGLGroupDtl accounts;
      accounts.ID = id;
      accounts.EntityID = entity.entityID;
      accounts.AP_Acc = AccountID(entity, std::string_view(id) == "LOCAL" ? "2-1100" : "2-1110");
      accounts.AP_TempAcc = AccountID(entity, "2-1200");
      accounts.VAT = AccountID(entity, "1-1500");
      accounts.AP_Advance = AccountID(entity, "1-1600");
      accounts.AP_Realized = AccountID(entity, "7-1100");
      accounts.AP_Unrealized = AccountID(entity, "7-1200");
      // The purchases and returns of items whose group is not set up for the entity.
      accounts.Purchase_Acc = AccountID(entity, "5-1000");
      accounts.Purchase_TempAcc = AccountID(entity, "2-1200");
      accounts.PurchaseReturn_Acc = AccountID(entity, "5-1000");
      accounts.PurchaseReturn_TempAcc = AccountID(entity, "2-1200");
      if (server::Status s = AddRow("APGLGROUPDTL", accounts); !s) return s;
    }
  }
  return server::Status::Ok();
}

server::Status WriteExtraFields() {
  struct {
    const char* id;
    const char* description;
    core::SHORT field;
  } const codes[] = {{"MFG", "Manufacturer", 1},     {"DIST", "Distributor", 1},
                     {"SVC", "Service provider", 1}, {"A", "Preferred", 2},
                     {"B", "Approved", 2},           {"C", "On probation", 2}};
  for (const auto& c : codes) {
    quarn::APSuppExtFields code;
    code.ID = c.id;
    code.Description = c.description;
    code.ExtFieldsType = c.field;
    if (server::Status s = AddRow("APSUPPEXTFIELDS", code); !s) return s;
  }
  const std::pair<const char*, const char*> settings[] = {{"AP_Supp1Name", "Business Type :"},
                                                          {"AP_Supp1Val", "1"},
                                                          {"AP_Supp2Name", "Rating :"},
                                                          {"UseSupplierTaxGroup_", "1"}};
  for (auto [name, value] : settings) {
    if (server::Status s = WriteSetting(name, value); !s) return s;
  }
  return server::Status::Ok();
}

// One bank account per supplier, a second one in US dollars for the importers.
server::Status WriteBanks(const DemoSupplier& supplier) {
  quarn::APSupplierBank bank;
  bank.SuppID = supplier.suppID;
  bank.No = 1;
  bank.CurrencyID = kHomeCurrency;
  bank.BankName = "Bank Central Asia";
  bank.BankAddress = "Jl. M.H. Thamrin No. 1, Jakarta";
  bank.AccountHolder = supplier.name.substr(0, 50);
  bank.AccountNo = "0" + supplier.suppID.substr(1) + "-01";
  if (server::Status s = AddRow("APSUPPLIERBANK", bank); !s) return s;
  if (supplier.currencyID != kSecondCurrency) return server::Status::Ok();
  bank.No = 2;
  bank.CurrencyID = kSecondCurrency;
  bank.BankName = "Bank Mandiri";
  bank.BankAddress = "Jl. Jend. Gatot Subroto Kav. 36, Jakarta";
  bank.AccountNo = "1" + supplier.suppID.substr(1) + "-02";
  return AddRow("APSUPPLIERBANK", bank);
}

// The caterer's lunches are taxed when bought from the cleaning company.
server::Status WriteTaxGroups() {
  const std::pair<const char*, const char*> rows[] = {{"S00005", "SRV-RICE"},
                                                      {"S00010", "SRV-CLEAN"}};
  for (auto [supplier, item] : rows) {
    quarn::APSupplierTaxGroup group;
    group.SuppID = supplier;
    group.ItemID = item;
    group.TaxGroupID = kVatGroup;
    group.ChangedBy = "ADMIN";
    if (server::Status s = AddRow("APSUPPLIERTAXGROUP", group); !s) return s;
  }
  return server::Status::Ok();
}

// What each supplier was owed when the books start, in the first company.
server::Status WriteOpeningBalance(int number, const DemoSupplier& supplier) {
  quarn::APBalance balance;
  balance.SuppID = supplier.suppID;
  balance.PeriodID = kOpeningPeriod;
  balance.EntityID = kEntities[0].entityID;
  balance.Beginning = core::Decimal(2'500'000LL * (number % 7 + 1));
  balance.VAT_Begin = core::Decimal(275'000LL * (number % 7 + 1));
  return AddRow("APBALANCE", balance);
}

// The logins keep their AP preferences in the database, where the suppliers' lists find
// the range of groups A each may see: every group.
server::Status WriteGroupRanges() {
  if (server::Status s = WriteSetting("QEV_UserLimited", "1"); !s) return s;
  for (std::string_view login : {kAdministrator, kClerk}) {
    for (auto [key, value] :
         {std::pair{"Glo:FromSuppGroup", "0"}, {"Glo:ToSuppGroup", "9999999"}}) {
      quarn::PXPreserved preference;
      preference.Module = "AP";
      preference.LoginID = login;
      preference.Section = "Preserved";
      preference.Name = key;
      preference.Value = value;
      if (server::Status s = AddRow("PXPRESERVED", preference); !s) return s;
    }
  }
  return server::Status::Ok();
}

}  // namespace

server::Status WriteSupplierMaster() {
  for (auto write :
       {&WriteCountriesAndTerms, &WriteGLGroups, &WriteExtraFields, &WriteGroupRanges}) {
    if (server::Status s = write(); !s) return s;
  }
  return RegisterReports({{"1010027", "AP_Supplier.rpt"}, {"1010032", "AP_GLGroup.rpt"}});
}

server::Status WriteSupplierDetails(int count) {
  for (int number = 0; number < count; ++number) {
    DemoSupplier supplier = SupplierAt(number);
    if (server::Status s = WriteBanks(supplier); !s) return s;
    if (server::Status s = WriteOpeningBalance(number, supplier); !s) return s;
  }
  return count >= 10 ? WriteTaxGroups() : server::Status::Ok();
}

}  // namespace demo
