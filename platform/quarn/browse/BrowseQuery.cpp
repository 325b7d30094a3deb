#include "platform/quarn/browse/BrowseQuery.h"

#include <stdexcept>

#include "server/dialect/TranslateSql.h"

namespace quarn {
namespace {

using server::SqlValue;

// A parameter of a keyset text: the value of an order column, or a flag that says
// whether that value is null (1) or not (0), so that one text serves rows with and
// without nulls on either engine.
enum class Bound { Value, NullFlag };

// The texts of a page carry their parameters' plan as a prefix line, so that a shape is
// one string in the cache: "V0 N0 V1\n" then the SQL.
std::string Plan(const std::vector<std::pair<Bound, size_t>>& plan) {
  std::string text;
  for (const auto& [kind, index] : plan) {
    text += (text.empty() ? "" : " ") + std::string(kind == Bound::Value ? "V" : "N") +
            std::to_string(index);
  }
  return text + "\n";
}

int ColumnIndex(const records::RecordLayout& layout, int field) {
  const auto& columns = layout.Columns();
  for (size_t c = 0; c < columns.size(); ++c) {
    if (columns[c].field == field && !columns[c].IsTimestamp()) return static_cast<int>(c);
  }
  return -1;
}

// The filter fragment as the engine takes it; one condition, never two statements.
core::Result<std::string> TranslateFragment(const std::string& text, server::Engine engine) {
  std::vector<server::TranslatedStatement> translated = server::TranslateSql(text, engine);
  if (translated.empty()) return std::string();
  if (translated.size() != 1 || translated[0].kind != server::TranslatedStatement::Kind::Sql) {
    return core::Result<std::string>::Failure("the list's filter \"" + text +
                                              "\" is not one condition");
  }
  return translated[0].sql;
}

// Hands each row of the statement to the sink; answers how many there were.
core::Result<size_t> Rows(server::Statement& statement, const BrowseQuery::Sink& sink) {
  size_t rows = 0;
  for (;;) {
    server::Statement::Step step = statement.Next();
    if (step == server::Statement::Step::Error) {
      return core::Result<size_t>::Failure(statement.Error().Message());
    }
    if (step == server::Statement::Step::Done) return rows;
    sink(statement);
    ++rows;
  }
}

}  // namespace

void BrowseQuery::SetTable(const records::FileDefinition& file, std::string alias) {
  table_ = &file;
  alias_ = std::move(alias);
  joins_.clear();
  columns_.clear();
  order_.clear();
  Changed();
}

void BrowseQuery::AddJoin(const records::FileDefinition& file, std::string alias,
                          const records::KeyInfo& key, std::vector<records::FieldRef> linking) {
  if (linking.size() != key.columns.size()) {
    throw std::invalid_argument("the join of " + file.label + " names " +
                                std::to_string(linking.size()) + " fields for a key of " +
                                std::to_string(key.columns.size()));
  }
  for (const records::FieldRef& f : linking) {
    if (AliasOf(f.File()).empty()) {
      throw std::invalid_argument(f.QualifiedName() + " is not a field of the list's tables");
    }
  }
  joins_.push_back({&file, std::move(alias), &key, std::move(linking)});
  Changed();
}

void BrowseQuery::SetOuterJoins(bool outer) {
  outer_ = outer;
  for (Column& c : columns_) c.nullable = c.columnNullable || (c.joined && outer_);
  Changed();
}

std::string BrowseQuery::AliasOf(const records::FileDefinition& file) const {
  if (&file == table_) return alias_;
  for (const Join& j : joins_) {
    if (j.file == &file) return j.alias;
  }
  return "";
}

int BrowseQuery::AddColumn(const records::FieldRef& field, std::string alias) {
  const records::RecordLayout& layout = *field.File().layout;
  int column = ColumnIndex(layout, field.Index());
  if (column < 0) {
    throw std::invalid_argument(field.QualifiedName() + " is not a column of its own");
  }
  Column c{field, std::move(alias), layout.Columns()[static_cast<size_t>(column)].name};
  c.joined = &field.File() != table_;
  c.columnNullable = layout.TableColumn(column).nullable;
  c.nullable = c.columnNullable || (c.joined && outer_);
  columns_.push_back(std::move(c));
  Changed();
  return static_cast<int>(columns_.size()) - 1;
}

int BrowseQuery::ColumnOf(const records::FieldRef& field) {
  for (size_t i = 0; i < columns_.size(); ++i) {
    if (&columns_[i].field.File() == &field.File() && columns_[i].field.Index() == field.Index()) {
      return static_cast<int>(i);
    }
  }
  std::string alias = AliasOf(field.File());
  if (alias.empty()) {
    throw std::invalid_argument(field.QualifiedName() + " is not a field of the list's tables");
  }
  return AddColumn(field, alias);
}

void BrowseQuery::SetFilters(std::string globalFilter, std::string whereClause) {
  if (globalFilter == globalFilter_ && whereClause == whereClause_) return;
  globalFilter_ = std::move(globalFilter);
  whereClause_ = std::move(whereClause);
  Changed();
}

void BrowseQuery::SetOrder(std::vector<int> columns, bool descending) {
  if (columns == order_ && descending == descending_) return;
  order_ = std::move(columns);
  descending_ = descending;
  Changed();
}

std::string BrowseQuery::SqlName(const Column& column) const {
  return column.alias + ".\"" + column.name + "\"";
}

std::string BrowseQuery::Expression(server::Connection& db, const Column& column) const {
  // The alias is left unquoted, as the module's filter texts write it, so that both fold
  // alike on PostgreSQL.
  return column.alias + "." + db.QuoteIdentifier(column.name);
}

core::Result<const BrowseQuery::Texts*> BrowseQuery::Prepared(server::Connection& db) {
  using R = core::Result<const Texts*>;
  if (texts_ && texts_->engine == db.GetEngine()) return R(&*texts_);
  if (table_ == nullptr) return R::Failure("the list has no table");
  Texts texts;
  texts.engine = db.GetEngine();
  std::string list;
  for (const Column& c : columns_) list += (list.empty() ? "" : ", ") + Expression(db, c);
  texts.select =
      "SELECT " + list + " FROM " + db.QuoteIdentifier(table_->layout->Table()) + " " + alias_;
  for (const Join& j : joins_) {
    texts.select += std::string(outer_ ? " LEFT OUTER JOIN " : " JOIN ") +
                    db.QuoteIdentifier(j.file->layout->Table()) + " " + j.alias + " ON ";
    for (size_t k = 0; k < j.key->columns.size(); ++k) {
      const records::FieldRef& from = j.linking[k];
      const std::string& keyColumn =
          j.file->layout->Columns()[static_cast<size_t>(j.key->columns[k])].name;
      texts.select += (k ? " AND " : "") + j.alias + "." + db.QuoteIdentifier(keyColumn) + " = " +
                      AliasOf(from.File()) + "." + db.QuoteIdentifier(from.Info().name);
    }
  }
  for (const std::string* fragment : {&globalFilter_, &whereClause_}) {
    auto translated = TranslateFragment(*fragment, texts.engine);
    if (!translated) return R::Failure(translated.Error());
    if (translated->empty()) continue;
    texts.filter += (texts.filter.empty() ? "(" : " AND (") + *translated + ")";
  }
  std::string byKey;
  const records::KeyInfo* primary = table_->layout->PrimaryKey();
  for (size_t k = 0; primary != nullptr && k < primary->columns.size(); ++k) {
    byKey += (k ? " AND " : "") + alias_ + "." +
             db.QuoteIdentifier(
                 table_->layout->Columns()[static_cast<size_t>(primary->columns[k])].name) +
             " = ?";
  }
  texts.byKey = texts.select + " WHERE " + (byKey.empty() ? "1 = 0" : byKey);
  texts_ = std::move(texts);
  return R(&*texts_);
}

std::string BrowseQuery::OrderBy(server::Connection& db, bool reversed) const {
  bool descending = descending_ != reversed;
  std::string order;
  for (int i : order_) {
    const Column& c = columns_[static_cast<size_t>(i)];
    order += (order.empty() ? "" : ", ") + Expression(db, c) + (descending ? " DESC" : " ASC");
    // Null is the smallest value, on either engine.
    if (c.nullable) order += descending ? " NULLS LAST" : " NULLS FIRST";
  }
  return " ORDER BY " + order;
}

// The rows beyond the position in the order (reversed for reading backwards), the
// position's own row too when inclusive. The text starts with its parameters' plan.
std::string BrowseQuery::Beyond(server::Connection& db, bool reversed, bool inclusive) const {
  bool descending = descending_ != reversed;
  std::vector<std::pair<Bound, size_t>> plan;
  bool anyNullable = false;
  for (int i : order_) anyNullable = anyNullable || columns_[static_cast<size_t>(i)].nullable;
  if (!anyNullable) {
    // A row value comparison, which both engines read along an index.
    std::string left, right;
    for (size_t n = 0; n < order_.size(); ++n) {
      left += (n ? ", " : "") + Expression(db, columns_[static_cast<size_t>(order_[n])]);
      right += n ? ", ?" : "?";
      plan.push_back({Bound::Value, n});
    }
    std::string op = std::string(descending ? " <" : " >") + (inclusive ? "= " : " ");
    if (order_.size() > 1) {
      left = "(" + left + ")";
      right = "(" + right + ")";
    }
    return Plan(plan) + left + op + right;
  }
  // With nullable columns, term by term: equal on the leading columns and beyond on the
  // next; null comes before every value.
  std::string any;
  for (size_t n = 0; n <= order_.size(); ++n) {
    if (n == order_.size() && !inclusive) break;
    std::string term;
    for (size_t i = 0; i < n; ++i) {
      const Column& c = columns_[static_cast<size_t>(order_[i])];
      std::string e = Expression(db, c);
      term += (term.empty() ? "" : " AND ");
      if (c.nullable) {
        term += "(" + e + " = ? OR (" + e + " IS NULL AND ? = 1))";
        plan.push_back({Bound::Value, i});
        plan.push_back({Bound::NullFlag, i});
      } else {
        term += e + " = ?";
        plan.push_back({Bound::Value, i});
      }
    }
    if (n < order_.size()) {
      const Column& c = columns_[static_cast<size_t>(order_[n])];
      std::string e = Expression(db, c);
      term += (term.empty() ? "" : " AND ");
      if (!c.nullable) {
        term += e + (descending ? " < ?" : " > ?");
        plan.push_back({Bound::Value, n});
      } else {
        term += descending ? "(" + e + " < ? OR (" + e + " IS NULL AND ? = 0))"
                           : "(" + e + " > ? OR (" + e + " IS NOT NULL AND ? = 1))";
        plan.push_back({Bound::Value, n});
        plan.push_back({Bound::NullFlag, n});
      }
    }
    any += (any.empty() ? "(" : " OR (") + term + ")";
  }
  return Plan(plan) + "(" + any + ")";
}

std::string BrowseQuery::Shape(server::Connection& db, const Texts& texts, From from) const {
  std::string condition;  // with its plan line in front
  bool reversed = from == From::Before || from == From::End;
  switch (from) {
    case From::Start:
    case From::End:
      condition = "\n";
      break;
    case From::After:
      condition = Beyond(db, false, false);
      break;
    case From::AtOrAfter:
      condition = Beyond(db, false, true);
      break;
    case From::Before:
      condition = Beyond(db, true, false);
      break;
    case From::Located: {
      const Column& c = columns_[static_cast<size_t>(order_.front())];
      std::string e = Expression(db, c);
      condition = "V0\n" + (descending_ ? (c.nullable ? "(" + e + " <= ? OR " + e + " IS NULL)"
                                                      : e + " <= ?")
                                        : e + " >= ?");
      break;
    }
  }
  size_t split = condition.find('\n');
  std::string plan = condition.substr(0, split + 1);
  std::string where = condition.substr(split + 1);
  std::string sql = texts.select;
  if (!texts.filter.empty() || !where.empty()) {
    sql +=
        " WHERE " + texts.filter + (texts.filter.empty() || where.empty() ? "" : " AND ") + where;
  }
  return plan + sql + OrderBy(db, reversed) + " LIMIT ?";
}

core::Result<size_t> BrowseQuery::Read(server::Connection& db, From from,
                                       std::span<const SqlValue> position, size_t limit,
                                       const Sink& sink) {
  using R = core::Result<size_t>;
  if (order_.empty()) return R::Failure("the list has no order");
  auto texts = Prepared(db);
  if (!texts) return R::Failure(texts.Error());
  std::string& shape = texts_->shapes[static_cast<size_t>(from)];
  if (shape.empty()) shape = Shape(db, **texts, from);
  size_t split = shape.find('\n');
  server::StatementLease statement = db.Prepare(std::string_view(shape).substr(split + 1));
  if (!statement.Ok()) return R::Failure(statement.Error().Message());
  int index = 1;
  for (const SqlValue& value : filterValues_) statement->Bind(index++, value);
  std::string_view plan = std::string_view(shape).substr(0, split);
  while (!plan.empty()) {
    size_t end = plan.find(' ');
    std::string_view item = plan.substr(0, end);
    size_t n = std::stoul(std::string(item.substr(1)));
    if (n >= position.size()) return R::Failure("the list's position is incomplete");
    if (item[0] == 'V') {
      statement->Bind(index++, position[n]);
    } else {
      statement->BindInteger(index++, position[n].IsNull() ? 1 : 0);
    }
    plan = end == std::string_view::npos ? std::string_view() : plan.substr(end + 1);
  }
  statement->BindInteger(index, static_cast<long long>(limit));
  return Rows(*statement, sink);
}

core::Result<size_t> BrowseQuery::ReadRow(server::Connection& db, std::span<const SqlValue> key,
                                          const Sink& sink) {
  using R = core::Result<size_t>;
  auto texts = Prepared(db);
  if (!texts) return R::Failure(texts.Error());
  server::StatementLease statement = db.Prepare((*texts)->byKey);
  if (!statement.Ok()) return R::Failure(statement.Error().Message());
  statement->BindAll(key);
  return Rows(*statement, sink);
}

}  // namespace quarn
