#pragma once
// Where a report's rows come from: runs a data query with its parameters bound as values
// and returns the columns and rows. The engine calls it on the thread that prints; an
// implementation need not be shared between threads.

#include "platform/core/Result.h"
#include "platform/report/BoundQuery.h"
#include "platform/report/RowSet.h"

namespace report {

class RowSource {
 public:
  virtual ~RowSource() = default;
  // A failure carries the database's message; the engine reports it with the report's
  // name. Numbers come back as exact Decimals, dates as dates, SQL null as null.
  virtual core::Result<RowSet> Run(const BoundQuery& query) = 0;
};

}  // namespace report
