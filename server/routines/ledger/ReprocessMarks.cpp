/*
 * Gathers the periods to reprocess per entity and marks them in one pass. With a collector,
 * MarkOrNote only records the period and cannot fail; errors from the marking then surface in
 * MarkAll.
 */
#include "server/routines/ledger/ReprocessMarks.h"

#include <algorithm>

#include "server/routines/ledger/DocumentPosting.h"

namespace server {

Status ReprocessMarks::MarkOrNote(ReprocessMarks* marks, Connection& connection,
                                  const std::string& entityID, long long periodID) {
  if (marks == nullptr) return MarkUnrealisedForReprocessing(connection, entityID, periodID);
  marks->Note(entityID, periodID);
  return Status::Ok();
}

void ReprocessMarks::Note(const std::string& entityID, long long periodID) {
  // An entity already noted keeps the smaller period: notes of 7, 5 and 9 leave 5.
  auto [at, added] = earliest_.emplace(entityID, periodID);
  if (!added) at->second = std::min(at->second, periodID);
}

Status ReprocessMarks::MarkAll(Connection& connection) {
  for (const auto& [entityID, periodID] : earliest_) {
    if (Status s = MarkUnrealisedForReprocessing(connection, entityID, periodID); !s) return s;
  }
  // Reached only when every entity was marked; after a failure the notes are still there.
  earliest_.clear();
  return Status::Ok();
}

}  // namespace server
