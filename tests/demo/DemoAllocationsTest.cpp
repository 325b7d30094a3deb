// The demo company's allocations: its payments of the posted months, in rupiah and in
// dollars, posted with the instalments they pay booked in their journals; one dollar
// payment allocated from the supplier statement with its realised exchange journal; and a
// dollar invoice left partly paid.

#include <gtest/gtest.h>

#include <string>

#include "demo/DemoCompany.h"
#include "platform/records/Schema.h"
#include "tests/support/Engines.h"
#include "tests/support/PassThroughRows.h"

namespace {

using testsupport::PassThroughRows;

class DemoAllocationsTest : public testsupport::DatabaseTest {
 protected:
  server::Database::Initializer Initializer() const override { return &records::CreateSchema; }
};

TEST_P(DemoAllocationsTest, PaymentsAreAllocatedAndBookedInBothCurrencies) {
  if (!Ready()) return;
  demo::DemoCompanyOptions options;
  options.administratorPassword = "demo-test-password";
  ASSERT_TRUE(demo::WriteDemoCompany(options));
  struct Case {
    const char* what;
    const char* query;
    const char* rows;
  } const cases[] = {
      {"booked payments in both currencies",
       "select count(distinct P.CurrencyID) from DBA.RPPmtAllocation A, DBA.RPTransHdr P where "
       "P.TrNo = A.TrNo and P.Posted = 1 and A.Booked = 1 and A.FromMovt = 0",
       "2"},
      {"a statement allocation with its realised exchange journal",
       "select count(*) from DBA.RPPmtAllocation A, DBA.GLTRHdr J where A.FromMovt = 1 and "
       "A.Booked = 1 and J.JournalNo = A.GLJournalNo and J.SourceKind = 90 and J.JournalType = "
       "'RFX'",
       "1"},
      {"a partly paid dollar invoice",
       "select count(*) from DBA.VAP_OUTSTANDINGBYSCHEDULE where CurrencyID = 'USD' and No_ > 0 "
       "and Discrepancy_ > 0 and Amount - Discrepancy_ > 0",
       "1"},
      {"every journal balanced",
       "select count(*) from (select JournalNo from DBA.GLTRDtl group by JournalNo having "
       "sum(Amount1) <> 0 or sum(Amount2) <> 0) unbalanced",
       "0"},
  };
  for (const Case& c : cases) EXPECT_EQ(PassThroughRows(c.query), c.rows) << c.what;
}

TORVA_FOR_EACH_ENGINE(DemoAllocationsTest);

}  // namespace
