#pragma once
// The rows of a report from the suite's database: the report's data query, written in
// the module's SQL dialect, is translated for the engine in use and run on this thread's
// connection with the report's parameter values bound at their places, never written
// into the text. Numbers come back exact, texts as they are (dates as 'yyyy-mm-dd', which
// the report's date pictures read), null as null. Used on the printing thread.

#include "platform/report/RowSource.h"

namespace quarn {

class DatabaseRowSource : public report::RowSource {
 public:
  core::Result<report::RowSet> Run(const report::BoundQuery& query) override;
};

}  // namespace quarn
