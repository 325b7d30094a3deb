#pragma once
// The pass-through protocol as procedures use it: a statement is sent through the table
// DummyTotals and reads nothing back; a one-value query is sent through a result view
// (DummyTotalsView) and gives the value of its first row, or 0, an empty text or no date
// when there is none. The text is the module's own SQL (owner DBA, "NoResultCall" ...),
// which the dialect layer translates; values go in with the module's quoting (SqlCall,
// core/SqlText.h). A failure is shown in the form the sender asks for ("File Error" by
// rule) and the work goes on with the cleared value. Used on the calling thread.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Date.h"
#include "platform/core/Decimal.h"
#include "platform/core/FieldTypes.h"
#include "platform/quarn/SqlFailure.h"

namespace quarn {

// True when the statement ran.
bool SendStatement(std::string_view sql, const SqlFailure& failure = SqlFailure::FileError());

// Field 1: counts, maxima, existence tests.
core::LONG QueryCount(std::string_view sql, const SqlFailure& failure = SqlFailure::FileError());
// The same, or nothing when the query failed (the failure shown), for a caller that must
// not act on an answer it never received.
std::optional<core::LONG> AskCount(std::string_view sql,
                                   const SqlFailure& failure = SqlFailure::FileError());
// Field 1 of every row, in the order of the rows (the distinct codes a query lists), or
// nothing when the query failed (the failure shown).
std::optional<std::vector<core::LONG>> AskCounts(
    std::string_view sql, const SqlFailure& failure = SqlFailure::FileError());
// Field 5: texts (report file names, labels, identifiers).
std::string QueryText(std::string_view sql, const SqlFailure& failure = SqlFailure::FileError());
// Field 6: numbers, sums, and the 0/1 or small-integer answers of the database's functions.
core::Decimal QueryNumber(std::string_view sql,
                          const SqlFailure& failure = SqlFailure::FileError());
// Field 4: dates ("select current date").
core::Date QueryDate(std::string_view sql, const SqlFailure& failure = SqlFailure::FileError());

}  // namespace quarn
