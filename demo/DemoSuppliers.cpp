/*
 * Makes a supplier from its number alone, using a fixed table of names. The table is walked round
 * and round, and each entry's group decides the currency, credit days, ledger group, price list
 * and business type.
 */
#include "demo/DemoSuppliers.h"

#include <array>
#include <cstdio>
#include <string_view>

#include "demo/DemoFacts.h"

namespace demo {
namespace {

struct Named {
  std::string_view name;
  std::string_view city;
  std::string_view country;
  int groupA;
};

// The order matters: the position sets the supplier's number, and the first entry is the parent
// named by "S00001".
constexpr std::array<Named, 12> kNamed{{
    {"PT Sumber Kertas Abadi", "Jakarta", "ID", 1},
    {"PT Mitra Kantor Sejahtera", "Jakarta", "ID", 1},
    {"CV Karya Mandiri", "Surabaya", "ID", 1},
    {"PT Nusantara Logistik", "Surabaya", "ID", 3},
    {"PT Bersih Selalu", "Jakarta", "ID", 3},
    {"CV Kopi Tiga Gunung", "Malang", "ID", 1},
    {"Pacific Components Pte Ltd", "Singapore", "SG", 2},
    {"PT Sentosa Mebel", "Surabaya", "ID", 1},
    {"Harbor Digital Supply Inc", "San Jose", "US", 2},
    {"PT Dapur Nusantara Katering", "Jakarta", "ID", 3},
    {"PT Duta Elektronika", "Jakarta", "ID", 1},
    {"CV Angkasa Servis", "Sidoarjo", "ID", 3},
}};

// The country is tested first, so a city counts only within "ID": Malang gives 2, Singapore 3.
int RegionOf(std::string_view city, std::string_view country) {
  if (country != "ID") return 3;
  return city == "Jakarta" ? 1 : 2;
}

}  // namespace

// The number must not be negative. Number 14 takes entry 2 in round 1, giving "S00015" and "CV
// Karya Mandiri 2".
DemoSupplier SupplierAt(int number) {
  const Named& named = kNamed[static_cast<size_t>(number) % kNamed.size()];
  int round = number / static_cast<int>(kNamed.size());
  char id[16];
  std::snprintf(id, sizeof id, "S%05d", number + 1);
  DemoSupplier s;
  s.suppID = id;
  s.name = std::string(named.name) + (round == 0 ? "" : " " + std::to_string(round + 1));
  s.city = named.city;
  s.countryID = named.country;
  s.currencyID = std::string(named.groupA == 2 ? kSecondCurrency : kHomeCurrency);
  s.groupA = named.groupA;
  s.groupB = RegionOf(named.city, named.country);
  s.creditDays = named.groupA == 3 ? 14 : 30;
  bool imports = named.groupA == 2;
  s.glGroup = imports ? "IMPORT" : "LOCAL";
  s.terms = s.creditDays == 14 ? "N14" : "N30";
  s.priceList = imports ? "P-IMPORT" : (named.groupA == 1 ? "P-LOCAL" : "");
  // CV Karya Mandiri and PT Sentosa Mebel belong to PT Sumber Kertas Abadi.
  bool child = round == 0 && (named.name == "CV Karya Mandiri" || named.name == "PT Sentosa Mebel");
  // Only the first round has children; a repeated name such as number 14 is its own parent.
  s.parentID = child ? "S00001" : s.suppID;
  s.businessType = named.groupA == 3 ? "SVC" : (imports ? "DIST" : "MFG");
  return s;
}

}  // namespace demo
