/*
 * Takes the report object through the steps of a print: open a report file, log on, set parameters
 * by name, then preview or print, and reads the outcome from the records in ReportOutput. Open
 * comes first, because logging on and setting a parameter are refused while nothing is open, and a
 * print is refused without a logon. CRYSTALREPORT() gives access to one shared object, so a
 * preview handler sees the same request as the test that started the print. Finish() closes each
 * test and must return an empty list.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <fstream>

#include "PrintTestSupport.h"
#include "platform/quarn/CRYSTALRPT.h"
#include "platform/quarn/PX_CRPreviewPrint.h"
#include "platform/quarn/ReportFolder.h"
#include "platform/report/ReportOutput.h"

namespace quarn::testing {
namespace {

using Strings = std::vector<std::string>;

class CRYSTALRPTTest : public PrintTest {
 protected:
  // Opened on the fixture and logged on, as a print has it before its parameters.
  CRYSTALRPT& Ready() {
    CRYSTALRPT& report = CRYSTALREPORT();
    // EXPECT and not ASSERT, because ASSERT can only be used in a function that returns void.
    EXPECT_TRUE(report.Open(kFixtureReport));
    EXPECT_TRUE(report.Connect("torva", "", "report_user", "pwd", 0, 0, 1, 0));
    return report;
  }

  // The index is zero-based: 0 is SiteID, 4 FromDate, 5 ToDate and 6 DueDay. A report must be
  // open. If the values can't be had, the test fails and goes on with an empty value.
  report::DataValue Value(const CRYSTALRPT& report, size_t parameter) {
    auto values = report.Opened()->ParameterValues();
    EXPECT_TRUE(values) << values.Error();
    return values ? (*values)[parameter] : report::DataValue();
  }

  void WriteReport(const std::string& name, const std::string& json) {
    // The stream is a temporary, so the file is flushed and closed when this statement ends,
    // before Open reads it. The report is found there only after SetReportFolder(output_).
    std::ofstream(output_ / name) << json;
  }
};

TEST_P(CRYSTALRPTTest, OpensAReportFileWhoseDefinitionIsThereAndReads) {
  // Case, a drive or share path and trailing blanks in the file name make no difference; the four
  // names lead to the same definition.
  CRYSTALRPT& report = CRYSTALREPORT();
  for (const char* file :
       {"PX_PrintFixture.rpt", "px_printfixture.RPT", "C:\\Reports\\PX_PrintFixture.rpt",
        "\\\\server\\share\\PX_PrintFixture.rpt   "}) {
    EXPECT_TRUE(report.Open(file)) << file;
  }
  ASSERT_TRUE(report.IsOpen());
  EXPECT_EQ(report.Opened()->Definition().title, "Print Button Fixture");

  // The first definition breaks off inside its object and can't be parsed; the second parses but
  // lacks a query.
  WriteReport("Broken.json", "{ \"title\": \"Broken\", ");
  WriteReport("NoQuery.json", "{ \"title\": \"No query\", \"columns\": [] }");
  SetReportFolder(output_);
  for (const char* file : {"", "   ", "Missing.rpt", "Broken.rpt", "NoQuery.rpt", "../x.rpt"}) {
    EXPECT_FALSE(report.Open(file)) << file;
    // A failed Open leaves nothing open, not even the report that was opened before it.
    EXPECT_FALSE(report.IsOpen()) << file;
  }
  EXPECT_EQ(Finish(), Strings{});
}

TEST_P(CRYSTALRPTTest, ParametersAreSetByNameAsTextOrDate) {
  CRYSTALRPT& report = Ready();
  // The definition spells it SiteID; names match whatever their case.
  EXPECT_TRUE(report.SetTextParameter("siteid", "HQ", "", 1));
  EXPECT_TRUE(report.SetDateParameter("DueDay", "", 73000, 1, 0));
  EXPECT_TRUE(report.SetDateParameter("ToDate", "", 0, 1, 0));
  // A date parameter also takes text, read as year-month-day.
  EXPECT_TRUE(report.SetTextParameter("FromDate", "2024-02-29", "", 1));
  EXPECT_EQ(Value(report, 0), report::DataValue::Text("HQ"));
  EXPECT_EQ(Value(report, 6), report::DataValue::Date(core::Date(73000)));
  EXPECT_TRUE(Value(report, 5).IsNull()) << "day 0 is no date";
  EXPECT_EQ(Value(report, 4), report::DataValue::Date(*core::Date::FromYmd(2024, 2, 29)));

  // Refused in turn: an unknown name, a subreport, text that is no date, and day numbers below and
  // just above the valid range.
  EXPECT_FALSE(report.SetTextParameter("NoSuchParameter", "x", "", 1));
  EXPECT_FALSE(report.SetTextParameter("SiteID", "x", "Subreport1", 1));
  EXPECT_FALSE(report.SetTextParameter("DueDay", "not a date", "", 1));
  EXPECT_FALSE(report.SetDateParameter("DueDay", "", -5, 1, 0));
  EXPECT_FALSE(report.SetDateParameter("DueDay", "", core::Date::kLastDay + 1, 1, 0));
  EXPECT_EQ(Value(report, 0), report::DataValue::Text("HQ")) << "a refusal changes nothing";
  EXPECT_EQ(Value(report, 6), report::DataValue::Date(core::Date(73000)));

  // Reset drops the logon along with the report, so both Open and Connect are needed again.
  report.Reset();
  EXPECT_FALSE(report.IsOpen());
  EXPECT_FALSE(report.IsConnected());
  EXPECT_FALSE(report.SetTextParameter("SiteID", "HQ", "", 1)) << "nothing is open";
  EXPECT_FALSE(report.Connect("torva", "", "u", "p", 0, 0, 1, 0)) << "nothing is open";
  EXPECT_EQ(Finish(), Strings{});
}

TEST_P(CRYSTALRPTTest, TheDocumentVariantHandsTheDocumentAndThePermissionToThePreview) {
  AddType("PI", "HQ", "Purchase Invoice");
  std::vector<CRYSTALRPT::PrintRequest> seen;
  std::vector<std::filesystem::path> files;
  report::ReportOutput::Shared().SetPreviewHandler([&](const report::OutputRecord& record) {
    // The request is copied while the preview is running, since the next print puts its own in the
    // shared object.
    seen.push_back(*CRYSTALREPORT().Request());
    files.push_back(record.file);
  });
  CRYSTALRPT& report = Ready();
  report.SetTextParameter("SiteID", "HQ", "", 1);
  // The 0 after the report asks for a preview; the 12 arrives as sys and the last 0 as the
  // permission.
  EXPECT_TRUE(PX_CRPreviewPrint(report, 0, "AP Purchase Invoice", "AP", "HQ", 12, 0));
  EXPECT_TRUE(PX_CRPreviewPrint(report, 0, "Master AP Transaction Types", "None", "", 0, 1));
  ASSERT_EQ(seen.size(), 2u);
  EXPECT_EQ(seen[0].title, "AP Purchase Invoice");
  EXPECT_EQ(seen[0].module, "AP");
  EXPECT_EQ(seen[0].site, "HQ");
  EXPECT_EQ(seen[0].sys, 12);
  EXPECT_EQ(seen[0].permission, 0);
  EXPECT_EQ(seen[1].module, "None");
  EXPECT_EQ(seen[1].permission, 1);
  EXPECT_TRUE(std::filesystem::exists(files[0]));
  EXPECT_EQ(report::ReportOutput::Shared().Records().size(), 2u);
  EXPECT_EQ(report::ReportOutput::Shared().LastRecord()->title, "Master AP Transaction Types");
  EXPECT_EQ(Finish(), Strings{});
}

TEST_P(CRYSTALRPTTest, DirectPrintGoesToThePrinterOrStaysInTheOutputFolder) {
  AddType("PI", "HQ", "Purchase Invoice");
  // No CUPS default printer: the PDF stays in the output folder, recorded as saved.
  report::ReportOutput::Shared().SetPrinter("");
  // With no lpstat to run, no default printer is found, whatever the machine has, so the test puts
  // nothing on paper.
  report::ReportOutput::Shared().SetSystemPrinter(report::SystemPrinter("/nonexistent/lpstat"));
  CRYSTALRPT& report = Ready();
  report.SetTextParameter("SiteID", "HQ", "", 1);
  EXPECT_TRUE(report.PrintReport(2, 0, -1, 1, 0));
  auto records = report::ReportOutput::Shared().Records();
  ASSERT_EQ(records.size(), 2u) << "one for each copy";
  EXPECT_EQ(records[0].kind, report::OutputKind::Saved);
  EXPECT_TRUE(std::filesystem::exists(records[0].file));
  // Here the 1 sends the report straight to print, past the preview.
  EXPECT_TRUE(PX_CRPreviewPrint(report, 1, "Straight to print", "None", "", 0, 1));
  EXPECT_EQ(report::ReportOutput::Shared().LastRecord()->kind, report::OutputKind::Saved);
  EXPECT_EQ(report::ReportOutput::Shared().LastRecord()->title, "Straight to print");
  // The output object is shared, so the ordinary printer lookup is put back for whatever runs
  // next.
  report::ReportOutput::Shared().SetSystemPrinter(report::SystemPrinter());
  EXPECT_EQ(Finish(), Strings{});
}

TEST_P(CRYSTALRPTTest, AReportThatCannotRenderSaysWhyAndPrintsNothing) {
  // One message for each of the three refused prints, in order. The literal is split because the
  // fixture folder's path is known only at run time.
  ExpectMessages(R"(
message "Report Error" "The report Missing.rpt cannot be printed.|report 'Missing': no definition Missing.json in )" +
                 FixtureFolder().string() + R"("
message "Report Error" "The report PX_PrintFixture.rpt is not logged on to the database."
message "Report Error" "NeedsSite.json: parameter 'SiteID' has no value and no default"
)");
  CRYSTALRPT& report = CRYSTALREPORT();
  EXPECT_FALSE(report.Open("Missing.rpt"));
  // Open itself shows no message; the print reports the file name and the reason Open failed.
  EXPECT_FALSE(report.PrintReport(1, 0, -1, 1, 0)) << "the batch print prints on regardless";
  // Opened but deliberately not logged on, which leads to the second message.
  ASSERT_TRUE(report.Open(kFixtureReport));
  EXPECT_FALSE(PX_CRPreviewPrint(report, 0, "Title", "None", "", 0, 1));

  WriteReport("NeedsSite.json", R"({ "title": "Needs a site",
    "parameters": [ { "name": "SiteID", "type": "text" } ],
    "query": "select TrType from DBA.RPTRType where SiteID = {SiteID}",
    "columns": [ { "field": "TrType", "caption": "Type", "width": 60 } ] })");
  // The folder changes only now, since the fixture report opened above is not in output_.
  SetReportFolder(output_);
  ASSERT_TRUE(report.Open("NeedsSite.rpt"));
  ASSERT_TRUE(report.Connect("torva", "", "u", "p", 0, 0, 1, 0));
  EXPECT_FALSE(PX_CRPreviewPrint(report, 0, "Title", "None", "", 0, 1));
  // None of the three refused prints left a record.
  EXPECT_TRUE(report::ReportOutput::Shared().Records().empty());
  EXPECT_EQ(Finish(), Strings{});
}

TORVA_FOR_EACH_ENGINE(CRYSTALRPTTest);

}  // namespace
}  // namespace quarn::testing
