#pragma once
// A report definition: a JSON file (AP_PurchaseInvoice.json) with the title, page, named
// parameters, the data query, page header and footer bands, groups, detail columns and
// report totals. Loading checks every element and names the file and the element in its
// error. What depends on the query's columns is checked when the report runs.
// An immutable value once loaded; safe to share between threads.
//
// The file, in short (every element but title, query and columns may be left out):
//   { "title": "Purchase invoices",
//     "page": { "size": "A4", "orientation": "portrait" },        A3 A4 A5 Letter Legal
//     "parameters": [ { "name": "CurrentSite", "type": "text", "default": "HQ" },
//                     { "name": "StartDate", "type": "date", "default": "2024-01-01" },
//                     { "name": "MinAmount", "type": "number", "default": "0.00" } ],
//     "query": "select ... where SiteID = {CurrentSite} and TrDate >= :StartDate order by ...",
//     "pageHeader": [ "{Title}", { "left": "Site {CurrentSite}", "right": "{PrintDate}" } ],
//     "pageFooter": [ { "right": "Page {Page} of {Pages}" } ],
//     "groups": [ { "field": "SuppID", "header": "Supplier {SuppID} {SuppName}",
//                   "footer": "Total {SuppID} ({Count} invoices)", "totals": ["Amount"] } ],
//     "columns": [ { "field": "TrNo", "caption": "Number", "width": 80 },
//                  { "field": "Amount", "caption": "Amount", "width": 90,
//                    "picture": "@n-21.2", "align": "right" } ],
//     "totals": { "text": "Grand total", "columns": ["Amount"] } }
// Widths are in points (1/72 inch). A parameter without "default" must be given a value
// before the report runs; "default": null binds SQL null. Without "pageFooter" the footer
// is "Page n of m" at the right. Rows print in the query's order, so a query with groups
// sorts by the group fields. Names of parameters and columns are compared without case.
// In band texts a name is first one of the engine's own values ({Title}, {Page}, {Pages},
// {PrintDate}, {Count}), then a parameter, then a column; page bands read the columns of
// the first row on their page, group headers the group's first row, footers its last.

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Picture.h"
#include "platform/core/Result.h"
#include "platform/report/BandText.h"
#include "platform/report/DataValue.h"
#include "platform/report/QueryTemplate.h"

namespace report {

enum class Align { Left, Center, Right };
enum class ParameterType { Text, Date, Number };

struct PageSetup {
  std::string size = "A4";
  bool landscape = false;
  double width = 0;  // points, orientation applied
  double height = 0;
};

struct ParameterDefinition {
  std::string name;
  ParameterType type = ParameterType::Text;
  // Absent: the parameter must be set. A null DataValue: binds SQL null.
  std::optional<DataValue> defaultValue;
};

// One line of a page band: up to three texts, at the left margin, centred, at the right.
struct BandLine {
  BandText left, center, right;
};

struct ColumnDefinition {
  std::string field;
  std::string caption;
  double width = 0;
  Align align = Align::Left;
  std::optional<core::Picture> picture;
};

struct GroupDefinition {
  std::string field;
  BandText header;
  BandText footer;
  std::vector<size_t> totals;  // indexes into columns
};

struct TotalsDefinition {
  BandText text;
  std::vector<size_t> columns;  // indexes into columns
};

struct ReportDefinition {
  std::string name;      // the file's name without ".json"
  std::string fileName;  // "AP_PurchaseInvoice.json", for messages
  std::string title;
  PageSetup page;
  std::vector<ParameterDefinition> parameters;
  QueryTemplate query;
  std::vector<BandLine> pageHeader;
  std::vector<BandLine> pageFooter;
  std::vector<GroupDefinition> groups;
  std::vector<ColumnDefinition> columns;
  std::optional<TotalsDefinition> totals;

  // Reads and checks a definition; `fileName` names it (its stem is the report's name).
  static core::Result<ReportDefinition> Parse(std::string_view json, std::string_view fileName);
  static core::Result<ReportDefinition> Load(const std::filesystem::path& file);

  // The parameter of that name (without regard to case), or nullptr.
  const ParameterDefinition* FindParameter(std::string_view name) const;
  // "AP_PurchaseInvoice.json: " + message, for errors about this definition.
  std::string Error(std::string_view message) const;
};

}  // namespace report
