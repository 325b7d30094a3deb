#pragma once
// A read-only result view over the pass-through table DummyTotals, as each procedure
// declares its own: it projects one field (or two) of the table by position, and a
// one-value query sent through it leaves the first row's value(s) in those fields of
// this thread's DUM buffer. Field 1 (DUM:Long1) carries counts, maxima and existence
// tests, field 3 (DUM:Real1) floating-point sums, field 4 (DUM:Date1) dates, field 5
// (DUM:String1) texts, field 6 (DUM:Decimal1) numbers, sums and the results of the
// database's functions. A query that gives no row
// leaves the cleared value: 0, an empty text, no date. Used on the calling thread.

#include <functional>
#include <initializer_list>
#include <string_view>
#include <vector>

#include "platform/quarn/SqlFailure.h"

namespace quarn {

namespace dummy {
inline constexpr int kCount = 1;
inline constexpr int kReal = 3;
inline constexpr int kDate = 4;
inline constexpr int kText = 5;
inline constexpr int kNumber = 6;
}  // namespace dummy

class DummyTotalsView {
 public:
  // The projected fields, by position, in the order the result's columns fill them.
  explicit DummyTotalsView(std::initializer_list<int> fields);

  // Opens the table (the stop prompt when it cannot be), clears the buffer, sends the
  // query and reads its first row. A failure is shown in the given form and leaves the
  // cleared values; false then.
  bool Query(std::string_view sql, const SqlFailure& failure = SqlFailure::FileError()) const;
  // The same for a query of many rows: each row's values in turn in the buffer's fields,
  // then `row` called, until none is left. False (the failure shown, `row` never called)
  // when the query failed or a value did not fit.
  bool QueryEach(std::string_view sql, const std::function<void()>& row,
                 const SqlFailure& failure = SqlFailure::FileError()) const;

 private:
  bool QueryEach(std::string_view sql, const std::function<void()>& row,
                 const SqlFailure& failure, bool firstOnly) const;

  std::vector<int> fields_;
};

}  // namespace quarn
