#pragma once
// A unit of work on this thread's connection: what the file managers and the pass-through
// write while it is open is kept together by Commit, or not at all when it ends without
// (an early return, a failure, the program stopped). Inside another unit it is a
// savepoint. Belongs to the thread that made it; not copyable.

#include <memory>

namespace server {
class Transaction;
}

namespace quarn {

class WorkUnit {
 public:
  WorkUnit();
  ~WorkUnit();
  WorkUnit(const WorkUnit&) = delete;
  WorkUnit& operator=(const WorkUnit&) = delete;

  // False when the unit could not be started or its writes could not be kept; the
  // database then holds none of them.
  bool Commit();

 private:
  std::unique_ptr<server::Transaction> transaction_;
};

}  // namespace quarn
