#include "platform/quarn/WorkUnit.h"

#include "server/Database.h"
#include "server/drivers/Transaction.h"

namespace quarn {

WorkUnit::WorkUnit() {
  core::Result<server::Connection*> connection = server::Database::Open();
  if (connection) transaction_ = std::make_unique<server::Transaction>(**connection);
}

WorkUnit::~WorkUnit() = default;

bool WorkUnit::Commit() {
  if (!transaction_ || !transaction_->Started()) return false;
  return transaction_->Commit().IsOk();
}

}  // namespace quarn
