/*
 * Prints a fixture report the way a list's Print button does and searches the text of the
 * resulting PDF. Tests store parameter rows for the report; PrintButtonPreview turns them into
 * report values, runs the report and leaves a PDF that Print reads back. A row's source letter
 * decides how its value is read: U as it stands, S as the name of a system value, E as an
 * expression over the window's bindings. Parameters without a usable row keep the report's
 * defaults.
 */
#include <gtest/gtest.h>

#include "PrintTestSupport.h"
#include "platform/core/Picture.h"
#include "platform/quarn/CRYSTALRPT.h"
#include "platform/quarn/PrintButton.h"
#include "platform/report/ReportOutput.h"
#include "tests/support/PdfText.h"

namespace quarn::testing {
namespace {

using Strings = std::vector<std::string>;

// The identifier as the window holds it: blank-padded to its 32 characters.
const std::string kReportID = "1010031" + std::string(25, ' ');

// Day, month and year with dashes, as the fixture report prints its dates.
std::string Shown(core::Date date) {
  return core::Format(date, "@d6-");
}

class PrintButtonTest : public PrintTest {
 protected:
  void SetUp() override {
    PrintTest::SetUp();
    if (!Ready()) return;
    // The checks read the PDF through pdftotext, so without that tool the test is skipped and not
    // failed.
    if (!testsupport::HasPdfToText()) GTEST_SKIP() << "pdftotext is not installed";
    // Two types belong to HQ and one to another site, so a query for HQ has to print "2 types" and
    // leave out "Elsewhere".
    AddType("PI", "HQ", "Purchase Invoice");
    AddType("PR", "HQ", "Purchase Return");
    AddType("XX", "BRANCH", "Elsewhere");
  }

  // The print of a list's Print button, and the text of the PDF it wrote.
  std::string Print() {
    // The folder in front does no harm: the fixture report is found here just as by its bare name.
    EXPECT_TRUE(PrintButtonPreview("C:\\Reports\\" + std::string(kFixtureReport), kReportID,
                                   "Master AP Transaction Types", bindings_));
    return LastPdfText();
  }

  // Empty unless a test binds names, which only the expression test does.
  core::Bindings bindings_;
};

TEST_P(PrintButtonTest, WithoutParameterRowsTheReportShowsWithItsDefaults) {
  // If this row were taken by mistake, the text would show "Site HQ" and not the default ALL.
  AddParameter("1010099", "SiteID", "", "U", "HQ");  // another report's row
  std::string text = Print();
  EXPECT_NE(text.find("Print Button Fixture"), std::string::npos) << text;
  EXPECT_NE(text.find("Site ALL / Login nobody / Period 0 / Entity none"), std::string::npos)
      << text;
  EXPECT_NE(text.find("Note no note"), std::string::npos) << text;
  EXPECT_NE(text.find("There are no rows to print."), std::string::npos) << text;
  auto record = report::ReportOutput::Shared().LastRecord();
  ASSERT_TRUE(record);
  EXPECT_EQ(record->title, "Master AP Transaction Types");
  EXPECT_EQ(record->kind, report::OutputKind::Preview);
  EXPECT_FALSE(CRYSTALREPORT().IsOpen()) << "the print resets the report object";
  EXPECT_EQ(Finish(), Strings{});
}

TEST_P(PrintButtonTest, AStoredDateIsHandedAsItsDayNumber) {
  // Day 73000 is 9 November 2000, 313 days after day 72687, which is 2000-01-01.
  AddParameter("1010031", "DueDay", "Date", "U", "73000");
  AddParameter("1010031", "SiteID", "Text", "U", "HQ");
  std::string text = Print();
  EXPECT_NE(text.find("Due " + Shown(core::Date(73000))), std::string::npos) << text;
  EXPECT_NE(text.find("Site HQ"), std::string::npos) << text;
  EXPECT_NE(text.find("PI"), std::string::npos) << text;
  EXPECT_NE(text.find("Purchase Return"), std::string::npos) << text;
  EXPECT_EQ(text.find("Elsewhere"), std::string::npos) << "the query takes the site bound";
  EXPECT_NE(text.find("2 types"), std::string::npos) << text;

  CRYSTALRPT& report = CRYSTALREPORT();
  // The print has reset the report object, so it is opened again here to look at the value itself
  // and not only at its printed form.
  ASSERT_TRUE(report.Open(kFixtureReport));
  SetPrintButtonParameters(report, kReportID, bindings_);
  auto values = report.Opened()->ParameterValues();
  ASSERT_TRUE(values) << values.Error();
  // Index 6 is the report's seventh parameter, the due day, which has to be a date and not a
  // number.
  EXPECT_EQ((*values)[6], report::DataValue::Date(core::Date(73000)));
  EXPECT_EQ(Finish(), Strings{});
}

TEST_P(PrintButtonTest, TodayIsADateWhateverTheValueTypeSays) {
  // A text parameter shows what it was handed: a date becomes 'yyyy-mm-dd'.
  AddParameter("1010031", "Note", "", "S", "Today");
  // The value type says Text, yet the parameter still receives a date.
  AddParameter("1010031", "DueDay", "Text", "S", "Today");
  std::string text = Print();
  EXPECT_NE(text.find("Note " + core::Date::Today().ToIso()), std::string::npos) << text;
  EXPECT_NE(text.find("Due " + Shown(core::Date::Today())), std::string::npos) << text;
  EXPECT_EQ(Finish(), Strings{});
}

TEST_P(PrintButtonTest, AnUnknownSystemValueSetsNothingAndTheRowsAfterItStillCount) {
  // Rows come in the order of their names: Entity is handled first.
  AddParameter("1010031", "Entity", "", "S", "NoSuchValue");
  AddParameter("1010031", "LoginID", "", "S", "CurrentLogin");
  AddParameter("1010031", "Period", "", "S", "CurrentPeriod");
  AddParameter("1010031", "SiteID", "", "S", "CurrentSite");
  std::string text = Print();
  EXPECT_NE(text.find("Site HQ / Login ann / Period 7 / Entity none"), std::string::npos) << text;
  EXPECT_NE(text.find("2 types"), std::string::npos) << text;
  EXPECT_EQ(Finish(), Strings{});
}

TEST_P(PrintButtonTest, ThePeriodDatesComeFromTheCurrentPeriodOrAreSkipped) {
  AddParameter("1010031", "Entity", "", "S", "CurrentEntity");
  AddParameter("1010031", "FromDate", "", "S", "StartDate");
  AddParameter("1010031", "ToDate", "Date", "S", "EndDate");
  core::Date start = *core::Date::FromYmd(2024, 3, 1), end = *core::Date::FromYmd(2024, 3, 31);
  // Only period 7 gets dates, which the second half of the test relies on.
  AddPeriod(7, start, end);
  std::string text = Print();
  EXPECT_NE(text.find("From " + Shown(start) + " / To " + Shown(end)), std::string::npos) << text;
  EXPECT_NE(text.find("Entity ENT1"), std::string::npos) << text;

  login_.currentPeriod = 8;  // no such period: only its dates are skipped
  text = Print();
  // With no dates to hand over, the report falls back on its own defaults, while the entity from
  // the same rows is still set.
  EXPECT_NE(text.find("From 01-01-1801 / To 31-12-9999"), std::string::npos) << text;
  EXPECT_NE(text.find("Entity ENT1"), std::string::npos) << text;
  EXPECT_EQ(Finish(), Strings{});
}

TEST_P(PrintButtonTest, ExpressionsAreEvaluatedOverTheWindowsBindings) {
  core::CSTRING<16> trNo("PI/2024/0001");
  core::Date due = *core::Date::FromYmd(2024, 5, 17);
  bindings_.Bind("RPT:TrNo", &trNo);
  bindings_.Bind("RPT:DueDate", &due);
  // Adding 1 to a date moves it one day, from 17 to 18 May 2024.
  AddParameter("1010031", "DueDay", "Date", "E", "RPT:DueDate + 1");
  // An unknown name makes the expression fail. An empty text is then handed over, so the default
  // "none" is replaced, unlike with an unknown system value.
  AddParameter("1010031", "Entity", "", "E", "NoSuchName & 'x'");
  AddParameter("1010031", "Note", "", "E", "'No ' & RPT:TrNo");
  std::string text = Print();
  EXPECT_NE(text.find("Due " + Shown(due + 1)), std::string::npos) << text;
  EXPECT_NE(text.find("Note No PI/2024/0001"), std::string::npos) << text;
  // The line break right after the label shows that nothing was printed for the entity.
  EXPECT_NE(text.find("/ Entity\n"), std::string::npos)
      << "a failed expression gives \"\": " << text;
  EXPECT_EQ(Finish(), Strings{});
}

TEST_P(PrintButtonTest, AValueIsBoundIntoTheQueryNeverWrittenIntoIt) {
  // Written into the SQL, this would match every type. Bound, it is the name of a site that has
  // none, and the report prints it unchanged.
  AddParameter("1010031", "SiteID", "", "U", "HQ' or 'a'='a");
  std::string text = Print();
  EXPECT_NE(text.find("Site HQ' or 'a'='a"), std::string::npos) << text;
  EXPECT_NE(text.find("There are no rows to print."), std::string::npos) << text;
  EXPECT_EQ(Finish(), Strings{});
}

TEST_P(PrintButtonTest, AReportFileThatDoesNotOpenPrintsNothingAndSaysNothing) {
  // An empty name, a missing file and a path that leads out of the folder all end alike: false is
  // returned, no output is recorded and the report object stays closed.
  for (const char* file : {"", "AP_NoSuchReport.rpt", "..\\..\\etc\\passwd"}) {
    EXPECT_FALSE(PrintButtonPreview(file, kReportID, "Master AP Transaction Types", bindings_))
        << file;
  }
  EXPECT_TRUE(report::ReportOutput::Shared().Records().empty());
  EXPECT_FALSE(CRYSTALREPORT().IsOpen());
  EXPECT_EQ(Finish(), Strings{});
}

TEST_P(PrintButtonTest, TheConnectionValuesReachTheReportObjectAlone) {
  AddParameter("1010031", "Note", "", "U", "fine");
  std::string text = Print();
  EXPECT_EQ(text.find(connection_.password), std::string::npos);
  EXPECT_EQ(text.find(connection_.user), std::string::npos);
  for (const auto& entry : std::filesystem::directory_iterator(output_)) {
    // Looks at the paths of the output files; the text of the PDF was searched above.
    EXPECT_EQ(entry.path().string().find(connection_.password), std::string::npos);
  }
  EXPECT_FALSE(CRYSTALREPORT().IsConnected()) << "the reset wipes the log-on";
  EXPECT_EQ(Finish(), Strings{});
}

TORVA_FOR_EACH_ENGINE(PrintButtonTest);

}  // namespace
}  // namespace quarn::testing
