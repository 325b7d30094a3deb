#pragma once
// The fixture of the allocation tests: the ledger's small books with the exchange accounts
// of group G1, the realised exchange journal type RFX of the AP settings, and helpers that
// add instalments, allocate through the module's calls, give documents their final
// numbers and read the allocation rows, journals and balances back. Use on the test's thread.

#include <string>
#include <vector>

#include "tests/server/ledger/LedgerTest.h"

namespace ledgertest {

namespace account {
inline constexpr long long kRealised = 9016;
inline constexpr long long kUnrealised = 9017;
}  // namespace account

class AllocationTest : public LedgerTest {
 protected:
  void SetUp() override {
    LedgerTest::SetUp();
    if (!Ready()) return;
    ASSERT_TRUE(Execute(*db_, "UPDATE {APGLGroupDtl} SET {AP_Realized} = ?, {AP_Unrealized} = ?",
                        {server::SqlValue::Integer(account::kRealised),
                         server::SqlValue::Integer(account::kUnrealised)}));
    ASSERT_TRUE(Insert(*db_, "GLJournalType",
                       {{"JournalType", server::SqlValue::Text("RFX")},
                        {"Description", server::SqlValue::Text("Realised exchange")},
                        {"System_", server::SqlValue::Integer(1)},
                        {"SystemType", server::SqlValue::Text("AP")}}));
    ASSERT_TRUE(Insert(*db_, "APTableNames",
                       {{"ID", server::SqlValue::Integer(1)},
                        {"RealizedJournalType", server::SqlValue::Text("RFX")}}));
  }

  void Instalment(long long sys, long long no, const Decimal& amount) {
    ASSERT_TRUE(Insert(*db_, "RPPmtSch",
                       {{"SiteID", server::SqlValue::Text("S1")}, {"Sys", server::SqlValue::Integer(sys)},
                        {"No_", server::SqlValue::Integer(no)},
                        {"DueDate", server::SqlValue::Text("2026-03-31")},
                        {"Amount", server::SqlValue::Number(amount)}}));
  }
  // An invoice of one line, with one instalment of its whole amount.
  void Invoice(long long sys, const std::string& trNo, const Decimal& net,
               const std::string& currency = "IDR", int period = 2, int ratePeriod = 2) {
    Add({.sys = sys, .trNo = trNo, .kind = 1, .supplier = currency == "IDR" ? "SUP1" : "SUP2",
         .period = period, .ratePeriod = ratePeriod, .currency = currency, .net = net,
         .lines = {TestLine{"ITEM1", net}}});
    Instalment(sys, 1, net);
  }
  // A payer with a temporary number, so that it can still be allocated.
  void Payer(long long sys, const std::string& trNo, const Decimal& net,
             const std::string& currency = "IDR", int period = 2, int ratePeriod = 2,
             int kind = 12) {
    Add({.sys = sys, .trNo = trNo, .kind = kind,
         .supplier = currency == "IDR" ? "SUP1" : "SUP2", .period = period,
         .ratePeriod = ratePeriod, .currency = currency, .net = net,
         .coaid = kind == 32 ? account::kContra : 0,
         .lines = kind == 2 ? std::vector<TestLine>{TestLine{"ITEM1", net}}
                            : std::vector<TestLine>{}});
  }
  server::Status Allocate(const std::string& trNo, long long invoiceSys, const std::string& amount,
                          long long schNo = 1, int mode = 0, long long no = 0) {
    return server::PassThrough::Execute(
        "NoResultCall DBA.RP_QuickAllocation(" + std::to_string(no) + "," + std::to_string(mode) +
        ",'" + trNo + "','S1'," + std::to_string(invoiceSys) + "," + std::to_string(schNo) +
        ",'2026-02-10','2026-02-11'," + amount + ")");
  }
  // Gives the document its final number, which approves it (no approval rows).
  void Number(long long sys, const std::string& trNo) {
    server::Status s = Execute(*db_, "UPDATE {RPTransHdr} SET {TrNo} = ? WHERE {SiteID} = 'S1' AND {Sys} = ?",
                               {server::SqlValue::Text(trNo), server::SqlValue::Integer(sys)});
    ASSERT_TRUE(s) << s.Message();
  }
  void Rate(long long ratePeriod, const std::string& currency, const char* rate) {
    server::Status s = Execute(*db_, "UPDATE {PXXRate} SET {Rate} = ? WHERE {XRPeriod} = ? AND {Ccy2} = ?",
                               {server::SqlValue::Real(Decimal::Parse(rate)->ToDouble()),
                                server::SqlValue::Integer(ratePeriod), server::SqlValue::Text(currency)});
    ASSERT_TRUE(s) << s.Message();
  }
  // The dollar rates of the worked examples: 15,000 in period 2, 15,500 in period 3 and a
  // closing rate of 15,200 at the end of period 2.
  void WorkedRates() {
    Rate(2, "USD", "15000");
    Rate(3, "USD", "15500");
    Rate(102, "USD", "15200");
  }
  // The payer's allocations, "schSys/schNo amount booked" each, in their order.
  std::string Allocations(const std::string& trNo) {
    auto rows = db_->QueryOnce(
        server::SqlText::Spell(*db_, "SELECT {SchSys}, {SchNo_}, {Amount}, {Booked} FROM "
                                     "{RPPmtAllocation} WHERE {TrNo} = ? ORDER BY {No_}"),
        std::vector<server::SqlValue>{server::SqlValue::Text(trNo)});
    if (!rows) return "error: " + rows.Error();
    std::string text;
    for (const server::SqlRow& r : rows->rows) {
      text += (text.empty() ? "" : ";") + r[0].AsText() + "/" + r[1].AsText() + " " +
              r[2].AsDecimal().ToString(4) + (r[3].AsInteger() ? " booked" : "");
    }
    return text;
  }
  // The journals and their lines, as one text.
  static std::string Journals() {
    return testsupport::PassThroughRows(
               "select JournalNo, JournalType, PeriodID, EntityID, SourceKind from DBA.GLTRHdr "
               "order by JournalNo") +
           "\n" +
           testsupport::PassThroughRows(
               "select JournalNo, LineNo, Role, COAID, Amount1, Amount2 from DBA.GLTRDtl "
               "order by JournalNo, LineNo");
  }
  // SUP3, a supplier in a third currency (euros) of group G1.
  void EuroSupplier() {
    ASSERT_TRUE(Insert(*db_, "APSupplier",
                       {{"SuppID", server::SqlValue::Text("SUP3")},
                        {"SuppName", server::SqlValue::Text("Euro supplier")},
                        {"CurrencyID", server::SqlValue::Text("EUR")},
                        {"GL_GroupID", server::SqlValue::Text("G1")}}));
  }
  Decimal Balance(const std::string& column, const std::string& supplier, int period) {
    return Value(*db_, "SELECT {" + column + "} FROM {APBalance} WHERE {SuppID} = ? AND {PeriodID} = ?",
                 {server::SqlValue::Text(supplier), server::SqlValue::Integer(period)})
        .AsDecimal();
  }
};

}  // namespace ledgertest
