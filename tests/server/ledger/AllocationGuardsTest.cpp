// The guards of the allocations, whatever writes them: never more allocated to an
// instalment than its amount (also when clerks allocate at one moment), a document's own
// allocations frozen once it is approved, a booked allocation's amount frozen, and a
// document others have allocated to kept; each refusal changes nothing.

#include <gtest/gtest.h>

#include <atomic>
#include <barrier>
#include <string>
#include <thread>
#include <vector>

#include "tests/server/ledger/AllocationTest.h"

namespace ledgertest {
namespace {

using server::SqlValue;

// Cases set up one invoice with a single instalment of 100 and one or more payers, then write
// allocation rows and match a refusal by a fragment of its message. AddRow and the raw UPDATE and
// DELETE statements go straight to the tables, while the case with several clerks goes through the
// fixture's Allocate. Payer numbers that begin with a colon are temporary and leave the payer open
// to allocation until Number replaces them. Reads after a refusal check that the stored rows are
// as they were.
class AllocationGuardsTest : public AllocationTest {
 protected:
  // The caller picks the line number. A fromMovt of 1 marks a statement allocation, which an
  // approved payer still accepts; the default 0 makes the row the document's own.
  server::Status AddRow(const std::string& trNo, long long no, long long invoiceSys,
                        const char* amount, int fromMovt = 0) {
    return Insert(*db_, "RPPmtAllocation",
                  {{"SiteID", SqlValue::Text("S1")}, {"No_", SqlValue::Integer(no)},
                   {"TrNo", SqlValue::Text(trNo)}, {"SchSiteID", SqlValue::Text("S1")},
                   {"SchSys", SqlValue::Integer(invoiceSys)}, {"SchNo_", SqlValue::Integer(1)},
                   {"Amount", SqlValue::Number(*Decimal::Parse(amount))},
                   {"FromMovt", SqlValue::Integer(fromMovt)}});
  }
  static void ExpectRefused(const server::Status& status, const std::string& reason) {
    // A failed assertion here leaves only this helper, so the calling test carries on.
    ASSERT_FALSE(status);
    EXPECT_NE(status.Message().find(reason), std::string::npos) << status.Message();
  }
};

TEST_P(AllocationGuardsTest, NeverMoreThanTheInstalmentByPayersThatAreNotVoid) {
  Invoice(1, "PI-1", Decimal(100));
  Payer(2, ":P2", Decimal(100));
  Payer(3, ":P3", Decimal(100));
  ASSERT_TRUE(AddRow(":P2", 1, 1, "60.5"));
  // 60.5 + 39.5001 is 100.0001, just over the instalment. The 39.5 that follows reaches exactly
  // 100 and is accepted, so the limit is inclusive.
  ExpectRefused(AddRow(":P3", 2, 1, "39.5001"), "exceed its amount");
  ASSERT_TRUE(AddRow(":P3", 2, 1, "39.5"));
  // Changing an amount is checked like adding a row: 61 + 39.5 would make 100.5.
  ExpectRefused(Execute(*db_, "UPDATE {RPPmtAllocation} SET {Amount} = 61 WHERE {No_} = 1"),
                "exceed its amount");
  EXPECT_EQ(Allocations(":P2"), "1/1 60.5000");
  // A void payer's allocations no longer count.
  ASSERT_TRUE(Execute(*db_, "UPDATE {RPTransHdr} SET {Void_} = 1 WHERE {Sys} = 3"));
  ASSERT_TRUE(Execute(*db_, "UPDATE {RPPmtAllocation} SET {Amount} = 100 WHERE {No_} = 1"));
}

TEST_P(AllocationGuardsTest, AnApprovedDocumentsOwnAllocationsStayAsTheyAre) {
  Invoice(1, "PI-1", Decimal(100));
  Payer(2, ":P2", Decimal(100));
  ASSERT_TRUE(AddRow(":P2", 1, 1, "40"));
  Number(2, "PY-2");
  // 40 + 10 is well within 100, so only the approval can be the reason for this refusal.
  ExpectRefused(AddRow("PY-2", 2, 1, "10"), "is approved");
  ExpectRefused(Execute(*db_, "UPDATE {RPPmtAllocation} SET {Amount} = 41"), "is approved");
  ExpectRefused(Execute(*db_, "DELETE FROM {RPPmtAllocation}"), "is approved");
  EXPECT_EQ(Allocations("PY-2"), "1/1 40.0000");
  // A statement allocation of the approved payment is the statement's own.
  ASSERT_TRUE(AddRow("PY-2", 3, 1, "10", 1));
}

TEST_P(AllocationGuardsTest, ABookedAllocationKeepsItsAmount) {
  Invoice(1, "PI-1", Decimal(100));
  Payer(2, "PY-2", Decimal(100));
  ASSERT_TRUE(Post(1));
  ASSERT_TRUE(Post(2));
  ASSERT_TRUE(AddRow("PY-2", 1, 1, "40", 1));
  // The arguments name the invoice's site, document and instalment, then allocation 1, the entity
  // and period 2. The call marks the row as booked.
  ASSERT_TRUE(server::PassThrough::Execute(
      "NoResultCall DBA.APFXGLMovement('S1',1,1,1,'E1',2,'" + Login() + "','B1')"));
  ExpectRefused(Execute(*db_, "UPDATE {RPPmtAllocation} SET {Amount} = 41"), "is booked");
  EXPECT_EQ(Allocations("PY-2"), "1/1 40.0000 booked");
}

TEST_P(AllocationGuardsTest, ADocumentOthersHaveAllocatedToIsKept) {
  Invoice(1, "PI-1", Decimal(100));
  Payer(2, ":P2", Decimal(100));
  ASSERT_TRUE(AddRow(":P2", 1, 1, "40"));
  ExpectRefused(Execute(*db_, "DELETE FROM {RPTransHdr} WHERE {Sys} = 1"), "has allocations of other documents");
  // The instalment must survive the refused delete along with its invoice.
  EXPECT_EQ(Value(*db_, "SELECT count(*) FROM {RPPmtSch}").AsInteger(), 1);
  // The payer goes with its own allocations, and the invoice then with its schedule.
  ASSERT_TRUE(Execute(*db_, "DELETE FROM {RPTransHdr} WHERE {Sys} = 2"));
  EXPECT_EQ(Allocations(":P2"), "");
  ASSERT_TRUE(Execute(*db_, "DELETE FROM {RPTransHdr} WHERE {Sys} = 1"));
  EXPECT_EQ(Value(*db_, "SELECT count(*) FROM {RPPmtSch}").AsInteger(), 0);
}

TEST_P(AllocationGuardsTest, ClerksAllocatingAtOneMomentStayWithinTheInstalment) {
  // Six requests of 30 make 180 against 100: three fit with 90, and a fourth would reach 120.
  constexpr int kClerks = 6;
  Invoice(1, "PI-1", Decimal(100));
  for (int clerk = 0; clerk < kClerks; ++clerk)
    Payer(10 + clerk, ":C" + std::to_string(clerk), Decimal(100));
  std::barrier start(kClerks);
  std::atomic<int> allocated{0};
  // Sized before the threads start, so each clerk writes only its own slot and needs no lock.
  std::vector<std::string> errors(kClerks);
  std::vector<std::thread> threads;
  for (int clerk = 0; clerk < kClerks; ++clerk) {
    threads.emplace_back([&, clerk] {
      start.arrive_and_wait();
      server::Status s = Allocate(":C" + std::to_string(clerk), 1, "30");
      if (s) {
        // Losing to the limit is expected and may be reported with either wording; any other
        // message is kept and fails the test after the join.
        ++allocated;
      } else if (s.Message().find("outstanding") == std::string::npos &&
                 s.Message().find("exceed its amount") == std::string::npos) {
        errors[clerk] = s.Message();
      }
    });
  }
  for (std::thread& thread : threads) thread.join();
  for (const std::string& error : errors) EXPECT_EQ(error, "");
  EXPECT_EQ(allocated.load(), 3);
  EXPECT_EQ(Value(*db_, "SELECT sum({Amount}) FROM {RPPmtAllocation}").AsDecimal(), Decimal(90));
  // Three distinct numbers show that clerks running together were not given the same one.
  EXPECT_EQ(Value(*db_, "SELECT count(DISTINCT {No_}) FROM {RPPmtAllocation}").AsInteger(), 3);
}

TORVA_FOR_EACH_ENGINE(AllocationGuardsTest);

}  // namespace
}  // namespace ledgertest
