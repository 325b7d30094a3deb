/*
 * Numbers documents from counters held in memory, one for each pair of type and sequence set, and
 * stores them as rows at the end.
 */
#include "demo/DemoCounters.h"

#include "demo/DemoRows.h"
#include "platform/quarn/records/RP.h"

namespace demo {

// A pair not seen before starts from zero, so the first Draw("PI1", "", 5) returns "PI100001".
// Longer counters are not cut.
std::string DemoCounters::Draw(const std::string& type, const std::string& sequenceSet,
                               int digits) {
  std::string counter = std::to_string(++last_[{type, sequenceSet}]);
  if (static_cast<int>(counter.size()) < digits) {
    counter.insert(0, static_cast<size_t>(digits) - counter.size(), '0');
  }
  return type + sequenceSet + counter;
}

server::Status DemoCounters::Write() const {
  for (const auto& [key, last] : last_) {
    quarn::RPNumbering counter;
    counter.TrType = key.first;
    counter.SeqSet = key.second;
    counter.NextNo = last + 1;
    if (server::Status s = AddRow("RPNUMBERING", counter); !s) return s;
  }
  return server::Status::Ok();
}

}  // namespace demo
