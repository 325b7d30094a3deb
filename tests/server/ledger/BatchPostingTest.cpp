// Posting and unposting in batches (RP_CreateGL, RP_BatchUnpost) act on exactly the
// documents the batch windows count, each on its own: one that is refused is skipped and
// the others go through, so that the windows' counts before and after tell how many.

#include <gtest/gtest.h>

#include <string>

#include "tests/server/ledger/LedgerTest.h"

namespace ledgertest {
namespace {

using server::SqlValue;

Decimal D(const char* text) {
  return *Decimal::Parse(text);
}

class BatchPostingTest : public LedgerTest {
 protected:
  void SetUp() override {
    LedgerTest::SetUp();
    if (!Ready()) return;
    ASSERT_TRUE(Insert(*db_, "RPTRType",
                       {{"TrType", SqlValue::Text("PX")}, {"Description", SqlValue::Text("Other")},
                        {"Numbering", SqlValue::Text("1")}, {"TransCode", SqlValue::Integer(1)}}));
    auto invoice = [](long long sys, std::string trNo) {
      return TestDocument{.sys = sys, .trNo = std::move(trNo), .kind = 1, .net = D("100"),
                          .lines = {{"ITEM1", D("100")}}};
    };
    Add(invoice(1, "PI-1"));
    Add(invoice(2, "PI-2"));
    Add({.sys = 3, .trNo = "PY-1", .kind = 12, .net = D("50")});
    // Refused when posted: its supplier has no accounts.
    Add({.sys = 4, .trNo = "PI-4", .kind = 1, .supplier = "BARE", .net = D("100"),
         .lines = {{"ITEM1", D("100")}}});
    // Not approved.
    Add(invoice(5, ":S1-5"));
    Add(invoice(6, ":S1-6"));
    // Outside the set: void, another entity, a number, a date, a type the clerk may not use.
    Add(invoice(7, "PI-7"));
    ASSERT_TRUE(Execute(*db_, "UPDATE {RPTransHdr} SET {Void_} = 1 WHERE {Sys} = 7"));
    TestDocument other = invoice(8, "PI-8");
    other.entity = "E2";
    Add(other);
    Add(invoice(9, "ZZ-9"));
    TestDocument march = invoice(10, "PI-10");
    march.period = 3;
    Add(march);
    TestDocument foreign = invoice(11, "PX-11");
    foreign.type = "PX";
    Add(foreign);
  }

  // The windows' counts, as they ask them.
  long long Count(const char* state) {
    std::string count =
        "Select count(*) from DBA.RPTRansHdr a,DBA.RPTRType b where RP_=0 and a.TRType=b.TRType "
        "and TRDate>='2026-02-01' and TRDate<='2026-02-28' and a.TRType>='CN' and a.TRType<='PY' "
        "and TRNo>='0' and TRNo<='Z' and " + std::string(state) +
        " and a.Void_=0 and a.EntityID>='E1' and a.EntityID<='E1' and b.System_=0 "
        "and DBA.PX_CheckTrType('RP',a.Transcode,'CLERK',a.TRType) = 1";
    return std::stoll(testsupport::PassThroughRows(count));
  }
};

TEST_P(BatchPostingTest, APostingRunPostsEveryReadyDocumentItCanAndSkipsTheOthers) {
  if (!Ready()) return;
  EXPECT_EQ(Count("Approved=1 and Posted=0"), 4);
  EXPECT_EQ(Count("Approved=0 and Posted=0"), 2);
  ASSERT_TRUE(server::PassThrough::Execute(
      "NoResultCall DBA.RP_CreateGL('" + Login() +
      "','2026-02-01','2026-02-28','B1','CN','PY','0','Z',0,'E1','E1')"));
  EXPECT_EQ(Count("Approved=1 and Posted=0"), 1);
  for (long long sys : {1, 2, 3}) EXPECT_EQ(Posted(sys), 1) << sys;
  for (long long sys : {4, 5, 7, 8, 9, 10, 11}) EXPECT_EQ(Posted(sys), 0) << sys;
  EXPECT_EQ(Value(*db_, "SELECT count(*) FROM {GLTRHdr}").AsInteger(), 3);
}

TEST_P(BatchPostingTest, AnUnpostingRunLeavesAJournalTheLedgerHasPosted) {
  if (!Ready()) return;
  ASSERT_TRUE(server::PassThrough::Execute(
      "NoResultCall DBA.RP_CreateGL('" + Login() +
      "','2026-02-01','2026-02-28','B1','CN','PY','0','Z',0,'E1','E1')"));
  ASSERT_TRUE(Execute(*db_, "UPDATE {GLTRHdr} SET {Posted} = 1 WHERE {JournalNo} = 'PI-2'"));
  EXPECT_EQ(Count("Approved=1 and Posted=1"), 3);
  ASSERT_TRUE(server::PassThrough::Execute(
      "NoResultCall DBA.RP_BatchUnpost('" + Login() +
      "','2026-02-01','2026-02-28','CN','PY','0','Z',0,'E1','E1')"));
  EXPECT_EQ(Count("Approved=1 and Posted=1"), 1);
  EXPECT_EQ(Posted(2), 1);
  EXPECT_EQ(Value(*db_, "SELECT count(*) FROM {GLTRHdr}").AsInteger(), 1);
  EXPECT_EQ(Value(*db_, "SELECT {Purchase} FROM {APBalance} WHERE {SuppID} = 'SUP1'").AsDecimal(),
            D("100"));
}

TORVA_FOR_EACH_ENGINE(BatchPostingTest);

}  // namespace
}  // namespace ledgertest
