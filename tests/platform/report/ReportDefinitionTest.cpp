/*
 * Loads report definitions from JSON and checks both the values they yield and the errors they
 * give. Load reads a file, while Parse takes the text and a file name to put in front of messages.
 * The refusal cases start from one small valid definition, spoil it in one way and expect an error
 * that names the file and the element. Page size, query places, pictures, parameters and totals
 * are checked while loading, so a faulty definition fails before there are rows to print.
 */
#include <gtest/gtest.h>

#include <functional>
#include <nlohmann/json.hpp>

#include "ReportTestSupport.h"
#include "platform/report/ReportDefinition.h"

namespace report {
namespace {

using nlohmann::json;

// Returns a new json value per call, so a test can spoil its copy without touching the next one.
// The definition must stay valid by itself, or the refusal cases would fail for the wrong reason.
json SmallDefinition() {
  return json::parse(R"json({
    "title": "Small",
    "parameters": [ { "name": "Site", "type": "text", "default": "HQ" } ],
    "query": "select TrNo, Amount from T where SiteID = {Site}",
    "columns": [ { "field": "TrNo", "width": 80 },
                 { "field": "Amount", "width": 90, "picture": "@n-21.2" } ]
  })json");
}

TEST(ReportDefinition, LoadsTheFixtureWithEveryElement) {
  auto definition = ReportDefinition::Load(test::FixtureFolder() / "AP_PurchaseInvoice.json");
  ASSERT_TRUE(definition.Ok()) << definition.Error();
  EXPECT_EQ(definition->name, "AP_PurchaseInvoice");
  EXPECT_EQ(definition->title, "AP Purchase Invoices");
  EXPECT_EQ(definition->page.size, "A4");
  EXPECT_FALSE(definition->page.landscape);
  ASSERT_EQ(definition->parameters.size(), 4u);
  // A parameter without a default holds nullopt, not a blank or zero value.
  EXPECT_EQ(definition->parameters[0].defaultValue, std::nullopt);
  EXPECT_EQ(definition->parameters[1].type, ParameterType::Date);
  EXPECT_EQ(*definition->parameters[1].defaultValue, test::Day(2024, 1, 1));
  EXPECT_EQ(*definition->parameters[3].defaultValue, test::Number("0"));
  EXPECT_EQ(definition->query.Names(),
            (std::vector<std::string>{"CurrentSite", "StartDate", "EndDate", "MinAmount"}));
  ASSERT_EQ(definition->columns.size(), 4u);
  EXPECT_EQ(definition->columns[3].align, Align::Right);  // a number picture aligns right
  EXPECT_EQ(definition->columns[0].align, Align::Left);
  ASSERT_EQ(definition->groups.size(), 1u);
  // Totals are stored as positions in columns, not as field names: 3 is the fourth column.
  EXPECT_EQ(definition->groups[0].totals, std::vector<size_t>{3});
  ASSERT_TRUE(definition->totals);
  EXPECT_EQ(definition->pageHeader.size(), 2u);
  EXPECT_EQ(definition->pageFooter.size(), 1u);
}

TEST(ReportDefinition, GivesAPageNumberFooterWhenNoneIsWritten) {
  ReportDefinition definition = test::Definition(SmallDefinition().dump());
  ASSERT_EQ(definition.pageFooter.size(), 1u);
  EXPECT_TRUE(definition.pageFooter[0].left.IsEmpty());
  EXPECT_FALSE(definition.pageFooter[0].right.IsEmpty());

  json none = SmallDefinition();
  // An empty array means no footer at all, whereas a missing element brings in the default one.
  none["pageFooter"] = json::array();
  EXPECT_TRUE(test::Definition(none.dump()).pageFooter.empty());
}

TEST(ReportDefinition, TurnsThePageForLandscape) {
  json landscape = SmallDefinition();
  // The names are matched without regard to case, and the size is stored as Letter. Width and
  // height are swapped, so 612 by 792 points becomes 792 by 612.
  landscape["page"] = {{"size", "letter"}, {"orientation", "Landscape"}};
  ReportDefinition definition = test::Definition(landscape.dump());
  EXPECT_EQ(definition.page.size, "Letter");
  EXPECT_DOUBLE_EQ(definition.page.width, 792);
  EXPECT_DOUBLE_EQ(definition.page.height, 612);
}

TEST(ReportDefinition, RefusesBadDefinitionsNamingTheFileAndTheElement) {
  // The messages depend on the small definition: widths 500 + 90 give the 590 points, and an added
  // parameter lands at index 1 because Site holds index 0. The misspelt "colums" is added beside
  // the right element, so the unknown name is reported, not missing columns.
  struct Case {
    const char* what;
    std::function<void(json&)> spoil;
    const char* error;
  } cases[] = {
      {"no query", [](json& d) { d.erase("query"); }, "AP_Bad.json: 'query' is missing"},
      {"empty query", [](json& d) { d["query"] = "  "; }, "AP_Bad.json: query: must not be empty"},
      {"no title", [](json& d) { d.erase("title"); }, "AP_Bad.json: 'title' is missing"},
      {"bad picture", [](json& d) { d["columns"][1]["picture"] = "@x5"; },
       "AP_Bad.json: columns[1].picture: bad picture \"@x5\""},
      {"misspelt element", [](json& d) { d["colums"] = d["columns"]; },
       "AP_Bad.json: colums: is not an element of a report definition"},
      {"misspelt column element", [](json& d) { d["columns"][0]["widht"] = 3; },
       "AP_Bad.json: columns[0].widht: is not an element of a column"},
      {"column without field", [](json& d) { d["columns"][0].erase("field"); },
       "AP_Bad.json: columns[0]: 'field' is missing"},
      {"no columns", [](json& d) { d["columns"] = json::array(); },
       "AP_Bad.json: columns: the report has no columns"},
      {"width not a number", [](json& d) { d["columns"][0]["width"] = "wide"; },
       "AP_Bad.json: columns[0].width: must be a number above 0"},
      {"unknown alignment", [](json& d) { d["columns"][0]["align"] = "middle"; },
       "AP_Bad.json: columns[0].align: 'middle' is not left, center or right"},
      {"columns wider than the page", [](json& d) { d["columns"][0]["width"] = 500; },
       "AP_Bad.json: columns: the columns are 590 points wide; a A4 portrait page leaves 523.28"},
      {"undeclared query parameter",
       [](json& d) { d["query"] = "select * from T where a = :Sitte"; },
       "AP_Bad.json: query: 'Sitte' is not a parameter of the report"},
      {"parameter in quotes", [](json& d) { d["query"] = "select * from T where a = '{Site}'"; },
       "AP_Bad.json: query: {Site} stands inside a quoted text"},
      {"unclosed quote", [](json& d) { d["query"] = "select * from T where a = 'x"; },
       "AP_Bad.json: query: a quoted text is not closed"},
      {"unknown parameter type", [](json& d) { d["parameters"][0]["type"] = "money"; },
       "AP_Bad.json: parameters[0].type: 'money' is not a parameter type (text, date, number)"},
      {"parameter without type", [](json& d) { d["parameters"][0].erase("type"); },
       "AP_Bad.json: parameters[0]: 'type' is missing"},
      {"parameter name with a blank",
       [](json& d) {
         d["parameters"].push_back({{"name", "Start Date"}, {"type", "date"}});
       },
       "AP_Bad.json: parameters[1].name: 'Start Date' is not a name"},
      {"parameter named like an engine value",
       [](json& d) {
         // A parameter with this name would leave it open which value a band prints.
         d["parameters"].push_back({{"name", "page"}, {"type", "number"}});
       },
       "AP_Bad.json: parameters[1].name: 'page' is the name of a value the engine prints itself"},
      {"parameter declared twice",
       [](json& d) {
         // Differs from Site in case alone, so this shows that parameter names are compared
         // without case.
         d["parameters"].push_back({{"name", "SITE"}, {"type", "text"}});
       },
       "AP_Bad.json: parameters[1].name: 'SITE' is declared twice"},
      {"date default not a date",
       [](json& d) {
         d["parameters"].push_back({{"name", "From"}, {"type", "date"}, {"default", "31-12-2024"}});
       },
       "AP_Bad.json: parameters[1].default: '31-12-2024' is not a date (write yyyy-mm-dd)"},
      {"inexact number default",
       [](json& d) {
         // The JSON number 0.1 is read as binary floating point, which cannot hold it exactly; a
         // quoted "0.1" keeps the digits as written.
         d["parameters"].push_back({{"name", "Min"}, {"type", "number"}, {"default", 0.1}});
       },
       "AP_Bad.json: parameters[1].default: write a number with decimals as a text"},
      {"group total of no column",
       [](json& d) {
         // The library reads a braced list of pairs that start with a text as an object, so
         // json::array is spelled out to keep the group inside an array.
         d["groups"] = json::array({{{"field", "TrNo"}, {"totals", {"Amout"}}}});
       },
       "AP_Bad.json: groups[0].totals[0]: 'Amout' is not the field of a column of the report"},
      {"report total of no column",
       [](json& d) {
         d["totals"] = {{"columns", {"Tax"}}};
       },
       "AP_Bad.json: totals.columns[0]: 'Tax' is not the field of a column of the report"},
      {"bad picture in a band", [](json& d) { d["pageHeader"] = {"From {Site:@q}"}; },
       "AP_Bad.json: pageHeader[0]: {Site}: bad picture \"@q\""},
      {"band line of unknown side",
       [](json& d) {
         // Here the braces give an array holding one object, so the unknown side is found at
         // pageHeader[0].
         d["pageHeader"] = {{{"middle", "x"}}};
       },
       "AP_Bad.json: pageHeader[0].middle: is not an element of a band line"},
      {"unknown page size",
       [](json& d) {
         d["page"] = {{"size", "B5"}};
       },
       "AP_Bad.json: page.size: 'B5' is not a page size (A3, A4, A5, Letter, Legal)"},
      {"bands that leave no room",
       [](json& d) { d["pageHeader"] = json(std::vector<std::string>(70, "line")); },
       "AP_Bad.json: the page header and footer leave 0 lines of body; the report needs at least "
       "2"},
  };
  for (const auto& c : cases) {
    json definition = SmallDefinition();
    c.spoil(definition);
    // Written back to text first, because Parse takes the JSON as text, as it would stand in a
    // file.
    auto loaded = ReportDefinition::Parse(definition.dump(), "AP_Bad.json");
    ASSERT_FALSE(loaded.Ok()) << c.what;
    // rfind with position 0 tests the beginning alone; the label and the full error are printed if
    // it differs.
    EXPECT_EQ(loaded.Error().rfind(c.error, 0), 0u) << c.what << ": " << loaded.Error();
  }
}

TEST(ReportDefinition, SaysWhereTheJsonBreaks) {
  auto loaded = ReportDefinition::Parse("{\n  \"title\": \"x\",\n  oops\n}", "AP_Bad.json");
  ASSERT_FALSE(loaded.Ok());
  // The stray word stands on the third line of the text. The parser's own wording after the line
  // number is not compared.
  EXPECT_EQ(loaded.Error().rfind("AP_Bad.json: not JSON: parse error at line 3", 0), 0u)
      << loaded.Error();
}

TEST(ReportDefinition, SaysWhenTheFileCannotBeRead) {
  auto loaded = ReportDefinition::Load(test::FixtureFolder() / "Missing.json");
  ASSERT_FALSE(loaded.Ok());
  // Searches anywhere in the message, so a folder before the file name does not matter.
  EXPECT_NE(loaded.Error().find("Missing.json: the report definition cannot be read"),
            std::string::npos);
}

}  // namespace
}  // namespace report
