#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "ReportTestSupport.h"
#include "platform/report/PageGeometry.h"
#include "platform/report/Report.h"
#include "platform/report/ReportLibrary.h"
#include "platform/report/ReportOutput.h"

namespace report {
namespace {

using test::Day;
using test::Number;
using test::Text;

Report Fixture() {
  auto report = ReportLibrary(test::FixtureFolder()).Open("AP_PurchaseInvoice.rpt");
  if (!report) throw std::runtime_error(report.Error());
  return std::move(report).Value();
}

RowSet Invoices() {
  RowSet rows;
  rows.columns = {"SuppID", "SuppName", "TrNo", "TrDate", "Amount"};
  rows.rows = {
      {Text("S001"), Text("Alpha Supplies"), Text("PI-0001"), Day(2024, 3, 5), Number("1234.50")},
      {Text("S001"), Text("Alpha Supplies"), Text("PI-0002"), Day(2024, 3, 9), Number("0.10")},
      {Text("S001"), Text("Alpha Supplies"), Text("PI-0003"), Day(2024, 4, 1), Number("0.20")},
      {Text("S002"), Text("Bärwald GmbH"), Text("PI-0004"), Day(2024, 4, 2), Number("-100.00")},
      {Text("S002"), Text("Bärwald GmbH"), Text("PI-0005"), DataValue(), DataValue()},
  };
  return rows;
}

// Renders and writes to a folder of the test; the PDF's pages as pdftotext reads them.
std::vector<std::string> RenderedPages(const Report& report, RowSource& source,
                                       const test::TempFolder& folder, int* pageCount = nullptr) {
  auto rendered = report.Render(source, Day(2026, 1, 15).AsDate());
  EXPECT_TRUE(rendered.Ok()) << rendered.Error();
  if (!rendered) return {};
  if (pageCount != nullptr) *pageCount = rendered->pages;
  ReportOutput output;
  output.SetFolder(folder.Path());
  auto record = output.Preview(*rendered, "");
  EXPECT_TRUE(record.Ok()) << record.Error();
  return record ? test::PdfPages(record->file) : std::vector<std::string>{};
}

TEST(Report, SetsParametersByNameConvertingToTheirType) {
  Report report = Fixture();
  struct Case {
    const char* parameter;
    DataValue given;  // through SetText for a text, SetDate for a date, SetNumber for a number
    std::optional<DataValue> held;  // nullopt: refused
  } cases[] = {
      {"currentsite", Text("HQ  "), Text("HQ  ")},
      {"CurrentSite", Day(2024, 2, 29), Text("2024-02-29")},
      {"StartDate", Day(2024, 2, 1), Day(2024, 2, 1)},
      {"StartDate", Text("73000"), DataValue::Date(core::Date(73000))},
      {"StartDate", Text("2024-05-31"), Day(2024, 5, 31)},
      {"StartDate", Text(""), DataValue()},
      {"StartDate", DataValue::Date(core::Date()), DataValue()},
      {"StartDate", Text("31-05-2024"), std::nullopt},
      {"StartDate", Text("99999999"), std::nullopt},
      {"MinAmount", Text(" 12.50 "), Number("12.5")},
      {"MinAmount", Number("-3"), Number("-3")},
      {"MinAmount", Text("twelve"), std::nullopt},
      {"NoSuchParameter", Text("x"), std::nullopt},
  };
  for (const auto& c : cases) {
    core::Result<DataValue> set = Text("");
    switch (c.given.GetKind()) {
      case DataValue::Kind::Date:
        set = report.SetDate(c.parameter, c.given.AsDate());
        break;
      case DataValue::Kind::Number:
        set = report.SetNumber(c.parameter, c.given.AsNumber());
        break;
      case DataValue::Kind::Null:
        set = report.SetDate(c.parameter, core::Date());
        break;
      case DataValue::Kind::Text:
        set = report.SetText(c.parameter, c.given.AsText());
        break;
    }
    if (c.held) {
      ASSERT_TRUE(set.Ok()) << c.parameter << " " << c.given.ToString() << ": " << set.Error();
      EXPECT_EQ(*set, *c.held) << c.parameter << " " << c.given.ToString();
    } else {
      EXPECT_FALSE(set.Ok()) << c.parameter << " " << c.given.ToString();
      EXPECT_EQ(set.Error().rfind("AP_PurchaseInvoice.json: ", 0), 0u) << set.Error();
    }
  }
}

TEST(Report, BindsParameterValuesNeverWritingThemIntoTheQuery) {
  Report report = Fixture();
  const std::string hostile = "HQ' or '1'='1\"; drop table RPTransHdr; --";
  ASSERT_TRUE(report.SetText("CurrentSite", hostile).Ok());
  ASSERT_TRUE(report.SetDate("EndDate", Day(2024, 6, 30).AsDate()).Ok());
  test::MemoryRowSource source(Invoices());
  ASSERT_TRUE(report.Render(source).Ok());

  ASSERT_EQ(source.Queries().size(), 1u);
  const BoundQuery& query = source.Queries()[0];
  EXPECT_EQ(query.Text(),
            "select h.SuppID, s.SuppName, h.TrNo, h.TrDate, h.Amount from DBA.RPTransHdr h join "
            "DBA.APSupplier s on s.SuppID = h.SuppID where h.SiteID = ? and h.TrDate between ? "
            "and ? and h.Amount >= ? order by h.SuppID, h.TrNo");
  ASSERT_EQ(query.parameters.size(), 4u);
  EXPECT_EQ(query.parameters[0].name, "CurrentSite");
  EXPECT_EQ(query.parameters[0].value, Text(hostile.c_str()));
  EXPECT_EQ(query.parameters[1].value, Day(2024, 1, 1));  // the default
  EXPECT_EQ(query.parameters[2].value, Day(2024, 6, 30));
  EXPECT_EQ(query.parameters[3].value, Number("0"));
  for (const std::string& piece : query.pieces) {
    EXPECT_EQ(piece.find("drop table"), std::string::npos) << piece;
  }
}

TEST(Report, RefusesToRunWithoutAValueForAParameterThatHasNoDefault) {
  Report report = Fixture();
  test::MemoryRowSource source(Invoices());
  auto rendered = report.Render(source);
  ASSERT_FALSE(rendered.Ok());
  EXPECT_EQ(rendered.Error(),
            "AP_PurchaseInvoice.json: parameter 'CurrentSite' has no value and no default");
  EXPECT_TRUE(source.Queries().empty());

  ASSERT_TRUE(report.SetText("CurrentSite", "HQ").Ok());
  report.ClearParameters();
  EXPECT_FALSE(report.Render(source).Ok());
}

TEST(Report, RendersGroupsAndExactTotalsToAPdfWhoseTextReads) {
  if (!test::HasPdfToText()) GTEST_SKIP() << "pdftotext is not installed";
  Report report = Fixture();
  ASSERT_TRUE(report.SetText("CurrentSite", "HQ").Ok());
  test::MemoryRowSource source(Invoices());
  test::TempFolder folder;
  int pageCount = 0;
  std::vector<std::string> pages = RenderedPages(report, source, folder, &pageCount);
  ASSERT_EQ(pages.size(), 1u);
  EXPECT_EQ(pageCount, 1);
  const std::string& page = pages[0];
  for (const char* expected :
       {"AP Purchase Invoices", "Printed 15-01-2026", "Site HQ, 01-01-2024 to 31-12-2024",
        "Invoice No", "Supplier S001 Alpha Supplies", "PI-0001", "05-03-2024", "1,234.50",
        "Total S001 (3 invoices)", "1,234.80", "Supplier S002 Bärwald GmbH", "-100.00",
        "Total S002 (2 invoices)", "Grand total (5 invoices)", "1,134.80", "Page 1 of 1"}) {
    EXPECT_NE(page.find(expected), std::string::npos) << expected << "\n" << page;
  }
  // Groups in order, each total after its own rows.
  EXPECT_LT(page.find("PI-0003"), page.find("Total S001"));
  EXPECT_LT(page.find("Total S001"), page.find("Supplier S002"));
  EXPECT_LT(page.find("Total S002"), page.find("Grand total"));
}

TEST(Report, SumsAmountsExactlyBeyondWhatADoubleHolds) {
  if (!test::HasPdfToText()) GTEST_SKIP() << "pdftotext is not installed";
  Report report(test::Definition(R"json({
    "title": "Big", "query": "select Amount from T",
    "columns": [ { "field": "Amount", "width": 200, "picture": "@n-30.2" } ],
    "totals": { "text": "Total", "columns": ["Amount"] } })json"));
  RowSet rows;
  rows.columns = {"Amount"};
  rows.rows = {{Number("4503599627370495.05")}, {Number("0.01")}, {Text("0.01")}};
  test::MemoryRowSource source(rows);
  test::TempFolder folder;
  std::vector<std::string> pages = RenderedPages(report, source, folder);
  ASSERT_EQ(pages.size(), 1u);
  EXPECT_NE(pages[0].find("4,503,599,627,370,495.07"), std::string::npos) << pages[0];
}

TEST(Report, BreaksManyRowsIntoPagesWithTheHeaderOnEach) {
  if (!test::HasPdfToText()) GTEST_SKIP() << "pdftotext is not installed";
  ReportDefinition definition = test::Definition(R"json({
    "title": "Long List",
    "query": "select LineNo, Item from T",
    "pageHeader": [ "{Title} from {LineNo}" ],
    "columns": [ { "field": "LineNo", "caption": "Line", "width": 60, "picture": "@n_6" },
                 { "field": "Item", "caption": "Item", "width": 200 } ] })json");
  size_t perPage = PageGeometry::Of(definition).BodyLines();
  RowSet rows;
  rows.columns = {"LineNo", "Item"};
  size_t rowCount = 2 * perPage + 5;
  for (size_t i = 1; i <= rowCount; ++i) {
    rows.rows.push_back({DataValue::Number(core::Decimal(static_cast<long long>(i))),
                         Text(("item-" + std::to_string(i) + "-end").c_str())});
  }
  Report report(std::move(definition));
  test::MemoryRowSource source(rows);
  test::TempFolder folder;
  std::vector<std::string> pages = RenderedPages(report, source, folder);
  ASSERT_EQ(pages.size(), 3u);
  size_t firstOnPage = 1;
  for (size_t p = 0; p < pages.size(); ++p) {
    const std::string& page = pages[p];
    std::string pageNumber = "Page " + std::to_string(p + 1) + " of 3";
    EXPECT_NE(page.find(pageNumber), std::string::npos) << page;
    EXPECT_NE(page.find("Long List from " + std::to_string(firstOnPage)), std::string::npos)
        << page;
    EXPECT_NE(page.find("Line"), std::string::npos);
    EXPECT_LT(page.find("Item"), page.find("item-"));
    size_t lastOnPage = std::min(firstOnPage + perPage - 1, rowCount);
    for (size_t i = 1; i <= rowCount; ++i) {
      bool here = page.find("item-" + std::to_string(i) + "-end") != std::string::npos;
      EXPECT_EQ(here, i >= firstOnPage && i <= lastOnPage) << "row " << i << " on page " << p + 1;
    }
    firstOnPage = lastOnPage + 1;
  }
}

TEST(Report, SaysSoOnAPageWhenThereAreNoRows) {
  if (!test::HasPdfToText()) GTEST_SKIP() << "pdftotext is not installed";
  Report report = Fixture();
  ASSERT_TRUE(report.SetText("CurrentSite", "HQ").Ok());
  RowSet empty;
  empty.columns = Invoices().columns;
  test::MemoryRowSource source(empty);
  test::TempFolder folder;
  std::vector<std::string> pages = RenderedPages(report, source, folder);
  ASSERT_EQ(pages.size(), 1u);
  EXPECT_NE(pages[0].find("There are no rows to print."), std::string::npos) << pages[0];
  EXPECT_NE(pages[0].find("AP Purchase Invoices"), std::string::npos);
  EXPECT_NE(pages[0].find("Page 1 of 1"), std::string::npos);
  EXPECT_EQ(pages[0].find("Grand total"), std::string::npos);
}

TEST(Report, RefusesDataThatDoesNotFitTheDefinition) {
  Report report = Fixture();
  ASSERT_TRUE(report.SetText("CurrentSite", "HQ").Ok());
  RowSet misspelt = Invoices();
  misspelt.columns[4] = "Amt";
  RowSet noGroupField = Invoices();
  noGroupField.columns[0] = "Supplier";
  RowSet textAmount = Invoices();
  textAmount.rows[1][4] = Text("ten");
  RowSet shortRow = Invoices();
  shortRow.rows[2].pop_back();
  struct Case {
    const char* what;
    RowSet rows;
    const char* error;
  } cases[] = {
      {"unknown column field", misspelt,
       "AP_PurchaseInvoice.json: columns[3].field: 'Amount' is not a column of the query (its "
       "columns: SuppID, SuppName, TrNo, TrDate, Amt)"},
      {"unknown group field", noGroupField,
       "AP_PurchaseInvoice.json: groups[0].field: 'SuppID' is not a column of the query"},
      {"text under a number picture", textAmount,
       "AP_PurchaseInvoice.json: columns[3] ('Amount'): row 2: 'ten' is not a number for @n-21.2"},
      {"row of the wrong width", shortRow,
       "AP_PurchaseInvoice.json: row 3 of the query has 4 values for 5 columns"},
  };
  for (const auto& c : cases) {
    test::MemoryRowSource source(c.rows);
    auto rendered = report.Render(source);
    ASSERT_FALSE(rendered.Ok()) << c.what;
    EXPECT_EQ(rendered.Error().rfind(c.error, 0), 0u) << c.what << ": " << rendered.Error();
  }
}

TEST(Report, NamesUnknownFieldsOfBands) {
  nlohmann::json definition = nlohmann::json::parse(R"json({
    "title": "T", "query": "select A from T",
    "columns": [ { "field": "A", "width": 50 } ] })json");
  struct Case {
    const char* element;
    nlohmann::json band;
    const char* error;
  } cases[] = {
      {"pageHeader",
       {"{Nope}"},
       "Test.json: pageHeader[0]: {Nope} names no parameter and no column of the query"},
      {"groups",
       {{{"field", "A"}, {"header", "{Pages}"}}},
       "Test.json: groups[0].header: {Pages} is known only in the page header and footer"},
      {"groups",
       {{{"field", "B"}}},
       "Test.json: groups[0].field: 'B' is not a column of the query"},
  };
  RowSet rows;
  rows.columns = {"A"};
  rows.rows = {{Text("x")}};
  for (const auto& c : cases) {
    nlohmann::json spoilt = definition;
    spoilt[c.element] = c.band;
    Report report(test::Definition(spoilt.dump()));
    test::MemoryRowSource source(rows);
    auto rendered = report.Render(source);
    ASSERT_FALSE(rendered.Ok()) << c.error;
    EXPECT_EQ(rendered.Error().rfind(c.error, 0), 0u) << rendered.Error();
  }
}

TEST(Report, PassesOnTheRowSourcesFailure) {
  Report report = Fixture();
  ASSERT_TRUE(report.SetText("CurrentSite", "HQ").Ok());
  auto source = test::MemoryRowSource::Failing("no such table: RPTransHdr");
  auto rendered = report.Render(source);
  ASSERT_FALSE(rendered.Ok());
  EXPECT_EQ(rendered.Error(),
            "AP_PurchaseInvoice.json: the data query failed: no such table: RPTransHdr");
}

}  // namespace
}  // namespace report
