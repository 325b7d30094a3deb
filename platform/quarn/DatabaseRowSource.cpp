#include "platform/quarn/DatabaseRowSource.h"

#include "server/Database.h"
#include "server/dialect/TranslateSql.h"

namespace quarn {
namespace {

server::SqlValue Bound(const report::DataValue& value) {
  switch (value.GetKind()) {
    case report::DataValue::Kind::Null:
      return server::SqlValue::Null();
    case report::DataValue::Kind::Text:
      return server::SqlValue::Text(value.AsText());
    case report::DataValue::Kind::Number:
      return server::SqlValue::Number(value.AsNumber());
    case report::DataValue::Kind::Date:
      return server::SqlValue::Text(value.AsDate().ToIso());
  }
  return server::SqlValue::Null();
}

report::DataValue Read(const server::SqlValue& value) {
  switch (value.GetKind()) {
    case server::SqlValue::Kind::Null:
      return report::DataValue();
    case server::SqlValue::Kind::Integer:
    case server::SqlValue::Kind::Decimal:
      return report::DataValue::Number(value.AsDecimal());
    case server::SqlValue::Kind::Real:
      try {
        // The decimal the REAL stands for: a sum of amounts comes back exactly.
        return report::DataValue::Number(value.AsDecimal());
      } catch (const core::DecimalError&) {
        return report::DataValue::Text(value.AsText());  // beyond what a Decimal holds
      }
    case server::SqlValue::Kind::Text:
      return report::DataValue::Text(value.AsText());
  }
  return report::DataValue();
}

}  // namespace

core::Result<report::RowSet> DatabaseRowSource::Run(const report::BoundQuery& query) {
  using R = core::Result<report::RowSet>;
  auto connection = server::Database::Open();
  if (!connection) return R::Failure(connection.Error());
  std::vector<server::TranslatedStatement> statements =
      server::TranslateSql(query.Text(), (*connection)->GetEngine());
  if (statements.size() != 1 || statements[0].kind != server::TranslatedStatement::Kind::Sql) {
    return R::Failure("the data query of a report is one select statement");
  }
  std::vector<server::SqlValue> parameters;
  parameters.reserve(query.parameters.size());
  for (const report::BoundParameter& p : query.parameters) parameters.push_back(Bound(p.value));
  auto result = (*connection)->QueryOnce(statements[0].sql, parameters);
  if (!result) return R::Failure(result.Error());
  report::RowSet rows;
  rows.columns = result->columns;
  rows.rows.reserve(result->rows.size());
  for (const server::SqlRow& row : result->rows) {
    report::Row values;
    values.reserve(row.size());
    for (const server::SqlValue& value : row) values.push_back(Read(value));
    rows.rows.push_back(std::move(values));
  }
  return R(std::move(rows));
}

}  // namespace quarn
