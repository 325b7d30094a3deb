#pragma once
// The marks a batch run of posting or unposting leaves for its end: for each entity, the
// earliest period a document of the run was posted or unposted in. Marking each entity
// once from that period on (MarkUnrealisedForReprocessing) gives what marking once per
// document gives, in one statement per entity instead of one per document. A document
// is noted only once its work has gone through, so that a refused one leaves no mark.
// Belongs to the run's thread.

#include <map>
#include <string>

#include "server/drivers/Connection.h"
#include "server/drivers/Status.h"

namespace server {

class ReprocessMarks {
 public:
  // Notes the document's entity and period in `marks`, or marks them at once without.
  static Status MarkOrNote(ReprocessMarks* marks, Connection& connection,
                           const std::string& entityID, long long periodID);

  void Note(const std::string& entityID, long long periodID);
  // Marks every noted entity from its earliest period on, inside the caller's
  // transaction, and forgets the notes.
  Status MarkAll(Connection& connection);

 private:
  std::map<std::string, long long> earliest_;
};

}  // namespace server
