// The lookups of open and unpaid instalments and the read-only allocation view, played
// through the scripted driver on each engine: which instalments each member lists for the
// payment in the header buffer (as tables of cases: the rest to the cent or exact, a
// negative rest, an instalment closed for payment, inter-entity, currency, entity, payment
// number), what a choice leaves in the buffer, the supplier and entity lines, and the
// view's totals with a negative remainder.

#include <string>
#include <vector>

#include "PaymentAllocationTest.h"
#include "platform/classlib/INIClass.h"
#include "platform/quarn/browse/BrowseFilterRecording.h"
#include "platform/runtime/Globals.h"
#include "torva/payment/PaymentAllocationWindows.h"

namespace allocationtest {
namespace {

// The script's expectations of the list: its row count and, row by row, the first cells.
std::string ExpectRows(const std::vector<std::vector<std::string>>& rows) {
  std::string text = "  expect ?List rows " + std::to_string(rows.size()) + "\n";
  for (size_t r = 0; r < rows.size(); ++r) {
    text += "  expect ?List row " + std::to_string(r + 1);
    for (const std::string& cell : rows[r]) text += " " + testsupport::Quoted(cell);
    text += "\n";
  }
  return text;
}

// The unpaid lookups' groups, counted back from the last column: the currency, amount,
// paid and discrepancy under "Original Amount", the last column apart in a group of its own.
std::string ExpectGroups(size_t lastColumn) {
  std::string text;
  for (size_t column = lastColumn - 4; column < lastColumn; ++column) {
    text += "  expect ?List group " + std::to_string(column) + " \"Original Amount\"\n";
  }
  return text + "  expect ?List group " + std::to_string(lastColumn - 5) + " \"\"\n" +
         "  expect ?List group " + std::to_string(lastColumn) + " \"\"\n";
}

TEST_P(PaymentAllocationTest, TheInvoiceToPayLookupsListWhatThePaymentMayPay) {
  using Rows3 = std::vector<std::vector<std::string>>;
  const std::vector<std::string> a1{"E1", "15-01-2026", "PI-A", "09-02-2026"};
  const std::vector<std::string> a2{"E1", "15-01-2026", "PI-A", "09-03-2026"};
  const std::vector<std::string> b1{"E1", "15-02-2026", "PI-B"};
  const std::vector<std::string> c1{"E2", "15-03-2026", "PI-C"};
  const std::vector<std::string> d1{"E1", "15-03-2026", "PI-D"};
  struct Case {
    const char* name;
    void (*lookup)();
    int picture;
    std::string setUp;  // SQL run before, ';'-free
    std::string payment;
    Rows3 rows;
  } const cases[] = {
      {"own entity and currency", &torva::SELECT_APINVOICETOPAY, 2, "", "", {a1, a2, b1}},
      {"0.004 hidden to the cent", &torva::SELECT_APINVOICETOPAY, 2,
       "insert into DBA.RPPmtAllocation (SiteID, CATRSys, CA_DetSys, No_, TrNo, SchSiteID, "
       "SchSys, SchNo_, Amount, FromMovt) values ('JKT', 0, 0, 1, ':JKT10', 'JKT', 1, 2, "
       "49.996, 0)",
       "", {a1, b1}},
      {"0.004 shown exactly", &torva::SELECT_APINVOICETOPAY, 4,
       "insert into DBA.RPPmtAllocation (SiteID, CATRSys, CA_DetSys, No_, TrNo, SchSiteID, "
       "SchSys, SchNo_, Amount, FromMovt) values ('JKT', 0, 0, 1, ':JKT10', 'JKT', 1, 2, "
       "49.996, 0)",
       "", {a1, a2, b1}},
      {"a paid instalment", &torva::SELECT_APINVOICETOPAY, 2,
       "insert into DBA.RPPmtAllocation (SiteID, CATRSys, CA_DetSys, No_, TrNo, SchSiteID, "
       "SchSys, SchNo_, Amount, FromMovt) values ('JKT', 0, 0, 1, ':JKT10', 'JKT', 1, 2, 50, 0)",
       "", {a1, b1}},
      {"closed for payment", &torva::SELECT_APINVOICETOPAY, 2,
       "update DBA.RPPmtSch set PaymentCloseFlag = 1 where Sys = 2", "", {a1, a2}},
      {"inter-entity", &torva::SELECT_APINVOICETOPAYENTITY, 2, "", "", {a1, a2, b1, c1}},
      {"another entity", &torva::SELECT_APINVOICETOPAY, 2, "", "EntityID = 'E2'", {c1}},
      {"another currency", &torva::SELECT_APINVOICETOPAY, 2, "", "CurrencyID = 'IDR'", {d1}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Sql("delete from DBA.RPPmtAllocation");
    Sql("update DBA.RPPmtSch set PaymentCloseFlag = 0");
    Payment("EntityID = 'E1', CurrencyID = 'USD'");
    if (!c.setUp.empty()) Sql(c.setUp);
    if (!c.payment.empty()) Payment(c.payment);
    quarn::GLO_APPicturePrice() = static_cast<core::SHORT>(c.picture);
    LoadPayment();
    Played played = Play(std::string(R"(window "Browse Invoice to Pay Records...")") + "\n" +
                             ExpectRows(c.rows) + "  press ?Close\n",
                         c.lookup, runtime::kSelectRecord);
    EXPECT_EQ(played.failures, Strings{});
    EXPECT_EQ(runtime::GlobalResponse(), runtime::kRequestCancelled);
  }
}

TEST_P(PaymentAllocationTest, TheLookupHandsBackTheChosenInstalmentWithItsPeriod) {
  quarn::GLO_APPicturePrice() = 4;
  Sql("update DBA.APSupplier set SuppName = 'Sinar Jaya' where SuppID = 'SUP1'");
  LoadPayment();
  Played played = Play(R"(
window "Browse Invoice to Pay Records..."
  expect ?LOC:Supplier )" "\"SUP1 ( Sinar Jaya )\"" R"(
  expect ?List header 6 "Ccy"
  expect ?List group 7 ""
  expect ?List group 8 "Amount to Pay"
  expect ?List group 10 "Amount to Pay"
  expect ?List group 11 ""
  expect ?List row 3 "E1" "15-02-2026" "PI-B" "12-03-2026" "" "USD" "200.0000" "200.0000" "0.0000" "200.0000"
  choose ?List 3
  press ?Select
)",
                       &torva::SELECT_APINVOICETOPAY, runtime::kSelectRecord);
  EXPECT_EQ(played.failures, Strings{});
  EXPECT_EQ(runtime::GlobalResponse(), runtime::kRequestCompleted);
  const quarn::vInvoiceToPay& chosen = quarn::vIn3();
  EXPECT_EQ(chosen.SiteID.Clipped(), "JKT");
  EXPECT_EQ(chosen.Sys, 2);
  EXPECT_EQ(chosen.No_, 1);
  EXPECT_EQ(chosen.PeriodID, 2);
}

TEST_P(PaymentAllocationTest, ASupplierMissingLeavesItsLineEmpty) {
  Sql("delete from DBA.APSupplier");
  LoadPayment();
  Played played = Play(R"(
window "Browse Invoice to Pay Records..."
  expect ?LOC:Supplier ""
  expect ?List rows 4
  press ?Close
)",
                       &torva::SELECT_APINVOICETOPAYENTITY, runtime::kSelectRecord);
  EXPECT_EQ(played.failures, Strings{});
}

// The list is read once when the lookup opens, also when the window comes back at a size
// the clerk gave it before: the resets that follow the clerk's moves read it no more.
TEST_P(PaymentAllocationTest, TheLookupReadsItsListOnceWhileTheClerkChooses) {
  for (bool resized : {false, true}) {
    SCOPED_TRACE(resized ? "placement of another size" : "as designed");
    if (resized) {
      classlib::INIClass ini;
      ini.Init("torva.INI", 0, 0);
      ini.Update("Select_APInvoicetoPay", "Width", "900");
      ini.Update("Select_APInvoicetoPay", "Height", "700");
    }
    LoadPayment();
    quarn::BrowseFilterRecording reads;
    Played played = Play(R"(
window "Browse Invoice to Pay Records..."
  expect ?List rows 3
  choose ?List 2
  choose ?List 3
  expect ?List selected 3
  press ?Close
)",
                         &torva::SELECT_APINVOICETOPAY, runtime::kSelectRecord);
    EXPECT_EQ(played.failures, Strings{});
    EXPECT_EQ(reads.Reads().size(), 1u);
  }
}

// IC_OR_NO_AP opens the member the inter-entity flag names, with the request given.
TEST_P(PaymentAllocationTest, TheInterEntityFlagChoosesTheLookup) {
  for (int interEntity : {0, 1}) {
    SCOPED_TRACE(interEntity);
    Payment("InterEntity = " + std::to_string(interEntity));
    LoadPayment();
    Played played = Play(std::string(R"(
window "torva$torva)") + (interEntity ? "100" : "099") + R"("
  expect ?List rows )" + (interEntity ? "4" : "3") + R"(
  press ?Close
)",
                         &torva::IC_OR_NO_AP, runtime::kSelectRecord);
    EXPECT_EQ(played.failures, Strings{});
    EXPECT_EQ(runtime::GlobalResponse(), runtime::kRequestCancelled);
  }
}

TEST_P(PaymentAllocationTest, TheUnpaidInvoiceLookupsListThePaymentsInstalments) {
  Allocation(1, ":JKT10", 2, 1, "30");
  Allocation(2, ":JKT10", 3, 1, "20");
  Allocation(3, ":JKT11", 1, 1, "25");
  // An allocation in another currency than the payment's, as no lookup offers it.
  Allocation(4, ":JKT10", 4, 1, "40");
  const std::vector<std::string> b1{"15-02-2026", "PI-B", "1", "12-03-2026", "USD", "200.00",
                                    "30.00", "170.00", "30.00"};
  const std::vector<std::string> c1{"15-03-2026", "PI-C", "1", "01-04-2026", "USD", "80.00",
                                    "20.00", "60.00", "20.00"};
  const std::vector<std::string> b1Entity{"15-02-2026", "E1", "PI-B", "1"};
  struct Case {
    const char* name;
    void (*lookup)();
    std::string number;
    std::string lines;
    std::vector<std::vector<std::string>> rows;
    size_t lastColumn;
  } const cases[] = {
      {"every entity", &torva::SELECTVAP_UNPAIDINVOICE, ":JKT10",
       "  expect ?LOC:Entity \"Entity One\"\n  expect ?LOC:Supplier \"Sinar Jaya\"\n", {b1, c1}, 9},
      {"own entity", &torva::SELECTVAP_UNPAIDINVOICE2, ":JKT10",
       "  expect ?LOC:Supplier \"Sinar Jaya\"\n", {b1Entity}, 10},
      {"another payment", &torva::SELECTVAP_UNPAIDINVOICE, ":JKT11", "",
       {{"15-01-2026", "PI-A", "1", "09-02-2026", "USD", "60.00", "25.00", "35.00", "25.00"}}, 9},
      {"a number no allocation carries", &torva::SELECTVAP_UNPAIDINVOICE, ":JKT99", "", {}, 9},
      {"no number", &torva::SELECTVAP_UNPAIDINVOICE, "", "", {}, 9},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    LoadPayment();
    // The number the calling form holds; renaming the stored header would carry its
    // allocations with it.
    quarn::RPT().TrNo = c.number;
    Played played = Play(std::string(R"(window "Browse Unpaid Invoice Records...")") + "\n" +
                             c.lines + ExpectRows(c.rows) + "  expect ?List header " +
                             std::to_string(c.lastColumn) +
                             " \"Amount in payment currency ( USD )\"\n" +
                             ExpectGroups(c.lastColumn) + "  press ?Close\n",
                         c.lookup, runtime::kSelectRecord);
    EXPECT_EQ(played.failures, Strings{});
  }
}

TEST_P(PaymentAllocationTest, TheUnpaidInvoiceLookupHandsBackTheChosenRow) {
  Allocation(1, ":JKT10", 2, 1, "30");
  Sql("delete from DBA.PXEntity");
  LoadPayment();
  Played played = Play(R"(
window "Browse Unpaid Invoice Records..."
  expect ?LOC:Entity ""
  choose ?List 1
  press ?Select
)",
                       &torva::SELECTVAP_UNPAIDINVOICE, runtime::kSelectRecord);
  EXPECT_EQ(played.failures, Strings{});
  EXPECT_EQ(runtime::GlobalResponse(), runtime::kRequestCompleted);
  EXPECT_EQ(quarn::vAP3().Sys, 2);
  EXPECT_EQ(quarn::vAP3().amt_in_ccy.Value(), core::Decimal(30));
}

// The approver's view counts every allocation of the number, from wherever it was made,
// and shows an over-allocated payment's remainder in parentheses.
TEST_P(PaymentAllocationTest, TheApproversViewShowsTheAllocationsAndTheirTotals) {
  Allocation(1, ":JKT10", 2, 1, "30");
  Allocation(2, ":JKT10", 1, 1, "20", 1);
  Payment("NetAmt = 40");
  LoadPayment();
  Played played = Play(R"(
window "Invoice to pay"
  expect ?RPT:NetAmt "40.00"
  expect ?List rows 2
  expect ?List header 4 "Manual Ref"
  expect ?List row 1 "PI-A" "1" "09-02-2026" "" "USD" "20.00"
  expect ?List row 2 "PI-B" "1" "12-03-2026" "" "USD" "30.00"
  expect ?LOC:TOTAL_ALOKASI "50.00"
  expect ?LOC:DISCREPANCY )" "\"(10.00)\"" R"(
  press ?Close
)",
                       &torva::TAPPMTALLOCATION2);
  EXPECT_EQ(played.failures, Strings{});
  EXPECT_TRUE(played.Sent("select Sum(amount) from DBA.RPPmtAllocation where trno=':JKT10'"));
  EXPECT_EQ(quarn::GLO_DiscrepancyAllocation().Value(), core::Decimal(-10));
}

TEST_P(PaymentAllocationTest, TheApproversViewOfAPaymentWithoutAllocations) {
  quarn::GLO_APCACopyAllocation() = 1;
  LoadPayment();
  Played played = Play(R"(
window "Invoice to pay"
  expect ?List rows 0
  expect ?LOC:TOTAL_ALOKASI "0.00"
  expect ?LOC:DISCREPANCY "100.00"
  expect ?LOC:DISCREPANCY visible
  press ?Close
)",
                       &torva::TAPPMTALLOCATION2);
  EXPECT_EQ(played.failures, Strings{});
}

}  // namespace
}  // namespace allocationtest
