/*
 * Draws random amounts and whole documents for RapidCheck properties and prints a document for a
 * counterexample. The kind is drawn early and decides the shape: kinds 1 and 2 sum their net and
 * tax from lines, while the others draw one amount and, except for kind 12, may split it over cost
 * centres. Amounts are put together as text from whole numbers, so no binary rounding gets in.
 */
#include "tests/server/ledger/RandomBooks.h"

#include <string>

namespace ledgertest {

void showValue(const TestDocument& d, std::ostream& out) {
  out << "{sys " << d.sys << ", kind " << d.kind << ", " << d.trNo << ", " << d.supplier << ", "
      << d.currency << " at " << d.ratePeriod << ", period " << d.period << ", net "
      << d.net.ToString() << ", tax " << d.tax.ToString() << ", " << d.lines.size() << " lines, "
      << d.costCentres.size() << " cost centres}";
}

// Zero is a possible result. The power of ten is kept in a long long, so digits and places must
// stay at 18 or below.
rc::Gen<Decimal> Amounts(int digits, int places) {
  return rc::gen::exec([digits, places] {
    long long limit = 1;
    for (int i = 0; i < digits; ++i) limit *= 10;
    long long whole = *rc::gen::inRange<long long>(0, limit);
    long long scale = 1;
    for (int i = 0; i < places; ++i) scale *= 10;
    long long fraction = places ? *rc::gen::inRange<long long>(0, scale) : 0;
    std::string text = std::to_string(whole);
    if (places) {
      std::string decimals = std::to_string(fraction);
      // Leading zeros are put back: with two places a drawn fraction of 5 becomes "05", giving
      // 37.05 and not 37.5.
      text += "." + std::string(static_cast<size_t>(places) - decimals.size(), '0') + decimals;
    }
    return *Decimal::Parse(text);
  });
}

rc::Gen<TestDocument> Documents(long long sys) {
  return rc::gen::exec([sys] {
    TestDocument d;
    d.sys = sys;
    d.kind = *rc::gen::element(1, 1, 2, 11, 12, 32);
    d.trNo = TypeOf(d.kind) + "-" + std::to_string(sys);
    d.supplier = *rc::gen::element<std::string>("SUP1", "SUP2");
    d.currency = *rc::gen::element<std::string>("IDR", "USD", "EUR");
    d.period = *rc::gen::weightedElement<int>({{1, 1}, {4, 2}, {2, 3}});
    d.ratePeriod = *rc::gen::weightedElement<int>({{10, d.period}, {4, 3}, {1, 9}});
    // True for euros as well: both foreign currencies get six whole digits and two places, the
    // home currency ten digits and zero to four places.
    bool dollars = d.currency != "IDR";
    int digits = dollars ? 6 : 10, places = dollars ? 2 : *rc::gen::inRange(0, 5);
    if (d.kind == 1 || d.kind == 2) {
      // The upper bound is exclusive, so there are at most four lines. None at all is possible in
      // period 1 alone, and the net is then drawn separately.
      int lines = *rc::gen::inRange(d.period == 1 ? 0 : 1, 5);
      for (int i = 0; i < lines; ++i) {
        TestLine line;
        line.item = *rc::gen::element<std::string>("ITEM1", "ITEM2", "ADV1");
        line.fromReceiving = *rc::gen::arbitrary<bool>();
        Decimal base = *Amounts(digits, places);
        if (line.item == "ADV1" && *rc::gen::arbitrary<bool>()) base = -base;
        if (*rc::gen::arbitrary<bool>()) {
          Decimal vat = *Amounts(digits - 1, places);
          Decimal lux = *rc::gen::element(Decimal(), *Amounts(digits - 2, places));
          line.tax = vat + lux;
          line.taxes = {{"VAT", vat}};
          if (!lux.IsZero()) line.taxes.push_back({"LUX", lux});
        }
        line.net = base + line.tax;
        d.net += line.net;
        d.tax += line.tax;
        d.lines.push_back(line);
      }
      if (lines == 0) d.net = *Amounts(digits, places);
    } else {
      Decimal x = *Amounts(digits, places);
      d.tax = *rc::gen::element(Decimal(), *Amounts(digits - 1, places));
      d.net = x + d.tax;
      if (d.kind != 12) {
        d.coaid = account::kContra;
        int splits = *rc::gen::inRange(0, 3);
        Decimal left = x;
        for (int i = 0; i < splits; ++i) {
          // The last share takes whatever is left, so the shares add up to x even where halving
          // had to round.
          Decimal share = i + 1 == splits ? left : (left / Decimal(2)).Round(places);
          left -= share;
          d.costCentres.push_back({1, "D" + std::to_string(i), share, share, Decimal()});
        }
      }
    }
    return d;
  });
}

}  // namespace ledgertest
