// The exchange-rate period pickers played as the document forms call them, on a fresh
// database of each engine: which periods each lists for which dates and numbers, the
// rates that follow the period row, what Select and Exit leave, the filter texts, and
// the choice CHOOSE_XRRATE makes by the company setting.

#include <string>
#include <vector>

#include "platform/core/Date.h"
#include "platform/quarn/Globals.h"
#include "platform/quarn/records/PX.h"
#include "platform/quarn/records/RP.h"
#include "tests/torva/PickerTest.h"
#include "torva/frame/ModuleExports.h"
#include "torva/lookups/PickerWindows.h"

namespace pickertest {
namespace {

using Codes = std::vector<std::string>;

core::Date Day(const char* iso) {
  return *core::Date::FromIso(iso);
}

class RatePeriodPickersTest : public PickerTest {
 protected:
  void SetUp() override {
    PickerTest::SetUp();
    if (!Ready()) return;
    for (const char* period :
         {"(1, '2026-01-01', '2026-01-31', 'BI')", "(2, '2026-01-10', '2026-03-10', 'XX')",
          "(3, '2026-02-01', '2026-02-28', 'BI')", "(12, '2026-03-01', '2026-03-31', 'BI')",
          "(15, '2026-04-01', '2026-04-30', 'BI')"}) {
      Sql(std::string("insert into DBA.PXXRPeriod (XRPeriod, Date1, Date2, XRType) values ") +
          period);
    }
    for (const char* period :
         {"(13, '2026-01-01', '2026-01-31', 'TAX')", "(14, '2026-02-01', '2026-02-28', 'TAX')"}) {
      Sql(std::string("insert into DBA.PXXRPeriodTax (XRPeriod, Date1, Date2, XRType) values ") +
          period);
    }
    for (const char* rate :
         {"(1, 'IDR', 'IDR', 1)", "(1, 'IDR', 'USD', 16000)", "(1, 'USD', 'EUR', 0.9)",
          "(3, 'IDR', 'USD', 16100)", "(14, 'IDR', 'USD', 16125)"}) {
      Sql(std::string("insert into DBA.PXXRate (XRPeriod, Ccy1, Ccy2, Rate) values ") + rate);
    }
  }

  // Opens the picker and leaves it with Exit after checking the periods it lists.
  void ExpectPeriods(const std::function<void()>& picker, const std::string& window,
                     const Codes& periods) {
    EXPECT_EQ(Pick(picker, "window " + testsupport::Quoted(window) + "\n" + ExpectRows(periods) +
                               "  press ?Close\n"),
              runtime::kRequestCancelled);
    EXPECT_EQ(Failures(), "");
  }
};

TEST_P(RatePeriodPickersTest, TheDocumentDatePickerListsThePeriodsOfAnyTypeCoveringTheDate) {
  struct Case {
    const char* date;
    Codes periods;
  } cases[] = {
      {"2026-01-15", {"1", "2"}},
      {"2026-02-05", {"2", "3"}},
      {"2026-03-20", {"12"}},
      {"2026-06-01", {}},
      {"", {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.date);
    quarn::RPT().TrDate = *c.date ? Day(c.date) : core::Date();
    ExpectPeriods(&torva::SELECTXPERIOD_AP, "torva$torva188", c.periods);
  }
  quarn::RPT().TrDate = Day("2026-01-15");
  ExpectPeriods(&torva::SELECTXPERIOD_AP, "Exchange Rate", {"1", "2"});
  EXPECT_EQ(Filters().globalFilter, "PXX3.Date1 <='2026-01-15' and PXX3.Date2 >= '2026-01-15'");
  EXPECT_EQ(Filters().whereClause, "");
}

// The rates shown are those of the period row: every pair of it, also pairs whose first
// currency is not the home currency; a period without rates shows none.
TEST_P(RatePeriodPickersTest, TheRatesFollowThePeriodRowAndSelectLeavesThePeriod) {
  quarn::RPT().TrDate = Day("2026-02-05");
  quarn::PXX3().XRPeriod = 3;  // the caller's period, primed as forms do
  EXPECT_EQ(Pick(&torva::SELECTXPERIOD_AP, R"(
window "Exchange Rate"
  expect ?List row 1 "2" "XX" "10-01-2026" "10-03-2026"
  expect ?RateList rows 0
  toolbar Down
  expect ?List selected 2
  expect ?RateList rows 1
  expect ?RateList row 1 "IDR" "USD" "16,100.00"
  choose ?List 1
  expect ?RateList rows 0
  doubleclick ?List 2
)"),
            runtime::kRequestCompleted);
  EXPECT_EQ(Failures(), "");
  EXPECT_EQ(quarn::PXX3().XRPeriod, 3);
  EXPECT_EQ(quarn::PXX3().Date1, Day("2026-02-01"));
  EXPECT_EQ(quarn::PXX3().Date2, Day("2026-02-28"));
  EXPECT_EQ(quarn::PXX3().XRType, "BI");
  EXPECT_EQ(Filters("SQL6").globalFilter, "PXX4.\"XRPeriod\" = '3'");

  quarn::RPT().TrDate = Day("2026-01-20");
  Pick(&torva::SELECTXPERIOD_AP, R"(
window "Exchange Rate"
  expect ?RateList rows 3
  expect ?RateList row 1 "IDR" "IDR" "1.00"
  expect ?RateList row 2 "IDR" "USD" "16,000.00"
  expect ?RateList row 3 "USD" "EUR" "0.90"
  press ?Select
)");
  EXPECT_EQ(Failures(), "");
  EXPECT_EQ(quarn::PXX3().XRPeriod, 1);

  quarn::RPT().TrDate = Day("2026-06-01");
  Pick(&torva::SELECTXPERIOD_AP,
       "window \"Exchange Rate\"\n  expect ?List rows 0\n  expect ?RateList rows 0\n"
       "  press ?Select\n  key Esc ?List\n");
  EXPECT_EQ(Failures(), "");
  EXPECT_EQ(runtime::GlobalResponse(), runtime::kRequestCancelled);
  EXPECT_EQ(Filters("SQL6").globalFilter, "1 = 2");
}

TEST_P(RatePeriodPickersTest, TheTwoPeriodPickerListsTheGivenPeriodsAlone) {
  struct Case {
    core::LONG first, second;
    Codes periods;
  } cases[] = {
      {12, 0, {"12"}}, {15, 12, {"12", "15"}}, {0, 0, {}}, {7, 9, {}}, {3, 3, {"3"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.first) + ", " + std::to_string(c.second));
    ExpectPeriods([&] { torva::SELECTXRPERIOD_ALLOWCHGAP(c.first, c.second); }, "torva$torva190",
                  c.periods);
  }
  ExpectPeriods([] { torva::SELECTXRPERIOD_ALLOWCHGAP(12, 0); }, "Exchange Rate", {"12"});
  EXPECT_EQ(Filters().globalFilter, "PXX3.\"XRPeriod\" in (12, 12)");
}

TEST_P(RatePeriodPickersTest, TheDateRangePickerListsThePeriodsOverlappingTheRange) {
  struct Case {
    const char *from, *to;
    Codes periods;
  } cases[] = {
      {"2026-01-05", "2026-01-20", {"1", "2"}},
      {"2026-01-01", "2026-12-31", {"1", "2", "3", "12", "15"}},
      {"2026-02-05", "2026-02-05", {"2", "3"}},
      // From after to: the periods covering either day.
      {"2026-03-20", "2026-01-15", {"1", "2", "12"}},
      {"", "2026-01-15", {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.from) + " " + c.to);
    core::Date from = *c.from ? Day(c.from) : core::Date();
    ExpectPeriods([&] { torva::SELECTXRPERIOD_DATERANGE(from, Day(c.to)); }, "torva$torva193",
                  c.periods);
  }
  EXPECT_EQ(Filters().globalFilter, "1 = 2");
  ExpectPeriods([] { torva::SELECTXRPERIOD_DATERANGE(Day("2026-01-05"), Day("2026-01-20")); },
                "Exchange Rate", {"1", "2"});
  EXPECT_EQ(Filters().globalFilter,
            "(PXX3.Date1 >='2026-01-05' and PXX3.Date2<= '2026-01-20') or ('2026-01-05' between "
            "Date1 and Date2) or ('2026-01-20' between Date1 and Date2)");
}

TEST_P(RatePeriodPickersTest, ChooseXRRateOpensThePickerOrTheRateViewerByTheSetting) {
  Setting("AP_AllowChangePurchaseRateID", "1");
  EXPECT_EQ(Pick([] { torva::CHOOSE_XRRATE(1, 3); }, "window \"torva$torva190\"\n" +
                                                         ExpectRows({"1", "3"}) +
                                                         "  choose ?List 2\n  press ?Select\n"),
            runtime::kRequestCompleted);
  EXPECT_EQ(Failures(), "");
  EXPECT_EQ(quarn::PXX3().XRPeriod, 3);

  // Absent (or 0), the data module's viewer opens on the first period and the second is
  // ignored.
  for (const char* value : {"absent", "0"}) {
    SCOPED_TRACE(value);
    Setting("AP_AllowChangePurchaseRateID", value);
    EXPECT_EQ(Pick([] { torva::CHOOSE_XRRATE(12, 3); },
                   "window \"quarn$selectviewxrrate\"\n  expect ?LOC:Locator \"12\"\n"
                   "  expect ?List row 1 \"12\"\n  press ?Select\n"),
              runtime::kRequestCompleted);
    EXPECT_EQ(Failures(), "");
    EXPECT_EQ(quarn::PXX3().XRPeriod, 12);
  }
}

TEST_P(RatePeriodPickersTest, TheTaxPickerListsTheTaxPeriodsOfTheTaxInvoiceDateWithTheirRates) {
  quarn::RPT().TrDate = Day("2026-01-15");  // not the date it goes by
  quarn::RPT().TaxInvoiceDate = Day("2026-02-10");
  EXPECT_EQ(Pick(&torva::SELECTRPXRPERIODTAX_AP, R"(
window "Exchange Rate ID"
  expect ?List rows 1
  expect ?List row 1 "14" "TAX" "01-02-2026" "28-02-2026"
  expect ?RateList rows 1
  expect ?RateList row 1 "IDR" "USD" "16,125.00"
  set ?SortList "End Date"
  press ?SortButton
  expect ?List row 1 "14"
  press ?Select
)"),
            runtime::kRequestCompleted);
  EXPECT_EQ(Failures(), "");
  EXPECT_EQ(quarn::PTAX().XRPeriod, 14);
  EXPECT_EQ(quarn::PTAX().XRType, "TAX");
  EXPECT_EQ(Filters().whereClause,
            "PTAX.\"DATE1\" <= '2026-02-10' AND PTAX.\"DATE2\" >= '2026-02-10'");
  EXPECT_EQ(Filters("SQL2").globalFilter, "PXX4.\"XRPeriod\" = '14'");

  quarn::RPT().TaxInvoiceDate = core::Date();
  ExpectPeriods(&torva::SELECTRPXRPERIODTAX_AP, "Exchange Rate ID", {});
}

TEST_P(RatePeriodPickersTest, TheWorkingDatePickerListsPeriodsWithoutRatesAndSortsByChoice) {
  quarn::GLO_Date() = Day("2026-02-05");
  EXPECT_EQ(Pick(&torva::SELECTRPXRPERIODCOM_AP, R"(
window "torva$torva076"
  expect ?List rows 2
  expect ?List row 1 "2" "10-01-2026" "10-03-2026" "XX"
  expect ?List row 2 "3"
  set ?SortList "End Date"
  press ?SortButton
  expect ?List row 1 "3"
  expect ?List row 2 "2"
  press ?SortButton
  expect ?List row 1 "2"
  press ?Select
)"),
            runtime::kRequestCompleted);
  EXPECT_EQ(Failures(), "");
  EXPECT_EQ(Filters().whereClause,
            "PXX3.\"DATE1\" <= '2026-02-05' AND PXX3.\"DATE2\" >= '2026-02-05'");
  EXPECT_EQ(quarn::PXX3().Date2, Day("2026-03-10"));
  quarn::GLO_Date() = core::Date();
}

// The host and the other subsystems reach the pickers by name, each argument read as its
// parameter's type.
TEST_P(RatePeriodPickersTest, ThePickersWithArgumentsAreCalledByTheirExportedNames) {
  const core::ProcedureValue numbers[] = {15LL, 12LL};
  ExpectPeriods([&] { torva::CallExported("SELECTXRPERIOD_ALLOWCHGAP", numbers); },
                "torva$torva190", {"12", "15"});
  const core::ProcedureValue dates[] = {static_cast<long long>(Day("2026-02-05").DayNumber()),
                                        static_cast<long long>(Day("2026-02-05").DayNumber())};
  ExpectPeriods([&] { torva::CallExported("SELECTXRPERIOD_DATERANGE", dates); }, "torva$torva193",
                {"2", "3"});
  Setting("AP_AllowChangePurchaseRateID", "1");
  ExpectPeriods([&] { torva::CallExported("choose_xrrate", numbers); }, "torva$torva190",
                {"12", "15"});
}

TORVA_FOR_EACH_ENGINE(RatePeriodPickersTest);

}  // namespace
}  // namespace pickertest
