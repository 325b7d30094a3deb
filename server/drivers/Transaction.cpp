#include "server/drivers/Transaction.h"

namespace server {

Transaction::Transaction(Connection& connection) : connection_(connection) {
  started_ = connection_.Begin();
  open_ = started_.IsOk();
}

Transaction::~Transaction() {
  if (open_) connection_.Rollback();
}

Status Transaction::Commit() {
  if (!open_) return started_.IsOk() ? Status::Failure("the transaction has ended") : started_;
  Status status = connection_.Commit();
  if (status) {
    open_ = false;
  } else {
    Rollback();
  }
  return status;
}

Status Transaction::Rollback() {
  if (!open_) return Status::Ok();
  open_ = false;
  return connection_.Rollback();
}

}  // namespace server
