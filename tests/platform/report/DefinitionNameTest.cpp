/*
 * Checks how a report file name from a database leads to a JSON report definition. DefinitionName
 * drops folders, trailing blanks and an .rpt ending in either case, and refuses a name that has
 * nothing usable left. ReportLibrary then looks for the JSON file of that name without regard to
 * case.
 */
#include <gtest/gtest.h>

#include "ReportTestSupport.h"
#include "platform/report/DefinitionName.h"
#include "platform/report/ReportLibrary.h"

namespace report {
namespace {

TEST(DefinitionName, MapsTheDatabasesReportFileToADefinitionName) {
  struct Case {
    const char* reportFile;
    const char* name;  // nullptr: refused
  } cases[] = {
      {"AP_PurchaseInvoice.rpt", "AP_PurchaseInvoice"},
      {"AP_FPurchaseInvoice.RPT", "AP_FPurchaseInvoice"},
      {"AP_PurchaseInvoice.rpt                              ", "AP_PurchaseInvoice"},
      {"\\\\server\\reports\\AP_PurchaseInvoice.rpt", "AP_PurchaseInvoice"},
      {"C:\\Reports\\AP Batch-2.rpt", "AP Batch-2"},
      {"/srv/reports/AP_Aging", "AP_Aging"},
      {"..\\..\\etc\\passwd", "passwd"},
      {"", nullptr},
      {"   ", nullptr},
      {"C:\\Reports\\", nullptr},
      {"..", nullptr},
      {".rpt", nullptr},
      {"AP_Invoice;rm.rpt", nullptr},
      {"AP_Invoice$1.rpt", nullptr},
  };
  // Folders are cut at either kind of slash, so "..\..\etc\passwd" leaves plain "passwd", while a
  // semicolon or dollar sign left in the name refuses it.
  for (const auto& c : cases) {
    auto name = DefinitionName(c.reportFile);
    if (c.name != nullptr) {
      ASSERT_TRUE(name.Ok()) << c.reportFile << ": " << name.Error();
      EXPECT_EQ(*name, c.name) << c.reportFile;
    } else {
      EXPECT_FALSE(name.Ok()) << c.reportFile << " gave " << name.ValueOr("");
    }
  }
}

TEST(DefinitionName, LibraryFindsTheDefinitionWhateverTheCaseOfTheName) {
  ReportLibrary library(test::FixtureFolder());
  auto exact = library.Find("AP_PurchaseInvoice.rpt");
  ASSERT_TRUE(exact.Ok()) << exact.Error();
  EXPECT_EQ(exact->filename(), "AP_PurchaseInvoice.json");
  auto otherCase = library.Find("C:\\REPORTS\\ap_purchaseinvoice.RPT   ");
  ASSERT_TRUE(otherCase.Ok()) << otherCase.Error();
  // The path carries the spelling on disk, not the lower case that was asked for.
  EXPECT_EQ(otherCase->filename(), "AP_PurchaseInvoice.json");

  auto missing = library.Open("AP_NoSuchReport.rpt");
  ASSERT_FALSE(missing.Ok());
  // A match at position 0 means the error begins this way; what follows is left out of the
  // comparison.
  EXPECT_EQ(
      missing.Error().rfind("report 'AP_NoSuchReport': no definition AP_NoSuchReport.json in ", 0),
      0u)
      << missing.Error();
}

}  // namespace
}  // namespace report
