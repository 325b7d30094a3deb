#pragma once
// The SQL texts the file manager sends for one record layout on one engine: the select
// list, insert (with the record layer's numbering), update and delete by key, and the
// conditions and orders of reading in key order. Immutable once built; belongs to the
// file manager that built it.

#include <string>
#include <vector>

#include "platform/records/RecordLayout.h"
#include "server/drivers/Connection.h"
#include "server/drivers/SqlValue.h"

namespace classlib {

class RecordSql {
 public:
  RecordSql(const records::RecordLayout& layout, const server::Connection& connection);

  // SELECT <every column> FROM <table>
  const std::string& Select() const { return select_; }
  // INSERT INTO <table> (<every column>) VALUES (?, ...)
  const std::string& Insert() const { return insert_; }
  // The insert that numbers the auto-numbered key column: the other columns are bound in
  // their order, then the other key components; it returns the number given, or no row
  // when another row took that number first. Empty when the layout numbers nothing.
  const std::string& NumberingInsert() const { return numberingInsert_; }
  // UPDATE <table> SET <every column> = ? WHERE <where>; the columns are bound first.
  std::string Update(const std::string& where) const;
  // The same for the columns given, in their order.
  std::string Update(const std::vector<int>& columns, const std::string& where) const;
  // SELECT 1 FROM <table> WHERE <where>
  std::string Exists(const std::string& where) const;
  std::string Delete(const std::string& where) const;

  // "<c1> = ? AND <c2> IS NULL": equal to the values; the non-null values are appended to
  // parameters in order.
  std::string Equal(const std::vector<int>& columns, const std::vector<server::SqlValue>& values,
                    std::vector<server::SqlValue>& parameters) const;
  // The rows after the values in the order of the columns (before them when descending),
  // or at them too when inclusive. Empty dates order first, as null sorts first.
  std::string Beyond(const std::vector<int>& columns, const std::vector<server::SqlValue>& values,
                     bool descending, bool inclusive,
                     std::vector<server::SqlValue>& parameters) const;
  std::string OrderBy(const std::vector<int>& columns, bool descending) const;

 private:
  const records::RecordLayout& layout_;
  std::vector<std::string> names_;  // quoted column names
  std::vector<bool> nullable_;
  std::string table_;
  std::string select_;
  std::string insert_;
  std::string numberingInsert_;
};

}  // namespace classlib
