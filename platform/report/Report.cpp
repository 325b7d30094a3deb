/*
 * Holds a definition together with one optional value per parameter, matched by index, and turns
 * them into a PDF. The public setters wrap their argument in a DataValue and go through Set, which
 * converts it to the declared type before storing it. ParameterValues then merges the set values
 * with the defaults, Query binds the result, and Render runs the query, lays out the rows and
 * writes the document. Each stage returns a Result, and Render stops at the first failure.
 */
#include "platform/report/Report.h"

#include <algorithm>
#include <cctype>

#include "platform/core/Text.h"
#include "platform/report/LayOutReport.h"
#include "platform/report/PageGeometry.h"
#include "platform/report/WritePdf.h"

namespace report {

namespace {

using Kind = DataValue::Kind;

// An empty text is refused here because all_of is true for an empty range.
bool AllDigits(std::string_view text) {
  return !text.empty() && std::all_of(text.begin(), text.end(), [](char c) {
    // The cast is needed because isdigit is undefined for negative values, which a plain char can
    // hold for bytes above 127.
    return std::isdigit(static_cast<unsigned char>(c));
  });
}

// A day number of the runtime's range as a date; day 0 is no date.
std::optional<DataValue> DayNumber(const core::Decimal& number) {
  // Fractions, negative numbers and days past kLastDay are refused before the narrowing to
  // int32_t. A number such as 12.5 differs from its truncation 12 and so gives no date.
  if (number != number.Truncate(0) || number < core::Decimal(0) ||
      number > core::Decimal(core::Date::kLastDay)) {
    return std::nullopt;
  }
  return DataValue::Date(core::Date(static_cast<int32_t>(number.ToInteger())));
}

// An empty optional means "refused", whereas a DataValue without content means "null" and is
// accepted. Null passes through, and a blank text becomes null.
std::optional<DataValue> AsDate(const DataValue& value) {
  switch (value.GetKind()) {
    case Kind::Date:
    case Kind::Null:
      return value;
    case Kind::Number:
      return DayNumber(value.AsNumber());
    case Kind::Text: {
      std::string_view text = core::Trim(value.AsText());
      if (text.empty()) return DataValue();
      // Digits are tried first as a day number: "45000" goes to DayNumber, while "2024-01-31" has
      // hyphens and goes to FromIso. A run of digits that is out of range is refused and not tried
      // as an ISO date.
      if (AllDigits(text)) {
        if (auto number = core::Decimal::Parse(text)) return DayNumber(*number);
        return std::nullopt;
      }
      if (auto date = core::Date::FromIso(text)) return DataValue::Date(*date);
      return std::nullopt;
    }
  }
  return std::nullopt;
}

// Follows the same pattern as AsDate: null passes, blank text becomes null and unreadable text is
// refused. A date turns into its day number, the reverse of DayNumber.
std::optional<DataValue> AsNumber(const DataValue& value) {
  switch (value.GetKind()) {
    case Kind::Number:
    case Kind::Null:
      return value;
    case Kind::Date:
      return DataValue::Number(core::Decimal(static_cast<long long>(value.AsDate().DayNumber())));
    case Kind::Text: {
      std::string_view text = core::Trim(value.AsText());
      if (text.empty()) return DataValue();
      if (auto number = core::Decimal::Parse(text)) return DataValue::Number(*number);
      return std::nullopt;
    }
  }
  return std::nullopt;
}

std::optional<DataValue> Convert(const DataValue& value, ParameterType type) {
  switch (type) {
    case ParameterType::Text:
      // Null is kept as null; sending it through ToString would turn it into a text value.
      return value.IsNull() ? value : DataValue::Text(value.ToString());
    case ParameterType::Date:
      return AsDate(value);
    case ParameterType::Number:
      return AsNumber(value);
  }
  return std::nullopt;
}

const char* TypeName(ParameterType type) {
  switch (type) {
    case ParameterType::Text:
      return "text";
    case ParameterType::Date:
      return "date";
    case ParameterType::Number:
      return "number";
  }
  return "";
}

}  // namespace

// The size comes from the member definition_, since the argument has already been moved from. This
// relies on definition_ being declared before values_ in the class.
Report::Report(ReportDefinition definition)
    : definition_(std::move(definition)), values_(definition_.parameters.size()) {}

core::Result<DataValue> Report::Set(std::string_view name, const DataValue& given) {
  for (size_t i = 0; i < definition_.parameters.size(); ++i) {
    const ParameterDefinition& parameter = definition_.parameters[i];
    if (!core::EqualsIgnoreCase(parameter.name, name)) continue;
    // Conversion happens before anything is stored, so a refused value leaves the earlier one in
    // place.
    auto value = Convert(given, parameter.type);
    if (!value) {
      return core::Result<DataValue>::Failure(
          definition_.Error("parameter '" + parameter.name + "': '" + given.ToString() +
                            "' is not a " + TypeName(parameter.type)));
    }
    values_[i] = *value;
    return *value;
  }
  return core::Result<DataValue>::Failure(
      definition_.Error("'" + std::string(name) + "' is not a parameter of the report"));
}

core::Result<DataValue> Report::SetText(std::string_view name, std::string_view value) {
  return Set(name, DataValue::Text(std::string(value)));
}

core::Result<DataValue> Report::SetDate(std::string_view name, core::Date date) {
  return Set(name, DataValue::Date(date));
}

core::Result<DataValue> Report::SetNumber(std::string_view name, const core::Decimal& value) {
  return Set(name, DataValue::Number(value));
}

// Null counts as a set value and overrides the default; ClearParameters is the way back to the
// default.
core::Result<DataValue> Report::SetNull(std::string_view name) {
  return Set(name, DataValue());
}

// Empties the entries but keeps their number, because values_ is indexed in step with the
// definition's parameters.
void Report::ClearParameters() {
  std::fill(values_.begin(), values_.end(), std::nullopt);
}

// The result has the order of definition_.parameters, and Query relies on this when it looks up a
// value by parameter index.
core::Result<std::vector<DataValue>> Report::ParameterValues() const {
  std::vector<DataValue> values;
  for (size_t i = 0; i < definition_.parameters.size(); ++i) {
    const ParameterDefinition& parameter = definition_.parameters[i];
    // Tests whether a value was set, not whether it is null, so an explicit null wins over a
    // default.
    if (values_[i]) {
      values.push_back(*values_[i]);
    } else if (parameter.defaultValue) {
      values.push_back(*parameter.defaultValue);
    } else {
      return core::Result<std::vector<DataValue>>::Failure(
          definition_.Error("parameter '" + parameter.name + "' has no value and no default"));
    }
  }
  return values;
}

core::Result<BoundQuery> Report::Query() const {
  auto values = ParameterValues();
  if (!values) return core::Result<BoundQuery>::Failure(values.Error());
  // The query may spell a name in another case than the declaration; the bound parameter carries
  // the declared spelling. The lambda holds references to locals, which works because Bind calls
  // it before returning.
  return definition_.query.Bind([&](const std::string& name) {
    for (size_t i = 0; i < definition_.parameters.size(); ++i) {
      if (core::EqualsIgnoreCase(definition_.parameters[i].name, name)) {
        return BoundParameter{definition_.parameters[i].name, (*values)[i]};
      }
    }
    // Loading let no query name an undeclared parameter.
    return BoundParameter{name, DataValue()};
  });
}

core::Result<RenderedReport> Report::Render(RowSource& source, core::Date printDate) const {
  using Rendered = core::Result<RenderedReport>;
  // The values are needed twice: here for the layout, and inside Query for the binding. Both come
  // from the same unchanged state, so the printed values match the ones the query ran with.
  auto values = ParameterValues();
  if (!values) return Rendered::Failure(values.Error());
  auto query = Query();
  if (!query) return Rendered::Failure(query.Error());
  auto rows = source.Run(*query);
  // The row source's message is put behind the definition's file name, so the reader learns which
  // report failed.
  if (!rows) return Rendered::Failure(definition_.Error("the data query failed: " + rows.Error()));
  auto pages = LayOutReport(definition_, *values, *rows, printDate);
  if (!pages) return Rendered::Failure(pages.Error());
  auto pdf = WritePdf(*pages, PageGeometry::Of(definition_), definition_.title);
  if (!pdf) return Rendered::Failure(definition_.Error(pdf.Error()));
  // The page count is taken from the laid-out pages, and the PDF bytes are moved instead of
  // copied.
  return RenderedReport{definition_.name, definition_.title, std::move(pdf).Value(),
                        static_cast<int>(pages->size())};
}

}  // namespace report
