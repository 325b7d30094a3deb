#pragma once
// The SELECT of an SQL browse: the select fields of a table and of the tables joined to
// it, the global filter and the where clause (module SQL text, translated by the dialect
// layer), and an order of columns that ends in the table's primary key, so that every row
// has one place. Pages are read by key position (keyset), never by offset: from the
// start, after or at a row, before a row, from the end, or from a located value of the
// first order column. Null values (outer joins, empty dates) order first. The texts are
// built once per shape and kept until the query changes. One per browse, on its thread.

#include <functional>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "platform/core/Result.h"
#include "platform/records/FieldRef.h"
#include "platform/records/FileDefinition.h"
#include "server/drivers/Connection.h"
#include "server/drivers/SqlValue.h"
#include "server/drivers/Statement.h"

namespace quarn {

class BrowseQuery {
 public:
  // Where a page starts, in the order of the browse.
  enum class From {
    Start,      // the first rows
    After,      // the rows after the position
    AtOrAfter,  // the row at the position and those after it
    Before,     // the rows before the position, read backwards (nearest first)
    End,        // the last rows, read backwards (last first)
    Located,    // the rows whose first order column reaches the value
  };

  struct Column {
    records::FieldRef field;
    std::string alias;
    std::string name;             // the column's name in its table
    bool nullable = false;        // an outer-joined table's column, or an empty date
    bool joined = false;          // of a joined table
    bool columnNullable = false;  // the column itself may hold null (dates)
  };

  void SetTable(const records::FileDefinition& file, std::string alias);
  // The joined table's key columns take the values of the linking fields (fields of the
  // table or of tables joined before it). Outer joins keep a row whose joined row is
  // missing.
  void AddJoin(const records::FileDefinition& file, std::string alias, const records::KeyInfo& key,
               std::vector<records::FieldRef> linking);
  void SetOuterJoins(bool outer);
  // The select column of the field, added when it is not selected yet; the field's file
  // must be the table or a joined one.
  int ColumnOf(const records::FieldRef& field);
  int AddColumn(const records::FieldRef& field, std::string alias);
  const std::vector<Column>& Columns() const { return columns_; }
  // The alias the browse gives the field's file; empty when the file is not in the browse.
  std::string AliasOf(const records::FileDefinition& file) const;

  void SetFilters(std::string globalFilter, std::string whereClause);
  // The values of the filters' '?' marks, bound before the page's own in every read.
  void SetFilterValues(std::vector<server::SqlValue> values) { filterValues_ = std::move(values); }
  // The order columns (select columns); descending reverses all of them.
  void SetOrder(std::vector<int> columns, bool descending);
  const std::vector<int>& Order() const { return order_; }
  bool Descending() const { return descending_; }

  // alias."Column", as the module writes a column into filter texts.
  std::string SqlName(const Column& column) const;

  // Runs the page: each row is handed to the sink in reading order (backwards for Before
  // and End). The position holds the order columns' values (one value for Located).
  using Sink = std::function<void(const server::Statement& row)>;
  core::Result<size_t> Read(server::Connection& db, From from,
                            std::span<const server::SqlValue> position, size_t limit,
                            const Sink& sink);
  // The row of the table whose primary key has the values, under the same joins; the
  // filters do not apply (the row refresh of a list).
  core::Result<size_t> ReadRow(server::Connection& db, std::span<const server::SqlValue> key,
                               const Sink& sink);

 private:
  struct Join {
    const records::FileDefinition* file;
    std::string alias;
    const records::KeyInfo* key;
    std::vector<records::FieldRef> linking;
  };
  struct Texts {
    server::Engine engine;
    std::string select;  // SELECT ... FROM ... joins
    std::string filter;  // the translated filters, "" when none
    std::string shapes[6];
    std::string byKey;
  };

  core::Result<const Texts*> Prepared(server::Connection& db);
  std::string Shape(server::Connection& db, const Texts& texts, From from) const;
  std::string OrderBy(server::Connection& db, bool reversed) const;
  std::string Beyond(server::Connection& db, bool reversed, bool inclusive) const;
  std::string Expression(server::Connection& db, const Column& column) const;
  void Changed() { texts_.reset(); }

  const records::FileDefinition* table_ = nullptr;
  std::string alias_;
  std::vector<Join> joins_;
  bool outer_ = true;
  std::vector<Column> columns_;
  std::string globalFilter_, whereClause_;
  std::vector<server::SqlValue> filterValues_;
  std::vector<int> order_;
  bool descending_ = false;
  std::optional<Texts> texts_;
};

}  // namespace quarn
