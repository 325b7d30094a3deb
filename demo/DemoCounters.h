#pragma once
// The counters the demo's documents are numbered from, by transaction type and sequence
// set: a number drawn is the type's code, the sequence set and the counter with the
// type's length, as the types' numbering draws them, and the counters are left where the
// next draw follows the books' last number. One per writer; on the writing thread.

#include <map>
#include <string>
#include <utility>

#include "platform/core/FieldTypes.h"
#include "server/drivers/Status.h"

namespace demo {

class DemoCounters {
 public:
  std::string Draw(const std::string& type, const std::string& sequenceSet, int digits);
  // The RPNumbering row of every counter drawn from.
  server::Status Write() const;

 private:
  std::map<std::pair<std::string, std::string>, core::LONG> last_;
};

}  // namespace demo
