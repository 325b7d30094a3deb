// The approval chain's rules as every approve action applies them, on each engine: the
// governing band and its labels, the login's own row, the order of approving and
// unapproving in a chain without order, a sequential chain without groups and one by
// group (where the database's answer alone decides), the tick and the untick that clears
// the date, and the check that the chain was not rebuilt since the document was shown.

#include <functional>
#include <string>
#include <vector>

#include "ModuleWindowTest.h"
#include "platform/quarn/Globals.h"
#include "tests/support/ScriptPlayer.h"
#include "torva/posting/ApprovalChain.h"

namespace {

using Player = testsupport::ScriptPlayer;
using torva::ApprovalChain;

constexpr long long kNoOrder = 10, kSequential = 20, kByGroup = 30;

class ApprovalChainRulesTest : public torvatest::ModuleWindowTest {
 protected:
  void SetUp() override {
    ModuleWindowTest::SetUp();
    if (!Ready()) return;
    Sql("insert into DBA.PXApprovalSetDtl (PK_, AppSetID, FromAmount, ToAmount, Sequential, "
        "Partial, Minimal, ByGroup) values (10, 'AS1', 0, 0, 0, 1, 2, 0), "
        "(20, 'AS1', 0, 0, 1, 0, 0, 0), (30, 'AS1', 0, 0, 1, 0, 0, 1)");
    Sql("insert into DBA.PXPeriod (PeriodID, AP_Status) values (3, 0)");
    Sql("insert into DBA.RPTransHdr (SiteID, Sys, PeriodID, TrNo, TransCode, NetAmt) values "
        "('JKT', 7, 3, 'PI-7', 1, 100)");
  }

  // The document governed by the band, with ANN first and BOB second in the groups given.
  void Chain(long long band, int annGroup = 0, int bobGroup = 0) {
    Sql("delete from DBA.RPTrHdrApprovalKey");
    if (band != 0) {
      Sql("insert into DBA.RPTrHdrApprovalKey (SiteID, Sys, App, SetDtlPK, HomeAmount) values "
          "('JKT', 7, 'RP', " +
          std::to_string(band) + ", 100)");
    }
    Sql("insert into DBA.RPTrHdrApproval (SiteID, Sys, ApproverNo, ApproverID, Approved, GroupNo) "
        "values ('JKT', 7, 1, 'ANN', 0, " +
        std::to_string(annGroup) + "), ('JKT', 7, 2, 'BOB', 0, " + std::to_string(bobGroup) + ")");
  }
  void Approved(int approverNo, int approved) {
    Sql("update DBA.RPTrHdrApproval set Approved = " + std::to_string(approved) +
        " where SiteID = 'JKT' and Sys = 7 and ApproverNo = " + std::to_string(approverNo));
  }

  // Whether the login may approve (or unapprove), with the messages the script expects.
  bool May(const std::string& login, bool approve, const std::string& messages = "") {
    quarn::GLO_CurrentLogin() = login;
    bool allowed = false;
    Player player(messages);
    std::vector<std::string> failures = player.Play([&] {
      ApprovalChain chain = ApprovalChain::Read("JKT", 7);
      allowed = approve ? chain.MayApprove() : chain.MayUnapprove();
    });
    for (const std::string& failure : failures) ADD_FAILURE() << failure;
    return allowed;
  }
};

constexpr const char* kAnotherUserFirst =
    "message \"Error\" \"Access denied !|Another user must approve first.\"";
constexpr const char* kAnotherUserUnapproveFirst =
    "message \"Error\" \"Access denied !|Another user must unapprove first.\"";

TEST_P(ApprovalChainRulesTest, TheGoverningBandGivesTheLabelsAndTheLoginsRowItsPlace) {
  if (!Ready()) return;
  struct Case {
    long long band;
    const char* sequence;
    const char* partial;
  } cases[] = {{0, "Not Sequential", "Not Partial"},
               {kNoOrder, "Not Sequential", "Partial, Minimal = 2"},
               {kSequential, "Sequential, No Group", "Not Partial"},
               {kByGroup, "Sequential, Group", "Not Partial"}};
  for (const Case& c : cases) {
    Sql("delete from DBA.RPTrHdrApproval");
    Chain(c.band, 1, 2);
    quarn::GLO_CurrentLogin() = "BOB";
    ApprovalChain chain = ApprovalChain::Read("JKT", 7);
    EXPECT_EQ(chain.Governing().key, c.band);
    EXPECT_EQ(chain.Governing().SequenceLabel(), c.sequence) << c.band;
    EXPECT_EQ(chain.Governing().PartialLabel(), c.partial) << c.band;
    EXPECT_TRUE(chain.IsApprover());
    EXPECT_EQ(chain.ApproverNo(), 2);
    EXPECT_EQ(chain.GroupNo(), 2);
  }
  quarn::GLO_CurrentLogin() = "CARL";
  EXPECT_FALSE(ApprovalChain::Read("JKT", 7).IsApprover());
}

TEST_P(ApprovalChainRulesTest, AChainWithoutOrderApprovesAndUnapprovesInAnyOrder) {
  if (!Ready()) return;
  for (long long band : {0LL, kNoOrder}) {
    Sql("delete from DBA.RPTrHdrApproval");
    Chain(band);
    EXPECT_TRUE(May("BOB", true)) << band;
    Approved(2, 1);
    EXPECT_TRUE(May("ANN", false)) << band;
  }
}

TEST_P(ApprovalChainRulesTest, ASequentialChainWithoutGroupsGoesInChainOrderBothWays) {
  if (!Ready()) return;
  Chain(kSequential);
  EXPECT_TRUE(May("ANN", true));  // no row below the first approver
  EXPECT_FALSE(May("BOB", true, kAnotherUserFirst));
  Approved(1, 1);
  EXPECT_TRUE(May("BOB", true));
  Approved(2, 1);
  EXPECT_FALSE(May("ANN", false, kAnotherUserUnapproveFirst));
  EXPECT_TRUE(May("BOB", false));  // the last approver may always unapprove
  Approved(2, 0);
  EXPECT_TRUE(May("ANN", false));
}

TEST_P(ApprovalChainRulesTest, ByGroupTheDatabasesAnswerAloneDecides) {
  if (!Ready()) return;
  // In one group the previous approver's unticked row does not hold BOB back.
  Chain(kByGroup, 1, 1);
  EXPECT_TRUE(May("BOB", true));
  Sql("delete from DBA.RPTrHdrApproval");
  Chain(kByGroup, 1, 2);
  EXPECT_FALSE(May("BOB", true,
                   "message \"Warning\" \"Access denied !|Another group must approve first.\""));
  Approved(1, 1);
  EXPECT_TRUE(May("BOB", true));
  Approved(2, 1);
  EXPECT_FALSE(May("ANN", false,
                   "message \"Warning\" \"Access denied !|Another group must unapprove first.\""));
  EXPECT_TRUE(May("BOB", false));
}

TEST_P(ApprovalChainRulesTest, ATickDatesTheRowAndAnUntickClearsTheDate) {
  if (!Ready()) return;
  Chain(kNoOrder);
  EXPECT_TRUE(ApprovalChain::Tick("JKT", 7, 2));
  EXPECT_EQ(Rows("select Approved from DBA.RPTrHdrApproval where ApproverNo = 2"), "1");
  EXPECT_EQ(Rows("select count(*) from DBA.RPTrHdrApproval where ApproverNo = 2 and "
                 "ApprovedDate = '" +
                 core::Date::Today().ToIso() + "'"),
            "1");
  EXPECT_EQ(Rows("select Approved from DBA.RPTrHdrApproval where ApproverNo = 1"), "0");
  EXPECT_TRUE(ApprovalChain::Untick("JKT", 7, 2));
  EXPECT_EQ(Rows("select count(*) from DBA.RPTrHdrApproval where ApproverNo = 2 and Approved = 0 "
                 "and ApprovedDate is null"),
            "1");
  EXPECT_FALSE(ApprovalChain::Tick("JKT", 7, 3));  // no such row: nothing written
  EXPECT_EQ(Rows("select count(*) from DBA.RPTrHdrApproval"), "2");
}

TEST_P(ApprovalChainRulesTest, ARebuildThatChangesTheBandIsCaughtBeforeTheTick) {
  if (!Ready()) return;
  Chain(kSequential);
  core::LONG seen = ApprovalChain::CurrentKey("JKT", 7);
  EXPECT_TRUE(ApprovalChain::StillGoverns(seen, "JKT", 7));
  Sql("update DBA.RPTrHdrApprovalKey set SetDtlPK = 30");
  Player player("message \"Information\" \"Approval list changed, Please approve again!\"");
  bool governs = true;
  for (const std::string& failure :
       player.Play([&] { governs = ApprovalChain::StillGoverns(seen, "JKT", 7); }))
    ADD_FAILURE() << failure;
  EXPECT_FALSE(governs);
}

TORVA_FOR_EACH_ENGINE(ApprovalChainRulesTest);

}  // namespace
