// Random amounts of a PDECIMAL(19,4) column (up to fifteen digits before the point and
// four after, either sign), written through the record layer and as literals of the
// module's SQL text, come back exactly, sort in their exact order, compare exactly with
// literals, and add up in SQL exactly as Decimal adds them, alone and by group (and the
// groups' sums compare exactly), on each engine. TORVA_PROPERTY_CASES
// asks for more cases than the suite's 200.

#include <gtest/gtest.h>
#include <rapidcheck.h>

#include <algorithm>
#include <map>
#include <ostream>
#include <string>
#include <vector>

#include "platform/classlib/FileManager.h"
#include "platform/quarn/SqlPassThrough.h"
#include "platform/records/Record.h"
#include "platform/records/Schema.h"
#include "server/PassThrough.h"
#include "server/drivers/Transaction.h"
#include "tests/server/TestAmounts.h"
#include "tests/support/Engines.h"
#include "tests/support/Property.h"

namespace {

using core::Decimal;
using testsupport::TAM;

// One row to write: its amount, its group and how it is written.
struct Entry {
  Decimal amount;
  std::string group;
  bool asLiteral = false;    // in an insert's SQL text, else through the file manager
  bool fixedPlaces = false;  // the literal with its four places ("12.5000"), else shortest
};

void showValue(const Entry& entry, std::ostream& out) {
  out << entry.amount.ToString() << " in " << entry.group
      << (entry.asLiteral ? (entry.fixedPlaces ? " as a literal of four places" : " as a literal")
                          : " through the file manager");
}

// An amount of the column: up to fifteen whole digits, as many of them as chance gives
// (so that small and large amounts both come), and four decimals; now and then one of
// the extremes.
rc::Gen<Decimal> Amounts() {
  rc::Gen<Decimal> any = rc::gen::exec([] {
    int wholeDigits = *rc::gen::inRange(0, 16);
    long long limit = 1;
    for (int i = 0; i < wholeDigits; ++i) limit *= 10;
    long long whole = *rc::gen::inRange<long long>(0, limit);
    int fraction = *rc::gen::inRange(0, 10000);
    bool negative = *rc::gen::arbitrary<bool>();
    std::string places = std::to_string(fraction);
    places.insert(0, 4 - places.size(), '0');
    return *Decimal::Parse((negative ? "-" : "") + std::to_string(whole) + "." + places);
  });
  rc::Gen<Decimal> extremes = rc::gen::element(
      *Decimal::Parse("999999999999999.9999"), *Decimal::Parse("-999999999999999.9999"),
      *Decimal::Parse("0.0001"), *Decimal::Parse("-0.0001"), Decimal(0));
  return rc::gen::weightedOneOf<Decimal>({{9, any}, {1, extremes}});
}

rc::Gen<Entry> Entries() {
  return rc::gen::exec([] {
    Entry entry;
    entry.amount = *Amounts();
    entry.group = std::string(1, *rc::gen::inRange('A', 'E'));
    entry.asLiteral = *rc::gen::arbitrary<bool>();
    entry.fixedPlaces = *rc::gen::arbitrary<bool>();
    return entry;
  });
}

class ExactAmountsPropertyTest : public testsupport::DatabaseTest {
 protected:
  server::Database::Initializer Initializer() const override { return &records::CreateSchema; }

  // Writes the entries as rows 1, 2, ... ; the first refusal ends the case.
  static void Write(const std::vector<Entry>& entries) {
    classlib::FileManager& file = classlib::FileManager::ForFile("TESTAMOUNT");
    for (size_t i = 0; i < entries.size(); ++i) {
      const Entry& e = entries[i];
      std::string id = std::to_string(i + 1);
      if (e.asLiteral) {
        std::string amount = e.fixedPlaces ? e.amount.ToString(4) : e.amount.ToString();
        server::Status status = server::PassThrough::Execute(
            "insert into DBA.TestAmount (ID, Grp, Amount, Paid) values (" + id + ", '" + e.group +
            "', " + amount + ", 0)");
        RC_ASSERT(status.Message() == std::string());
      } else {
        records::ClearRecord(TAM());
        TAM().ID = static_cast<core::LONG>(i + 1);
        TAM().Grp = e.group;
        TAM().Amount = e.amount;
        RC_ASSERT(file.Insert() == 0);
      }
    }
  }

  // Every row read back through the file manager, in the order of the primary key.
  static std::vector<Decimal> ReadThroughFileManager() {
    classlib::FileManager& file = classlib::FileManager::ForFile("TESTAMOUNT");
    std::vector<Decimal> amounts;
    file.Set("PK");
    while (file.Next() == 0) amounts.push_back(TAM().Amount);
    return amounts;
  }

  static server::QueryResult Rows(const std::string& sql) {
    auto result = server::PassThrough::Query(sql);
    RC_ASSERT(result.Ok());
    return std::move(result).Value();
  }
};

TEST_P(ExactAmountsPropertyTest, EveryAmountAndEverySumComesBackExactly) {
  if (!Ready()) return;
  testsupport::CheckProperty([this] {
    std::vector<Entry> entries = *rc::gen::container<std::vector<Entry>>(
        static_cast<size_t>(*rc::gen::inRange(1, 26)), Entries());
    // Each case leaves nothing behind for the next one.
    server::Transaction transaction(*db_);
    RC_ASSERT(transaction.Started().Message() == std::string());
    Write(entries);

    std::vector<Decimal> written;
    for (const Entry& e : entries) written.push_back(e.amount);
    RC_ASSERT(ReadThroughFileManager() == written);

    // In the order of the amounts, by the engine's own sort.
    std::vector<std::pair<Decimal, long long>> sorted;
    for (size_t i = 0; i < entries.size(); ++i)
      sorted.push_back({entries[i].amount, static_cast<long long>(i + 1)});
    std::sort(sorted.begin(), sorted.end());
    server::QueryResult byAmount =
        Rows("select ID, Amount from DBA.TestAmount order by Amount, ID");
    RC_ASSERT(byAmount.rows.size() == sorted.size());
    for (size_t r = 0; r < sorted.size(); ++r) {
      RC_ASSERT(byAmount.rows[r][0].AsInteger() == sorted[r].second);
      RC_ASSERT(byAmount.rows[r][1].AsDecimal() == sorted[r].first);
    }

    Decimal total;
    std::map<std::string, std::pair<Decimal, long long>> groups;
    for (const Entry& e : entries) {
      total += e.amount;
      groups[e.group].first += e.amount;
      ++groups[e.group].second;
    }
    RC_ASSERT(Rows("select sum(Amount) from DBA.TestAmount").rows.at(0).at(0).AsDecimal() == total);
    if (total.IntegerDigits() <= 15) {
      // The pass-through's number field, DECIMAL(19,4), holds the sum as it is.
      RC_ASSERT(quarn::QueryNumber("select sum(Amount) from DBA.TestAmount") == total);
    }
    server::QueryResult grouped =
        Rows("select Grp, sum(Amount), count(*) from DBA.TestAmount group by Grp order by Grp");
    RC_ASSERT(grouped.rows.size() == groups.size());
    size_t g = 0;
    for (const auto& [group, sum] : groups) {
      RC_ASSERT(grouped.rows[g][0].AsText() == group);
      RC_ASSERT(grouped.rows[g][1].AsDecimal() == sum.first);
      RC_ASSERT(grouped.rows[g][2].AsInteger() == sum.second);
      ++g;
    }

    // The groups whose sum is above nothing, whatever the sums' length.
    std::string positive;
    for (const auto& [group, sum] : groups) positive += sum.first > Decimal(0) ? group : "";
    std::string found;
    for (const auto& row :
         Rows("select Grp from DBA.TestAmount group by Grp having sum(Amount) > 0 order by Grp")
             .rows)
      found += row[0].AsText();
    RC_ASSERT(found == positive);

    // One of the amounts, as a literal, finds exactly the rows equal to it and beyond it.
    const Decimal& probe = entries[*rc::gen::inRange<size_t>(0, entries.size())].amount;
    long long equal = std::count(written.begin(), written.end(), probe);
    long long above =
        std::count_if(written.begin(), written.end(), [&](const Decimal& a) { return a > probe; });
    server::QueryResult counts = Rows("select sum(case when Amount = " + probe.ToString(4) +
                                      " then 1 else 0 end), sum(case when Amount > " +
                                      probe.ToString() + " then 1 else 0 end) from DBA.TestAmount");
    RC_ASSERT(counts.rows.at(0).at(0).AsInteger() == equal);
    RC_ASSERT(counts.rows.at(0).at(1).AsInteger() == above);
  });
}

TORVA_FOR_EACH_ENGINE(ExactAmountsPropertyTest);

}  // namespace
