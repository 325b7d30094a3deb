// The demo's suppliers, each in a group of both supplier trees: tree A classifies what a
// supplier sells, tree B where it is; local suppliers invoice in rupiah, importers in US
// dollars.

#include <cctype>
#include <cstdio>

#include "demo/DemoFacts.h"
#include "demo/DemoRows.h"
#include "demo/DemoSuppliers.h"
#include "demo/DemoWriters.h"
#include "platform/core/Date.h"
#include "platform/quarn/records/AP.h"

namespace demo {
namespace {

std::string MailName(const std::string& name) {
  std::string mail;
  for (char c : name) {
    if (std::isalnum(static_cast<unsigned char>(c))) {
      mail += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
  }
  return mail.substr(0, 24);
}

quarn::APSupplier SupplierRow(int number) {
  DemoSupplier d = SupplierAt(number);
  quarn::APSupplier s;
  s.SuppID = d.suppID;
  s.SuppName = d.name;
  s.CurrencyID = d.currencyID;
  s.Address = "Jl. Industri Raya No. " + std::to_string(number % 200 + 1);
  s.City = d.city;
  s.CountryID = d.countryID;
  char phone[26];
  std::snprintf(phone, sizeof phone, "+62 21 555 %04d", number % 10000);
  s.Phones = phone;
  s.Email = "ap@" + MailName(d.name) + ".example";
  s.Contact_Acc = "Accounts receivable";
  s.GroupA_ID = d.groupA;
  s.GroupB_ID = d.groupB;
  s.CreditLimit = core::Decimal(d.currencyID == kHomeCurrency ? 500'000'000 : 50'000);
  s.CreditStatus = 1;  // normal
  s.CreditDays = static_cast<core::SHORT>(d.creditDays);
  if (d.countryID == "ID") {
    char npwp[26];
    std::snprintf(npwp, sizeof npwp, "01.%03d.%03d.%d-%03d.000", number % 1000, (number * 7) % 1000,
                  number % 10, number % 1000);
    s.TaxID = npwp;
    s.TaxName = d.name;
    s.TaxAddress = s.Address.Str() + ", " + d.city;
  }
  s.GL_GroupID = d.glGroup;
  s.TOP_ID = d.terms;
  s.PriceGroupID = d.priceList;
  s.ParentID = d.parentID;
  s.ExtraField1 = d.businessType;
  s.RegisterDate_Date = *core::Date::FromYmd(kYear, 1, 2);
  s.RegisterDate_Time = *core::Time::FromHms(9, 0, 0);
  s.AddedBy = "ADMIN";
  return s;
}

}  // namespace

server::Status WriteSuppliers(int count) {
  if (server::Status s = WriteSupplierTrees(); !s) return s;
  if (server::Status s = WriteSupplierMaster(); !s) return s;
  for (int number = 0; number < count; ++number) {
    if (server::Status s = AddRow("APSUPPLIER", SupplierRow(number)); !s) return s;
  }
  return WriteSupplierDetails(count);
}

}  // namespace demo
