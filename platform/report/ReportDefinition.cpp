/*
 * Turns JSON text into a checked ReportDefinition. Each JSON value is wrapped in an Element that
 * knows its path, and the readers throw ReportError through it at the first problem; Parse catches
 * that and returns it as a failure with the file name in front. Read fixes the order of the steps:
 * parameters come before the query that names them, columns before the groups and totals that
 * point at them, and the page fit is checked last. Load only fetches the file's text and hands it
 * to Parse.
 */
#include "platform/report/ReportDefinition.h"

#include <fstream>
#include <initializer_list>
#include <nlohmann/json.hpp>
#include <sstream>

#include "platform/core/Text.h"
#include "platform/report/PageGeometry.h"
#include "platform/report/ReportError.h"
#include "platform/report/ReportNames.h"

namespace report {

namespace {

using Json = nlohmann::json;

// A JSON element with its place in the file ("columns[2].picture"), for messages.
class Element {
 public:
  Element(const Json& value, std::string path) : value_(value), path_(std::move(path)) {}

  const Json& Value() const { return value_; }
  const std::string& Path() const { return path_; }

  [[noreturn]] void Fail(std::string_view message) const {
    // The root has an empty path, so its messages stand alone without a leading colon.
    throw ReportError(path_.empty() ? std::string(message) : path_ + ": " + std::string(message));
  }

  // An object whose members are all among `known`; `what` names it in the message.
  void RequireObject(std::initializer_list<std::string_view> known, std::string_view what) const {
    if (!value_.is_object()) Fail(std::string("must be ") + std::string(what) + " (an object)");
    for (const auto& [key, member] : value_.items()) {
      bool isKnown = false;
      for (std::string_view name : known) isKnown = isKnown || key == name;
      // The failure is raised on the unknown member, so the message shows its own path: a misspelt
      // "sise" in the page is reported as "page.sise".
      if (!isKnown) Member(key).Fail("is not an element of " + std::string(what));
    }
  }

  // Tells an absent member from one written as null: the first gives nullopt, the second an
  // Element holding JSON null. ReadDefault depends on this difference.
  std::optional<Element> Find(const std::string& key) const {
    auto it = value_.find(key);
    if (it == value_.end()) return std::nullopt;
    return Member(key);
  }

  Element Require(const std::string& key) const {
    auto member = Find(key);
    // The error carries the parent's path, since the missing member has no element of its own.
    if (!member) Fail("'" + key + "' is missing");
    return *member;
  }

  std::string String() const {
    if (!value_.is_string()) Fail("must be a text");
    return value_.get<std::string>();
  }

  // Trimming serves the test only; the text is returned with its surrounding blanks.
  std::string NonEmptyString() const {
    std::string text = String();
    if (core::Trim(text).empty()) Fail("must not be empty");
    return text;
  }

  // The type is tested first, because get<double> throws nlohmann's own exception for a text or an
  // object, and Parse does not catch that one.
  double PositiveNumber() const {
    if (!value_.is_number() || value_.get<double>() <= 0) Fail("must be a number above 0");
    return value_.get<double>();
  }

  std::vector<Element> Items() const {
    if (!value_.is_array()) Fail("must be a list");
    std::vector<Element> items;
    for (size_t i = 0; i < value_.size(); ++i) {
      // Positions count from 0, so the third column's path is "columns[2]".
      items.emplace_back(value_[i], path_ + "[" + std::to_string(i) + "]");
    }
    return items;
  }

 private:
  // The key must exist: at() throws nlohmann's own exception otherwise. Find checks this first,
  // and RequireObject passes keys it has just read from the object.
  Element Member(const std::string& key) const {
    return Element(value_.at(key), path_.empty() ? key : path_ + "." + key);
  }

  // A reference into the parsed tree, not a copy. The Json in ReportDefinition::Parse must outlive
  // every Element, which it does because Read finishes before that function returns.
  const Json& value_;
  std::string path_;
};

// The path goes into BandText::Parse, and its error is thrown as it comes, without Fail putting
// the path in front again.
BandText Band(const Element& element) {
  auto band = BandText::Parse(element.String(), element.Path());
  if (!band) throw ReportError(band.Error());
  return *band;
}

// A missing member and an empty band are the same to the caller: both are a BandText without an
// error.
BandText OptionalBand(const Element& parent, const std::string& key) {
  auto member = parent.Find(key);
  return member ? Band(*member) : BandText();
}

// Works without a "page" element too: the size then stays at the default of PageSetup and the
// orientation at portrait.
PageSetup ReadPage(const std::optional<Element>& element) {
  struct Size {
    const char* name;
    double width, height;
  };
  // Portrait sizes in points, width before height. A4 is 210 mm wide, and 210 / 25.4 * 72 gives
  // 595.28.
  static constexpr Size kSizes[] = {{"A3", 841.89, 1190.55},
                                    {"A4", 595.28, 841.89},
                                    {"A5", 419.53, 595.28},
                                    {"Letter", 612, 792},
                                    {"Legal", 612, 1008}};
  PageSetup page;
  std::string orientation = "portrait";
  if (element) {
    element->RequireObject({"size", "orientation"}, "a page");
    if (auto size = element->Find("size")) page.size = size->String();
    if (auto turn = element->Find("orientation")) orientation = core::Lower(turn->String());
    if (orientation != "portrait" && orientation != "landscape") {
      // Require cannot fail here: the starting value "portrait" is valid, so a wrong one can only
      // have come from the file.
      element->Require("orientation").Fail("'" + orientation + "' is not portrait or landscape");
    }
  }
  const Size* size = nullptr;
  for (const Size& known : kSizes) {
    if (core::EqualsIgnoreCase(known.name, page.size)) size = &known;
  }
  if (size == nullptr) {
    // Only a size that the file names can be unknown.
    element->Require("size").Fail("'" + page.size +
                                  "' is not a page size (A3, A4, A5, Letter, Legal)");
  }
  // Stores the table's spelling, so "a4" in the file becomes "A4" in later messages.
  page.size = size->name;
  page.landscape = orientation == "landscape";
  // Landscape swaps the two sides: A4 becomes 841.89 wide and 595.28 high. Later code can use
  // width and height without looking at the orientation again.
  page.width = page.landscape ? size->height : size->width;
  page.height = page.landscape ? size->width : size->height;
  return page;
}

DataValue ReadDefault(const Element& element, ParameterType type) {
  const Json& value = element.Value();
  // Null is accepted for each type and comes before the type switch, since String() would refuse
  // it. The result is a default that binds SQL null, unlike a parameter with no default at all.
  if (value.is_null()) return DataValue();
  switch (type) {
    case ParameterType::Text:
      return DataValue::Text(element.String());
    case ParameterType::Date: {
      auto date = core::Date::FromIso(element.String());
      if (!date) element.Fail("'" + element.String() + "' is not a date (write yyyy-mm-dd)");
      return DataValue::Date(*date);
    }
    case ParameterType::Number:
      // Integers must be tested before is_number, which is true for them as well. What reaches the
      // second test is a floating-point value, which the JSON library has already rounded to a
      // double, so 12.50 has to be written as a text.
      if (value.is_number_integer())
        return DataValue::Number(core::Decimal(value.get<long long>()));
      if (value.is_number()) {
        element.Fail(
            "write a number with decimals as a text, such as \"12.50\", so that it stays exact");
      }
      // Values that are neither a number nor null end here, and String() refuses those that are
      // not texts, such as true or a list.
      if (auto number = core::Decimal::Parse(core::Trim(element.String()))) {
        return DataValue::Number(*number);
      }
      element.Fail("'" + element.String() + "' is not a number");
  }
  return DataValue();
}

std::vector<ParameterDefinition> ReadParameters(const std::optional<Element>& list) {
  std::vector<ParameterDefinition> parameters;
  if (!list) return parameters;
  for (const Element& item : list->Items()) {
    item.RequireObject({"name", "type", "default"}, "a parameter");
    ParameterDefinition parameter;
    Element name = item.Require("name");
    parameter.name = name.String();
    if (!IsReportName(parameter.name)) {
      name.Fail("'" + parameter.name +
                "' is not a name (letters, digits and '_', not starting with a digit)");
    }
    // Band texts look up the engine's own values before parameters, so a parameter with such a
    // name could not be printed.
    if (IsEngineValueName(parameter.name)) {
      name.Fail("'" + parameter.name + "' is the name of a value the engine prints itself");
    }
    // Lookups ignore case and stop at the first match, so a second "startdate" after "StartDate"
    // could never be set or read.
    for (const ParameterDefinition& earlier : parameters) {
      if (core::EqualsIgnoreCase(earlier.name, parameter.name)) {
        name.Fail("'" + parameter.name + "' is declared twice");
      }
    }
    Element type = item.Require("type");
    std::string typeName = core::Lower(type.String());
    if (typeName == "text") {
      parameter.type = ParameterType::Text;
    } else if (typeName == "date") {
      parameter.type = ParameterType::Date;
    } else if (typeName == "number") {
      parameter.type = ParameterType::Number;
    } else {
      type.Fail("'" + type.String() + "' is not a parameter type (text, date, number)");
    }
    // The type must be known by now, because ReadDefault reads the value according to it. Without
    // the member, defaultValue stays empty and the report cannot run until a value is set.
    if (auto value = item.Find("default"))
      parameter.defaultValue = ReadDefault(*value, parameter.type);
    parameters.push_back(std::move(parameter));
  }
  return parameters;
}

// Needs definition.parameters filled in already; with an empty list every name in the query would
// be refused.
QueryTemplate ReadQuery(const Element& element, const ReportDefinition& definition) {
  auto query = QueryTemplate::Parse(element.NonEmptyString());
  if (!query) element.Fail(query.Error());
  // This check is what lets Report::Query count on finding each name among the parameters.
  for (const std::string& name : query->Names()) {
    if (definition.FindParameter(name) == nullptr) {
      element.Fail("'" + name + "' is not a parameter of the report");
    }
  }
  // Only names of declared parameters are refused inside quotes. With a parameter Site, '{Site}'
  // is an error, while '{abc}' stays an ordinary text if no parameter is called abc.
  for (const std::string& name : query->NamesInQuotedText()) {
    if (definition.FindParameter(name) != nullptr) {
      element.Fail("{" + name +
                   "} stands inside a quoted text, where no value is bound; write it without "
                   "the quotes");
    }
  }
  return *query;
}

std::vector<ColumnDefinition> ReadColumns(const Element& list) {
  std::vector<ColumnDefinition> columns;
  for (const Element& item : list.Items()) {
    item.RequireObject({"field", "caption", "width", "align", "picture"}, "a column");
    ColumnDefinition column;
    column.field = item.Require("field").NonEmptyString();
    // The field name is the caption unless the file gives one. A caption written as "" is kept and
    // leaves the heading blank.
    column.caption = column.field;
    if (auto caption = item.Find("caption")) column.caption = caption->String();
    column.width = item.Require("width").PositiveNumber();
    if (auto picture = item.Find("picture")) {
      auto parsed = core::Picture::Parse(picture->String());
      if (!parsed) picture->Fail(parsed.Error());
      column.picture = *parsed;
    }
    // The default alignment depends on the picture, so the picture is read first: number pictures
    // go to the right, everything else to the left. An "align" in the file then overrides it.
    bool isNumber = column.picture && column.picture->GetKind() == core::Picture::Kind::Number;
    column.align = isNumber ? Align::Right : Align::Left;
    if (auto align = item.Find("align")) {
      std::string name = core::Lower(align->String());
      if (name == "left") {
        column.align = Align::Left;
      } else if (name == "center") {
        column.align = Align::Center;
      } else if (name == "right") {
        column.align = Align::Right;
      } else {
        align->Fail("'" + align->String() + "' is not left, center or right");
      }
    }
    columns.push_back(std::move(column));
  }
  // Catches "columns": [], which Require accepts because the member is present.
  if (columns.empty()) list.Fail("the report has no columns");
  return columns;
}

// Indexes of the columns that a list of fields names.
std::vector<size_t> ReadColumnList(const Element& list,
                                   const std::vector<ColumnDefinition>& columns) {
  // Indexes keep the order of the list, and a field listed twice appears twice. If two columns
  // share a field, the first one is taken. The indexes hold only as long as the columns are not
  // reordered or removed.
  std::vector<size_t> indexes;
  for (const Element& item : list.Items()) {
    std::string field = item.String();
    size_t i = 0;
    while (i < columns.size() && !core::EqualsIgnoreCase(columns[i].field, field)) ++i;
    if (i == columns.size())
      item.Fail("'" + field + "' is not the field of a column of the report");
    indexes.push_back(i);
  }
  return indexes;
}

std::vector<BandLine> ReadPageBand(const Element& list) {
  std::vector<BandLine> lines;
  for (const Element& item : list.Items()) {
    BandLine line;
    // A plain text is the short form of a line with only a left part: "{Title}" means the same as
    // { "left": "{Title}" }.
    if (item.Value().is_string()) {
      line.left = Band(item);
    } else {
      item.RequireObject({"left", "center", "right"}, "a band line (a text or left/center/right)");
      line.left = OptionalBand(item, "left");
      line.center = OptionalBand(item, "center");
      line.right = OptionalBand(item, "right");
    }
    lines.push_back(std::move(line));
  }
  return lines;
}

std::vector<BandLine> DefaultPageFooter() {
  BandLine line;
  // The result is dereferenced without a check because the text is fixed here; a changed text must
  // still parse.
  line.right = *BandText::Parse("Page {Page} of {Pages}", "pageFooter");
  return {line};
}

std::vector<GroupDefinition> ReadGroups(const std::optional<Element>& list,
                                        const std::vector<ColumnDefinition>& columns) {
  std::vector<GroupDefinition> groups;
  if (!list) return groups;
  for (const Element& item : list->Items()) {
    item.RequireObject({"field", "header", "footer", "totals"}, "a group");
    GroupDefinition group;
    // The field is kept by name and not looked up among the columns, since a group may use a query
    // column that the report does not print.
    group.field = item.Require("field").NonEmptyString();
    group.header = OptionalBand(item, "header");
    group.footer = OptionalBand(item, "footer");
    if (auto totals = item.Find("totals")) group.totals = ReadColumnList(*totals, columns);
    groups.push_back(std::move(group));
  }
  return groups;
}

// An absent element gives no totals, while an empty object gives totals with no text and no
// columns. Code that uses the result can tell the two apart.
std::optional<TotalsDefinition> ReadTotals(const std::optional<Element>& element,
                                           const std::vector<ColumnDefinition>& columns) {
  if (!element) return std::nullopt;
  element->RequireObject({"text", "columns"}, "the report totals");
  TotalsDefinition totals;
  totals.text = OptionalBand(*element, "text");
  if (auto list = element->Find("columns")) totals.columns = ReadColumnList(*list, columns);
  return totals;
}

// Uses the page geometry of the definition, so the page, both page bands, the columns and the
// groups must be in place before the call.
void CheckFitsPage(const Element& root, const ReportDefinition& definition) {
  PageGeometry geometry = PageGeometry::Of(definition);
  double width = 0;
  for (const ColumnDefinition& column : definition.columns) width += column.width;
  // The margin of 0.01 point absorbs rounding in the sum of doubles, so that columns meant to fill
  // the page exactly are not refused.
  if (width > geometry.PrintableWidth() + 0.01) {
    std::ostringstream message;
    message << "the columns are " << width << " points wide; a " << definition.page.size << " "
            << (definition.page.landscape ? "landscape" : "portrait") << " page leaves "
            << geometry.PrintableWidth();
    // The element is fetched again only for its path, so that the message points at "columns".
    root.Require("columns").Fail(message.str());
  }
  // Room for a header of every group and one line under it, so that a page always moves on.
  size_t needed = definition.groups.size() + 2;
  // A report without groups needs 2 body lines and one with two groups needs 4; exactly that many
  // is enough.
  if (geometry.BodyLines() < needed) {
    root.Fail("the page header and footer leave " + std::to_string(geometry.BodyLines()) +
              " lines of body; the report needs at least " + std::to_string(needed));
  }
}

ReportDefinition Read(const Json& json, std::string_view fileName) {
  Element root(json, "");
  root.RequireObject({"title", "page", "parameters", "query", "pageHeader", "pageFooter", "groups",
                      "columns", "totals"},
                     "a report definition");
  ReportDefinition definition;
  definition.fileName = std::string(fileName);
  // The stem drops the last extension: "AP_PurchaseInvoice.json" gives "AP_PurchaseInvoice".
  definition.name = std::filesystem::path(fileName).stem().string();
  definition.title = root.Require("title").NonEmptyString();
  definition.page = ReadPage(root.Find("page"));
  definition.parameters = ReadParameters(root.Find("parameters"));
  // The definition is passed half built; ReadQuery looks only at the parameters, which the line
  // above has filled.
  definition.query = ReadQuery(root.Require("query"), definition);
  if (auto header = root.Find("pageHeader")) definition.pageHeader = ReadPageBand(*header);
  auto footer = root.Find("pageFooter");
  // Only an absent footer gets the default. An empty list in the file is taken at its word and
  // prints no footer.
  definition.pageFooter = footer ? ReadPageBand(*footer) : DefaultPageFooter();
  definition.columns = ReadColumns(root.Require("columns"));
  definition.groups = ReadGroups(root.Find("groups"), definition.columns);
  definition.totals = ReadTotals(root.Find("totals"), definition.columns);
  CheckFitsPage(root, definition);
  return definition;
}

}  // namespace

core::Result<ReportDefinition> ReportDefinition::Parse(std::string_view json,
                                                       std::string_view fileName) {
  std::string prefix = std::string(fileName) + ": ";
  Json parsed;
  try {
    parsed = Json::parse(json);
  } catch (const Json::parse_error& e) {
    // nlohmann's text opens with its own tag in brackets; the rest says where and why.
    std::string why = e.what();
    if (size_t end = why.find("] "); end != std::string::npos) why.erase(0, end + 2);
    return core::Result<ReportDefinition>::Failure(prefix + "not JSON: " + why);
  }
  // Syntax errors and content errors are caught apart because their texts differ: only the first
  // kind is marked "not JSON" and has a tag to remove.
  try {
    return Read(parsed, fileName);
  } catch (const ReportError& e) {
    return core::Result<ReportDefinition>::Failure(prefix + e.what());
  }
}

core::Result<ReportDefinition> ReportDefinition::Load(const std::filesystem::path& file) {
  // Binary mode hands the bytes over unchanged, without translating line ends on Windows.
  std::ifstream in(file, std::ios::binary);
  if (!in) {
    return core::Result<ReportDefinition>::Failure(file.string() +
                                                   ": the report definition cannot be read");
  }
  std::ostringstream text;
  text << in.rdbuf();
  // A file can open and still fail while being read; without this test the part read so far would
  // be parsed and reported as broken JSON. An empty file passes here and fails in Parse instead.
  if (in.bad()) {
    return core::Result<ReportDefinition>::Failure(file.string() +
                                                   ": the report definition cannot be read");
  }
  // Only the file's own name goes on, without its folders, so later messages are shorter than the
  // two above, which show the full path.
  return Parse(text.str(), file.filename().string());
}

// The pointer leads into the parameters vector and is valid only until that vector changes or the
// definition is destroyed.
const ParameterDefinition* ReportDefinition::FindParameter(std::string_view name) const {
  for (const ParameterDefinition& parameter : parameters) {
    if (core::EqualsIgnoreCase(parameter.name, name)) return &parameter;
  }
  return nullptr;
}

// Builds the same "file: message" form as Parse, so errors found at loading and at printing read
// alike.
std::string ReportDefinition::Error(std::string_view message) const {
  return fileName + ": " + std::string(message);
}

}  // namespace report
