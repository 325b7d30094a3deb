#pragma once
// Many rows of one table written with few statements: each statement takes as many rows
// as both engines' limits of parameters allow, bounded so that its text stays short. A
// table's guards fire for each row as they would for one statement per row. Uses the
// caller's connection inside its transaction.

#include <cstddef>
#include <functional>
#include <string_view>
#include <vector>

#include "server/drivers/Connection.h"

namespace server {

// Inserts `count` rows: `head` is the statement up to its values ("INSERT INTO {T} ({A},
// {B}) VALUES "), `row` the text of one row with its parameters ("(?, ?)"), both with
// names in braces (SqlText); valuesOf(i, values) appends row i's values in order.
Status InsertRows(Connection& db, std::string_view head, std::string_view row, size_t count,
                  const std::function<void(size_t i, std::vector<SqlValue>& values)>& valuesOf);

}  // namespace server
