// The approval chain as the database keeps it: the band chosen by the document's home
// amount, the approvers' rows built from it and kept with their ticks while nothing
// changes, the order the ordering functions allow (sequential, by group), partial
// chains with a minimum, and the document's Approved derived from the rows.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/quarn/GETDETAILAPPROVED.h"
#include "tests/server/ledger/LedgerTest.h"

namespace ledgertest {
namespace {

using server::SqlValue;

Decimal D(const char* text) {
  return *Decimal::Parse(text);
}

struct TestBand {
  long long pk;
  std::string set;
  const char* from;
  const char* to;
  int sequential, partial, minimal, byGroup;
  std::vector<std::pair<std::string, int>> approvers;  // login, group
};

class ApprovalChainTest : public LedgerTest {
 protected:
  void SetUp() override {
    LedgerTest::SetUp();
    if (!Ready()) return;
    const TestBand bands[] = {
        {10, "AS1", "0", "1000000", 0, 0, 0, 0, {{"ANNA", 0}}},
        {20, "AS1", "1000000", "0", 1, 0, 0, 0, {{"BUDI", 0}, {"CITRA", 0}}},
        {30, "AS1", "5000000", "10000000", 1, 1, 2, 1,
         {{"DEWI", 1}, {"EKO", 1}, {"FAJAR", 1}, {"GITA", 2}}},
        {40, "AS1", "5000000", "10000000", 0, 0, 0, 0, {{"HADI", 0}}},
        {50, "AS1", "20000000", "0", 0, 0, 0, 0, {}},
        {60, "AS2", "0", "0", 0, 1, 2, 0, {{"XENA", 0}, {"YUDI", 0}, {"ZAKI", 0}}},
        {70, "AS3", "0", "0", 0, 0, 0, 0, {{"IRMA", 0}}},
    };
    for (const char* set : {"AS1", "AS2", "AS3"}) {
      ASSERT_TRUE(Insert(*db_, "PXApprovalSet",
                         {{"AppSetID", SqlValue::Text(set)}, {"Description", SqlValue::Text(set)},
                          {"Status", SqlValue::Integer(std::string(set) == "AS3" ? 0 : 1)}}));
    }
    for (const TestBand& b : bands) {
      ASSERT_TRUE(Insert(*db_, "PXApprovalSetDtl",
                         {{"PK_", SqlValue::Integer(b.pk)}, {"AppSetID", SqlValue::Text(b.set)},
                          {"FromAmount", SqlValue::Number(D(b.from))},
                          {"ToAmount", SqlValue::Number(D(b.to))},
                          {"Sequential", SqlValue::Integer(b.sequential)},
                          {"Partial", SqlValue::Integer(b.partial)},
                          {"Minimal", SqlValue::Integer(b.minimal)},
                          {"ByGroup", SqlValue::Integer(b.byGroup)}}));
      int seq = 0;
      // Listed out of order, so that the chain's order is seen to come from group and place.
      for (auto approver = b.approvers.rbegin(); approver != b.approvers.rend(); ++approver) {
        ASSERT_TRUE(Insert(*db_, "PXApprovalSetUser",
                           {{"PK_", SqlValue::Integer(b.pk)},
                            {"Seq", SqlValue::Integer(static_cast<long long>(b.approvers.size()) - seq++)},
                            {"LoginID", SqlValue::Text(approver->first)},
                            {"GroupNo", SqlValue::Integer(approver->second)}}));
      }
    }
    ASSERT_TRUE(Execute(*db_, "UPDATE {RPTRType} SET {AppSetID} = 'AS1' WHERE {TrType} = 'PI'"));
    ASSERT_TRUE(Execute(*db_, "UPDATE {RPTRType} SET {AppSetID} = 'AS2' WHERE {TrType} = 'PR'"));
    ASSERT_TRUE(Execute(*db_, "UPDATE {RPTRType} SET {AppSetID} = 'AS3' WHERE {TrType} = 'CN'"));
  }

  // A document as its form leaves it while the chain is built: with its temporary number,
  // which keeps a document without approval rows from counting as approved.
  void AddDocumentOf(long long sys, int kind = 1) {
    Add({.sys = sys, .trNo = ":S1-" + std::to_string(sys), .kind = kind, .net = D("100")});
  }
  server::Status Rebuild(long long sys, const std::string& type, const std::string& amount) {
    return server::PassThrough::Execute("NoresultCall DBA.RPCreate_RPTransHdr_Approval('S1'," +
                                        std::to_string(sys) + ",'" + type + "'," + amount + ")");
  }
  std::string Chain(long long sys) {
    return testsupport::RowsText(db_->QueryOnce(
        server::SqlText::Spell(*db_, "SELECT {ApproverNo}, {ApproverID}, {GroupNo}, {Approved} "
                                     "FROM {RPTrHdrApproval} WHERE {SiteID} = 'S1' AND {Sys} = ? "
                                     "ORDER BY {ApproverNo}"),
        std::vector<SqlValue>{SqlValue::Integer(sys)}));
  }
  std::string Ask(const std::string& query) { return testsupport::PassThroughRows(query); }
  long long Key(long long sys) {
    return std::stoll(Ask("select DBA.GetPK_Approval('S1'," + std::to_string(sys) + ",'RP')"));
  }
  void Tick(long long sys, int approverNo, int approved = 1) {
    ASSERT_TRUE(Execute(*db_,
                    "UPDATE {RPTrHdrApproval} SET {Approved} = ? WHERE {SiteID} = 'S1' AND "
                    "{Sys} = ? AND {ApproverNo} = ?",
                    {SqlValue::Integer(approved), SqlValue::Integer(sys), SqlValue::Integer(approverNo)}));
  }
  long long Approved(long long sys) {
    return Value(*db_, "SELECT {Approved} FROM {RPTransHdr} WHERE {SiteID} = 'S1' AND {Sys} = ?",
                 {SqlValue::Integer(sys)})
        .AsInteger();
  }
  std::string Allowed(long long sys, int approverNo, int groupNo) {
    return Ask("select DBA.PX_AllowedToApprove('S1'," + std::to_string(sys) + ", 'RP'," +
               std::to_string(approverNo) + "," + std::to_string(groupNo) + ")");
  }
  std::string AllowedUnapprove(long long sys, int groupNo) {
    return Ask("select DBA.PX_AllowedToUnapprove('S1'," + std::to_string(sys) + ", 'RP'," +
               std::to_string(groupNo) + ")");
  }
};

TEST_P(ApprovalChainTest, TheBandIsChosenByTheHomeAmount) {
  if (!Ready()) return;
  struct Case {
    const char* type;
    std::string amount;
    long long key;
    std::string chain;
  };
  const Case cases[] = {
      {"PI", "500000", 10, "1|ANNA|0|0"},
      // The upper bound belongs to the band, but a band starting there starts later.
      {"PI", "1000000", 20, "1|BUDI|0|0;2|CITRA|0|0"},
      {"PI", "3000000.5", 20, "1|BUDI|0|0;2|CITRA|0|0"},
      // Two bands from the same amount: the smaller key.
      {"PI", "7000000", 30, "1|DEWI|1|0;2|EKO|1|0;3|FAJAR|1|0;4|GITA|2|0"},
      {"PI", "-7000000", 30, "1|DEWI|1|0;2|EKO|1|0;3|FAJAR|1|0;4|GITA|2|0"},
      {"PI", "'7000000.0000'", 30, "1|DEWI|1|0;2|EKO|1|0;3|FAJAR|1|0;4|GITA|2|0"},
      // A band without approvers, a set that is not active, a type without a set.
      {"PI", "25000000", 0, ""},
      {"CN", "100", 0, ""},
      {"PY", "100", 0, ""},
  };
  long long sys = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.type) + " " + c.amount);
    ++sys;
    AddDocumentOf(sys, std::string(c.type) == "CN" ? 11 : std::string(c.type) == "PY" ? 12 : 1);
    ASSERT_TRUE(Rebuild(sys, std::string(c.type) + std::string(5 - std::string(c.type).size(), ' '),
                        c.amount));
    EXPECT_EQ(Key(sys), c.key);
    EXPECT_EQ(Chain(sys), c.chain);
  }
}

TEST_P(ApprovalChainTest, AnAmountThatIsNoNumberIsRefused) {
  if (!Ready()) return;
  AddDocumentOf(1);
  server::Status rebuilt = Rebuild(1, "PI", "'many'");
  EXPECT_FALSE(rebuilt);
  EXPECT_EQ(rebuilt.Message(), "RPCreate_RPTransHdr_Approval: the amount 'many' is not a number");
}

TEST_P(ApprovalChainTest, ARebuildForTheSameBandAmountAndApproversKeepsTheTicks) {
  if (!Ready()) return;
  AddDocumentOf(1);
  ASSERT_TRUE(Rebuild(1, "PI", "3000000"));
  Tick(1, 1);
  ASSERT_TRUE(Rebuild(1, "PI", "3000000"));
  EXPECT_EQ(Chain(1), "1|BUDI|0|1;2|CITRA|0|0");
  // Another amount in the same band is another chain.
  ASSERT_TRUE(Rebuild(1, "PI", "3000001"));
  EXPECT_EQ(Chain(1), "1|BUDI|0|0;2|CITRA|0|0");
  Tick(1, 1);
  // So is a band that gained an approver.
  ASSERT_TRUE(Insert(*db_, "PXApprovalSetUser",
                     {{"PK_", SqlValue::Integer(20)}, {"Seq", SqlValue::Integer(3)},
                      {"LoginID", SqlValue::Text("DODI")}, {"GroupNo", SqlValue::Integer(0)}}));
  ASSERT_TRUE(Rebuild(1, "PI", "3000001"));
  EXPECT_EQ(Chain(1), "1|BUDI|0|0;2|CITRA|0|0;3|DODI|0|0");
}

TEST_P(ApprovalChainTest, ASequentialChainApprovesInOrderAndIsCompleteWithItsLastApprover) {
  if (!Ready()) return;
  AddDocumentOf(1);
  ASSERT_TRUE(Rebuild(1, "PI", "3000000"));
  EXPECT_EQ(Allowed(1, 1, 0), "1");
  EXPECT_EQ(Allowed(1, 2, 0), "0");
  // A login that is no approver of the document has no row: nothing holds it back.
  EXPECT_EQ(Allowed(1, 7, 0), "1");
  Tick(1, 1);
  EXPECT_EQ(Allowed(1, 2, 0), "1");
  EXPECT_EQ(Approved(1), 0);
  EXPECT_EQ(quarn::GETDETAILAPPROVED("S1", 1, "RP"), 1);
  Tick(1, 2);
  EXPECT_EQ(Approved(1), 1);
  // Groups do not order a chain that is not by group.
  EXPECT_EQ(AllowedUnapprove(1, 0), "1");
}

TEST_P(ApprovalChainTest, AChainByGroupWaitsForTheLowerGroupsMinimum) {
  if (!Ready()) return;
  AddDocumentOf(1);
  ASSERT_TRUE(Rebuild(1, "PI", "7000000"));
  // In its group anyone may approve; the next group waits for two of the first.
  EXPECT_EQ(Allowed(1, 3, 1), "1");
  EXPECT_EQ(Allowed(1, 4, 2), "0");
  Tick(1, 3);
  EXPECT_EQ(Allowed(1, 4, 2), "0");
  Tick(1, 1);
  EXPECT_EQ(Allowed(1, 4, 2), "1");
  EXPECT_EQ(AllowedUnapprove(1, 1), "1");
  EXPECT_EQ(Approved(1), 0);
  Tick(1, 4);
  // The second group has one approver: the minimum of two is one there.
  EXPECT_EQ(Approved(1), 1);
  EXPECT_EQ(AllowedUnapprove(1, 1), "0");
  EXPECT_EQ(AllowedUnapprove(1, 2), "1");
}

TEST_P(ApprovalChainTest, APartialChainIsCompleteWithItsMinimum) {
  if (!Ready()) return;
  AddDocumentOf(1, 2);
  ASSERT_TRUE(Rebuild(1, "PR", "100"));
  EXPECT_EQ(Chain(1), "1|XENA|0|0;2|YUDI|0|0;3|ZAKI|0|0");
  Tick(1, 3);
  EXPECT_EQ(Approved(1), 0);
  Tick(1, 1);
  EXPECT_EQ(Approved(1), 1);
  // Not sequential: any order.
  EXPECT_EQ(Allowed(1, 2, 0), "1");
  // Without a minimum one approval completes it.
  ASSERT_TRUE(Execute(*db_, "UPDATE {PXApprovalSetDtl} SET {Minimal} = 0 WHERE {PK_} = 60"));
  Tick(1, 3, 0);
  EXPECT_EQ(Approved(1), 1);
  Tick(1, 1, 0);
  EXPECT_EQ(Approved(1), 0);
}

TEST_P(ApprovalChainTest, ADocumentWithoutApprovalIsApprovedAtItsFinalNumber) {
  if (!Ready()) return;
  AddDocumentOf(1, 12);
  ASSERT_TRUE(Rebuild(1, "PY", "100"));
  EXPECT_EQ(Approved(1), 0);
  ASSERT_TRUE(Execute(*db_, "UPDATE {RPTransHdr} SET {TrNo} = 'PY-0001' WHERE {Sys} = 1"));
  EXPECT_EQ(Approved(1), 1);
}

TEST_P(ApprovalChainTest, AnApprovedOrVoidDocumentKeepsItsChain) {
  if (!Ready()) return;
  AddDocumentOf(1);
  ASSERT_TRUE(Rebuild(1, "PI", "500000"));
  Tick(1, 1);
  ASSERT_EQ(Approved(1), 1);
  ASSERT_TRUE(Rebuild(1, "PI", "3000000"));
  EXPECT_EQ(Chain(1), "1|ANNA|0|1");
  AddDocumentOf(2);
  ASSERT_TRUE(Execute(*db_, "UPDATE {RPTransHdr} SET {Void_} = 1 WHERE {Sys} = 2"));
  ASSERT_TRUE(Rebuild(2, "PI", "3000000"));
  EXPECT_EQ(Chain(2), "");
}

TEST_P(ApprovalChainTest, AStaleWriteCannotApproveADocument) {
  if (!Ready()) return;
  AddDocumentOf(1);
  ASSERT_TRUE(Rebuild(1, "PI", "3000000"));
  ASSERT_TRUE(Execute(*db_, "UPDATE {RPTransHdr} SET {Approved} = 1, {Note} = 'stale' WHERE {Sys} = 1"));
  EXPECT_EQ(Approved(1), 0);
  EXPECT_EQ(Value(*db_, "SELECT {Note} FROM {RPTransHdr} WHERE {Sys} = 1").AsText(), "stale");
}

TORVA_FOR_EACH_ENGINE(ApprovalChainTest);

}  // namespace
}  // namespace ledgertest
