#pragma once
// A transaction on a connection that rolls back when it ends without Commit, so that an
// early return or a failure leaves nothing half written. Inside another transaction it is
// a savepoint. Belongs to the connection's thread; not copyable.

#include "server/drivers/Connection.h"

namespace server {

class Transaction {
 public:
  explicit Transaction(Connection& connection);
  Transaction(const Transaction&) = delete;
  Transaction& operator=(const Transaction&) = delete;
  ~Transaction();

  // Whether the transaction could be started; nothing else works otherwise.
  const Status& Started() const { return started_; }
  Status Commit();
  Status Rollback();

 private:
  Connection& connection_;
  Status started_;
  bool open_ = false;
};

}  // namespace server
