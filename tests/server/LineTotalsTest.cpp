// A document's header totals follow its lines on each engine, whatever writes them (the
// file manager, SQL text): exactly, also for amounts a double cannot hold; a removed line
// takes its tax lines and remarks; a header stored from a buffer read before its lines
// changed keeps the totals. The line-total views read the lines as the windows show them.

#include <gtest/gtest.h>

#include <string>

#include "platform/classlib/FileManager.h"
#include "platform/quarn/records/RP.h"
#include "platform/records/Record.h"
#include "platform/records/Schema.h"
#include "server/PassThrough.h"
#include "server/drivers/Transaction.h"
#include "server/schema/LineTriggers.h"
#include "tests/support/Engines.h"
#include "tests/support/PassThroughRows.h"

namespace {

using testsupport::PassThroughRows;

core::Decimal D(const char* text) { return *core::Decimal::Parse(text); }

class LineTotalsTest : public testsupport::DatabaseTest {
 protected:
  server::Database::Initializer Initializer() const override { return &records::CreateSchema; }

  void SetUp() override {
    DatabaseTest::SetUp();
    if (!Ready()) return;
    Sql("insert into DBA.RPTransHdr (SiteID, Sys, TrNo, TransCode, CurrencyID, XRPeriod) "
        "values ('HQ', 7, 'PI1', 1, 'USD', 3)");
    Sql("insert into DBA.RPTransHdr (SiteID, Sys, TrNo, TransCode, CurrencyID, XRPeriod) "
        "values ('HQ', 8, 'PI2', 1, 'IDR', 3)");
  }

  void Sql(const std::string& sql) {
    server::Status status = server::PassThrough::Execute(sql);
    ASSERT_TRUE(status) << sql << ": " << status.Message();
  }

  // Adds a line through the file manager; its number is given on insert.
  long long AddLine(long long sys, const char* taxable, const char* tax, const char* net) {
    quarn::RPTransDtl& line = quarn::RPT4();
    records::ClearRecord(line);
    line.SiteID = "HQ";
    line.Sys = static_cast<core::LONG>(sys);
    line.Taxable = D(taxable);
    line.TaxAmt = D(tax);
    line.NetAmt = D(net);
    classlib::FileManager& lines = classlib::FileManager::ForFile("RPTRANSDTL");
    EXPECT_EQ(lines.Insert(), 0) << lines.ErrorMessage();
    return line.LineNo;
  }

  static std::string Totals(long long sys) {
    return PassThroughRows("select Taxable, Tax, NetAmt from DBA.RPTransHdr where SiteID = 'HQ' "
                           "and Sys = " + std::to_string(sys));
  }
};

TEST_P(LineTotalsTest, TheHeaderTotalsAreTheSumsOfItsLinesWhateverWritesThem) {
  if (!Ready()) return;
  long long first = AddLine(7, "100.0001", "10.0001", "110.0002");
  AddLine(7, "99999999999999.9998", "0", "99999999999999.9998");
  EXPECT_EQ(Totals(7), "100000000000099.9999|10.0001|100000000000110");

  // Through the file manager: the line's amounts change, then it is removed.
  classlib::FileManager& lines = classlib::FileManager::ForFile("RPTRANSDTL");
  quarn::RPT4().SiteID = "HQ";
  quarn::RPT4().Sys = 7;
  quarn::RPT4().LineNo = static_cast<core::LONG>(first);
  ASSERT_EQ(lines.Fetch("RPT4:RPTransDtl"), 0);
  quarn::RPT4().Taxable = D("200");
  quarn::RPT4().TaxAmt = D("20");
  quarn::RPT4().NetAmt = D("220");
  ASSERT_EQ(lines.Update(), 0) << lines.ErrorMessage();
  EXPECT_EQ(Totals(7), "100000000000199.9998|20|100000000000219.9998");

  // Through SQL text: a change, a line moved to the other header, a removal.
  Sql("update DBA.RPTransDtl set Taxable = 300, TaxAmt = 30, NetAmt = 330 where Sys = 7 "
      "and LineNo = " + std::to_string(first));
  EXPECT_EQ(Totals(7), "100000000000299.9998|30|100000000000329.9998");
  Sql("update DBA.RPTransDtl set Sys = 8 where Sys = 7 and LineNo = " + std::to_string(first));
  EXPECT_EQ(Totals(7), "99999999999999.9998|0|99999999999999.9998");
  EXPECT_EQ(Totals(8), "300|30|330");
  Sql("delete from DBA.RPTransDtl where Sys = 7");
  EXPECT_EQ(Totals(7), "0|0|0");
  ASSERT_EQ(lines.Fetch("RPT4:RPTransDtl"), 35);
}

TEST_P(LineTotalsTest, ARemovedLineTakesItsTaxLinesAndRemarksWithIt) {
  if (!Ready()) return;
  long long kept = AddLine(7, "100", "10", "110");
  long long removed = AddLine(7, "50", "5", "55");
  for (long long line : {kept, removed}) {
    std::string n = std::to_string(line);
    Sql("insert into DBA.RPTransTaxDtl (SiteID, Sys, LineNo, TypeID, TaxAmt) values ('HQ', 7, " +
        n + ", 'VAT', 1)");
    Sql("insert into DBA.PXAdditionalRemarksDetail (SiteID, Sys, LineNo, App, Number, Remarks) "
        "values ('HQ', 7, " + n + ", 'RP', 1, 'Fragile')");
  }
  Sql("insert into DBA.PXAdditionalRemarksDetail (SiteID, Sys, LineNo, App, Number, Remarks) "
      "values ('HQ', 7, " + std::to_string(removed) + ", 'AR', 1, 'Another application')");
  Sql("delete from DBA.RPTransDtl where Sys = 7 and LineNo = " + std::to_string(removed));
  EXPECT_EQ(PassThroughRows("select LineNo from DBA.RPTransTaxDtl"), std::to_string(kept));
  EXPECT_EQ(PassThroughRows("select LineNo, App from DBA.PXAdditionalRemarksDetail order by 1"),
            std::to_string(kept) + "|RP;" + std::to_string(removed) + "|AR");
  EXPECT_EQ(Totals(7), "100|10|110");
}

TEST_P(LineTotalsTest, AHeaderStoredFromAStaleBufferKeepsItsTotals) {
  if (!Ready()) return;
  classlib::FileManager& headers = classlib::FileManager::ForFile("RPTRANSHDR");
  quarn::RPT().SiteID = "HQ";
  quarn::RPT().Sys = 7;
  ASSERT_EQ(headers.Fetch("RPT:PK"), 0);
  AddLine(7, "100", "10", "110");
  quarn::RPT().Note = "Changed while its lines were entered";
  ASSERT_EQ(headers.Update(), 0) << headers.ErrorMessage();
  EXPECT_EQ(Totals(7), "100|10|110");
  EXPECT_EQ(PassThroughRows("select Note from DBA.RPTransHdr where Sys = 7"),
            "Changed while its lines were entered");
  // What the buffer itself changes is written.
  quarn::RPT().NetAmt = D("5");
  ASSERT_EQ(headers.Update(), 0) << headers.ErrorMessage();
  EXPECT_EQ(Totals(7), "100|10|5");
}

TEST_P(LineTotalsTest, TheLineTotalsViewSumsTheLinesAndTheNetInTheHomeCurrency) {
  if (!Ready()) return;
  Sql("insert into DBA.PXConfig (Name, Scope1, Scope2, Value) values ('HomeCurrency', 'G', 'G', "
      "'IDR')");
  Sql("insert into DBA.PXXRate (XRPeriod, Ccy1, Ccy2, Rate) values (3, 'IDR', 'USD', 15000)");
  for (long long sys : {7, 8}) {
    Sql("insert into DBA.RPTransDtl (SiteID, Sys, LineNo, GrossAmt, DiscAmt, INVDISCAMT, "
        "Rounding, Taxable, TaxAmt, NetAmt) values ('HQ', " + std::to_string(sys) +
        ", 1, 1000, 100, 45, 0.5, 855, 85.5, 941)");
    Sql("insert into DBA.RPTransDtl (SiteID, Sys, LineNo, GrossAmt, DiscAmt, INVDISCAMT, "
        "Rounding, Taxable, TaxAmt, NetAmt) values ('HQ', " + std::to_string(sys) +
        ", 2, 10.0001, 0, 0, 0, 10.0001, 0, 10.0001)");
  }
  EXPECT_EQ(PassThroughRows("select Sys, GrossAmt, DiscRnd, LineDiscAmt, NetAmt1 from "
                            "DBA.vSumRPTransDtl order by Sys"),
            "7|1010.0001|144.5|100|14265001.5;8|1010.0001|144.5|100|951.0001");
  // Without a rate the net in the home currency is 0.
  Sql("delete from DBA.PXXRate");
  EXPECT_EQ(PassThroughRows("select NetAmt1 from DBA.vSumRPTransDtl where Sys = 7"), "0");
  // A header without lines has no row.
  Sql("delete from DBA.RPTransDtl where Sys = 8");
  EXPECT_EQ(PassThroughRows("select count(*) from DBA.vSumRPTransDtl where Sys = 8"), "0");
}

// Many lines in one transaction: the totals read right inside it, before and after a
// level that is rolled back, to a header store from the buffer read before the lines,
// and after it commits; a line moved to another document moves both headers.
TEST_P(LineTotalsTest, TheTotalsReadRightInsideTheTransactionThatWritesTheLines) {
  if (!Ready()) return;
  classlib::FileManager& headers = classlib::FileManager::ForFile("RPTRANSHDR");
  quarn::RPT().SiteID = "HQ";
  quarn::RPT().Sys = 7;
  ASSERT_EQ(headers.Fetch("RPT:PK"), 0);
  {
    server::Transaction transaction(*db_);
    for (int n = 0; n < 30; ++n) AddLine(7, "10.0001", "1", "11.0001");
    EXPECT_EQ(Totals(7), "300.003|30|330.003");
    {
      server::Transaction undone(*db_);
      AddLine(7, "5", "0.5", "5.5");
      EXPECT_EQ(Totals(7), "305.003|30.5|335.503");
      AddLine(7, "5", "0.5", "5.5");
      ASSERT_TRUE(undone.Rollback());
    }
    EXPECT_EQ(Totals(7), "300.003|30|330.003");
    AddLine(7, "1", "0", "1");
    {
      // A level that commits keeps its lines; the header is read only after it.
      server::Transaction kept(*db_);
      Sql("update DBA.RPTransDtl set Sys = 8 where Sys = 7 and LineNo = 1");
      ASSERT_TRUE(kept.Commit());
    }
    quarn::RPT().Note = "Stored while its lines were written";
    ASSERT_EQ(headers.Update(), 0) << headers.ErrorMessage();
    AddLine(7, "2", "0", "2");
    ASSERT_TRUE(transaction.Commit());
  }
  EXPECT_EQ(Totals(7), "293.0029|29|322.0029");
  EXPECT_EQ(Totals(8), "10.0001|1|11.0001");
  EXPECT_EQ(PassThroughRows("select sum(NetAmt) from DBA.RPTransDtl where Sys = 7"), "322.0029");
}

// The connection hears of kept moves once until it adds them; a level rolled back after
// adding them takes the adding back, and the moves still reach the header.
TEST_P(LineTotalsTest, MovesKeptAroundALevelThatAddsThemAndRollsBackReachTheHeader) {
  if (!Ready()) return;
  {
    server::Transaction transaction(*db_);
    AddLine(7, "1", "0.1", "1.1");
    AddLine(7, "2", "0.2", "2.2");
    {
      server::Transaction undone(*db_);
      EXPECT_EQ(Totals(7), "3|0.3|3.3");
      AddLine(7, "5", "0.5", "5.5");
      ASSERT_TRUE(undone.Rollback());
    }
    AddLine(7, "4", "0.4", "4.4");
    EXPECT_EQ(Totals(7), "7|0.7|7.7");
    AddLine(7, "8", "0.8", "8.8");
    ASSERT_TRUE(transaction.Commit());
  }
  EXPECT_EQ(Totals(7), "15|1.5|16.5");
}

TORVA_FOR_EACH_ENGINE(LineTotalsTest);

// The statements that may run before the moved totals reach the headers: the
// transaction's own commands and writes of lines that read no other table.
TEST(LineTotalsStatementsTest, OnlyWritesOfLinesReadingNoOtherTableRunBeforeTheTotals) {
  struct Case {
    const char* sql;
    bool mayRunBefore;
  };
  const Case cases[] = {
      {"SAVEPOINT torva_level1", true},
      {"RELEASE SAVEPOINT torva_level1", true},
      {"ROLLBACK TO SAVEPOINT torva_level1", true},
      {"INSERT INTO \"rptransdtl\" (\"siteid\") VALUES ($1)", true},
      {"insert into DBA.RPTransTaxDtl (SiteID, TypeID) values ('HQ', 'from rptranshdr')", true},
      {"INSERT INTO \"rptransdtl\" (\"lineno\") SELECT coalesce(max(\"lineno\"), 0) + 1 "
       "FROM \"rptransdtl\" WHERE \"sys\" = $1 ON CONFLICT (\"sys\") DO NOTHING",
       true},
      {"INSERT INTO \"rptransdtl\" (\"siteid\", \"lineno\") VALUES ($1, (SELECT "
       "coalesce(max(\"lineno\"), 0) + 1 FROM \"rptransdtl\" WHERE \"siteid\" = $2)) "
       "ON CONFLICT (\"siteid\", \"lineno\") DO NOTHING RETURNING \"lineno\"",
       true},
      {"UPDATE RPTransDtl SET Taxable = 1 WHERE Sys = 7", true},
      {"DELETE FROM rptransdtl WHERE Sys = 7", true},
      {"SELECT Taxable FROM RPTransHdr", false},
      {"SELECT LineNo FROM RPTransDtl", false},
      {"UPDATE RPTransHdr SET Note = 'x'", false},
      {"INSERT INTO RPTransDtl (Taxable) SELECT NetAmt FROM RPTransHdr", false},
      {"UPDATE RPTransDtl SET Taxable = (SELECT NetAmt FROM vSumRPTransDtl)", false},
      {"DELETE FROM RPTransDtl d USING RPTransHdr h WHERE h.Sys = d.Sys", false},
      {"DELETE FROM RPTransDtl WHERE Sys IN (SELECT Sys FROM RPTransDtl d, RPTransHdr h)", false},
      {"UPDATE RPTransDtl SET Taxable = 1, NetAmt = 2 WHERE Sys = 7", true},
      {"INSERT INTO RPTransDtl (Taxable) VALUES (1) ON CONFLICT (Sys) DO UPDATE SET "
       "Taxable = 2",
       false},
      {"COMMIT", true},
      {"", false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(server::ReadsNoHeaderTotals(c.sql), c.mayRunBefore) << c.sql;
  }
}

}  // namespace
