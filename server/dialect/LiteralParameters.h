#pragma once
// The quoted text literals of one SQLite statement (SELECT, INSERT, UPDATE, DELETE, WITH)
// as numbered parameters, so that statements that differ only in those values (a window's
// queries for one supplier after another) share one compiled statement. A bound text means
// exactly what the literal does: both are text without affinity or collation of their own.
// Left as they are: literals in a result column list (the engine names an unnamed column
// after its text) and in a RETURNING list, a LIKE, GLOB, REGEXP or MATCH pattern and its
// ESCAPE (the engine reads a literal pattern along an index), blob literals (x'..'), and
// number literals, whose type and use (ORDER BY 2) the text decides. A literal the engine
// reads as a name ('tbl'.col, FROM 'tbl') makes the parameterised text fail to compile;
// the caller then compiles the statement as written. Stateless; thread-safe.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "server/drivers/SqlValue.h"

namespace server {

struct ParameterisedText {
  // The statement with the caller's '?' marks numbered ?1 .. ?n in order and the literals
  // numbered after them.
  std::string text;
  // The literals' values, for parameters n + 1, n + 2 ...
  std::vector<SqlValue> values;
  // n: the caller's own '?' marks.
  int ownParameters = 0;
};

// Nothing when the statement has no literal to take out, or is of another kind (DDL,
// PRAGMA), or marks parameters otherwise than with a plain '?' (?1, :name, @name, $name).
std::optional<ParameterisedText> LiteralsAsParameters(std::string_view sql);

}  // namespace server
