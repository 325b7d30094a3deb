#pragma once
// The demo's suppliers, one for each number from 0: the first dozen are named companies
// of the demo, the others are made from those names so that large books have as many
// suppliers as they ask for. The same number always gives the same supplier. Two of the
// named ones belong to the first: its supplier is their parent. Stateless.

#include <string>

namespace demo {

struct DemoSupplier {
  std::string suppID;  // "S00001" for number 0
  std::string name;
  std::string city;
  std::string countryID;
  std::string currencyID;
  int groupA = 0;  // 1 local goods, 2 imports, 3 services
  int groupB = 0;  // 1 Jakarta, 2 East Java, 3 overseas
  int creditDays = 30;
  std::string glGroup;       // "LOCAL" or "IMPORT"
  std::string terms;         // "N14" or "N30"
  std::string priceList;     // a purchase price list, or empty
  std::string parentID;      // the supplier itself, or the company it belongs to
  std::string businessType;  // the code of extra field 1
};

DemoSupplier SupplierAt(int number);

}  // namespace demo
