#pragma once
// While it lives, the filters by which every SQL browse of the calling thread reads its
// rows are kept: the procedure's name, the list's label, and the global filter and where
// clause as the window gave them (the module's SQL text, before the dialect layer), one
// entry per read. A test sees through it exactly what a window asked its lists for. One
// per thread at a time; the thread's earlier recording is put back afterwards.

#include <string>
#include <string_view>
#include <vector>

#include "server/drivers/SqlValue.h"

namespace quarn {

class BrowseFilterRecording {
 public:
  struct Read {
    std::string procedure;
    std::string label;
    std::string globalFilter;
    std::string whereClause;
    std::vector<std::string> values;  // the filters' bound values, as text
  };

  BrowseFilterRecording();
  ~BrowseFilterRecording();
  BrowseFilterRecording(const BrowseFilterRecording&) = delete;
  BrowseFilterRecording& operator=(const BrowseFilterRecording&) = delete;

  const std::vector<Read>& Reads() const { return reads_; }

  // What a browse tells as it reads rows; kept only while a recording lives on the thread.
  static void Note(std::string_view procedure, std::string_view label,
                   std::string_view globalFilter, std::string_view whereClause,
                   const std::vector<server::SqlValue>& values = {});

 private:
  std::vector<Read> reads_;
  BrowseFilterRecording* previous_;
};

}  // namespace quarn
