#pragma once
// One report opened for printing: its definition and the values given to its parameters,
// rendered to PDF over the rows of a row source. Parameters are set by name without
// regard to case; a value is converted to the parameter's type (text, date, number) and
// refused when it does not read as one. A Report belongs to the thread that prints it.

#include <optional>
#include <string_view>
#include <vector>

#include "platform/core/Date.h"
#include "platform/core/Decimal.h"
#include "platform/core/Result.h"
#include "platform/report/BoundQuery.h"
#include "platform/report/DataValue.h"
#include "platform/report/RenderedReport.h"
#include "platform/report/ReportDefinition.h"
#include "platform/report/RowSource.h"

namespace report {

class Report {
 public:
  explicit Report(ReportDefinition definition);

  const ReportDefinition& Definition() const { return definition_; }

  // Each returns the value as the parameter now holds it, or why it was not set: no
  // parameter of that name, or a value that does not read as the parameter's type (the
  // parameter then keeps its value). A text reads as a date when it is 'yyyy-mm-dd' or a
  // day number; a date given to a text parameter becomes 'yyyy-mm-dd'; no date is null.
  core::Result<DataValue> SetText(std::string_view name, std::string_view value);
  core::Result<DataValue> SetDate(std::string_view name, core::Date date);
  core::Result<DataValue> SetNumber(std::string_view name, const core::Decimal& value);
  core::Result<DataValue> SetNull(std::string_view name);
  // Back to the defaults.
  void ClearParameters();

  // Each parameter's value in effect: the one set, else its default. A parameter with
  // neither is an error naming it.
  core::Result<std::vector<DataValue>> ParameterValues() const;
  // The data query with the parameter values bound at its places.
  core::Result<BoundQuery> Query() const;

  // Runs the query through `source` and renders the rows. `printDate` is what {PrintDate}
  // shows (today unless given).
  core::Result<RenderedReport> Render(RowSource& source,
                                      core::Date printDate = core::Date::Today()) const;

 private:
  core::Result<DataValue> Set(std::string_view name, const DataValue& given);

  ReportDefinition definition_;
  std::vector<std::optional<DataValue>> values_;  // per parameter; empty: the default
};

}  // namespace report
