#pragma once
// The fixture of the advance allocation tests: the allocation tests' books with helpers
// that use the advance PA-1's line 1 on line 2 of a settled document, book one made from
// the advance list (APFXGLAdvAllocation), and read the advance allocations, journals and
// supplier balances back. Use on the test's thread.

#include <string>
#include <vector>

#include "tests/server/ledger/AllocationTest.h"

namespace ledgertest {

class AdvanceTest : public AllocationTest {
 protected:
  server::Status Use(long long sys, const std::string& amount, int fromMovt,
                     long long advLineNo = 1) {
    return server::PassThrough::Execute(
        "insert into DBA.RPAdvAllocation (SiteID, Sys, LineNo, AdvTrNo, AdvLineNo, Amount, "
        "FromMovt) values ('S1'," +
        std::to_string(sys) + ",2,'PA-1'," + std::to_string(advLineNo) + "," + amount + "," +
        std::to_string(fromMovt) + ")");
  }
  server::Status Book(long long sys, const std::string& batch = kBatch, long long lineNo = 2,
                      int period = 2) {
    return server::PassThrough::Execute("NoResultCall DBA.APFXGLAdvAllocation('S1'," +
                                        std::to_string(sys) + ",1," + std::to_string(lineNo) +
                                        ",'PA-1','E1'," + std::to_string(period) + ",'" + Login() +
                                        "','" + batch + "')");
  }
  // A dollar invoice of period 3 awaiting approval whose line 2 takes 300 of advances.
  void AddTakingInvoice(long long sys, const std::string& trNo) {
    Add({.sys = sys,
         .trNo = trNo,
         .kind = 1,
         .supplier = "SUP2",
         .period = 3,
         .ratePeriod = 3,
         .currency = "USD",
         .net = core::Decimal(200),
         .lines = {TestLine{"ITEM1", core::Decimal(500)}, TestLine{"ADV1", core::Decimal(-300)}}});
  }
  // The advance lines of a journal.
  std::string AdvanceLines(const std::string& journalNo) {
    std::string lines = JournalLines(journalNo), advance;
    size_t from = 0;
    while (from <= lines.size()) {
      size_t end = lines.find(';', from);
      std::string line =
          lines.substr(from, end == std::string::npos ? std::string::npos : end - from);
      if (line.rfind("ADV", 0) == 0) advance += (advance.empty() ? "" : ";") + line;
      if (end == std::string::npos) break;
      from = end + 1;
    }
    return advance;
  }
  // The advance allocations, the journals with their lines and the supplier balances.
  std::string Tables() {
    return testsupport::PassThroughRows(
               "select SiteID, Sys, LineNo, AdvTrNo, AdvLineNo, Amount, FromMovt, Booked, "
               "BookedPeriodID, JournalNo, AdvHome1, InvHome1, AdvHome2, InvHome2 from "
               "DBA.RPAdvAllocation order by Sys, LineNo") +
           "\n" + Journals() + "\n" +
           testsupport::PassThroughRows(
               "select SuppID, PeriodID, Purchase, CR_Adjust, DB_Adjust, Adv_DB, Adv_CR from "
               "DBA.APBalance order by SuppID, PeriodID");
  }
  // "booked period advHome1 invHome1 advHome2 invHome2" of the settled document's row.
  std::string Booking(long long sys) {
    auto rows = db_->QueryOnce(
        server::SqlText::Spell(*db_,
                               "SELECT {Booked}, {BookedPeriodID}, {AdvHome1}, {InvHome1}, "
                               "{AdvHome2}, {InvHome2} FROM {RPAdvAllocation} WHERE {Sys} = ?"),
        std::vector<server::SqlValue>{server::SqlValue::Integer(sys)});
    if (!rows || rows->rows.empty()) return "none";
    const server::SqlRow& r = rows->rows[0];
    std::string text = r[0].AsText() + " " + r[1].AsText();
    for (size_t c = 2; c < r.size(); ++c) text += " " + r[c].AsDecimal().ToString(4);
    return text;
  }
  std::string JournalOf(long long sys) {
    return std::string(
        core::Trim(Value(*db_, "SELECT {JournalNo} FROM {RPAdvAllocation} WHERE {Sys} = ?",
                         {server::SqlValue::Integer(sys)})
                       .AsText()));
  }
};

}  // namespace ledgertest
