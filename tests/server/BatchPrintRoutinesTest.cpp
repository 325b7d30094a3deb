// RP_BatchPrint on each engine: which documents a batch print's session is given (the
// kind, the period, the ranges of sites, entities, dates and numbers, no void ones), each
// named by its number and its key, and the report file of each: the one passed, the
// printout form of the supplier's form set, or "-" when there is none.

#include <gtest/gtest.h>

#include <iterator>
#include <string>

#include "platform/records/Schema.h"
#include "server/PassThrough.h"
#include "tests/support/Engines.h"
#include "tests/support/PassThroughRows.h"

namespace {

using server::PassThrough;
using testsupport::PassThroughRows;

// What a batch print passes after its session, as SQL text: every range open on the
// test's documents unless a case narrows it.
struct Batch {
  std::string sites = "'JKT','SBY'";
  std::string entities = "'CBN','SMJ'";
  std::string dates = "'2026-03-01','2026-03-31'";
  std::string numbers = "'PI-001','Z'";
  int useFormSet = 0;
  std::string file = "AP_Invoice.rpt";
  int kind = 1;
  int form = 31;

  // Sites, entities, period, login, kind, dates, numbers, form-set flag, form number,
  // report file and identifier.
  std::string Arguments() const {
    return sites + "," + entities + ",3,'ANN         '," + std::to_string(kind) + "," + dates +
           "," + numbers + "," + std::to_string(useFormSet) + "," + std::to_string(form) + ",'" +
           file + "','1010034                         '";
  }
};

class BatchPrintRoutinesTest : public testsupport::DatabaseTest {
 protected:
  server::Database::Initializer Initializer() const override { return &records::CreateSchema; }

  void SetUp() override {
    DatabaseTest::SetUp();
    if (!Ready()) return;
    // Invoices of period 3 in two sites and entities; one number is in both sites.
    Document("JKT", 1, "PI-001", "2026-03-02", "SMJ", "S1");
    Document("SBY", 1, "PI-001", "2026-03-05", "CBN", "S2");
    Document("JKT", 2, "PI-002", "2026-03-10", "SMJ", "S2");
    Document("JKT", 3, "PI-003", "2026-03-28", "SMJ", "S1");
    Document("JKT", 4, "PI-004", "2026-03-12", "SMJ", "S1", 1, 3, 1);  // void
    Document("JKT", 5, "PI-005", "2026-04-02", "SMJ", "S1", 1, 4);     // next period
    Document("JKT", 6, "PR-001", "2026-03-12", "SMJ", "S1", 2);        // a return
    Document("TGR", 1, "PI-006", "2026-03-12", "SMJ", "S1");           // a site beyond
    Sql("insert into DBA.APSupplier (SuppID, SuppName, FormSetID) values ('S1', 'One', 'STD'), "
        "('S2', 'Two', '')");
    Sql("insert into DBA.PXForm (FormSetID, EntityID, TrType, FormNo, ReportFile) values "
        "('STD', 'SMJ', 'PI1', 31, 'AP_FPurchaseInvoice.rpt'), "
        "('STD', 'SMJ', 'PI1', 32, 'AP_FPurchaseInvoice2.rpt'), "
        "('STD', 'CBN', 'PI1', 31, 'AP_CBNInvoice.rpt')");
  }

  void Sql(const std::string& sql) {
    server::Status s = PassThrough::Execute(sql);
    ASSERT_TRUE(s) << sql << ": " << s.Message();
  }
  void Document(const std::string& site, int sys, const std::string& number,
                const std::string& date, const std::string& entity, const std::string& supplier,
                int kind = 1, int period = 3, int isVoid = 0) {
    Sql("insert into DBA.RPTransHdr (SiteID, Sys, TrNo, TrDate, EntityID, SuppID, TransCode, "
        "PeriodID, TrType, Void_) values ('" +
        site + "', " + std::to_string(sys) + ", '" + number + "', '" + date + "', '" + entity +
        "', '" + supplier + "', " + std::to_string(kind) + ", " + std::to_string(period) +
        ", 'PI1', " + std::to_string(isVoid) + ")");
  }

  // The session's rows after the call, in key order.
  std::string Run(int session, const Batch& batch) {
    Sql("call DBA.RP_BatchPrint(" + std::to_string(session) + "," + batch.Arguments() + ")");
    return PassThroughRows(
        "select TRNo, SiteID, Sys, ReportFile from DBA.PXBatchPrint where "
        "SessionID = " +
        std::to_string(session) + " order by TRNo, SiteID, Sys");
  }
};

TEST_P(BatchPrintRoutinesTest, TheSessionGetsTheDocumentsOfTheKindWithinEveryRange) {
  struct Case {
    const char* what;
    Batch batch;
    const char* rows;
  } const cases[] = {
      {"every range open",
       {},
       "PI-001|JKT|1|AP_Invoice.rpt;PI-001|SBY|1|AP_Invoice.rpt;PI-002|JKT|2|AP_Invoice.rpt;"
       "PI-003|JKT|3|AP_Invoice.rpt"},
      {"one site",
       {.sites = "'JKT','JKT'"},
       "PI-001|JKT|1|AP_Invoice.rpt;PI-002|JKT|2|AP_Invoice.rpt;PI-003|JKT|3|AP_Invoice.rpt"},
      {"one entity", {.entities = "'CBN','CBN'"}, "PI-001|SBY|1|AP_Invoice.rpt"},
      {"a date range",
       {.dates = "'2026-03-05','2026-03-10'"},
       "PI-001|SBY|1|AP_Invoice.rpt;PI-002|JKT|2|AP_Invoice.rpt"},
      {"one number", {.numbers = "'PI-002','PI-002'"}, "PI-002|JKT|2|AP_Invoice.rpt"},
      {"returns",
       {.numbers = "'A','Z'", .file = "AP_Return.rpt", .kind = 2, .form = 36},
       "PR-001|JKT|6|AP_Return.rpt"},
      {"no report file", {.numbers = "'PI-003','Z'", .file = "  "}, "PI-003|JKT|3|-"},
  };
  int session = 100;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(Run(++session, c.batch), c.rows);
  }
  EXPECT_EQ(PassThroughRows("select count(distinct SessionID) from DBA.PXBatchPrint"),
            std::to_string(std::size(cases)));
}

TEST_P(BatchPrintRoutinesTest, WithFormSetsEachDocumentTakesItsSuppliersPrintoutForm) {
  // S1 has the form set STD with forms of SMJ for 31 and 32 and of CBN for 31; S2 has none.
  EXPECT_EQ(Run(7, {.useFormSet = 1}),
            "PI-001|JKT|1|AP_FPurchaseInvoice.rpt;PI-001|SBY|1|-;PI-002|JKT|2|-;"
            "PI-003|JKT|3|AP_FPurchaseInvoice.rpt");
  EXPECT_EQ(Run(8, {.numbers = "'PI-003','Z'", .useFormSet = 1, .form = 32}),
            "PI-003|JKT|3|AP_FPurchaseInvoice2.rpt");
}

TORVA_FOR_EACH_ENGINE(BatchPrintRoutinesTest);

}  // namespace
