// The cost-centre side of an adjustment on each engine: a dollar credit adjustment whose
// contra account carries a number of three open cost centres (and a closed one), its work
// rows offered, marked, prorated and copied as the module's choice window sends them; the
// balance check before and after its taxable changes or a second number stands unsplit;
// the journal's cost-centre split of the contra line in all three currencies; and the
// split gone with the journal when the adjustment is unposted, the work rows with the
// document when it is deleted.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "server/PassThrough.h"
#include "tests/server/ledger/LedgerTest.h"

namespace ledgertest {
namespace {

using server::SqlValue;

class CostCentreRoutinesTest : public LedgerTest {
 protected:
  void SetUp() override {
    LedgerTest::SetUp();
    if (!Ready()) return;
    for (const char* id : {"D1", "D2", "D3"}) {
      ASSERT_TRUE(Insert(*db_, "GLCostCenter",
                         {{"CC_No", SqlValue::Integer(1)}, {"CC_ID", SqlValue::Text(id)},
                          {"Description", SqlValue::Text(std::string("Department ") + id)},
                          {"Closed", SqlValue::Integer(0)}}));
    }
    ASSERT_TRUE(Insert(*db_, "GLCostCenter",
                       {{"CC_No", SqlValue::Integer(1)}, {"CC_ID", SqlValue::Text("D9")},
                        {"Description", SqlValue::Text("Closed department")},
                        {"Closed", SqlValue::Integer(1)}}));
    ASSERT_TRUE(Insert(*db_, "GLCostCenterNames",
                       {{"No_", SqlValue::Integer(1)}, {"Description", SqlValue::Text("Department")}}));
    AccountNumber(1);
    Add({.sys = 1, .trNo = "CN-1", .kind = 11, .currency = "USD", .net = D("100"),
         .coaid = account::kContra});
  }

  static Decimal D(const char* text) { return *Decimal::Parse(text); }

  void AccountNumber(long long ccNo) {
    ASSERT_TRUE(Insert(*db_, "GLCOACCDTL",
                       {{"COAID", SqlValue::Integer(account::kContra)},
                        {"CC_No", SqlValue::Integer(ccNo)}}));
  }

  static server::Status Send(const std::string& sql) { return server::PassThrough::Execute(sql); }

  // The choice window's round: the work rows filled, the three open IDs marked, prorated
  // at the document's rate period and copied to the document.
  void ProrateOverAllThree() {
    ASSERT_TRUE(Send("Delete from DBA.PXTempCCID where SiteID = 'S1' and Sys = 1 and Module = 'RP'"));
    server::Status filled = Send("NoresultCall DBA.PX_InsCCIDTemp('S1',1,0,'RP',1)");
    ASSERT_TRUE(filled) << filled.Message();
    ASSERT_TRUE(Send("Update DBA.PXTempCCID set Selected = 1 where SiteID = 'S1' and Sys = 1"));
    server::Status prorated = Send("NoresultCall DBA.PX_ProrateCCID('S1',1,0,'RP',1,2)");
    ASSERT_TRUE(prorated) << prorated.Message();
    server::Status copied = Send("NoresultCall DBA.PX_CopyCCID('S1',1,0,'RP',1)");
    ASSERT_TRUE(copied) << copied.Message();
  }

  std::string Rows(const std::string& sql) {
    auto result = db_->QueryOnce(server::SqlText::Spell(*db_, sql));
    if (!result) return "error: " + result.Error();
    std::string text;
    for (const server::SqlRow& row : result->rows) {
      std::string line;
      for (const SqlValue& value : row) {
        line += (line.empty() ? "" : "|") + std::string(core::Trim(value.AsText()));
      }
      text += (text.empty() ? "" : ";") + line;
    }
    return text;
  }

  long long CheckCC() {
    return Value(*db_, "SELECT RPTrHdr_CheckCC('S1', 1)").AsInteger();
  }
};

TEST_P(CostCentreRoutinesTest, TheOpenIDsOfTheNumberAreOfferedThoseOnTheDocumentMarked) {
  if (!Ready()) return;
  ASSERT_TRUE(Insert(*db_, "RPTRCCDtl",
                     {{"SiteID", SqlValue::Text("S1")}, {"Sys", SqlValue::Integer(1)},
                      {"CC_No", SqlValue::Integer(1)}, {"CC_ID", SqlValue::Text("D2")},
                      {"Pct", SqlValue::Number(D("40"))}, {"Amount", SqlValue::Number(D("40"))}}));
  ASSERT_TRUE(Send("NoresultCall DBA.PX_InsCCIDTemp('S1',1,0,'RP',1)"));
  // Filled again, the rows are made afresh rather than added twice.
  ASSERT_TRUE(Send("NoresultCall DBA.PX_InsCCIDTemp('S1',1,0,'RP',1)"));
  EXPECT_EQ(Rows("SELECT {CC_ID}, {Selected}, {Pct}, {Amount} FROM {PXTempCCID} WHERE "
                 "{SiteID} = 'S1' AND {Sys} = 1 AND {LineNo} = 0 AND {Module} = 'RP' ORDER BY "
                 "{CC_ID}"),
            "D1|0|0|0;D2|1|40|40;D3|0|0|0");
}

TEST_P(CostCentreRoutinesTest, ProratedCentresAddUpToTheTaxableExactly) {
  if (!Ready()) return;
  ProrateOverAllThree();
  EXPECT_EQ(Rows("SELECT {CC_ID}, {Pct_}, {Pct}, {Amount} FROM {RPTRCCDtl} WHERE {SiteID} = 'S1' "
                 "AND {Sys} = 1 ORDER BY {CC_ID}"),
            "D1|1|33.333|33.3333;D2|1|33.333|33.3333;D3|1|33.334|33.3334");
  // The home amounts share the taxable at the rate period alike: rupiah and, for a
  // dollar document, the dollars themselves.
  Decimal rupiah = (D("100") * DollarRate(2)).Round(4);
  Decimal third = (rupiah / Decimal(3)).Round(4);
  EXPECT_EQ(Rows("SELECT {Amount1}, {Amount2} FROM {RPTRCCDtl} WHERE {SiteID} = 'S1' AND "
                 "{Sys} = 1 ORDER BY {CC_ID}"),
            third.ToString() + "|33.3333;" + third.ToString() + "|33.3333;" +
                (rupiah - third - third).ToString() + "|33.3334");
  EXPECT_EQ(Rows("SELECT sum({Amount}) FROM {vSumRPCCDtl} WHERE {SiteID} = 'S1' AND {Sys} = 1"),
            "100");
  EXPECT_EQ(CheckCC(), 0);
}

struct BalanceCase {
  const char* name;
  const char* change;  // a statement with names in braces, or none
  bool secondNumber;
  long long expected;
};

TEST_P(CostCentreRoutinesTest, TheBalanceHoldsForEveryNumberOfTheAccount) {
  if (!Ready()) return;
  const BalanceCase cases[] = {
      {"split as prorated", nullptr, false, 0},
      {"taxable changed", "UPDATE {RPTransHdr} SET {Taxable} = 101 WHERE {Sys} = 1", false, 1},
      {"second number unsplit", nullptr, true, 1},
      {"a row of a number the account lacks",
       "INSERT INTO {RPTRCCDtl} ({SiteID}, {Sys}, {CC_No}, {CC_ID}, {Pct_}, {Pct}, {Amount}, "
       "{Amount1}, {Amount2}) VALUES ('S1', 1, 7, 'X', 0, 0, 5, 0, 0)",
       false, 1},
  };
  for (const BalanceCase& c : cases) {
    SCOPED_TRACE(c.name);
    ASSERT_TRUE(Execute(*db_, "DELETE FROM {RPTRCCDtl}"));
    ASSERT_TRUE(Execute(*db_, "DELETE FROM {GLCOACCDTL} WHERE {CC_No} = 2"));
    ASSERT_TRUE(Execute(*db_, "UPDATE {RPTransHdr} SET {Taxable} = 100 WHERE {Sys} = 1"));
    ProrateOverAllThree();
    if (c.change) {
      ASSERT_TRUE(Execute(*db_, c.change));
    }
    if (c.secondNumber) AccountNumber(2);
    EXPECT_EQ(CheckCC(), c.expected);
  }
}

TEST_P(CostCentreRoutinesTest, AnAccountWithoutNumbersAndADocumentWithoutRowsBalance) {
  if (!Ready()) return;
  EXPECT_EQ(CheckCC(), 1);  // the account's number has no rows: 0 against 100
  ASSERT_TRUE(Execute(*db_, "DELETE FROM {GLCOACCDTL}"));
  EXPECT_EQ(CheckCC(), 0);
}

TEST_P(CostCentreRoutinesTest, ThePostedSplitAddsUpToTheContraLineAndGoesWithTheJournal) {
  if (!Ready()) return;
  ProrateOverAllThree();
  server::Status posted = Post(1);
  ASSERT_TRUE(posted) << posted.Message();
  EXPECT_EQ(Rows("SELECT {CC_ID}, {Amount} FROM {GLTRDtlCC} WHERE {JournalNo} = 'CN-1' ORDER BY "
                 "{CC_ID}"),
            "D1|33.3333;D2|33.3333;D3|33.3334");
  // Every currency of the split adds up to its line, compared exactly here.
  auto split = db_->QueryOnce(server::SqlText::Spell(
      *db_, "SELECT c.{Amount}, c.{Amount1}, c.{Amount2}, l.{Amount}, l.{Amount1}, l.{Amount2} "
            "FROM {GLTRDtlCC} c JOIN {GLTRDtl} l ON l.{JournalNo} = c.{JournalNo} AND "
            "l.{LineNo} = c.{LineNo} WHERE c.{JournalNo} = 'CN-1'"));
  ASSERT_TRUE(split) << split.Error();
  ASSERT_EQ(split->rows.size(), 3u);
  for (size_t currency = 0; currency < 3; ++currency) {
    Decimal sum;
    for (const server::SqlRow& row : split->rows) sum += row[currency].AsDecimal();
    EXPECT_EQ(sum, split->rows[0][currency + 3].AsDecimal()) << "currency " << currency;
    EXPECT_FALSE(sum.IsZero()) << "currency " << currency;
  }
  EXPECT_EQ(Rows("SELECT l.{Role} FROM {GLTRDtlCC} c JOIN {GLTRDtl} l ON l.{JournalNo} = "
                 "c.{JournalNo} AND l.{LineNo} = c.{LineNo} WHERE c.{JournalNo} = 'CN-1' GROUP BY "
                 "l.{Role}"),
            "CONTRA");
  server::Status unposted = Unpost(1);
  ASSERT_TRUE(unposted) << unposted.Message();
  EXPECT_EQ(Rows("SELECT count(*) FROM {GLTRDtlCC} WHERE {JournalNo} = 'CN-1'"), "0");
}

TEST_P(CostCentreRoutinesTest, ADeletedDocumentTakesItsWorkRowsWithIt) {
  if (!Ready()) return;
  ASSERT_TRUE(Send("NoresultCall DBA.PX_InsCCIDTemp('S1',1,0,'RP',1)"));
  ASSERT_TRUE(Execute(*db_, "DELETE FROM {RPTransHdr} WHERE {SiteID} = 'S1' AND {Sys} = 1"));
  EXPECT_EQ(Rows("SELECT count(*) FROM {RPTransHdr} WHERE {Sys} = 1"), "0");
  EXPECT_EQ(Rows("SELECT count(*) FROM {PXTempCCID}"), "0");
}

TORVA_FOR_EACH_ENGINE(CostCentreRoutinesTest);

}  // namespace
}  // namespace ledgertest
